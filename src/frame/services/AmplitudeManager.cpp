/*
 * Collects analytics events in one static queue and hands them to the device's analytics service
 * as a name plus a JSON object of properties. Init has to run first, then SetUser; both flags are
 * checked before an event is queued or sent, and a missing step raises an exception. Lazy sending
 * only appends to the queue, while sending an event appends it and then drains the queue, so
 * earlier lazy events leave first. Views of certain scenes and popups are dropped at the drain,
 * not when they are queued.
 */
#include "frame/services/AmplitudeManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "frame/services/ServiceAccounts.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Global.h"
#include "frame/util/InvalidOperationException.h"
#include "net/User.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/DeviceServices.h"
#include "platform/services/NetworkReachability.h"

namespace Tonvale {

namespace {

constexpr const char* kAmplitudeNotInitialized = "앰플리튜드 인스턴스를 초기화하지 않았습니다.";
constexpr const char* kAmplitudeNotReady = "앰플리튜드 인스턴스와 유저 정보를 초기화하지 않았습니다.";

// The JSON value takes its type from the alternative the variant holds, rather than everything
// being turned into text.
nlohmann::ordered_json AmplitudeJson(const AmplitudeValue& value) {
    return std::visit([](const auto& v) { return nlohmann::ordered_json(v); }, value);
}

nlohmann::ordered_json AmplitudePropertiesJson(const AmplitudeEvent& event) {
    // Starting from object() makes an event without properties log {} instead of null; the ordered
    // type keeps the event's own property order.
    nlohmann::ordered_json properties = nlohmann::ordered_json::object();
    for (const auto& [key, value] : event.Properties) properties[key] = AmplitudeJson(value);
    return properties;
}

std::string AmplitudeSystemLanguageName(engine::SystemLanguage language) {
    switch (language) {
        case engine::SystemLanguage::English: return "English";
        case engine::SystemLanguage::Korean: return "Korean";
        case engine::SystemLanguage::Japanese: return "Japanese";
        case engine::SystemLanguage::ChineseSimplified: return "ChineseSimplified";
        case engine::SystemLanguage::ChineseTraditional: return "ChineseTraditional";
        case engine::SystemLanguage::Other: break;
    }
    return "Unknown";
}

bool IsAmplitudeListed(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

}  // namespace

// Matched exactly, case included, against the event's currentPopup text: "shop" is dropped, "Shop"
// would be logged.
const std::vector<std::string> AmplitudeManager::PopupLoggingExceptionList{
    "guide",  "alert", "yesno",       "download_asset", "mission_researchable", "email_verification",
    "editor", "shop",  "play_option", "get_reward"};
const std::vector<std::string> AmplitudeManager::SceneLoggingExceptionList{"title"};

// A repeated key overwrites its value in place and keeps its position: adding a=1, b=2, a=3 to an
// empty event leaves a=3, b=2.
void AmplitudeEvent::AddProperty(std::string key, AmplitudeValue value) {
    for (auto& [existing, old] : Properties)
        if (existing == key) {
            old = std::move(value);
            return;
        }
    Properties.emplace_back(std::move(key), std::move(value));
}

// The result points into Properties, so adding another property may invalidate it.
const AmplitudeValue* AmplitudeEvent::Property(std::string_view key) const {
    for (const auto& [existing, value] : Properties)
        if (existing == key) return &value;
    return nullptr;
}

// An absent key and a value that is not a string both give the empty text.
std::string AmplitudeEvent::TextProperty(std::string_view key) const {
    const AmplitudeValue* value = Property(key);
    const std::string* text = value ? std::get_if<std::string>(value) : nullptr;
    return text ? *text : std::string();
}

void AmplitudeManager::Init() {
    if (isAmplitudeInitiated)
        throw VodiVoza::InvalidOperationException("앰플리튜드 인스턴스를 여러 번 초기화 할 수 없습니다.");
    auto& service = platform::DeviceServices::Analytics();
    service.SetLogging(false);
    service.Initialize(TONVALE_ANALYTICS_API_KEY);
    isAmplitudeInitiated = true;
}

void AmplitudeManager::SetUser(bool logined) {
    if (!isAmplitudeInitiated) throw VodiVoza::InvalidOperationException(kAmplitudeNotInitialized);
    auto& service = platform::DeviceServices::Analytics();
    nlohmann::ordered_json properties = nlohmann::ordered_json::object();
    if (logined) {
        const auto user = Global::User();
        const std::string nickname = user ? user->NickName : std::string();
        service.SetUserId(nickname);
        properties["UID"] = nickname;
    } else {
        service.SetUserId("offline");
    }
    properties["DeviceOS"] = engine::Application::Platform();
    properties["Language"] = UserConfigs::Language.Value();
    properties["SystemLanguage"] = AmplitudeSystemLanguageName(engine::Application::SystemLanguage());
    properties["Version"] = engine::Application::Version();
    properties["InternetEnvironment"] = GetNetworkEnvironment();
    service.SetUserProperties(properties);
    // Set last, so an exception from any call above leaves a first-time SetUser undone and sending
    // still refused.
    isAmplitudeUserSetted = true;
}

std::string AmplitudeManager::GetNetworkEnvironment() {
    switch (platform::DeviceServices::Network().Current()) {
        case platform::Reachability::ViaCarrierData: return "Cellular";
        case platform::Reachability::ViaLocalAreaNetwork: return "LAN";
        case platform::Reachability::NotReachable: break;
    }
    return "Unknown";
}

void AmplitudeManager::Send(std::shared_ptr<const AmplitudeEvent> event) {
    // Checked before the push, so a refused event does not stay behind in the queue.
    if (!isAmplitudeInitiated || !isAmplitudeUserSetted)
        throw VodiVoza::InvalidOperationException(kAmplitudeNotInitialized);
    lazys.push_back(std::move(event));
    Send();
}

void AmplitudeManager::Send() {
    if (!isAmplitudeInitiated || !isAmplitudeUserSetted) throw VodiVoza::InvalidOperationException(kAmplitudeNotReady);
    auto& service = platform::DeviceServices::Analytics();
    // The queue is moved to a local first, so an event queued while these are logged waits in
    // lazys for the next send instead of changing the vector being iterated. The clear() gives the
    // moved-from vector a definite empty state.
    const auto queued = std::move(lazys);
    lazys.clear();
    for (const auto& event : queued) {
        // The null test must come first: CheckIsException answers false for null, which would let
        // it reach the dereference below.
        if (!event || CheckIsException(event.get())) continue;
        service.LogEvent(std::string(event->Name()), AmplitudePropertiesJson(*event));
    }
}

void AmplitudeManager::SendLazy(std::shared_ptr<const AmplitudeEvent> event) {
    if (!isAmplitudeInitiated || !isAmplitudeUserSetted) throw VodiVoza::InvalidOperationException(kAmplitudeNotReady);
    lazys.push_back(std::move(event));
}

// Each view event is looked up in its own list: POPUP_VIEW with currentPopup "shop" is excepted,
// SCENE_VIEW with currentScene "shop" is not.
bool AmplitudeManager::CheckIsException(const AmplitudeEvent* event) {
    if (event == nullptr) return false;
    if (event->Name() == "SCENE_VIEW")
        return IsAmplitudeListed(SceneLoggingExceptionList, event->TextProperty("currentScene"));
    if (event->Name() == "POPUP_VIEW")
        return IsAmplitudeListed(PopupLoggingExceptionList, event->TextProperty("currentPopup"));
    return false;
}

// Drops queued events unsent; Init and SetUser must both run again before the next send.
void AmplitudeManager::Reset() {
    isAmplitudeInitiated = false;
    isAmplitudeUserSetted = false;
    lazys.clear();
}

}  // namespace Tonvale
