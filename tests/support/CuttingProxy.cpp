/*
 * Forwards loopback TCP connections to a target port, with a settable delay and with cuts on
 * demand. One thread does all the socket traffic: it pairs each accepted client with a connection
 * to the target and moves bytes through two timed queues, one per direction. Other threads only
 * leave the delay and the cut under the mutex, and the serving thread picks them up in its next
 * round.
 */
#include "support/CuttingProxy.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <deque>
#include <memory>
#include <vector>

namespace tests {

namespace {

using Clock = std::chrono::steady_clock;

struct Chunk {
    Clock::time_point due;
    std::string bytes;
};

// One direction of a connection: what was read from one side, held until due, for the other side.
struct Lane {
    // Both descriptors are borrowed: the Connection closes them, and its two lanes name the same
    // pair in opposite order.
    int from = -1;
    int to = -1;
    std::deque<Chunk> held;
    bool ended = false;  // `from` has closed; the lane drains and then the connection closes
};

struct Connection {
    int client = -1;
    int server = -1;
    Lane up;
    Lane down;

    ~Connection() {
        if (client >= 0) ::close(client);
        if (server >= 0) ::close(server);
    }
    // One drained direction ends the whole connection. If the server answers and closes, the
    // answer held in `down` is still delivered, then whatever `up` holds is dropped.
    bool Finished() const {
        return (up.ended && up.held.empty()) || (down.ended && down.held.empty());
    }
};

// One thread serves every socket in turn, so none may block it. TCP_NODELAY keeps small writes
// from being held back on top of the set delay.
void NonBlocking(int fd) {
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    const int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
}

sockaddr_in Loopback(uint16_t port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

int ConnectTo(uint16_t port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    const sockaddr_in address = Loopback(port);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    // Made non-blocking only after connect, which therefore reports its final result instead of
    // EINPROGRESS.
    NonBlocking(fd);
    return fd;
}

// Reads what `lane.from` has; false at its end or on an error.
bool ReadInto(Lane& lane, Clock::duration delay) {
    char buffer[16384];
    // Reads until EAGAIN, which relies on a non-blocking socket. A recv of 0, the peer's orderly
    // close, falls through to the final false.
    for (;;) {
        const ssize_t got = ::recv(lane.from, buffer, sizeof buffer, 0);
        if (got > 0) {
            lane.held.push_back({Clock::now() + delay, std::string(buffer, static_cast<size_t>(got))});
            continue;
        }
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;
        if (got < 0 && errno == EINTR) continue;
        return false;
    }
}

// Writes what is due; false when the other side is gone.
bool WriteDue(Lane& lane) {
    const auto now = Clock::now();
    // Looking only at the front keeps the byte order when the delay drops: a chunk read at 0 ms
    // with a 200 ms delay is due at 200, and one read at 50 ms without delay waits behind it.
    while (!lane.held.empty() && lane.held.front().due <= now) {
        std::string& bytes = lane.held.front().bytes;
        const ssize_t sent = ::send(lane.to, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return true;
            return false;
        }
        // After a short send the rest stays in front, still due: of 16384 bytes with 10000 sent,
        // 6384 wait for a later round.
        bytes.erase(0, static_cast<size_t>(sent));
        if (!bytes.empty()) return true;
        lane.held.pop_front();
    }
    return true;
}

}  // namespace

CuttingProxy::~CuttingProxy() {
    stopping = true;
    // Joined before the close because the thread still polls the listener.
    if (thread.joinable()) thread.join();
    if (listener >= 0) ::close(listener);
}

std::string CuttingProxy::Start(uint16_t targetPort) {
    target = targetPort;
    listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener < 0) return std::string("socket: ") + std::strerror(errno);
    const int one = 1;
    ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    // Port 0 lets the kernel pick a free port, which getsockname reads back for Url.
    sockaddr_in address = Loopback(0);
    if (::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return std::string("bind: ") + std::strerror(errno);
    if (::listen(listener, 64) != 0) return std::string("listen: ") + std::strerror(errno);
    socklen_t length = sizeof address;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    NonBlocking(listener);
    thread = std::thread([this] { Serve(); });
    return {};
}

std::string CuttingProxy::Url() const { return "http://127.0.0.1:" + std::to_string(port); }

void CuttingProxy::SetDelay(std::chrono::milliseconds value) {
    const std::lock_guard lock(mutex);
    delay = value;
}

void CuttingProxy::Cut(std::chrono::milliseconds length) {
    const std::lock_guard lock(mutex);
    // A new cut replaces the old end: 100 ms right after 500 ms ends after 100. `cutNow` drops the
    // open connections even when the time is over before the next round.
    cutUntil = Clock::now() + length;
    cutNow = true;
}

bool CuttingProxy::Cutting() const {
    const std::lock_guard lock(mutex);
    return Clock::now() < cutUntil;
}

void CuttingProxy::Serve() {
    std::vector<std::unique_ptr<Connection>> connections;
    while (!stopping) {
        Clock::duration lag;
        bool cutting = false;
        {
            const std::lock_guard lock(mutex);
            lag = delay;
            cutting = Clock::now() < cutUntil;
            if (cutNow) {
                cutNow = false;
                connections.clear();  // closes both sides of each
            }
        }
        // Only the listener's result is read below. The 2 ms limit on poll lets held chunks go out
        // on time when no socket stirs.
        std::vector<pollfd> watched{{listener, POLLIN, 0}};
        for (const auto& connection : connections) {
            watched.push_back({connection->client, POLLIN, 0});
            watched.push_back({connection->server, POLLIN, 0});
        }
        ::poll(watched.data(), watched.size(), 2);

        if (watched[0].revents & POLLIN) {
            for (;;) {
                const int accepted = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
                if (accepted < 0) break;
                if (cutting) {
                    // During a cut the client's connect can still succeed, but it is closed at
                    // once and the target never hears of it.
                    ++refused;
                    ::close(accepted);
                    continue;
                }
                const int upstream = ConnectTo(target);
                if (upstream < 0) {
                    ::close(accepted);
                    continue;
                }
                NonBlocking(accepted);
                auto connection = std::make_unique<Connection>();
                connection->client = accepted;
                connection->server = upstream;
                connection->up = {accepted, upstream, {}, false};
                connection->down = {upstream, accepted, {}, false};
                connections.push_back(std::move(connection));
                ++forwarded;
            }
        }
        for (size_t i = 0; i < connections.size(); ++i) {
            Connection& connection = *connections[i];
            if (!connection.up.ended && !ReadInto(connection.up, lag)) connection.up.ended = true;
            if (!connection.down.ended && !ReadInto(connection.down, lag)) connection.down.ended = true;
            // The receiver is gone, so its bytes are dropped and the lane coming from it is ended;
            // the connection closes once that lane has drained.
            if (!WriteDue(connection.up)) connection.down.ended = true, connection.up.held.clear();
            if (!WriteDue(connection.down)) connection.up.ended = true, connection.down.held.clear();
        }
        std::erase_if(connections, [](const std::unique_ptr<Connection>& connection) { return connection->Finished(); });
    }
}

}  // namespace tests
