/*
 * Checks the exact JSON text that the play-end bodies write, for single plays, ad plays, course
 * runs and album runs, along with the rank and score values that go into it. The texts are
 * compared as strings, so key order, number forms and escaping are part of what is tested. The
 * first test plays a short script through the judgement logic and builds its body from the result;
 * the others pass values in directly. The skill report is checked in both directions, since it is
 * read from a reply and written into a body.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Logger.h"
#include "models/characters/Skills.h"
#include "models/json/JsonReader.h"
#include "models/play/AdPlayEndData.h"
#include "models/play/DarkAreaPlayEndData.h"
#include "models/play/PlayEndData.h"
#include "models/play/PlayResultValues.h"
#include "models/play/ReziAlbumPlayEndData.h"
#include "play/JudgementScript.h"
#include "play/field/IngameHpHelper.h"
#include "support/ParsedJson.h"

using namespace Tonvale;
using namespace Tonvale::Models;

namespace {

// A body in which only the rate, gauge and skill text vary and the counts are zero. The rank is
// not passed in, because PlayEndData works it out from the rate.
PlayEndData SinglePlay(double rate, float hp = 1.0f, std::optional<std::string> skills = "null") {
    return PlayEndData(rate, 0, 0, 0, 0, 0, 0, IngameEndState::CLEAR, hp, "t", false, std::move(skills), false);
}

TEST(PlayEndBody, WorkedPlayText) {
    // Four taps: perfect, great late, good early, and a miss, under the normal rule set from a full gauge.
    IngameHpHelper::Reset();
    // The gauge settings are static and outlive a test, so they are reset before the play and
    // again once the body is built.
    tests::JudgementScript play(
        {tests::Note(1000, 0), tests::Note(2000, 1), tests::Note(3000, 2), tests::Note(4000, 3)});
    IngameHpHelper::InitHpMinMaxValue(RestrictionMode::NONE);
    // The gauge share of one note is 1 / 4 here. The count comes from the logic, so the script has
    // to exist first.
    IngameHpHelper::SetNoteCountReverse(1.0f / static_cast<float>(play.logic.NoteCount()));
    float hp = IngameHpHelper::HPMaxValue;
    // The handlers change hp by reference. It is declared before the subscriptions, so it outlives
    // them, and they are in place before the first press so that no hit is lost.
    engine::Subscriptions gauge;
    gauge += play.logic.OnNoteHit.Subscribe([&](const tests::JudgementScript::HitArgs& hit) {
        // Ticks of a held note do not feed the gauge. The gauge starts full, so the three hits are
        // clamped at the maximum and leave it unchanged.
        if (!hit.LongIng) hp = std::min(IngameHpHelper::HPMaxValue, hp + IngameHpHelper::CalculateHpIncreaseValue(RestrictionMode::NONE, 1.0f));
    });
    gauge += play.logic.OnNoteMiss.Subscribe([&](const tests::JudgementScript::MissArgs&) {
        hp = std::max(IngameHpHelper::HPMinValue, hp - IngameHpHelper::CalculateHpDecreaseValue(RestrictionMode::NONE, 1.0f));
    });
    // The presses land on time, 60 late and 100 early. The fourth note gets none, and the frames
    // run on to 4200, past its time of 4000, so that it is counted as missed.
    play.Press(1000, 0);
    play.Press(2060, 1);
    play.Press(2900, 2);
    play.Frames(3000, 4200, 4);
    // The body takes the gauge from the logic, so the tracked value must be stored there before
    // the body is built.
    play.logic.HP = hp;
    play.logic.Ceiling();

    const auto& logic = play.logic;
    const PlayEndData body(logic.Score, logic.GetGradeCount(0), logic.GetGradeCount(1), logic.GetGradeCount(2),
                           logic.MissCount, logic.MaxCombo,
                           PlayResultValues::CountScore(logic.GetGradeCount(0), logic.GetGradeCount(1), logic.GetGradeCount(2)),
                           IngameEndState::CLEAR, logic.HP, "token-1", false, Skills().ToJson(), true);
    IngameHpHelper::Reset();
    // The numbers agree with one another: 230 / 400 is 0.575, and the rate is 575000 out of a
    // million. The gauge fraction is written times 100, so 97.0 is a full gauge less one miss.
    // Flags are written as 0 or 1, and the skill report is JSON text inside a string, hence its
    // escaped quotes.
    EXPECT_EQ(body.ToJson(),
              R"({"rank":1,"endState":3,"rate":575000.0,"perfect":1,"great":1,"good":1,"miss":1,"maxCombo":3,)"
              R"("score":230,"hp":97.0,"playToken":"token-1","isDead":0,"skillShownList":"{\"character\":null}",)"
              R"("isDarkmoonThumb":1})");
}

TEST(PlayEndBody, NothingJudged) {
    const auto text = SinglePlay(0.0).ToJson();
    EXPECT_NE(text.find(R"("rank":0,"endState":3,"rate":0.0,)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("score":0,)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("skillShownList":"null")"), std::string::npos) << text;  // no report: the text null
}

TEST(PlayEndBody, RankOfTheTruncatedScore) {
    struct Case { double rate; int rank; };
    // The rate is cut to a whole number before it is ranked. 999999.7 becomes 999999 and stays at
    // rank 8, so only a full 1000000 reaches 9, and 0.4 becomes 0 with rank 0.
    const Case cases[] = {{1000000.0, 9}, {999999.5, 8}, {999999.7, 8}, {955000.0, 5}, {0.4, 0}, {1.0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rate);
        EXPECT_EQ(SinglePlay(c.rate).rank, c.rank);
    }
    // Stage entries round instead, halves to even.
    EXPECT_EQ(PlayResultValues::RoundedScore(999999.5), 1000000);
    EXPECT_EQ(PlayResultValues::RoundedScore(999998.5), 999998);
}

TEST(PlayEndBody, NumberForms) {
    struct Case { double rate; float hp; std::string_view rateText; std::string_view hpText; };
    // The expected pieces include the key and the closing comma, so a number with extra digits
    // cannot match. 0.123f times 100 has to stay a float, or the digits of its double form would
    // appear. Whole values keep their ".0", and 3e-10f becomes 3E-08, with a capital E and two
    // exponent digits.
    const Case cases[] = {
        {999999.7, 0.123f, R"("rate":999999.7,)", R"("hp":12.3,)"},  // a float keeps a float's shortest text
        {1000000.0, 0.5f, R"("rate":1000000.0,)", R"("hp":50.0,)"},
        {83333.333333333328, 0.0f, R"("rate":83333.33333333333,)", R"("hp":0.0,)"},
        {12.5, 3e-10f, R"("rate":12.5,)", R"("hp":3E-08,)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rateText);
        const auto text = SinglePlay(c.rate, c.hp).ToJson();
        EXPECT_NE(text.find(c.rateText), std::string::npos) << text;
        EXPECT_NE(text.find(c.hpText), std::string::npos) << text;
    }
}

TEST(PlayEndBody, SkillReport) {
    // A report without a character is an object holding null, while no report at all is the bare
    // text null.
    EXPECT_EQ(Skills().ToJson(), R"({"character":null})");
    EXPECT_EQ(Skills::ToJson(std::nullopt), "null");

    const auto node = nlohmann::json::parse(
        R"({"character":{"showSkillOnPopup":true,"skillItemKey":"skill.ocean","trackPk":12,"option":3}})");
    const Skills read{tests::ParsedJson(node)};
    ASSERT_TRUE(read.character);
    EXPECT_EQ(read.ToJson(), R"({"character":{"showSkillOnPopup":true,"skillItemKey":"skill.ocean","trackPk":12,"option":3}})");

    // The item key must be present but may be null, and it is written back as null. A missing
    // trackPk reads as 0 and is then written out, so the text is longer than what was read.
    const auto nullKey = nlohmann::json::parse(R"({"character":{"showSkillOnPopup":false,"skillItemKey":null,"option":1}})");
    const Skills noKey{tests::ParsedJson(nullKey)};
    ASSERT_TRUE(noKey.character);
    EXPECT_FALSE(noKey.character->skillItemKey);
    EXPECT_EQ(noKey.character->trackPk, 0);
    EXPECT_EQ(noKey.ToJson(), R"({"character":{"showSkillOnPopup":false,"skillItemKey":null,"trackPk":0,"option":1}})");

    std::vector<std::string> warnings;
    // The sink is set after the earlier reads, so the single warning counted below comes from the
    // read that follows.
    engine::Logger::SetSink([&](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(text);
    });
    // A reply with no character key at all is accepted with a warning, unlike a null character,
    // which throws.
    const auto empty = nlohmann::json::parse(R"({"other":1})");
    const Skills none{tests::ParsedJson(empty)};
    EXPECT_FALSE(none.character);
    EXPECT_EQ(warnings.size(), 1u);

    // The triggered skill is read strictly: a null character, or one without a required key, fails the reply.
    for (const char* text : {R"({"character":null})", R"({"character":{"skillItemKey":"k","option":1}})",
                             R"({"character":{"showSkillOnPopup":true,"option":1}})",
                             R"({"character":{"showSkillOnPopup":true,"skillItemKey":"k"}})",
                             R"({"character":{"showSkillOnPopup":true,"skillItemKey":"k","trackPk":null,"option":1}})"}) {
        // The last text shows that trackPk, though it may be left out, may not be null.
        SCOPED_TRACE(text);
        const auto bad = nlohmann::json::parse(text);
        EXPECT_THROW(Skills{tests::ParsedJson(bad)}, RecordReadError);
    }
}

TEST(PlayEndBody, AdPlayEndForm) {
    // The rate only serves to find the rank here: 955000 gives rank 5, but the body writes the
    // rate as 0.0. This form takes no miss count, combo or pack, and those are written as 0 as
    // well.
    const auto body = AdPlayEndData::EndForm(GameMode::MIRROR, RestrictionMode::RISK, 31, 204, 3, 955000.0,
                                             IngameEndState::RISK_CLEAR, 10, 2, 1, 1210, EventType::DEDO, 7, "tok",
                                             R"({"character":null})", 0.5f);
    ASSERT_TRUE(body);
    EXPECT_EQ(body->ToJson(),
              R"({"noteMode":1,"playMode":1,"lunaticMode":0,"playType":0,"category":0,"mode":3,"rank":5,)"
              R"("endState":4,"rate":0.0,"score":1210,"miss":0,"good":1,"great":2,"perfect":10,"maxCombo":0,)"
              R"("hp":50.0,"packPk":0,"trackPk":31,"mapPk":204,"eventType":3,"eventPk":7,"playToken":"tok",)"
              R"("skillShownList":"{\"character\":null}"})");
}

TEST(PlayEndBody, AdPlaySaveForm) {
    // Unlike the end form, this one writes the rate it is given, and 999999.5 still ranks 8. It
    // takes no event id or skill text, so eventPk is 0 and the skill list is a bare null. The play
    // type goes out as its number, 12.
    const auto body = AdPlayEndData::SaveForm(GameMode::NONE, RestrictionMode::NONE, true, static_cast<PlayType>(12), 6,
                                              999999.5, IngameEndState::FULLCOMBO_CLEAR, 2000, 0, 20, 0, 0, 20, 1.0f,
                                              5, 31, 204, EventType::NONE, "tok");
    ASSERT_TRUE(body);
    EXPECT_EQ(body->ToJson(),
              R"({"noteMode":0,"playMode":0,"lunaticMode":1,"playType":12,"category":0,"mode":6,"rank":8,)"
              R"("endState":5,"rate":999999.5,"score":2000,"miss":0,"good":0,"great":0,"perfect":20,"maxCombo":20,)"
              R"("hp":100.0,"packPk":5,"trackPk":31,"mapPk":204,"eventType":0,"eventPk":0,"playToken":"tok",)"
              R"("skillShownList":null})");
}

TEST(PlayEndBody, AdPlayIdsThatDoNotFitAreRefused) {
    std::vector<std::string> errors;
    engine::Logger::SetSink([&](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Error) errors.emplace_back(text);
    });
    const int64_t tooLarge = int64_t{1} << 32;  // would be cut to 0
    // A refused id gives an empty result and one logged error that names the key and the uncut
    // value.
    EXPECT_FALSE(AdPlayEndData::EndForm(GameMode::NONE, RestrictionMode::NONE, tooLarge, 1, 0, 0.0, IngameEndState::CLEAR,
                                        0, 0, 0, 0, EventType::NONE, 0, "t", "null", 1.0f));
    // This map id is -2147483649, one below the smallest signed 32-bit number, so the lower limit
    // is covered too.
    EXPECT_FALSE(AdPlayEndData::SaveForm(GameMode::NONE, RestrictionMode::NONE, false, PlayType{}, 0, 0.0,
                                         IngameEndState::CLEAR, 0, 0, 0, 0, 0, 0, 1.0f, 1, 1, -(int64_t{1} << 31) - 1,
                                         EventType::NONE, "t"));
    // This stops the test when the count is wrong, because the next lines index into the list.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("trackPk 4294967296"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("mapPk"), std::string::npos) << errors[1];
    // The largest and smallest 32-bit values themselves must still be accepted.
    EXPECT_TRUE(AdPlayEndData::EndForm(GameMode::NONE, RestrictionMode::NONE, INT32_MAX, INT32_MIN, 0, 0.0,
                                       IngameEndState::CLEAR, 0, 0, 0, 0, EventType::NONE, 0, "t", "null", 1.0f));
}

TEST(PlayEndBody, CourseRunBody) {
    // The quotes in the second key are escaped twice: once when the list becomes text, and again
    // when that text is placed in the body as a string.
    const std::vector<std::string> packKeys = {"pack.a", "pack.\"b\""};
    const DarkAreaPlayEndData body(packKeys, IngameEndState::CLEAR, R"([{"trackID":1},{"trackID":2}])", GameMode::RANDOM,
                                   4, 1, 9, 1000000, 812, 40000, R"({"character":null})", "run-9", 2, 1);
    // Here the average rate is a whole number and is written without ".0", unlike the rate of a
    // single play.
    EXPECT_EQ(body.ToJson(),
              R"({"playId":"run-9","packKeys":"[\"pack.a\",\"pack.\\\"b\\\"\"]",)"
              R"("stages":"[{\"trackID\":1},{\"trackID\":2}]","mode":4,"endAt":1,"endState":3,"totalMaxCombo":812,)"
              R"("avgRank":9,"avgRate":1000000,"totalScore":40000,"skillShownList":"{\"character\":null}","noteMode":2,)"
              R"("astralBonusIndex":2,"isAstralInjected":1})");
    // The pack keys' text reads back as the list it came from.
    EXPECT_EQ(nlohmann::json::parse(*body.packKeys).get<std::vector<std::string>>(), packKeys);
}

TEST(PlayEndBody, AlbumRunBody) {
    // The end state DEAD is written as 0, so a 0 in that key is a real result and not a missing
    // one.
    const ReziAlbumPlayEndData body(14, 2, IngameEndState::DEAD, 300, 25000, 955000, GameMode::SPECIAL_RANDOM, true, 42,
                                    "[]", 3500, 5);
    EXPECT_EQ(body.ToJson(),
              R"({"AlbumPk":14,"endAt":2,"endState":0,"totalMaxCombo":300,"totalScore":25000,"avgRate":955000,)"
              R"("noteMode":3,"lunaticMode":1,"hp":42,"stages":"[]","speed":3500,"avgRank":5})");
    // With no stages given, the key is still written, as a bare null. An empty list goes out as
    // the quoted text "[]".
    const ReziAlbumPlayEndData noStages(1, 0, IngameEndState::CLEAR, 0, 0, 0, GameMode::NONE, false, 0, std::nullopt, 0, 0);
    EXPECT_NE(noStages.ToJson().find(R"("stages":null,)"), std::string::npos);
}

}  // namespace
