#include "net/WebResponse.h"

#include <cstdint>

#include "engine/base/Strings.h"
#include "engine/core/Application.h"
#include "engine/core/Logger.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupAsyncOperation.h"
#include "frame/popups/PopupManager.h"
#include "frame/util/ClientActionHelper.h"
#include "models/json/ValueBounds.h"
#include "net/ServerHosts.h"
#include "net/WebLog.h"
#include "platform/Base64.h"
#include "platform/Gzip.h"

namespace VodiVoza {

namespace {

// Local files and downloads of content never alert the player.
bool MayAlert(std::string_view url) {
    using engine::Application;
    if (engine::strings::StartsWith(url, "file://") || Tonvale::ServerHosts::IsContentUrl(url)) return false;
    for (const std::string& folder : {Application::PersistentDataPath(), Application::StreamingAssetsPath(),
                                      Application::TemporaryCachePath()}) {
        if (!folder.empty() && url.find(folder) != std::string_view::npos) return false;
    }
    return true;
}

// The envelope's state: a JSON integer of 32 bits.
std::optional<int32_t> Int32Of(const Tonvale::Models::JsonReader& value) {
    int64_t number = 0;
    if (!value.AsInteger(number) || number < INT32_MIN || number > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(number);
}

// The unzipped data of the replies read on this thread, kept for the next reply: a large reply's bytes
// are then neither allocated nor cleared again. Only up to a size, so one huge reply does not stay in memory.
constexpr std::size_t LargestKeptUnzippedReplyBytes = 8 * 1024 * 1024;
static_assert(platform::Gzip::SpareCapacity >= Tonvale::Models::JsonDocument::ParsePadding);
static_assert(platform::HttpResponse::BodySpareBytes >= Tonvale::Models::JsonDocument::ParsePadding);

platform::Bytes& UnzippedReplyBuffer() {
    thread_local platform::Bytes buffer;
    return buffer;
}

}  // namespace

WebResponse::WebResponse(platform::HttpResponse reply, std::string url, bool useGZip, bool plainReply, bool networkAlert)
    : LoomWebRequest(std::move(reply)) {
    IsNetworkSucceed = !LoomWebRequest.IsConnectionError();
    IsSucceed = IsNetworkSucceed && (LoomWebRequest.Status == 200 || LoomWebRequest.Status == 201);
    if (ReadEnvelope(useGZip)) {
        if (!IsSucceed) {
            engine::Logger::Warning("web request error (" + Tonvale::WebLog::Url(url) + "): " + Tonvale::WebLog::Body(BodyText()));
            HandOverClientAction(url);
        }
        return;
    }
    // A plain reply's body is read by its request; one that fails reads like any other reply.
    if (plainReply && IsSucceed) return;
    bodyRead = false;
    // An API reply that is not a whole envelope carries nothing its caller could use.
    if (Tonvale::ServerHosts::IsApiUrl(url)) IsSucceed = false;
    if (MayAlert(url)) {
        engine::Logger::Warning("unreadable reply of " + Tonvale::WebLog::Url(url));
        if (networkAlert) {
            // Not waited for here; a caller that asks the player something next waits for its close first.
            auto alert = Tonvale::UI::PopupManager::ShowPopupAsync<Tonvale::UI::PopupAlert>(
                Tonvale::UI::PopupAlertArgs(Tonvale::L::Get("scene.message.networkerror")), true, UI::IndicatorFlags::DO_NOT_OVERRIDE);
            networkErrorAlert = std::make_shared<Tonvale::UI::PopupAsyncOperation<Tonvale::UI::PopupAlert>>(std::move(alert));
        }
    }
}

WebResponse::~WebResponse() = default;

bool WebResponse::ReadEnvelope(bool useGZip) {
    ResponseCode = LoomWebRequest.Status;
    // Parsed where it was received when the client left room after it (a copy otherwise); a body that
    // starts with a byte-order mark is parsed after it.
    const platform::Bytes& received = LoomWebRequest.BodyBuffer();
    const std::string_view receivedText = LoomWebRequest.Text();
    json = receivedText.size() == received.size() ? Tonvale::Models::JsonDocument::Parse(received)
                                                  : Tonvale::Models::JsonDocument::Parse(receivedText);
    if (!json) return false;
    const Tonvale::Models::JsonReader envelope = json->Root();
    if (!envelope.IsObject()) return false;
    const auto state = Int32Of(envelope.Raw("state"));
    if (!state) return false;
    State = *state;
    const Tonvale::Models::JsonReader message = envelope.Raw("message");
    if (!message.IsText() && !message.IsNull()) return false;
    // The server's words are shown to the player as they stand: past a message's length they are no message.
    const std::string_view words = message.TextView().value_or(std::string_view());
    if (words.size() > Tonvale::Models::LongestMessageBytes) return false;
    Message = std::string(words);
    serverSpoke = true;
    const Tonvale::Models::JsonReader body = envelope.Raw("data");
    if (!body.HasNode()) return false;
    if (!useGZip) {
        // Read inside the parsed body rather than copying its largest part.
        data = body;
        return true;
    }
    const auto base64 = body.TextView();
    if (!base64) return false;
    auto zipped = platform::Base64::Decode(*base64);
    if (!zipped) return false;
    // Unzipped and parsed where the bytes lie, without a copy as text; the document keeps none of them.
    platform::Bytes& buffer = UnzippedReplyBuffer();
    const auto text = platform::Gzip::DecompressInto(zipped.Value(), buffer);
    if (text) {
        const platform::ByteView bytes = text.Value();
        unzippedData = Tonvale::Models::JsonDocument::ParsePadded(
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }
    if (buffer.size() > LargestKeptUnzippedReplyBytes) platform::Bytes().swap(buffer);
    if (!unzippedData) return false;
    data = unzippedData->Root();
    return true;
}

void WebResponse::HandOverClientAction(const std::string& url) {
    if (!Tonvale::ServerHosts::IsApiUrl(url) || (ResponseCode != 403 && ResponseCode != 406)) return;
    handedOver = true;
    if (ResponseCode == 403) {
        // The stored-token lookup never gives "none" (no token is the empty text), so a 403 always restarts.
        ClientActionHelper::RestartGame(Message, true);
    } else {
        int64_t action = 0;
        // Narrowed to its low 32 bits, as the client actions take it.
        const int32_t clientAction = (*this)["clientAction"].AsInteger(action) ? static_cast<int32_t>(action) : 0;
        ClientActionHelper::ResponseClientAction(clientAction, Message);
    }
}

Tonvale::Models::JsonReader WebResponse::Data() const { return data; }

Tonvale::Models::JsonReader WebResponse::BodyJson() const { return json ? json->Root() : Tonvale::Models::JsonReader(); }

Tonvale::Models::JsonReader WebResponse::operator[](std::string_view key) const {
    return BodyJson().Raw(key);
}

}  // namespace VodiVoza
