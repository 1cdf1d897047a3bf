/*
 * Drives a step chooser over one of two tables: the user's astral boosts, or the dark moon boosts
 * when the arguments carry a dark moon. SetupAsync copies and sorts both tables, picks the
 * starting row and draws it; the buttons bound in Awake then move currentValue, an index into the
 * sorted table, and redraw through Refresh. Stepping stores nothing: Apply writes the index to the
 * setting of the current mode, and CloseOff writes 0 there. The second popup only wires its close
 * button.
 */
#include "features/songs/astral/PopupAstralBoost.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/course/DarkMoonHelper.h"
#include "features/songs/astral/AstralBoostHelper.h"
#include "frame/localisation/L.h"
#include "frame/scenes/SceneManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Global.h"
#include "models/items/RewardItem.h"
#include "net/User.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

using Helper::AstralBoostHelper;
using VodiVoza::UI::SceneManager;

namespace {

// Zero or a negative multiplier shows as a dash, so a row without that bonus does not read as
// "x0".
std::string AstralMultiplierText(float multiplier) { return multiplier > 0.0f ? engine::Format("x{0}", multiplier) : "-"; }

void SetAstralText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

// `step` is a member function pointer that is called on this popup at each click. An unset button
// is skipped.
void PopupAstralBoost::Bind(engine::Ref<engine::Button>& button, void (PopupAstralBoost::*step)()) {
    if (button) AddSubscription(ListenTo(*button, button->onClick, [this, step] { (this->*step)(); }));
}

void PopupAstralBoost::Awake() {
    Bind(ButtonMin, &PopupAstralBoost::ToMin);
    Bind(ButtonMinus, &PopupAstralBoost::ToMinus);
    Bind(ButtonPlus, &PopupAstralBoost::ToPlus);
    Bind(ButtonMax, &PopupAstralBoost::ToMax);
    Bind(ButtonApply, &PopupAstralBoost::Apply);
    Bind(ButtonClose, &PopupAstralBoost::CloseOff);
}

engine::Task<void> PopupAstralBoost::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupAstralBoost>> popupArgs) {
    // Null arguments or arguments of another type fail the cast and leave the fields as they are,
    // which on a fresh popup means the normal table.
    if (const auto* args = dynamic_cast<const PopupAstralBoostArgs*>(popupArgs.get())) {
        currentDarkMoon = args->DarkMoon;
        darkMoonStageNum = args->DarkMoonStageNum;
        isRandomPlay = args->IsRandomPlay;
    }
    isDarkMoon = currentDarkMoon != nullptr;
    // Cleared first so that a missing user or table leaves an empty list, not the rows of an
    // earlier setup.
    astralBoostList.clear();
    darkMoonAstralBoostList.clear();
    if (const std::shared_ptr<User> user = Global::User()) {
        if (user->AstralBoosts) astralBoostList.assign(user->AstralBoosts->begin(), user->AstralBoosts->end());
        if (user->DarkMoonAstralBoosts)
            darkMoonAstralBoostList.assign(user->DarkMoonAstralBoosts->begin(), user->DarkMoonAstralBoosts->end());
    }
    // currentValue counts positions after this sort, not Step values: steps 1, 2 and 5 sit at
    // positions 0, 1 and 2.
    std::stable_sort(astralBoostList.begin(), astralBoostList.end(),
                     [](const Models::AstralBoost& a, const Models::AstralBoost& b) { return a.Step < b.Step; });
    std::stable_sort(darkMoonAstralBoostList.begin(), darkMoonAstralBoostList.end(),
                     [](const Models::DarkMoonAstralBoost& a, const Models::DarkMoonAstralBoost& b) {
                         return a.CostMultiplier < b.CostMultiplier;
                     });
    if (isDarkMoon) {
        for (auto& object : ObjectsNotDarkMoon)
            if (object) object->SetActive(false);
        if (RectPlayReward) RectPlayReward->SetAnchoredPosition({0.0f, RectPlayReward->AnchoredPosition().y});
        SetAstralText(TextDescription, L::Get("popup.astralboost.description_darkmoon"));
        currentValue = AstralBoostHelper::GetUserDarkMoonAstrakBoostStep();
    } else {
        SetAstralText(TextDescription, L::Get("popup.astralboost.description"));
        currentValue = AstralBoostHelper::GetUserAstralBoostStep();
    }
    // A stored step outside the table (the table shrank) starts on its last row.
    currentValue = std::clamp(currentValue, 0, std::max(0, Count() - 1));
    // With an empty table the clamp gives 0 and Refresh returns at its range check, so the row
    // texts stay untouched.
    Refresh();
    co_return;
}

// Depends on isDarkMoon, so the mode has to be set before the first call.
int32_t PopupAstralBoost::Count() const {
    return static_cast<int32_t>(isDarkMoon ? darkMoonAstralBoostList.size() : astralBoostList.size());
}

void PopupAstralBoost::Refresh() {
    if (currentValue < 0 || currentValue >= Count()) return;
    const auto index = static_cast<std::size_t>(currentValue);
    if (isDarkMoon) {
        // The dark moon price is worked out per stage, row and play mode, while a normal row
        // carries its own Cost. The dereference holds because isDarkMoon is derived from
        // currentDarkMoon being non-null.
        const Models::RewardItem price = Helper::DarkMoonHelper::GetStagePrice(*currentDarkMoon, darkMoonStageNum, currentValue, isRandomPlay);
        SetAstralText(TextCost, engine::Format("{0}", price.Value));
        SetAstralText(TextPlayReward, engine::Format("x{0}", darkMoonAstralBoostList[index].RewardMultiplier));
        return;
    }
    const Models::AstralBoost& boost = astralBoostList[index];
    SetAstralText(TextCost, engine::Format("{0}", boost.Cost));
    SetAstralText(TextPlayReward, AstralMultiplierText(boost.PlayRewardMultiplier));
    SetAstralText(TextSeasonPassPoint, AstralMultiplierText(boost.SeasonPassPointMultiplier));
    SetAstralText(TextCharacterExp, AstralMultiplierText(boost.CharacterExpMultiplier));
    SetAstralText(TextEventPoint, AstralMultiplierText(boost.EventPointMultiplier));
}

void PopupAstralBoost::ToMin() {
    SceneManager::PlaySfx("sfx/sfx_tab");
    currentValue = 0;
    Refresh();
}

void PopupAstralBoost::ToMinus() {
    SceneManager::PlaySfx("sfx/sfx_tab");
    // The sound has already played, so a tap on the first row is heard but changes nothing.
    if (currentValue <= 0) return;
    --currentValue;
    Refresh();
}

void PopupAstralBoost::ToPlus() {
    SceneManager::PlaySfx("sfx/sfx_tab");
    // With five rows the last index is 4 and plus stops there; with no rows the limit is -1, so
    // index 0 stays put.
    if (currentValue >= Count() - 1) return;
    ++currentValue;
    Refresh();
}

void PopupAstralBoost::ToMax() {
    SceneManager::PlaySfx("sfx/sfx_tab");
    // The outer max keeps the index at 0 for an empty table, where Count() - 1 would be -1.
    currentValue = std::max(0, Count() - 1);
    Refresh();
}

// Stores the row index, not the row's Step or CostMultiplier. Each mode has its own setting, so
// applying a dark moon step leaves the normal one alone.
void PopupAstralBoost::Apply() {
    SceneManager::PlaySfx("sfx/sfx_close_po_y");
    (isDarkMoon ? UserConfigs::DarkMoonAstralBoostStep : UserConfigs::AstralBoostStep).SetValue(currentValue);
    Close();
}

// Drops the shown row and resets only the current mode's setting to 0; the other mode keeps its
// stored step.
void PopupAstralBoost::CloseOff() {
    SceneManager::PlaySfx("sfx/sfx_close");
    (isDarkMoon ? UserConfigs::DarkMoonAstralBoostStep : UserConfigs::AstralBoostStep).SetValue(0);
    Close();
}

void PopupAstralBonus::Awake() {
    if (ButtonClose) AddSubscription(ListenTo(*ButtonClose, ButtonClose->onClick, [this] { Close(); }));
}

}  // namespace Tonvale::UI
