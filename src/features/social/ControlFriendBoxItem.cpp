/*
 * Fills one player row from a shared friend record and the kind of tab it sits in, then waits for
 * the profile loads. The record is stored before anything is drawn, because the request button,
 * its label and the last-active text all read it back from the row. Clicks take a separate path:
 * each button that exists is tied at Awake to an action held by the row, and that action is looked
 * up only when the click comes.
 */
#include "features/social/ControlFriendBoxItem.h"

#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "frame/indicator/ControlUserProfile.h"
#include "frame/localisation/L.h"
#include "models/account/Friend.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

namespace {

// The icon, the title, the border and the two aqua badges.
constexpr int32_t kProfileLoads = 5;

void SetShown(const engine::Ref<CButton>& button, bool shown) {
    if (button) button->GetGameObject().SetActive(shown);
}

}  // namespace

// The limits run from shortest to longest, and each test relies on the earlier ones having failed,
// so their order matters. The casts drop fractions: 9 minutes is connecting, 10 minutes is just
// before, 90 minutes gives 1 hour, 36 hours gives 1 day and 1500 days gives 1000. A negative span,
// from a date ahead of the clock, passes the first test and counts as connecting.
ControlFriendBoxItem::LastActive ControlFriendBoxItem::LastActiveOf(engine::TimeSpan elapsed) {
    if (elapsed.TotalMinutes() < ConnectingLimitTime) return {"popup.friend.connecting", std::nullopt, true};
    if (elapsed.TotalMinutes() < JustBeforeLimitTime) return {"popup.friend.justbefore", std::nullopt, false};
    if (elapsed.TotalHours() < HoursAgoLimitTime) return {"popup.friend.hoursago", static_cast<int32_t>(elapsed.TotalHours()), false};
    // Whole days below the cap; the cap also stands for a player never active.
    const double days = elapsed.TotalDays();
    return {"popup.firend.daybefore", days < DaysAgoLimitTime ? static_cast<int32_t>(days) : DaysAgoLimitTime, false};
}

void ControlFriendBoxItem::Awake() {
    // Each button is paired with a pointer to the member that holds its action, not with the
    // action itself, so InitButtonActions may run after Awake or run again and the next click uses
    // the new function.
    const std::pair<engine::Ref<CButton>, FriendAction ControlFriendBoxItem::*> bindings[] = {
        {ButtonSelf, &ControlFriendBoxItem::actionSelf},
        {ButtonReject, &ControlFriendBoxItem::actionRejectFriend},
        {ButtonAccept, &ControlFriendBoxItem::actionAcceptFriend},
        {ButtonRequest, &ControlFriendBoxItem::actionRequestSendFriend},
    };
    for (const auto& binding : bindings) {
        if (!binding.first) continue;
        FriendAction ControlFriendBoxItem::*action = binding.second;
        AddSubscription(ListenTo(*binding.first, binding.first->onClick, [this, action] { Invoke(this->*action); }));
    }
}

void ControlFriendBoxItem::Invoke(const FriendAction& action) {
    // Calling an empty std::function throws, so a button without an action has to be caught here
    // and does nothing.
    if (action) action(*this);
}

void ControlFriendBoxItem::InitButtonActions(FriendAction self, FriendAction reject, FriendAction accept, FriendAction requestSend) {
    actionSelf = std::move(self);
    actionRejectFriend = std::move(reject);
    actionAcceptFriend = std::move(accept);
    actionRequestSendFriend = std::move(requestSend);
}

// With a null record the buttons still follow the tab and the request button is disabled, but the
// last-active text and the profile keep what they showed, and the task ends without waiting.
engine::Task<void> ControlFriendBoxItem::SetupAsync(std::shared_ptr<Models::Friend> friendRecord, FriendTabType tab) {
    FriendSelf = std::move(friendRecord);
    SetUIByFriendTabState(tab);
    SetUIByFriendSelf();
    SetLastActiveState();
    if (!ControlUserProfile || !FriendSelf) co_return;

    UI::ControlUserProfile& profile = *ControlUserProfile;
    profile.ClearProfileItem();
    // The loads run on the row, so they end with it; the count lives beyond it.
    auto loaded = std::make_shared<int32_t>(0);
    // The callback holds its own share of the counter, so a load that reports late still has a
    // valid number to raise. Each call makes a new counter, and loads of an earlier setup cannot
    // complete the wait of a later one.
    const UI::ControlUserProfile::ActionOnEnd countLoad = [loaded] { ++*loaded; };
    // This reference is used only before the wait; during it another setup may replace FriendSelf.
    const Models::Friend& shown = *FriendSelf;
    StartTask(profile.LoadIcon(shown.IconKey, countLoad));
    StartTask(profile.LoadTitle(shown.TitleKey, countLoad));
    StartTask(profile.LoadBorder(shown.IconBorderKey, countLoad));
    StartTask(profile.LoadAquaLevelThumb(shown.AquaThumbLevel, countLoad));
    StartTask(profile.LoadAquaLevelMulti(shown.AquaMultiLevel, countLoad));
    profile.SetNickname(shown.Nickname);
    profile.SetActiveThumbAstralRating(shown.ShowThumbRating);
    profile.SetActiveMultiAstralRating(shown.ShowMultiRating);
    profile.SetThumbAstralRating(shown.ThumbAstralRating);
    profile.SetMultiAstralRating(shown.MultiAstralRating);

    // A row destroyed meanwhile stops its loads: the wait ends then too.
    const engine::Ref<ControlFriendBoxItem> alive(*this);
    engine::WaitUntil allLoaded([loaded, alive] { return *loaded >= kProfileLoads || !alive; });
    co_await allLoaded;
}

void ControlFriendBoxItem::SetUIByFriendTabState(FriendTabType tab) {
    SetShown(ButtonGift, false);
    SetShown(ButtonRealTimePlay, false);
    // Reject and accept answer a received request and request starts one, so no tab offers all
    // three; any tab other than these two hides them all.
    SetShown(ButtonReject, tab == FriendTabType::FRIEND_REQUESTED_LIST);
    SetShown(ButtonAccept, tab == FriendTabType::FRIEND_REQUESTED_LIST);
    SetShown(ButtonRequest, tab == FriendTabType::FRIEND_SEARCH_LIST);
}

void ControlFriendBoxItem::SetUIByFriendSelf() {
    if (ButtonRequest) ButtonRequest->SetInteractable(IsCanRequestSend());
    if (TextRequest) {
        // Only REQUEST_SENT changes the label. A refused player reads as a plain request again, in
        // step with IsCanRequestSend, which enables the button for that state.
        const bool sent = FriendSelf && FriendSelf->FriendState == Models::FriendState::REQUEST_SENT;
        TextRequest->m_LocalizationEntryKey = sent ? "popup.friend.button.requestsent" : "popup.friend.button.request";
        TextRequest->SetTextFromLocalizationEntryKey();
    }
}

void ControlFriendBoxItem::SetLastActiveState() {
    if (!TextLastActive || !FriendSelf) return;
    // The elapsed time is taken once per call, so the text and colour stand still until this runs
    // again.
    const LastActive lastActive = LastActiveOf(engine::Clock::UtcNow() - FriendSelf->LastActiveDate);
    TextLastActive->SetText(lastActive.Value ? L::Get(lastActive.Key, *lastActive.Value) : L::Get(lastActive.Key));
    TextLastActive->color = lastActive.IsConnecting ? ColorConnecting : ColorNotConnected;
}

bool ControlFriendBoxItem::IsCanRequestSend() const {
    return FriendSelf && (FriendSelf->FriendState == Models::FriendState::NONE || FriendSelf->FriendState == Models::FriendState::REFUSE);
}

}  // namespace Tonvale::UI
