/*
 * Draws a three-step reward strip and claims a step when its button is clicked. Setup picks the
 * finger mode and RefreshUI then reads the user's dark moon and progress to set slots, marks and
 * bar. A click passes through OnClickReciveAchievReward, which checks the step's state, to
 * ReceiveAchievRewardAsync, which sends the claim, shows the reward popup and redraws the strip.
 * Steps are counted from 0 here and from 1 in the request.
 */
#include "features/course/darkmoon/ControlDarkMoonAchievReward.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "features/course/DarkMoonHelper.h"
#include "features/course/darkmoon/DarkMoonDisplay.h"
#include "features/gacha/PopupReward3.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "models/course/DarkMoon.h"
#include "models/items/RewardState.h"
#include "net/User.h"
#include "net/course/ApiDarkMoonReceiveAchievReward.h"
#include "play/field/screen/ControlGameLoadingProgressItem.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

using Helper::DarkMoonHelper;
using VodiVoza::LoomTaskExtension;
using VodiVoza::UI::IndicatorFlags;

namespace {

// Gives null when there is no user or the user holds no dark moon for the mode, so callers must
// check. The shared pointer also keeps the model alive across a co_await.
std::shared_ptr<Models::DarkMoon> DarkMoonOf(bool isThumb) {
    const std::shared_ptr<User> user = Global::User();
    if (!user) return nullptr;
    return isThumb ? user->DarkMoonThumb : user->DarkMoonMulti;
}

}  // namespace

void ControlDarkMoonAchievReward::Awake() {
    // The position in this array becomes the step index that the click handler receives, so the
    // order must stay first, second, third.
    CButton* buttons[] = {ButtonReciveFirstReward.Get(), ButtonReciveSeconRewardd.Get(), ButtonReciveThirdReward.Get()};
    for (int32_t index = 0; index < 3; ++index)
        if (CButton* button = buttons[index]) AddSubscription(ListenTo(*button, button->onClick, [this, index] { OnClickReciveAchievReward(index); }));
}

void ControlDarkMoonAchievReward::Setup(bool thumb) {
    isThumb = thumb;
    RefreshUI();
}

void ControlDarkMoonAchievReward::RefreshUI() {
    const std::shared_ptr<Models::DarkMoon> darkMoon = DarkMoonOf(isThumb);
    // Without reward data the whole strip is hidden and the widgets below keep their old contents.
    if (!darkMoon || darkMoon->AchievRewardItems.empty()) {
        if (RectMainRoot) RectMainRoot->SetActive(false);
        return;
    }
    if (RectMainRoot) RectMainRoot->SetActive(true);
    const std::vector<Models::RewardItem>& rewards = darkMoon->AchievRewardItems;
    const std::shared_ptr<Models::UserDarkMoon> progress = DarkMoonHelper::GetUserDarkMoon(isThumb);
    int32_t reached = 0;
    int32_t current = -1;
    for (std::size_t i = 0; i < ControlGameLoadingProgressItemList.size(); ++i) {
        const auto index = static_cast<int32_t>(i);
        const Models::RewardState state = DarkMoonHelper::GetAchievRewardState(index, progress);
        // The template has a slot and a reward line a mark; a shorter list leaves the slot as it is.
        if (i < ControlItemList.size() && ControlItemList[i] && i < rewards.size())
            LoomTaskExtension::Run(ControlItemList[i]->SetupAsync(rewards[i], state, nullptr), VodiVoza::LoomTaskLevel::LEVEL_0);
        if (auto& mark = ControlGameLoadingProgressItemList[i]) {
            mark->SetProgress(state != Models::RewardState::LOCK);
            // Cleared on each mark first, because the one current mark is set after the loop and
            // an earlier one must not stay lit.
            mark->SetCurrentPosition(false);
        }
        // Received steps count as reached too, since only LOCK is excluded. Indices rise, so
        // current ends on the highest reached step; step 0 neither fills the bar nor takes the
        // current mark.
        if (index >= 1 && state != Models::RewardState::LOCK) {
            current = index;
            ++reached;
        }
    }
    if (current >= 0 && ControlGameLoadingProgressItemList[static_cast<std::size_t>(current)])
        ControlGameLoadingProgressItemList[static_cast<std::size_t>(current)]->SetCurrentPosition(true);
    // With index 1 reached and index 2 locked, reached is 1 and the bar stands at 0.5; with both
    // reached it is 1.0.
    if (ImageProgress) ImageProgress->SetFillAmount(static_cast<float>(reached) * 0.5f);
}

void ControlDarkMoonAchievReward::OnClickReciveAchievReward(int32_t index) {
    // The state is worked out again at the click, so locked and already received steps send
    // nothing.
    if (DarkMoonHelper::GetAchievRewardState(index, DarkMoonHelper::GetUserDarkMoon(isThumb)) != Models::RewardState::REWARD) return;
    StartTask(ReceiveAchievRewardAsync(index));
}

engine::Task<void> ControlDarkMoonAchievReward::ReceiveAchievRewardAsync(int32_t index) {
    // The component may be destroyed while the request or popup is pending; this reference tells
    // whether it still exists before RefreshUI.
    engine::Ref<ControlDarkMoonAchievReward> self(*this);
    const std::shared_ptr<Models::DarkMoon> darkMoon = DarkMoonOf(isThumb);
    const std::shared_ptr<User> user = Global::User();
    if (!darkMoon || !user) co_return;
    ApiDarkMoonReceiveAchievReward request(darkMoon->ID, isThumb, index + 1, user->Token);
    const bool sent = co_await DarkMoonDisplay::SendAsync(request);
    if (!sent) co_return;
    std::vector<Models::RewardItem> line;
    // A step without a reward entry leaves the line empty, and the popup is still opened.
    if (static_cast<std::size_t>(index) < darkMoon->AchievRewardItems.size()) line.push_back(darkMoon->AchievRewardItems[static_cast<std::size_t>(index)]);
    auto reward = PopupManager::ShowPopupAsync<PopupReward3>(PopupReward3Args(std::move(line)), true, IndicatorFlags::DO_NOT_OVERRIDE);
    co_await reward;
    if (self) RefreshUI();
}

}  // namespace Tonvale::UI
