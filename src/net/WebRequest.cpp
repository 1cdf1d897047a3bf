/*
 * Sends one HTTP call with retries and applies its reply in a fixed order. Send asks the subclass
 * for a fresh platform request on each attempt, adds the headers, waits for the transfer and wraps
 * the last reply in a WebResponse. It then checks the common records, lets the subclass's Finished
 * read its own data, applies the common keys to the current User and calls back. A record that
 * does not read turns the reply into a failed one. The GET, form and JSON classes differ only in
 * how they build the request.
 */
#include "net/WebRequest.h"

#include <algorithm>
#include <exception>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "frame/localisation/L.h"
#include "frame/scenes/SceneManager.h"
#include "frame/util/CONSTANTS.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "models/account/UserProfile.h"
#include "models/characters/UserCharacterAwaken.h"
#include "models/characters/UserConstellationCharacter.h"
#include "models/catalogue/UserSuperBonusTrack.h"
#include "models/events/UserTeamCompetitionEvent.h"
#include "models/events/UserTeamCompetitionEventMission.h"
#include "models/items/UpdatedUserItem.h"
#include "models/missions/UserBattlePassMission.h"
#include "models/missions/UserMission.h"
#include "models/missions/UserPerformerHurdleMission.h"
#include "models/json/JsonReader.h"
#include "net/ServerHosts.h"
#include "net/User.h"
#include "net/WebLog.h"
#include "net/WebResponse.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/net/HttpClient.h"
#include "platform/net/UrlEncoding.h"

namespace VodiVoza {

namespace {

// Points the request at the running attempt's transfer while it lives.
class RunningAttempt {
public:
    // The parameter hides the member of the same name, but both refer to the same pointer, so the
    // assignment in the body sets the request's webRequest.
    RunningAttempt(const platform::HttpTransfer*& slot, const platform::HttpTransfer& transfer) : slot(slot) { slot = &transfer; }
    // Also runs when the task is stopped during the wait and its frame is destroyed, so webRequest
    // never points to a transfer that is gone.
    ~RunningAttempt() { slot = nullptr; }
    RunningAttempt(const RunningAttempt&) = delete;
    RunningAttempt& operator=(const RunningAttempt&) = delete;

private:
    const platform::HttpTransfer*& slot;
};

// Keeps keys unique and in the order first added: setting a, b and then a again gives a with its
// new value, then b. The search is linear.
template <class Value>
void SetOrAppend(std::vector<std::pair<std::string, Value>>& entries, std::string_view key, Value value) {
    for (auto& [name, existing] : entries) {
        if (name == key) {
            existing = std::move(value);
            return;
        }
    }
    entries.emplace_back(std::string(key), std::move(value));
}

}  // namespace

// An absent token means no token header. An empty string still counts as present and is sent to
// the API host as an empty value.
WebRequest::WebRequest(std::string url, std::optional<std::string> userToken, int32_t timeout, bool useGZip)
    : Timeout(timeout), Url(std::move(url)), UseGZip(useGZip), userToken(std::move(userToken)) {}

WebRequest::~WebRequest() = default;

// Between attempts webRequest is null while isDone is still false, so the progress falls back to 0
// during the pause and starts again with the next transfer.
float WebRequest::Progress() const {
    if (isDownloading && webRequest != nullptr) return webRequest->Progress();
    return isDone ? 1.0f : 0.0f;
}

// Changes Url itself, so parameters must be added before Send and are then part of each attempt.
void WebRequest::AddQueryText(std::string_view key, std::string_view value) { platform::AppendQuery(Url, key, value); }

// Called for each attempt with the same request id but that attempt's own timeout, so the server
// is told the time-out really in force.
void WebRequest::SetHeaders(platform::HttpRequest& request, const std::string& requestId, int32_t timeout) const {
    // The account token goes to the API host only, never to the content host or a local file.
    if (userToken && Tonvale::ServerHosts::IsApiHost(Url)) request.SetHeader("Custom-UserToken", *userToken);
    request.SetHeader("Custom-ClientVersion", std::to_string(Tonvale::CONSTANTS::CLIENT_VERSION));
    request.SetHeader("Runtime-Platform", engine::Application::Platform());
    request.SetHeader("Accept-Language", Tonvale::UserConfigs::Language.Value());
    request.SetHeader("Device-Identifier", engine::Application::DeviceUniqueIdentifier());
    request.SetHeader("Custom-RequestId", requestId);
    request.SetHeader("Custom-Timeout", std::to_string(timeout));
}

// Runs the attempts, then reads the reply. The callback runs for success and failure alike, but
// not when the reply was handed over to a client action.
engine::Task<void> WebRequest::Send(std::function<void(WebResponse&)> onFinished) {
    // Made once before the loop, so a repeated attempt carries the id of the first.
    const std::string requestId = platform::NewUuidV4();
    // Owned by the frame, so the loading view also goes away if the task is stopped midway.
    std::optional<UI::LoadingShown> loading;
    if (ShowsLoading) loading.emplace();
    platform::HttpResponse reply;
    for (int32_t attempt = 0;; ++attempt) {
        // Built anew each time because Start takes the request by move, so CreateLoomWebRequest
        // must leave the object's fields intact.
        platform::HttpRequest request = CreateLoomWebRequest();
        // Grows with each attempt: a Timeout of 30 gives 30, 60, 90 and 120 seconds.
        const int32_t timeout = Timeout * (attempt + 1);
        request.SetTimeout(timeout);
        SetHeaders(request, requestId, timeout);
        platform::HttpTransfer transfer = platform::HttpClient::Main().Start(std::move(request));
        {
            // In an inner block so that webRequest is null again before the response is taken out
            // of the transfer and before the pause.
            RunningAttempt running(webRequest, transfer);
            isDownloading = true;
            co_await transfer.UntilDone();
        }
        reply = transfer.TakeResponse();
        // Attempts is clamped, so 0 still sends once and 9 sends four times. A reply that is not a
        // connection error, even a refusal, ends the loop at once.
        if (attempt + 1 >= std::clamp(Attempts, 1, MaxAttempts) || !reply.IsConnectionError()) break;
        // The pause grows too: 0.1 s after the first failure, then 0.2 s and 0.3 s. None follows
        // the last attempt.
        co_await engine::Delay(WaitFactorSeconds * (attempt + 1));
    }
    isDownloading = false;
    isDone = true;
    // Hidden before the reply can open a popup, which the view would cover.
    loading.reset();
    Response = std::make_shared<WebResponse>(std::move(reply), Url, UseGZip, PlainReply, NetworkAlert);
    // Stopped with every other task of the runner; it ends here, before its next step.
    if (Response->HandedOverToClientAction()) co_return;
    try {
        // The reply is read whole before any of it is applied: the keys any reply may carry first, then the
        // request's own data, which its Finished reads before it keeps anything. A reply one record of which
        // does not read changes neither User nor a screen.
        CheckDefaultResponse();
    } catch (const Tonvale::Models::RecordReadError& error) {
        // Does not return: Finished still runs below, now with IsSucceed false, and
        // DefaultResponseReceiver then yields no User.
        FailUnreadReply(error);
    }
    // Finished goes first, so if it throws, the common keys are skipped and the User is not
    // changed by them.
    try {
        co_await Finished();
        UpdateDefaultResponse();
    } catch (const Tonvale::Models::RecordReadError& error) {
        FailUnreadReply(error);
    }
    if (onFinished) onFinished(*Response);
}

// Turns a reply with unreadable records into an ordinary failed one, so callers need no exception
// handling for it.
void WebRequest::FailUnreadReply(const std::exception& error) const {
    // The caller hears of it with a text a player may see: the server's own when it refused with a state of
    // its own, else the network-error text; the log keeps the detail.
    Tonvale::Log::Error("reply of " + Tonvale::WebLog::Url(Url) + " not applied: " + error.what());
    Response->IsSucceed = false;
    // With State 0 any message is replaced, since it did not come with a refusal. With State 3 and
    // a message, the server's text stays; with State 3 and no message, the general text is used.
    if (Response->State == 0 || Response->Message.empty()) Response->Message = Tonvale::L::Get("scene.message.networkerror");
}

// Decides in one place whether the common keys count, so the check and the update follow the same
// rule. It is asked again after Finished, which may have suspended, and so sees the User current
// at that time.
std::shared_ptr<Tonvale::User> WebRequest::DefaultResponseReceiver() const {
    if (!Response || !Response->IsSucceed || !Response->BodyJson().HasNode()) return nullptr;
    auto user = Tonvale::Global::User();
    return user && user->isReadyToReceiveInfo ? user : nullptr;
}

// A dry run of UpdateDefaultResponse before anything is applied. A key whose records are applied
// there needs its check here, or a bad record would surface only after earlier keys had changed
// the User.
void WebRequest::CheckDefaultResponse() const {
    if (!DefaultResponseReceiver()) return;
    const WebResponse& reply = *Response;
    using Tonvale::Models::JsonReader;
    // Builds each record and drops it at once; only the exception from the constructor matters. A
    // key that is absent or of another JSON type is passed over, just as the update passes over
    // it.
    const auto check = [&]<class Record>(std::string_view key, bool array) {
        const JsonReader node = reply[key];
        if (!array) {
            if (node.IsObject()) Record record(node);
            return;
        }
        if (!node.IsArray()) return;
        for (const JsonReader& element : node.Each()) Record record(element);
    };
    check.operator()<Tonvale::Models::UserPerformerHurdleMission>("userPerformerHurdleMissions", true);
    check.operator()<Tonvale::Models::UserMission>("usermissions", true);
    check.operator()<Tonvale::Models::UserBattlePassMission>("userBattlePassMissions", true);
    check.operator()<Tonvale::Models::UpdatedUserItem>("updatedUserItems", true);
    check.operator()<Tonvale::Models::UserConstellationCharacter>("newConstellCharacters", true);
    check.operator()<Tonvale::Models::UserCharacterAwaken>("newCharacterAwakens", true);
    check.operator()<Tonvale::Models::UserTeamCompetitionEvent>("userTeamCompetitionEvent", false);
    check.operator()<Tonvale::Models::UserSuperBonusTrack>("userSuperBonusTracks", true);
    check.operator()<Tonvale::Models::UserTeamCompetitionEventMission>("userTeamCompetitionEventMissions", true);
    // An absent count is allowed and not checked. A number outside CountRange fails the whole
    // reply here, before the update writes the value to the profile.
    if (int64_t unread = 0; reply["unreadMailCount"].AsInteger(unread))
        JsonReader::Within("unreadMailCount", unread, Tonvale::Models::CountRange);
}

// Applies the common keys one after another. Since CheckDefaultResponse has already built the same
// records, a failure halfway is not expected here.
void WebRequest::UpdateDefaultResponse() const {
    const auto user = DefaultResponseReceiver();
    if (!user) return;
    const WebResponse& reply = *Response;
    using Tonvale::Models::JsonReader;
    // Every element of an array of records, all built before any is applied, so a record that does
    // not read leaves the collection as it was.
    const auto each = [&]<class Record, class Arg>(std::string_view key, void (Tonvale::User::*apply)(Arg)) {
        const JsonReader node = reply[key];
        if (!node.IsArray()) return;
        std::vector<Record> records;
        records.reserve(node.Size());
        for (const JsonReader& element : node.Each()) records.emplace_back(element);
        // Each record is moved into the User's method, so the vector's elements must not be read
        // after this loop.
        for (Record& record : records) ((*user).*apply)(std::move(record));
    };
    if (const JsonReader node = reply["userPerformerHurdleMissions"]; node.IsArray()) user->UpdateUserPerformerHurdleMissions(node);
    // An absent count resets it; the profile changes in place, without republishing.
    if (const auto& profile = user->Profile()) {
        int64_t unread = 0;
        profile->UnreadMailCount = reply["unreadMailCount"].AsInteger(unread) ? unread : 0;
    }
    if (const JsonReader node = reply["usermissions"]; node.IsArray()) user->UpdateUserMissions(node);
    if (const JsonReader node = reply["userBattlePassMissions"]; node.IsArray()) user->UpdateUserBattlePassMissions(node);
    // The cast picks one overload of UpdateUserItem, because the template cannot deduce its
    // argument type from an overloaded name.
    each.operator()<Tonvale::Models::UpdatedUserItem>(
        "updatedUserItems", static_cast<void (Tonvale::User::*)(const Tonvale::Models::UpdatedUserItem&)>(&Tonvale::User::UpdateUserItem));
    // An absent key leaves the flag as it was, unlike the unread mail count, which falls back to
    // 0.
    if (reply["newFriendRequest"].IsBool()) user->isNewFriendRequest = reply.BodyJson().BoolOr("newFriendRequest");
    each.operator()<Tonvale::Models::UserConstellationCharacter>("newConstellCharacters",
                                                                 &Tonvale::User::UpdateUserConstellationCharacter);
    each.operator()<Tonvale::Models::UserCharacterAwaken>("newCharacterAwakens", &Tonvale::User::UpdateUserCharaccterAwaken);
    if (const JsonReader node = reply["userTeamCompetitionEvent"]; node.IsObject()) user->UpdateUserTeamCompetitionEvent(node);
    if (const JsonReader node = reply["userSuperBonusTracks"]; node.IsArray()) user->UpdateUserSuperBonusTracks(node);
    if (const JsonReader node = reply["userTeamCompetitionEventMissions"]; node.IsArray())
        user->UpdateUserTeamCompetitionEventMissions(node);
}

platform::HttpRequest WebRequestGet::CreateLoomWebRequest() { return platform::HttpRequest::Get(Url); }

// Adding a key again replaces its value. Text and binary parts are kept in separate lists, so the
// same key used in both is sent as two parts.
void WebRequestPost::AddFieldText(std::string_view key, std::string value) { SetOrAppend(FormFields, key, std::move(value)); }

void WebRequestPost::AddBinaryData(std::string_view key, platform::Bytes bytes) { SetOrAppend(FormBinaries, key, std::move(bytes)); }

// Chooses the encoding from the contents: with no binary part the fields go URL-encoded, and a
// single one switches the whole request to multipart. The fields are copied, not moved, because a
// retry builds the request again.
platform::HttpRequest WebRequestPost::CreateLoomWebRequest() {
    if (FormBinaries.empty()) {
        std::vector<platform::FormField> fields;
        for (const auto& [name, value] : FormFields) fields.push_back({name, value});
        return platform::HttpRequest::PostForm(Url, std::move(fields));
    }
    std::vector<platform::MultipartPart> parts;
    for (const auto& [name, value] : FormFields) parts.push_back(platform::MultipartPart::Field(name, value));
    // Binary parts follow all text fields, and each uses its key as the file name as well.
    for (const auto& [name, bytes] : FormBinaries)
        parts.push_back(platform::MultipartPart::File(name, platform::ToString(bytes), name));
    return platform::HttpRequest::PostMultipart(Url, std::move(parts));
}

// The fixed 30 is the first attempt's time-out; Send still lengthens it for later attempts.
WebRequestPostJson::WebRequestPostJson(std::string url, std::optional<std::string> userToken, bool useGZip)
    : WebRequest(std::move(url), std::move(userToken), 30, useGZip) {}

WebRequestPostJson::~WebRequestPostJson() = default;

// Stores compact text at once, so later changes to the json object have no effect. With its
// default settings dump throws on a string that is not valid UTF-8.
void WebRequestPostJson::SetJson(const nlohmann::json& json) { jsonText = json.dump(); }

// Replaces any text set earlier, without parsing it.
void WebRequestPostJson::SetJsonText(std::string text) { jsonText = std::move(text); }

// Leaves jsonText in place for a retry. If neither setter was called, the body is empty.
platform::HttpRequest WebRequestPostJson::CreateLoomWebRequest() {
    return platform::HttpRequest::PostRaw(Url, jsonText, "application/json");
}

}  // namespace VodiVoza
