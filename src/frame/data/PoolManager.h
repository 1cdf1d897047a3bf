#pragma once

namespace VodiVoza {

// The shared pools of loaded content, emptied on every scene change. No pool exists yet.
class PoolManager {
public:
    static void ClearAllPool() {}
};

}  // namespace VodiVoza
