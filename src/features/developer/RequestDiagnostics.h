#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Task.h"

namespace Tonvale {

// A tuning value for experiments; nothing reads it.
class TestHelper {
public:
    static inline float TestFloat = 0.5f;
};

// The request diagnostics of the test-server build.
class RequestDiagnostics {
public:
    // One request-loss run: `cnt` numbered requests of run `testNum`, started `term` seconds of game time
    // apart without waiting for each other; once every one has ended, an alert "test end." followed by
    // "err : N " for each number that got no successful reply, in ascending order.
    static engine::Task<void> APITest(int32_t testNum, int32_t cnt, float term);
    // "test end." and the failed numbers, as the run's alert shows them.
    static std::string LossReport(int32_t cnt, const std::vector<int32_t>& succeeded);
    // The gzip probe: the server's encoded text unpacked and compared (logged by the request).
    static engine::Task<void> GZipTest();
};

}  // namespace Tonvale
