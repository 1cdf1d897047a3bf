#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/base/Format.h"
#include "engine/core/Task.h"
#include "platform/Bytes.h"
#include "platform/net/HttpRequest.h"

namespace platform {
class HttpTransfer;
}

namespace Tonvale {
class User;
}

namespace VodiVoza {

class WebResponse;

// One call to the REST server or one download from the content host. Send makes up to four
// attempts, retrying only when no reply came, with timeouts Timeout x 1..4 and pauses of 0.1 s x
// 1..3 between them; then the reply is read, the request's Finished turns its data into records, the
// keys that any reply may carry update the signed-in User, and the caller's callback runs. A failed
// call never throws: callers read Response->IsSucceed and show Response->Message.
class WebRequest {
public:
    static constexpr int32_t MaxAttempts = 4;
    static constexpr double WaitFactorSeconds = 0.1;

    // `userToken` empty: no token header (the sign-in requests).
    WebRequest(std::string url, std::optional<std::string> userToken, int32_t timeout, bool useGZip);
    virtual ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    int32_t Timeout = 0;
    // At most this many attempts (1 to MaxAttempts): a caller that asks the player after a failure takes
    // one, so the player is asked within one time-out.
    int32_t Attempts = MaxAttempts;
    std::string Url;
    bool UseGZip = false;
    // The reply's body is the JSON itself, not the envelope (WebResponse).
    bool PlainReply = false;
    // The scene manager's loading view shows from the first attempt to the last, and is hidden again
    // before the reply is read (also when the task is stopped): the player sees that the game waits.
    bool ShowsLoading = false;
    // False for a caller that asks its own question after a network failure: the reply raises no alert.
    bool NetworkAlert = true;
    std::shared_ptr<WebResponse> Response;

    bool IsDone() const { return isDone; }
    // The running attempt's download progress, 1 once done.
    float Progress() const;

    // "?key=value" or "&key=value", both percent-encoded; the value in its text form.
    template <class T>
    void AddQuery(std::string_view key, const T& value) {
        AddQueryText(key, engine::Format("{0}", value));
    }
    void AddQueryText(std::string_view key, std::string_view value);

    // The request must outlive the task. Stopping the task mid-attempt cancels the transfer and
    // nothing further runs.
    engine::Task<void> Send(std::function<void(WebResponse&)> onFinished = nullptr);

protected:
    virtual platform::HttpRequest CreateLoomWebRequest() = 0;
    // Turns Response's data into records; runs once the reply is read, whatever it says.
    virtual engine::Task<void> Finished() = 0;

    std::optional<std::string> userToken;
    // The transfer of the running attempt; null between attempts.
    const platform::HttpTransfer* webRequest = nullptr;
    bool isDownloading = false;
    bool isDone = false;

private:
    void SetHeaders(platform::HttpRequest& request, const std::string& requestId, int32_t timeout) const;
    // The User that takes the keys any reply may carry: the current one once it is ready to receive them,
    // for a successful reply with a parsed body; none otherwise.
    std::shared_ptr<Tonvale::User> DefaultResponseReceiver() const;
    // Builds every record of those keys without keeping any; throws RecordReadError at the first that does
    // not read.
    void CheckDefaultResponse() const;
    // Applies those keys.
    void UpdateDefaultResponse() const;
    // A reply that did not read whole fails, with a text for the player.
    void FailUnreadReply(const std::exception& error) const;
};

class WebRequestGet : public WebRequest {
public:
    using WebRequest::WebRequest;

protected:
    platform::HttpRequest CreateLoomWebRequest() override;
};

// A form POST: URL-encoded with only text fields, multipart once a binary part is added.
class WebRequestPost : public WebRequest {
public:
    using WebRequest::WebRequest;

    // The value's text form (integers in decimal, booleans "True"/"False"); an existing field keeps
    // its place.
    template <class T>
    void AddField(std::string_view key, const T& value) {
        AddFieldText(key, engine::Format("{0}", value));
    }
    void AddFieldText(std::string_view key, std::string value);
    void AddBinaryData(std::string_view key, platform::Bytes bytes);

    std::vector<std::pair<std::string, std::string>> FormFields;
    std::vector<std::pair<std::string, platform::Bytes>> FormBinaries;

protected:
    platform::HttpRequest CreateLoomWebRequest() override;
};

// A JSON POST ("Content-Type: application/json"), always with a 30-second timeout.
class WebRequestPostJson : public WebRequest {
public:
    WebRequestPostJson(std::string url, std::optional<std::string> userToken, bool useGZip);
    ~WebRequestPostJson() override;

    void SetJson(const nlohmann::json& json);
    // The record's own JSON text, sent exactly as it is.
    void SetJsonText(std::string text);
    const std::string& JsonText() const { return jsonText; }

protected:
    platform::HttpRequest CreateLoomWebRequest() override;

private:
    std::string jsonText;
};

}  // namespace VodiVoza
