/*
 * Sends HTTP requests to a loopback server and checks the whole path: the headers and body that go
 * out, the retries, the reading of the reply envelope, the keys applied to the current user and
 * the alert the player sees. A test scripts a reply for a path, runs a probe request through the
 * frame loop, then looks at the response, the recorded requests, the log and the popup stack.
 * Popups, scenes, server hosts, settings and the current user are global, so tests set up or clear
 * the ones they depend on. Replies of 403 and 406 leave this path: the request ends without its
 * callback and the game restarts at login.
 */
#include "net/WebRequest.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Logger.h"
#include "engine/core/Time.h"
#include "fixtures/LoopbackHttpServer.h"
#include "frame/FrameTestKit.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/toasts/ToastTopMessageManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/CONSTANTS.h"
#include "frame/util/Global.h"
#include "models/account/UserProfile.h"
#include "models/catalogue/UserSuperBonusTrack.h"
#include "models/characters/UserCharacterAwaken.h"
#include "models/characters/UserConstellationCharacter.h"
#include "models/events/UserTeamCompetitionEvent.h"
#include "models/events/UserTeamCompetitionEventMission.h"
#include "models/items/RewardState.h"
#include "models/items/UserItem.h"
#include "models/json/JsonReader.h"
#include "models/json/ValueBounds.h"
#include "models/missions/Mission.h"
#include "models/missions/UserBattlePassMission.h"
#include "models/missions/UserMission.h"
#include "models/notices/ToastTopMessageInfo.h"
#include "net/ApiTestKit.h"
#include "net/ServerHosts.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "platform/Base64.h"
#include "platform/Files.h"
#include "platform/Gzip.h"
#include "platform/net/HttpClient.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"
#include "ui/kit/text/CRichText.h"
#include "support/ParsedJson.h"

namespace {

using tests::LoopbackHttpServer;
using tests::ScriptedReply;
using Tonvale::UI::PopupAlert;
using Tonvale::UI::PopupManager;
using VodiVoza::WebRequestGet;
using VodiVoza::WebRequestPost;
using VodiVoza::WebRequestPostJson;
using VodiVoza::WebResponse;

// A request whose data handler only counts its runs.
class ProbeGet : public WebRequestGet {
public:
    using WebRequestGet::WebRequestGet;
    // Expected to be 1 after a request that ended, however many attempts it took, and 0 when a
    // restart stopped its task.
    int finished = 0;

protected:
    engine::Task<void> Finished() override {
        ++finished;
        co_return;
    }
};

// The handler is empty because the form tests look at what the server received and not at the
// reply's data.
class ProbePost : public WebRequestPost {
public:
    using WebRequestPost::WebRequestPost;

protected:
    engine::Task<void> Finished() override { co_return; }
};

class ProbeJson : public WebRequestPostJson {
public:
    using WebRequestPostJson::WebRequestPostJson;

protected:
    engine::Task<void> Finished() override { co_return; }
};

ScriptedReply Envelope(int status, const std::string& body) { return ScriptedReply{status, body, "application/json"}; }

// The lines of the log that name `what`.
std::vector<std::string> LinesNaming(const std::string& log, std::string_view what) {
    std::vector<std::string> lines;
    // Each round starts one past the last newline. For "ab\ncd" the lines are 0 to 2 and 3 to 5,
    // the second ending at the log's size as no newline follows. A log that ends in a newline
    // gives no extra empty line, since start then equals the size.
    for (std::size_t start = 0, end = 0; start < log.size(); start = end + 1) {
        end = log.find('\n', start);
        if (end == std::string::npos) end = log.size();
        const std::string_view line(log.data() + start, end - start);
        if (line.find(what) != std::string_view::npos) lines.emplace_back(line);
    }
    return lines;
}

// A running frame with the game's templates, talking to an API host on loopback.
class RestClient : public apitest::ApiTest {
protected:
    // The host matters as much as the path: a URL on the API host carries the token and can alert,
    // while content and file URLs do neither.
    std::string Api(std::string_view path) const { return server.Url(std::string("/api/") + std::string(path)); }

    // The text of the top popup when it is an alert; "" when none is open.
    static std::string AlertOnTop() {
        // The cast also gives null when the top popup is of another kind, so "" means that no
        // alert text is on top and not that the stack is empty.
        auto* alert = dynamic_cast<PopupAlert*>(PopupManager::GetCurrentPopup());
        return alert && alert->TxtContent ? alert->TxtContent->text() : std::string();
    }
};

TEST_F(RestClient, RetriesOnlyWithoutAReplyWithGrowingTimeoutsAndOneRequestId) {
    StartGame();  // the game's popup stack shows the alerts
    // The final true makes the server drop the connection without replying. The 200 and the body
    // never arrive, which is why the response code below is 0.
    server.On("GET", "/api/flaky", ScriptedReply{200, "{}", "application/json", {}, 0.0, true});
    ProbeGet request(Api("flaky"), std::string("token-1"), 1, false);
    const double start = engine::Time::TimeSinceStartAsDouble();
    ASSERT_TRUE(Run(request));
    const double elapsed = engine::Time::TimeSinceStartAsDouble() - start;

    // One first try and three retries. With a base timeout of 1 the header reads 1, 2, 3 and 4,
    // while the request id stays the same, so the attempts can be recognised as one request.
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 4u);
    for (size_t i = 0; i < requests.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(requests[i].Header("Custom-Timeout"), std::to_string(i + 1));
        EXPECT_EQ(requests[i].Header("Custom-RequestId"), requests[0].Header("Custom-RequestId"));
    }
    EXPECT_EQ(requests[0].Header("Custom-RequestId").size(), 36u);
    // The pauses add up to 0.6 s; the tiny margin allows for rounding when two doubles are
    // subtracted.
    EXPECT_GE(elapsed, 0.6 - 1e-9);  // pauses of 0.1, 0.2 and 0.3 s between the attempts
    EXPECT_FALSE(request.Response->IsNetworkSucceed);
    EXPECT_FALSE(request.Response->IsSucceed);
    EXPECT_EQ(request.Response->ResponseCode, 0);
    // The data handler runs once for the whole request, after the last attempt, even though no
    // reply came.
    EXPECT_EQ(request.finished, 1);
    EXPECT_EQ(AlertOnTop(), NetworkError());  // an API call without a reply alerts
}

TEST_F(RestClient, ARefusedConnectionIsTriedFourTimesThenAlerts) {
    StartGame();  // the game's popup stack shows the alerts
    int port = 0;
    {
        LoopbackHttpServer closed;  // a port that nobody listens on once this server is gone
        port = closed.Port();
    }
    const std::string url = "http://127.0.0.1:" + std::to_string(port) + "/api/gone";
    // The API host is moved to the closed port as well. The alert is for API calls, so the URL has
    // to belong to that host for the last check to hold.
    Tonvale::ServerHosts::Set("http://127.0.0.1:" + std::to_string(port), "http://content.invalid");
    ProbeGet request(url, std::string("t"), 1, false);
    ASSERT_TRUE(Run(request));
    EXPECT_FALSE(request.Response->IsNetworkSucceed);
    EXPECT_EQ(request.Response->LoomWebRequest.Error, platform::HttpError::Refused);
    EXPECT_EQ(request.finished, 1);
    EXPECT_EQ(AlertOnTop(), NetworkError());
}

// A request that shows the loading view shows it from its first attempt to its last, and hides it
// before its reply is read (a reply's alert is not covered) and when its task is stopped.
TEST_F(RestClient, TheLoadingViewShowsWhileARequestIsPendingAndHidesOnEveryWayOut) {
    using VodiVoza::UI::SceneManager;
    StartGame();  // the game's loading view
    ASSERT_FALSE(SceneManager::IsLoading());
    // The delay of half a second leaves frames in which the reply is still awaited. The cut path
    // below gets no reply at all and keeps the view up through its retries.
    server.On("GET", "/api/late", ScriptedReply{200, R"({"state":0,"message":"","data":null})", "application/json", {}, 0.5});
    server.On("GET", "/api/cut", ScriptedReply{200, "{}", "application/json", {}, 0.0, true});
    for (const char* path : {"late", "cut"}) {
        SCOPED_TRACE(path);
        PopupManager::CloseAllPopup();
        ProbeGet request(Api(path), std::string("t"), 1, false);
        request.ShowsLoading = true;
        // Starts as true so that the check for false passes only if the callback ran and found the
        // view already hidden.
        bool loadingAtTheCallback = true;
        bool ended = false;
        VodiVoza::LoomTask::RunTask(request.Send([&](WebResponse&) { loadingAtTheCallback = SceneManager::IsLoading(); ended = true; }),
                                    VodiVoza::LoomTaskLevel::LEVEL_1);
        // No frame has been stepped since RunTask, so the view appears within that call and not a
        // frame later.
        EXPECT_TRUE(SceneManager::IsLoading());
        ASSERT_TRUE(StepUntil([&] { return server.RequestCount() > 0; }));
        EXPECT_TRUE(SceneManager::IsLoading()) << "while the reply is awaited";
        ASSERT_TRUE(StepUntil([&] { return ended; }));
        EXPECT_FALSE(loadingAtTheCallback);
        EXPECT_FALSE(SceneManager::IsLoading());
        // Without this the wait for the first request of the next path would be met at once by the
        // requests of this one.
        server.ClearRequests();
    }
    // Stopped in the middle of an attempt, as a restart stops every task.
    ProbeGet stopped(Api("late"), std::string("t"), 1, false);
    stopped.ShowsLoading = true;
    VodiVoza::LoomTask::RunTask(stopped.Send(), VodiVoza::LoomTaskLevel::LEVEL_1);
    // Waits until the server has the request, so that the stop lands in the middle of an attempt;
    // the reply is still held back by its delay.
    ASSERT_TRUE(StepUntil([&] { return server.RequestCount() > 0; }));
    EXPECT_TRUE(SceneManager::IsLoading());
    VodiVoza::LoomTask::StopAllTasks();
    host.Step(2);
    EXPECT_FALSE(SceneManager::IsLoading());
    // Being stopped is not the same as being done: the view is hidden although the request never
    // reaches its end.
    EXPECT_FALSE(stopped.IsDone());

    // Requests that do not ask for it never show it.
    ProbeGet plain(Api("late"), std::string("t"), 1, false);
    VodiVoza::LoomTask::RunTask(plain.Send(), VodiVoza::LoomTaskLevel::LEVEL_1);
    EXPECT_FALSE(SceneManager::IsLoading());
    ASSERT_TRUE(StepUntil([&] { return plain.IsDone(); }));
}

TEST_F(RestClient, AnAttemptThatTimesOutIsRetriedWithTwiceTheTime) {
    // The first reply is held for 1.5 s, longer than the 1 s of the first attempt, which therefore
    // counts as one without a reply. The retry gets the second scripted reply, which has no delay.
    server.OnSequence("GET", "/api/slow", {ScriptedReply{200, "", "application/json", {}, 1.5}, Envelope(200, R"({"state":0,"message":null,"data":1})")});
    ProbeGet request(Api("slow"), std::nullopt, 1, false);
    ASSERT_TRUE(Run(request, 2000));
    ASSERT_EQ(server.RequestCount(), 2u);
    EXPECT_TRUE(request.Response->IsSucceed);
    // The data here is a bare number and not an object, which is still a readable envelope.
    int64_t data = 0;
    EXPECT_TRUE(request.Response->Data().AsInteger(data));
    EXPECT_EQ(data, 1);
}

TEST_F(RestClient, CommonHeadersInOrderAndTheTokenOnlyForTheApiHost) {
    StartGame();  // the game's popup stack shows the alerts
    // The language and the platform are set by hand so that their headers have known values on any
    // machine.
    Tonvale::UserConfigs::Language.SetValue(std::string("ko"));
    engine::Application::SetPlatformOverride("Android");
    server.On("GET", "/api/me", Envelope(200, R"({"state":0,"message":"","data":{}})"));
    ProbeGet request(Api("me"), std::string("token-0"), 30, false);
    request.AddQuery("id", 7);
    request.AddQuery("name", "a b&c");
    ASSERT_TRUE(Run(request));
    const auto sent = server.LastRequest();
    EXPECT_EQ(sent.Header("Custom-UserToken"), "token-0");
    // The version is checked as a literal and against the constant, so raising CLIENT_VERSION
    // means changing this literal too.
    EXPECT_EQ(sent.Header("Custom-ClientVersion"), "30224");
    EXPECT_EQ(sent.Header("Custom-ClientVersion"), std::to_string(Tonvale::CONSTANTS::CLIENT_VERSION));
    EXPECT_EQ(sent.Header("Runtime-Platform"), "Android");
    EXPECT_EQ(sent.Header("Accept-Language"), "ko");
    EXPECT_EQ(sent.Header("Device-Identifier"), engine::Application::DeviceUniqueIdentifier());
    EXPECT_EQ(sent.Header("Custom-Timeout"), "30");
    EXPECT_EQ(sent.Header("Custom-RequestId").size(), 36u);
    // The common headers went out in this order, among those the HTTP client adds itself.
    const std::vector<std::string> common = {"Custom-UserToken", "Custom-ClientVersion", "Runtime-Platform", "Accept-Language",
                                             "Device-Identifier", "Custom-RequestId", "Custom-Timeout"};
    // Only the names in the list are kept, in the order they were sent. A common header that is
    // absent, repeated or out of place makes the two lists differ.
    std::vector<std::string> order;
    for (const auto& [name, value] : sent.Headers)
        if (std::find(common.begin(), common.end(), name) != common.end()) order.push_back(name);
    EXPECT_EQ(order, common);
    // A space goes out as %20 and the ampersand as %26. Left as it is, the ampersand would end the
    // value at "a b" and start another parameter.
    EXPECT_EQ(sent.Query, "id=7&name=a%20b%26c");

    // The sign-in requests send no token; the content host never gets one.
    server.On("GET", "/cover.png", ScriptedReply{200, "png"});
    ProbeGet signIn(Api("me"), std::nullopt, 30, false);
    ASSERT_TRUE(Run(signIn));
    EXPECT_FALSE(server.LastRequest().HasHeader("Custom-UserToken"));
    // From here the loopback server is the content host and the API lives elsewhere. The next
    // request is given a token all the same, which shows that the host decides whether it is sent.
    Tonvale::ServerHosts::Set("https://api.invalid", server.BaseUrl());
    ProbeGet content(server.Url("/cover.png"), std::string("token-2"), 30, false);
    ASSERT_TRUE(Run(content));
    EXPECT_FALSE(server.LastRequest().HasHeader("Custom-UserToken"));
    // The body "png" is no envelope, yet the request succeeds: outside the API the status alone
    // decides.
    EXPECT_TRUE(content.Response->IsSucceed);
    EXPECT_EQ(PopupManager::GetCurrentPopup(), nullptr);  // content downloads never alert
}

TEST_F(RestClient, RepliesByStatusAndBody) {
    StartGame();  // the game's popup stack shows the alerts
    struct Case {
        const char* name;
        ScriptedReply reply;
        bool succeed;
        // True where the reply could not be read as an envelope. An error that comes with a
        // readable envelope keeps the server's own message and raises no network alert.
        bool alert;
        const char* message;
        // Tells whether the body is JSON at all. It is true even for replies that fail as
        // envelopes, such as the one without data.
        bool json;
    };
    // Success takes a good status and an envelope with state, message and data; the value of state
    // does not decide, since the lowest 32-bit number still succeeds. A 204 has no body to read
    // and so fails with an alert. The state 4294967296 is 2^32 and would turn into 0 if it were
    // cut to 32 bits, so it has to be refused before any narrowing.
    const Case cases[] = {
        {"500 envelope", Envelope(500, R"({"state":9,"message":"server says no","data":null})"), false, false, "server says no", true},
        {"201", Envelope(201, R"({"state":0,"message":"made","data":{"id":3}})"), true, false, "made", true},
        {"204", ScriptedReply{204, ""}, false, true, "", false},
        {"HTML 200", ScriptedReply{200, "<html>maintenance</html>", "text/html"}, false, true, "", false},
        {"401 envelope", Envelope(401, R"({"state":1,"message":"refused","data":null})"), false, false, "refused", true},
        {"HTML 404", ScriptedReply{404, "<html>not here</html>", "text/html"}, false, true, "", false},
        {"envelope without data", Envelope(200, R"({"state":0,"message":""})"), false, true, "", true},
        // "state" is a 32-bit integer: one beyond that range is not narrowed into it.
        {"state of 32 bits", Envelope(200, R"({"state":-2147483648,"message":"m","data":null})"), true, false, "m", true},
        {"state past 32 bits", Envelope(200, R"({"state":4294967296,"message":"m","data":null})"), false, true, "", true},
        {"state below 32 bits", Envelope(200, R"({"state":-2147483649,"message":"m","data":null})"), false, true, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An alert left by the case before would otherwise be read as this one's.
        PopupManager::CloseAllPopup();
        server.On("GET", "/api/case", c.reply);
        ProbeGet request(Api("case"), std::string("t"), 30, false);
        ASSERT_TRUE(Run(request));
        EXPECT_TRUE(request.Response->IsNetworkSucceed);
        EXPECT_EQ(request.Response->IsSucceed, c.succeed);
        EXPECT_EQ(request.Response->ResponseCode, c.reply.Status);
        EXPECT_EQ(request.Response->Message, c.message);
        EXPECT_EQ(request.Response->BodyJson().HasNode(), c.json);
        EXPECT_EQ(AlertOnTop(), c.alert ? NetworkError() : std::string());
        // What alerts is what did not read; a caller may wait for that alert's close. That and a server
        // error are network failures; only the server's envelope of a client error refuses.
        EXPECT_EQ(request.Response->IsNetworkFailure(), c.alert || c.reply.Status >= 500);
        EXPECT_EQ(request.Response->NetworkErrorAlert() != nullptr, c.alert);
        EXPECT_EQ(server.RequestCount(), 1u);  // replies are never retried
        // Keeps the count of one request per case meaningful for the next round.
        server.ClearRequests();
    }
}

TEST_F(RestClient, CompressedDataIsBase64OfGzip) {
    StartGame();  // the game's popup stack shows the alerts
    // Compressed first and encoded second, since the gzip bytes could not stand in a JSON string.
    // The reader undoes the two in reverse order.
    const std::string data = platform::Base64::Encode(platform::Gzip::Compress(std::string_view(R"({"tracks":[1,2]})")));
    server.On("GET", "/api/initialinfo", Envelope(200, R"({"state":0,"message":"","data":")" + data + "\"}"));
    server.On("GET", "/api/broken", Envelope(200, R"({"state":0,"message":"","data":"not gzip"})"));
    // The last argument says that data is compressed. The envelope itself stays plain JSON, and
    // only its data string is unpacked, here into an object with the list 1, 2.
    ProbeGet request(Api("initialinfo"), std::string("t"), 30, true);
    ASSERT_TRUE(Run(request));
    EXPECT_TRUE(request.Response->IsSucceed);
    EXPECT_EQ(request.Response->Data().LongList("tracks"), (std::vector<int64_t>{1, 2}));

    // The envelope reads, but its data string does not unpack. That fails the whole reply, leaves
    // its body text empty and alerts like any unreadable reply.
    ProbeGet broken(Api("broken"), std::string("t"), 30, true);
    ASSERT_TRUE(Run(broken));
    EXPECT_FALSE(broken.Response->IsSucceed);
    EXPECT_EQ(broken.Response->BodyText(), "");
    EXPECT_EQ(AlertOnTop(), NetworkError());
}

TEST_F(RestClient, FormAndJsonBodies) {
    server.On("POST", "/api/form", Envelope(200, R"({"state":0,"message":"","data":null})"));
    ProbePost form(Api("form"), std::string("t"), 30, false);
    form.AddField("mode", 3);
    // A bool is written as "True" with a capital letter, and numbers are written as plain decimal
    // text.
    form.AddField("isLunatic", true);
    form.AddField("name", std::string("가 b"));
    form.AddField("mode", 4);  // keeps its place
    ASSERT_TRUE(Run(form));
    const auto sent = server.LastRequest();
    // Four calls leave three fields: the second "mode" replaces the 3 with 4 and stays in first
    // place.
    ASSERT_EQ(sent.FormFields.size(), 3u);
    EXPECT_EQ(sent.FormFields[0], (std::pair<std::string, std::string>{"mode", "4"}));
    EXPECT_EQ(sent.FormFields[1], (std::pair<std::string, std::string>{"isLunatic", "True"}));
    EXPECT_EQ(sent.FormFields[2], (std::pair<std::string, std::string>{"name", "가 b"}));

    // One piece of binary data makes the whole form multipart, so the plain field "a" is looked up
    // as a part as well.
    ProbePost multipart(Api("form"), std::string("t"), 30, false);
    multipart.AddField("a", 1);
    multipart.AddBinaryData("file", platform::Bytes{1, 2, 3});
    ASSERT_TRUE(Run(multipart));
    ASSERT_NE(server.LastRequest().Part("file"), nullptr);
    EXPECT_EQ(server.LastRequest().Part("file")->Data, std::string("\x01\x02\x03", 3));
    ASSERT_NE(server.LastRequest().Part("a"), nullptr);
    EXPECT_EQ(server.LastRequest().Part("a")->Data, "1");

    server.On("POST", "/api/json", Envelope(200, R"({"state":0,"message":"","data":null})"));
    ProbeJson json(Api("json"), std::string("t"), false);
    // The keys are out of alphabetical order on purpose of the check: nlohmann::json sorts object
    // keys, so text that had been parsed and written again would arrive with "a" first.
    json.SetJsonText(R"({"b":1,"a":2})");
    ASSERT_TRUE(Run(json));
    EXPECT_EQ(server.LastRequest().Body, R"({"b":1,"a":2})");
    EXPECT_EQ(server.LastRequest().Header("Content-Type"), "application/json");
    // No timeout was passed to this request; 30 is what it sends by itself.
    EXPECT_EQ(server.LastRequest().Header("Custom-Timeout"), "30");
}

TEST_F(RestClient, LocalFilesNeverAlert) {
    StartGame();  // the game's popup stack shows the alerts
    const std::string path = engine::Application::TemporaryCachePath() + "/page.html";
    ASSERT_TRUE(platform::Files::WriteAllText(path, "<html></html>"));
    ProbeGet request("file://" + path, std::nullopt, 30, false);
    ASSERT_TRUE(Run(request));
    // The page is not JSON, and for an API reply that would be a failure with an alert.
    EXPECT_TRUE(request.Response->IsSucceed);  // not an API reply: the status decides
    EXPECT_EQ(request.Response->BodyText(), "");
    EXPECT_EQ(PopupManager::GetCurrentPopup(), nullptr);
}

TEST_F(RestClient, ReplyLogsAreShortAndHideTokens) {
    const std::string secret = "s3cr3t-value";
    // The same value stands in the query and under two different keys of the body, and none of the
    // three may reach the log. The 3000 filler characters make the body longer than the whole log
    // is allowed to be, so a reply logged in full would fail the size check.
    server.On("GET", "/api/login", Envelope(400, R"({"state":1,"message":"bad","data":{"token":")" + secret +
                                                     R"(","userToken":")" + secret + "\",\"pad\":\"" + std::string(3000, 'x') + "\"}}"));
    ProbeGet request(Api("login") + "?token=" + secret, std::nullopt, 30, false);
    ASSERT_TRUE(Run(request));
    EXPECT_EQ(request.Response->Message, "bad");
    EXPECT_NE(log.find("web request error"), std::string::npos);
    EXPECT_EQ(log.find(secret), std::string::npos);
    EXPECT_LT(log.size(), 1500u);
}

TEST_F(RestClient, AReplyRecordThatDoesNotReadFailsTheReplyAndTheCallerHearsOfIt) {
    auto user = std::make_shared<Tonvale::User>();
    // The flag lets a reply's shared keys reach the user; the record that does not read arrives
    // under one of them.
    user->isReadyToReceiveInfo = true;
    Tonvale::Global::SetUser(user);
    server.On("GET", "/api/items", Envelope(200, R"({"state":0,"message":"","data":null,"updatedUserItems":[{"bad":1}]})"));
    ProbeGet request(Api("items"), std::string("t"), 30, false);
    ASSERT_TRUE(Run(request));  // the callback ran
    EXPECT_FALSE(request.Response->IsSucceed);
    // The player is told of a network error; the log names the record that did not read.
    EXPECT_EQ(request.Response->Message, NetworkError());
    EXPECT_NE(log.find("record read failed"), std::string::npos) << log;
    EXPECT_NE(log.find("userItem"), std::string::npos) << log;
    // The list was null before the reply and remains null: the failed read does not even leave an
    // empty list behind.
    EXPECT_FALSE(user->UserItems);
}

// A reply value outside what its field can mean, or server words past a message's length, make the reply
// unreadable: one log line, and nothing of it is applied, not even the good holding beside it.
TEST_F(RestClient, AReplyValueOutsideWhatItsFieldCanMeanChangesNothing) {
    using Tonvale::Models::LargestShownAmount;
    // The holding's pk is the item id plus 100, so item 11 has pk 111 and the two ids cannot be
    // mistaken for each other.
    const auto holding = [](int64_t itemID, int64_t amount, const nlohmann::json& gains = nlohmann::json::object()) {
        return tests::nodes::UpdatedUserItem({{"pk", 100 + itemID}, {"ItemPk", itemID}, {"amount", amount}}, gains);
    };
    struct Case {
        const char* name;
        nlohmann::json keys;  // over the envelope of a good holding of item 11 and an unread count of 3
        std::string logged;
    };
    // Where a holding is wrong, the good one of item 11 comes first, so applying records one by
    // one while reading would leave it behind and be noticed. The limits are tried one step past
    // the edge: the largest amount is 100000000000000 and the case sends 100000000000001. The long
    // message is 10 << 20, or 10485760, bytes and is logged as an unreadable reply and not as a
    // failed record.
    const Case cases[] = {
        {"an item amount of -2^63", {{"updatedUserItems", {holding(11, 4), holding(10, INT64_MIN)}}},
         "record read failed at \"userItem.amount\": is -9223372036854775808, not an amount"},
        {"an amount past the largest the game shows", {{"updatedUserItems", {holding(11, 4), holding(10, LargestShownAmount + 1)}}},
         "record read failed at \"userItem.amount\": is 100000000000001, not an amount"},
        {"a holding of item -1", {{"updatedUserItems", {holding(11, 4), holding(-1, 4)}}},
         "record read failed at \"userItem.ItemPk\": is -1, not an id"},
        {"a gain of -2^63", {{"updatedUserItems", {holding(11, 4), holding(10, 4, {{"defaultGainedAmount", INT64_MIN}})}}},
         "record read failed at \"defaultGainedAmount\""},
        {"an unread mail count below 0", {{"unreadMailCount", -1}}, "record read failed at \"unreadMailCount\": is -1, not a count"},
        {"a message of 10 MB", {{"message", std::string(10 << 20, 'm')}}, "unreadable reply of"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto user = SignedInUser();
        user->isReadyToReceiveInfo = true;
        // Differs from the 3 in the reply, so a count applied by mistake would show.
        user->Profile()->UnreadMailCount = 5;
        // The list is empty and not null, and its pointer is kept. An update puts another vector
        // in place, so an equal pointer afterwards proves that none took place.
        user->UserItems = std::make_shared<const std::vector<Tonvale::Models::UserItem>>();
        const auto holdings = user->UserItems;
        nlohmann::json body = {{"state", 0}, {"message", ""}, {"data", nullptr}, {"updatedUserItems", {holding(11, 4)}}, {"unreadMailCount", 3}};
        // Replaces whole top-level keys: a case with its own updatedUserItems loses the default
        // list but keeps the unread count of 3, which must then not be applied either.
        body.update(c.keys);
        server.On("GET", "/api/items", Envelope(200, body.dump()));
        // The log grows across the rounds, and the check for exactly one line must count this
        // reply alone.
        log.clear();
        ProbeGet request(Api("items"), std::string("t"), 30, false);
        ASSERT_TRUE(Run(request));
        EXPECT_FALSE(request.Response->IsSucceed);
        EXPECT_EQ(user->UserItems, holdings) << "no holding of the reply is kept";
        EXPECT_EQ(user->Profile()->UnreadMailCount, 5);
        // One line tells of the reply, and why.
        const std::vector<std::string> lines = LinesNaming(log, "/api/items");
        ASSERT_EQ(lines.size(), 1u) << log;
        EXPECT_NE(lines[0].find(c.logged), std::string::npos) << lines[0];
    }
    // The largest amount the game shows is an amount.
    auto user = SignedInUser();
    user->isReadyToReceiveInfo = true;
    user->UserItems = std::make_shared<const std::vector<Tonvale::Models::UserItem>>();
    // Both limits are met exactly, a message of LongestMessageBytes and the largest amount, and
    // the reply reads. The bounds are inclusive.
    const nlohmann::json body = {{"state", 0}, {"message", std::string(Tonvale::Models::LongestMessageBytes, 'm')}, {"data", nullptr},
                                 {"updatedUserItems", {holding(11, LargestShownAmount)}}};
    server.On("GET", "/api/items", Envelope(200, body.dump()));
    ProbeGet request(Api("items"), std::string("t"), 30, false);
    ASSERT_TRUE(Run(request));
    EXPECT_TRUE(request.Response->IsSucceed);
    ASSERT_EQ(user->UserItems->size(), 1u);
    EXPECT_EQ(user->UserItems->at(0).Amount, LargestShownAmount);
}

TEST_F(RestClient, KeysAnyReplyMayCarryApplyOnlyOnceReady) {
    // The banner list is static, so banners from elsewhere would spoil the checks for none and for
    // one.
    Tonvale::UI::ToastTopMessageManager::Reset();
    auto user = std::make_shared<Tonvale::User>();
    user->SetProfile(std::make_shared<Tonvale::Models::UserProfile>(1, "nick", "icon", "title", "border", "background", "character"));
    // The 5 can be told from the 3 the reply carries and from the 0 that an absent count gives.
    user->Profile()->UnreadMailCount = 5;
    // A held mission and team record whose changes in the reply raise banners.
    user->Missions = std::make_shared<const std::vector<Tonvale::Models::Mission>>(std::vector<Tonvale::Models::Mission>{
        Tonvale::Models::Mission(tests::ParsedJson(tests::nodes::Mission({{"pk", 100}, {"periodType", 1}})))});
    // Held in state 0, so that state 1 in the reply is a change. MissionPk 100 ties the record to
    // the mission set above, which the weekly banner comes from.
    user->UpdateUserMissions(tests::ParsedJson(tests::nodes::Completed(R"([{"pk": 1, "MissionPk": 100, "state": 0}])", tests::nodes::UserMission)));
    user->UpdateUserPerformerHurdleMissions(tests::ParsedJson(tests::nodes::Completed(R"([{"pk": 4, "state": 0}])", tests::nodes::UserPerformerHurdleMission)));
    user->UserItems = std::make_shared<const std::vector<Tonvale::Models::UserItem>>();
    Tonvale::Global::SetUser(user);
    // One reply with all the shared keys under test. Their spelling is not uniform, "usermissions"
    // being all lower case beside "userBattlePassMissions", and has to be matched as it stands.
    const nlohmann::json keys = {
        {"state", 0}, {"message", ""}, {"data", nullptr},
        {"userPerformerHurdleMissions", tests::nodes::Completed(R"([{"pk": 4, "state": 1}])", tests::nodes::UserPerformerHurdleMission)},
        {"unreadMailCount", 3},
        {"usermissions", tests::nodes::Completed(R"([{"pk": 1, "MissionPk": 100, "state": 1}])", tests::nodes::UserMission)},
        {"userBattlePassMissions", tests::nodes::Completed(R"([{"pk": 2, "BattlePassMissionPk": 7}])", tests::nodes::UserBattlePassMission)},
        {"updatedUserItems", {tests::nodes::UpdatedUserItem({{"pk", 9}, {"ItemPk", 10}, {"amount", 4}}, {})}},
        {"newFriendRequest", true},
        {"newConstellCharacters", tests::nodes::Completed(R"([{"pk": 11}, {"pk": 12}])", tests::nodes::UserConstellationCharacter)},
        {"newCharacterAwakens", tests::nodes::Completed(R"([{"pk": 21}])", tests::nodes::UserCharacterAwaken)},
        {"userTeamCompetitionEvent", tests::nodes::UserTeamCompetitionEvent({{"selectedTeamPk", 1}, {"point", 30}})},
        {"userSuperBonusTracks", tests::nodes::Completed(R"([{}, {}, {}])", tests::nodes::UserSuperBonusTrack)},
        {"userTeamCompetitionEventMissions",
         tests::nodes::Completed(R"([{"TeamCompetitionEventMissionPk": 8}])", tests::nodes::UserTeamCompetitionEventMission)},
    };
    server.On("GET", "/api/keys", Envelope(200, keys.dump()));
    // Has no unread count and no friend request, and its "usermissions" is an object where a list
    // is expected.
    server.On("GET", "/api/plain", Envelope(200, R"({"state":0,"message":"","data":null,"usermissions":{"pk":1}})"));

    ProbeGet signingIn(Api("keys"), std::string("t"), 30, false);
    ASSERT_TRUE(Run(signingIn));
    EXPECT_EQ(user->Profile()->UnreadMailCount, 5);  // not ready yet: nothing applied
    EXPECT_FALSE(user->isNewFriendRequest);
    EXPECT_FALSE(user->IsHurdleMissionClear);
    EXPECT_EQ(user->UserItems->size(), 0u);
    EXPECT_FALSE(user->UserBattlePassMissions);
    EXPECT_FALSE(user->UserTeamCompetitionEvent);
    EXPECT_TRUE(Tonvale::UI::ToastTopMessageManager::ToastTopMessageInfoList().empty());

    // The same reply is requested again with only this flag changed, so all that differs from the
    // first run is due to it.
    user->isReadyToReceiveInfo = true;
    const auto profile = user->Profile();
    ProbeGet applied(Api("keys"), std::string("t"), 30, false);
    ASSERT_TRUE(Run(applied));
    EXPECT_EQ(user->Profile(), profile);  // changed in place
    EXPECT_EQ(profile->UnreadMailCount, 3);
    EXPECT_TRUE(user->isNewFriendRequest);
    EXPECT_TRUE(user->IsHurdleMissionClear);
    // The reply's record has the pk of the held one and takes its place, so the size stays 1 and
    // only the state moves on.
    ASSERT_EQ(user->UserMissions()->size(), 1u);
    EXPECT_EQ(user->UserMissions()->at(0).MissionState, Tonvale::Models::RewardState::REWARD);
    // One banner, for the weekly mission; the hurdle mission's change shows in
    // IsHurdleMissionClear above.
    ASSERT_EQ(Tonvale::UI::ToastTopMessageManager::ToastTopMessageInfoList().size(), 1u);
    EXPECT_EQ(Tonvale::UI::ToastTopMessageManager::ToastTopMessageInfoList()[0]->ToastTopMessageType,
              Tonvale::Models::ToastTopMessageType::WEEKLY_MISSION);
    EXPECT_EQ(user->UserBattlePassMissions->size(), 1u);
    ASSERT_EQ(user->UserItems->size(), 1u);
    EXPECT_EQ(user->UserItems->at(0).Amount, 4);
    EXPECT_EQ(user->UserConstellationCharacters->size(), 2u);
    EXPECT_EQ(user->UserCharacterAwakens->size(), 1u);
    ASSERT_TRUE(user->UserTeamCompetitionEvent);
    EXPECT_EQ(user->UserTeamCompetitionEvent->Point, 30);
    EXPECT_EQ(user->UserSuperBonusTracks->size(), 3u);
    EXPECT_EQ(user->UserTeamCompetitionEventMissions->size(), 1u);

    const auto missions = user->UserMissions();
    ProbeGet plain(Api("plain"), std::string("t"), 30, false);
    ASSERT_TRUE(Run(plain));
    EXPECT_EQ(profile->UnreadMailCount, 0);  // an absent count resets it
    // Unlike the count, an absent friend request leaves the flag as it was.
    EXPECT_TRUE(user->isNewFriendRequest);
    EXPECT_EQ(user->UserMissions(), missions);  // a key that is no array is skipped
    Tonvale::UI::ToastTopMessageManager::Reset();
}

// HTTP 403 and 406 of the API stop everything and restart at the login scene.
TEST_F(RestClient, ServerRequestedRestartsAndUpdates) {
    struct Case {
        const char* name;
        int status;
        const char* action;  // the "clientAction" member, or empty
        // Whether the stored login token outlives the restart; where it does not, the stored value
        // reads back as "".
        bool tokenKept;
        bool storeOpened;
    };
    // Among the 406 replies, actions 2 and 3 keep the token, while action 1 and no action drop it,
    // as the 403 does. Action 2 is the only one here that opens the store.
    const Case cases[] = {
        {"403", 403, "", false, false},
        {"406 resource update", 406, "3", true, false},
        {"406 maintenance", 406, "1", false, false},
        {"406 without action", 406, "", false, false},
        {"406 forced update", 406, "2", true, true},
    };
    StartGame();
    int switches = 0;
    // Notices that carry no scene are not counted, so a higher number means that a scene was
    // really put in place.
    auto counting = VodiVoza::UI::SceneManager::OnSceneChangedObservable().Subscribe(
        [&](const engine::Ref<VodiVoza::UI::Scene>& scene) { switches += scene ? 1 : 0; });
    std::vector<std::string> opened;
    engine::Application::SetOpenUrlHandler([&](const std::string& url) { opened.push_back(url); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        opened.clear();
        PopupManager::CloseAllPopup();
        // Stored anew in each round, because a case that drops the token would leave none for the
        // next one to keep.
        Tonvale::UserConfigs::SaveUserToken("stored");
        Tonvale::Global::SetUser(std::make_shared<Tonvale::User>());
        // An empty action leaves the member out altogether, while "3" adds ,"clientAction":3 with
        // a number as its value.
        const std::string action = *c.action ? std::string(",\"clientAction\":") + c.action : std::string();
        server.On("GET", "/api/stop", Envelope(c.status, R"({"state":0,"message":"come back later","data":null)" + action + "}"));
        const int before = switches;

        ProbeGet request(Api("stop"), std::string("stored"), 30, false);
        EXPECT_FALSE(Run(request));  // the request's own task is stopped: no callback
        EXPECT_EQ(request.finished, 0);
        // Both conditions are needed. From the second case on the login scene is already the
        // current one, so its presence alone would be true before the restart; the higher count
        // shows that a new switch took place.
        ASSERT_TRUE(host.StepUntil([&] { return switches > before && Current<Tonvale::UI::SceneLogin2>() != nullptr; }, 30)) << log;
        host.Step();
        EXPECT_EQ(Tonvale::Global::User(), nullptr);
        EXPECT_EQ(Tonvale::UserConfigs::GetUserToken(), c.tokenKept ? "stored" : "");
        // The restart ends with a single popup that carries the server's own message and not the
        // network error text.
        ASSERT_EQ(PopupManager::Count(), 1);
        EXPECT_EQ(AlertOnTop(), "come back later");
        // The store opens only once the alert of a forced update has closed.
        EXPECT_TRUE(opened.empty());
        // Closed by a tap on its button, as a player would, since opening the store waits for the
        // alert to close.
        ASSERT_TRUE(host.Tap("Root/Canvas/PopupManager/POPUP.alert/Panel/ButtonOk"));
        host.Step();
        EXPECT_EQ(PopupManager::Count(), 0);
        EXPECT_EQ(opened.size(), c.storeOpened ? 1u : 0u);
    }
}

}  // namespace
