// A reply of the REST server: the envelope, its Base64 gzip data, and the keys that any reply may carry, applied to
// an account. The first byte picks the status and whether the data is compressed; the rest is the body.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "FuzzTarget.h"
#include "models/characters/UserCharacterAwaken.h"
#include "models/characters/UserConstellationCharacter.h"
#include "models/items/UpdatedUserItem.h"
#include "models/json/JsonDocument.h"
#include "models/json/JsonReader.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "platform/Base64.h"
#include "platform/Gzip.h"
#include "platform/net/HttpResponse.h"

namespace fuzz::Reply {

namespace {

using Tonvale::Models::JsonReader;
using Tonvale::Models::RecordReadError;

constexpr int64_t Statuses[] = {200, 201, 500, 404};
// A local file's reply: read as an envelope like any other, but never alerting or restarting the game.
constexpr const char* Url = "file:///fuzz/reply.json";

template <class Record, class Apply>
void ApplyEach(const JsonReader& node, Apply apply) {
    if (!node.IsArray()) return;
    std::vector<Record> records;
    for (const JsonReader& element : node.Each()) records.emplace_back(element);
    for (Record& record : records) apply(std::move(record));
}

// The keys that any reply may carry, each as the request base applies them.
void ApplyPiggyBacked(const VodiVoza::WebResponse& reply) {
    Tonvale::User user;
    const auto array = [&](const char* key) {
        const JsonReader node = reply[key];
        return node.IsArray() ? node : JsonReader();
    };
    try {
        if (const JsonReader node = array("userPerformerHurdleMissions"); node.HasNode()) user.UpdateUserPerformerHurdleMissions(node);
        if (const JsonReader node = array("usermissions"); node.HasNode()) user.UpdateUserMissions(node);
        if (const JsonReader node = array("userBattlePassMissions"); node.HasNode()) user.UpdateUserBattlePassMissions(node);
        ApplyEach<Tonvale::Models::UpdatedUserItem>(reply["updatedUserItems"], [&](auto record) { user.UpdateUserItem(record); });
        ApplyEach<Tonvale::Models::UserConstellationCharacter>(
            reply["newConstellCharacters"], [&](auto record) { user.UpdateUserConstellationCharacter(std::move(record)); });
        ApplyEach<Tonvale::Models::UserCharacterAwaken>(
            reply["newCharacterAwakens"], [&](auto record) { user.UpdateUserCharaccterAwaken(std::move(record)); });
        if (const JsonReader node = reply["userTeamCompetitionEvent"]; node.IsObject()) user.UpdateUserTeamCompetitionEvent(node);
        if (const JsonReader node = array("userSuperBonusTracks"); node.HasNode()) user.UpdateUserSuperBonusTracks(node);
        if (const JsonReader node = array("userTeamCompetitionEventMissions"); node.HasNode())
            user.UpdateUserTeamCompetitionEventMissions(node);
    } catch (const RecordReadError& error) {
        Require(error.Reason().size() <= 200, "a failure shows a bounded excerpt");
    }
}

std::string Envelope(const nlohmann::json& data, const nlohmann::json& extra = nlohmann::json::object()) {
    nlohmann::json envelope = {{"state", 0}, {"message", ""}, {"data", data}};
    envelope.update(extra);
    return envelope.dump();
}

// Base64 of the gzip of a JSON text.
std::string Zipped(std::string_view json) { return platform::Base64::Encode(platform::Gzip::Compress(json)); }

}  // namespace

void Run(Input data) {
    if (data.empty()) return;
    const bool zipped = (data[0] & 1) != 0;
    platform::HttpResponse http;
    http.Status = Statuses[(data[0] >> 1) & 3];
    http.BodyBuffer().assign(data.begin() + 1, data.end());
    VodiVoza::WebResponse reply(std::move(http), Url, zipped);

    if (!reply.BodyText().empty()) {
        // The envelope read: its state is the reply's, not a narrowed copy.
        int64_t state = 0;
        Require(reply["state"].AsInteger(state) && state == reply.State, "State is the envelope's state");
        Require(reply.Data().HasNode(), "a read envelope has its data");
    }
    (void)reply.Data().IsNull();
    if (reply.IsSucceed) ApplyPiggyBacked(reply);
}

std::vector<std::string> Seeds() {
    const nlohmann::json item = {{"pk", 1}, {"ItemPk", 2}, {"amount", 3}};
    const std::vector<std::string> bodies = {
        Envelope(nullptr),
        Envelope({{"tracks", {1, 2}}}, {{"message", nullptr}}),
        Envelope(nullptr, {{"state", 9}, {"message", "server says no"}, {"clientAction", 2}}),
        Envelope(nullptr, {{"updatedUserItems", {{{"userItem", item}, {"changedAmount", 1}}}},
                           {"usermissions", {{{"pk", 1}, {"MissionPk", 100}, {"state", 0}}}},
                           {"unreadMailCount", 3},
                           {"newFriendRequest", true}}),
    };
    std::vector<std::string> seeds;
    for (const std::string& body : bodies) seeds.push_back(std::string(1, '\0') + body);
    seeds.push_back(std::string(1, '\1') + Envelope(Zipped(R"({"tracks":[1,2]})")));
    seeds.push_back(std::string(1, '\4') + "<html>maintenance</html>");
    return seeds;
}

std::vector<std::string> Generated() {
    // Deeper than a document may go, and as deep as it may.
    const std::string nested = NestedArrays(60000);
    const std::string deepest = NestedArrays(Tonvale::Models::JsonDocument::MaxDepth - 3);
    return {
        std::string(1, '\0') + R"({"state":0,"message":"","data":null,"updatedUserItems":[{"pk":)" + nested + "}]}",
        std::string(1, '\1') + Envelope(Zipped("{\"pk\":" + nested + "}")),
        std::string(1, '\0') + R"({"state":0,"message":"","data":null,"updatedUserItems":[{"pk":)" + deepest + "}]}",
    };
}

}  // namespace fuzz::Reply
