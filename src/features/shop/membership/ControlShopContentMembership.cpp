/*
 * Runs the membership panel from the user's records down to a per-frame countdown. SetupAsync
 * blocks touches, has RefreshUI copy the held tiers and their remaining seconds into fields, then
 * waits for the reward item. From then on Update only subtracts frame time from those fields, and
 * goes back to RefreshUI when one runs out. InitUI supplies the countdown's text format, so it has
 * to run before the first frame that counts.
 */
#include "features/shop/membership/ControlShopContentMembership.h"

#include <cmath>
#include <memory>

#include "engine/base/Format.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "features/shop/preview/PopupPreviewTrack.h"
#include "features/shop/PreviewTrackType.h"
#include "features/shop/membership/MembershipTerms.h"
#include "features/shop/membership/SubscriptionHelper.h"
#include "features/songs/PlayListHelper.h"
#include "frame/assets/InstantiateAsset.h"
#include "frame/indicator/ControlProfileItemBase.h"
#include "frame/localisation/L.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Global.h"
#include "frame/util/Util.h"
#include "models/items/Item.h"
#include "models/items/RewardItem.h"
#include "models/shop/MembershipType.h"
#include "net/User.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/ControlPreventTouch.h"

namespace Tonvale::UI {

namespace {

using Models::MembershipType;

void ShowMembershipPart(const engine::Ref<engine::GameObject>& part, bool shown) {
    if (part) part->SetActive(shown);
}

}  // namespace

// Touches stay blocked until LoadRewardItem finishes, whether it placed an item or returned early.
// The panel may be destroyed during that wait, so self is tested before any member is read.
engine::Task<void> ControlShopContentMembership::SetupAsync(std::string, int64_t) {
    engine::Ref<ControlShopContentMembership> self(this);
    if (ControlPreventTouch) ControlPreventTouch->SetPreventTouch(true);
    RefreshUI();
    auto reward = LoadRewardItem();
    co_await reward;
    if (self && ControlPreventTouch) ControlPreventTouch->SetPreventTouch(false);
}

void ControlShopContentMembership::InitUI() {
    // Read on every call, while the button subscriptions below are made once: a second pass
    // through them would make one tap open the terms or the preview twice.
    remainStringFormat = Util::GetRemainTimeFormat(true);
    if (wired) return;
    wired = true;
    if (ButtonTerms) AddSubscription(ButtonTerms->OnClickAsObservable().Subscribe([this](engine::Unit) { OnClickTerms(); }));
    // All four button groups open the same full list of subscription songs, so no button needs to
    // know its tier. Empty slots in the lists are skipped.
    for (const auto* list : {&ButtonShowBasicSongList, &ButtonShowBasicRotationList, &ButtonShowVovireSongList, &ButtonShowVovireRotationList})
        for (const auto& button : *list)
            if (button) AddSubscription(button->OnClickAsObservable().Subscribe([this](engine::Unit) { ShowPopupPreviewSubscriptionSong(); }));
}

// Both time rows are hidden first and shown again only for a held tier, so a tier that has just
// expired loses its row here. Its old remaining time stays in the field, but SetRemainTime ignores
// it while the purchased flag is false.
void ControlShopContentMembership::RefreshUI() {
    using Helper::SubscriptionHelper;
    isBasicPurchased = SubscriptionHelper::IsMembershipPurchased(MembershipType::BASIC);
    isVovirePurchased = SubscriptionHelper::IsMembershipPurchased(MembershipType::VOVIRE);
    ShowMembershipPart(RectBasicRemainTime, false);
    ShowMembershipPart(RectVovireRemain, false);
    if (isBasicPurchased) {
        basicRemainTime = SubscriptionHelper::GetMembershipRemainTime(MembershipType::BASIC);
        ShowMembershipPart(RectBasicRemainTime, true);
    }
    if (isVovirePurchased) {
        vovireRemainTime = SubscriptionHelper::GetMembershipRemainTime(MembershipType::VOVIRE);
        ShowMembershipPart(RectVovireRemain, true);
    }
}

void ControlShopContentMembership::Update() {
    // No time is taken off while the panel is hidden. The next RefreshUI makes up for it by
    // computing the remaining time from the clock instead of from the old value.
    if (IsShown()) SetRemainTime(engine::Time::DeltaTime());
}

// Returns false when the time ran out and RefreshUI has replaced both tiers' flags and times.
// remain refers to one of those fields, so its value after that call is the newly read one, not
// the result of the subtraction.
bool ControlShopContentMembership::CountDown(double& remain, double deltaTime, const engine::Ref<CRichText>& text) {
    remain -= deltaTime;
    if (remain <= 0) {
        RefreshUI();
        return false;
    }
    // Whole seconds are split by remainders: 93784.6 becomes 93784, which gives 1 day, 2 hours, 3
    // minutes and 4 seconds. Below one second the text shows zeros until remain reaches 0.
    const int64_t total = static_cast<int64_t>(std::floor(remain));
    const int64_t days = total / 86400;
    const int64_t hours = total % 86400 / 3600;
    const int64_t minutes = total % 3600 / 60;
    const int64_t seconds = total % 60;
    // All four parts are passed in this order whichever of them the format uses. If formatting
    // fails, the text is blanked.
    if (text) text->SetText(engine::TryFormat(remainStringFormat, days, hours, minutes, seconds).value_or(std::string()));
    return true;
}

void ControlShopContentMembership::SetRemainTime(double deltaTime) {
    // When the basic tier runs out, RefreshUI has just set the VOVIRE time from the clock as well,
    // so this frame's time must not be taken off it again. The next frame carries on with the new
    // values.
    if (isBasicPurchased && !CountDown(basicRemainTime, deltaTime, TextBasicRemainTime)) return;
    if (isVovirePurchased) CountDown(vovireRemainTime, deltaTime, TextVovireRemain);
}

std::string ControlShopContentMembership::TermsUrl(const std::string& language) {
    return language == "ko" ? TONVALE_MEMBERSHIP_TERMS_URL_KO : TONVALE_MEMBERSHIP_TERMS_URL_EN;
}

void ControlShopContentMembership::OnClickTerms() { engine::Application::OpenURL(TermsUrl(UserConfigs::Language.Value())); }

void ControlShopContentMembership::ShowPopupPreviewSubscriptionSong() {
    VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_shop_toggle");
    PopupManager::ShowPopup<PopupPreviewTrack>(
        PopupPreviewTrackArgs(PlayListHelper::GetSubscriptionTrackList(), PreviewTrackType::SUBSCRIPTION,
                              L::Get("popup.subscriptionshop.membershipsong")),
        true, VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
}

engine::Task<void> ControlShopContentMembership::LoadRewardItem() {
    engine::Ref<ControlShopContentMembership> self(this);
    // Holding the shared pointer keeps this user alive across the load below, even if the global
    // user changes meanwhile.
    const std::shared_ptr<User> user = Global::User();
    const bool hasReward = user && user->SubscriptionRemainItems && !user->SubscriptionRemainItems->empty();
    // The reward row, caption included, shows only with a reward to show.
    ShowMembershipPart(RectReward, hasReward);
    if (!hasReward) co_return;
    // Only the first remaining item is shown. The key is copied, so it stays valid if the list
    // changes during the load.
    const std::string key = user->SubscriptionRemainItems->front().Key();
    // Shown once: a later setup keeps the item already placed.
    if (ControlProfileItemTitle) co_return;
    VodiVoza::InstantiateGameObject loader(engine::Format("profile_item.{0}", key));
    co_await loader.Load();
    engine::Ref<engine::GameObject> instance = loader.ResultGameObject;
    if (!instance) co_return;
    ControlProfileItemBase* item = instance->GetComponent<ControlProfileItemBase>();
    // Everything is tested again after the wait: the panel may be gone, the prefab may lack the
    // component, or an overlapping call may have placed its item first. In each case this instance
    // has no owner and is destroyed.
    if (!self || !item || ControlProfileItemTitle) {
        engine::Destroy(instance.Get());
        co_return;
    }
    ControlProfileItemTitle = item;
    // Without a reward rect the item hangs on the panel itself. Scale and position are reset after
    // the parent is set because they are relative to it.
    instance->SetParent(RectReward ? RectReward.Get() : &GetGameObject(), false);
    instance->GetTransform().SetLocalScale({1, 1, 1});
    instance->GetTransform().SetLocalPosition({0, 0, 0});
    // Looked up after the load, so no pointer into Items is held across the wait. If the user has
    // no record for the key, the item stays as its prefab made it.
    const Models::Item* record = FirstOf(user->Items, [&key](const Models::Item& i) { return i.Key == key; });
    if (record) item->InitItem(*record);
}

}  // namespace Tonvale::UI
