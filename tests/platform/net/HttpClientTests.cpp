/*
 * Drives the HTTP client against servers inside the test process and checks both what the caller
 * gets back and what went over the connection. A typical test scripts a reply with On, starts a
 * request, steps the test host's frames until the transfer is done, then reads the response and
 * the request the server recorded. Nothing completes by blocking: the frames move the client on,
 * and the stepping helper waits on its sockets in between. TLS checks use servers with their own
 * certificates, and a bare socket listener is used where the exact header bytes matter. The last
 * tests cover awaiting a request from a task and the shared main client.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "engine/core/TestHost.h"
#include "fixtures/LoopbackHttpServer.h"
#include "platform/net/HttpClient.h"
#include "support/TestFolders.h"

using namespace platform;
using tests::LoopbackHttpServer;
using tests::ScriptedReply;

namespace {

// Bytes that are not text: zeros, high bytes and line breaks.
std::string BinaryBytes(std::size_t size) {
    // The content depends only on the index, so a failure repeats exactly: byte 0 is 0 and byte 1
    // is 7919 & 0xFF = 239. Without i / 251 the pattern would repeat each 256 bytes, and a lost or
    // swapped stretch of that length could go unnoticed.
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7919 + i / 251) & 0xFF);
    return bytes;
}

// Built from the range, not from a C string, so zero bytes in the body are kept.
std::string TextOf(std::span<const uint8_t> bytes) { return std::string(bytes.begin(), bytes.end()); }

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file, so it can be read as soon as this returns. Binary mode keeps the line breaks as they
    // are.
    std::ofstream(path, std::ios::binary) << bytes;
}

// Steps frames until `done` holds; between frames it waits, briefly, on the client's sockets, so
// the number of frames stays small while the server works.
template <class Done>
bool StepWithSockets(engine::TestHost& host, HttpClient& client, Done done, int32_t maxFrames = 400) {
    // `done` is asked before waiting, so a finished transfer costs no further wait. The frame
    // limit turns a transfer that never ends into a failed test instead of a hang.
    return host.StepUntil(
        [&] {
            if (done()) return true;
            client.WaitForActivity(10);
            return false;
        },
        maxFrames);
}

// A client of its own per test, on the test host's frames, against a server inside this process.
class HttpClientTest : public ::testing::Test {
protected:
    bool StepUntilDone(const HttpTransfer& transfer, int32_t maxFrames = 400) {
        return StepWithSockets(host, client, [&] { return transfer.IsDone(); }, maxFrames);
    }

    // Uses EXPECT because gtest's ASSERT macros return without a value and cannot stand in a
    // function that returns one. A transfer that runs out of frames is therefore reported here,
    // and the caller's own checks still run.
    HttpResponse Fetch(HttpRequest request) {
        auto transfer = client.Start(std::move(request));
        EXPECT_TRUE(StepUntilDone(transfer));
        return transfer.TakeResponse();
    }

    // Members are destroyed in reverse order: the client goes first, while the server and the host
    // it was stepped with still exist. Keep this order when adding members.
    engine::TestHost host;
    LoopbackHttpServer server;
    HttpClient client;
};

TEST_F(HttpClientTest, GetSendsHeadersAndQueryAndReturnsStatusBodyAndHeaders) {
    server.On("GET", "/api/hello", {.Status = 200, .Body = "hello there", .Headers = {{"X-Reply", "yes"}}});
    auto response = Fetch(HttpRequest::Get(server.Url("/api/hello?pk=12&name=a%20b"))
                              .SetHeader("Custom-UserToken", "token-1")
                              .SetTimeout(5));

    EXPECT_FALSE(response.IsConnectionError());
    EXPECT_EQ(response.Status, 200);
    EXPECT_EQ(response.Text(), "hello there");
    EXPECT_EQ(TextOf(response.Body()), "hello there");
    EXPECT_EQ(response.Header("x-reply"), "yes");   // any case
    EXPECT_EQ(response.Header("X-REPLY"), "yes");
    // The script sets no content type, so this is the loopback server's default reaching the
    // client.
    EXPECT_EQ(response.Header("Content-Type"), "text/plain");
    EXPECT_EQ(response.Header("X-Absent"), "");

    auto request = server.LastRequest();
    EXPECT_EQ(request.Method, "GET");
    EXPECT_EQ(request.Path, "/api/hello");
    // The query must arrive as it was written: %20 is neither decoded nor escaped a second time.
    EXPECT_EQ(request.Query, "pk=12&name=a%20b");
    EXPECT_EQ(request.Header("Custom-UserToken"), "token-1");
    EXPECT_FALSE(request.HasHeader("Expect"));
}

TEST_F(HttpClientTest, PostUrlEncodedFormArrivesDecodedInOrder) {
    server.On("POST", "/api/form", {.Body = "ok"});
    // The values hold characters that have a meaning in a form body. Sent unescaped, "Ann & Bob=1"
    // would split at the & into two fields, and the + in "a+b c/d?e" would be read as a space. The
    // empty value checks that such a field is still sent.
    auto response = Fetch(HttpRequest::PostForm(server.Url("/api/form"), {{"name", "Ann & Bob=1"},
                                                                          {"text", "a+b c/d?e"},
                                                                          {"utf8", "\xED\x95\x9C\xEA\xB8\x80"},
                                                                          {"empty", ""},
                                                                          {"name2", "x"}})
                              .SetHeader("Custom-ClientVersion", "30224"));
    EXPECT_EQ(response.Status, 200);

    auto request = server.LastRequest();
    EXPECT_EQ(request.Method, "POST");
    // Only the start is compared, as parameters such as a charset may follow the type.
    EXPECT_TRUE(request.Header("Content-Type").starts_with("application/x-www-form-urlencoded"));
    EXPECT_EQ(request.Header("Custom-ClientVersion"), "30224");
    tests::TextPairs expected = {{"name", "Ann & Bob=1"}, {"text", "a+b c/d?e"}, {"utf8", "\xED\x95\x9C\xEA\xB8\x80"},
                                 {"empty", ""},           {"name2", "x"}};
    // A list of pairs is compared, so a changed order fails as well as a changed value.
    EXPECT_EQ(request.FormFields, expected);
}

TEST_F(HttpClientTest, PostMultipartSendsFieldsAndFilePartsInOrder) {
    server.On("POST", "/api/upload", {.Body = "stored"});
    const std::string picture = BinaryBytes(5000);
    // Mixes fields and files so that order across both kinds is checked. The line break inside the
    // first field matters because multipart framing is itself made of CRLF lines, and "raw" names
    // no type in order to test the default.
    auto response = Fetch(HttpRequest::PostMultipart(server.Url("/api/upload"),
                                                     {MultipartPart::Field("comment", "first line\r\nsecond"),
                                                      MultipartPart::File("shot", picture, "shot.png", "image/png"),
                                                      MultipartPart::File("raw", "\x01\x02", "raw.bin"),
                                                      MultipartPart::Field("after", "last")})
                              .SetHeader("Custom-RequestId", "r-1"));
    EXPECT_EQ(response.Status, 200);
    EXPECT_EQ(response.Text(), "stored");

    auto request = server.LastRequest();
    EXPECT_TRUE(request.Header("Content-Type").starts_with("multipart/form-data"));
    EXPECT_EQ(request.Header("Custom-RequestId"), "r-1");
    // Stops the test here if the count is wrong, since the lines below index up to Parts[3].
    ASSERT_EQ(request.Parts.size(), 4u);
    EXPECT_EQ(request.Parts[0].Name, "comment");
    EXPECT_EQ(request.Parts[0].Data, "first line\r\nsecond");
    EXPECT_EQ(request.Parts[0].FileName, "");
    EXPECT_EQ(request.Parts[1].Name, "shot");
    EXPECT_EQ(request.Parts[1].FileName, "shot.png");
    EXPECT_EQ(request.Parts[1].ContentType, "image/png");
    // Compared inside EXPECT_TRUE so that a mismatch does not print 5000 bytes of binary data. The
    // other large bodies are compared in the same way.
    EXPECT_TRUE(request.Parts[1].Data == picture);
    EXPECT_EQ(request.Parts[2].ContentType, "application/octet-stream");
    EXPECT_EQ(request.Parts[2].Data, "\x01\x02");
    EXPECT_EQ(request.Parts[3].Name, "after");
    EXPECT_EQ(request.Parts[3].Data, "last");
}

TEST_F(HttpClientTest, PostRawSendsBodyWithItsContentType) {
    server.On("POST", "/api/json", {.Status = 201, .Body = R"({"state":0})", .ContentType = "application/json"});
    // Large enough that a client asking for "100 Continue" would wait for it.
    std::string json = R"({"pad":")" + std::string(1200000, 'x') + R"("})";
    auto response = Fetch(HttpRequest::PostRaw(server.Url("/api/json"), json, "application/json")
                              .SetHeader("Accept-Language", "ko"));
    EXPECT_EQ(response.Status, 201);
    EXPECT_EQ(response.Text(), R"({"state":0})");

    auto request = server.LastRequest();
    EXPECT_EQ(request.Header("Content-Type"), "application/json");
    EXPECT_EQ(request.Header("Accept-Language"), "ko");
    EXPECT_TRUE(request.Body == json);
    EXPECT_FALSE(request.HasHeader("Expect"));
}

TEST_F(HttpClientTest, EveryStatusIsAReplyWithItsBody) {
    struct StatusCase {
        int status;
        std::string body;
    };
    // Covers success, redirect, client error and server error, with and without a body. The 302
    // has no Location header, so there is nothing to follow and the reply itself is the result.
    const StatusCase cases[] = {{200, "fine"}, {204, ""}, {302, "no location, so not followed"},
                                {403, R"({"state":1,"message":"forbidden","data":null})"},
                                {406, "not acceptable"}, {500, "broken"}, {503, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        // The same route is scripted again on each pass, so the newest script has to be the one
        // that answers.
        server.On("GET", "/status", {.Status = c.status, .Body = c.body});
        auto response = Fetch(HttpRequest::Get(server.Url("/status")));
        // A connection error means that no usable reply came. A 500 is still a reply, and callers
        // must look at Status for it.
        EXPECT_FALSE(response.IsConnectionError());
        EXPECT_EQ(response.Status, c.status);
        EXPECT_EQ(response.Text(), c.body);
    }
}

TEST_F(HttpClientTest, GzipReplyIsDecodedAndRedirectsAreFollowed) {
    const std::string text(20000, 'z');
    server.On("GET", "/packed", {.Body = text, .Gzip = true});
    auto packed = Fetch(HttpRequest::Get(server.Url("/packed")));
    // The header still says gzip although the body has been decoded, so a caller must not unpack
    // the body again on the strength of this header.
    EXPECT_EQ(packed.Header("Content-Encoding"), "gzip");
    EXPECT_TRUE(packed.Text() == text);

    // The Location is relative and has to be resolved against the address of the request.
    // EffectiveUrl below shows the full result.
    server.On("GET", "/old", {.Status = 301, .Headers = {{"Location", "/new"}}});
    server.On("GET", "/new", {.Body = "moved here", .Headers = {{"X-Final", "1"}}});
    auto moved = Fetch(HttpRequest::Get(server.Url("/old")));
    EXPECT_EQ(moved.Status, 200);
    EXPECT_EQ(moved.Text(), "moved here");
    EXPECT_EQ(moved.EffectiveUrl, server.Url("/new"));
    EXPECT_EQ(moved.Header("X-Final"), "1");   // the headers are the final reply's
    // Location was sent only with the 301, so an empty value shows that headers of the earlier
    // reply are dropped and not merged.
    EXPECT_EQ(moved.Header("Location"), "");
}

TEST_F(HttpClientTest, ByteOrderMarkIsNotPartOfTheText) {
    server.On("GET", "/bom", {.Body = "\xEF\xBB\xBF{\"a\":1}"});
    auto response = Fetch(HttpRequest::Get(server.Url("/bom")));
    EXPECT_EQ(response.Text(), "{\"a\":1}");
    // Three bytes of mark and seven of JSON make 10. Text() leaves the mark out, while Body()
    // gives what was received.
    EXPECT_EQ(response.Body().size(), 10u);   // the bytes stay whole
}

TEST_F(HttpClientTest, FailuresWithoutAReplyAreConnectionErrors) {
    // Gets a port on which nothing listens: a server takes one, the number is kept, and the server
    // is gone at the end of the scope. Connecting there later is refused.
    int closedPort = 0;
    {
        LoopbackHttpServer gone;
        closedPort = gone.Port();
    }
    // The delay is much longer than the one-second timeout of the request, so the timeout ends the
    // transfer first.
    server.On("GET", "/slow", {.Body = "late", .DelaySeconds = 5.0});
    server.On("GET", "/drop", {.Body = std::string(4000, 'd'), .DropConnection = true});
    server.On("GET", "/big", {.Body = std::string(1000, 'b')});
    auto tooLarge = HttpRequest::Get(server.Url("/big"));
    // The body has 1000 bytes, ten times this limit.
    tooLarge.MaxBodyBytes = 100;
    // Small on the wire, large once decoded: the limit counts the decoded bytes.
    server.On("GET", "/bomb", {.Body = std::string(1 << 20, '\0'), .Gzip = true});
    auto bomb = HttpRequest::Get(server.Url("/bomb"));
    // The decoded body is 1 << 20 = 1048576 bytes, sixteen times this limit of 65536. Zeros pack
    // about a thousandfold, so the packed form stays well below it, and a check on received bytes
    // alone would let the reply through.
    bomb.MaxBodyBytes = 64 * 1024;

    struct FailureCase {
        const char* name;
        HttpRequest request;
        HttpError error;
    };
    // Each way of failing has its own HttpError, so callers can tell a timeout from a refused
    // connection. The TLS case speaks https to the fixture's plain HTTP server, so the handshake
    // cannot succeed.
    const FailureCase cases[] = {
        {"timeout", HttpRequest::Get(server.Url("/slow")).SetTimeout(1), HttpError::Timeout},
        {"dropped", HttpRequest::Get(server.Url("/drop")).SetTimeout(5), HttpError::ConnectionLost},
        {"refused", HttpRequest::Get("http://127.0.0.1:" + std::to_string(closedPort) + "/x").SetTimeout(5),
         HttpError::Refused},
        {"tls on a plain port",
         HttpRequest::Get("https://127.0.0.1:" + std::to_string(server.Port()) + "/").SetTimeout(5), HttpError::Tls},
        {"too large", tooLarge, HttpError::TooLarge},
        {"too large once decoded", bomb, HttpError::TooLarge},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto response = Fetch(c.request);
        EXPECT_TRUE(response.IsConnectionError());
        EXPECT_EQ(response.Error, c.error) << ToString(response.Error) << ": " << response.ErrorMessage;
        // A failed transfer gives no partial result: status and body stay empty even in the size
        // limit cases, where the server did answer. The message is set so that there is something
        // to log.
        EXPECT_EQ(response.Status, 0);
        EXPECT_TRUE(response.Body().empty());
        EXPECT_FALSE(response.ErrorMessage.empty());
    }
}

TEST_F(HttpClientTest, MalformedRequestsFailAtOnce) {
    struct BadCase {
        const char* name;
        HttpRequest request;
    };
    // A line break in a header value would end that header and turn the rest into a new one, here
    // "Injected: yes". The content type becomes a header too, so it has to pass the same check.
    const BadCase cases[] = {
        {"other scheme", HttpRequest::Get("ftp://127.0.0.1/file")},
        {"no scheme or host", HttpRequest::Get("http://")},
        {"line break in a header", HttpRequest::Get(server.Url("/")).SetHeader("X-Bad", "a\r\nInjected: yes")},
        {"colon in a header name", HttpRequest::Get(server.Url("/")).SetHeader("X:Bad", "a")},
        {"line break in the content type", HttpRequest::PostRaw(server.Url("/"), "{}", "application/json\r\nX: y")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto transfer = client.Start(c.request);
        // Only 20 frames are allowed instead of 400, because a request refused up front has no
        // network to wait for.
        ASSERT_TRUE(StepUntilDone(transfer, 20));
        EXPECT_EQ(transfer.Response().Error, HttpError::BadRequest) << transfer.Response().ErrorMessage;
    }
    // Shows that the requests were refused before being sent, not answered with an error by the
    // server.
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(HttpClientTest, FileUrlReadsAFile) {
    const std::string bytes = BinaryBytes(70000);
    // The folder name contains a space, and the URL below is built from the plain path without
    // escaping, so the client has to accept such file URLs.
    auto path = std::filesystem::path(tests::TestFolders::Cache()) / "download cache" / "chart.bytes";
    WriteFile(path, bytes);

    auto response = Fetch(HttpRequest::Get("file://" + path.string()));
    EXPECT_FALSE(response.IsConnectionError()) << response.ErrorMessage;
    // A file has no HTTP status of its own. Reporting 200 lets callers treat a cached file like a
    // download.
    EXPECT_EQ(response.Status, 200);
    EXPECT_TRUE(TextOf(response.Body()) == bytes);

    // A missing file counts as a connection error with status 0, unlike a missing path on a
    // server, which is a reply with status 404.
    auto missing = Fetch(HttpRequest::Get("file://" + (path.parent_path() / "absent.bytes").string()));
    EXPECT_TRUE(missing.IsConnectionError());
    EXPECT_EQ(missing.Status, 0);
}

TEST_F(HttpClientTest, ContentPathsAreServedFromAFolder) {
    auto folder = std::filesystem::path(tests::TestFolders::Root()) / "content-host";
    const std::string song = BinaryBytes(3000);
    WriteFile(folder / "audfiles" / "song.ogg", song);
    // The URL path is looked up below the folder, so /audfiles/song.ogg is answered from
    // audfiles/song.ogg inside it.
    server.ServeFolder("/", folder.string());

    auto found = Fetch(HttpRequest::Get(server.Url("/audfiles/song.ogg")));
    EXPECT_EQ(found.Status, 200);
    EXPECT_TRUE(TextOf(found.Body()) == song);
    auto missing = Fetch(HttpRequest::Get(server.Url("/audfiles/other.ogg")));
    EXPECT_EQ(missing.Status, 404);
}

TEST_F(HttpClientTest, ProgressAdvancesToOne) {
    const std::string body = BinaryBytes(200000);
    server.On("GET", "/download",
              {.Body = body, .ContentType = "application/octet-stream", .PauseHalfwaySeconds = 0.3});
    auto transfer = client.Start(HttpRequest::Get(server.Url("/download")));
    // Read before the first frame, when nothing can have arrived yet.
    EXPECT_EQ(transfer.Progress(), 0.0f);

    std::vector<float> seen;
    ASSERT_TRUE(StepWithSockets(host, client, [&] {
        // The value is recorded before IsDone is asked, in the same call. The last entry therefore
        // belongs to the finished transfer, and the list has at least one entry when it is read
        // below.
        seen.push_back(transfer.Progress());
        return transfer.IsDone();
    }));
    EXPECT_EQ(seen.back(), 1.0f);
    // Sorted means that progress never went back between two samples, which a progress bar relies
    // on.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    // The server holds back the second half, so a partial value is seen while it waits.
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](float p) { return p > 0.3f && p < 0.7f; }));
    EXPECT_EQ(transfer.Response().Body().size(), body.size());
}

TEST_F(HttpClientTest, CancelEndsATransferAtOnce) {
    server.On("GET", "/never", {.Body = "late", .DelaySeconds = 30.0});
    auto transfer = client.Start(HttpRequest::Get(server.Url("/never")));
    // A few frames let the request get under way. The reply is 30 seconds off, so the transfer
    // cannot have ended by itself.
    host.Step(3);
    EXPECT_FALSE(transfer.IsDone());
    EXPECT_EQ(client.ActiveCount(), 1);

    transfer.Cancel();
    // No frame is stepped between Cancel and these checks: the transfer must be done, with its
    // error set and the client's count lowered, by the time Cancel returns.
    EXPECT_TRUE(transfer.IsDone());
    EXPECT_EQ(transfer.Response().Error, HttpError::Cancelled);
    EXPECT_TRUE(transfer.Response().IsConnectionError());
    // Progress is 1 for any finished transfer, cancelled ones included, so it does not tell
    // success from failure.
    EXPECT_EQ(transfer.Progress(), 1.0f);
    EXPECT_EQ(client.ActiveCount(), 0);
    transfer.Cancel();   // once done, nothing more happens
    host.Step(2);

    {
        auto dropped = client.Start(HttpRequest::Get(server.Url("/never")));
        host.Step();
    }   // letting go of a running transfer cancels it
    // The handle went out of scope without a call to Cancel, so a caller that wants the reply has
    // to keep its transfer alive.
    EXPECT_EQ(client.ActiveCount(), 0);
}

TEST(HttpClientTls, PeersAreCheckedAgainstTrustedCertificatesAndTheirNames) {
    engine::TestHost host;
    auto folder = std::filesystem::path(tests::TestFolders::Root());
    LoopbackHttpServer::TlsSetup right{.SubjectAltName = "IP:127.0.0.1",
                                       .CertificateFile = (folder / "right.pem").string()};
    LoopbackHttpServer::TlsSetup wrongName{.SubjectAltName = "DNS:elsewhere.example",
                                           .CertificateFile = (folder / "wrong-name.pem").string()};
    LoopbackHttpServer server(right);
    LoopbackHttpServer misnamed(wrongName);
    server.On("GET", "/secure", {.Body = "secret"});
    misnamed.On("GET", "/secure", {.Body = "secret"});

    struct TlsCase {
        const char* name;
        LoopbackHttpServer* server;
        std::string trusted;   // empty: the system's store
        HttpError error;
    };
    // Trust and name are checked separately. The first case has the right name but an issuer the
    // system does not know, and the third trusts the certificate, which names elsewhere.example
    // and not the address connected to. Only the second meets both conditions.
    const TlsCase cases[] = {
        {"unknown issuer", &server, "", HttpError::Tls},
        {"trusted", &server, right.CertificateFile, HttpError::None},
        {"trusted but for another name", &misnamed, wrongName.CertificateFile, HttpError::Tls},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new client for each case keeps the certificate setting, and any connection left open,
        // from carrying over into the next case.
        HttpClient client;
        client.SetCertificateAuthorities(c.trusted);
        auto transfer = client.Start(HttpRequest::Get(c.server->Url("/secure")).SetTimeout(5));
        ASSERT_TRUE(StepWithSockets(host, client, [&] { return transfer.IsDone(); }));
        EXPECT_EQ(transfer.Response().Error, c.error) << transfer.Response().ErrorMessage;
        if (c.error == HttpError::None) {
            EXPECT_EQ(transfer.Response().Text(), "secret");
        }
    }
    EXPECT_EQ(misnamed.RequestCount(), 0u);   // a refused peer never sees the request
    // Of the two cases aimed at this server, only the trusted one may deliver its request.
    EXPECT_EQ(server.RequestCount(), 1u);
}

// A bare socket on 127.0.0.1 whose test reads the request's bytes as they came over the wire.
class RawListener {
public:
    // The address keeps port 0, which lets the system choose a free port, and getsockname then
    // reads back the one chosen. The steps are joined with &&, so the first failure skips the rest
    // and leaves port at 0, which the test checks before going on.
    RawListener() {
        // Non-blocking, because the test reads in the same thread that steps the client. A
        // blocking accept would stop the very frames that make the client connect.
        listening = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        bool ok = listening >= 0 && bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
                  listen(listening, 4) == 0 &&
                  getsockname(listening, reinterpret_cast<sockaddr*>(&address), &length) == 0;
        port = ok ? ntohs(address.sin_port) : 0;
    }
    ~RawListener() {
        if (peer >= 0) close(peer);
        if (listening >= 0) close(listening);
    }
    int Port() const { return port; }

    // Takes what has arrived; true once the request's head is complete.
    bool ReadHead() {
        // Accepts one connection and keeps it for later calls. With no connection waiting, accept4
        // returns -1 and the next frame tries again.
        if (peer < 0) peer = accept4(listening, nullptr, nullptr, SOCK_NONBLOCK);
        if (peer < 0) return false;
        char buffer[4096];
        ssize_t read;
        while ((read = recv(peer, buffer, sizeof(buffer), 0)) > 0) head.append(buffer, static_cast<std::size_t>(read));
        // The head may arrive in pieces, so it is gathered over several calls. An empty line, seen
        // as two CRLFs in a row, marks its end.
        return head.find("\r\n\r\n") != std::string::npos;
    }
    // Call it only after ReadHead has returned true, since peer is not a valid socket before a
    // connection is accepted. MSG_NOSIGNAL keeps a connection closed at the other end from raising
    // SIGPIPE and ending the test process.
    void Reply(const std::string& bytes) { (void)!send(peer, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    const std::string& Head() const { return head; }

private:
    int listening = -1;
    int peer = -1;
    int port = 0;
    std::string head;
};

TEST(HttpClientWire, HeadersGoOutInOrderWithEmptyValuesAndReplacedDefaults) {
    engine::TestHost host;
    RawListener listener;
    ASSERT_NE(listener.Port(), 0);
    HttpClient client;
    auto transfer = client.Start(HttpRequest::Get("http://127.0.0.1:" + std::to_string(listener.Port()) + "/api/x")
                                     .SetHeader("Custom-UserToken", "")
                                     .SetHeader("Custom-ClientVersion", "30224")
                                     .SetHeader("User-Agent", "custom/1")
                                     .SetHeader("Custom-Timeout", "5")
                                     .SetTimeout(5));
    // The listener is polled from the stepping condition, so the client's frames and the reads
    // take turns in one thread.
    ASSERT_TRUE(StepWithSockets(host, client, [&] { return listener.ReadHead(); }));
    const std::string& head = listener.Head();
    // The leading line break ties the match to the start of a header line, and the one right after
    // the colon proves that the value is empty.
    auto token = head.find("\r\nCustom-UserToken:\r\n");   // an empty token is still sent
    auto version = head.find("\r\nCustom-ClientVersion: 30224\r\n");
    auto timeout = head.find("\r\nCustom-Timeout: 5\r\n");
    EXPECT_NE(token, std::string::npos) << head;
    EXPECT_NE(version, std::string::npos) << head;
    EXPECT_NE(timeout, std::string::npos) << head;
    // find returns positions in the head, so a smaller position means that the header was sent
    // earlier. The order must match that of the SetHeader calls.
    EXPECT_LT(token, version);
    EXPECT_LT(version, timeout);
    EXPECT_NE(head.find("\r\nUser-Agent: custom/1\r\n"), std::string::npos) << head;
    EXPECT_EQ(head.find("tonvale/"), std::string::npos) << head;

    // The transfer is still open after its head was read, and needs a complete reply before it can
    // finish.
    listener.Reply("HTTP/1.1 204 No Content\r\nContent-Length: 0\r\n\r\n");
    ASSERT_TRUE(StepWithSockets(host, client, [&] { return transfer.IsDone(); }));
    EXPECT_EQ(transfer.Response().Status, 204);
}

// The URL is taken by value, because the coroutine goes on after the caller's expression has ended
// and a reference to a temporary would dangle. The client and the output are plain pointers and
// must outlive the task. The output is written only once Send has finished, so it stays empty if
// the task is stopped before that.
engine::Task<void> FetchInto(HttpClient* client, std::string url, std::optional<HttpResponse>* out) {
    auto response = co_await client->Send(HttpRequest::Get(std::move(url)).SetTimeout(5));
    *out = std::move(response);
}

// The loopback server records the headers of each request in the order they arrived, empty values
// too, also for a request that follows one with a body on the same connection.
TEST_F(HttpClientTest, TheLoopbackServerRecordsHeadersInArrivalOrder) {
    server.On("POST", "/first", {.Body = "one"});
    server.On("GET", "/second", {.Body = "two"});
    // The names are not in alphabetical order, so a server that stored headers in a sorted map
    // would fail the order check.
    const std::vector<std::string> names = {"Zeta", "Alpha", "Empty", "Mid"};
    auto request = [&](HttpRequest built) {
        for (const auto& name : names) built.SetHeader(name, name == "Empty" ? "" : name + "-value");
        return built.SetTimeout(5);
    };
    // The body contains an empty line and text that looks like a request line. A server that
    // searched for such marks, instead of counting the body's length, would record a third request
    // or cut the body short.
    EXPECT_EQ(Fetch(request(HttpRequest::PostRaw(server.Url("/first"), "a body\r\n\r\nGET /x HTTP/1.1", "text/plain"))).Text(), "one");
    EXPECT_EQ(Fetch(request(HttpRequest::Get(server.Url("/second")))).Text(), "two");
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].Body, "a body\r\n\r\nGET /x HTTP/1.1");
    for (const auto& recorded : requests) {
        SCOPED_TRACE(recorded.Path);
        std::vector<std::string> order;
        // The client may add headers of its own, so only the four names set above are kept before
        // the order is compared.
        for (const auto& [name, value] : recorded.Headers)
            if (std::find(names.begin(), names.end(), name) != names.end()) order.push_back(name);
        EXPECT_EQ(order, names);
        EXPECT_TRUE(recorded.HasHeader("Empty"));
        EXPECT_EQ(recorded.Header("Zeta"), "Zeta-value");
        EXPECT_FALSE(recorded.HasHeader("X-Loopback-Arrival"));
    }
}

TEST_F(HttpClientTest, SendIsAwaitableAndStoppingTheTaskCancelsIt) {
    server.On("GET", "/value", {.Body = "42"});
    std::optional<HttpResponse> response;
    auto task = engine::Run(FetchInto(&client, server.Url("/value"), &response));
    // Run returns while the request is still on its way, as the reply can only be taken in by
    // later frames.
    EXPECT_FALSE(task.IsDone());
    ASSERT_TRUE(StepWithSockets(host, client, [&] { return task.IsDone(); }));
    ASSERT_TRUE(response.has_value());
    EXPECT_EQ(response->Status, 200);
    EXPECT_EQ(response->Text(), "42");

    server.On("GET", "/never", {.DelaySeconds = 30.0});
    std::optional<HttpResponse> abandoned;
    auto stopped = engine::Run(FetchInto(&client, server.Url("/never"), &abandoned));
    host.Step(2);
    EXPECT_EQ(client.ActiveCount(), 1);
    stopped.Stop();
    // Stopping the task destroys what it was waiting on, and the transfer must be cancelled at
    // that moment, without another frame.
    EXPECT_EQ(client.ActiveCount(), 0);
    EXPECT_FALSE(abandoned.has_value());
}

TEST_F(HttpClientTest, MainClientIsPolledByTheHostAndResetCancelsIt) {
    server.On("GET", "/main", {.Body = "from main"});
    auto transfer = HttpClient::Main().Start(HttpRequest::Get(server.Url("/main")));
    // The main client is passed here in place of the fixture's, so that the wait between frames
    // watches the sockets that carry this transfer.
    ASSERT_TRUE(StepWithSockets(host, HttpClient::Main(), [&] { return transfer.IsDone(); }));
    EXPECT_EQ(transfer.Response().Text(), "from main");

    server.On("GET", "/never", {.DelaySeconds = 30.0});
    auto pending = HttpClient::Main().Start(HttpRequest::Get(server.Url("/never")));
    host.Step();
    HttpClient::Reset();
    // The handle stays usable after Reset and reports the cancellation, so code that still holds a
    // transfer sees it end and does not wait for ever.
    EXPECT_TRUE(pending.IsDone());
    EXPECT_EQ(pending.Response().Error, HttpError::Cancelled);
}

}  // namespace
