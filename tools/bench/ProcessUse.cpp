#include "bench/ProcessUse.h"

#include <ctime>
#include <fstream>
#include <stdexcept>

namespace skyvale {

double CpuMicroseconds(qint64 process)
{
    clockid_t clock{};
    timespec time{};
    if (clock_getcpuclockid(static_cast<pid_t>(process), &clock) != 0 || clock_gettime(clock, &time) != 0)
        throw std::runtime_error("Cannot read a process's CPU time");
    return static_cast<double>(time.tv_sec) * 1e6 + static_cast<double>(time.tv_nsec) / 1e3;
}

double ResidentKiB(qint64 process)
{
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string word; status >> word;) {
        if (double size = 0; word == "VmRSS:" && status >> size)
            return size;
    }
    throw std::runtime_error("Cannot read a process's memory");
}

} // namespace skyvale
