/*
 * Translates between the numbers of stage actions, steps and decorations and their text names.
 * Step lookups go through one function that picks a table by action type, and decoration lookups
 * in both directions share one key array. In these tables a name's position is its number, so the
 * order of entries matters as much as their text. Numbers or keys with no entry get a fallback
 * value instead of an exception.
 */
#include "play/field/actions/IngameActionHelper.h"

#include <array>
#include <span>

#include "frame/util/Log.h"
#include "play/field/actions/IngameActionSteps.h"
#include "play/field/actions/IngameActionType.h"

namespace Tonvale {

namespace {

// The step names of each action type, by step value; END (the step count) included.
constexpr std::array<std::string_view, 3> FizzwickSteps = {"SHOW", "HIDE", "END"};
// The text follows the enumerators letter for letter, including the mixed case of HIDE_All.
constexpr std::array<std::string_view, 9> SkyhollowTransitionSteps = {
    "SHOW_03_FIRST_ASK_OUT", "SHOW_04_HORSE_RIDING", "SHOW_05_WEDDING", "SHOW_07_08_RIVER_AND_PIANO",
    "SHOW_10_ROCKET_AND_LIGHTHOUSE", "SHOW_11_THE_OLD_COUPLE", "HIDE_All", "SHOW_12_13_YOUNG_COUPLE", "END"};
constexpr std::array<std::string_view, 6> SkyhollowImageSteps = {
    "SHOW_01_02_PLATYPUS_RABBIT", "SHOW_06_DANCE", "SHOW_09_ROCKET", "SHOW_NOT_USE", "HIDE_ALL", "END"};
constexpr std::array<std::string_view, 5> QuelvinSteps = {"SHOW_QUELVIN_PANEL", "TRIGGER_SPIN_LEFT",
                                                          "TRIGGER_SPIN_RIGHT", "HIDE", "END"};
constexpr std::array<std::string_view, 3> SlideCommentSteps = {"COMMENT_TEST1", "HIDE", "END"};
constexpr std::array<std::string_view, 12> IdolSteps = {
    "TEST_BEEP",           "BACKGROUND_SHOW",       "BACKGROUND_CLOSE",  "STICK_LEFT_SHOW",
    "STICK_LEFT_MOVELEFT", "STICK_LEFT_MOVERIGHT",  "STICK_LEFT_HIDE",   "STICK_RIGHT_SHOW",
    "STICK_RIGHT_MOVELEFT", "STICK_RIGHT_MOVERIGHT", "STICK_RIGHT_HIDE", "END"};

// True when a table has one name for each value from 0 to END inclusive. SlideCommentSteps has 3
// names and Slide_Comment::END is 2, so 3 == 2 + 1 holds.
template <class Steps, std::size_t N>
constexpr bool NamesEveryStep(const std::array<std::string_view, N>&) {
    return N == static_cast<std::size_t>(Steps::END) + 1;
}
// Stops the build when a step is added to an enum but not to its table, or the reverse. Only the
// counts are compared: two swapped names still compile and would give wrong names at run time.
static_assert(NamesEveryStep<Fizzwick_Panel>(FizzwickSteps) &&
              NamesEveryStep<Skyhollow_Transition>(SkyhollowTransitionSteps) &&
              NamesEveryStep<Skyhollow_Image>(SkyhollowImageSteps) && NamesEveryStep<Quelvin_Panel>(QuelvinSteps) &&
              NamesEveryStep<Slide_Comment>(SlideCommentSteps) && NamesEveryStep<Idol_Effect>(IdolSteps));

// The step names of a type; empty for an undefined type.
std::span<const std::string_view> StepNames(int32_t type) {
    // The case labels are the IngameActionType values as plain numbers, so a renumbered enum needs
    // the same change here. A new type needs a table, a case and an entry in the assertion above.
    switch (type) {
        case 0: return FizzwickSteps;
        case 1: return SkyhollowTransitionSteps;
        case 2: return SkyhollowImageSteps;
        case 3: return QuelvinSteps;
        case 4: return SlideCommentSteps;
        case 5: return IdolSteps;
        default: return {};
    }
}

// Indexed by IngameActionDecorationType value, 0 to 6. Unlike the step tables it has no entry for
// END, so type 7 counts as undefined.
constexpr std::array<std::string_view, 7> DecorationKeys = {
    IngameActionHelper::APRILFOOLSDAY_WRENMOSS, IngameActionHelper::APRILFOOLSDAY_GGONSAE,
    IngameActionHelper::APRILFOOLSDAY_ZAVUDOVIZI, IngameActionHelper::APRILFOOLSDAY_EARLYBIRD,
    IngameActionHelper::MILK, IngameActionHelper::SUPERVISOR_REZI, IngameActionHelper::SUPERVISOR_REZI_LAST};

}  // namespace

// End leaves the switch and ends up at the same error and empty result as a number outside the
// enum.
std::string IngameActionHelper::GetIngameActionName(int32_t assetType) {
    switch (static_cast<IngameActionType>(assetType)) {
        case IngameActionType::Fizzwick_Panel: return std::string(FIZZWICK_PANEL);
        case IngameActionType::Skyhollow_Transition: return std::string(SKYHOLLOW_TRANSITION);
        case IngameActionType::Skyhollow_MoveImage: return std::string(SKYHOLLOW_MOVEIMAGE);
        case IngameActionType::Quelvin_Panel: return std::string(QUELVIN_PANEL);
        case IngameActionType::Slide_Comment: return std::string(SLIDE_COMMENT);
        case IngameActionType::Idol_Effect: return std::string(IDOL_EFFECT);
        case IngameActionType::End: break;
    }
    Log::Error("해당 액션이 없습니다 : {0}", assetType);
    return {};
}

// Gives the name of step `paramB` of an action type. For type 0, step 1 gives "HIDE" and step 2
// gives "END", while step 5 is past the table and gives the text "5". Only an undefined type logs
// an error and returns an empty string.
std::string IngameActionHelper::GetIngameActionTypeString(int32_t assetType, int32_t paramB) {
    const auto names = StepNames(assetType);
    if (names.empty()) {
        Log::Error("해당 액션이 없습니다 : {0} {1}", assetType, paramB);
        return {};
    }
    // The sign is tested first because a negative number cast to size_t would become a huge index.
    if (paramB >= 0 && static_cast<std::size_t>(paramB) < names.size()) return std::string(names[paramB]);
    return std::to_string(paramB);
}

// Gives the number of real steps, not counting END: type 3 has 5 names, so the result is 4. An
// undefined type gives 0 without logging.
int32_t IngameActionHelper::GetIngameActionIndex(int32_t type) {
    const auto names = StepNames(type);
    return names.empty() ? 0 : static_cast<int32_t>(names.size()) - 1;  // END is the count
}

std::string IngameActionHelper::GetIngameActionDecorationName(int32_t type) {
    if (type >= 0 && static_cast<std::size_t>(type) < DecorationKeys.size()) return std::string(DecorationKeys[type]);
    Log::Error("해당 데코레이션이 없습니다 {0}", type);
    return {};
}

// The reverse of GetIngameActionDecorationName, by linear search. An unknown key logs an error and
// returns 0, which is also the index of the first key, so the result alone does not tell the two
// apart.
int32_t IngameActionHelper::GetIngameActionDecorationTypeFromKey(std::string_view key) {
    for (std::size_t i = 0; i < DecorationKeys.size(); ++i) {
        if (DecorationKeys[i] == key) return static_cast<int32_t>(i);
    }
    Log::Error("해당 키가 없습니다 {0}", key);
    return 0;
}

}  // namespace Tonvale
