/*
 * Supplies scripted server replies and the fixture with which API requests are tested against a
 * loopback server. SetUp points the API host at that server and gathers the logger's lines in
 * `log`. A test then scripts a reply, starts a request or a task on the frame task runner and
 * steps frames until a flag shared with it by reference or pointer is set. ExpectShapes joins
 * these parts: for each row of its table it scripts a reply, sends through Run and compares what
 * the server recorded.
 */
#include "net/ApiTestKit.h"

#include <chrono>
#include <thread>

#include "frame/AsyncTestKit.h"

namespace apitest {

tests::ScriptedReply Reply(const nlohmann::json& data, int status) {
    // The envelope has state 0 whatever `status` is, so a test of a failing HTTP status still gets
    // a well-formed body. A null `data` is sent as "data": null, not left out.
    return tests::ScriptedReply{status, nlohmann::json{{"state", 0}, {"message", "server text"}, {"data", data}}.dump(),
                                "application/json"};
}

tests::ScriptedReply CompressedReply(const nlohmann::json& data, const nlohmann::json& keys) {
    // The JSON text is compressed first and then encoded, so a reader must undo the Base64 before
    // the gzip. The string_view points into the temporary from dump(), which lives only to the end
    // of this statement.
    nlohmann::json envelope = {{"state", 0}, {"message", ""},
                               {"data", platform::Base64::Encode(platform::Gzip::Compress(std::string_view(data.dump())))}};
    // Keys given here win over those already set: {"message": "x"} replaces the empty message.
    envelope.update(keys);
    return tests::ScriptedReply{200, envelope.dump(), "application/json"};
}

nlohmann::json InitialInfoData() {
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

void ApiTest::SetUp() {
    FrameTest::SetUp();
    // The second host is under `.invalid`, a reserved domain that does not resolve, so a request
    // sent there cannot reach a real server.
    Tonvale::ServerHosts::Set(server.BaseUrl(), "http://content.invalid");
    engine::Logger::SetSink([this](engine::LogLevel, std::string_view line) { log += std::string(line) + "\n"; });
}

void ApiTest::TearDown() {
    platform::HttpClient::Reset();
    FrameTest::TearDown();
}

// The result says whether the callback ran, not whether the request succeeded.
bool ApiTest::Run(VodiVoza::WebRequest& request, int maxFrames) {
    bool called = false;
    VodiVoza::LoomTask::RunTask(request.Send([&](VodiVoza::WebResponse&) { called = true; }), VodiVoza::LoomTaskLevel::LEVEL_1);
    StepUntil([&] { return called || !VodiVoza::LoomTask::IsTaskRunning(VodiVoza::LoomTaskLevel::LEVEL_0); }, maxFrames);
    return called;
}

bool ApiTest::RunTask(engine::Task<void> task, int maxFrames) {
    bool ended = false;
    VodiVoza::LoomTask::RunTask(MarkTaskEnded(std::move(task), &ended), VodiVoza::LoomTaskLevel::LEVEL_0);
    return StepUntil([&] { return ended; }, maxFrames);
}

// The parameters live in the coroutine's frame, so the moved-in task lasts as long as this
// wrapper. The flag is set only once the await returns, so a task that never finishes makes
// RunTask give up after its frames.
engine::Task<void> ApiTest::MarkTaskEnded(engine::Task<void> task, bool* ended) {
    co_await task;
    *ended = true;
}

bool ApiTest::StepUntil(const std::function<bool()>& done, int maxFrames) {
    return frametest::StepAwaiting(host, done, maxFrames == UntilLoaded ? 600 : maxFrames);
}

bool ApiTest::StepUntilPaced(const std::function<bool()>& done, int maxFrames) {
    return StepUntil(
        [&] {
            // Asks before it sleeps, so a condition already met costs no pause.
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));  // wall-clock: a Socket.IO peer's pace
            return false;
        },
        maxFrames);
}

std::shared_ptr<Tonvale::User> ApiTest::SignedInUser() {
    auto user = std::make_shared<Tonvale::User>();
    user->Token = "tok";
    user->ID = 77;
    user->SetProfile(std::make_shared<Tonvale::Models::UserProfile>(77, "nick", "icon", "title", "border", "background", "character"));
    Tonvale::Global::SetUser(user);
    return user;
}

void ApiTest::ExpectShapes(const std::vector<RequestShape>& shapes) {
    for (const RequestShape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        // Forgets the earlier rows' requests, so that the count of 1 below is this row's own.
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
        // A token of "" demands the header with an empty value, while nullopt demands that it is
        // absent. The comparison of values alone could not tell the two apart.
        EXPECT_EQ(sent.HasHeader("Custom-UserToken"), shape.token.has_value());
        EXPECT_EQ(sent.Header("Custom-UserToken"), shape.token.value_or(""));
        EXPECT_EQ(sent.Header("Custom-Timeout"), std::to_string(shape.timeout));
    }
}

std::string ApiTest::NetworkError() { return Tonvale::L::Get("scene.message.networkerror"); }

// Matches `failure` as the start of what follows "record read failed at ", so a path without its
// reason is enough.
bool ApiTest::LoggedReadFailure(std::string_view failure) const {
    return log.find("record read failed at " + std::string(failure)) != std::string::npos;
}

}  // namespace apitest
