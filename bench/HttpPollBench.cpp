// The per-frame cost of polling HTTP transfers that wait on a server which never answers.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/StaticState.h"
#include "platform/net/HttpClient.h"

namespace {

// A listening socket on 127.0.0.1 that never accepts: the kernel completes the connections and
// takes the requests, and no reply ever comes.
class SilentListener {
public:
    SilentListener() {
        fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        socklen_t length = sizeof(address);
        if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || listen(fd, 256) != 0 ||
            getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            port = 0;
            return;
        }
        port = ntohs(address.sin_port);
    }
    ~SilentListener() {
        if (fd >= 0) close(fd);
    }
    int Port() const { return port; }

private:
    int fd = -1;
    int port = 0;
};

void BM_HttpPollIdle(benchmark::State& state) {
    engine::ResetStaticState();
    SilentListener listener;
    if (listener.Port() == 0) {
        state.SkipWithError("no loopback socket");
        return;
    }
    platform::HttpClient client;
    const std::string url = "http://127.0.0.1:" + std::to_string(listener.Port()) + "/api/slow";
    std::vector<platform::HttpTransfer> transfers;
    for (int64_t i = 0; i < state.range(0); ++i) transfers.push_back(client.Start(platform::HttpRequest::Get(url)));
    // Let every transfer connect and send its request before measuring.
    for (int i = 0; i < 20; ++i) {
        client.Poll();
        client.WaitForActivity(5);
    }
    for (auto _ : state) client.Poll();
    state.counters["transfers"] = static_cast<double>(client.ActiveCount());
}
BENCHMARK(BM_HttpPollIdle)->Arg(0)->Arg(1)->Arg(50);

}  // namespace
