#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

namespace tests {

// A TCP proxy on 127.0.0.1 for a server on the same host, which a test can make a bad network of: it holds
// every byte for a fixed delay each way, and on command cuts every connection and refuses new ones for a
// while. It serves on its own thread from Start until it is destroyed.
class CuttingProxy {
public:
    CuttingProxy() = default;
    CuttingProxy(const CuttingProxy&) = delete;
    CuttingProxy& operator=(const CuttingProxy&) = delete;
    ~CuttingProxy();

    // Listens on a free port and forwards to `targetPort` on 127.0.0.1. Empty on success, otherwise what
    // went wrong.
    std::string Start(uint16_t targetPort);
    uint16_t Port() const { return port; }
    // "http://127.0.0.1:<port>".
    std::string Url() const;

    // Every byte from now on arrives this much later, in both directions.
    void SetDelay(std::chrono::milliseconds delay);
    // Closes every connection at once and refuses (accepts and closes) new ones for `length`.
    void Cut(std::chrono::milliseconds length);
    // While a cut lasts.
    bool Cutting() const;
    // Connections accepted and forwarded since Start, and those refused during cuts.
    int Forwarded() const { return forwarded.load(); }
    int Refused() const { return refused.load(); }

private:
    void Serve();

    int listener = -1;
    uint16_t port = 0;
    uint16_t target = 0;
    std::thread thread;
    std::atomic<bool> stopping{false};
    std::atomic<int> forwarded{0};
    std::atomic<int> refused{0};
    mutable std::mutex mutex;
    std::chrono::milliseconds delay{0};
    std::chrono::steady_clock::time_point cutUntil{};
    bool cutNow = false;
};

}  // namespace tests
