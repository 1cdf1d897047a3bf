/*
 * Runs the screen of one battle pass, from opening animation to closing. SetupAsync copies the
 * pass out of the user's data, builds the row of level columns, draws the popup and only then
 * plays the opening clips. Button and column clicks start coroutines that send a request, show the
 * rewards and end in RefreshAll, which redraws the columns and then the popup. RefreshUI stores
 * the level position that BuyExp later prices from, while Update counts down the time left and
 * switches the pinned column as the row scrolls. Coroutines that touch the popup after a wait hold
 * a Ref to it and test that first.
 */
#include "features/missions/PopupBattlePass.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Task.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/reactive/Observable.h"
#include "engine/ui/LayoutRebuilder.h"
#include "features/gacha/PopupReward3.h"
#include "features/missions/BattlePassHelper.h"
#include "features/missions/PopupBattlePassBuyExp.h"
#include "features/missions/PopupMission2.h"
#include "features/missions/battlepass/ControlBattlePassDecoration.h"
#include "features/missions/battlepass/ControlBattlePassRewardSlot.h"
#include "frame/localisation/L.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "models/missions/BattlePassRewardItem.h"
#include "net/FailedSpend.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/missions/ApiBattlePassAllReceiveReward.h"
#include "net/missions/ApiBattlePassRequests.h"
#include "ui/kit/scroll/UIExtendScrollViewIndex.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/ControlPreventTouch.h"
#include "ui/kit/widgets/LoadingType.h"

namespace Tonvale::UI {

namespace {

using Helper::BattlePassHelper;
using VodiVoza::UI::SceneManager;
constexpr auto kNoOverride = VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE;

// Lets plain click handlers, which cannot co_await, start a coroutine and return at once.
void PassRun(engine::Task<void> task) { VodiVoza::LoomTaskExtension::Run(std::move(task), VodiVoza::LoomTaskLevel::LEVEL_0); }

// Read anew for each request instead of being kept in the popup; with no user the token is empty.
std::string PassToken() {
    const auto user = Global::User();
    return user ? user->Token : std::string();
}

// The size of the step from the threshold before `index` to the one at it.
int64_t PassStepAt(const std::vector<int32_t>& required, int32_t index) {
    // An index outside the list has no step, so the callers get 0 and treat it as nothing left to
    // earn.
    if (index < 0 || static_cast<size_t>(index) >= required.size()) return 0;
    // Thresholds are running totals. With {100, 250, 450}, index 0 gives 100 and index 1 gives 250
    // - 100 = 150. The subtraction is done in 64 bits.
    return index < 1 ? required[index] : static_cast<int64_t>(required[index]) - required[index - 1];
}

}  // namespace

// `exp` counts from the start of the current step, not from the start of the pass. With thresholds
// {100, 250}, slot 1 and exp 40, the step is 150 and 110 is still needed. Experience beyond the
// step gives 0, never a negative amount.
int32_t PopupBattlePass::NeededExp(const Models::BattlePass& pass, int32_t slotIndex, int64_t exp) {
    const int64_t step = PassStepAt(pass.RequiredExpList, slotIndex);
    return static_cast<int32_t>(std::max<int64_t>(0, step - exp));
}

// Picks the first featured index at or after the scroll position, and stays on the last one once
// the row is past it. For {5, 10, 20}, scroll 6 gives 10, scroll 10 gives 10 and scroll 25 gives
// 20. The binary search needs the list in ascending order, and the empty test must come before
// back().
std::optional<int32_t> PopupBattlePass::FeaturedIndex(const std::vector<int32_t>& featured, int32_t scrollIndex) {
    if (featured.empty()) return std::nullopt;
    if (scrollIndex >= featured.back()) return featured.back();
    const auto found = std::lower_bound(featured.begin(), featured.end(), scrollIndex);
    return found == featured.end() ? featured.back() : *found;
}

void PopupBattlePass::Awake() {
    IndicatorFlags(VodiVoza::UI::IndicatorFlags::VISIBLE_CURRENCY_ALL_INDICATOR);
    // The list and the name table are paired by position, so entries beyond the table are left
    // alone and empty entries are skipped. PlayAll uses the same pairing.
    for (size_t i = 0; i < AnimationUiList.size(); ++i)
        if (AnimationUiList[i] && i < std::size(AnimationUiNames)) AnimationUiList[i]->AnimationInit(0.0f, AnimationUiNames[i], -1.0f);
    // Both figures come from ColumnWidth, 640 and 160 at its default, so a different column width
    // has to be set before Awake runs.
    if (ScrollViewRewardItem) ScrollViewRewardItem->SetIndexPivot(4.0f * ColumnWidth, ColumnWidth);
    if (ButtonBack) AddSubscription(ButtonBack->OnClickAsObservable().Subscribe([this](const engine::Unit&) { PassRun(Back()); }));
    if (ButtonGetAll) AddSubscription(ButtonGetAll->OnClickAsObservable().Subscribe([this](const engine::Unit&) { PassRun(ReceiveAll()); }));
    if (ButtonBuyExp) AddSubscription(ButtonBuyExp->OnClickAsObservable().Subscribe([this](const engine::Unit&) { PassRun(BuyExp()); }));
    if (ButtonBattlePassMission)
        AddSubscription(ButtonBattlePassMission->OnClickAsObservable().Subscribe([this](const engine::Unit&) { PassRun(OpenMissions()); }));
}

// Arguments of another type leave the id at 0, and the lookup then decides. A pass that is not
// found or not released closes the popup before touch is blocked or anything is built.
engine::Task<void> PopupBattlePass::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupBattlePass>> popupArgs) {
    const auto* args = dynamic_cast<const PopupBattlePassArgs*>(popupArgs.get());
    const int64_t id = args ? args->BattlePassID : 0;
    const auto user = Global::User();
    const Models::BattlePass* pass = user ? FirstOf(user->BattlePasses, [id](const Models::BattlePass& p) { return p.ID == id; }) : nullptr;
    if (!pass || !BattlePassHelper::IsBattlePassReleased(pass)) {
        Log::Error("PopupBattlePass: battle pass {0} is missing or not live", id);
        Close();
        co_return;
    }
    // The popup keeps its own copy, so no pointer into the user's list has to survive the waits
    // below.
    currentBattlePass = *pass;
    engine::Ref<PopupBattlePass> self = this;
    if (ControlPreventTouch) ControlPreventTouch->SetPreventTouch(true);
    // The order matters: RefreshUI reads the columns that InitBattlePass creates, and the scroll
    // placement below uses the currentLevel that RefreshUI sets.
    InitBattlePass();
    RefreshUI();
    if (ScrollViewRewardItem) {
        // The row's width must be known before the content is placed, or the view pulls it back.
        if (ScrollViewRewardItem->content) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*ScrollViewRewardItem->content);
        // Columns count from 0 and levels from 1, so level 5 scrolls to index 4. Level 0 is held
        // at index 0.
        ScrollViewRewardItem->SetPositionIndex(std::max(0, currentLevel - 1));
    }
    // Until this is set, Update leaves the pinned column alone, so the featured choice waits for
    // the row to be built and placed.
    initialize = true;
    if (Decoration) {
        auto decoration = Decoration->InitBattlePassDecoration(*currentBattlePass);
        co_await decoration;
        if (!self) co_return;
        Decoration->OpenDecoration();
    }
    // Touch stays blocked until the opening clips finish, so no claim or purchase can be tapped
    // while the screen is still moving in.
    auto opening = PlayAll(1.0f);
    co_await opening;
    if (!self) co_return;
    if (ControlPreventTouch) ControlPreventTouch->SetPreventTouch(false);
}

// Sets up the countdown and creates one column per level record of this pass. It needs
// currentBattlePass to be set, and it appends to the column list without clearing it, so a second
// call would add a second set.
void PopupBattlePass::InitBattlePass() {
    // The placeholders are passed in as the arguments so that the localised text still holds them.
    // DrawRemainingTime later fills them with days, hours, minutes and seconds.
    remainStringFormat = L::Get("popup.battlepass.remaintime", "{0}", "{1:D2}", "{2:D2}", "{3:D2}");
    currentBannerRemainingTime = (currentBattlePass->CloseDate - engine::Clock::UtcNow()).TotalSeconds();
    isRemainCountDownStart = currentBannerRemainingTime > 0.0;
    // Update does not draw when the countdown is not running, so a pass already past its close
    // date must get its zero here.
    if (!isRemainCountDownStart) DrawRemainingTime(0.0);

    const auto user = Global::User();
    std::vector<Models::BattlePassRewardItem> levels;
    const int32_t passID = currentBattlePass->ID;
    if (user && user->BattlePassRewardItems)
        for (const auto& record : *user->BattlePassRewardItems)
            if (record.BattlePassID == passID) levels.push_back(record);
    std::stable_sort(levels.begin(), levels.end(),
                     [](const Models::BattlePassRewardItem& a, const Models::BattlePassRewardItem& b) { return a.PassLevel < b.PassLevel; });
    // One handler serves the row and the pinned column. It receives the clicked column, whose
    // Index tells which level to claim.
    const auto claim = [this](ControlBattlePassRewardSlot& column, bool isFree) { OnClickReward(column, isFree); };
    engine::GameObject* content = ScrollViewRewardItem && ScrollViewRewardItem->content ? &ScrollViewRewardItem->content->GetGameObject() : nullptr;
    if (RewardSlotTemplate && content) {
        for (size_t i = 0; i < levels.size(); ++i) {
            engine::Ref<engine::GameObject> copy = engine::Instantiate(RewardSlotTemplate->GetGameObject(), content);
            if (!copy) continue;
            copy->SetActive(true);
            if (auto* rect = engine::RectTransformOf(*copy)) rect->SetLocalScale({1.0f, 1.0f, 1.0f});
            auto* column = copy->GetComponent<ControlBattlePassRewardSlot>();
            if (!column) continue;
            column->ActionGerReward = claim;
            ControlBattlePassRewardSlotList.emplace_back(column);
            // The last level shows in the pinned column only.
            if (i + 1 == levels.size()) copy->SetActive(false);
        }
    }
    if (controlBattlePassCurrentTopItem) controlBattlePassCurrentTopItem->ActionGerReward = claim;
    // Column i stands for level i + 1, which is how ReceiveReward turns an index back into a
    // record, so the levels of a pass have to run from 1 without gaps.
    for (size_t i = 0; i < ControlBattlePassRewardSlotList.size(); ++i) {
        auto& column = ControlBattlePassRewardSlotList[i];
        if (!column) continue;
        const bool last = i + 1 == ControlBattlePassRewardSlotList.size();
        column->Setup(*currentBattlePass, static_cast<int32_t>(i), false);
        // Hidden again after Setup, so the column stays out of the row whatever Setup does to it.
        // It remains in the list, and its rewards still count towards the claim-all button.
        if (last) column->GetGameObject().SetActive(false);
    }
}

// Columns without a reward record are passed over, which includes a pinned column that Update has
// not filled yet.
void PopupBattlePass::RefreshAllSlotUI() {
    for (const auto& column : ControlBattlePassRewardSlotList)
        if (column && column->BattlePassRewardItem) column->RefreshUI();
    if (controlBattlePassCurrentTopItem && controlBattlePassCurrentTopItem->BattlePassRewardItem) controlBattlePassCurrentTopItem->RefreshUI();
}

void PopupBattlePass::RefreshAll() {
    // The columns go first because RefreshUI reads their IsItemCanTake to decide whether the
    // claim-all button is live.
    RefreshAllSlotUI();
    RefreshUI();
}

// Recomputes the level position and draws the bar from it. lastSlotIndex and lastExp are also what
// BuyExp uses to work out the amount, so they must be current before a purchase.
void PopupBattlePass::RefreshUI() {
    if (!currentBattlePass) return;
    const auto& pass = *currentBattlePass;
    if (RectRoyalPassPregress) RectRoyalPassPregress->GetGameObject().SetActive(BattlePassHelper::IsRoyalPass(pass));
    const BattlePassHelper::Position position = BattlePassHelper::GetBattlePassExp(pass);
    currentLevel = position.Level;
    lastSlotIndex = position.ListIndex;
    lastExp = position.LastExp;
    isMax = position.IsMax;
    if (isMax) {
        if (ImageExpFill) ImageExpFill->SetFillAmount(1.0f);
        if (TextExp) TextExp->SetText("MAX");
    } else {
        // The bar covers the current step only. With thresholds {100, 250}, slot 1 and lastExp 60,
        // the step is 150, the fill 0.4 and the text "60 / 150". A step of 0 draws an empty bar
        // instead of dividing by zero.
        const int64_t step = PassStepAt(pass.RequiredExpList, lastSlotIndex);
        if (ImageExpFill) ImageExpFill->SetFillAmount(step > 0 ? std::clamp(static_cast<float>(lastExp) / static_cast<float>(step), 0.0f, 1.0f) : 0.0f);
        if (TextExp) TextExp->SetText(engine::Format("{0} / {1}", lastExp, step));
    }
    if (TextLevel) TextLevel->SetText(engine::Format("{0}", currentLevel));
    // One claimable column is enough; an empty row leaves the button off and its text at half
    // opacity.
    const bool canTake = std::any_of(ControlBattlePassRewardSlotList.begin(), ControlBattlePassRewardSlotList.end(),
                                     [](const engine::Ref<ControlBattlePassRewardSlot>& column) { return column && column->IsItemCanTake; });
    if (ButtonGetAll) ButtonGetAll->SetInteractable(canTake);
    if (TextGetAll) TextGetAll->color = engine::Color{1.0f, 1.0f, 1.0f, canTake ? 1.0f : 0.5f};
    if (ButtonBuyExp) ButtonBuyExp->GetGameObject().SetActive(!isMax);
}

void PopupBattlePass::DrawRemainingTime(double seconds) {
    if (!TextRemainTime) return;
    // Part seconds are dropped and negative time is held at 0. For 93784.9 seconds the total is
    // 93784, which splits into 1 day, 2 hours, 3 minutes and 4 seconds.
    const int64_t total = std::max<int64_t>(0, static_cast<int64_t>(std::floor(seconds)));
    TextRemainTime->SetText(engine::Format(remainStringFormat, total / 86400, total % 86400 / 3600, total % 3600 / 60, total % 60));
}

void PopupBattlePass::Update() {
    Popup::Update();
    if (!currentBattlePass) return;
    if (initialize && ScrollViewRewardItem) {
        const std::optional<int32_t> choice = FeaturedIndex(currentBattlePass->TopRewardItemIndexList, ScrollViewRewardItem->index);
        // Runs every frame, so the pinned column is set up again only when the choice changes.
        // Index 0 is never chosen; it is also the starting value of currentTopRewardIndex.
        if (choice && *choice != 0 && *choice != currentTopRewardIndex) {
            currentTopRewardIndex = *choice;
            if (controlBattlePassCurrentTopItem) {
                controlBattlePassCurrentTopItem->Setup(*currentBattlePass, *choice, true);
                controlBattlePassCurrentTopItem->SetTextNumber(*choice);
            }
        }
    }
    if (!isRemainCountDownStart) return;
    // The close time is compared with the clock only once, in InitBattlePass; from then on the
    // remainder shrinks by frame time.
    currentBannerRemainingTime -= engine::Time::DeltaTime();
    if (currentBannerRemainingTime <= 0.0) {
        DrawRemainingTime(0.0);
        // Zero is drawn once and the countdown then stops, so later frames skip the text.
        isRemainCountDownStart = false;
        return;
    }
    DrawRemainingTime(currentBannerRemainingTime);
}

void PopupBattlePass::OnClickReward(ControlBattlePassRewardSlot& column, bool isFree) {
    if (!currentBattlePass) return;
    // The state is checked at the moment of the click. ReceiveReward does not check it again, so a
    // new caller has to do so first.
    if (BattlePassHelper::GetBattlePassRewardItemState(*currentBattlePass, column.Index, isFree) != Models::RewardState::REWARD) return;
    PassRun(ReceiveReward(column.Index, isFree));
}

engine::Task<void> PopupBattlePass::ReceiveReward(int32_t index, bool isFree) {
    if (!currentBattlePass) co_return;
    engine::Ref<PopupBattlePass> self = this;
    const auto user = Global::User();
    const int32_t passID = currentBattlePass->ID;
    // Index 4 claims the record with PassLevel 5.
    const int32_t level = index + 1;
    const auto* found = user ? FirstOf(user->BattlePassRewardItems, [passID, level](const Models::BattlePassRewardItem& r) {
        return r.BattlePassID == passID && r.PassLevel == level;
    })
                             : nullptr;
    if (!found) co_return;
    // Copied because the user's list may change while the request is under way, which could leave
    // `found` dangling. The rewards shown below come from this copy.
    const Models::BattlePassRewardItem record = *found;
    SceneManager::SetLoading(true, LoadingType::SIMPLE);
    Api::ApiBattlePassSingleReceiveReward request(record.ID, isFree, PassToken());
    co_await request.Send();
    // Loading is switched off before the popup is tested, so the indicator does not stay up if the
    // popup has gone in the meantime.
    SceneManager::SetLoading(false, LoadingType::SIMPLE);
    if (!self) co_return;
    if (!request.Response->IsSucceed) {
        co_await TellFailure(request.Response.get(), SpendHoldings::ACCOUNT);
        co_return;
    }
    std::vector<Models::RewardItem> rewards;
    // The free side gives at most one reward and the royal side up to two. Each is added only if
    // its flag is set and its item is present; with none, the reward popup is skipped and the
    // screen is just redrawn.
    if (isFree) {
        if (record.IsFree && record.FreeItem) rewards.push_back(*record.FreeItem);
    } else {
        if (record.IsRoyal && record.RoyalItem) rewards.push_back(*record.RoyalItem);
        if (record.IsRoyal2 && record.RoyalItem2) rewards.push_back(*record.RoyalItem2);
    }
    if (!rewards.empty()) {
        auto reward = PopupManager::ShowPopupAsync<PopupReward3>(PopupReward3Args(std::move(rewards)), true, kNoOverride);
        co_await reward;
        if (!self) co_return;
    }
    RefreshAll();
}

// Claims everything open on the pass in one request. Unlike a single claim, the rewards to show
// are worked out from the records in the answer.
engine::Task<void> PopupBattlePass::ReceiveAll() {
    if (!currentBattlePass) co_return;
    SceneManager::PlaySfx("sfx/sfx_agm_reward");
    engine::Ref<PopupBattlePass> self = this;
    SceneManager::SetLoading(true, LoadingType::SIMPLE);
    Api::ApiBattlePassAllReceiveReward request(currentBattlePass->ID, PassToken());
    co_await request.Send();
    SceneManager::SetLoading(false, LoadingType::SIMPLE);
    if (!self) co_return;
    if (!request.Response->IsSucceed) {
        co_await TellFailure(request.Response.get(), SpendHoldings::ACCOUNT);
        co_return;
    }
    std::vector<Models::RewardItem> rewards;
    if (request.UserBattlePassRewardItems) {
        // The helper is handed only the returned records, so keep it ahead of the loop, which
        // overwrites the user's own records with them.
        rewards = BattlePassHelper::GetUpdateReawrdItemList(*request.UserBattlePassRewardItems);
        if (const auto user = Global::User())
            for (const auto& record : *request.UserBattlePassRewardItems) user->UpdateUserBattlePassRewardItem(record);
    }
    if (!rewards.empty()) {
        auto reward = PopupManager::ShowPopupAsync<PopupReward3>(PopupReward3Args(std::move(rewards)), true, kNoOverride);
        co_await reward;
        if (!self) co_return;
    }
    RefreshAll();
}

engine::Task<void> PopupBattlePass::BuyExp() {
    if (!currentBattlePass) co_return;
    SceneManager::PlaySfx("sfx/sfx_open_po");
    engine::Ref<PopupBattlePass> self = this;
    auto confirm = PopupManager::ShowPopupAsync<PopupBattlePassBuyExp>(PopupBattlePassBuyExpArgs(currentBattlePass->ID), true, kNoOverride);
    co_await confirm;
    // Goes on only if the confirmation popup still exists and its Result is true; any other ending
    // sends nothing.
    if (!self || !confirm.Popup() || !confirm.Popup()->Result) co_return;
    // Taken after the confirmation, from the position RefreshUI last stored. The same number goes
    // into the request and into the reward shown, so the two agree.
    const int32_t needed = NeededExp(*currentBattlePass, lastSlotIndex, lastExp);
    SceneManager::SetLoading(true, LoadingType::SIMPLE);
    Api::ApiBattlePassBuyExp request(currentBattlePass->ID, needed, PassToken());
    co_await request.Send();
    SceneManager::SetLoading(false, LoadingType::SIMPLE);
    if (!self) co_return;
    if (!request.Response->IsSucceed) {
        // A failed purchase has ITEMS read again, where the claims pass ACCOUNT.
        co_await TellFailure(request.Response.get(), SpendHoldings::ITEMS);
        co_return;
    }
    auto reward = PopupManager::ShowPopupAsync<PopupReward3>(PopupReward3Args(Models::RewardItem("battlepassexp.global", needed), false), true,
                                                             kNoOverride);
    co_await reward;
    if (!self) co_return;
    RefreshAll();
}

// `response` belongs to the caller's request, so callers must co_await this task to keep it alive.
// It redraws by itself, which is why callers return straight afterwards.
engine::Task<void> PopupBattlePass::TellFailure(const VodiVoza::WebResponse* response, SpendHoldings reread) {
    // The server may have granted or charged all the same: the pass is drawn from what it holds.
    engine::Ref<PopupBattlePass> self = this;
    co_await ShowFailedSpend(response, reread);
    if (self) RefreshAll();
}

engine::Task<void> PopupBattlePass::OpenMissions() {
    SceneManager::PlaySfx("sfx/sfx_button_enter");
    engine::Ref<PopupBattlePass> self = this;
    auto missions = PopupManager::ShowPopupAsync<PopupMission2>(PopupMission2Args(MissionTabType::BATTLEPASSMISSION), true, kNoOverride);
    co_await missions;
    if (!self) co_return;
    // Redrawn whatever was done in the missions popup, since it reports nothing back here.
    RefreshAll();
}

// Plays the clips together and finishes when the slowest one does. The popup opens with speed 1
// and closes with -1, and with no clips it returns at once.
engine::Task<void> PopupBattlePass::PlayAll(float speed) {
    std::vector<engine::Task<void>> clips;
    for (size_t i = 0; i < AnimationUiList.size() && i < std::size(AnimationUiNames); ++i)
        if (AnimationUiList[i]) clips.push_back(AnimationUiList[i]->ForcePlay(speed, AnimationUiNames[i], true, nullptr));
    if (clips.empty()) co_return;
    co_await engine::WhenAll(std::move(clips));
}

engine::Task<void> PopupBattlePass::Back() {
    engine::Ref<PopupBattlePass> self = this;
    // Blocks further taps during the closing clips, so a second press cannot start another Back.
    // It is not lifted here because the popup closes at the end.
    if (ControlPreventTouch) ControlPreventTouch->SetPreventTouch(true);
    SceneManager::PlaySfx("sfx/sfx_button_back");
    if (Decoration) Decoration->CloseDecoration();
    auto closing = PlayAll(-1.0f);
    co_await closing;
    if (!self) co_return;
    Close();
}

}  // namespace Tonvale::UI
