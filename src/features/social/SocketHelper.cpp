/*
 * Keeps one shared connection and room code for friend play, and turns text from the socket into
 * documents or numbers. A connection becomes current through SetSocket or a successful
 * ConnectSocketAsync, and stops being current through DisConnectSocket, its own failed connect or
 * Reset. Focus changes go to whichever connection is current at that moment. The payload helpers
 * keep no state and report bad input by their return value.
 */
#include "features/social/SocketHelper.h"

#include <charconv>
#include <utility>

#include "engine/base/Strings.h"
#include "features/lobby/SceneLobby.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/util/Log.h"
#include "net/socket/SocketIOBase.h"

namespace Tonvale {

namespace {

struct SocketRegistry {
    std::shared_ptr<SocketIOBase> socket;
    std::string roomCode;
};

SocketRegistry& Registry() {
    // A function-local static is built on the first call, so use from another file's static
    // initialiser still finds a constructed registry.
    static SocketRegistry state;
    return state;
}

}  // namespace

const std::shared_ptr<SocketIOBase>& SocketHelper::Socket() { return Registry().socket; }

void SocketHelper::SetSocket(std::shared_ptr<SocketIOBase> socket) { Registry().socket = std::move(socket); }

const std::string& SocketHelper::RoomCode() { return Registry().roomCode; }

void SocketHelper::SetRoomCode(std::string roomCode) { Registry().roomCode = std::move(roomCode); }

engine::Task<void> SocketHelper::ConnectSocketAsync(std::shared_ptr<SocketIOBase> connection, std::function<void(bool)> onFinished) {
    if (!connection) {
        if (onFinished) onFinished(false);
        co_return;
    }
    auto connecting = connection->Connect();
    co_await connecting;
    if (connection->IsConnected()) {
        SetSocket(connection);
    } else {
        // A failed connection is never connected again: the client is closed for the next attempt, and a
        // focus change no longer reaches it.
        connection->DisConnect();
        // Another connection may have become current while this one was awaited; the comparison
        // keeps that one in place.
        if (Socket() == connection) SetSocket(nullptr);
    }
    if (onFinished) onFinished(connection->IsConnected());
}

void SocketHelper::DisConnectSocket() {
    // The slot is emptied before DisConnect runs, so code that asks for Socket() during the
    // disconnect already gets none.
    const std::shared_ptr<SocketIOBase> socket = std::exchange(Registry().socket, nullptr);
    if (socket) socket->DisConnect();
}

std::optional<Models::JsonDocument> SocketHelper::GetJsonFromResponse(std::string_view payload) {
    return Models::JsonDocument::Parse(payload);
}

engine::Task<void> SocketHelper::DisConnectedAsync() {
    auto alert = UI::PopupManager::ShowPopupAsync<UI::PopupAlert>(UI::PopupAlertArgs(L::Get("socket.failconnected")), true,
                                                                  VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    co_await alert;
    DisConnectSocket();
    VodiVoza::UI::SceneManager::SceneTo<UI::SceneLobby>();
    UI::PopupManager::CloseAllPopup();
}

void SocketHelper::NotifyPause(bool paused) {
    // The local copy shares ownership, so the connection outlives the call even if the slot is
    // replaced meanwhile.
    if (const std::shared_ptr<SocketIOBase> socket = Socket()) socket->NotifyPause(paused);
}

bool SocketHelper::IsJSON(std::string_view text) {
    const std::string_view trimmed = engine::strings::TrimView(text);
    if (trimmed.empty()) return false;
    const bool braced = trimmed.front() == '{' && trimmed.back() == '}';
    const bool bracketed = trimmed.front() == '[' && trimmed.back() == ']';
    if (!braced && !bracketed) return false;
    if (Models::JsonDocument::Parse(trimmed)) return true;
    Log::Warning("socket: not JSON: {0}", trimmed.substr(0, 80));
    return false;
}

std::optional<int64_t> SocketHelper::ParseNumber(std::string_view event, std::string_view payload) {
    const std::string_view text = engine::strings::TrimView(payload);
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    // The whole text has to be consumed: " 42 " is trimmed and gives 42, while "12.5" stops at the
    // point and is refused. A value beyond int64_t sets the error code and is refused too.
    if (text.empty() || error != std::errc() || at != end) {
        Log::Warning("socket: \"{0}\" ignored, not a number: {1}", event, text.substr(0, 40));
        return std::nullopt;
    }
    return value;
}

void SocketHelper::Reset() { Registry() = SocketRegistry{}; }

}  // namespace Tonvale
