#pragma once

#include <QtGlobal>

namespace skyvale {

/// What all threads of a process have used so far. Unlike elapsed time, it hardly depends on what else is running.
double CpuMicroseconds(qint64 process);
double ResidentKiB(qint64 process);

} // namespace skyvale
