/*
 * Fills an achievement row from its own copy of an Achievement and runs the claim behind its
 * button. Setup and SetupPopupAchievement both store the copy first, because Draw reads it; only
 * Setup subscribes the button. A tap leads to getReward, which sends the request, shows the
 * rewards in a popup and then has the scene refresh. isProgressing stays set across those steps,
 * so further taps are ignored meanwhile.
 */
#include "features/lobby/achievement/ControlAchievementItem.h"

#include <cmath>
#include <utility>

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/reactive/Observable.h"
#include "features/gacha/PopupReward3.h"
#include "net/missions/ApiAchievementRewardGet.h"
#include "features/missions/SceneAchievement.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "frame/util/Util.h"
#include "models/account/UserProfile.h"
#include "net/FailedSpend.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"

namespace Tonvale::UI {

using VodiVoza::UI::IndicatorFlags;

namespace {

void RunAchievementRowTask(engine::Task<void> task) {
    VodiVoza::LoomTaskExtension::Run(std::move(task), VodiVoza::LoomTaskLevel::LEVEL_0);
}

void ShowAchievementRowPart(const engine::Ref<engine::RectTransform>& rect, bool on) {
    if (rect) rect->GetGameObject().SetActive(on);
}

}  // namespace

float ControlAchievementItem::ProgressFill(int64_t current, int64_t goal) {
    if (goal <= 0) return 0.0f;
    const float fill = static_cast<float>(current) / static_cast<float>(goal);
    // Catches zero and negative progress. With a goal of 10, a current of -1 gives 0, 3 gives 0.3
    // and 12 is cut to 1.
    if (!(fill > 0.0f)) return 0.0f;
    return fill < 1.0f ? fill : 1.0f;
}

void ControlAchievementItem::Setup(const Models::Achievement& setAchievement, SceneAchievement* scene) {
    achievement = setAchievement;
    sceneAchievement = scene;
    Draw(true);
    // The former subscription ends before a new one is made, so a row that is set up again sends
    // one claim per tap.
    buttonDisposable.Dispose();
    if (ButtonGetReward)
        buttonDisposable = ButtonGetReward->OnClickAsObservable().Subscribe([this](const engine::Unit&) { RunAchievementRowTask(getReward()); });
}

void ControlAchievementItem::SetupPopupAchievement(const Models::Achievement& setAchievement) {
    achievement = setAchievement;
    Draw(false);
    // Drops a claim subscription left by an earlier Setup; a tap on a row shown this way starts no
    // claim.
    buttonDisposable.Dispose();
}

void ControlAchievementItem::Draw(bool lineBreaks) {
    const Models::Achievement& shown = *achievement;
    // Hiding lasts only while the achievement is PROCEEDING: with IsHidden 1, the texts appear as
    // soon as State moves on, for example to REWARD.
    const bool isShown = shown.IsHidden < 1 || shown.State != Models::RewardState::PROCEEDING;
    if (TextTitle) {
        TextTitle->SetText(isShown ? shown.AchievementName() : hiddenString);
        TextTitle->color = Util::GetPackLabelColor(shown.PackKey);
    }
    if (TextProgress)
        TextProgress->SetText(engine::Format("{0} ({1}/{2})", isShown ? shown.Condition() : std::string("???"), shown.Current, shown.Goal));
    if (TextDescription) {
        const std::string description = lineBreaks ? Util::GetDescriptionReplace(shown.Description()) : shown.Description();
        TextDescription->SetText(isShown ? description : std::string("???"));
    }
    // Only the first reward has a slot. Its setup runs as a task of its own, so the rest of the
    // row is drawn without waiting for it.
    if (ControlRewardItem && !shown.RewardItems.empty())
        RunAchievementRowTask(ControlRewardItem->SetupAsync(shown.RewardItems.front(), shown.State, nullptr));
    const bool claimable = shown.State == Models::RewardState::REWARD;
    ShowAchievementRowPart(RectNormal, !claimable);
    ShowAchievementRowPart(RectReward, claimable);
    if (ImageProgress) ImageProgress->SetFillAmount(ProgressFill(shown.Current, shown.Goal));
    if (ButtonGetReward) ButtonGetReward->SetInteractable(claimable);
}

engine::Task<void> ControlAchievementItem::getReward() {
    // The flag is set before the first co_await, so a second tap returns here until the running
    // claim clears it.
    if (isProgressing || !achievement) co_return;
    isProgressing = true;
    // The row can be destroyed while the coroutine is suspended, so this handle is tested after
    // the awaits before any member is touched.
    engine::Ref<ControlAchievementItem> self = this;
    const auto user = Global::User();
    Api::ApiAchievementRewardGet request(achievement->AchievementID, user ? user->Token : std::string());
    co_await request.Send();
    if (!self) co_return;
    // A successful response that carries no achievement takes the failure path too, since there
    // would be nothing to store below.
    if (!request.Response->IsSucceed || !request.Achievement) {
        // The server may have paid it all the same: the account and the scene's rows are read again before
        // the row takes another tap.
        co_await ShowFailedSpend(request.Response.get(), SpendHoldings::ACCOUNT);
        if (!self) co_return;
        if (sceneAchievement) {
            // A local handle keeps the scene reference in the coroutine's own frame, independent
            // of the row's member during the await.
            const engine::Ref<SceneAchievement> scene = sceneAchievement;
            co_await scene->Refresh();
            if (!self) co_return;
        }
        isProgressing = false;
        co_return;
    }
    if (user && user->Profile()) user->Profile()->UnreceivedAchievementRewardCount = request.UnreceivedAchievementRewardCount;
    achievement = *request.Achievement;
    auto reward = PopupManager::ShowPopupAsync<PopupReward3>(PopupReward3Args(request.RewardItems), true, IndicatorFlags::DO_NOT_OVERRIDE);
    co_await reward;
    if (!self) co_return;
    // Cleared only after the popup's task has finished, and before the refresh starts.
    isProgressing = false;
    if (sceneAchievement) RunAchievementRowTask(sceneAchievement->Refresh());
}

}  // namespace Tonvale::UI
