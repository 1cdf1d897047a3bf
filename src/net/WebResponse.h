#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "models/json/JsonDocument.h"
#include "models/json/JsonReader.h"
#include "platform/Bytes.h"
#include "platform/net/HttpResponse.h"

namespace engine {
class CustomYieldInstruction;
}

namespace VodiVoza {

// The reply of one request, read as the API's envelope {"state", "message", "data"}. Reading stops
// at the first part that does not read; an API reply that does not read is a failure whatever its
// status, and raises the network-error alert.
class WebResponse {
public:
    // Reads the finished transfer of `url`; `useGZip`: "data" is Base64 of gzip-compressed JSON.
    // Hands HTTP 403 and 406 of the API over to the client actions, which restart the game.
    // `plainReply`: a successful body that is no envelope is the reply itself, kept in BodyText and
    // BodyJson for the request to read.
    // `networkAlert` false: a caller that asks its own question after a network failure raises no alert.
    WebResponse(platform::HttpResponse reply, std::string url, bool useGZip, bool plainReply = false, bool networkAlert = true);
    ~WebResponse();

    platform::HttpResponse LoomWebRequest;
    bool IsNetworkSucceed = false;
    bool IsSucceed = false;
    // The body as text; empty when it could not be read as an envelope.
    std::string_view BodyText() const { return bodyRead ? LoomWebRequest.Text() : std::string_view(); }
    int64_t ResponseCode = 0;
    int32_t State = 0;
    std::string Message;

    // The envelope's "data"; a reader of nothing when absent or unread. Valid while this response lives.
    Tonvale::Models::JsonReader Data() const;
    platform::ByteView BodyBytes() const { return LoomWebRequest.Body(); }
    // The parsed body; a reader of nothing when it is not JSON.
    Tonvale::Models::JsonReader BodyJson() const;
    // A top-level member of the parsed body, also a null; a reader of nothing when absent or when there
    // is no parsed body.
    Tonvale::Models::JsonReader operator[](std::string_view key) const;
    // The reply restarted the game or sent the player to the store: every task of the frame task
    // runner, the request's own among them, has been stopped.
    bool HandedOverToClientAction() const { return handedOver; }
    // The network-error alert this reply opened, done once the player has closed it; null when it opened
    // none.
    std::shared_ptr<const engine::CustomYieldInstruction> NetworkErrorAlert() const { return networkErrorAlert; }
    // A failure that another attempt may not meet: no reply, a server error (5xx), a reply of a success
    // status that does not read whole, or a client error (4xx) that is no envelope (an error page, a cut
    // body). Only a client error whose envelope gives the server's state and message is a refusal.
    bool IsNetworkFailure() const {
        if (IsSucceed) return false;
        if (!IsNetworkSucceed || LoomWebRequest.Status >= 500) return true;
        if (bodyRead) return false;
        return LoomWebRequest.Status < 400 || !serverSpoke;
    }

private:
    // False at the first part of the envelope that does not read.
    bool ReadEnvelope(bool useGZip);
    void HandOverClientAction(const std::string& url);

    std::optional<Tonvale::Models::JsonDocument> json;
    // The unzipped "data"; without gzip, "data" is read inside `json`.
    std::optional<Tonvale::Models::JsonDocument> unzippedData;
    Tonvale::Models::JsonReader data;
    std::shared_ptr<const engine::CustomYieldInstruction> networkErrorAlert;
    bool handedOver = false;
    bool bodyRead = true;
    // The envelope's state and message read, whatever came after them.
    bool serverSpoke = false;
};

}  // namespace VodiVoza
