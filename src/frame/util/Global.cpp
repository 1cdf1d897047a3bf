/*
 * Holds the signed-in user and the server's constants in two static reactive properties, and turns
 * plain numbers into levels, tiers, mode texts and grades. A score passes through
 * RankToIngameLogicScore to an index and from there to a text in the grade table.
 */
#include "frame/util/Global.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/ui/EventSystem.h"
#include "models/play/PlayResultValues.h"

namespace Tonvale {

namespace {

// The position is the grade index, so the order must match the ranks that RankOfScore returns.
constexpr std::array<std::string_view, 10> kGradeTexts = {"-", "F", "C", "B", "A", "A+", "S", "S+", "S++", "P"};

}  // namespace

engine::ReactiveProperty<std::shared_ptr<User>> Global::user;
engine::ReactiveProperty<std::shared_ptr<MetaData>> Global::metaData;

std::shared_ptr<User> Global::User() { return user.Value(); }

void Global::SetUser(std::shared_ptr<Tonvale::User> value) { user.SetValue(std::move(value)); }

std::shared_ptr<MetaData> Global::MetaData() { return metaData.Value(); }

void Global::SetMetaData(std::shared_ptr<Tonvale::MetaData> value) { metaData.SetValue(std::move(value)); }

engine::Observable<std::shared_ptr<User>> Global::UserChangedAsObservable() { return user.AsObservable(); }

// 2500 exp gives level 2; 999 would give 0 and is raised to 1.
int64_t Global::ExpToLevel(int64_t exp) { return std::max<int64_t>(1, exp / 1000); }

int64_t Global::LevelRequireExp(int64_t level) { return level * 1000; }

// Each tier spans 300 points, so 750 points are tier 2.
int32_t Global::BattlePointToTier(uint16_t points) { return points / 300; }

// Each tier has three steps of 100 points, numbered 0 to 2: 750 / 100 is 7, and 7 % 3 gives step
// 1.
int32_t Global::BattlePointToSubtier(uint16_t points) { return points / 100 % 3; }

std::string Global::GetModeInitial(uint8_t mode) {
    constexpr std::array<std::string_view, 4> initials = {"E", "N", "H", "X"};
    return std::string(mode < initials.size() ? initials[mode] : "?");
}

std::string Global::GetModeWord(uint8_t mode) {
    constexpr std::array<std::string_view, 4> words = {"NORMAL", "HARD", "HARD+", "ARCADE"};
    return std::string(mode < words.size() ? words[mode] : "ORUNA");
}

engine::Color Global::GetModeColor(uint8_t mode) {
    constexpr std::array<engine::Color, 4> colors = {{
        {0.55f, 0.78f, 0.25f, 1.0f},
        {0.16f, 0.67f, 0.89f, 1.0f},
        {0.76f, 0.15f, 0.18f, 1.0f},
        {0.62f, 0.0f, 0.36f, 1.0f},
    }};
    return mode < colors.size() ? colors[mode] : engine::Color{1.0f, 1.0f, 0.0f, 1.0f};
}

int32_t Global::RankToIngameLogicScore(int64_t score) { return Models::PlayResultValues::RankOfScore(score); }

std::string Global::ScoreToGradeText(int64_t score) { return ResultToGradeText(RankToIngameLogicScore(score)); }

std::string Global::ResultToGradeText(int32_t index) {
    // The range is tested before the table is read, as callers may pass any index.
    if (index < 0 || index >= static_cast<int32_t>(kGradeTexts.size())) return "F";
    return std::string(kGradeTexts[index]);
}

bool Global::IsInputFocused() { return engine::EventSystem::SelectedHoldsInputField(); }

void Global::Reset() {
    // Assigning fresh properties drops the subscribers along with the value; setting null would
    // keep them.
    user = decltype(user)();
    metaData = decltype(metaData)();
}

}  // namespace Tonvale
