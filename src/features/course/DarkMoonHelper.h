#pragma once

namespace Tonvale::Helper {

// Stand-in until the dark-moon mode lands: the rules the home scene asks of it.
class DarkMoonHelper {
public:
    // Stand-in: no dark moon counts as unseen until the last seen one per finger mode is stored.
    static bool GetLobbyDarkMoonAlarm() { return false; }
};

}  // namespace Tonvale::Helper
