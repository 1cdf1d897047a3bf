#pragma once

namespace Tonvale {

// The play-with-friend socket layer. No connection exists until the rooms are built, so a pause
// reaches nothing.
class SocketHelper {
public:
    static void OnApplicationPause(bool paused) { (void)paused; }
};

}  // namespace Tonvale
