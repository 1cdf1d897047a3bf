#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace platform {
class SocketEvent;
class SocketIOClient;
}  // namespace platform

namespace Tonvale::Models {
class UserProfile;
}

namespace Tonvale {

// One real-time connection of the game's Socket.IO client to the socket server. Every incoming event
// goes to the named handlers of the connection first, then to the one handler of the screen in front;
// a screen installs its handler when it opens and the next screen replaces it.
class SocketIOBase : public std::enable_shared_from_this<SocketIOBase> {
public:
    // A connect phase ends after this many seconds of frame time.
    static constexpr float ConnectPhaseSeconds = 15.0f;
    // A link that dropped is held from the screen this long (wall-clock time) while the client brings it
    // back; the server keeps the seat longer (10 s), so a link back within it is back in the same seat.
    static constexpr float ReconnectGraceSeconds = 8.0f;
    // An awaited answer may take this long of the link being up: the latency the connect phases allow.
    static constexpr float ResponseSeconds = ConnectPhaseSeconds;
    // The name under which the screen hears that the link is gone for good.
    static constexpr std::string_view LostNotice = "disconnect";

    // The screen's handler: the event's name and its payload (a string as it is, JSON as its text).
    using ActionOnResponse = std::function<void(const std::string& eventName, const std::string& payload)>;

    // Makes a connection: the constructor takes the client, then the object becomes SocketHelper's current
    // connection and registers its named handlers (InitSocket).
    template <class T, class... Args>
    static std::shared_ptr<T> Create(Args&&... args) {
        std::shared_ptr<T> connection(new T(std::forward<Args>(args)...));
        Register(connection);
        return connection;
    }

    SocketIOBase(const SocketIOBase&) = delete;
    SocketIOBase& operator=(const SocketIOBase&) = delete;
    virtual ~SocketIOBase();

    platform::SocketIOClient* Socket() const;
    // True only after a connect that passed all three phases, until DisConnect.
    bool IsConnected() const { return isConnected; }

    // The three phases; IsConnected tells the outcome once it has ended: connected only when the server's
    // admission came on a link that is still up.
    engine::Task<void> Connect();
    // With isNotJson the value travels as a JSON string; otherwise it is JSON text and travels as its value.
    void Emit(std::string_view eventName, std::string_view value, bool isNotJson);
    // Sends, then ends when the next event of any name arrives. No event within ResponseSeconds of the
    // link being up counts as a lost link: the screen hears "disconnect".
    engine::Task<void> EmitAsync(std::string eventName, std::string value, bool isNotJson);
    // Ends when the next event of any name arrives, with the same bound.
    engine::Task<void> WaitOnResponseAsync();
    // The link dropped and the client is bringing it back; events emitted meanwhile go out once it is.
    bool IsReconnecting() const { return reconnecting; }
    // How many times the server admitted this connection again after a drop.
    int Readmissions() const { return readmissions; }
    // Ends the link for good: the client is closed (no further reconnection) and the screen hears
    // "disconnect" with `reason`.
    void LoseLink(std::string reason);
    void SetActionOnResponse(ActionOnResponse handler) { actionOnResponse = std::move(handler); }
    // Closes the connection and removes the handlers.
    void DisConnect();

    // Told when the application loses (true) or regains (false) focus.
    virtual void NotifyPause(bool paused) { (void)paused; }

    ActionOnResponse actionOnResponse;
    bool isOnCheckDisconected = false;
    bool isWaitOnResponse = false;
    bool isConnectedServer = false;
    // The JSON text of the player's socket profile, the auth payload's "userProfile".
    std::string userPorifleSocketKey;

protected:
    using EventHandler = std::function<void(const platform::SocketEvent& event)>;

    explicit SocketIOBase(const Models::UserProfile& profile);

    // Registers the subclass's named handlers; called once, right after the object became current.
    virtual void InitSocket() {}
    // Run at the end of every connect attempt, whatever its outcome.
    virtual engine::Task<void> Finished() { co_return; }

    // A handler for the events named `eventName`, run before the screen's handler.
    void On(std::string eventName, EventHandler handler);

private:
    static void Register(const std::shared_ptr<SocketIOBase>& connection);
    engine::Task<void> WaitFrames(std::function<bool()> waiting);
    engine::Task<void> AwaitAnswer();
    engine::Task<void> HoldLostLinkAsync();
    void OnLinkDropped(std::string reason);
    void Deliver(const std::string& name, const std::string& payload);
    bool OwnsClient() const;

    engine::Ref<platform::SocketIOClient> socket;
    bool isConnected = false;
    bool reconnecting = false;
    // Lost for good, or closed: nothing more is awaited.
    bool linkLost = false;
    int readmissions = 0;
    // Handlers left on the client by a connection that is gone do nothing.
    std::shared_ptr<char> life = std::make_shared<char>();
};

}  // namespace Tonvale
