/*
 * Decides what the home buttons do when pressed and when their badges show. A press either hands
 * the content type to the home scene's callback or opens a popup from here; for a button with its
 * own popup, PressOwnPopup waits for it to close and then calls that button's RefreshContent.
 * Refreshing reads the current user or a feature helper each time, so a badge changes only when
 * somebody calls it again. The one lasting state is the mission icon's looping sequence, which
 * lives across refreshes until it is stopped.
 */
#include "features/lobby/ControlLobbyContents.h"

#include <string>

#include "engine/anim/TweenShortcuts.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "features/album/ReziAlbumHelper.h"
#include "features/characters/CollectionHelper.h"
#include "features/course/DarkMoonHelper.h"
#include "features/gacha/lottery/GachaHelper.h"
#include "features/lab/RozezuzHelper.h"
#include "features/lobby/notices/NoticeHelper.h"
#include "features/lobby/mail/PopupMailBox.h"
#include "features/lobby/notices/PopupNotice.h"
#include "features/missions/MissionHelper.h"
#include "features/missions/PopupMission2.h"
#include "features/shop/ShopHelper.h"
#include "features/social/PopupFriend.h"
#include "features/story/mode/StoryModeHelper.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/localisation/L.h"
#include "frame/scenes/SceneManager.h"
#include "frame/util/Global.h"
#include "models/account/UserProfile.h"
#include "models/catalogue/Track.h"
#include "net/MetaData.h"
#include "net/User.h"
#include "ui/kit/text/CRichText.h"

namespace Tonvale::UI {

namespace {

using VodiVoza::UI::IndicatorFlags;
using VodiVoza::UI::SceneManager;

// Null without a user; guests are not ruled out here.
std::shared_ptr<Models::UserProfile> LobbyContentProfile() {
    const auto user = Global::User();
    return user ? user->Profile() : nullptr;
}

void SetLobbyCountText(const engine::Ref<CRichText>& text, int64_t count) {
    if (text) text->SetText(std::to_string(count));
}

// A member's press of a button that opens its own popup: the sound, the popup, and the badge redrawn
// once it has closed, if the button is still there. A guest gets the login popup.
template <class T, class A>
engine::Task<void> PressOwnPopup(engine::Ref<ControlLobbyContentBase> self, bool guest, const char* sound, A args) {
    // The guest answer was taken at the press; self is a Ref because the button can be destroyed
    // while the popup is open.
    if (guest) {
        self->ShowPopupLogin();
        co_return;
    }
    SceneManager::PlaySfx(sound);
    auto popup = PopupManager::ShowPopupAsync<T>(std::move(args), true, IndicatorFlags::DO_NOT_OVERRIDE);
    co_await popup;
    if (self) self->RefreshContent();
}

}  // namespace

engine::Task<void> ControlLobbyFreePlay::ButtonPressedAsync() {
    if (!IsGuest()) {
        CallPressedAction();
        co_return;
    }
    engine::Ref<ControlLobbyFreePlay> self = this;
    auto question = PopupManager::ShowPopupAsync<PopupYesNo>(PopupYesNoArgs(L::Get("scene.home.notrecording")), true,
                                                             IndicatorFlags::DO_NOT_OVERRIDE);
    co_await question;
    if (!self) co_return;
    // Only a yes leads to the login; a no, or no popup to read, hands the content type on for a
    // guest too.
    const PopupYesNo* answered = question.Popup();
    if (answered != nullptr && answered->Result) ShowPopupLogin();
    else CallPressedAction();
}

void ControlLobbyFreePlay::RefreshContent() {
    const auto user = Global::User();
    if (!user || user->IsGuest) {
        SetAlarm(false);
        return;
    }
    SetAlarm(FirstOf(user->Tracks, [](const Models::Track& track) { return track.IsRelease() && track.HasColumn("new"); }) !=
             nullptr);
}

engine::Task<void> ControlLobbyMultiPlay::ButtonPressedAsync() {
    if (IsGuest()) {
        ShowPopupLogin();
        co_return;
    }
    const auto metaData = Global::MetaData();
    // Checked after the guest test, so a guest gets the login popup even with friend play off.
    // Missing metadata does not block the press.
    if (metaData && metaData->IsCanNotPlayPlayWithFriend) co_return;
    SceneManager::PlaySfx("sfx/sfx_button_enter");
    CallPressedAction();
}

void ControlLobbyStoryMode::RefreshContent() { SetAlarm(Helper::StoryModeHelper::IsShowLobbyStoryModeAlarm()); }

void ControlLobbyStageMode::RefreshContent() { SetAlarm(Helper::ReziAlbumHelper::IsShowLobbyStageModeAlarm()); }

void ControlLobbyWish::RefreshContent() { SetAlarm(Helper::GachaHelper::IsNeedShowLobbyGachaAlarm()); }

void ControlLobbyDarkArea::RefreshContent() { SetAlarm(!IsGuest() && Helper::DarkMoonHelper::GetLobbyDarkMoonAlarm()); }

void ControlLobbyZuzuLab::RefreshContent() { SetAlarm(Helper::RozezuzHelper::IsShowLobbyRozezuzAlarm()); }

void ControlLobbyCollectaion::RefreshContent() { SetAlarm(Helper::CollectionHelper::IsNeedShowLobbyCollectionAlarm()); }

void ControlLobbyShop::RefreshContent() { SetAlarm(Helper::ShopHelper::IsNeedShowLobbyShopAlarm()); }

void ControlLobbyAchievement::RefreshContent() {
    const auto profile = LobbyContentProfile();
    if (!profile) {
        // Only the badge is switched off; the count text keeps its last value.
        SetAlarm(false);
        return;
    }
    const int64_t count = profile->UnreceivedAchievementRewardCount;
    SetAlarm(count > 0);
    SetLobbyCountText(TextRewardCount, count);
}

engine::Task<void> ControlLobbyMail::ButtonPressedAsync() {
    return PressOwnPopup<PopupMailBox>(this, IsGuest(), "sfx/sfx_open", PopupMailBoxArgs{});
}

void ControlLobbyMail::RefreshContent() {
    const auto profile = LobbyContentProfile();
    SetAlarm(profile && profile->UnreadMailCount > 0);
}

engine::Task<void> ControlLobbyNotice::ButtonPressedAsync() {
    return PressOwnPopup<PopupNotice>(this, IsGuest(), "sfx/sfx_open", PopupNoticeArgs{});
}

void ControlLobbyNotice::RefreshContent() {
    SetAlarm(!IsGuest() && Helper::NoticeHelper::IsNeedShowNoticeAlarmFromLobby());
}

engine::Task<void> ControlLobbyFriend::ButtonPressedAsync() {
    return PressOwnPopup<PopupFriend>(this, IsGuest(), "sfx/sfx_button_enter", PopupFriendArgs(FriendTabType::FRIEND_LIST));
}

void ControlLobbyFriend::RefreshContent() {
    const auto profile = LobbyContentProfile();
    if (!profile) {
        SetAlarm(false);
        return;
    }
    int64_t count = profile->UnreadMailCount;
    // Two unread mails and the request flag make 3. The profile above was read through this user,
    // so there is one to ask.
    if (Global::User()->isNewFriendRequest) count += 1;
    SetAlarm(count > 0);
    SetLobbyCountText(TextCount, count);
}

engine::Task<void> ControlLobbyPeriodicMission::ButtonPressedAsync() {
    return PressOwnPopup<PopupMission2>(this, IsGuest(), "sfx/sfx_open", PopupMission2Args(MissionTabType::DAILY));
}

void ControlLobbyPeriodicMission::RefreshContent() {
    // The badge follows the mission alarm, the wiggle below the attendance alarm alone.
    SetAlarm(Helper::MissionHelper::IsLobbyMissionAlarmOn());
    if (!RectIcon) return;
    engine::Transform& icon = *RectIcon;
    if (!Helper::MissionHelper::IsAttendanceAlarmOn()) {
        StopWiggle();
        // Stopping can catch the icon in mid-jump or tilted, so its pose is put back by hand.
        icon.SetLocalPosition({0.0f, 0.0f, 0.0f});
        icon.SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
        return;
    }
    // A running wiggle is left alone, so repeated refreshes do not restart it or stack a second
    // one.
    if (seq) return;
    seq = engine::tweens::NewSequence();
    seq.SetAutoKill(false);
    // One round in seconds: rest until 0.5, up by 0.6, then turns to 10, -10, 10, -10 and 10
    // degrees starting at 0.6, 0.68, 0.76, 0.84 and 0.92, upright from 1.0 to 1.08, down from 1.1
    // to 1.2.
    float at = WAIT_DURATION;
    seq.Insert(at, engine::tweens::LocalMoveY(icon, 10.0f, JUMP_DURATION));
    at += JUMP_DURATION;
    float angle = 10.0f;
    for (int turn = 0; turn < 5; ++turn, angle = -angle, at += SPIN_DURATION)
        seq.Insert(at, engine::tweens::LocalRotate(icon, {0.0f, 0.0f, angle}, SPIN_DURATION));
    seq.Insert(at, engine::tweens::LocalRotate(icon, {0.0f, 0.0f, 0.0f}, SPIN_DURATION));
    // This start is a fixed number that does not follow the durations; if they change, it has to
    // be moved with them to stay after the last turn.
    seq.Insert(1.1f, engine::tweens::LocalMoveY(icon, 0.0f, JUMP_DURATION));
    // Endless, so it runs until StopWiggle, which OnDestroy calls too so that no step moves the
    // icon after the button is gone.
    seq.SetLoops(-1, engine::LoopType::Restart);
}

void ControlLobbyPeriodicMission::OnDestroy() { StopWiggle(); }

void ControlLobbyPeriodicMission::StopWiggle() {
    if (seq) seq.Kill();
    // An empty sequence lets the next RefreshContent build a new wiggle.
    seq = engine::Sequence();
}

}  // namespace Tonvale::UI
