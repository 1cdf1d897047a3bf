/*
 * Serves the friend-room screens with static functions and keeps no state: the connection comes
 * from SocketHelper, and the widget references belong to the screens. A screen first has its
 * widgets built into its own references, then passes those back to set them up or drive them. An
 * empty reference is accepted throughout: the call does nothing, or returns null or a default.
 */
#include "features/social/PlayWithFriendHelper.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "features/lobby/SceneLobby.h"
#include "features/social/ControlEmoticonList.h"
#include "features/social/ControlEmoticonSpeechBubble.h"
#include "features/social/ControlPlayWithFriendGuestDifficulty.h"
#include "features/social/ControlPlayWithFriendPlayListUser.h"
#include "features/social/PlayWithFriendTemplates.h"
#include "features/social/SocketHelper.h"
#include "features/songs/ScenePlayList.h"
#include "frame/localisation/L.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/scenes/SceneParameters.h"
#include "frame/util/Global.h"
#include "net/User.h"
#include "net/socket/SocketPlayWithFriend.h"

namespace Tonvale {

using VodiVoza::UI::IndicatorFlags;
using VodiVoza::UI::SceneManager;

// The cast gives null both without a connection and with one of another kind, so callers test one
// thing. The result shares ownership and keeps the connection object alive while it is held.
std::shared_ptr<SocketPlayWithFriend> PlayWithFriendHelper::CurrentSocket() {
    return std::dynamic_pointer_cast<SocketPlayWithFriend>(SocketHelper::Socket());
}

void PlayWithFriendHelper::ShowAlert(std::string_view key) {
    UI::PopupManager::ShowPopup<UI::PopupAlert>(UI::PopupAlertArgs(L::Get(key)), true, IndicatorFlags::DO_NOT_OVERRIDE);
}

// `key` is only a view: its text must last until L::Get has read it, which a string literal does.
engine::Task<void> PlayWithFriendHelper::ShowAlertAsync(std::string_view key) {
    auto alert = UI::PopupManager::ShowPopupAsync<UI::PopupAlert>(UI::PopupAlertArgs(L::Get(key)), true, IndicatorFlags::DO_NOT_OVERRIDE);
    co_await alert;
}

void PlayWithFriendHelper::GoPlayList() {
    UI::PopupManager::CloseAllPopup();
    auto parameters = VodiVoza::UI::SceneParameters::Create();
    // The entry is found by its name, so the spelling must stay letter for letter what the play
    // list scene asks for.
    parameters->AddData("isPlayWithFirend", true);
    SceneManager::SceneTo<UI::ScenePlayList>(parameters);
}

void PlayWithFriendHelper::GoLobby() {
    UI::PopupManager::CloseAllPopup();
    SceneManager::SceneTo<UI::SceneLobby>();
}

namespace {

// Builds the widget under `parent`, moves it to its place and hands its control back through
// `into`, replacing what the reference held before.
template <class T>
void BuildRoomWidget(engine::GameObject& parent, const char* name, engine::TemplateBuilder builder, engine::Vector2 position,
                     engine::Ref<T>& into) {
    engine::Ref<engine::GameObject> object = engine::Build(name, std::move(builder), &parent);
    if (auto* rect = engine::RectTransformOf(*object)) rect->SetAnchoredPosition(position);
    into = object->GetComponent<T>();
}

template <class T>
engine::GameObject* RoomWidgetObject(const engine::Ref<T>& widget) {
    return widget ? &widget->GetGameObject() : nullptr;
}

}  // namespace

void PlayWithFriendHelper::BuildPlayerCard(engine::GameObject& parent, const char* name, engine::Vector2 position, Card& card) {
    BuildRoomWidget(parent, name, UI::BuildControlPlayWithFriendPlayListUser, position, card);
}

// Each link is checked, as a card may come without a bubble. The offset replaces the bubble's
// position and is not added to it, so repeated calls do not push it further away.
void PlayWithFriendHelper::PopBubbleBeside(const Card& card, engine::Vector2 offset) {
    if (card && card->ControlEmoticonSpeechBubble && card->ControlEmoticonSpeechBubble->RectBubble)
        card->ControlEmoticonSpeechBubble->RectBubble->SetAnchoredPosition(offset);
}

void PlayWithFriendHelper::BuildEmoticonList(engine::GameObject& parent, engine::Vector2 position, EmoticonList& list) {
    BuildRoomWidget(parent, "ControlEmoticonList", UI::BuildControlEmoticonList, position, list);
}

void PlayWithFriendHelper::BuildGuestDifficulty(engine::GameObject& parent, engine::Vector2 position, float scale, GuestDifficulty& display) {
    BuildRoomWidget(parent, "ControlPlayWithFriendGuestDifficulty", UI::BuildControlPlayWithFriendGuestDifficulty, position, display);
    // Scales the finished widget as a whole, texts included; depth stays at 1.
    if (display) display->GetGameObject().GetTransform().SetLocalScale({scale, scale, 1.0f});
}

engine::GameObject* PlayWithFriendHelper::CardObject(const Card& card) { return RoomWidgetObject(card); }
engine::GameObject* PlayWithFriendHelper::EmoticonListObject(const EmoticonList& list) { return RoomWidgetObject(list); }
engine::GameObject* PlayWithFriendHelper::GuestDifficultyObject(const GuestDifficulty& display) { return RoomWidgetObject(display); }

// The cards are taken by value because this is a coroutine: its own copies last through the wait,
// even if the screen lets go of its references.
engine::Task<void> PlayWithFriendHelper::SetupPlayerCardsAsync(Card me, Card other, PlayWithFriendProgressState state) {
    if (me) me->Init(true);
    if (other) other->Init(false);
    SetProgress(me, state);
    SetProgress(other, state);
    std::vector<engine::Task<void>> loads;
    // `user` and `socket` stay in local variables until the wait is over, which keeps both objects
    // alive while the loads run.
    const std::shared_ptr<User> user = Global::User();
    // A side without a card or profile adds no load, so the wait covers two, one or none, and a
    // missing friend does not hold up this player's card.
    if (me && user && user->Profile()) loads.push_back(me->SetupAsync(*user->Profile()));
    const std::shared_ptr<SocketPlayWithFriend> socket = CurrentSocket();
    if (other && socket && socket->UserProfileFriend) loads.push_back(other->SetupAsync(*socket->UserProfileFriend));
    engine::WhenAll both(std::move(loads));
    co_await both;
}

void PlayWithFriendHelper::SetProgress(const Card& card, PlayWithFriendProgressState state) {
    if (card) card->SetProgress(state);
}

PlayWithFriendProgressState PlayWithFriendHelper::ProgressOf(const Card& card) {
    return card ? card->State : PlayWithFriendProgressState::SELECTING_TRACK;
}

void PlayWithFriendHelper::ShowEmoticon(const Card& card, std::string key) {
    if (card) card->SpeechBubbleEmoticon(std::move(key));
}

void PlayWithFriendHelper::SetEmoticonAction(const EmoticonList& list, std::function<void(const std::string&)> action) {
    if (list) list->SetAction(std::move(action));
}

// The numbers are passed on as a view, not copied, so the array behind them has to last through
// the call.
void PlayWithFriendHelper::SetGuestDifficulty(const GuestDifficulty& display, std::span<const int32_t> difficultys,
                                             const std::function<std::string(int32_t)>& levelString) {
    if (display) display->SetDifficulty(difficultys, levelString);
}

}  // namespace Tonvale
