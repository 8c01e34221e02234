/*
 * Asks the kernel what a process has used: CPU time through its POSIX clock, memory and user time
 * from its text files under /proc. A reader that finds no value throws instead of returning zero.
 */
#include "bench/ProcessUse.h"

#include <sys/resource.h>
#include <unistd.h>

#include <ctime>
#include <fstream>
#include <sstream>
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

double UserMicroseconds(qint64 process)
{
    // For a process that is gone the line stays empty: rfind gives npos, npos + 1 wraps to 0, and
    // the read of the ticks then fails and throws.
    std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
    std::string line;
    std::getline(stat, line);
    // The name in parentheses may hold blanks; the user time is the twelfth field after it.
    std::istringstream fields(line.substr(line.rfind(')') + 1));
    std::string field;
    for (int skipped = 0; skipped < 11; ++skipped)
        fields >> field;
    double ticks = 0;
    if (!(fields >> ticks))
        throw std::runtime_error("Cannot read a process's CPU time");
    // At 100 ticks a second, 250 ticks are 2,500,000 us, and no difference below 10,000 us shows.
    return ticks * 1e6 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

void AllowManySockets()
{
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

} // namespace skyvale
