// What every request of the stand-in server has in common: a log line each, a 404 envelope and a warning
// for a path it does not know, the Socket.IO rooms on the same port; and the client's answer when the
// server named for the run is not there.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "fixtures/LoopbackHttpServer.h"
#include "frame/AsyncTestKit.h"
#include "net/ServerHosts.h"
#include "net/WebResponse.h"
#include "net/account/ApiLogin.h"
#include "platform/net/SocketIOClient.h"
#include "server/StandInServerTestKit.h"

namespace {

using standin::ProbeRequestGet;
using standin::StandInServerTest;

TEST_F(StandInServerTest, AnUnknownPathIsA404EnvelopeWithAWarningNamingIt) {
    const std::string token = SignUp();
    ProbeRequestGet request(Api("no/such/path"), token, 30, false);
    ASSERT_TRUE(Run(request));
    EXPECT_EQ(request.Response->ResponseCode, 404);
    EXPECT_FALSE(request.Response->IsSucceed);
    EXPECT_EQ(request.Response->Message, "The server has no GET /api/no/such/path.");
    EXPECT_EQ(standIn.LogLines("warning: no handler for GET /api/no/such/path (404)").size(), 1u) << standIn.Log();
    // One line a request, with the account but never its token.
    EXPECT_EQ(standIn.LogLines("POST /api/auth/signup 200").size(), 1u);
    EXPECT_EQ(standIn.LogLines("GET /api/no/such/path 404").size(), 1u);
    EXPECT_EQ(standIn.Log().find(token), std::string::npos);
}

// A path part that does not decode is refused, and the server goes on answering.
TEST_F(StandInServerTest, APathPartThatDoesNotDecodeIsRefusedAndTheServerGoesOn) {
    const std::string token = SignUp();
    ProbeRequestGet broken(Api("user/profile/%E0"), token, 30, false);
    ASSERT_TRUE(Run(broken));
    EXPECT_EQ(broken.Response->ResponseCode, 400);
    EXPECT_EQ(broken.Response->Message, "The path does not read.");
    ProbeRequestGet after(Api("item"), token, 30, false);
    ASSERT_TRUE(Run(after));
    EXPECT_TRUE(after.Response->IsSucceed) << standIn.Log();
    EXPECT_TRUE(standIn.Running());
}

// A wrong --server ends every API call in the network-error alert after its retries, never in a wait.
TEST_F(StandInServerTest, AServerThatIsNotThereEndsInTheNetworkErrorAlert) {
    StartGame();
    int port = 0;
    {
        tests::LoopbackHttpServer closed;  // a port that nobody listens on once this server is gone
        port = closed.Port();
    }
    ASSERT_TRUE(Tonvale::ServerHosts::SetServer("http://127.0.0.1:" + std::to_string(port)));
    Tonvale::Api::ApiLogin login("token");
    ASSERT_TRUE(Run(login));
    EXPECT_FALSE(login.Response->IsNetworkSucceed);
    EXPECT_EQ(AlertOnTop(), NetworkError());
}

TEST_F(StandInServerTest, TheRoomServerAnswersAConnectOnTheSamePort) {
    const std::string token = SignUp();
    auto object = engine::GameObject::Create("SocketManager");
    platform::SocketOptions options;
    options.reconnection = false;
    auto& client = object->AddComponent<platform::SocketIOClient>(options);
    std::vector<std::string> seen;
    client.OnAny([&](const platform::SocketEvent& event) { seen.emplace_back(event.Name()); });
    const nlohmann::json auth = {{"userProfile", R"({"UserPk":1,"nickname":"Mina"})"}, {"runtime-platform", "LinuxPlayer"},
                                 {"custom-clientversion", "30224"}, {"roomCode", ""}};
    std::string url = standIn.Url();
    url.replace(0, 4, "ws");  // http:// -> ws://
    ASSERT_TRUE(client.Connect(url, [auth] { return auth; }, {{"Custom-UserToken", token}}));
    const auto saw = [&](const char* name) { return std::find(seen.begin(), seen.end(), name) != seen.end(); };
    const auto stepUntil = [&](const std::function<bool()>& done) { return frametest::StepPacedForPeer(host, done); };
    ASSERT_TRUE(stepUntil([&] { return saw("connected"); })) << standIn.Log();
    EXPECT_EQ(standIn.LogLines("connected (user ").size(), 1u) << standIn.Log();
    EXPECT_EQ(standIn.LogLines(", client 30224)").size(), 1u) << standIn.Log();

    // The server names each event it has no handler for.
    client.Emit("noSuchEvent");
    EXPECT_TRUE(stepUntil([&] { return !standIn.LogLines("no room event handler for \"noSuchEvent\"").empty(); })) << standIn.Log();
    client.Disconnect();
}

}  // namespace
