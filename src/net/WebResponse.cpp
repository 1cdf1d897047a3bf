#include "net/WebResponse.h"

#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/base/Strings.h"
#include "engine/core/Application.h"
#include "engine/core/Logger.h"
#include "frame/data/StringCompressionHelper.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/util/ClientActionHelper.h"
#include "net/ServerHosts.h"
#include "net/WebLog.h"
#include "platform/Base64.h"

namespace VodiVoza {

namespace {

const nlohmann::json& JsonNull() {
    static const nlohmann::json null;
    return null;
}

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

bool IsInt32(const nlohmann::json& value) {
    if (value.is_number_unsigned()) return value.get<uint64_t>() <= static_cast<uint64_t>(INT32_MAX);
    return value.is_number_integer() && value.get<int64_t>() >= INT32_MIN && value.get<int64_t>() <= INT32_MAX;
}

}  // namespace

WebResponse::WebResponse(platform::HttpResponse reply, std::string url, bool useGZip) : LoomWebRequest(std::move(reply)) {
    IsNetworkSucceed = !LoomWebRequest.IsConnectionError();
    IsSucceed = IsNetworkSucceed && (LoomWebRequest.Status == 200 || LoomWebRequest.Status == 201);
    if (ReadEnvelope(useGZip)) {
        if (!IsSucceed) {
            engine::Logger::Warning("web request error (" + Tonvale::WebLog::Url(url) + "): " + Tonvale::WebLog::Body(BodyText));
            HandOverClientAction(url);
        }
        return;
    }
    BodyText.clear();
    // An API reply that is not a whole envelope carries nothing its caller could use.
    if (Tonvale::ServerHosts::IsApiUrl(url)) IsSucceed = false;
    if (MayAlert(url)) {
        engine::Logger::Warning("unreadable reply of " + Tonvale::WebLog::Url(url));
        Tonvale::UI::PopupManager::ShowPopup<Tonvale::UI::PopupAlert>(Tonvale::UI::PopupAlertArgs(Tonvale::L::Get("scene.message.networkerror")), true,
                                             UI::IndicatorFlags::DO_NOT_OVERRIDE);
    }
}

WebResponse::~WebResponse() = default;

bool WebResponse::ReadEnvelope(bool useGZip) {
    ResponseCode = LoomWebRequest.Status;
    BodyText = std::string(LoomWebRequest.Text());
    auto parsed = nlohmann::json::parse(BodyText, nullptr, false);
    if (parsed.is_discarded()) return false;
    json = std::make_shared<nlohmann::json>(std::move(parsed));
    if (!json->is_object()) return false;
    const auto state = json->find("state");
    if (state == json->end() || !IsInt32(*state)) return false;
    State = state->get<int32_t>();
    const auto message = json->find("message");
    if (message == json->end() || !(message->is_string() || message->is_null())) return false;
    Message = message->is_string() ? message->get<std::string>() : std::string();
    const auto body = json->find("data");
    if (body == json->end()) return false;
    if (!useGZip) {
        // Shares the parsed body rather than copying its largest part.
        data = std::shared_ptr<nlohmann::json>(json, &*body);
        return true;
    }
    if (!body->is_string()) return false;
    auto zipped = platform::Base64::Decode(body->get_ref<const std::string&>());
    if (!zipped) return false;
    auto text = Tonvale::StringCompressionHelper::Unzip(zipped.Value());
    if (!text) return false;
    auto unzipped = nlohmann::json::parse(text.Value(), nullptr, false);
    if (unzipped.is_discarded()) return false;
    data = std::make_shared<nlohmann::json>(std::move(unzipped));
    return true;
}

void WebResponse::HandOverClientAction(const std::string& url) {
    if (!Tonvale::ServerHosts::IsApiUrl(url) || (ResponseCode != 403 && ResponseCode != 406)) return;
    handedOver = true;
    if (ResponseCode == 403) {
        // The stored-token lookup never gives "none" (no token is the empty text), so a 403 always restarts.
        ClientActionHelper::RestartGame(Message, true);
    } else {
        const nlohmann::json* action = (*this)["clientAction"];
        const int32_t clientAction = action != nullptr && action->is_number_integer() ? action->get<int32_t>() : 0;
        ClientActionHelper::ResponseClientAction(clientAction, Message);
    }
}

const nlohmann::json& WebResponse::Data() const { return data ? *data : JsonNull(); }

const nlohmann::json* WebResponse::BodyJson() const { return json.get(); }

const nlohmann::json* WebResponse::operator[](std::string_view key) const {
    if (!json || !json->is_object()) return nullptr;
    const auto member = json->find(key);
    return member == json->end() ? nullptr : &*member;
}

}  // namespace VodiVoza
