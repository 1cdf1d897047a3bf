// Every record the client builds from the server's JSON, and the server constants: each read from the input as
// one record and as a list of them. A record either reads or fails with RecordReadError; nothing else escapes.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "FuzzTarget.h"
#include "RecordSlices.h"
#include "models/json/JsonDocument.h"
#include "models/json/JsonReader.h"
#include "models/shop/Product.h"
#include "net/MetaData.h"
#include "support/RecordNodes.h"

namespace fuzz::Records {

namespace {

using Tonvale::Models::JsonReader;
using Tonvale::Models::RecordReadError;

// What the reader promises of the plain integer reads, member by member, against a second parser's view
// of the same text. An object that names a key twice reads as one of its values, so it is left out.
void CheckIntegerReads(const JsonReader& node, Input text) {
    const auto json = nlohmann::json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (!json.is_object() || json.size() != node.Size()) return;
    for (const auto& [key, value] : json.items()) {
        constexpr int64_t fallback = 7;
        const int64_t forgiving = node.LongOr(key, fallback);
        if (value.is_number_unsigned() && forgiving != fallback)
            Require(static_cast<uint64_t>(forgiving) == value.get<uint64_t>(), "LongOr gives an unsigned number as it is");
        if (value.is_number_integer() && !value.is_number_unsigned())
            Require(forgiving == value.get<int64_t>(), "LongOr gives a signed number as it is");
        try {
            const int64_t strict = node.Long(key);
            if (value.is_number_unsigned()) Require(static_cast<uint64_t>(strict) == value.get<uint64_t>(), "Long keeps the number");
            if (value.is_number_float()) Require(static_cast<double>(strict) - value.get<double>() <= 0.5 &&
                                                     value.get<double>() - static_cast<double>(strict) <= 0.5,
                                                 "Long rounds a fraction to the nearest integer");
        } catch (const RecordReadError& error) {
            Require(error.Reason().size() <= 200, "a failure shows a bounded excerpt");
        }
    }
}

// A product's discount and price as the shop shows them: a discount of 0 to 100 percent, a price of 0 or more.
void CheckPrices(const JsonReader& node) {
    const auto product = Tonvale::Models::TryRead<Tonvale::Models::Product>(node);
    if (!product) return;
    if (product->IsDiscount()) Require(product->DiscountRatio() >= 0 && product->DiscountRatio() <= 100, "a discount is 0 to 100 %");
    Require(product->GetFinalPrice() >= 0, "a price is 0 or more");
}

}  // namespace

void Run(Input data) {
    const auto document = Tonvale::Models::JsonDocument::Parse(Text(data));
    if (!document) return;
    const JsonReader node = document->Root();
    ReadRecordSlices(node);
    (void)Tonvale::MetaData::FromJson(node);
    Tonvale::MetaData offline;
    (void)offline.ReadOfflineCopy(node);
    CheckIntegerReads(node, data);
    CheckPrices(node);
}

std::vector<std::string> Seeds() {
    using namespace tests::nodes;
    const nlohmann::json none = nlohmann::json::object();
    std::vector<nlohmann::json> nodes = {Item(none), Holding(none),      Pack(none),
                                         Track(none), Map(none),         UserProduct(none),
                                         UpdatedUserItem(none, none), Gacha(none), GachaItem(none),
                                         UserProfile(none), EventBanner(none), UserMembership(none),
                                         SubscriptionRotateSong(none), AdPlayRotationSong(none), UserPlayDeco(none),
                                         ConstellationCharacter(none), UserCharacterAwaken(none),
                                         CharacterRewardSystem(none), CharacterLevelSystem(none),
                                         CharacterCostSystem(none), Achievement(none), Mission(none),
                                         BattlePassRewardItem(none), BattlePassMission(none), ChallengeRecord(none),
                                         Exp(none), DarkAreaRecord(none), DarkAreaSeason(none), DarkAreaUserRanking(none),
                                         DarkMoon(none), UserDarkMoon(none), Album(none), AlbumPlayConstraint(none),
                                         UserAlbum(none), LabProduct(none), LabMission(none), ZoveChapter(none),
                                         ZoveStage(none), PlayWithFriendFriendRecord(none), PerformerLevel(none),
                                         PerformerHurdleMission(none), TaskEventMission(none), TeamCompetitionEvent(none),
                                         CompetitionTeamMission(none), CompetitionTeamPointReward(none)};
    // One node with the members of them all reads as many records at once.
    nlohmann::json all = nlohmann::json::object();
    for (const auto& node : nodes) all.update(node);
    nodes.push_back(all);
    nodes.push_back(nlohmann::json::array({Item(none), Item({{"pk", 2}, {"key", "sfx.b"}})}));
    nodes.push_back(nlohmann::json::parse(R"({"roomCode": "AB12", "nicknames": ["one", "two"]})"));
    nodes.push_back(nlohmann::json::parse(R"({"pk": 9223372036854775807, "rate": 0.5, "date": "2024-03-01T12:00:00+09:00",
        "flag": true, "name": null, "list": [1, "2", 3.5]})"));
    std::vector<std::string> seeds;
    for (const auto& node : nodes) seeds.push_back(node.dump());
    return seeds;
}

std::vector<std::string> Generated() {
    // Nested arrays where a number belongs, as deep as a document may go: the failure's message must not
    // follow them down. 120 kB of them: deeper than a document may go, refused whole.
    const std::size_t deepest = Tonvale::Models::JsonDocument::MaxDepth - 2;
    return {"{\"pk\":" + NestedArrays(deepest + 1) + "}", "[{\"pk\":1,\"key\":" + NestedArrays(deepest) + "}]",
            "{\"pk\":" + NestedArrays(60000) + "}", "[{\"pk\":1,\"key\":" + NestedArrays(60000) + "}]"};
}

}  // namespace fuzz::Records
