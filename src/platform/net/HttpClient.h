#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Task.h"
#include "engine/reactive/Subscription.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"

namespace platform {

class HttpClient;

namespace detail {
struct HttpTransferState;
}

// One transfer in flight, seen from its caller. Letting go of it (destroying it) cancels a transfer
// that is still running, so an abandoned task leaves nothing behind.
class HttpTransfer {
public:
    HttpTransfer() = default;
    HttpTransfer(HttpTransfer&&) noexcept = default;
    HttpTransfer& operator=(HttpTransfer&& other) noexcept;
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;
    ~HttpTransfer() { Cancel(); }

    bool IsValid() const { return static_cast<bool>(state); }
    bool IsDone() const;
    // Download progress from 0 to 1: the share of the announced length received so far, 1 once done.
    float Progress() const;
    // Ends a running transfer at once as a Cancelled connection error; nothing when it is done.
    void Cancel();

    // The outcome; meaningful once IsDone().
    const HttpResponse& Response() const;
    HttpResponse TakeResponse();

    // Awaitable: goes on once the transfer is done (checked once a frame).
    engine::WaitUntil UntilDone() const;

private:
    friend class HttpClient;
    explicit HttpTransfer(std::shared_ptr<detail::HttpTransferState> state) : state(std::move(state)) {}
    std::shared_ptr<detail::HttpTransferState> state;
};

// An HTTP client on one libcurl multi handle, driven once a frame on the main thread by the host's
// frame poll: no threads of ours. TLS peers are checked against the system's CA store.
class HttpClient {
public:
    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The client the game uses.
    static HttpClient& Main();
    // Cancels every transfer of the main client and closes its kept-alive connections.
    static void Reset();

    // Starts a transfer now; it goes on with every frame's poll.
    HttpTransfer Start(HttpRequest request);
    // Starts a transfer and waits for its outcome; a connection error is a result, never an exception.
    engine::Task<HttpResponse> Send(HttpRequest request);

    // Moves every transfer on without blocking; the host calls this once a frame.
    void Poll();
    // Blocks, at most `milliseconds`, until a socket of a transfer is ready or a transfer is due to
    // time out (at once when none runs); the next Poll() moves them on. For headless loops and tests
    // that have nothing else to do; the game's frame never calls it.
    void WaitForActivity(int32_t milliseconds);
    void CancelAll();
    int32_t ActiveCount() const;
    // Trusts only the certificates of this PEM file from now on, in place of the system's CA store
    // (a test's own server); an empty path goes back to the system's store.
    void SetCertificateAuthorities(std::string pemFile);

private:
    friend class HttpTransfer;
    void Cancel(detail::HttpTransferState& transfer);

    struct Multi;
    std::unique_ptr<Multi> multi;
    engine::Subscription framePoll;
};

}  // namespace platform
