#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "features/story/player/ControlScriptItem.h"

namespace Tonvale::UI {

// The short built-in event dialogues.
enum class EventKey : int32_t {
    FIRST_CLEAR = 0,
    FIRST_FAIL = 1,
    MANY_FAIL = 2,
    UNLOCK_MULTI_FINGER_MODE = 3,
    UNLOCK_ABYSS = 4,
    UNLOCK_COSMOS = 5,
    LESS_ENERGY = 6,
    LESS_DARKMATTER = 7,
};

// Builds the rows of the event dialogues into one shared list.
class StoryMaker {
public:
    // Empties the list.
    static void InitChapter();
    // Appends one row.
    static void MakeChapter(std::string chapter, int32_t num, std::string scriptProduction, std::string characterKey,
                            std::string characterStatus, UI::CharacterPosition characterPosition);
    // Refills the list with the event's lines and its end row. A key outside EventKey throws
    // std::out_of_range naming "eventKey" and leaves the list as it was.
    static void MakeEvent(UI::EventKey eventKey);
    static std::vector<ControlScriptItem>& GetConvList();
};

}  // namespace Tonvale::UI
