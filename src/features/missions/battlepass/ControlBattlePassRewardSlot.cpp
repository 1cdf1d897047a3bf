/*
 * Draws one level column of a battle pass and passes claim taps on. Setup looks up the reward
 * record for the pass and level, keeps copies of both, and RefreshUI then draws the rewards, the
 * boxes and the number from them. Reward states, the reached level and the royal check are asked
 * from BattlePassHelper anew at each refresh rather than stored. The claim itself is left to the
 * callback, which gets the column and the side.
 */
#include "features/missions/battlepass/ControlBattlePassRewardSlot.h"

#include <utility>

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/reactive/Observable.h"
#include "features/missions/BattlePassHelper.h"
#include "frame/localisation/L.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/toasts/ToastMessage.h"
#include "frame/toasts/ToastMessageManager.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "net/User.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"

namespace Tonvale::UI {

namespace {

using Helper::BattlePassHelper;
using VodiVoza::UI::SceneManager;

void ShowColumnPart(engine::Component* part, bool on) {
    if (part) part->GetGameObject().SetActive(on);
}

// A missing sprite leaves the image as it was, so an unset special sprite in the top column keeps
// the one chosen by level.
void SetColumnSprite(CImage* image, const std::shared_ptr<engine::Sprite>& sprite) {
    if (image && sprite) image->SetSprite(sprite);
}

// Shows the reward in the state, or hides the slot without one.
void ShowColumnReward(ControlItem* slot, bool has, const std::optional<Models::RewardItem>& reward, Models::RewardState state) {
    if (!slot) return;
    // Both the flag and a value are needed: a flagged but empty reward hides the slot, and *reward
    // is read only when shown.
    const bool shown = has && reward.has_value();
    slot->GetGameObject().SetActive(shown);
    if (shown) VodiVoza::LoomTaskExtension::Run(slot->SetupAsync(*reward, state, nullptr), VodiVoza::LoomTaskLevel::LEVEL_0);
}

}  // namespace

void ControlBattlePassRewardSlot::Awake() {
    // The callback is looked up at the tap, not here, so SetDefalutOption may be called after
    // Awake; until then taps do nothing.
    if (ButtonFreeRewardItem)
        AddSubscription(ButtonFreeRewardItem->OnClickAsObservable().Subscribe([this](const engine::Unit&) {
            if (ActionGerReward) ActionGerReward(*this, true);
        }));
    if (ButtonRoyalRewardItem)
        AddSubscription(ButtonRoyalRewardItem->OnClickAsObservable().Subscribe([this](const engine::Unit&) {
            if (ActionGerReward) ActionGerReward(*this, false);
        }));
    for (ControlItem* royal : {ControlItemRoyal_1.Get(), ControlItemRoyal_2.Get()}) {
        if (!royal) continue;
        royal->IsShowItemTooltip = true;
        royal->SetActionClickSelf([this](const Models::RewardItem&) { CheckRoyalItem(); });
    }
    if (ControlItemFree) ControlItemFree->IsShowItemTooltip = true;
}

void ControlBattlePassRewardSlot::Setup(const Models::BattlePass& battlePass, int32_t index, bool isTop) {
    currentBattlePass = battlePass;
    Index = index;
    isTopBox = isTop;
    // Cleared before the lookup, so a column set up again without a match doesn't keep the
    // previous level's rewards.
    BattlePassRewardItem.reset();
    const auto user = Global::User();
    const int32_t passID = battlePass.ID;
    const int32_t level = index + 1;
    const auto* record = user ? FirstOf(user->BattlePassRewardItems, [passID, level](const Models::BattlePassRewardItem& r) {
        return r.BattlePassID == passID && r.PassLevel == level;
    })
                              : nullptr;
    if (!record) {
        Log::Error("{0} {1}", battlePass.Key, level);
        GetGameObject().SetActive(false);
        return;
    }
    BattlePassRewardItem = *record;
    RefreshUI();
}

void ControlBattlePassRewardSlot::RefreshUI() {
    RefreshItemUI();
    RefreshBoxUI();
    SetTextNumber(Index);
}

void ControlBattlePassRewardSlot::SetTextNumber(int32_t index) {
    if (TextNumber) TextNumber->SetText(engine::Format("{0}", index + 1));
}

void ControlBattlePassRewardSlot::RefreshItemUI() {
    if (!currentBattlePass || !BattlePassRewardItem) return;
    const auto& pass = *currentBattlePass;
    const bool royal = BattlePassHelper::IsRoyalPass(pass);
    const Models::RewardState freeState = BattlePassHelper::GetBattlePassRewardItemState(pass, Index, true);
    // One state serves both royal rewards of the level, so they are drawn alike.
    const Models::RewardState royalState = BattlePassHelper::GetBattlePassRewardItemState(pass, Index, false);
    const auto& record = *BattlePassRewardItem;
    ShowColumnReward(ControlItemFree.Get(), record.IsFree, record.FreeItem, freeState);
    ShowColumnReward(ControlItemRoyal_1.Get(), record.IsRoyal, record.RoyalItem, royalState);
    // The lock marks a royal reward that exists while the pass isn't royal; a level without one
    // shows neither item nor lock.
    ShowColumnPart(RectLockRoyalItem1.Get(), record.IsRoyal && !royal);
    ShowColumnReward(ControlItemRoyal_2.Get(), record.IsRoyal2, record.RoyalItem2, royalState);
    ShowColumnPart(RectLockRoyalItem2.Get(), record.IsRoyal2 && !royal);
}

void ControlBattlePassRewardSlot::RefreshBoxUI() {
    IsItemCanTake = false;
    if (!currentBattlePass) return;
    const auto& pass = *currentBattlePass;
    const BattlePassHelper::Position position = BattlePassHelper::GetBattlePassExp(pass);
    const int32_t level = position.Level;
    const Models::RewardState a = BattlePassHelper::GetBattlePassRewardItemState(pass, Index, true);
    const Models::RewardState b = BattlePassHelper::GetBattlePassRewardItemState(pass, Index, false);
    const bool royal = BattlePassHelper::IsRoyalPass(pass);

    // With Level 3, indexes 0 to 2 count as reached; index 3 joins them only when IsMax is set.
    const bool reached = Index < level || (Index == level && position.IsMax);
    SetColumnSprite(ImageLevelBox.Get(), reached ? SpriteLevelBoxActivate : SpriteLevelBoxDisable);
    SetColumnSprite(ImageFreeBox.Get(), reached ? SpriteFreeBoxActivate : SpriteFreeBoxDisable);
    SetColumnSprite(ImageRoyalBox.Get(), reached ? SpriteRoyalBoxActivate : SpriteRoyalBoxDisable);
    // Runs after the general choice to override it: the top column's reward boxes ignore progress,
    // while its level box still follows it.
    if (isTopBox) {
        SetColumnSprite(ImageFreeBox.Get(), SpriteFreeSpecial);
        SetColumnSprite(ImageRoyalBox.Get(), SpriteRoyalBoxActivate);
    }
    if (ControlItemFree) ControlItemFree->SetLock(a == Models::RewardState::LOCK);
    if (ControlItemRoyal_1) ControlItemRoyal_1->SetLock(b == Models::RewardState::LOCK);
    if (ControlItemRoyal_2) ControlItemRoyal_2->SetLock(b == Models::RewardState::LOCK);
    ShowColumnPart(ButtonFreeRewardItem.Get(), a == Models::RewardState::REWARD);
    ShowColumnPart(ButtonRoyalRewardItem.Get(), b == Models::RewardState::REWARD);
    // The lines stop at the last reached column: with Level 3, index 2 gets the line before it but
    // not the one after, since 2 < 2 fails.
    if (ImageLineBefore) ImageLineBefore->SetEnabled(Index < level);
    if (ImageLineAfter) ImageLineAfter->SetEnabled(Index < level - 1);
    // A royal reward counts only with the royal pass; the top column keeps the false set at the
    // start.
    if (!isTopBox) IsItemCanTake = a == Models::RewardState::REWARD || (b == Models::RewardState::REWARD && royal);
}

void ControlBattlePassRewardSlot::CheckRoyalItem() {
    if (!currentBattlePass) return;
    const int32_t level = BattlePassHelper::GetBattlePassExp(*currentBattlePass).Level;
    // With Level 3 and no royal pass, index 2 goes on to the toast and index 3 stays silent, as 3
    // < 4.
    if (BattlePassHelper::IsRoyalPass(*currentBattlePass) || level < Index + 1) return;
    SceneManager::PlaySfx("sfx/sfx_prof_button_close");
    ToastMessageManager::AddMessage(ToastMessage(L::Get("toastmessage.needroyalpass"), 0.5f));
}

}  // namespace Tonvale::UI
