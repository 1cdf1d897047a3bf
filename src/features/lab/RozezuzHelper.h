#pragma once

namespace Tonvale::Helper {

// Stand-in until the research lab lands: the rules the home scene asks of it.
class RozezuzHelper {
public:
    // Stand-in: no lab product counts as new until the lab's seen marks and missions exist.
    static bool IsShowLobbyRozezuzAlarm() { return false; }
};

}  // namespace Tonvale::Helper
