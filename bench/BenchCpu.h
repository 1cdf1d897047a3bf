#pragma once

// CPU time as the kernel counts it, for the benchmarks that report it beside their wall-clock time.

#include <sys/resource.h>

namespace benchcpu {

// The user and system CPU seconds of RUSAGE_SELF (the whole process) or RUSAGE_THREAD (the calling thread).
inline double CpuSecondsOf(int who) {
    rusage usage{};
    getrusage(who, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

}  // namespace benchcpu
