#include "features/story/player/StoryMaker.h"

#include <iterator>
#include <stdexcept>
#include <utility>

namespace Tonvale::UI {

namespace {

struct StoryMakerEvent {
    const char* chapter;
    int32_t lines;
    const char* character;
};

// By EventKey value.
constexpr StoryMakerEvent kStoryMakerEvents[] = {
    {"firstclear", 2, "zuzu"},  {"firstfail", 3, "zuzu"},   {"manyfail", 4, "vizi"},      {"unlockmultifingermode", 3, "zuzu"},
    {"unlockabyss", 3, "zuzu"}, {"unlockcosmos", 4, "zuzu"}, {"lessenergy", 2, "vizi"}, {"lessdarkmatter", 2, "vizi"},
};

}  // namespace

std::vector<ControlScriptItem>& StoryMaker::GetConvList() {
    static std::vector<ControlScriptItem> convList;
    return convList;
}

void StoryMaker::InitChapter() { GetConvList().clear(); }

void StoryMaker::MakeChapter(std::string chapter, int32_t num, std::string scriptProduction, std::string characterKey,
                             std::string characterStatus, UI::CharacterPosition characterPosition) {
    GetConvList().emplace_back(std::move(chapter), num, std::move(scriptProduction), std::move(characterKey),
                               std::move(characterStatus), characterPosition);
}

void StoryMaker::MakeEvent(UI::EventKey eventKey) {
    const auto index = static_cast<int32_t>(eventKey);
    if (index < 0 || index >= static_cast<int32_t>(std::size(kStoryMakerEvents)))
        throw std::out_of_range("eventKey");
    const StoryMakerEvent& event = kStoryMakerEvents[index];
    InitChapter();
    for (int32_t num = 0; num < event.lines; ++num)
        MakeChapter(event.chapter, num, "dialogue", event.character, "normal", CharacterPosition::LEFT);
    MakeChapter(event.chapter, -1, "end", "none", "none", CharacterPosition::NONE);
}

}  // namespace Tonvale::UI
