/*
 * Drives the boost toggle: an owner passes in the play's context, the control decides whether to
 * appear, and each redraw reads the settings and the held melody again. Taps start tasks that wait
 * for a popup to close, then redraw the toggle and call the owner's refresh. The context from the
 * last InitAstralBoost is kept and used for the cost check and the step chooser, so the owner must
 * call it again when the stage or play mode changes.
 */
#include "features/songs/astral/ControlAstralBoost.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/shop/ProductHelper.h"
#include "features/songs/astral/AstralBoostHelper.h"
#include "features/songs/astral/PopupAstralBoost.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupBigAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/tasks/LoomTask.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

using Helper::AstralBoostHelper;
using VodiVoza::LoomTaskExtension;
using VodiVoza::UI::IndicatorFlags;
using VodiVoza::UI::SceneManager;

// Only buttons already set at this moment get a listener, so the fields have to be filled before
// this runs.
void ControlAstralBoost::Awake() {
    if (ButtonMain)
        AddSubscription(ListenTo(*ButtonMain, ButtonMain->onClick, [this] {
            SceneManager::PlaySfx("sfx/sfx_open");
            LoomTaskExtension::Run(OpenChooser());
        }));
    if (ButtonInfo)
        AddSubscription(ListenTo(*ButtonInfo, ButtonInfo->onClick, [] {
            PopupManager::ShowPopup<PopupBigAlert>(
                PopupBigAlertArgs(L::Get("astralboost.guide.content"), L::Get("astralboost.guide.title")), true,
                IndicatorFlags::DO_NOT_OVERRIDE);
        }));
    if (ButtonCostOver)
        AddSubscription(ListenTo(*ButtonCostOver, ButtonCostOver->onClick, [this] { LoomTaskExtension::Run(ShowNotEnough()); }));
}

void ControlAstralBoost::InitAstralBoost(std::function<void()> refresh, std::shared_ptr<const Models::DarkMoon> darkMoon,
                                         int32_t stageNum, bool randomPlay) {
    actionRefresh = std::move(refresh);
    // This test has to come before the move below, which leaves the parameter null.
    isDarkMoon = darkMoon != nullptr;
    currentDarkMoon = std::move(darkMoon);
    darkMoonStageNum = stageNum;
    isDarkMoonRandomPlay = randomPlay;
    // Hiding first matters when the control is set up again: one that was visible for a dark moon
    // disappears if the next play is normal and the boost is not released.
    HideAstralBoost();
    if (isDarkMoon || AstralBoostHelper::IsAstralBoostReleased()) ShowAstralBoost();
}

void ControlAstralBoost::HideAstralBoost() {
    if (ObjectMain) ObjectMain->SetActive(false);
}

void ControlAstralBoost::ShowAstralBoost() {
    if (ObjectMain) ObjectMain->SetActive(true);
    RefreshUI();
}

void ControlAstralBoost::RefreshUI() {
    // The default look reads the stored setting, not the clamped step.
    const bool on = isDarkMoon || UserConfigs::AstralBoostStep.Value() > 0;
    // A dark-moon play shows ON whatever its stored step is; a normal play does so from step 1
    // upwards.
    if (ImageButton) ImageButton->SetSprite(on ? SpriteOn : SpriteOff);
    if (TextState) TextState->SetText(std::string(on ? LabelOn : LabelOff));
    const bool costOver = isDarkMoon ? AstralBoostHelper::IsAstralCostOver(currentDarkMoon.get(), darkMoonStageNum, isDarkMoonRandomPlay)
                                     : AstralBoostHelper::IsAstralCostOver(nullptr, 0, false);
    if (ObjectCostOver) ObjectCostOver->SetActive(costOver);
}

engine::Task<void> ControlAstralBoost::OpenChooser() {
    // The control may be destroyed while the popup is open. The reference then tests false, and
    // the task ends before touching a member.
    engine::Ref<ControlAstralBoost> self(*this);
    auto chooser = PopupManager::ShowPopupAsync<PopupAstralBoost>(
        PopupAstralBoostArgs(currentDarkMoon, darkMoonStageNum, isDarkMoonRandomPlay), true, IndicatorFlags::DO_NOT_OVERRIDE);
    co_await chooser;
    if (!self) co_return;
    RefreshUI();
    // The owner is told after every closing of the chooser, even when the step stayed the same.
    if (actionRefresh) actionRefresh();
}

engine::Task<void> ControlAstralBoost::ShowNotEnough() {
    engine::Ref<ControlAstralBoost> self(*this);
    auto notEnough = Helper::ProductHelper::ShowPopupNotEnoughMoney(std::string(AstralBoostHelper::AstralMelodyKey));
    co_await notEnough;
    if (!self) co_return;
    if (actionRefresh) actionRefresh();
    // The held amount is read anew here, so the marker goes away once the melody covers the cost.
    RefreshUI();
}

}  // namespace Tonvale::UI
