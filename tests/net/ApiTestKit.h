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
tests::ScriptedReply Reply(const nlohmann::json& data, int status = 200);

// A reply whose "data" is Base64 of gzip-compressed JSON, as the compressed requests read it; `keys`
// are set beside it in the envelope (the piggy-backed keys, or another "message").
tests::ScriptedReply CompressedReply(const nlohmann::json& data, const nlohmann::json& keys = nlohmann::json::object());

// The initial information's data with every required key, each list empty, and nothing optional.
nlohmann::json InitialInfoData();

// A maker of the request `T` built from `args`, for a `RequestShape` table.
template <class T, class... Args>
std::function<std::unique_ptr<VodiVoza::WebRequest>()> Make(Args... args) {
    return [=] { return std::make_unique<T>(args...); };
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
    void SetUp() override;
    // The server stops sooner without connections kept alive to it.
    void TearDown() override;

    // Sends on the frame task runner and steps until the callback ran (or the task was stopped).
    bool Run(VodiVoza::WebRequest& request, int maxFrames = 600);

    // Runs the task on the frame task runner and steps until it has ended.
    bool RunTask(engine::Task<void> task, int maxFrames = UntilLoaded);
    static engine::Task<void> MarkTaskEnded(engine::Task<void> task, bool* ended);

    // Steps frames until `done`, awaiting the HTTP client's replies between them (frametest::StepAwaiting);
    // false when it did not happen within `maxFrames` frames that awaited no reply (600 by default).
    static constexpr int UntilLoaded = -1;
    bool StepUntil(const std::function<bool()>& done, int maxFrames = UntilLoaded);
    // As StepUntil, each frame waiting a millisecond more: for a Socket.IO server, whose answers the game's
    // socket client cannot await, and which the test clock would otherwise outrun.
    bool StepUntilPaced(const std::function<bool()>& done, int maxFrames = UntilLoaded);

    // A signed-in user with a profile, as the current User.
    std::shared_ptr<Tonvale::User> SignedInUser();

    // Sends each request to a server that answers every path with an empty reply and checks what arrived.
    void ExpectShapes(const std::vector<RequestShape>& shapes);

    static std::string NetworkError();
    // The log tells of a reply whose records failed to read: `failure` is the quoted path and its reason.
    bool LoggedReadFailure(std::string_view failure) const;

    tests::LoopbackHttpServer server;
    std::string log;
};

}  // namespace apitest
