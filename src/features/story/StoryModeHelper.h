#pragma once

namespace Tonvale::Helper {

// The story mode's rules that other screens ask.
class StoryModeHelper {
public:
    // A member with a story chapter record that is not complete.
    static bool IsShowLobbyStoryModeAlarm();
};

}  // namespace Tonvale::Helper
