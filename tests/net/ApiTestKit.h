#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Logger.h"
#include "fixtures/LoopbackHttpServer.h"
#include "frame/FrameTestKit.h"
#include "frame/localisation/L.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "models/account/UserProfile.h"
#include "net/ServerHosts.h"
#include "net/User.h"
#include "net/WebRequest.h"
#include "net/WebResponse.h"
#include "platform/Base64.h"
#include "platform/Gzip.h"
#include "platform/net/HttpClient.h"
#include "support/RecordNodes.h"

namespace apitest {

// A reply of the API with `data` in its envelope.
inline tests::ScriptedReply Reply(const nlohmann::json& data, int status = 200) {
    return tests::ScriptedReply{status, nlohmann::json{{"state", 0}, {"message", "server text"}, {"data", data}}.dump(),
                                "application/json"};
}

// A reply whose "data" is Base64 of gzip-compressed JSON, as the compressed requests read it; `keys`
// are set beside it in the envelope (the piggy-backed keys, or another "message").
inline tests::ScriptedReply CompressedReply(const nlohmann::json& data, const nlohmann::json& keys = nlohmann::json::object()) {
    nlohmann::json envelope = {{"state", 0}, {"message", ""},
                               {"data", platform::Base64::Encode(platform::Gzip::Compress(std::string_view(data.dump())))}};
    envelope.update(keys);
    return tests::ScriptedReply{200, envelope.dump(), "application/json"};
}

// The initial information's data with every required key, each list empty, and nothing optional.
inline nlohmann::json InitialInfoData() {
    nlohmann::json data = nlohmann::json::object();
    for (const char* key : {"items", "useritems", "bestRecords", "lunaticBestRecords", "maps", "tracks", "packs", "products",
                            "userproducts", "userPlaySkins", "userPlayDecos", "achievements", "missions", "labProducts",
                            "userLabProducts", "labMissions", "userLabMissions", "zoveChapters", "userZoveChapters", "zoveParts",
                            "userZoveParts", "zoveStages", "userZoveStages", "userfavorites"})
        data[key] = nlohmann::json::array();
    data["userProfile"] = tests::nodes::UserProfile({{"UserPk", 77}, {"nickname", "Lumi"}});
    data["metadata"] = nlohmann::json::parse(R"({
        "darkArea": {"cumulativeScorePercentageByPlayCount": [10]},
        "musicListCategories": {"difficulties": {"values": {"thumb": [], "multi": []}},
            "recommends": {"values": []}, "styles": {"values": []}, "brands": {"values": []}},
        "heart": {"veziradovova": {"max": 30, "regenTime": 600}},
        "bossDifficulties": {"thumb": 15, "multi": 16},
        "darkAreaSeasons": []
    })");
    return data;
}

// What one request must look like on the wire.
struct RequestShape {
    const char* name;
    std::function<std::unique_ptr<VodiVoza::WebRequest>()> make;
    const char* method;
    const char* path;
    tests::TextPairs fields;  // the form fields in the order sent
    std::optional<std::string> token;  // the "Custom-UserToken" header, or none at all
    int timeout;
    bool gzip = false;
};

// A running frame whose API host (and, unless set apart, content host) is a loopback server.
class ApiTest : public frametest::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        Tonvale::ServerHosts::Set(server.BaseUrl(), "http://content.invalid");
        engine::Logger::SetSink([this](engine::LogLevel, std::string_view line) { log += std::string(line) + "\n"; });
    }
    // The server stops sooner without connections kept alive to it.
    void TearDown() override {
        platform::HttpClient::Reset();
        FrameTest::TearDown();
    }

    // Sends on the frame task runner and steps until the callback ran (or the task was stopped).
    bool Run(VodiVoza::WebRequest& request, int maxFrames = 600) {
        bool called = false;
        VodiVoza::LoomTask::RunTask(request.Send([&](VodiVoza::WebResponse&) { called = true; }), VodiVoza::LoomTaskLevel::LEVEL_1);
        StepUntil([&] { return called || !VodiVoza::LoomTask::IsTaskRunning(VodiVoza::LoomTaskLevel::LEVEL_0); }, maxFrames);
        return called;
    }

    // Runs the task on the frame task runner and steps until it has ended.
    bool RunTask(engine::Task<void> task, int maxFrames = 600) {
        bool ended = false;
        VodiVoza::LoomTask::RunTask(MarkTaskEnded(std::move(task), &ended), VodiVoza::LoomTaskLevel::LEVEL_0);
        return StepUntil([&] { return ended; }, maxFrames);
    }
    static engine::Task<void> MarkTaskEnded(engine::Task<void> task, bool* ended) {
        co_await task;
        *ended = true;
    }

    // Steps frames, waiting briefly for the network between them, until `done`; false when it did not
    // happen in time.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 600) {
        return host.StepUntil(
            [&] {
                if (done()) return true;
                platform::HttpClient::Main().WaitForActivity(10);
                return false;
            },
            maxFrames);
    }

    // A signed-in user with a profile, as the current User.
    std::shared_ptr<Tonvale::User> SignedInUser() {
        auto user = std::make_shared<Tonvale::User>();
        user->Token = "tok";
        user->ID = 77;
        user->SetProfile(std::make_shared<Tonvale::Models::UserProfile>(77, "nick", "icon", "title", "border", "background", "character"));
        Tonvale::Global::SetUser(user);
        return user;
    }

    // Sends each request to a server that answers every path with an empty reply and checks what arrived.
    void ExpectShapes(const std::vector<RequestShape>& shapes) {
        for (const RequestShape& shape : shapes) {
            SCOPED_TRACE(shape.name);
            server.ClearRequests();
            server.On(shape.method, shape.path, Reply(nullptr));
            const std::unique_ptr<VodiVoza::WebRequest> request = shape.make();
            EXPECT_EQ(request->UseGZip, shape.gzip);
            ASSERT_TRUE(Run(*request));
            ASSERT_EQ(server.RequestCount(), 1u);
            const tests::RecordedRequest sent = server.LastRequest();
            EXPECT_EQ(sent.Method, shape.method);
            EXPECT_EQ(sent.Path, shape.path);
            EXPECT_EQ(sent.Query, "");
            EXPECT_EQ(sent.FormFields, shape.fields);
            if (shape.fields.empty()) {
                EXPECT_EQ(sent.Body, "");
            }
            EXPECT_EQ(sent.HasHeader("Custom-UserToken"), shape.token.has_value());
            EXPECT_EQ(sent.Header("Custom-UserToken"), shape.token.value_or(""));
            EXPECT_EQ(sent.Header("Custom-Timeout"), std::to_string(shape.timeout));
        }
    }

    static std::string NetworkError() { return Tonvale::L::Get("scene.message.networkerror"); }
    // The log tells of a reply whose records failed to read: `failure` is the quoted path and its reason.
    bool LoggedReadFailure(std::string_view failure) const {
        return log.find("record read failed at " + std::string(failure)) != std::string::npos;
    }

    tests::LoopbackHttpServer server;
    std::string log;
};

}  // namespace apitest
