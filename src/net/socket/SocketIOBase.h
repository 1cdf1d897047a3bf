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

    // The three phases; IsConnected tells the outcome once it has ended.
    engine::Task<void> Connect();
    // With isNotJson the value travels as a JSON string; otherwise it is JSON text and travels as its value.
    void Emit(std::string_view eventName, std::string_view value, bool isNotJson);
    // Sends, then ends when the next event of any name arrives.
    engine::Task<void> EmitAsync(std::string eventName, std::string value, bool isNotJson);
    // Ends when the next event of any name arrives.
    engine::Task<void> WaitOnResponseAsync();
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
    bool OwnsClient() const;

    engine::Ref<platform::SocketIOClient> socket;
    bool isConnected = false;
    // Handlers left on the client by a connection that is gone do nothing.
    std::shared_ptr<char> life = std::make_shared<char>();
};

}  // namespace Tonvale
