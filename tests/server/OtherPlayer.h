#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TestHost.h"
#include "frame/AsyncTestKit.h"
#include "platform/net/SocketEvent.h"
#include "platform/net/SocketIOClient.h"

namespace standin {

// Steps frames, paced for the server, until `done` (frametest::StepPacedForPeer).
inline bool StepReal(engine::TestHost& host, const std::function<bool()>& done) { return frametest::StepPacedForPeer(host, done); }

struct Heard {
    std::string name;
    nlohmann::json argument;
};

// The other player of a friend room: a Socket.IO client of the test's own.
class OtherPlayer {
public:
    OtherPlayer() {
        platform::SocketOptions options;
        options.reconnection = false;
        object = engine::GameObject::Create("OtherPlayer");
        client = &object->AddComponent<platform::SocketIOClient>(options);
        client->OnAny([this](const platform::SocketEvent& event) { heard.push_back({std::string(event.Name()), event.Argument(0)}); });
    }

    void Connect(const std::string& url, const std::string& token) {
        const nlohmann::json auth = {{"userProfile", R"({"UserPk":1,"nickname":"Other"})"}, {"runtime-platform", "LinuxPlayer"},
                           {"custom-clientversion", "30224"}, {"roomCode", ""}};
        client->Connect(url, [auth] { return auth; }, {{"Custom-UserToken", token}});
    }

    const Heard* Last(const std::string& name) const {
        for (auto it = heard.rbegin(); it != heard.rend(); ++it)
            if (it->name == name) return &*it;
        return nullptr;
    }

    engine::Ref<engine::GameObject> object;
    platform::SocketIOClient* client = nullptr;
    std::vector<Heard> heard;
};

}  // namespace standin
