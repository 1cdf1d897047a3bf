/*
 * Tests how MetaData is read from the server's JSON by FromJson, from an offline copy by
 * ReadOfflineCopy and from a packaged, enciphered file by LoadMetaData, and how changeModeToReal
 * maps its numbers. Many cases start from RequiredOnly, a document with just the members FromJson
 * insists on, and add, spoil or remove members before reading it. ExpectServerDefaults holds the
 * values that the optional members fall back to, for the tests where these are absent, null or of
 * the wrong kind. The file tests first point the application's data folders at test folders, then
 * write what the load will read.
 */
#include "net/MetaData.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Task.h"
#include "frame/data/DataManageHelper.h"
#include "models/json/JsonReader.h"
#include "platform/Files.h"
#include "support/TestFolders.h"
#include "support/ParsedJson.h"

namespace Tonvale {
namespace {

using Models::JsonReader;

// The members without which there is no instance.
nlohmann::json RequiredOnly() {
    // Lists may be empty, as `styles` is, but may not be missing. Paired values differ, such as 15
    // for `thumb` and 16 for `multi`, so that two members read into each other's place would show.
    return nlohmann::json::parse(R"({
        "darkArea": {"cumulativeScorePercentageByPlayCount": [10, 20]},
        "musicListCategories": {"difficulties": {"values": {"thumb": [1, 2], "multi": [3]}},
            "recommends": {"values": ["new"]}, "styles": {"values": []}, "brands": {"values": ["b"]}},
        "heart": {"veziradovova": {"max": 30, "regenTime": 600}},
        "bossDifficulties": {"thumb": 15, "multi": 16},
        "darkAreaSeasons": [{"value": 2, "startDate": "2024-01-01T00:00:00Z", "endDate": "2024-02-01T00:00:00Z"}]
    })");
}

// Gives nullopt when the read fails; `error` may stay null where a test does not look at the
// reason.
std::optional<MetaData> Build(const nlohmann::json& json, std::string* error = nullptr) {
    return MetaData::FromJson(tests::ParsedJson(json), error);
}

// One list serves the absent, null and wrong-kind cases, because all three must end alike. Change
// a default of FromJson and this is the place to change with it. Several defaults are not zero,
// such as 999 for AdMaxCount, so an instance whose defaults were never applied fails here.
void ExpectServerDefaults(const MetaData& meta) {
    EXPECT_EQ(meta.PlayWithFriendCostMoneyType, "energy.green");
    EXPECT_EQ(meta.PlayWithFriendCostPrice, 50);
    EXPECT_TRUE(meta.IsCanNotPlayPlayWithFriend);
    EXPECT_EQ(meta.AdMaxCount, 999);
    EXPECT_EQ(meta.DarkmoonRequiredRate, 950000);
    EXPECT_EQ(meta.DarkmoonRerunPurchaseCostKey, "darkmooncoin");
    EXPECT_EQ(meta.DarkMoonRandomPlayCostKey, "darkmooncoin");
    EXPECT_EQ(meta.DarkmoonRerunPurchaseCostValue, 100);
    EXPECT_EQ(meta.DarkMoonRandomPlayCostValue, 0);
    EXPECT_EQ(meta.VovireMembershipAttendanceRewardKey, "");
    EXPECT_EQ(meta.VovireMembershipAttendanceRewardValue, 100);
    EXPECT_EQ(meta.MaxFriendCount, 0);
    EXPECT_EQ(meta.AstralBoostStepLimit, 0);
    EXPECT_FALSE(meta.MembershipPack.has_value());
    EXPECT_TRUE(meta.ReziAlbumChallengeRewards.empty());
    EXPECT_TRUE(meta.UniqueRewards.empty());
    EXPECT_TRUE(meta.DarkAreaDrawPriceByPlayCount.empty());
    // An event without a usable time keeps a default-constructed DateTime, not an empty optional.
    EXPECT_EQ(meta.AprilFoolEventOpenTime, engine::DateTime());
    EXPECT_EQ(meta.AprilFoolEventCloseTime, engine::DateTime());
}

TEST(MetaData, RequiredMembersOnlyGiveTheServerDefaults) {
    const auto meta = Build(RequiredOnly());
    // Has to be an ASSERT: the lines after it dereference the optional.
    ASSERT_TRUE(meta.has_value());
    ExpectServerDefaults(*meta);
    EXPECT_EQ(meta->CumulativeScorePercentageByPlayCount, (std::vector<int32_t>{10, 20}));
    EXPECT_EQ(meta->VeziraDovova->VeziraDovovaMaxCount, 30);
    EXPECT_EQ(meta->VeziraDovova->VeziraDovovaRegenTime, 600);
    EXPECT_EQ(meta->TrackMaxLevel->ThumbMaxLevel(), 15);
    EXPECT_EQ(meta->TrackMaxLevel->MultiFingerMaxLevel(), 16);
    EXPECT_EQ(meta->MusicListCategories->Thumb(), (std::vector<int64_t>{1, 2}));
    EXPECT_EQ(meta->MusicListCategories->Brands(), (std::vector<std::string>{"b"}));
    ASSERT_EQ(meta->DarkAreaSeasons.size(), 1u);
    EXPECT_EQ(meta->DarkAreaSeasons[0].SeasonNumber, 2);
    // The text ends in Z, so it is in UTC, but the time is held as local once read.
    EXPECT_EQ(meta->DarkAreaSeasons[0].StartDateTime.Kind(), engine::DateTimeKind::Local);
}

// Optional members that are null or of the wrong kind keep the defaults too.
TEST(MetaData, NullsAndWrongKindsKeepTheDefaults) {
    // Values are not converted between kinds. A `true` for darkmoonRequiredRate must leave 950000
    // and not become 1, and a 0 for isFriendPlayCheck must leave true and not become false. The
    // text "not a date" is of the right kind but cannot be parsed, and counts as wrong too.
    const std::pair<const char*, nlohmann::json> wrongKinds[] = {
        {"friendPlayCostKey", 7},
        {"friendPlayCostValue", "x"},
        {"isFriendPlayCheck", 0},
        {"adMaxCount", "x"},
        {"darkmoonRequiredRate", true},
        {"darkmoonRerunPurchaseCostKey", nlohmann::json::array()},
        {"darkmoonRandomPlayCostKey", 1},
        {"darkmoonRerunPurchaseCostValue", "100"},
        {"vovireMembershipAttendanceRewardKey", 3},
        {"vovireMembershipAttendanceRewardValue", nlohmann::json::object()},
        {"uniqueRewards", "icon.a"},
        {"aprilFoolEventOpenTime", 5},
        {"aprilFoolEventCloseTime", "not a date"},
        {"membershipPack", "pack.a"},
    };
    for (const bool useNull : {true, false}) {
        SCOPED_TRACE(useNull ? "null" : "wrong kind");
        nlohmann::json json = RequiredOnly();
        // All the members are spoiled in one document, so a bad one must not stop the others from
        // getting their defaults.
        for (const auto& [key, wrong] : wrongKinds) json[key] = useNull ? nlohmann::json() : wrong;
        // This one sits inside darkArea, out of the loop's reach. The object around it is
        // required, yet a bad optional member within it must not fail the read.
        json["darkArea"]["drawPriceByPlayCount"] = useNull ? nlohmann::json() : nlohmann::json(4);
        const auto meta = Build(json);
        ASSERT_TRUE(meta.has_value());
        ExpectServerDefaults(*meta);
    }
}

TEST(MetaData, MissingRequiredMemberGivesNoInstance) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*strip)(nlohmann::json&);
        const char* mentioned;
    };
    // A required member of the wrong kind fails just as a missing one does, as "darkArea as a
    // number" shows. The last case is different: challengeAlbumReward is optional as a whole, but
    // once it is there it needs both THUMB and MULTI.
    const Case cases[] = {
        {"darkArea", [](nlohmann::json& j) { j.erase("darkArea"); }, "darkArea"},
        {"darkArea as a number", [](nlohmann::json& j) { j["darkArea"] = 3; }, "darkArea"},
        {"percentages", [](nlohmann::json& j) { j["darkArea"].erase("cumulativeScorePercentageByPlayCount"); },
         "cumulativeScorePercentageByPlayCount"},
        {"categories", [](nlohmann::json& j) { j["musicListCategories"] = nullptr; }, "musicListCategories"},
        {"brands", [](nlohmann::json& j) { j["musicListCategories"].erase("brands"); }, "brands"},
        {"energy", [](nlohmann::json& j) { j["heart"].erase("veziradovova"); }, "veziradovova"},
        {"boss levels", [](nlohmann::json& j) { j.erase("bossDifficulties"); }, "bossDifficulties"},
        {"seasons", [](nlohmann::json& j) { j["darkAreaSeasons"] = nlohmann::json::object(); }, "darkAreaSeasons"},
        {"album MULTI", [](nlohmann::json& j) { j["challengeAlbumReward"] = {{"THUMB", nlohmann::json::array()}}; },
         "MULTI"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts from a full document on each pass, so that only this case's member is missing and
        // the error must name it.
        nlohmann::json json = RequiredOnly();
        c.strip(json);
        std::string error;
        EXPECT_FALSE(Build(json, &error).has_value());
        EXPECT_NE(error.find(c.mentioned), std::string::npos) << error;
    }
    // The root itself must be an object; an array gives no instance either.
    const nlohmann::json notAnObject = nlohmann::json::array();
    EXPECT_FALSE(Build(notAnObject).has_value());
}

// A record inside that breaks its read rules fails the whole instance, with the member named.
TEST(MetaData, RecordThatFailsItsReadGivesNoInstance) {
    // The containers here are of the right kind, and the fault lies within. This is where an
    // optional member stops being forgiving: a membershipPack that is a string is ignored, but an
    // object with only its `pk` fails the whole read. In the album case the reward has a `key` and
    // no `value`.
    const std::pair<const char*, nlohmann::json> cases[] = {
        {"membershipPack", nlohmann::json::parse(R"({"pk": 77})")},
        {"bossDifficulties", nlohmann::json::parse(R"({"thumb": 15, "multi": "high"})")},
        {"challengeAlbumReward", nlohmann::json::parse(R"({"THUMB": [[{"key": "a"}]], "MULTI": []})")},
    };
    for (const auto& [key, bad] : cases) {
        SCOPED_TRACE(key);
        nlohmann::json json = RequiredOnly();
        json[key] = bad;
        std::string error;
        EXPECT_FALSE(Build(json, &error).has_value());
        EXPECT_NE(error.find("record read failed"), std::string::npos) << error;
    }
    // The offline read follows the same rule. It takes the two costs as well, so they are given
    // here and `multi` is the gap under test.
    nlohmann::json offline = RequiredOnly();
    offline["nicknameChangeFragmentCost"] = 1;
    offline["linkedMelodyPrice"] = 2;
    offline["bossDifficulties"] = nlohmann::json::parse(R"({"thumb": 15})");
    MetaData meta;
    std::string error;
    EXPECT_FALSE(meta.ReadOfflineCopy(tests::ParsedJson(offline), &error));
    EXPECT_NE(error.find("multi"), std::string::npos) << error;
}

TEST(MetaData, ReadsEveryMemberWhenPresent) {
    nlohmann::json json = RequiredOnly();
    // Merges into the existing object. Assigning a new one would drop
    // cumulativeScorePercentageByPlayCount, which is required, and the read would fail.
    json["darkArea"].update(nlohmann::json::parse(R"({"drawMoneyType": "gold", "redrawMoneyType": "silver",
        "redrawPrice": 5, "drawPriceByPlayCount": [1, 2, 3], "drawPriceAfterOver": 9, "astralThreshold": 4,
        "cumulativeScorePercentageAfterOver": 70, "cumulativeScorePercentageThreshold": 6})"));
    // The update is shallow and replaces whole top-level values, which is why darkArea had to be
    // filled separately above.
    json.update(nlohmann::json::parse(R"({"nicknameChangeFragmentCost": 300, "linkedMelodyPrice": 40,
        "maxFriends": 50, "friendPlayCostKey": "energy.red", "friendPlayCostValue": 5, "isFriendPlayCheck": false,
        "uniqueRewards": ["icon.a", 3, "icon.b"], "adMaxCount": 10, "membershipPack": {"pk": 77, "title": "m", "state": 1,
            "order": 0, "packCategory": "", "releaseDate": "2024-01-01T00:00:00Z"},
        "astralboostStepLimit": 3, "aprilFoolEventOpenTime": "2024-04-01T00:00:00Z",
        "aprilFoolEventPercentage": 4294967306, "darkmoonRandomPlayCostValue": 20,
        "challengeAlbumReward": {"THUMB": [[{"key": "a", "value": 1}], []],
                                 "MULTI": [[], [{"key": "b", "value": 2}, {"key": "c", "value": 3}], []]}})"));
    const auto meta = Build(json);
    ASSERT_TRUE(meta.has_value());
    EXPECT_EQ(meta->DarkAreaDrawMoneyType, "gold");
    EXPECT_EQ(meta->DarkAreaRedrawMoneyType, "silver");
    EXPECT_EQ(meta->DarkAreaRedrawPrice, 5);
    EXPECT_EQ(meta->DarkAreaDrawPriceByPlayCount, (std::vector<int64_t>{1, 2, 3}));
    EXPECT_EQ(meta->DarkAreaDrawPriceAfterOver, 9);
    EXPECT_EQ(meta->AstralThreshold, 4);
    EXPECT_EQ(meta->CumulativeScorePercentageAfterOver, 70);
    EXPECT_EQ(meta->CumulativeScorePercentageThreshold, 6);
    EXPECT_EQ(meta->ChangeNicknameCost, 300);
    EXPECT_EQ(meta->LinkedMelodyPrice, 40);
    EXPECT_EQ(meta->MaxFriendCount, 50);
    EXPECT_EQ(meta->PlayWithFriendCostMoneyType, "energy.red");
    EXPECT_EQ(meta->PlayWithFriendCostPrice, 5);
    EXPECT_FALSE(meta->IsCanNotPlayPlayWithFriend);
    // The 3 between the two names is skipped and the rest kept: a list of strings drops elements
    // of another kind, where a list of records would fail.
    EXPECT_EQ(meta->UniqueRewards, (std::vector<std::string>{"icon.a", "icon.b"}));
    EXPECT_EQ(meta->AdMaxCount, 10);
    ASSERT_TRUE(meta->MembershipPack.has_value());
    EXPECT_EQ(meta->MembershipPack->PackID, 77);
    EXPECT_EQ(meta->AstralBoostStepLimit, 3);
    EXPECT_EQ(meta->AprilFoolEventOpenTime, engine::DateTime::ParseIso8601("2024-04-01T00:00:00Z").value());
    // 4294967306 is 2^32 + 10, so its low 32 bits are 10.
    EXPECT_EQ(meta->AprilFoolEventPercentage, 10);  // a 64-bit value read as 32 bits
    EXPECT_EQ(meta->DarkMoonRandomPlayCostValue, 20);

    // THUMB levels first, then MULTI, each counted from 1.
    const std::pair<bool, int32_t> order[] = {{true, 1}, {true, 2}, {false, 1}, {false, 2}, {false, 3}};
    // Two THUMB levels and three MULTI levels make five entries. A level whose reward list is
    // empty still gets its entry; left out, it would shift the numbers of the levels after it.
    ASSERT_EQ(meta->ReziAlbumChallengeRewards.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(meta->ReziAlbumChallengeRewards[i].IsThumb, order[i].first);
        EXPECT_EQ(meta->ReziAlbumChallengeRewards[i].ChallengeLevel, order[i].second);
    }
    // Index 3 is the second MULTI level, after the two THUMB levels and the empty first MULTI
    // level. Its two rewards keep the order of the JSON.
    ASSERT_EQ(meta->ReziAlbumChallengeRewards[3].RewardItems.size(), 2u);
    EXPECT_EQ(meta->ReziAlbumChallengeRewards[3].RewardItems[1].Key(), "c");
}

TEST(MetaData, BlankInstanceHasNoServerDefaults) {
    // The defaults belong to FromJson and not to the constructor: AdMaxCount is 0 here, against
    // 999 for a document that does not give it.
    const MetaData blank;
    EXPECT_EQ(blank.AdMaxCount, 0);
    EXPECT_EQ(blank.PlayWithFriendCostMoneyType, "");
    EXPECT_FALSE(blank.IsCanNotPlayPlayWithFriend);
    EXPECT_FALSE(blank.VeziraDovova.has_value());
}

TEST(MetaData, OfflineLoadSetsOnlyItsSixMembers) {
    nlohmann::json json = RequiredOnly();
    json["nicknameChangeFragmentCost"] = 11;
    json["linkedMelodyPrice"] = 12;
    // Given in the document but not among the six, so it must be ignored: AdMaxCount stays 0
    // below, neither this 5 nor the server default of 999.
    json["adMaxCount"] = 5;
    MetaData meta;
    ASSERT_TRUE(meta.ReadOfflineCopy(tests::ParsedJson(json)));
    EXPECT_EQ(meta.ChangeNicknameCost, 11);
    EXPECT_EQ(meta.LinkedMelodyPrice, 12);
    EXPECT_EQ(meta.VeziraDovova->VeziraDovovaMaxCount, 30);
    EXPECT_EQ(meta.TrackMaxLevel->MultiFingerMaxLevel(), 16);
    EXPECT_EQ(meta.DarkAreaSeasons.size(), 1u);
    EXPECT_EQ(meta.MusicListCategories->Recommends(), (std::vector<std::string>{"new"}));
    // The offline read fills an instance that already exists and applies no server defaults, so
    // whatever it does not read keeps its blank value.
    EXPECT_EQ(meta.AdMaxCount, 0);
    EXPECT_EQ(meta.PlayWithFriendCostMoneyType, "");
    EXPECT_FALSE(meta.IsCanNotPlayPlayWithFriend);

    // A copy without the energy keeps the members set before it.
    json.erase("heart");
    json["linkedMelodyPrice"] = 99;
    MetaData partial;
    std::string error;
    // A failed read is not rolled back. The price and the categories are read before the energy
    // and stay set, while the track levels come after it and are never reached. A caller that gets
    // false therefore holds a partly filled instance.
    EXPECT_FALSE(partial.ReadOfflineCopy(tests::ParsedJson(json), &error));
    EXPECT_NE(error.find("veziradovova"), std::string::npos);
    EXPECT_EQ(partial.LinkedMelodyPrice, 99);
    EXPECT_TRUE(partial.MusicListCategories.has_value());
    EXPECT_FALSE(partial.TrackMaxLevel.has_value());
}

TEST(MetaData, ChangeModeToReal) {
    // The values 5 and 6 change places, and 1 to 4 and 7 stay as they are. The numbers just
    // outside that range, 0 and 8, give 0, and so does -1.
    const std::pair<int32_t, int32_t> cases[] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 6}, {6, 5}, {7, 7}, {0, 0}, {8, 0}, {-1, 0}};
    for (const auto& [mode, real] : cases) {
        SCOPED_TRACE(mode);
        EXPECT_EQ(MetaData::changeModeToReal(mode), real);
    }
}

}  // namespace
}  // namespace Tonvale

namespace Tonvale {
namespace {

// Runs LoadMetaData against a packaged folder of the test's own, so each test decides what the
// load finds there.
class OfflineMetaData : public ::testing::Test {
protected:
    void SetUp() override {
        packaged = tests::TestFolders::Root() + "/packaged";
        // Must come before the load, which finds its file through these folders; the tests write
        // metaData.json under the same `packaged` path.
        engine::Application::SetDataFolders(tests::TestFolders::Persistent(), tests::TestFolders::Cache(), packaged);
    }

    // Runs the load; it ends in its first step. The failure's text, or empty.
    static std::string Load(MetaData& meta) {
        engine::TaskHandle handle = engine::Run(meta.LoadMetaData());
        // No host steps any frames here, so a load that began to wait for one would fail at this
        // check.
        EXPECT_TRUE(handle.IsDone());
        if (!handle.Exception()) return {};
        try {
            // An exception_ptr cannot be read directly, so it is thrown again to get at its text.
            // Only types derived from std::exception are caught; another type would pass on to the
            // test.
            std::rethrow_exception(handle.Exception());
        } catch (const std::exception& error) {
            return error.what();
        }
    }

    std::string packaged;
};

TEST_F(OfflineMetaData, ReadsTheEncipheredDataFile) {
    nlohmann::json json = RequiredOnly();
    json["nicknameChangeFragmentCost"] = 21;
    json["linkedMelodyPrice"] = 22;
    // Written through Encrypt because that is the form the load reads, so the test covers the
    // deciphering as well as the members.
    ASSERT_TRUE(platform::Files::WriteAllText(packaged + "/metaData.json", Helper::DataManageHelper::Encrypt(json.dump())));
    MetaData meta;
    EXPECT_EQ(Load(meta), "");
    EXPECT_EQ(meta.ChangeNicknameCost, 21);
    EXPECT_EQ(meta.LinkedMelodyPrice, 22);
    EXPECT_EQ(meta.DarkAreaSeasons.size(), 1u);
    // The file goes by the offline rules: a member outside the six stays blank and does not get
    // the server default of 999.
    EXPECT_EQ(meta.AdMaxCount, 0);
}

TEST_F(OfflineMetaData, FailsOnAMissingUnreadableOrIncompleteFile) {
    // The "missing" case has to stay first, because it writes nothing and would otherwise find the
    // file of the case before it. The other two fail at different stages: "{" deciphers but does
    // not parse, while "{}" parses but lacks the members the read needs.
    const std::pair<const char*, std::string> cases[] = {
        {"missing", ""},
        {"not JSON", Helper::DataManageHelper::Encrypt("{")},
        {"no members", Helper::DataManageHelper::Encrypt("{}")},
    };
    for (const auto& [name, content] : cases) {
        SCOPED_TRACE(name);
        if (!content.empty()) {
            ASSERT_TRUE(platform::Files::WriteAllText(packaged + "/metaData.json", content));
        }
        // A new instance for each case, so nothing read for one can carry over into the next.
        MetaData meta;
        // Load returns the exception's text, so anything but an empty string means that the load
        // threw; the wording is left open.
        EXPECT_NE(Load(meta), "");
    }
}

}  // namespace
}  // namespace Tonvale
