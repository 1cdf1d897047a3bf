#pragma once

#include <cstdlib>
#include <ctime>

namespace tests {

// What every test and fuzz process runs in: UTC, a UTF-8 locale and SDL's dummy drivers.
inline void SetProcessEnvironment() {
    setenv("TZ", "UTC", 1);
    tzset();
    setenv("LANG", "C.UTF-8", 1);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace tests
