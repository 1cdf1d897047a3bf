/*
 * Holds the rules for a character's awakening, reverse steps and exp. The player's entry names the
 * current awakening and reverse, and these select the stage, its exp thresholds and its costs.
 * IsCanCharacterReverseBuy joins three tests in a fixed order: a step is released, its exp is
 * full, and the costs are held. ExpReturnLevel supplies the exp part and also the figures for a
 * progress display, which GetExpPercent can turn into a fraction. The methods change nothing in
 * the user's data.
 */
#include "features/characters/ConstellationHelper.h"

#include <memory>

#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "features/characters/CharacterRecords.h"
#include "frame/util/Global.h"
#include "models/characters/CharacterAwaken.h"
#include "models/characters/CharacterCostSystem.h"
#include "models/characters/CharacterLevelSystem.h"
#include "models/characters/ConstellationCharacter.h"
#include "models/characters/UserCharacterAwaken.h"
#include "models/characters/UserConstellationCharacter.h"
#include "net/User.h"

namespace Tonvale::Helper {

namespace {

using CharacterRecords::CharacterOfRoot;
using CharacterRecords::OwnedOf;

// The awakening the owned character stands in: the entry of its character whose number is the owned
// CurrentAwaken, as the screens show it.
template <class SameCharacter>
const Models::CharacterAwaken* CurrentAwaken(const User& user, const Models::UserConstellationCharacter& owned, SameCharacter same) {
    // The caller decides how a stage is tied to the character, by character ID or by root key; the
    // number test is common to both.
    return FirstOf(user.CharacterAwakens, [&](const Models::CharacterAwaken& a) {
        return same(a) && a.AwakenNumber == static_cast<int64_t>(owned.CurrentAwaken);
    });
}

const Models::CharacterAwaken* CurrentAwakenById(const User& user, const Models::ConstellationCharacter& character,
                                                 const Models::UserConstellationCharacter& owned) {
    return CurrentAwaken(user, owned, [&](const Models::CharacterAwaken& a) { return a.ConstellationCharacterID == character.ID; });
}

// Guards the per-step arrays for exps and costs, whose index is the current reverse counted from
// 0. A reverse equal to ReverseStepCount is already one past the last step and fails.
bool ReverseIndexFits(int32_t reverse) { return reverse >= 0 && static_cast<size_t>(reverse) < Models::ReverseStepCount; }

// The width of level i: its threshold less the one before (0 before the first).
int32_t LevelWidth(const std::vector<int32_t>& thresholds, size_t i) { return thresholds[i] - (i > 0 ? thresholds[i - 1] : 0); }

// The player holds at least every cost of the step after the current reverse; an empty list passes.
bool HoldsCosts(const User& user, const Models::CharacterAwaken& awaken, int32_t currentReverse) {
    const Models::CharacterCostSystem* costs =
        FirstOf(user.CharacterCostSystems, [&](const Models::CharacterCostSystem& s) { return s.ID == awaken.CharacterCostSystemPk; });
    // A missing cost system refuses the purchase, unlike a cost list that exists but is empty.
    if (!costs || !ReverseIndexFits(currentReverse)) return false;
    // The current reverse is also the index of the next step's costs: at reverse 0 the first list
    // is read. Holding exactly the amount is enough, so a cost of 5 passes with 5 held and fails
    // with 4.
    for (const Models::UpdatedItem& cost : costs->Costs[static_cast<size_t>(currentReverse)])
        if (user.GetItemAmount(cost.Key().value_or(std::string())) < cost.Amount) return false;
    return true;
}

}  // namespace

std::string ConstellationHelper::GetConstellationStoryTitleKey(std::string_view characterKey, std::string_view index) {
    return engine::Format("constellation.{0}.story.title.{1}", characterKey, index);
}

std::string ConstellationHelper::GetConstellationStoryContentKey(std::string_view characterKey, std::string_view index) {
    return engine::Format("constellation.{0}.story.content.{1}", characterKey, index);
}

// Tells whether a further step has been released, without looking at exp or costs. With
// ReleasedAwaken 2, a character at awakening 1 passes at any reverse. At awakening 2 with
// ReleasedReverse 3, reverse 2 passes and reverse 3 does not.
bool ConstellationHelper::IsCanCharacterReverse(std::string_view rootCharacterKey) {
    const std::shared_ptr<User> user = Global::User();
    if (!user) return false;
    const Models::ConstellationCharacter* character = CharacterOfRoot(*user, rootCharacterKey);
    const Models::UserConstellationCharacter* owned = character ? OwnedOf(*user, character->ID) : nullptr;
    if (!owned) return false;
    if (owned->CurrentAwaken < character->ReleasedAwaken) return true;
    // An awakening above the released one has nothing further to open; only equality goes on to
    // compare reverse steps.
    if (owned->CurrentAwaken != character->ReleasedAwaken) return false;
    const Models::CharacterAwaken* awaken = CurrentAwakenById(*user, *character, *owned);
    return awaken && owned->CurrentReverse < awaken->ReleasedReverse;
}

bool ConstellationHelper::IsCanCharacterReverseBuy(std::string_view rootCharacterKey) {
    // Must stay first: a true result shows that the user, the catalogue character and the owned
    // entry exist, and the lookups further down are dereferenced without a null test.
    if (!IsCanCharacterReverse(rootCharacterKey)) return false;
    std::vector<int32_t> expList;
    int32_t level = 0, listIndex = 0, lastExp = 0;
    bool isReverseReady = false;
    // The return value can be ignored, because isReverseReady is reset at the start and stays
    // false on every failure.
    ExpReturnLevel(rootCharacterKey, expList, level, listIndex, lastExp, isReverseReady);
    if (!isReverseReady) return false;
    const std::shared_ptr<User> user = Global::User();
    const Models::ConstellationCharacter* character = CharacterOfRoot(*user, rootCharacterKey);
    const Models::UserConstellationCharacter* owned = OwnedOf(*user, character->ID);
    const Models::CharacterAwaken* awaken = CurrentAwakenById(*user, *character, *owned);
    return awaken && HoldsCosts(*user, *awaken, owned->CurrentReverse);
}

// Finds where the current step's exp lies among its thresholds, which are running totals and must
// ascend. With 10, 30, 60 and exp 20, the search stops at index 1: level 1, listIndex 1 and
// lastExp 10, which is the exp gained since threshold 10. A true result means the data was found,
// not that the step is full.
bool ConstellationHelper::ExpReturnLevel(std::string_view rootCharacterKey, std::vector<int32_t>& expList, int32_t& level,
                                         int32_t& listIndex, int32_t& lastExp, bool& isReverseReady) {
    // All outputs are reset before the first return, so a caller that reuses its variables sees no
    // values from an earlier character.
    expList.clear();
    level = listIndex = lastExp = 0;
    isReverseReady = false;
    const std::shared_ptr<User> user = Global::User();
    if (!user) return false;
    const Models::ConstellationCharacter* character = CharacterOfRoot(*user, rootCharacterKey);
    const Models::UserConstellationCharacter* owned = character ? OwnedOf(*user, character->ID) : nullptr;
    if (!owned) return false;
    const Models::CharacterAwaken* awaken =
        CurrentAwaken(*user, *owned, [&](const Models::CharacterAwaken& a) { return a.RootCharacterKey == rootCharacterKey; });
    if (!awaken) return false;
    const Models::UserCharacterAwaken* reached =
        FirstOf(user->UserCharacterAwakens, [&](const Models::UserCharacterAwaken& a) { return a.CharacterAwakenID == awaken->ID; });
    const Models::CharacterLevelSystem* levels =
        FirstOf(user->CharacterLevelSystems, [&](const Models::CharacterLevelSystem& s) { return s.ID == awaken->CharacterLevelSystemPk; });
    const int32_t reverse = owned->CurrentReverse;
    // Leaves before expList is filled, so each failure gives an empty list and zeros.
    if (!reached || !levels || !ReverseIndexFits(reverse)) return false;
    const std::vector<int32_t>& thresholds = levels->LevelExps[static_cast<size_t>(reverse)];
    expList = thresholds;
    const int32_t exp = reached->CurrentExps[static_cast<size_t>(reverse)];
    const size_t count = thresholds.size();
    // k becomes the index of the first threshold that is not below exp, or count when exp is above
    // them all.
    size_t k = 0;
    while (k < count && thresholds[k] < exp) ++k;
    // A step without thresholds succeeds with zeros but is not ready. Returning here also keeps
    // count - 1 below from wrapping around.
    if (count == 0) return true;
    if (k == count) {
        // Past the last threshold the step is as full as on it.
        level = static_cast<int32_t>(count);
        listIndex = static_cast<int32_t>(count - 1);
        // With 10, 30, 60 and exp 75 this gives 60 - 30 = 30, the full width of the last level, so
        // the surplus 15 does not push the progress over full.
        lastExp = LevelWidth(thresholds, count - 1);
        isReverseReady = true;
        return true;
    }
    listIndex = static_cast<int32_t>(k);
    // Landing on a threshold counts as reaching its level: with 10, 30, 60, exp 30 gives level 2.
    // Only the last threshold makes the step ready, so exp 60 gives level 3 and ready.
    if (exp == thresholds[k]) {
        level = listIndex + 1;
        if (k + 1 == count) {
            lastExp = LevelWidth(thresholds, k);
            isReverseReady = true;
        }
    } else {
        level = listIndex;
        // Subtracts the threshold before, so the value counts from the start of the level and fits
        // the width used by GetExpPercent. Before the first threshold the whole exp counts.
        lastExp = exp - (k > 0 ? thresholds[k - 1] : 0);
    }
    return true;
}

bool ConstellationHelper::IsConstellationReverseFromTarget(int64_t constellationCharacterID, int32_t goalAwaken, int32_t goalReverse) {
    const std::shared_ptr<User> user = Global::User();
    const Models::UserConstellationCharacter* owned = user ? OwnedOf(*user, constellationCharacterID) : nullptr;
    if (!owned) return false;
    // Awakening outranks reverse. For goal awakening 1 and reverse 3, an owned 2 and 0 passes, 1
    // and 3 passes, and 1 and 2 fails.
    return goalAwaken < owned->CurrentAwaken || (owned->CurrentAwaken == goalAwaken && owned->CurrentReverse >= goalReverse);
}

// Expects exp counted from the start of the level, as lastExp is, not the total. With 10, 30, 60,
// index 1 and exp 15 the result is 15 / 20 = 0.75. The result is not clamped, so a larger exp
// gives more than 1.
float ConstellationHelper::GetExpPercent(const std::vector<int32_t>& expList, int32_t listIndex, int64_t exp) {
    if (listIndex < 0 || static_cast<size_t>(listIndex) >= expList.size()) return 0.0f;
    const int32_t width = LevelWidth(expList, static_cast<size_t>(listIndex));
    // Two equal neighbouring thresholds make a level of width 0, which would divide by zero.
    if (width == 0) return 0.0f;
    return static_cast<float>(exp) / static_cast<float>(width);
}

// Ignores letter case on both sides, unlike CharacterOfRoot, which compares exactly. The output is
// null whenever the result is false.
bool ConstellationHelper::TryGetConstellationCharacter(std::string_view rootCharacterKey,
                                                       const Models::ConstellationCharacter*& constellationCharacter) {
    constellationCharacter = nullptr;
    const std::shared_ptr<User> user = Global::User();
    if (!user) return false;
    const std::string wanted = engine::strings::ToLowerInvariant(rootCharacterKey);
    constellationCharacter = FirstOf(user->ConstellationCharacters, [&](const Models::ConstellationCharacter& c) {
        return engine::strings::ToLowerInvariant(c.RootCharacterKey) == wanted;
    });
    return constellationCharacter != nullptr;
}

int32_t ConstellationHelper::GetConstellationResultEmotion(std::string_view rootCharacterKey, int32_t rank) {
    const std::shared_ptr<User> user = Global::User();
    if (!user || user->IsGuest) return 0;
    const Models::ConstellationCharacter* character = nullptr;
    // A key that is not in the catalogue skips the ownership and awakening tests and goes straight
    // to the rank; only a catalogue character can be refused for them.
    if (TryGetConstellationCharacter(rootCharacterKey, character)) {
        const Models::UserConstellationCharacter* owned = OwnedOf(*user, character->ID);
        if (!owned) return 0;
        // An unawakened character shows feelings only from its third reverse step on.
        if (owned->CurrentAwaken < 1 && !(owned->CurrentAwaken == 0 && owned->CurrentReverse >= 3)) return 0;
    }
    // Ranks 2 to 5, and those outside 0 to 9, match no case and give 0, the same value as a
    // refused character.
    if (rank == 9) return 7;
    if (rank >= 6 && rank <= 8) return 2;
    if (rank == 0 || rank == 1) return 4;
    return 0;
}

}  // namespace Tonvale::Helper
