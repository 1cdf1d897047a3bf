// The play-end requests: their encrypted form on the wire and what each reads from the reply.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "features/missions/PopupMissionResearchable.h"
#include "frame/data/DataEncryptor.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "models/account/UserProfile.h"
#include "models/lab/LabMission.h"
#include "ui/kit/text/CRichText.h"
#include "models/events/UserTeamCompetitionEvent.h"
#include "models/items/Item.h"
#include "models/missions/Achievement.h"
#include "net/ApiTestKit.h"
#include "net/play/SafeApiADPlayEnd.h"
#include "net/play/SafeApiADPlayEndSaveRecord.h"
#include "play/requests/PlayEndFixtures.h"
#include "net/play/SafeApiPlayEnd.h"
#include "support/ParsedJson.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"

namespace {

using apitest::CompressedReply;
using apitest::Reply;
using nlohmann::json;
using Tonvale::EventType;
using Tonvale::GameMode;
using Tonvale::IngameEndState;
using Tonvale::RestrictionMode;
using Tonvale::Models::PlayType;
using namespace Tonvale::Api;
namespace nodes = tests::nodes;
using playendtest::Gain;
using playendtest::ServerKey;
using playendtest::TeamPoint;

// Catalogue items of the replies: 11 a currency, 12 a once-only item, 13 a chart, 14 an item the
// result never shows; 99 is in no catalogue.
constexpr const char* PlayEndCatalogue = R"([
    {"pk": 11, "key": "gold", "category": 1, "provideType": 1},
    {"pk": 12, "key": "icon.star", "category": 200, "provideType": 0},
    {"pk": 13, "key": "map.302.5", "category": 52, "provideType": 0},
    {"pk": 14, "key": "fragment.hard", "category": 1, "provideType": 1}
])";

// One achievement with exactly one reward. The reward names its item by catalogue key, while a
// gain names it by id, so the two meet only through the user's items: "gold" here is item 11
// there.
json AchievementWith(int64_t id, const char* rewardKey, int64_t amount) {
    return nodes::Achievement({{"pk", id}, {"itemRewards", json::array({{{"key", rewardKey}, {"value", amount}}})}});
}

// Both a clear and a retry are sent their skill under the same reply field, so tests pass
// different keys to tell where the skill was stored.
json EndSkillNode(const char* key) {
    return {{"character", {{"showSkillOnPopup", true}, {"skillItemKey", key}, {"trackPk", 0}, {"option", 1}}}};
}

// The experience carries a character awaken record, so reading it can also change the user. The
// failure test relies on this when it checks that no awaken was stored.
json ExpNode() {
    return nodes::Exp({{"userCharacterAwaken", nodes::UserCharacterAwaken({{"pk", 1}, {"CharacterAwakenPk", 5}})}});
}

// Each test starts with an encryption key in place and a signed-in user who knows the catalogue
// above. The helpers build requests with fixed results, so the expected bodies can be written out
// as literals.
class PlayEndRequests : public apitest::ApiTest {
protected:
    // The encryptor must be initialised before a request is constructed, because the body is
    // encrypted in the constructor. The items must be set before a reply is read, because gains
    // are matched to keys and categories through them.
    void SetUp() override {
        ApiTest::SetUp();
        Tonvale::Helper::DataEncryptor::Init();
        user = SignedInUser();
        user->Items = nodes::Records<Tonvale::Models::Item>(PlayEndCatalogue, nodes::Item);
    }

    // Works on the latest request the server has recorded, so call it after Run and before
    // anything else is sent.
    std::string DecryptedBody() const { return playendtest::DecryptedBody(server.LastRequest()); }

    // The default key is the public half of the test server's pair, which lets DecryptedBody open
    // the result. Tests vary the end state, the play type or the key; the other values stay fixed
    // and turn up in the expected body, with the 0.8 of health becoming 80.0.
    std::unique_ptr<SafeApiPlayEnd> SingleEnd(IngameEndState endState, PlayType playType = PlayType::FREE_PLAY,
                                              const std::string& pubKey = ServerKey().PublicXml()) const {
        return std::make_unique<SafeApiPlayEnd>(302, playType, 987654.5, 400, 20, 5, 2, 300, 41850, endState, 0.8f,
                                                std::optional<std::string>("play.1"), false, pubKey, std::nullopt, false, "tok");
    }

    // The skills object is present but holds no character, which is a different case from having
    // no skills: it is written as a string containing {"character":null}. This request takes no
    // miss count, combo or pack, and the body carries 0 for each.
    std::unique_ptr<SafeApiADPlayEnd> AdEnd() const {
        Tonvale::Models::Skills skills;
        return std::make_unique<SafeApiADPlayEnd>(GameMode::MIRROR, RestrictionMode::RISK, 302, 4003, 5, 987655,
                                                  IngameEndState::CLEAR, 400, 20, 5, std::optional<std::string>("ad.1"), skills, 0.5f,
                                                  ServerKey().PublicXml(), "tok", 41850, EventType::DEDO, 17);
    }

    // The same user the requests update, so tests seed state here before a run and look here for
    // side effects afterwards.
    std::shared_ptr<Tonvale::User> user;
};

// The bodies are compared as exact text, so a renamed field, a changed order or a different number
// format fails here even when the JSON would mean the same.
TEST_F(PlayEndRequests, PathsTimeoutsCompressionAndTheEncryptedFieldsInOrder) {
    const auto single = SingleEnd(IngameEndState::CLEAR);
    EXPECT_FALSE(single->UseGZip);
    EXPECT_TRUE(single->IsBodyBuilt());
    EXPECT_EQ(single->Timeout, 60);
    EXPECT_EQ(single->EndState(), IngameEndState::CLEAR);
    EXPECT_EQ(single->TrackID(), 302);
    server.On("POST", "/api/play/end", Reply(nullptr));
    ASSERT_TRUE(Run(*single));
    ASSERT_EQ(server.LastRequest().FormFields.size(), 3u);
    EXPECT_EQ(server.LastRequest().Header("Custom-UserToken"), "tok");
    EXPECT_EQ(server.LastRequest().Header("Custom-Timeout"), "60");
    // The play's values are found only by decrypting. Missing skills appear as the string "null"
    // in this request, while the record save further down writes a bare null; the two forms are
    // not interchangeable in these comparisons.
    EXPECT_EQ(DecryptedBody(),
              R"({"rank":7,"endState":3,"rate":987654.5,"perfect":400,"great":20,"good":5,"miss":2,"maxCombo":300,)"
              R"("score":41850,"hp":80.0,"playToken":"play.1","isDead":0,"skillShownList":"null","isDarkmoonThumb":0})");

    // A resend posts the same encrypted body.
    const std::vector<std::pair<std::string, std::string>> first = server.LastRequest().FormFields;
    // Running the same object twice shows that the body is built once, at construction, and not
    // again for each send. The fields of the first send are copied beforehand because LastRequest
    // moves on to the second.
    ASSERT_TRUE(Run(*single));
    EXPECT_EQ(server.LastRequest().FormFields, first);

    const auto ad = AdEnd();
    EXPECT_TRUE(ad->UseGZip);
    EXPECT_EQ(ad->Timeout, 60);
    // The ad-play requests have UseGZip set, so their scripted replies have to be compressed ones;
    // the single play end has it off and gets plain replies.
    server.On("POST", "/api/adplay/end", CompressedReply(json::object()));
    ASSERT_TRUE(Run(*ad));
    EXPECT_EQ(server.LastRequest().Path, "/api/adplay/end");
    ASSERT_EQ(server.LastRequest().FormFields.size(), 3u);
    EXPECT_EQ(DecryptedBody(),
              R"({"noteMode":1,"playMode":1,"lunaticMode":0,"playType":0,"category":0,"mode":5,"rank":7,"endState":3,)"
              R"("rate":0.0,"score":41850,"miss":0,"good":5,"great":20,"perfect":400,"maxCombo":0,"hp":50.0,"packPk":0,)"
              R"("trackPk":302,"mapPk":4003,"eventType":3,"eventPk":17,"playToken":"ad.1",)"
              R"("skillShownList":"{\"character\":null}"})");
}

// Unlike the ad-play end, this request sends the rate, the combo and the pack it was given, and
// its body shows them as 987654.25, 425 and 21.
TEST_F(PlayEndRequests, TheRecordSaveOfAnAdPlaySaysTheAdWasWatchedAndReadsTheRecord) {
    // Builds a new request on each call. A request keeps what it read from its reply, so the
    // malformed reply below needs an object that has read nothing yet.
    const auto save = [] {
        return std::make_unique<SafeApiADPlayEndSaveRecord>(GameMode::RANDOM, RestrictionMode::ALL_COMBO, true, PlayType::FREE_PLAY, 5,
                                                            987654.25, IngameEndState::FULLCOMBO_CLEAR, 41850, 0, 400, 20, 5, 425, 1.0f, 21,
                                                            302, 4003, std::optional<std::string>("ad.1"), ServerKey().PublicXml(), "tok",
                                                            EventType::DEDO);
    };
    const auto request = save();
    EXPECT_TRUE(request->UseGZip);
    EXPECT_EQ(request->Timeout, 60);
    server.On("POST", "/api/adplay/end/saveRecord",
              CompressedReply({{"unlockedCharts", json::array({{{"TrackPk", 302}, {"mode", 6}}})},
                               {"multiAstralRating", 4.5},
                               {"bestRecord", nodes::ChallengeRecord({{"MapPk", 4003}})},
                               {"isNewRecord", true},
                               {"isMissionResearchable", true}}));
    ASSERT_TRUE(Run(*request));
    ASSERT_TRUE(request->Response->IsSucceed) << log;
    const tests::RecordedRequest sent = server.LastRequest();
    ASSERT_EQ(sent.FormFields.size(), 4u);
    // The ad flag travels as a fourth form field, readable beside the three of the encrypted
    // result, and does not appear in the decrypted body.
    EXPECT_EQ(sent.FormFields[3], (std::pair<std::string, std::string>("isADViewed", "1")));
    EXPECT_EQ(DecryptedBody(),
              R"({"noteMode":2,"playMode":2,"lunaticMode":1,"playType":0,"category":0,"mode":5,"rank":7,"endState":5,)"
              R"("rate":987654.25,"score":41850,"miss":0,"good":5,"great":20,"perfect":400,"maxCombo":425,"hp":100.0,"packPk":21,)"
              R"("trackPk":302,"mapPk":4003,"eventType":3,"eventPk":0,"playToken":"ad.1","skillShownList":null})");
    ASSERT_EQ(request->UnlockedCharts.size(), 1u);
    ASSERT_TRUE(request->AstralRating);
    EXPECT_FLOAT_EQ(request->AstralRating->UpdatedMultiAstralRating, 4.5f);
    ASSERT_TRUE(request->BestRecord);
    EXPECT_EQ(request->BestRecord->MapID, 4003);
    EXPECT_TRUE(request->IsNewRecord);
    // The reply did send isMissionResearchable as true, so this shows the field being ignored and
    // not merely absent.
    EXPECT_FALSE(user->isMissionResearchable) << "the record's save changes nothing in the user";

    // Text where the map id should be a number makes the record unreadable, and that fails the
    // reply as a whole.
    server.On("POST", "/api/adplay/end/saveRecord", CompressedReply({{"bestRecord", nodes::ChallengeRecord({{"MapPk", "x"}})}}));
    const auto broken = save();
    // Run returning true means that the request finished, not that it succeeded. Whether the reply
    // was accepted is told by Response->IsSucceed, which is false here.
    ASSERT_TRUE(Run(*broken));
    EXPECT_FALSE(broken->Response->IsSucceed);
    EXPECT_FALSE(broken->BestRecord);
    EXPECT_FALSE(broken->AstralRating);
}

// Three causes are covered: an unusable public key, a value that does not fit its field, and a
// missing run key. Each leaves IsBodyBuilt false at construction, before anything is sent.
TEST_F(PlayEndRequests, AResultThatCannotBeEncryptedIsSentWithoutOne) {
    const auto badKey = SingleEnd(IngameEndState::CLEAR, PlayType::FREE_PLAY, "");
    EXPECT_FALSE(badKey->IsBodyBuilt());
    EXPECT_TRUE(badKey->FormFields.empty());

    // An id too wide for the ad-play body's 32-bit field.
    SafeApiADPlayEnd wide(GameMode::NONE, RestrictionMode::NONE, int64_t{1} << 40, 4003, 5, 0, IngameEndState::DEAD, 0, 0, 0,
                          std::nullopt, std::nullopt, 0.0f, ServerKey().PublicXml(), "tok", 0, EventType::NONE, 0);
    // 2^40 is 1099511627776, far above the signed 32-bit limit of 2147483647. Its low 32 bits are
    // all zero, so cutting it down would report track 0; building no body avoids sending a wrong
    // id.
    EXPECT_FALSE(wide.IsBodyBuilt());
    EXPECT_TRUE(wide.FormFields.empty());

    // This comes last because the cases above must fail for their own reasons while the run key is
    // still there. The encryptor is shared between tests, and the next SetUp initialises it again.
    Tonvale::Helper::DataEncryptor::Reset();  // no run key yet
    EXPECT_FALSE(SingleEnd(IngameEndState::CLEAR)->IsBodyBuilt());
}

// A clear is the end state that reads the most, so the reply fills nearly each part at once and
// the checks follow where each part lands: on the request, on the user, or on both.
TEST_F(PlayEndRequests, AClearReadsRewardsRecordsUnlocksRatingsAndUpdatesTheUser) {
    // The user needs a team event with known points before the run, since the reply's gain is
    // added to it.
    user->UserTeamCompetitionEvent = std::make_shared<Tonvale::Models::UserTeamCompetitionEvent>(
        tests::ParsedJson(nodes::UserTeamCompetitionEvent({{"point", 100}})));
    server.On("POST", "/api/play/end",
              Reply({{"updatedUserItems", json::array({Gain(11, 30), Gain(12, 1), Gain(13, 1), Gain(14, 9), Gain(99, 5)})},
                     {"achievedList", json::array({AchievementWith(501, "gold", 30)})},
                     {"updatedUserPoint", TeamPoint(25)},
                     {"bestRecord", nodes::ChallengeRecord({{"MapPk", 4003}, {"score", 41850}})},
                     {"isNewRecord", true},
                     {"unlockedCharts", json::array({{{"TrackPk", 302}, {"mode", 6}}})},
                     {"thumbAstralRating", 12.345},
                     {"multiAstralRating", 3.0},
                     {"skills", EndSkillNode("skill.end")},
                     {"isExp", true},
                     {"exp", ExpNode()},
                     {"isMissionResearchable", true},
                     {"isZoveStageRecallable", true}}));
    const auto end = SingleEnd(IngameEndState::CLEAR);
    ASSERT_TRUE(Run(*end));
    ASSERT_TRUE(end->Response->IsSucceed) << log;

    // The gold of the play was the achievement's reward: only the once-only item is shown; the chart
    // item goes to the chart list alone; the fragment and the unknown item nowhere.
    ASSERT_EQ(end->UpdatedUserItems.size(), 1u);
    // Gold gained 30 and the achievement accounts for 30, which leaves 0, so its entry is dropped
    // and item 12 moves up to index 0.
    EXPECT_EQ(end->UpdatedUserItems[0].UserItem.ItemID, 12);
    ASSERT_EQ(end->UpdatedUserItemMaps.size(), 1u);
    EXPECT_EQ(end->UpdatedUserItemMaps[0].UserItem.ItemID, 13);
    ASSERT_TRUE(end->TeamCompetitionPoint);
    EXPECT_EQ(end->TeamCompetitionPoint->TotalAmount, 25);
    // The request keeps the gain of 25 by itself, while the user's event holds the running total:
    // 100 + 25 = 125.
    EXPECT_EQ(user->UserTeamCompetitionEvent->Point, 125);
    ASSERT_TRUE(end->BestRecord);
    EXPECT_EQ(end->BestRecord->MapID, 4003);
    EXPECT_TRUE(end->IsNewRecord);
    ASSERT_EQ(end->UnlockedCharts.size(), 1u);
    EXPECT_EQ(end->UnlockedCharts[0].Mode(), 6);
    ASSERT_TRUE(end->AstralRating);
    // The rating is kept to two decimals, and 12.345 comes out as 12.34, not 12.35.
    EXPECT_FLOAT_EQ(end->AstralRating->UpdatedThumbAstralRating, 12.34f);
    ASSERT_TRUE(end->EndTriggeredSkills && end->EndTriggeredSkills->character);
    EXPECT_EQ(end->EndTriggeredSkills->character->skillItemKey, "skill.end");
    // The reply's skill belongs to the play that just ended, so it must not also be offered as the
    // skill of a next attempt. A next token likewise exists only for a retry.
    EXPECT_FALSE(end->RetryTriggeredSkills);
    EXPECT_FALSE(end->PlayToken);
    ASSERT_TRUE(end->Exp);
    // ExpNode overrides only the awaken record, so this total comes from the default values of the
    // shared experience node.
    EXPECT_EQ(end->Exp->TotalValue, 145);
    EXPECT_EQ(end->PlayType, PlayType::FREE_PLAY);

    ASSERT_TRUE(user->Achievements);
    ASSERT_EQ(user->Achievements->size(), 1u);
    EXPECT_EQ(user->Achievements->front().AchievementID, 501);
    EXPECT_TRUE(user->isMissionResearchable);
    EXPECT_TRUE(user->isZoveStageRecallable);
    // The reply has no field of this name. The flag is expected on the user after a clear whose
    // reply marks the stage as recallable.
    EXPECT_TRUE(user->isZoveStageClearEffect);
}

// Only the part of a gain that goes beyond the achievement rewards of the same key is shown, and
// an entry with nothing left is removed.
TEST_F(PlayEndRequests, AchievementRewardsComeOffTheShownRewards) {
    struct Case {
        const char* name;
        json gains;
        json achieved;
        std::vector<std::pair<int64_t, int64_t>> shown;  // item id, total left
    };
    // Two rows need care. With two achievements of one key, 50 - 30 - 15 leaves 5. With gains of
    // 30 and 40 against one reward of 30, the first falls to 0 and goes, and the second falls to
    // 10: the reward is taken from each matching entry and is not used up by the first. A loop
    // that skipped the entry after a removal would leave 40.
    const Case cases[] = {
        {"a reward of 30 that was the achievement's 30 is not shown", json::array({Gain(11, 30)}),
         json::array({AchievementWith(1, "gold", 30)}), {}},
        {"a reward of 50 shows the 20 beyond the achievement's", json::array({Gain(11, 50)}),
         json::array({AchievementWith(1, "gold", 30)}), {{11, 20}}},
        {"two achievements of one key both deduct", json::array({Gain(11, 50)}),
         json::array({AchievementWith(1, "gold", 30), AchievementWith(2, "gold", 15)}), {{11, 5}}},
        {"an achievement of another key leaves the reward", json::array({Gain(11, 50), Gain(12, 1)}),
         json::array({AchievementWith(1, "icon.other", 30)}), {{11, 50}, {12, 1}}},
        {"the entry after a removed one is examined too", json::array({Gain(11, 30), Gain(11, 40)}),
         json::array({AchievementWith(1, "gold", 30)}), {{11, 10}}},
        {"no achievements list", json::array({Gain(11, 30)}), nullptr, {{11, 30}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        json data = {{"updatedUserItems", c.gains}};
        // A null in the table means that the field is left out of the reply altogether, not that
        // it is sent as null.
        if (!c.achieved.is_null()) data["achievedList"] = c.achieved;
        server.On("POST", "/api/play/end", Reply(data));
        // PERFECT_CLEAR stands in for CLEAR here, so the table also shows that rewards are read
        // for another of the clearing end states.
        const auto end = SingleEnd(IngameEndState::PERFECT_CLEAR);
        ASSERT_TRUE(Run(*end));
        ASSERT_TRUE(end->Response->IsSucceed);
        std::vector<std::pair<int64_t, int64_t>> shown;
        // Flattened into pairs so that one comparison covers the number of entries, their order
        // and the amounts left.
        for (const auto& entry : end->UpdatedUserItems) shown.emplace_back(entry.UserItem.ItemID, entry.ItemAmount.TotalAmount);
        EXPECT_EQ(shown, c.shown);
        // The deduction has to lower both amounts. If only the total were reduced, a gain of 50
        // less 30 would hold 20 in one field and still 50 in the other.
        for (const auto& entry : end->UpdatedUserItems) EXPECT_EQ(entry.ItemAmount.DefalutAmount, entry.ItemAmount.TotalAmount);
    }
}

// A reply that carries everything: each end state reads only its part of it.
json EverythingReply() {
    // The parts are valid and would be read in the right end state, so a part found empty in a
    // test was passed over by choice and not because it failed to parse. The malformed cases start
    // from this reply and damage one part at a time.
    return {{"playToken", "play.next"},
            {"skills", EndSkillNode("skill.next")},
            {"updatedUserItems", json::array({Gain(12, 1)})},
            {"achievedList", json::array({AchievementWith(501, "gold", 30)})},
            {"bestRecord", nodes::ChallengeRecord({})},
            {"isNewRecord", true},
            {"unlockedCharts", json::array({{{"TrackPk", 302}, {"mode", 6}}})},
            {"thumbAstralRating", 12.0},
            {"isExp", true},
            {"exp", ExpNode()},
            {"isMissionResearchable", true},
            {"isZoveStageRecallable", false}};
}

// The attempt is about to start again, so its rewards, record, unlocks and ratings are ignored
// even though the reply carries them.
TEST_F(PlayEndRequests, ARetryReadsOnlyTheNextTokenItsSkillTheExperienceAndTheFlags) {
    server.On("POST", "/api/play/end", Reply(EverythingReply()));
    const auto end = SingleEnd(IngameEndState::RETRY);
    ASSERT_TRUE(Run(*end));
    ASSERT_TRUE(end->Response->IsSucceed);
    EXPECT_EQ(end->PlayToken, "play.next");
    ASSERT_TRUE(end->RetryTriggeredSkills && end->RetryTriggeredSkills->character);
    EXPECT_EQ(end->RetryTriggeredSkills->character->skillItemKey, "skill.next");
    EXPECT_TRUE(end->Exp);
    EXPECT_TRUE(user->isMissionResearchable);
    EXPECT_FALSE(end->EndTriggeredSkills);
    EXPECT_TRUE(end->UpdatedUserItems.empty());
    EXPECT_FALSE(end->BestRecord);
    EXPECT_FALSE(end->IsNewRecord);
    EXPECT_TRUE(end->UnlockedCharts.empty());
    EXPECT_FALSE(end->AstralRating);
    // Either no list or an empty one is accepted, since the user may not have a list until an
    // achievement is first stored.
    EXPECT_FALSE(user->Achievements && !user->Achievements->empty()) << "the achievements are not recorded";
}

// A retry's reply without the next token, or with a null one, is still a retry's reply: it succeeds with
// no token, and its skill, experience and flags are read.
TEST_F(PlayEndRequests, ARetryReplyWithoutTheNextTokenSucceedsWithNone) {
    json absent = EverythingReply();
    absent.erase("playToken");
    json nullToken = EverythingReply();
    nullToken["playToken"] = nullptr;
    for (const json& reply : {absent, nullToken}) {
        SCOPED_TRACE(reply.dump());
        // The user outlives the loop's passes. Without this reset the second reply would pass on
        // the flag set by the first.
        user->isMissionResearchable = false;
        server.On("POST", "/api/play/end", Reply(reply));
        const auto end = SingleEnd(IngameEndState::RETRY);
        ASSERT_TRUE(Run(*end));
        ASSERT_TRUE(end->Response->IsSucceed) << end->Response->Message;
        EXPECT_FALSE(end->PlayToken);
        ASSERT_TRUE(end->RetryTriggeredSkills && end->RetryTriggeredSkills->character);
        EXPECT_EQ(end->RetryTriggeredSkills->character->skillItemKey, "skill.next");
        EXPECT_TRUE(end->Exp);
        EXPECT_TRUE(user->isMissionResearchable);
    }
}

// Neither end state counts as a clear, so rewards, record, unlocks, rating and skill stay unread,
// though the reply offers them.
TEST_F(PlayEndRequests, AFailedPlayReportsAchievementsAndExperienceOnly) {
    for (const IngameEndState state : {IngameEndState::DEAD, IngameEndState::ABANDON}) {
        SCOPED_TRACE(static_cast<int>(state));
        // Cleared for each state so that the size of 1 below counts what this pass stored and
        // nothing left from the one before.
        user->Achievements.reset();
        server.On("POST", "/api/play/end", Reply(EverythingReply()));
        const auto end = SingleEnd(state);
        ASSERT_TRUE(Run(*end));
        ASSERT_TRUE(end->Response->IsSucceed);
        ASSERT_TRUE(user->Achievements);
        EXPECT_EQ(user->Achievements->size(), 1u);
        EXPECT_TRUE(end->Exp);
        EXPECT_FALSE(end->PlayToken);
        EXPECT_TRUE(end->UpdatedUserItems.empty());
        EXPECT_FALSE(end->BestRecord);
        EXPECT_TRUE(end->UnlockedCharts.empty());
        EXPECT_FALSE(end->AstralRating);
        EXPECT_FALSE(end->EndTriggeredSkills);
    }
}

// Reading is all or nothing: the request and the user change only once the whole reply has been
// read. Otherwise a late error would leave points or achievements applied for a play end that is
// reported as failed.
TEST_F(PlayEndRequests, AFailedOrMalformedReplyFillsNothingAndLeavesTheUserAlone) {
    user->UserTeamCompetitionEvent = std::make_shared<Tonvale::Models::UserTeamCompetitionEvent>(
        tests::ParsedJson(nodes::UserTeamCompetitionEvent({{"point", 100}})));
    json everything = EverythingReply();
    everything["updatedUserPoint"] = TeamPoint(25);
    json brokenLast = everything;  // the experience, read last, does not read
    // The parts read before the experience are still sound here, so this is the case that exposes
    // a result stored too early.
    brokenLast["exp"].erase("systemBonus");
    json brokenRecord = everything;
    brokenRecord["bestRecord"]["MapPk"] = "the first";
    json brokenAchievement = everything;
    // The achievement itself stays in the list; only its rewards are emptied. An achievement with
    // no reward is treated as malformed, not as one that deducts nothing.
    brokenAchievement["achievedList"][0]["itemRewards"] = json::array();
    struct Case {
        const char* name;
        tests::ScriptedReply reply;
    };
    // The first two replies carry a complete, readable body, so the status alone must be enough to
    // discard it. The others arrive with a good status and fail while being read.
    const Case cases[] = {
        {"a refusal", Reply(everything, 400)},
        {"a server error", Reply(everything, 500)},
        {"an experience that does not read", Reply(brokenLast)},
        {"a best record that does not read", Reply(brokenRecord)},
        {"an achievement without its reward", Reply(brokenAchievement)},
    };
    // The user is deliberately not reset between cases. Nothing may change in any of them, so
    // something stored by one case would also show up in the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.On("POST", "/api/play/end", c.reply);
        const auto end = SingleEnd(IngameEndState::CLEAR);
        ASSERT_TRUE(Run(*end));
        EXPECT_FALSE(end->Response->IsSucceed);
        EXPECT_FALSE(end->Response->Message.empty());
        EXPECT_TRUE(end->UpdatedUserItems.empty());
        EXPECT_FALSE(end->TeamCompetitionPoint);
        EXPECT_FALSE(end->BestRecord);
        EXPECT_FALSE(end->Exp);
        EXPECT_FALSE(end->AstralRating);
        // The reply held a gain of 25, so 125 here would mean that the points were added before
        // the rest of the reply had been read.
        EXPECT_EQ(user->UserTeamCompetitionEvent->Point, 100);
        EXPECT_FALSE(user->Achievements && !user->Achievements->empty());
        EXPECT_FALSE(user->isMissionResearchable);
        EXPECT_FALSE(user->UserCharacterAwakens && !user->UserCharacterAwakens->empty());
    }
}

// The ad-play end shares the reward rules of the single play end: gold is 50 - 30 = 20 after the
// achievement, the chart item is left out of the shown rewards, and the unknown item 99 is
// dropped.
TEST_F(PlayEndRequests, AnAdPlayEndReadsExperienceAchievementsRewardsAndTeamPoints) {
    user->UserTeamCompetitionEvent = std::make_shared<Tonvale::Models::UserTeamCompetitionEvent>(
        tests::ParsedJson(nodes::UserTeamCompetitionEvent({{"point", 100}})));
    server.On("POST", "/api/adplay/end",
              CompressedReply({{"isExp", true},
                               {"exp", ExpNode()},
                               {"achievedList", json::array({AchievementWith(501, "gold", 30)})},
                               {"updatedUserItems", json::array({Gain(11, 50), Gain(13, 1), Gain(99, 1)})},
                               {"updatedUserPoint", TeamPoint(7)},
                               {"isZoveStageRecallable", true}}));
    const auto end = AdEnd();
    ASSERT_TRUE(Run(*end));
    ASSERT_TRUE(end->Response->IsSucceed) << log;
    ASSERT_TRUE(end->Exp);
    EXPECT_EQ(end->Exp->TotalValue, 145);
    ASSERT_EQ(end->UpdatedUserItems.size(), 1u) << "the chart item is not shown";
    EXPECT_EQ(end->UpdatedUserItems[0].UserItem.ItemID, 11);
    EXPECT_EQ(end->UpdatedUserItems[0].ItemAmount.TotalAmount, 20);
    ASSERT_TRUE(end->TeamCompetitionPoint);
    // The event's 100 points and the reply's 7 make 107. The malformed reply below offers 7 more,
    // and the total must stay at 107 and not reach 114.
    EXPECT_EQ(user->UserTeamCompetitionEvent->Point, 107);
    ASSERT_TRUE(user->Achievements);
    EXPECT_EQ(user->Achievements->size(), 1u);
    EXPECT_FALSE(user->isZoveStageRecallable) << "the ad-play end sets no follow-up flag";

    // A malformed reply keeps nothing.
    server.On("POST", "/api/adplay/end", CompressedReply({{"updatedUserItems", json::array({Gain(11, 50)})},
                                                          {"updatedUserPoint", TeamPoint(7)},
                                                          {"isExp", true}}));
    const auto broken = AdEnd();
    ASSERT_TRUE(Run(*broken));
    EXPECT_FALSE(broken->Response->IsSucceed);
    EXPECT_TRUE(broken->UpdatedUserItems.empty());
    EXPECT_FALSE(broken->TeamCompetitionPoint);
    EXPECT_EQ(user->UserTeamCompetitionEvent->Point, 107);
}

// The notices a reply leads to hold the request until they close.
TEST_F(PlayEndRequests, ACompletedLabResearchAndAResearchableMissionAreToldBeforeTheReplyEnds) {
    using Tonvale::UI::PopupManager;
    StartGame();
    user->LabMissions = nodes::Records<Tonvale::Models::LabMission>(R"([{"pk": 41}])", nodes::LabMission);
    // Mission 41 is under research and is also in the user's list. The reply then reports it
    // submitted and names 42 as the next one.
    user->Profile()->OnResearchLabMissionPkOrZero = 41;
    // Sends the request, waits for a popup of type T, checks that the request has not ended yet,
    // closes the popup and waits for the end. The pointer argument is never read: callers pass a
    // typed null so that T can be deduced.
    const auto untilClosed = [&]<class T>(VodiVoza::WebRequest& request, T*) {
        bool called = false;
        // Run cannot be used here, because it returns once the request has ended, and the end
        // waits for a popup that this lambda has yet to close.
        VodiVoza::LoomTask::RunTask(request.Send([&](VodiVoza::WebResponse&) { called = true; }), VodiVoza::LoomTaskLevel::LEVEL_1);
        EXPECT_TRUE(StepUntil([] { return PopupManager::IsPopupOpend<T>(); }));
        EXPECT_FALSE(called);
        T* popup = PopupManager::GetPopupFromOpenPopup<T>();
        // The text is taken while the popup is still open, before it is closed below. Only an
        // alert's text is read; for another popup type the result is an empty string.
        const std::string text = [&] {
            if constexpr (std::is_same_v<T, Tonvale::UI::PopupAlert>) return popup->TxtContent->text();
            return std::string();
        }();
        if (popup != nullptr) PopupManager::ClosePopup(popup);
        EXPECT_TRUE(StepUntil([&] { return called; }));
        return text;
    };

    server.On("POST", "/api/play/end", Reply({{"isLabMissionSubmitted", true}, {"onResearchLabMissionPkOrZero", 42}}));
    const auto lab = SingleEnd(IngameEndState::CLEAR, PlayType::ROZEZUZ_CURATION);
    EXPECT_EQ(untilClosed(*lab, static_cast<Tonvale::UI::PopupAlert*>(nullptr)), Tonvale::L::Get("scene.rozezuz.labproduct.completeresearch"));
    EXPECT_TRUE(lab->Response->IsSucceed);
    EXPECT_EQ(user->Profile()->OnResearchLabMissionPkOrZero, 42);

    // Another play type completes no research.
    const auto free = SingleEnd(IngameEndState::CLEAR, PlayType::FREE_PLAY);
    // The reply still says that a mission was submitted, but the play type is different. No popup
    // is closed here, so Run finishing shows that no notice was holding the request.
    ASSERT_TRUE(Run(*free));
    EXPECT_EQ(user->Profile()->OnResearchLabMissionPkOrZero, 42);

    server.On("POST", "/api/adplay/end", CompressedReply({{"isMissionResearchable", true}}));
    const auto ad = AdEnd();
    // Only the popup's appearance and the wait matter here, so the returned empty text is dropped.
    untilClosed(*ad, static_cast<Tonvale::UI::PopupMissionResearchable*>(nullptr));
    EXPECT_TRUE(ad->Response->IsSucceed);
    EXPECT_FALSE(user->isMissionResearchable) << "the ad-play end sets no flag";
}

// A cleared story-mode play refreshes the story-mode data before the reply ends; nothing else does.
TEST_F(PlayEndRequests, AClearedStoryPlayRefreshesTheStoryModeData) {
    struct Case {
        PlayType playType;
        IngameEndState endState;
        bool refreshes;
    };
    // The refresh needs both the curation play type and a clear; the second and third rows each
    // take away one of the two.
    const Case cases[] = {
        {PlayType::ZOVE_CURATION, IngameEndState::CLEAR, true},
        {PlayType::ZOVE_CURATION, IngameEndState::DEAD, false},
        {PlayType::ZOVE_FREE_PLAY, IngameEndState::CLEAR, false},
    };
    for (const Case& c : cases) {
        // Both enums go into one number so that a failure names its row: the last digit is the end
        // state, 3 for CLEAR, and the digits before it are the play type.
        SCOPED_TRACE(static_cast<int>(c.playType) * 10 + static_cast<int>(c.endState));
        // The server keeps its record across passes, so without this the paths of earlier rows
        // would be counted in the comparison below.
        server.ClearRequests();
        server.On("POST", "/api/play/end", Reply(json::object()));
        // The refresh is made to fail on purpose. The play end must still succeed, because its own
        // reply was fine.
        server.On("GET", "/api/zove", Reply(nullptr, 500));
        const auto end = SingleEnd(c.endState, c.playType);
        ASSERT_TRUE(Run(*end));
        EXPECT_TRUE(end->Response->IsSucceed);
        std::vector<std::string> paths;
        for (const tests::RecordedRequest& sent : server.Requests()) paths.push_back(sent.Path);
        std::vector<std::string> expected = {"/api/play/end"};
        if (c.refreshes) expected.push_back("/api/zove");
        // Comparing the whole list checks three things at once: the refresh is sent when due, it
        // comes after the play end, and nothing else is requested.
        EXPECT_EQ(paths, expected);
    }
}

}  // namespace
