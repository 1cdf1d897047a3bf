/*
 * Runs the result screen shown after a match played with a friend. OnInit reads the scene
 * parameters, fills the panels in Init and starts SetupAsync, which loads the art behind the
 * loading cover, plays the opening and then gives touch back. From there two flags, readyMy and
 * readyFriend, decide when both players move on: button clicks change the first and send it over
 * the socket, while messages arriving in OnResponse change the second. The host alone announces
 * the move, and the other side follows on its message. Once OutFriend has run, the socket is
 * dropped and leaving needs no confirmation.
 */
#include "features/social/ScenePlayWithFriendResult.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "engine/base/Strings.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "features/social/ControlEmoticonList.h"
#include "features/social/ControlPlayWithFriendResultPlayInfo.h"
#include "features/social/ControlPlayWithFriendResultRecord.h"
#include "features/social/PlayWithFriendHelper.h"
#include "features/social/SocketHelper.h"
#include "features/songs/PlayListHelper.h"
#include "frame/localisation/L.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/scenes/ISceneParameters.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/toasts/ToastMessage.h"
#include "frame/toasts/ToastMessageManager.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "models/account/UserProfile.h"
#include "models/items/Item.h"
#include "models/social/PlayWithFriendFriendRecord.h"
#include "net/User.h"
#include "net/socket/SocketPlayWithFriend.h"
#include "play/field/IngameLogic.h"
#include "ui/kit/interactive/ControlBackgroundGenerator.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/ControlPreventTouch.h"
#include "ui/kit/widgets/LoadingType.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

using VodiVoza::LoomTaskExtension;
using VodiVoza::LoomTaskLevel;
using VodiVoza::UI::SceneManager;

namespace {

// A parameter of the wrong type is logged and left at its default.
template <class T>
void ReadParameter(const VodiVoza::UI::ISceneParameters& parameters, std::string_view key, T& field) {
    try {
        // Reading into a local first means a missing key or a throw leaves the field as it was,
        // and the parameters after it are still read.
        T value{};
        if (parameters.GetData(key, value)) field = std::move(value);
    } catch (const std::exception& error) {
        Log::Error("friend-play result: {0}", error.what());
    }
}

void SetAlpha(CImage* image, float alpha) {
    if (!image) return;
    // The colour is copied, changed and written back whole, so red, green and blue keep their
    // values.
    engine::Color colour = image->color;
    colour.a = alpha;
    image->color = colour;
}

}  // namespace

// Relies on the order of IngameEndState: every value below CLEAR gets the failure music,
// PERFECT_CLEAR its own, and any other value from CLEAR up the common one. A new end state must be
// placed on the right side of CLEAR.
std::string_view ScenePlayWithFriendResult::ResultMusic(IngameEndState endState) {
    if (endState < IngameEndState::CLEAR) return "bgm/result_fail";
    if (endState == IngameEndState::PERFECT_CLEAR) return "bgm/result_ap";
    return "bgm/result_common";
}

void ScenePlayWithFriendResult::Awake() {
    if (ButtonOK) AddSubscription(ListenTo(*ButtonOK, ButtonOK->onClick, [this] { OnClickButtonOk(); }));
    if (ButtonBack) AddSubscription(ListenTo(*ButtonBack, ButtonBack->onClick, [this] { OnClickButtonBack(); }));
}

// Keys and fields don't always share a name: "newRecord" fills newRecordMy, "ingameLogic" fills
// ingameLogicMy and "unlockedCharts" fills UnlockChartList. The caller must pass exactly these
// keys, since a key that isn't found leaves its field unchanged without a log line.
void ScenePlayWithFriendResult::ReadParameters(const VodiVoza::UI::ISceneParameters& parameters) {
    ReadParameter(parameters, "track", track);
    ReadParameter(parameters, "mode", mode);
    ReadParameter(parameters, "lunaticMode", lunaticMode);
    ReadParameter(parameters, "newRecord", newRecordMy);
    ReadParameter(parameters, "lastRate", lastRate);
    ReadParameter(parameters, "lastScore", lastScore);
    ReadParameter(parameters, "friendRecord", friendRecord);
    ReadParameter(parameters, "ingameLogic", ingameLogicMy);
    ReadParameter(parameters, "ingameEndState", ingameEndState);
    ReadParameter(parameters, "unlockedCharts", UnlockChartList);
    ReadParameter(parameters, "friendGone", friendGone);
}

void ScenePlayWithFriendResult::OnInit(const VodiVoza::UI::ISceneParameters& parameters) {
    ReadParameters(parameters);
    // Touch stays blocked until the end of SetupAsync, so no click can change the ready state
    // while the panels are loading or opening.
    if (ControlPreventTouch) ControlPreventTouch->SetPreventTouch(true);
    SceneManager::SetLoading(true, LoadingType::BASIC);
    Init();
    // Must follow Init, which fetches the socket and resets the buttons; run earlier, Init would
    // put the socket back after OutFriend had dropped it.
    if (friendGone) OutFriend();
    LoomTaskExtension::Run(SetupAsync(), LoomTaskLevel::LEVEL_0);
}

void ScenePlayWithFriendResult::Init() {
    SceneManager::PlayBGM(std::string(ResultMusic(ingameEndState)));
    socketPlayWithFriend = PlayWithFriendHelper::CurrentSocket();
    // The socket comes from the helper and isn't created here, so the handler carries its own ref
    // to the scene and tests it on each message.
    if (socketPlayWithFriend)
        socketPlayWithFriend->SetActionOnResponse([self = engine::Ref<ScenePlayWithFriendResult>(this)](const std::string& name, const std::string& payload) {
            if (self) self->OnResponse(name, payload);
        });
    if (AnimationResult) AnimationResult->AnimationInit(0.0f, std::string(clipName), -1.0f);
    // A result without the friend's record shows the own side only.
    const Models::PlayWithFriendFriendRecord* other = friendRecord.get();
    if (ControlPlayWithFreindResultPlayInfo) {
        if (other) ControlPlayWithFreindResultPlayInfo->InitPlayInfo(track, *other);
        else ControlPlayWithFreindResultPlayInfo->track = track;
        ControlPlayWithFreindResultPlayInfo->socketPlayWithFriend = socketPlayWithFriend;
        ControlPlayWithFreindResultPlayInfo->SetDifficultyMark(mode, lunaticMode);
    }
    // Without the friend's record the own side still shows, the friend's at nothing.
    static const std::optional<Models::PlayWithFriendFriendRecord> noRecord = Models::PlayWithFriendFriendRecord::FromFriendMessage(
        nlohmann::json{{"isNewRecord", false},
                       {"record", {{"lunaticMode", 0}, {"mode", 0}, {"rank", 0}, {"endState", 0}, {"rate", 0}, {"score", 0}, {"miss", 0},
                                   {"good", 0}, {"great", 0}, {"perfect", 0}, {"maxCombo", 0}, {"plus", 0}, {"minus", 0}}}});
    // The zero record is substituted only after the play info block above, which needs the null to
    // tell that no friend data came. It is built once and kept for later results.
    if (!other && noRecord) other = &*noRecord;
    if (ControlPlayWithFriendResultRecord && other) {
        ControlPlayWithFriendResultRecord::OwnPlay own;
        // Without the own game logic, own stays default-constructed and the record panel is still
        // filled.
        if (ingameLogicMy) own = {ingameLogicMy->Tally(), ingameLogicMy->GetPlusCount(), ingameLogicMy->GetMinusCount()};
        ControlPlayWithFriendResultRecord->InitRecord(own, *other, newRecordMy, lastRate, lastScore, ingameEndState);
    }
    // These two calls set only the pictures and buttons; the flags readyMy and readyFriend are not
    // touched.
    SetReadyMy(false);
    SetAlpha(ImageReadyFriend.Get(), NotReadyAlpha);
    if (ControlEmoticonList) ControlEmoticonList->SetAction([this](const std::string& key) { ShowEmoticonSpeechBubbleMy(key); });
}

engine::Task<void> ScenePlayWithFriendResult::SetupAsync() {
    // The scene may go away during a wait, so self is tested after each co_await before any member
    // is used again.
    engine::Ref<ScenePlayWithFriendResult> self = this;
    std::vector<engine::Task<void>> batch;
    ControlPlayWithFriendResultPlayInfo* info = ControlPlayWithFreindResultPlayInfo.Get();
    if (info) info->LoadProfileMultiTask(batch);
    if (ControlBackground) {
        const auto user = Global::User();
        std::string key;
        if (user && user->Profile()) key = engine::strings::ToLowerInvariant(user->Profile()->BackgroundKey);
        batch.push_back(ControlBackground->SetupAsync(key));
    }
    if (info) {
        batch.push_back(info->LoadCoverAsync());
        batch.push_back(info->LoadCharacterMy());
        batch.push_back(info->LoadCharacterFriend());
    }
    // The profile tasks, background, cover and both characters are waited for together, so the
    // loading cover lifts only when the last of them is done.
    co_await engine::WhenAll(std::move(batch));
    if (!self) co_return;
    SceneManager::SetLoading(false, LoadingType::BASIC);
    co_await AnimationOpen();
    if (!self) co_return;
    ShowUnlockChart();
    if (ControlPreventTouch) ControlPreventTouch->SetPreventTouch(false);
}

// The record animation is started but not awaited. Only AnimationResult holds up SetupAsync, so
// touch returns when that one ends.
engine::Task<void> ScenePlayWithFriendResult::AnimationOpen() {
    if (ControlPlayWithFreindResultPlayInfo) ControlPlayWithFreindResultPlayInfo->ShowCharacters();
    if (ControlPlayWithFriendResultRecord) ControlPlayWithFriendResultRecord->StartTask(ControlPlayWithFriendResultRecord->AnimationRecord());
    if (AnimationResult) co_await AnimationResult->Play(1.0f, std::string(), true, nullptr);
}

void ScenePlayWithFriendResult::ShowUnlockChart() {
    const auto user = Global::User();
    bool queued = false;
    for (const Models::UnlockedChart& chart : UnlockChartList) {
        const Models::Track* unlocked = user ? FirstOf(user->Tracks, [&](const Models::Track& t) { return t.TrackID == chart.TrackID(); }) : nullptr;
        // A chart whose track isn't in the user's list is skipped, as is every chart when there is
        // no user.
        if (!unlocked) continue;
        const auto& titles = PlayListHelper::DifficultyTitle;
        const auto modeIndex = static_cast<size_t>(chart.Mode());
        // A mode outside the title table gives an empty difficulty instead of an out-of-range
        // read; a negative one becomes a huge size_t and fails the same test.
        const std::string difficulty = modeIndex < titles.size() ? std::string(titles[modeIndex]) : std::string();
        ToastMessageManager::AddMessage(ToastMessage(L::Get("toast.unlockchart", unlocked->Title, difficulty), 2.0f));
        queued = true;
    }
    // Started once after the loop, so several unlocked charts share one run of the toast queue.
    if (queued) LoomTaskExtension::Run(ToastMessageManager::ShowToastMessage(), LoomTaskLevel::LEVEL_0);
}

void ScenePlayWithFriendResult::SetBackAndShare(bool shown) {
    if (ImageBack) ImageBack->GetGameObject().SetActive(shown);
    if (ShareControl) ShareControl->GetGameObject().SetActive(shown);
}

// Back and share are hidden while the player is ready, so readiness has to be cancelled before
// they return.
void ScenePlayWithFriendResult::SetReadyMy(bool ready) {
    SetAlpha(ImageReadyMy.Get(), ready ? 1.0f : NotReadyAlpha);
    SetBackAndShare(!ready);
}

void ScenePlayWithFriendResult::SetReadyFriend(bool ready) { SetAlpha(ImageReadyFriend.Get(), ready ? 1.0f : NotReadyAlpha); }

void ScenePlayWithFriendResult::OnClickButtonOk() {
    SceneManager::PlaySfx("sfx/sfx_button_enter");
    // The button is a toggle: a first click sends "ready", a second "cancelReady". The flag flips
    // first because the calls below read it, and "ready" goes out before a possible "enterMain".
    readyMy = !readyMy;
    SetReadyMy(readyMy);
    EmitReady(readyMy);
    EmitGoPlayListFromHost();
}

void ScenePlayWithFriendResult::EmitReady(bool ready) {
    if (socketPlayWithFriend) socketPlayWithFriend->Emit(ready ? "ready" : "cancelReady", "", true);
}

// Called after each side becomes ready, since either may be last. If the host clicks first,
// readyFriend is still false and nothing happens; the friend's later "ready" makes both true, and
// the host sends "enterMain" and leaves. A guest always returns here and waits for that message.
void ScenePlayWithFriendResult::EmitGoPlayListFromHost() {
    if (!socketPlayWithFriend || !socketPlayWithFriend->IsHost || !readyMy || !readyFriend) return;
    socketPlayWithFriend->Emit("enterMain", "", true);
    GoPlayList();
}

void ScenePlayWithFriendResult::GoPlayList() { PlayWithFriendHelper::GoPlayList(); }

// Dispatches on the message name; unknown names are ignored, and the payload is used only for
// "emoticon".
void ScenePlayWithFriendResult::OnResponse(const std::string& name, const std::string& payload) {
    if (name == "outFriend") {
        OutFriend();
    } else if (name == "ready") {
        readyFriend = true;
        SetReadyFriend(true);
        EmitGoPlayListFromHost();
    } else if (name == "cancelReady") {
        readyFriend = false;
        SetReadyFriend(false);
    } else if (name == "enterMain") {
        GoPlayList();
    } else if (name == "duplicatedConnect") {
        LoomTaskExtension::Run(DuplicatedConnectedAsync(), LoomTaskLevel::LEVEL_0);
    } else if (name == "disconnect") {
        // A disconnect that follows OutFriend's own closing of the socket is ignored, so the alert
        // isn't raised twice.
        if (!isFriendOut) OutFriend("socket.failconnected");
    } else if (name == "emoticon") {
        if (ControlPlayWithFreindResultPlayInfo) ControlPlayWithFreindResultPlayInfo->SpeechBubbleFriend(payload);
    }
}

void ScenePlayWithFriendResult::ShowEmoticonSpeechBubbleMy(const std::string& key) {
    if (ControlPlayWithFreindResultPlayInfo) ControlPlayWithFreindResultPlayInfo->SpeechBubbleMy(key);
    if (socketPlayWithFriend) socketPlayWithFriend->Emit("emoticon", key, true);
}

void ScenePlayWithFriendResult::OutFriend(std::string_view textKey) {
    readyMy = false;
    readyFriend = false;
    // Set before the socket is closed, so a "disconnect" message caused by the closing already
    // finds it true.
    isFriendOut = true;
    SocketHelper::DisConnectSocket();
    // With the pointer empty, EmitReady, EmitGoPlayListFromHost and the emoticon sending do
    // nothing from here on.
    socketPlayWithFriend.reset();
    PlayWithFriendHelper::ShowAlert(textKey);
    if (ImageOK) ImageOK->GetGameObject().SetActive(false);
    SetBackAndShare(true);
}

// The connection is closed before the alert, and the lobby opens only once the alert's task has
// finished. No member is used after the wait, so no self ref is kept.
engine::Task<void> ScenePlayWithFriendResult::DuplicatedConnectedAsync() {
    SocketHelper::DisConnectSocket();
    co_await PlayWithFriendHelper::ShowAlertAsync("socket.duplicatedconnected");
    PlayWithFriendHelper::GoLobby();
}

void ScenePlayWithFriendResult::OnClickButtonBack() {
    // The connection is already closed in this case, so the player goes straight to the lobby
    // without the question.
    if (isFriendOut) {
        SceneManager::PlaySfx("sfx/sfx_button_back");
        PlayWithFriendHelper::GoLobby();
        return;
    }
    LoomTaskExtension::Run(ExitAsync(), LoomTaskLevel::LEVEL_0);
}

engine::Task<void> ScenePlayWithFriendResult::ExitAsync() {
    auto question = PopupManager::ShowPopupAsync<PopupYesNo>(PopupYesNoArgs(L::Get("scene.playlist.playwithfreindback")), true,
                                                             VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    co_await question;
    const PopupYesNo* answer = question.Popup();
    // No popup or a "no" leaves the scene and the connection as they are; the socket is closed
    // only after a "yes".
    if (!answer || !answer->Result) co_return;
    SceneManager::PlaySfx("sfx/sfx_button_back");
    SocketHelper::DisConnectSocket();
    PlayWithFriendHelper::GoLobby();
}

void ScenePlayWithFriendResult::OnBackKey() {
    // The back key doesn't go through touch input, so the block set in OnInit has to be checked
    // here as well.
    if (ControlPreventTouch && ControlPreventTouch->IsPreventActive()) return;
    CButton::ClickIfShown(ButtonBack.Get());
}

}  // namespace Tonvale::UI
