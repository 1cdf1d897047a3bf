/*
 * Drives a SocketIOClient against a real Socket.IO server in a child process and checks
 * connecting, events, reconnection, limits and shutdown. The fixture starts the server and puts
 * the client on a game object, with a catch-all handler that appends events to `seen` and a log
 * sink that fills `logged`. Events are delivered while frames are stepped, so a test emits, steps
 * until a count changes and then checks arguments and state. Certain event names make the server
 * echo, drop the connection, fall silent or send raw frames. The delay calculation is tested by
 * itself, without a server.
 */
#include "platform/net/SocketIOClient.h"

#include <gtest/gtest.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Logger.h"
#include "engine/core/Task.h"
#include "engine/core/TestHost.h"
#include "engine/core/Time.h"
#include "frame/AsyncTestKit.h"
#include "platform/net/SocketIoTestServer.h"
#include "support/TestFolders.h"

namespace {

using nlohmann::json;
using platform::SocketEvent;
using platform::SocketIOClient;
using platform::SocketOptions;
using platform::SocketState;

// What a handler saw: the name and the arguments' JSON text.
struct Seen {
    std::string name;
    // An array with one element per argument, so an event without arguments has an empty array and
    // not null.
    json arguments;
};

// Reconnection quick and without jitter, so the tests wait little and the same each run.
SocketOptions QuickOptions() {
    SocketOptions options;
    options.reconnectionDelay = 0.05;
    // The first three waits, 0.05, 0.1 and 0.2, add up to 0.35 seconds, which fits into the 0.4
    // seconds a test steps to show that no retry comes.
    options.reconnectionDelayMax = 0.2;
    options.randomizationFactor = 0.0;
    options.connectTimeout = 5.0;
    return options;
}

// Holds paths and not contents: the server script takes both files as arguments, and the client
// reads the certificate file as an extra trusted one.
struct TestCertificate {
    std::string certificateFile;
    std::string keyFile;
};

// A self-signed certificate for the name "localhost" only, and its key, as PEM files in `folder`.
TestCertificate MakeCertificate(const std::string& folder) {
    TestCertificate files{folder + "/socket-cert.pem", folder + "/socket-key.pem"};
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = X509_new();
    // X.509 counts versions from zero, so 2 means version 3, the one that allows the extensions
    // added below.
    X509_set_version(certificate, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    // Valid from a minute ago for the next hour, so it can be used at once even if two clock
    // readings differ a little.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_set_pubkey(certificate, key);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
    // Issuer and subject are the same name, which makes the certificate its own issuer; a client
    // that trusts this file can then verify it without any other.
    X509_set_issuer_name(certificate, name);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    for (const auto& [nid, value] : {std::pair{NID_subject_alt_name, "DNS:localhost"}, std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
        X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
        X509_add_ext(certificate, extension, -1);
        // X509_add_ext stores a copy, so this one still has to be freed here.
        X509_EXTENSION_free(extension);
    }
    // The signature covers the fields and extensions set above, so signing has to come after them;
    // a change made later would make it invalid.
    X509_sign(certificate, key, EVP_sha256());
    BIO* out = BIO_new_file(files.certificateFile.c_str(), "w");
    PEM_write_bio_X509(out, certificate);
    BIO_free(out);
    out = BIO_new_file(files.keyFile.c_str(), "w");
    // No cipher is given, so the key is written unencrypted and the server can load it without a
    // passphrase.
    PEM_write_bio_PrivateKey(out, key, nullptr, nullptr, 0, nullptr, nullptr);
    BIO_free(out);
    X509_free(certificate);
    EVP_PKEY_free(key);
    return files;
}

// GoogleTest builds a new fixture for each test, so the server, the recorded events and the log
// lines start fresh. Within a test that loops over a table they are shared by the cases, which is
// why StartCase clears `seen` and cases destroy their client.
class SocketIoTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string error = server.Start();
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so no test goes on
        // without a server.
        ASSERT_EQ(error, "") << "the Socket.IO test server did not start";
        engine::Logger::SetSink([this](engine::LogLevel level, std::string_view line) {
            // Trace lines are left out because some tests require exactly one new line in
            // `logged`.
            if (level != engine::LogLevel::Trace) logged.emplace_back(line);
        });
    }

    // The recording handler is attached before any connect, so `seen` holds the first notice too.
    // `client` is pointed at the new component without destroying the former one; a test that
    // makes several clients destroys each object itself.
    SocketIOClient& MakeClient(SocketOptions options = QuickOptions()) {
        auto object = engine::GameObject::Create("SocketManager");
        client = &object->AddComponent<SocketIOClient>(std::move(options));
        client->OnAny([this](const SocketEvent& event) { Record(event); });
        return *client;
    }

    // The name is copied and the arguments are parsed from their text, so an entry stays usable
    // after the event is gone.
    void Record(const SocketEvent& event) { seen.push_back({std::string(event.Name()), json::parse(event.ToString())}); }

    // Steps frames until `done` holds, paced for the server that answers in real time (frametest::StepPacedForPeer);
    // gives up after `seconds` of real time, only a hang's by default.
    bool StepUntil(const std::function<bool()>& done, double seconds = frametest::kHangBound.count()) {
        return frametest::StepPacedForPeer(host, done, std::chrono::duration<double>(seconds));
    }
    // Steps for `seconds` of real time.
    void StepFor(double seconds) { StepUntil([] { return false; }, seconds); }

    // Waits usually take this count first and step until it has grown, so an event of the same
    // name recorded earlier can't end them too soon.
    int32_t Count(std::string_view name) const {
        int32_t count = 0;
        for (const auto& event : seen) count += event.name == name ? 1 : 0;
        return count;
    }
    // Searches from the newest event back. Null if there is none; the pointer goes into `seen`, so
    // it must not be kept across a step that may record more or across a clear.
    const Seen* Last(std::string_view name) const {
        for (auto it = seen.rbegin(); it != seen.rend(); ++it)
            if (it->name == name) return &*it;
        return nullptr;
    }
    // Looks through the lines of the whole test so far. A test that needs to know what one action
    // logged notes `logged.size()` beforehand.
    bool SawLogged(std::string_view part) const {
        for (const auto& line : logged)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    // A new client without reconnection, and a server (again) for a case of a table.
    void StartCase() {
        // A case before this one may have killed the server. One that still runs is kept with the
        // arguments it was started with, which the test of the 4096 byte limit relies on.
        if (!server.Running()) {
            ASSERT_EQ(server.Start(), "");
        }
        seen.clear();
        SocketOptions options = QuickOptions();
        // Without reconnection a lost connection ends in Disconnected, which the cases check, and
        // no later attempt adds events to `seen`.
        options.reconnection = false;
        MakeClient(options);
    }
    // Connects and waits for the server's "connected" event.
    void ConnectAndWait(const json& auth = json::object(), std::string_view path = {}) {
        const int32_t before = Count("connected");
        ASSERT_TRUE(client->Connect(server.Url(path), auth));
        ASSERT_TRUE(StepUntil([&] { return Count("connected") > before; })) << "never connected";
        ASSERT_EQ(client->State(), SocketState::Connected);
    }
    // Has the server send each frame bare, and waits for every warning. Bare frames bypass the server's own queue,
    // so they may come before or after its events.
    void SendBareAndAwaitWarnings(std::span<const char* const> frames, std::vector<const char*> warnings) {
        // The server's "raw" event sends the given text back as a frame of its own, so a test can
        // choose every character of what the client receives.
        for (const char* frame : frames) client->EmitString("raw", frame);
        // The result is not used: if the wait runs out, the loop below names each warning that is
        // missing.
        StepUntil([&] { return std::all_of(warnings.begin(), warnings.end(), [&](const char* w) { return SawLogged(w); }); });
        for (const char* warning : warnings) EXPECT_TRUE(SawLogged(warning)) << warning;
    }
    // Emits `name` with a string argument and waits for the server's echo of it.
    bool RoundTrip(std::string_view text) {
        const int32_t before = Count("echo");
        client->EmitString("echo", text);
        // Last is dereferenced only after the wait has succeeded, so there is an echo to point to.
        return StepUntil([&] { return Count("echo") > before; }) && Last("echo")->arguments == json::array({text});
    }

    tests::SocketIoTestServer server;
    engine::TestHost host;
    SocketIOClient* client = nullptr;
    std::vector<Seen> seen;
    std::vector<std::string> logged;
};

TEST_F(SocketIoTest, ConnectsWithAnAuthPayload) {
    MakeClient();
    EXPECT_EQ(client->State(), SocketState::Disconnected);
    // The profile is a string that holds JSON and the room code is empty; both must come back as
    // sent, neither parsed nor left out.
    const json auth = {{"userProfile", R"({"UserPk":7,"nickname":"Mina"})"},
                       {"runtime-platform", "LinuxPlayer"},
                       {"custom-clientversion", "30224"},
                       {"roomCode", ""}};
    ASSERT_TRUE(client->Connect(server.Url(), auth));
    // Connect returns true once the attempt has begun, not once it has succeeded; the result comes
    // later as an event.
    EXPECT_EQ(client->State(), SocketState::Connecting);
    ASSERT_TRUE(StepUntil([&] { return Count("connected") > 0; }));

    EXPECT_EQ(client->State(), SocketState::Connected);
    EXPECT_TRUE(client->Connected());
    EXPECT_FALSE(client->Id().empty());
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen[0].name, "connect");  // the client's own notice comes before any event
    EXPECT_EQ(Last("connected")->arguments, json::array({auth}));

    client->Emit("auth");
    ASSERT_TRUE(StepUntil([&] { return Count("auth") > 0; }));
    EXPECT_EQ(Last("auth")->arguments, json::array({auth}));
}

// Headers go with the upgrade of every attempt; one that would split the request is refused, connecting
// nowhere. The payload is asked for at each attempt.
TEST_F(SocketIoTest, ConnectsWithHeadersAndAPayloadAskedForEachAttempt) {
    MakeClient();
    int32_t asked = 0;
    // The counter shows which attempt asked for the payload: the two refused calls leave it at 0,
    // the first real connect sends 1 and the reconnection sends 2.
    const auto auth = [&asked] { return json{{"attempt", ++asked}}; };
    EXPECT_FALSE(client->Connect(server.Url(), auth, {{"Custom-UserToken", "a\r\nX-Injected: 1"}}));
    EXPECT_FALSE(client->Connect(server.Url(), auth, {{"", "value"}}));
    EXPECT_EQ(client->State(), SocketState::Disconnected);
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(SawLogged("a header holds a line break"));

    ASSERT_TRUE(client->Connect(server.Url(), auth, {{"Custom-UserToken", "token-1"}}));
    ASSERT_TRUE(StepUntil([&] { return Count("connected") > 0; }));
    EXPECT_EQ(Last("connected")->arguments, json::array({json{{"attempt", 1}}}));
    client->Emit("headers");
    ASSERT_TRUE(StepUntil([&] { return Count("headers") > 0; }));
    // Node.js reports header names in lower case, hence the lower-case lookup of Custom-UserToken.
    EXPECT_EQ(Last("headers")->arguments[0].value("custom-usertoken", ""), "token-1");
    EXPECT_FALSE(Last("headers")->arguments[0].contains("x-injected"));

    client->Emit("dropMe");  // a lost connection: the reconnection asks again
    ASSERT_TRUE(StepUntil([&] { return Count("connected") > 1; }));
    EXPECT_EQ(Last("connected")->arguments, json::array({json{{"attempt", 2}}}));
    client->Emit("headers");
    ASSERT_TRUE(StepUntil([&] { return Count("headers") > 1; }));
    EXPECT_EQ(Last("headers")->arguments[0].value("custom-usertoken", ""), "token-1");
}

TEST_F(SocketIoTest, ConnectsToANamespace) {
    MakeClient();
    // The path after the port names the namespace. The echo that follows shows that events emitted
    // later go to that namespace too, not just the connect.
    ConnectAndWait({{"roomCode", "AB12"}}, "/room");
    EXPECT_EQ(Last("connected")->arguments[0]["roomCode"], "AB12");
    EXPECT_TRUE(RoundTrip("in the room"));
}

TEST_F(SocketIoTest, EmitsAndReceivesJsonAndStringArguments) {
    MakeClient();
    ConnectAndWait();
    struct Case {
        const char* label;
        std::function<bool()> emit;
        json expected;  // the echo's arguments
    };
    // The nickname is UTF-8 text outside ASCII, so multi-byte characters are compared as well.
    // 12.5 has an exact binary form, so comparing it for equality after the trip is sound.
    const json profile = {{"UserPk", 7}, {"nickname", "\xEB\xAF\xB8\xEB\x82\x98"}, {"thumbAstralRating", 12.5}};
    // The same kind of text takes two ways: EmitString keeps {"a":1} as a string, while
    // EmitJsonText parses its text and sends an object. EmitArguments spreads its array, so four
    // elements arrive as four arguments and not as one array.
    const Case cases[] = {
        {"string", [&] { return client->EmitString("echo", "AB12"); }, json::array({"AB12"})},
        {"empty string", [&] { return client->EmitString("echo", ""); }, json::array({""})},
        {"string that looks like JSON", [&] { return client->EmitString("echo", "{\"a\":1}"); }, json::array({"{\"a\":1}"})},
        {"object", [&] { return client->Emit("echo", profile); }, json::array({profile})},
        {"JSON text", [&] { return client->EmitJsonText("echo", R"({"Rate":98.25,"Score":1000})"); },
         json::array({{{"Rate", 98.25}, {"Score", 1000}}})},
        {"no argument", [&] { return client->Emit("echo"); }, json::array()},
        {"several", [&] { return client->EmitArguments("echo", json::array({1, "two", nullptr, true})); },
         json::array({1, "two", nullptr, true})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const int32_t before = Count("echo");
        ASSERT_TRUE(c.emit());
        ASSERT_TRUE(StepUntil([&] { return Count("echo") > before; }));
        EXPECT_EQ(Last("echo")->arguments, c.expected);
    }

    // Bad input is refused at the edge and nothing is sent.
    EXPECT_FALSE(client->EmitJsonText("echo", "{\"Rate\":"));
    // The elements of the array become the arguments, so an object is refused here even though it
    // is valid JSON.
    EXPECT_FALSE(client->EmitArguments("echo", json::object()));
    EXPECT_TRUE(SawLogged("not JSON"));

    // The server emits by itself, with the arguments it was told.
    client->Emit("emitToClient", json{{"name", "startInfo"}, {"args", json::array({{{"publicKey", "<RSAKeyValue/>"}}, 3})}});
    ASSERT_TRUE(StepUntil([&] { return Count("startInfo") > 0; }));
    EXPECT_EQ(Last("startInfo")->arguments, json::array({{{"publicKey", "<RSAKeyValue/>"}}, 3}));
}

TEST_F(SocketIoTest, EventArgumentsReadAsTextOrJson) {
    MakeClient();
    std::vector<std::string> texts;
    client->On("echo", [&](const SocketEvent& event) {
        // Text gives a string without quotes, other JSON in compact form and a missing argument as
        // an empty string. The first echo therefore reads AB12, {"Rate":1.5} and 2, and the one
        // without arguments leaves both texts empty and counts 0.
        texts.push_back(event.Text(0) + "|" + event.Text(1) + "|" + std::to_string(event.Count()));
        // An index past the last argument yields a null value and does not throw.
        EXPECT_TRUE(event.Argument(5).is_null());
    });
    ConnectAndWait();
    client->EmitArguments("echo", json::array({"AB12", {{"Rate", 1.5}}}));
    client->Emit("echo");
    ASSERT_TRUE(StepUntil([&] { return texts.size() == 2; }));
    EXPECT_EQ(texts[0], R"(AB12|{"Rate":1.5}|2)");
    EXPECT_EQ(texts[1], "||0");
}

TEST_F(SocketIoTest, EventsEmittedWhileConnectingGoOutOnceConnected) {
    MakeClient();
    EXPECT_FALSE(client->EmitString("echo", "too early"));  // disconnected: dropped
    ASSERT_TRUE(client->Connect(server.Url(), json::object()));
    // The client is still connecting, so true means that the event was accepted and waits, not
    // that it was sent.
    EXPECT_TRUE(client->EmitString("echo", "first"));
    EXPECT_TRUE(client->EmitString("echo", "second"));
    ASSERT_TRUE(StepUntil([&] { return Count("echo") == 2; }));
    std::vector<json> echoes;
    for (const auto& event : seen)
        if (event.name == "echo") echoes.push_back(event.arguments[0]);
    // Order is kept, and "too early" is missing: an event refused while disconnected is not saved
    // for the next connection.
    EXPECT_EQ(echoes, (std::vector<json>{"first", "second"}));
}

// Both pointers lead to locals of the test, which must live until the task is done. The stored
// frame number tells when the waiting task ran again.
engine::Task<void> ResumeWhenSet(const bool* flag, int32_t* resumedFrame) {
    co_await engine::WaitUntil([flag] { return *flag; });
    *resumedFrame = engine::Time::FrameCount();
}

TEST_F(SocketIoTest, EventsArriveOnTheMainThreadAfterTheFramesTasks) {
    MakeClient();
    bool arrived = false;
    int32_t deliveredFrame = -1;
    int32_t resumedFrame = -1;
    std::thread::id handlerThread;
    client->On("playInfo", [&](const SocketEvent&) {
        arrived = true;
        deliveredFrame = engine::Time::FrameCount();
        handlerThread = std::this_thread::get_id();
    });
    ConnectAndWait();
    // Started before the emit, so the task is already waiting on the flag when the handler sets
    // it.
    const engine::TaskHandle waiting = engine::Run(ResumeWhenSet(&arrived, &resumedFrame));

    client->Emit("playInfo", json{{"Rate", 99.12}, {"Score", 1234.0}});
    ASSERT_TRUE(StepUntil([&] { return waiting.IsDone(); }));
    // StepUntil runs on this thread, so equal ids mean the handler ran inside a step.
    EXPECT_EQ(handlerThread, std::this_thread::get_id());
    // Delivered late in a frame, so a waiting task sees it in the next one, never half-way.
    EXPECT_EQ(resumedFrame, deliveredFrame + 1);
}

TEST_F(SocketIoTest, NamedHandlersRunBeforeTheCatchAll) {
    MakeClient();
    std::vector<std::string> order;
    client->On("joinRoom", [&](const SocketEvent& event) { order.push_back("room state " + event.Argument(0)["nickname"].get<std::string>()); });
    client->On("joinRoom", [&](const SocketEvent&) { order.push_back("second named"); });
    // MakeClient has already attached a catch-all that records events. This second one runs in the
    // same delivery, so `order` is complete by the time the wait on Count returns.
    client->OnAny([&](const SocketEvent& event) { order.push_back("screen " + std::string(event.Name())); });
    ConnectAndWait();
    // Connecting has already passed "connect" and "connected" through the catch-all, and these
    // must not mix with the events under test.
    order.clear();

    client->Emit("joinRoom", json{{"nickname", "Mina"}});
    ASSERT_TRUE(StepUntil([&] { return Count("joinRoom") > 0; }));
    EXPECT_EQ(order, (std::vector<std::string>{"room state Mina", "second named", "screen joinRoom"}));

    order.clear();
    client->Emit("enterMain");
    ASSERT_TRUE(StepUntil([&] { return Count("enterMain") > 0; }));
    EXPECT_EQ(order, (std::vector<std::string>{"screen enterMain"}));
}

TEST_F(SocketIoTest, RemovingAllHandlersFromAHandlerStopsTheDelivery) {
    MakeClient();
    std::vector<std::string> order;
    client->On("outFriend", [&](const SocketEvent&) {
        order.push_back("first");
        // This empties the handler list while the client is delivering from it. The second named
        // handler and the catch-all were still to run and must now be skipped.
        client->RemoveAllHandlers();
    });
    client->On("outFriend", [&](const SocketEvent&) { order.push_back("second"); });
    ConnectAndWait();

    client->Emit("outFriend");
    ASSERT_TRUE(StepUntil([&] { return !order.empty(); }));
    client->EmitString("echo", "after");
    // With no handler left nothing can signal that the echo came back, so the test steps for a
    // fixed time instead of waiting on a condition.
    StepFor(0.2);
    EXPECT_EQ(order, (std::vector<std::string>{"first"}));
    EXPECT_EQ(Count("outFriend"), 0);  // the catch-all went with the others
    EXPECT_EQ(Count("echo"), 0);

    // Handlers registered afterwards get the events again.
    client->OnAny([this](const SocketEvent& event) { Record(event); });
    EXPECT_TRUE(RoundTrip("again"));
}

TEST_F(SocketIoTest, AHandlerThatThrowsIsLoggedAndTheOthersStillRun) {
    MakeClient();
    client->On("echo", [](const SocketEvent&) { throw std::runtime_error("broken screen"); });
    ConnectAndWait();
    // RoundTrip depends on the catch-all, which runs after the named handlers, so it succeeds only
    // if delivery went on past the exception.
    EXPECT_TRUE(RoundTrip("still delivered"));
    EXPECT_TRUE(SawLogged("broken screen"));
}

TEST_F(SocketIoTest, SurvivesPingIntervals) {
    MakeClient(QuickOptions());
    ConnectAndWait();
    // The server pings every 300 ms and gives up 300 ms after an unanswered ping.
    StepFor(1.5);
    // 1.5 seconds hold about five ping intervals, so a client that left a ping unanswered would
    // have been cut off by now.
    EXPECT_EQ(Count("disconnect"), 0);
    EXPECT_EQ(Count("connect"), 1);
    EXPECT_EQ(client->State(), SocketState::Connected);
    EXPECT_TRUE(RoundTrip("still here"));
}

TEST_F(SocketIoTest, ReportsALostConnectionWithItsReason) {
    struct Case {
        const char* label;
        std::function<void()> cut;
        const char* reason;
    };
    // The reason separates a disconnect announced by the server from a connection that just closed
    // and from one that went quiet. A dropped connection and a dead server process both end the
    // transport, so they share a reason.
    const Case cases[] = {
        {"server disconnects", [this] { client->Emit("disconnectMe"); }, "io server disconnect"},
        {"connection drops", [this] { client->Emit("dropMe"); }, "transport close"},
        {"server dies", [this] { server.Kill(); }, "transport close"},
        {"server stops pinging", [this] { client->Emit("silence"); }, "ping timeout"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        StartCase();
        // A failed ASSERT inside StartCase returns from that helper alone, so the test has to stop
        // itself here before it uses `client`.
        ASSERT_FALSE(HasFatalFailure());
        ConnectAndWait();

        c.cut();
        ASSERT_TRUE(StepUntil([&] { return Count("disconnect") > 0; }));
        EXPECT_EQ(Last("disconnect")->arguments, json::array({c.reason}));
        EXPECT_EQ(client->State(), SocketState::Disconnected);
        EXPECT_FALSE(client->EmitString("echo", "gone"));
        // Destroying the object keeps this case's client from recording into `seen` during the
        // next one.
        engine::DestroyImmediate(&client->GetGameObject());
    }
}

TEST_F(SocketIoTest, ConnectErrorsAreReported) {
    struct Case {
        const char* label;
        // A function and not a string, because the address is needed after StartCase, which may
        // have started a new server on another port.
        std::function<std::string()> url;
        json auth;
        const char* messageStart;
    };
    const Case cases[] = {
        {"auth refused", [this] { return server.Url(); }, {{"reject", "bad token"}}, "bad token"},
        {"unknown namespace", [this] { return server.Url("/nowhere"); }, json::object(), "Invalid namespace"},
        {"nothing listens", [this] {
             // The address is built first and its server killed afterwards, so it names a port on
             // which nothing listens any more.
             const std::string url = server.Url();
             server.Kill();
             return url;
         }, json::object(), "cannot connect to 127.0.0.1:"},
        {"TLS to a plain server", [this] { return "wss://127.0.0.1:" + std::to_string(server.Port()); },
         json::object(), "TLS handshake failed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        StartCase();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(client->Connect(c.url(), c.auth));
        ASSERT_TRUE(StepUntil([&] { return Count("connect_error") > 0; }));
        // rfind with position 0 can match only at the start, so this is a prefix check. It leaves
        // the rest of the message open, such as the port that changes from run to run.
        EXPECT_EQ(Last("connect_error")->arguments[0].get<std::string>().rfind(c.messageStart, 0), 0u)
            << Last("connect_error")->arguments;
        EXPECT_EQ(client->State(), SocketState::Disconnected);
        EXPECT_EQ(Count("connect"), 0);
        engine::DestroyImmediate(&client->GetGameObject());
    }
}

TEST_F(SocketIoTest, SecureConnectionsCheckTheCertificateAndItsName) {
    const TestCertificate certificate = MakeCertificate(tests::TestFolders::Root());
    // SetUp has started a plain server, and Start refuses while one is running, so it has to go
    // before the TLS one can start.
    server.Kill();
    ASSERT_EQ(server.Start({"--tls", certificate.certificateFile, certificate.keyFile}), "");
    struct Case {
        const char* label;
        const char* host;
        // Whether the client is given the test's certificate as an extra trusted one. The failing
        // cases lack one condition each: the address is not in the trusted certificate, or the
        // name fits but the certificate is not trusted. Both surface as the same handshake error.
        bool trusted;
        const char* error;  // null when the connect succeeds
    };
    const Case cases[] = {
        {"trusted, by its name", "localhost", true, nullptr},
        {"trusted, by an address the certificate does not name", "127.0.0.1", true, "TLS handshake failed: certificate verify failed"},
        {"not trusted", "localhost", false, "TLS handshake failed: certificate verify failed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        seen.clear();
        SocketOptions options = QuickOptions();
        options.reconnection = false;
        if (c.trusted) options.extraCertificatesFile = certificate.certificateFile;
        MakeClient(options);
        ASSERT_TRUE(client->Connect(server.SecureUrl(c.host), {{"roomCode", "TLS"}}));
        if (!c.error) {
            ASSERT_TRUE(StepUntil([&] { return Count("connected") > 0; }));
            EXPECT_EQ(Last("connected")->arguments[0]["roomCode"], "TLS");
            EXPECT_TRUE(RoundTrip("over TLS"));
        } else {
            ASSERT_TRUE(StepUntil([&] { return Count("connect_error") > 0; }));
            EXPECT_EQ(Last("connect_error")->arguments[0].get<std::string>().rfind(c.error, 0), 0u) << Last("connect_error")->arguments;
            EXPECT_EQ(client->State(), SocketState::Disconnected);
        }
        engine::DestroyImmediate(&client->GetGameObject());
    }
}

// A refusal by the server is final even with reconnection on, unlike an attempt that fails to
// reach a server, which is tried again.
TEST_F(SocketIoTest, ARefusedConnectIsNotRetried) {
    MakeClient();  // reconnection on
    ASSERT_TRUE(client->Connect(server.Url(), {{"reject", "banned"}}));
    ASSERT_TRUE(StepUntil([&] { return Count("connect_error") > 0; }));
    StepFor(0.4);  // several reconnection delays
    EXPECT_EQ(Count("connect_error"), 1);
    EXPECT_EQ(client->State(), SocketState::Disconnected);
}

TEST_F(SocketIoTest, ReconnectsAfterALostConnection) {
    MakeClient();
    const json auth = {{"roomCode", "AB12"}};
    ConnectAndWait(auth);

    client->Emit("dropMe");
    ASSERT_TRUE(StepUntil([&] { return Count("disconnect") > 0; }));
    // The loss is reported as "disconnect", yet with reconnection on the state goes on to
    // Connecting and not to Disconnected.
    EXPECT_EQ(client->State(), SocketState::Connecting);
    ASSERT_TRUE(StepUntil([&] { return Count("connected") == 2; }));
    EXPECT_EQ(client->State(), SocketState::Connected);
    EXPECT_EQ(Count("connect"), 2);
    EXPECT_EQ(Last("connected")->arguments, json::array({auth}));  // the same auth payload again
    EXPECT_TRUE(RoundTrip("back again"));
}

TEST_F(SocketIoTest, KeepsRetryingWithBackOffUntilTheServerIsBack) {
    MakeClient();
    ConnectAndWait();
    server.Kill();
    ASSERT_TRUE(StepUntil([&] { return Count("disconnect") > 0; }));
    // Refused attempts after 0.05, 0.1, 0.2, 0.2 ... seconds.
    ASSERT_TRUE(StepUntil([&] { return Count("connect_error") >= 3; }));
    // Failed attempts are reported one by one as "connect_error" while the client as a whole still
    // counts as connecting.
    EXPECT_EQ(client->State(), SocketState::Connecting);
    EXPECT_EQ(Count("connect"), 1);

    // A new server on another port cannot be reached by the old address: switching reconnection
    // off ends the waiting.
    client->SetReconnection(false);
    const int32_t errors = Count("connect_error");
    // The wait's result is ignored because the next line checks the state itself. One second is
    // ample for delays of at most 0.2 seconds.
    StepUntil([&] { return client->State() == SocketState::Disconnected; }, 1.0);
    EXPECT_EQ(client->State(), SocketState::Disconnected);
    StepFor(0.3);
    EXPECT_LE(Count("connect_error"), errors + 1);  // at most the attempt already under way
    EXPECT_EQ(client->State(), SocketState::Disconnected);
}

// The expected values follow one formula: the base doubles per attempt, counted from 0, is capped
// at the maximum and is then scaled between 1 - factor and 1 + factor by the random number.
// Attempt 3 gives 8, capped to 5; with factor 0.5 and a random number near 1 that becomes almost
// 7.5, so the spread may exceed the maximum. A negative base gives 0.
TEST(SocketIoReconnection, DelayDoublesUpToTheMaximumAndIsSpread) {
    struct Case {
        double base, maximum, factor;
        int32_t attempt;
        double random, expected;
    };
    const Case cases[] = {
        {1.0, 5.0, 0.0, 0, 0.7, 1.0}, {1.0, 5.0, 0.0, 1, 0.7, 2.0}, {1.0, 5.0, 0.0, 2, 0.7, 4.0},
        {1.0, 5.0, 0.0, 3, 0.7, 5.0}, {1.0, 5.0, 0.0, 1000, 0.7, 5.0},  // capped, and no overflow
        {1.0, 5.0, 0.5, 0, 0.0, 0.5}, {1.0, 5.0, 0.5, 0, 0.5, 1.0}, {1.0, 5.0, 0.5, 3, 0.999999, 7.5 - 5e-6},
        {1.0, 5.0, 2.0, 0, 0.0, 0.0},  // a factor above 1 is taken as 1: never a negative wait
        {-1.0, 5.0, 0.0, 0, 0.5, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "attempt " << c.attempt << " factor " << c.factor << " random " << c.random);
        SocketOptions options;
        options.reconnectionDelay = c.base;
        options.reconnectionDelayMax = c.maximum;
        options.randomizationFactor = c.factor;
        // The random number is passed in, so the result is the same in each run.
        EXPECT_NEAR(SocketIOClient::ReconnectionDelay(options, c.attempt, c.random), c.expected, 1e-9);
    }
}

TEST_F(SocketIoTest, StaysDisconnectedWhenReconnectionIsOff) {
    SocketOptions options = QuickOptions();
    options.reconnection = false;
    MakeClient(options);
    EXPECT_FALSE(client->Reconnection());
    ConnectAndWait();
    client->Emit("dropMe");
    ASSERT_TRUE(StepUntil([&] { return Count("disconnect") > 0; }));
    StepFor(0.3);
    EXPECT_EQ(client->State(), SocketState::Disconnected);
    EXPECT_EQ(Count("connect"), 1);

    // Switched on, the next drop reconnects.
    client->SetReconnection(true);
    ConnectAndWait();
    client->Emit("dropMe");
    // The three are the first connection, the one this test made by hand after the drop, and the
    // automatic one after the second drop.
    ASSERT_TRUE(StepUntil([&] { return Count("connect") == 3; }));
    EXPECT_EQ(client->State(), SocketState::Connected);
}

TEST_F(SocketIoTest, DisconnectClosesAndNotifiesAtTheNextPoll) {
    MakeClient();
    ConnectAndWait();
    client->Disconnect();
    // The state changes inside the call, while the notice waits for the next step, so a handler is
    // not called from within Disconnect.
    EXPECT_EQ(client->State(), SocketState::Disconnected);
    EXPECT_EQ(Count("disconnect"), 0);
    host.Step();
    ASSERT_EQ(Count("disconnect"), 1);
    EXPECT_EQ(Last("disconnect")->arguments, json::array({"io client disconnect"}));
    StepFor(0.3);
    EXPECT_EQ(Count("connect"), 1);  // a client's own disconnect is never retried
    EXPECT_EQ(client->State(), SocketState::Disconnected);

    // Removing the handlers right after closing, as a leaving screen does, leaves nothing to deliver.
    ConnectAndWait();
    client->Disconnect();
    client->RemoveAllHandlers();
    client->OnAny([this](const SocketEvent& event) { Record(event); });
    host.Step(3);
    // Still the one from the first disconnect: the new catch-all was in place before the steps and
    // received nothing.
    EXPECT_EQ(Count("disconnect"), 1);

    // A connect after a connect starts over silently.
    ConnectAndWait({{"roomCode", "first"}});
    const int32_t disconnects = Count("disconnect");
    ASSERT_TRUE(client->Connect(server.Url(), {{"roomCode", "second"}}));
    // Waits for the payload and not for a count. The first connection has already recorded a
    // "connected" event, so Last is not null here.
    ASSERT_TRUE(StepUntil([&] { return Last("connected")->arguments[0]["roomCode"] == "second"; }));
    EXPECT_EQ(Count("disconnect"), disconnects);
}

TEST_F(SocketIoTest, MalformedFramesFromTheServerAreLoggedAndDropped) {
    MakeClient();
    ConnectAndWait();
    // In a text frame the leading 4 marks a message and the 2 after it an event, so 42 should be
    // followed by an array that starts with the event's name. 451- announces a binary event with
    // one attachment, and 9 is no packet type at all.
    const char* frames[] = {"42[\"unterminated", "42{\"not\":\"an array\"}", "9", "451-[\"file\",{\"_placeholder\":true,\"num\":0}]",
                            "42/elsewhere,[\"other namespace\"]"};
    // A binary frame can't be sent through the text of "raw", so it has its own event. Its warning
    // is the last in the list awaited below.
    client->EmitString("rawBinary", "bytes");
    SendBareAndAwaitWarnings(frames, {"dropped a malformed frame (payload is not JSON)", "dropped a malformed frame (event without a name)",
                                      "dropped a malformed frame (unknown engine packet type)",
                                      "dropped a malformed frame (binary attachments are not supported)",
                                      "dropped a packet for namespace /elsewhere", "dropped a binary frame"});
    EXPECT_EQ(seen.size(), 2u);  // "connect" and "connected": nothing of the frames reached a handler
    EXPECT_TRUE(RoundTrip("still connected"));
    EXPECT_EQ(client->State(), SocketState::Connected);
}

// The client's own notices cannot be told by the server: an event under one of their names is dropped, and so is
// a connect error once the connect is over, which would end the session with no "disconnect".
TEST_F(SocketIoTest, TheServerCannotSpeakForTheClientsOwnNotices) {
    MakeClient();
    ConnectAndWait();
    // The frames starting with 42 are ordinary events that borrow the notices' names; 44 is the
    // connect error packet, which has no place once the connection stands.
    const char* frames[] = {R"(42["disconnect","io server disconnect"])", R"(42["connect"])", R"(42["connect_error","spoofed"])",
                            R"(44{"message":"Not authorized"})"};
    SendBareAndAwaitWarnings(frames, {"dropped an event under the name of a notice of the client's own: disconnect",
                                      "dropped an event under the name of a notice of the client's own: connect",
                                      "dropped an event under the name of a notice of the client's own: connect_error",
                                      "dropped a connect error outside the connect"});
    EXPECT_EQ(Count("disconnect"), 0);
    EXPECT_EQ(Count("connect"), 1) << "the client's own, at the connect";
    EXPECT_EQ(Count("connect_error"), 0);
    EXPECT_TRUE(RoundTrip("still connected"));
    EXPECT_EQ(client->State(), SocketState::Connected);
}

// A frame past a bound closes the connection with one log line and ends as a lost connection does; up to
// the bound the frame is taken. The server announces its limit in its open packet.
TEST_F(SocketIoTest, FramesPastTheirBoundsCloseTheConnection) {
    // The limit is a start argument, so the server from SetUp is replaced by one that announces
    // 4096 bytes.
    server.Kill();
    ASSERT_EQ(server.Start({"--max-payload", "4096"}), "");
    struct Case {
        const char* label;
        std::function<void()> send;
        const char* logged;
    };
    // The first frame is one byte over the limit. In the second the array that holds the event
    // counts as a level too, so 64 inner arrays make 65 levels, one more than allowed.
    const Case cases[] = {
        {"a frame longer than the server's limit", [this] { client->Emit("rawOfSize", 4097); },
         "closed the connection: a frame was longer than the limit of 4096 bytes"},
        {"a payload nested too deep",
         [this] { client->EmitString("raw", "42[\"deep\"," + std::string(64, '[') + std::string(64, ']') + "]"); },
         "closed the connection: a payload nests deeper than 64 arrays and objects"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        StartCase();
        ASSERT_FALSE(HasFatalFailure());
        ConnectAndWait();
        client->Emit("rawOfSize", 4096);
        ASSERT_TRUE(StepUntil([&] { return Count("big") > 0; }));
        // The frame is 4096 bytes in all, and 42["big",""] takes 12 of them, which leaves 4084 for
        // the string.
        EXPECT_EQ(Last("big")->arguments[0].get<std::string>().size(), 4096u - std::string_view(R"(42["big",""])").size());
        // What the server would not take is not sent.
        EXPECT_FALSE(client->EmitString("echo", std::string(4096, 'x')));
        // The text alone has 4096 bytes and the frame around it adds more, so the whole is over
        // the limit. Unlike a received frame that is too long, this leaves the connection open.
        EXPECT_TRUE(SawLogged("are more than the server takes (4096)"));
        EXPECT_TRUE(RoundTrip("still connected"));

        // Noted just before sending, so that the check below can require exactly one new line for
        // the closing.
        const std::size_t before = logged.size();
        c.send();
        ASSERT_TRUE(StepUntil([&] { return Count("disconnect") > 0; }));
        EXPECT_EQ(Last("disconnect")->arguments, json::array({"transport error"}));
        EXPECT_EQ(client->State(), SocketState::Disconnected);
        ASSERT_EQ(logged.size(), before + 1);
        EXPECT_NE(logged.back().find(c.logged), std::string::npos) << logged.back();
        engine::DestroyImmediate(&client->GetGameObject());
    }
}

// Frames that arrive all at once, pings among them, are handled a poll's budget at a time, in order.
TEST_F(SocketIoTest, AFloodOfFramesIsHandledABudgetAPoll) {
    MakeClient();
    // Counts the delivered events by engine frame, to show how much a single poll handled.
    std::map<int32_t, int32_t> perFrame;
    std::vector<int32_t> groups;
    client->On("flood", [&](const SocketEvent& event) {
        ++perFrame[engine::Time::FrameCount()];
        groups.push_back(event.Argument(0).get<int32_t>());
    });
    ConnectAndWait();
    constexpr int32_t kGroups = 400;
    constexpr int32_t kPings = 15;  // and the event: 16 frames a group
    client->EmitArguments("flood", json::array({kGroups, kPings}));
    // 400 groups of 16 make 6400 frames, so the wait gets a longer bound of its own.
    ASSERT_TRUE(StepUntil([&] { return groups.size() == kGroups; }, 30.0)) << groups.size() << " groups";
    // A group is 16 frames with one event among them. The extra 1 is for a budget that starts in
    // the middle of a group: 40 frames, for example, hold two whole groups but can contain three
    // events.
    for (const auto& [frame, count] : perFrame) EXPECT_LE(count, SocketIOClient::MaxFramesPerPoll / (kPings + 1) + 1) << "frame " << frame;
    for (int32_t i = 0; i < kGroups; ++i) ASSERT_EQ(groups[i], i);
    EXPECT_EQ(Count("disconnect"), 0);
    EXPECT_TRUE(RoundTrip("after the flood"));
}

// A server that stops reading fills the queue of frames to go out: past its bound the connection closes with
// one log line, as a lost one, and the client reconnects.
TEST_F(SocketIoTest, APeerThatDoesNotReadIsCutOffAtTheQueuesBound) {
    MakeClient();
    ConnectAndWait();
    client->Emit("stopReading");
    // The server's answer shows that it has taken the command, so the frames sent from here on are
    // the ones it leaves unread.
    ASSERT_TRUE(StepUntil([&] { return Count("stopReading") > 0; }));
    const std::size_t before = logged.size();
    const std::string text(256 * 1024, 'x');
    // A frame's worth each frame, until the network's buffers and then the queue are full.
    ASSERT_TRUE(StepUntil([&] {
        // Emitting stops at the loss: the client is then reconnecting, and events accepted in that
        // state would be queued for the new connection.
        if (Count("disconnect") == 0) client->EmitString("fill", text);
        return Count("disconnect") > 0;
    }, 30.0));
    EXPECT_EQ(Last("disconnect")->arguments, json::array({"transport error"}));
    ASSERT_EQ(logged.size(), before + 1);
    EXPECT_NE(logged.back().find("closed the connection: "), std::string::npos) << logged.back();
    EXPECT_NE(logged.back().find(" bytes waited to go out"), std::string::npos) << logged.back();
    ASSERT_TRUE(StepUntil([&] { return Count("connected") == 2; }));
    EXPECT_TRUE(RoundTrip("back again"));
}

TEST_F(SocketIoTest, RefusesAddressesItCannotUse) {
    MakeClient();
    // These lack a usable scheme or host, have a port of 0, past 65535 or with a letter in it,
    // carry a user name, or have a bracketed address that is not closed or is followed by stray
    // text. Connect has to refuse them in the call itself, without a later "connect_error".
    const char* urls[] = {"127.0.0.1:3000", "ftp://127.0.0.1:21", "ws://", "ws://:80", "ws://host:0", "ws://host:65536",
                          "ws://host:8o", "ws://user@host", "ws://[::1", "ws://[::1]x"};
    for (const char* url : urls) {
        SCOPED_TRACE(url);
        EXPECT_FALSE(client->Connect(url, json::object()));
        EXPECT_EQ(client->State(), SocketState::Disconnected);
    }
    EXPECT_FALSE(client->Connect(server.Url(), json::array({1})));  // auth must be an object
    EXPECT_TRUE(SawLogged("the auth payload is not an object"));
}

TEST_F(SocketIoTest, DestroyingTheClientFromItsHandlerIsSafe) {
    MakeClient();
    // The handler destroys the component that is calling it, so the client must not touch its own
    // members after the handler returns.
    client->On("echo", [this](const SocketEvent&) { engine::DestroyImmediate(&client->GetGameObject()); });
    ConnectAndWait();
    client->EmitString("echo", "last words");
    // Named handlers run before the catch-all, so the echo may never be recorded. The wait
    // therefore also accepts that the object is gone, and looks it up by name because `client` is
    // stale by then.
    ASSERT_TRUE(StepUntil([&] { return Count("echo") > 0 || engine::GameObject::FindByName("SocketManager") == nullptr; }));
    // A few more frames give work still pending for the destroyed client a chance to show itself.
    host.Step(3);
    EXPECT_EQ(engine::GameObject::FindByName("SocketManager"), nullptr);
}

}  // namespace
