#pragma once

#include <QtGlobal>

namespace skyvale {

/// What all threads of a process have used so far. Unlike elapsed time, it hardly depends on what else is running.
double CpuMicroseconds(qint64 process);
double ResidentKiB(qint64 process);
/// The part of the CPU time that the process spent in its own code, as the kernel counts it in ticks.
double UserMicroseconds(qint64 process);
/// Raises this process's limit of open files as far as it may go, for benchmarks with thousands of sockets.
void AllowManySockets();

} // namespace skyvale
