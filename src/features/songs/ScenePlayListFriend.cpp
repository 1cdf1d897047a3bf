/*
 * Runs the song list scene when two players share a room over a socket, one as host and one as
 * guest. The host scrolls the list and sends its choice, and the guest rebuilds that track from
 * the received ID. Both sides keep a progress state on the two player cards, and once both read
 * READY the room moves on to the option popup. Incoming events pass through OnResponse, which
 * updates the cards, the cost or the popups. InitPlayWithFriendUI has to run before
 * InitPlayWithFriendAsync, because it fetches the connection that the later steps read.
 */
#include "features/songs/ScenePlayList.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "features/social/PlayWithFriendHelper.h"
#include "features/social/SocketHelper.h"
#include "features/songs/ControlPlayListDifficultyMode.h"
#include "features/songs/ControlPlayListItem.h"
#include "features/songs/ControlPlayListReady.h"
#include "features/songs/ControlPlayListScrollView.h"
#include "features/songs/PlayListHelper.h"
#include "features/songs/PlayListTrack.h"
#include "features/songs/panels/ControlPlayListSort.h"
#include "features/songs/panels/ControlPlayListTrackInfo.h"
#include "features/songs/ranking/ControlPlayListRanking.h"
#include "features/songs/widgets/ControlLunaticIcon.h"
#include "features/songs/widgets/ControlPlayListBG.h"
#include "features/songs/widgets/ControlPlayListFavoriteCharacters.h"
#include "features/songs/widgets/ControlScenePlayListUI.h"
#include "features/songs/widgets/ControlWaitAlert.h"
#include "frame/localisation/L.h"
#include "frame/popups/Indicator.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/scenes/SceneManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "models/catalogue/Track.h"
#include "models/items/Item.h"
#include "models/items/RewardItem.h"
#include "net/MetaData.h"
#include "net/User.h"
#include "net/socket/SocketPlayWithFriend.h"
#include "play/options/PopupGlobalPlayOption2.h"
#include "ui/kit/widgets/ControlPreventTouch.h"
#include "ui/kit/widgets/LoadingType.h"

namespace Tonvale::UI {

using VodiVoza::LoomTaskExtension;
using VodiVoza::LoomTaskLevel;
using VodiVoza::UI::IndicatorFlags;
using VodiVoza::UI::SceneManager;

namespace {

using State = PlayWithFriendProgressState;

// Empty references in the list are skipped, so a slot left unassigned in the scene does no harm.
void SetShownAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool shown) {
    for (const auto& object : objects)
        if (object) object->SetActive(shown);
}

// Gives an empty key while no metadata is loaded. The cost display and the balance check both take
// their key from here, so they refer to the same item.
std::string FriendRoomCostKey() {
    const auto metaData = Global::MetaData();
    return metaData ? metaData->PlayWithFriendCostMoneyType : std::string();
}

}  // namespace

// ---- Opening ----

void ScenePlayList::InitPlayWithFriendUI() {
    // The room widgets are switched in both directions, so opening the scene as an ordinary list
    // hides them and returns before anything touches a connection.
    const bool room = isPlayWithFriend;
    SetShownAll(ObjectsPlayWithFriend, room);
    if (ObjectReadyOverlay) ObjectReadyOverlay->SetActive(false);
    if (ControlWaitAlert) ControlWaitAlert->SetAlertActive(false);
    if (!room) {
        if (auto* guest = PlayWithFriendHelper::GuestDifficultyObject(ControlPlayWithFriendGuestDifficulty)) guest->SetActive(false);
        if (auto* emoticons = PlayWithFriendHelper::EmoticonListObject(ControlEmoticonList)) emoticons->SetActive(false);
        return;
    }
    // A missing connection is logged but does not stop the setup. The remaining steps test the
    // pointer themselves.
    socketPlayWithFriend = PlayWithFriendHelper::CurrentSocket();
    if (!socketPlayWithFriend) Log::Error("friend room: the song list opened without a room connection");
    // Room events arrive later, when the scene may be gone, so the handler tests its reference
    // before it calls into the scene.
    if (socketPlayWithFriend)
        socketPlayWithFriend->SetActionOnResponse([self = engine::Ref<ScenePlayList>(this)](const std::string& name, const std::string& payload) {
            if (self) self->OnResponse(name, payload);
        });
    // Without a connection this is false, so the scene falls back to the guest layout: list
    // hidden, guest difficulty shown.
    const bool host = socketPlayWithFriend && socketPlayWithFriend->IsHost;
    SetShownAll(ObjectsHideInPlayWithFriend, false);
    SetShownAll(ObjectsHostOnly, host);
    if (ControlPlayListScrollView) ControlPlayListScrollView->GetGameObject().SetActive(host);
    if (auto* guest = PlayWithFriendHelper::GuestDifficultyObject(ControlPlayWithFriendGuestDifficulty)) guest->SetActive(!host);
    if (auto* emoticons = PlayWithFriendHelper::EmoticonListObject(ControlEmoticonList)) emoticons->SetActive(true);
    if (ControlPlayListReady) {
        // ActionScrollEndPlayWithFriend passes !canPlay to this call, so false stands for a mode
        // that is not blocked. The panel starts in that state.
        ControlPlayListReady->SetUIPlayWithFirendToReady(false);
        ControlPlayListReady->HideEvent();
        // Costs are added to a list, so the old ones are removed first. Otherwise reopening the
        // room would show a price next to the previous one.
        ControlPlayListReady->RemoveAllCost();
        if (socketPlayWithFriend)
            ControlPlayListReady->AddReadyCost(Models::RewardItem(FriendRoomCostKey(), socketPlayWithFriend->PlayCostPrice));
        ControlPlayListReady->RefreshUICost();
    }
    PlayWithFriendHelper::SetEmoticonAction(ControlEmoticonList, [self = engine::Ref<ScenePlayList>(this)](const std::string& key) {
        if (self) self->ShowEmoticonSpeechBubble(key);
    });
    if (ControlPlayListTrackInfo) ControlPlayListTrackInfo->SetIsPlayWithFriend(true);
}

// Finishes the opening after the plain UI state is set. The player cards are started in
// SELECTING_TRACK, the host's list is loaded in between, and the cards are awaited last, so the
// method ends with both parts done.
engine::Task<void> ScenePlayList::InitPlayWithFriendAsync() {
    engine::Ref<ScenePlayList> self(*this);
    if (socketPlayWithFriend) {
        SceneManager::SetForceSceneIndicator(true, socketPlayWithFriend->indicatorFlagsPlayWithFriend);
        SceneManager::SetIndicatorFlags(socketPlayWithFriend->indicatorFlagsPlayWithFriend);
    }
    // This touch guard and the forced indicator above outlast the method. PlayWithFriendBackAsync
    // switches both off when the player leaves the room.
    Indicator::SetPreventTouchIndiciatorAll(true);
    auto cards = PlayWithFriendHelper::SetupPlayerCardsAsync(ControlPlayWithFriendPlayListUserMe, ControlPlayWithFriendPlayListUserFriend,
                                                             State::SELECTING_TRACK);
    // The guest skips the list load entirely, since its track comes from the host's "selectSong"
    // event.
    if (socketPlayWithFriend && socketPlayWithFriend->IsHost && ControlPlayListScrollView) {
        ControlPlayListScrollView->SetIsPlayWithFriend(true);
        ControlPlayListScrollView->SetupAction([this](std::shared_ptr<PlayListTrack> row) { ActionScrollEnd(std::move(row)); },
                                               [this](ControlPlayListItem& item) { ActionOnClickPlayListItem(item); },
                                               [this] { ActionScrollTic(); });
        // The callbacks are set before the load, so a scroll end raised while the list initialises
        // already has a receiver.
        co_await ControlPlayListScrollView->InitPlayListAsync(targetTrackID, currentDifficultyMode);
        // The scene can be closed during the load, so no member may be touched before this test.
        // The title also depends on the finished load, as it reads the category and filter from
        // the list.
        if (!self) co_return;
        if (ControlPlayListScrollView)
            SetCategoryTitle(ControlPlayListScrollView->PlayListMainCategoryType, ControlPlayListScrollView->FilterKey);
    }
    if (ControlPlayListReady) {
        ControlPlayListReady->Init([this](std::shared_ptr<PlayListTrack> row) { OnClickReady(std::move(row)); });
        ControlPlayListReady->SetLunatic(isLunatic);
    }
    if (ControlPlayListSort) ControlPlayListSort->SetActionRefresh([this] { RefreshPlayListSort(); });
    co_await cards;
}

// ---- The host's list and the guest's following ----

void ScenePlayList::ActionScrollEndPlayWithFriend(const std::shared_ptr<PlayListTrack>& row) {
    if (ControlPlayListScrollView && ControlPlayListScrollView->MainControlPlayListItem)
        ControlPlayListScrollView->MainControlPlayListItem->GetGameObject().SetActive(true);
    // A ready player's list still moves, but the room keeps its choice.
    if (PlayWithFriendHelper::ProgressOf(ControlPlayWithFriendPlayListUserMe) == State::READY) return;
    if (ControlPlayListTrackInfo)
        LoomTaskExtension::Run(ControlPlayListTrackInfo->SetupAsync(row, row->CurrentMode, isLunatic), LoomTaskLevel::LEVEL_0);
    currentDifficultyMode = row->CurrentMode;
    if (ControlPlayListFavoriteCharacters) ControlPlayListFavoriteCharacters->Setup(*row->Track);
    if (ControlPlayListRanking && ControlPlayListRanking->IsRankingActive())
        LoomTaskExtension::Run(ControlPlayListRanking->OpenRanking(row), LoomTaskLevel::LEVEL_0);
    // The track goes out before the mode. On the other side "selectSong" rebuilds the whole
    // selection, while "selectMode" just records a number on the connection.
    if (socketPlayWithFriend) {
        socketPlayWithFriend->Emit("selectSong", std::to_string(row->Track->TrackID), true);
        socketPlayWithFriend->Emit("selectMode", std::to_string(row->CurrentMode), true);
    }
    // IsSlot has to come first, because CurrentMode is used as an index into IsCanPlay and a value
    // outside the slots would read past the array.
    const bool canPlay = PlayListTrack::IsSlot(row->CurrentMode) && row->IsCanPlay[static_cast<std::size_t>(row->CurrentMode)];
    if (ControlPlayListReady) {
        ControlPlayListReady->SetReady(row);
        ControlPlayListReady->SetUIPlayWithFirendToReady(!canPlay);
    }
    if (ControlPlayListDifficultyMode) ControlPlayListDifficultyMode->SetUIFromPlayList(row);
}

// The guest's counterpart to scrolling: turns the host's track ID into a row of its own and fills
// the same panels from it. With no user loaded, the lookup ends in the same warning as an unknown
// ID.
void ScenePlayList::SetHostSelectedTrack(int64_t trackID) {
    if (socketPlayWithFriend) socketPlayWithFriend->SetFriendSelectedTrackID(trackID);
    const std::shared_ptr<User> user = Global::User();
    const Models::Track* track = user ? FirstOf(user->Tracks, [&](const Models::Track& t) { return t.TrackID == trackID; }) : nullptr;
    if (!track) {
        Log::Warning("friend room: \"selectSong\" names track {0}, which the catalogue lacks", trackID);
        return;
    }
    // The row gets its own copy of the track, so it stays valid even if the user's track list is
    // replaced while the room is open.
    auto row = std::make_shared<PlayListTrack>(std::make_shared<const Models::Track>(*track));
    // The guest starts on the lowest mode that has a level of at least 1. With levels beginning 0,
    // 3, 7 the loop stops at mode 1; if no slot has a level, mode 0 stays.
    row->CurrentMode = 0;
    for (int32_t mode = 0; mode < static_cast<int32_t>(PlayListTrack::SlotCount); ++mode)
        if (row->Difficultys[static_cast<std::size_t>(mode)] >= 1) {
            row->CurrentMode = mode;
            break;
        }
    // Kept as a member because PlayWithFriendPlayOption opens the guest's options with this row,
    // where the host uses the list's current one.
    playWithFriendPlayListTrack = row;
    currentDifficultyMode = row->CurrentMode;
    // The two players may hold different modes, so the guest reports the one it starts on instead
    // of taking over the host's.
    if (socketPlayWithFriend) socketPlayWithFriend->Emit("selectMode", std::to_string(row->CurrentMode), true);
    // The guest has not loaded a list, so the main item is filled by hand from the new row.
    if (ControlPlayListScrollView && ControlPlayListScrollView->MainControlPlayListItem) {
        ControlPlayListScrollView->MainControlPlayListItem->Setup(row, 0, false);
        ControlPlayListScrollView->MainControlPlayListItem->GetGameObject().SetActive(true);
    }
    if (ControlPlayListTrackInfo)
        LoomTaskExtension::Run(ControlPlayListTrackInfo->SetupPlayWithFriendAsync(row, row->CurrentMode), LoomTaskLevel::LEVEL_0);
    // The label callback captures the row by shared pointer, which keeps it alive for as long as
    // the callback is stored, even after the next "selectSong" replaces the member.
    PlayWithFriendHelper::SetGuestDifficulty(ControlPlayWithFriendGuestDifficulty,
                                             std::span<const int32_t>(row->Difficultys.data(), row->Difficultys.size()),
                                             [row](int32_t mode) { return PlayListHelper::GetLevelString(*row, mode); });
    if (ControlPlayListFavoriteCharacters) ControlPlayListFavoriteCharacters->Setup(*row->Track);
    if (ControlPlayListRanking && ControlPlayListRanking->IsRankingActive())
        LoomTaskExtension::Run(ControlPlayListRanking->OpenRanking(row), LoomTaskLevel::LEVEL_0);
}

// Only records the friend's mode on the connection. The local player's currentDifficultyMode and
// panels stay as they are.
void ScenePlayList::SetFriendSelectedDifficultyMode(int32_t mode) {
    if (socketPlayWithFriend) socketPlayWithFriend->SetFriendSelectedDifficultyMode(mode);
}

// ---- Ready ----

bool ScenePlayList::IsReadyOverlayShown() const { return ObjectReadyOverlay && ObjectReadyOverlay->ActiveSelf(); }

void ScenePlayList::ReadyPlayWithFriend() {
    if (IsReadyOverlayShown())
        SetPlayWithFriendReadyCancel();
    else
        SetPlayWithFriendReady();
}

// Checks that the player may start, marks the card, tells the room and then tries to start. Each
// refusal returns before the card or the overlay changes, so a failed attempt leaves nothing to
// undo.
void ScenePlayList::SetPlayWithFriendReady() {
    if (!socketPlayWithFriend) return;
    // The mode check covers the host's list row. A guest passes straight on to the cost check.
    if (socketPlayWithFriend->IsHost) {
        const std::shared_ptr<PlayListTrack> row = ControlPlayListScrollView ? ControlPlayListScrollView->CurrentPlayListTrack : nullptr;
        const bool canPlay = row && PlayListTrack::IsSlot(row->CurrentMode) && row->IsCanPlay[static_cast<std::size_t>(row->CurrentMode)];
        if (!canPlay) return;
    }
    const std::shared_ptr<User> user = Global::User();
    const std::string costKey = FriendRoomCostKey();
    // The balance matters here only if this player has agreed to pay instead. An amount equal to
    // the price is enough: with a price of 10, holding 10 goes on and holding 9 shows the alert.
    if (socketPlayWithFriend->IsInsteadPlayCost && user && user->GetItemAmount(costKey) < socketPlayWithFriend->PlayCostPrice) {
        const Models::Item* item = user->ItemOfKey(costKey);
        PopupManager::ShowPopup<PopupAlert>(PopupAlertArgs(L::Get("scene.dirodivo.less", item ? item->Name() : costKey)), true,
                                            IndicatorFlags::DO_NOT_OVERRIDE);
        return;
    }
    // The card must read READY before EmitEnterPlayReadyAsync runs below, as that method takes the
    // state from the cards.
    PlayWithFriendHelper::SetProgress(ControlPlayWithFriendPlayListUserMe, State::READY);
    socketPlayWithFriend->Emit("ready", "", true);
    if (ObjectReadyOverlay) ObjectReadyOverlay->SetActive(true);
    MoveIntoReadyOverlay(true);
    if (ControlPlayListReady) ControlPlayListReady->SetCancel(true);
    // Does nothing while the friend is still choosing. The "ready" event makes the same call, so
    // whichever player becomes ready last triggers the start.
    LoomTaskExtension::Run(EmitEnterPlayReadyAsync(), LoomTaskLevel::LEVEL_0);
}

// Takes back the local player's ready state and tells the friend, whose card here keeps its own
// progress.
void ScenePlayList::SetPlayWithFriendReadyCancel() {
    PlayWithFriendHelper::SetProgress(ControlPlayWithFriendPlayListUserMe, State::SELECTING_TRACK);
    if (socketPlayWithFriend) socketPlayWithFriend->Emit("cancelReady", "", true);
    // The panels leave the overlay before it is hidden, so they are no longer its children when it
    // turns inactive.
    MoveIntoReadyOverlay(false);
    if (ObjectReadyOverlay) ObjectReadyOverlay->SetActive(false);
    if (ControlPlayListReady) ControlPlayListReady->SetCancel(false);
}

// Resets both cards and the waiting alert locally, without emitting "cancelReady". It serves the
// cases where the start fell through for the pair and not through one player's cancel.
void ScenePlayList::SetAllCancelReady() {
    PlayWithFriendHelper::SetProgress(ControlPlayWithFriendPlayListUserMe, State::SELECTING_TRACK);
    PlayWithFriendHelper::SetProgress(ControlPlayWithFriendPlayListUserFriend, State::SELECTING_TRACK);
    MoveIntoReadyOverlay(false);
    if (ObjectReadyOverlay) ObjectReadyOverlay->SetActive(false);
    if (ControlPlayListReady) ControlPlayListReady->SetCancel(false);
    if (ControlWaitAlert) ControlWaitAlert->SetAlertActive(false);
}

// Moves the ready panel and the emoticon list under the overlay, or back to where they came from.
void ScenePlayList::MoveIntoReadyOverlay(bool into) {
    if (!ObjectReadyOverlay) return;
    const auto move = [&](engine::GameObject* object, engine::Ref<engine::Transform>& home) {
        if (!object) return;
        if (into) {
            // The original parent is stored on the first move in and kept from then on. A second
            // move in therefore can't record the overlay as home, and a move out with no earlier
            // move in does nothing.
            if (!home) home = object->GetTransform().Parent();
            object->SetParent(ObjectReadyOverlay.Get(), true);
        } else if (home) {
            object->SetParent(&home->GetGameObject(), true);
        }
    };
    move(ControlPlayListReady ? &ControlPlayListReady->GetGameObject() : nullptr, readyPanelParent);
    move(PlayWithFriendHelper::EmoticonListObject(ControlEmoticonList), emoticonListParent);
}

// Starts the play once both cards read READY; called from either side's ready step, it returns
// quietly if one is missing. The host sends the request and the guest waits for the answer.
engine::Task<void> ScenePlayList::EmitEnterPlayReadyAsync() {
    engine::Ref<ScenePlayList> self(*this);
    if (PlayWithFriendHelper::ProgressOf(ControlPlayWithFriendPlayListUserMe) != State::READY ||
        PlayWithFriendHelper::ProgressOf(ControlPlayWithFriendPlayListUserFriend) != State::READY)
        co_return;
    // The local copy keeps the connection object alive across the awaits, even if the member is
    // reset meanwhile by leaving the room.
    const std::shared_ptr<SocketPlayWithFriend> socket = socketPlayWithFriend;
    if (!socket) co_return;
    // The loading display goes up after the early returns, and the three branches below all run on
    // to the call that takes it down.
    SceneManager::SetLoading(true, LoadingType::SIMPLE);
    if (socket->IsHost) {
        // A host that covers the cost sends "energyRequestAccept" without a track. Otherwise
        // "enterPlayReady" carries the track ID, or 0 if the list has no current row.
        if (socket->IsInsteadPlayCost) {
            co_await socket->EmitAsync("energyRequestAccept", "", true);
        } else {
            const std::shared_ptr<PlayListTrack> row = ControlPlayListScrollView ? ControlPlayListScrollView->CurrentPlayListTrack : nullptr;
            const int64_t trackID = row && row->Track ? row->Track->TrackID : 0;
            co_await socket->EmitAsync("enterPlayReady", std::to_string(trackID), true);
        }
    } else {
        co_await socket->WaitOnResponseAsync();
    }
    SceneManager::SetLoading(false, LoadingType::SIMPLE);
}

// ---- The room's events ----

void ScenePlayList::OnResponse(const std::string& name, const std::string& payload) {
    if (name == "selectSong") {
        if (const auto trackID = SocketHelper::ParseNumber(name, payload)) SetHostSelectedTrack(*trackID);
    } else if (name == "selectMode") {
        const auto mode = SocketHelper::ParseNumber(name, payload);
        // A number outside the mode slots is dropped with a warning, so it doesn't reach the
        // connection. A payload that gave no number falls through both tests.
        if (mode && PlayListTrack::IsSlot(static_cast<int32_t>(*mode)))
            SetFriendSelectedDifficultyMode(static_cast<int32_t>(*mode));
        else if (mode)
            Log::Warning("friend room: \"selectMode\" {0} ignored, no such mode", *mode);
    } else if (name == "ready") {
        // The friend's card is updated first, because the start attempt on the next line reads it.
        PlayWithFriendHelper::SetProgress(ControlPlayWithFriendPlayListUserFriend, State::READY);
        LoomTaskExtension::Run(EmitEnterPlayReadyAsync(), LoomTaskLevel::LEVEL_0);
    } else if (name == "cancelReady") {
        PlayWithFriendHelper::SetProgress(ControlPlayWithFriendPlayListUserFriend, State::SELECTING_TRACK);
    } else if (name == "emoticon") {
        PlayWithFriendHelper::ShowEmoticon(ControlPlayWithFriendPlayListUserFriend, payload);
    } else if (name == "energyRequest") {
        LoomTaskExtension::Run(PlayWithFriendEnergyRequestAsync(), LoomTaskLevel::LEVEL_0);
    } else if (name == "energyRequestAccept") {
        const auto price = SocketHelper::ParseNumber(name, payload);
        // An unreadable or negative price ends the event here, before the cost is changed or the
        // options open. A price of 0 is accepted.
        if (!price || *price < 0) return;
        // The cost is stored and shown before the option popup starts, and the price is sent back
        // to the room with the payload text unchanged.
        SetPlayWithFriendCost(FriendRoomCostKey(), *price);
        if (socketPlayWithFriend) socketPlayWithFriend->Emit("setPlayCost", payload, true);
        LoomTaskExtension::Run(PlayWithFriendPlayOption(), LoomTaskLevel::LEVEL_0);
    } else if (name == "energyRequestReject") {
        EnergyRequestReject();
    } else if (name == "waitingResponse") {
        SetWaitResponseFriend();
    } else if (name == "goPlayReady") {
        // This event brings no price of its own, so the ready panel is redrawn from the one
        // already held by the connection.
        if (socketPlayWithFriend) SetPlayWithFriendCost(FriendRoomCostKey(), socketPlayWithFriend->PlayCostPrice);
        LoomTaskExtension::Run(PlayWithFriendPlayOption(), LoomTaskLevel::LEVEL_0);
    } else if (name == "NotEnoughEnergy") {
        CanNotPlayNotEnoughEnergy();
    } else if (name == "DoesNotHaveTrackError") {
        PlayWithFriendHelper::ShowAlert("scene.playlist.doesnothavetrack");
        // Goes through the local cancel, so unlike the energy failures it also sends "cancelReady"
        // to the room.
        SetPlayWithFriendReadyCancel();
    } else if (name == "outFriend") {
        if (socketPlayWithFriend) LoomTaskExtension::Run(socketPlayWithFriend->OutFriendAsync(), LoomTaskLevel::LEVEL_0);
    } else if (name == "duplicatedConnect") {
        LoomTaskExtension::Run(DuplicatedConnectedAsync(), LoomTaskLevel::LEVEL_0);
    } else if (name == "disconnect") {
        LoomTaskExtension::Run(SocketHelper::DisConnectedAsync(), LoomTaskLevel::LEVEL_0);
    }
}

// Asks the player whether to pay for the friend. Yes sets the flag that makes
// SetPlayWithFriendReady check this player's balance from then on; no sends the rejection and
// resets both players.
engine::Task<void> ScenePlayList::PlayWithFriendEnergyRequestAsync() {
    engine::Ref<ScenePlayList> self(*this);
    auto question = PopupManager::ShowPopupAsync<PopupYesNo>(PopupYesNoArgs(L::Get("scene.playlist.energyrequestfriend")), true,
                                                             IndicatorFlags::DO_NOT_OVERRIDE);
    co_await question;
    // The scene or the connection may have gone while the question was open, in which case no
    // answer is sent.
    if (!self || !socketPlayWithFriend) co_return;
    // A popup that no longer exists counts as a no.
    if (question.Popup() && question.Popup()->Result) {
        socketPlayWithFriend->SetInsteadPlayCost(true);
        socketPlayWithFriend->Emit("energyRequestAccept", "", true);
    } else {
        socketPlayWithFriend->Emit("energyRequestReject", "", true);
        SetAllCancelReady();
    }
}

void ScenePlayList::EnergyRequestReject() {
    PlayWithFriendHelper::ShowAlert("scene.playlist.requestrejectfriend");
    SetAllCancelReady();
}

void ScenePlayList::CanNotPlayNotEnoughEnergy() {
    PlayWithFriendHelper::ShowAlert("scene.playlist.notenoughenergy");
    SetAllCancelReady();
}

// The alert stays up until SetAllCancelReady or the opening of the option popup takes it down.
void ScenePlayList::SetWaitResponseFriend() {
    if (!ControlWaitAlert) return;
    ControlWaitAlert->SetContent(L::Get("scene.playlist.waitresponseFreind"));
    ControlWaitAlert->SetAlertActive(true);
}

void ScenePlayList::SetPlayWithFriendCost(std::string key, int64_t value) {
    // The connection gets the key first, because the key is moved into the reward item further
    // down and is not usable after that.
    if (socketPlayWithFriend) socketPlayWithFriend->SetPlayCost(key, value);
    if (!ControlPlayListReady) return;
    ControlPlayListReady->RemoveAllCost();
    ControlPlayListReady->AddReadyCost(Models::RewardItem(std::move(key), value));
    ControlPlayListReady->RefreshUICost();
}

// The local bubble appears at once without waiting for the room. The friend's side shows it
// through its "emoticon" event.
void ScenePlayList::ShowEmoticonSpeechBubble(const std::string& key) {
    PlayWithFriendHelper::ShowEmoticon(ControlPlayWithFriendPlayListUserMe, key);
    if (socketPlayWithFriend) socketPlayWithFriend->Emit("emoticon", key, true);
}

// ---- The option popup and the way back ----

engine::Task<void> ScenePlayList::PlayWithFriendPlayOption() {
    engine::Ref<ScenePlayList> self(*this);
    const bool host = socketPlayWithFriend && socketPlayWithFriend->IsHost;
    const std::shared_ptr<PlayListTrack> row =
        host ? (ControlPlayListScrollView ? ControlPlayListScrollView->CurrentPlayListTrack : nullptr) : playWithFriendPlayListTrack;
    // A guest has no row until a "selectSong" with a known track has arrived. Stopping here leaves
    // the overlay and the view state untouched.
    if (!row || !row->Track) {
        Log::Error("friend room: no track to open the options with");
        co_return;
    }
    SceneManager::PlaySfx("sfx/sfx_playoption_in");
    SetParticlesFast(false);
    // The ready panel and the emoticon list go home before the overlay is hidden, so they are back
    // in place when the player returns from the options.
    MoveIntoReadyOverlay(false);
    if (ObjectReadyOverlay) ObjectReadyOverlay->SetActive(false);
    if (ControlWaitAlert) ControlWaitAlert->SetAlertActive(false);
    SetBlock(true);
    CurrentViewState = ViewState::PLAYOPTION;
    auto options = PopupManager::ShowPopupAsync<PopupGlobalPlayOption2>(
        PopupGlobalPlayOption2Args(row->Track, row->CurrentMode, Models::PlayType::PLAY_WITH_FIREND, this, SceneRoot::SCENE_PLAYLIST,
                                   std::nullopt, nullptr),
        false, IndicatorFlags::DO_NOT_OVERRIDE);
    co_await options;
    if (self) CurrentViewState = ViewState::PLAY_LIST;
}

// Brings the scene back to choosing after the options close. Both cards return to SELECTING_TRACK,
// so the players have to press ready again for another start.
engine::Task<void> ScenePlayList::PlayOptionCloseActionPlayWithFriend() {
    engine::Ref<ScenePlayList> self(*this);
    const bool host = socketPlayWithFriend && socketPlayWithFriend->IsHost;
    if (host) {
        RefreshUI();
    } else {
        // The guest drops lunatic mode and writes that to the settings too. This has to precede
        // the ready panel, background and icon below, which are all set from isLunatic.
        isLunatic = false;
        UserConfigs::PlayListLunaticMode.SetValue(false);
    }
    // Installs the scene's handler again, so that room events reach OnResponse from here on
    // whatever handler was set during the options.
    if (socketPlayWithFriend)
        socketPlayWithFriend->SetActionOnResponse([self](const std::string& name, const std::string& payload) {
            if (self) self->OnResponse(name, payload);
        });
    PlayWithFriendHelper::SetProgress(ControlPlayWithFriendPlayListUserMe, State::SELECTING_TRACK);
    PlayWithFriendHelper::SetProgress(ControlPlayWithFriendPlayListUserFriend, State::SELECTING_TRACK);
    if (ControlPlayListReady) {
        ControlPlayListReady->SetCancel(false);
        ControlPlayListReady->SetUIPlayWithFirendToReady(false);
        ControlPlayListReady->SetLunatic(isLunatic);
    }
    if (ControlScenePlayListUI) {
        if (ControlScenePlayListUI->ControlPlayListBG) ControlScenePlayListUI->ControlPlayListBG->InitBG(isLunatic);
        if (ControlScenePlayListUI->ControlLunaticIcon) ControlScenePlayListUI->ControlLunaticIcon->InitLunaticIcon(isLunatic);
    }
    // The particles run fast for the length of the opening clips and return to normal speed once
    // those end, provided the scene still exists.
    SetParticlesFast(true);
    co_await PlayUiClips(1.0f);
    if (!self) co_return;
    SetParticlesNormalSpeed();
}

// Back works in two stages: while ready it just cancels, and a further press asks about leaving
// the room.
void ScenePlayList::OnClickBackPlayWithFriend() {
    if (IsReadyOverlayShown()) {
        SetPlayWithFriendReadyCancel();
        return;
    }
    LoomTaskExtension::Run(PlayWithFriendBackAsync(), LoomTaskLevel::LEVEL_0);
}

engine::Task<void> ScenePlayList::PlayWithFriendBackAsync() {
    engine::Ref<ScenePlayList> self(*this);
    auto question = PopupManager::ShowPopupAsync<PopupYesNo>(PopupYesNoArgs(L::Get("scene.playlist.playwithfreindback")), true,
                                                             IndicatorFlags::DO_NOT_OVERRIDE);
    co_await question;
    if (!self || !question.Popup() || !question.Popup()->Result) co_return;
    // The connection is closed and the member cleared before BackAsync, so code that runs during
    // the way out finds no room to emit to.
    SocketHelper::DisConnectSocket();
    socketPlayWithFriend.reset();
    SceneManager::SetForceSceneIndicator(false, IndicatorFlags::NONE);
    Indicator::SetPreventTouchIndiciatorAll(false);
    co_await BackAsync();
}

// Drops the connection before the alert is shown, then waits for it, closes any open popups and
// goes to the lobby. It uses no members, so it needs no check that the scene survived the wait.
engine::Task<void> ScenePlayList::DuplicatedConnectedAsync() {
    SocketHelper::DisConnectSocket();
    co_await PlayWithFriendHelper::ShowAlertAsync("socket.duplicatedconnected");
    PopupManager::CloseAllPopup();
    PlayWithFriendHelper::GoLobby();
}

}  // namespace Tonvale::UI
