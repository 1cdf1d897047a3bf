#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>

#include "platform/net/WebSocketTransport.h"

namespace tests {

// The server's end of one websocket in the same process, for a Socket.IO client given it through
// SetTransportOpener: the frames a test scripts and the loss of the link reach the client from the io context,
// in the order given, as a network's would, and nothing reaches it once it has closed or aborted the transport.
// What the client sends is kept.
class ScriptedTransport final : public platform::WebSocketTransport {
public:
    ScriptedTransport(boost::asio::io_context& io, Listener* listener) : io(io), listener(listener) {}

    void Start() override {}
    void Send(std::string frame) override {
        if (open) sent.push_back(std::move(frame));
    }
    void SetReadLimit(std::size_t bytes) override { readLimit = bytes; }
    void Close() override { open = false; }
    void Abort() override { open = false; }

    // A text frame of the server; one past the read limit closes the connection, as the transport's read does.
    void Receive(std::string frame) {
        boost::asio::post(io, [self = Self(), frame = std::move(frame)] {
            if (!self->open) return;
            if (frame.size() > self->readLimit) return self->Lose("transport error");
            self->listener->OnText(frame);
        });
    }
    // The link drops.
    void Drop(std::string reason) {
        boost::asio::post(io, [self = Self(), reason = std::move(reason)] {
            if (self->open) self->Lose(reason);
        });
    }

    bool open = true;
    std::size_t readLimit = DefaultReadLimit;
    std::vector<std::string> sent;

private:
    std::shared_ptr<ScriptedTransport> Self() { return std::static_pointer_cast<ScriptedTransport>(shared_from_this()); }
    void Lose(const std::string& reason) {
        open = false;
        listener->OnLost(reason);
    }

    boost::asio::io_context& io;
    Listener* listener;
};

}  // namespace tests
