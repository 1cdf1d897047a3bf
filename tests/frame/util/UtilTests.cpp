/*
 * Checks the frame's helper functions: screen sizes, rates and levels, texts that depend on the
 * language, text clean-up, questions about the signed-in user, and layout. Many tests walk a table
 * of inputs and expected results and trace the row that failed. Several helpers read shared state
 * and not only their arguments, so a test sets the language, the user, the clock or the converted
 * screen size before it calls them. The screen table needs the started game for its canvas scaler,
 * while the layout tests make do with a bare canvas.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/UiTestKit.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Logger.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/core/TestHost.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "frame/FrameTestKit.h"
#include "frame/localisation/L.h"
#include "frame/scenes/SceneManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Global.h"
#include "frame/util/Util.h"
#include "models/account/UserProfile.h"
#include "models/catalogue/DifficultyMode.h"
#include "models/catalogue/Pack.h"
#include "models/items/Item.h"
#include "models/items/ItemAmount.h"
#include "models/items/RewardItem.h"
#include "models/items/UpdatedUserItem.h"
#include "models/json/JsonReader.h"
#include "models/lab/LabMissionStoryCategory.h"
#include "models/missions/UserMission.h"
#include "net/User.h"
#include "support/RecordNodes.h"
#include "ui/kit/text/CRichText.h"
#include "support/ParsedJson.h"

namespace {

using Tonvale::Util;
using Tonvale::Models::JsonReader;

// Builds the shared read-only list that a user's properties take, one T for each JSON element in
// the same order. When `complete` is given, each element goes through it first, so a test can
// write just the fields it cares about.
template <class T>
Tonvale::Collection<T> Records(const nlohmann::json& array, nlohmann::json (*complete)(const nlohmann::json&) = nullptr) {
    std::vector<T> records;
    for (const auto& element : array) records.emplace_back(tests::ParsedJson(complete ? complete(element) : element));
    return std::make_shared<const std::vector<T>>(std::move(records));
}

class UtilScreen : public frametest::FrameTest {};

TEST_F(UtilScreen, WideScreensKeepTheHeightNarrowOnesTheWidth) {
    struct Case {
        int32_t width, height;
        bool narrow;
        float convertedWidth, convertedHeight;
        float referenceWidth, referenceHeight;
    };
    // A wide screen is scaled to a height of 720: 2400 * 720 / 1080 = 1600. A narrow one is scaled
    // to a width of 1280 and the height is cut to whole units: 1280 * 1000 / 1770 = 723.16, so
    // 723. The canvas reference stays 1280 x 720 on wide screens and follows the converted size on
    // narrow ones.
    const Case cases[] = {
        {2400, 1080, false, 1600, 720, 1280, 720},  // ratio 2.22
        {1280, 720, false, 1280, 720, 1280, 720},   // 1.7778 is above 1.77
        {2048, 1536, true, 1280, 960, 1280, 960},   // ratio 1.33, a tablet
        {1770, 1000, true, 1280, 723, 1280, 723},   // ratio exactly 1.77 counts as narrow
    };
    // The scaler belongs to the scene manager, so the game has to be started before it is asked
    // for.
    StartGame();
    engine::CanvasScaler* scaler = VodiVoza::UI::SceneManager::MainCanvasScaler();
    ASSERT_NE(scaler, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        engine::Screen::SetSurface(c.width, c.height, 96.0f);
        // Puts in a value no row expects, so that a reference left by the row before cannot pass
        // for a new one.
        scaler->referenceResolution = {1.0f, 1.0f};
        Util::SetScreen();
        // The original size is that of the surface, kept even though the call then sets the screen
        // itself to the converted size.
        EXPECT_EQ(Util::originalWidth, static_cast<float>(c.width));
        EXPECT_EQ(Util::originalHeight, static_cast<float>(c.height));
        EXPECT_EQ(VodiVoza::UI::SceneManager::isNaorw, c.narrow);
        EXPECT_EQ(Util::convertedWidth, c.convertedWidth);
        EXPECT_EQ(Util::convertedHeight, c.convertedHeight);
        EXPECT_EQ(engine::Screen::Width(), static_cast<int32_t>(c.convertedWidth));
        EXPECT_EQ(engine::Screen::Height(), static_cast<int32_t>(c.convertedHeight));
        EXPECT_EQ(engine::Screen::FullScreenMode(), engine::FullScreenMode::ExclusiveFullScreen);
        EXPECT_EQ(scaler->referenceResolution.x, c.referenceWidth);
        EXPECT_EQ(scaler->referenceResolution.y, c.referenceHeight);
    }
}

TEST(Util, ScreenSetUpWithoutAManagerStillSizesTheCanvas) {
    // No game is started here, so there is no scaler to adjust and only the sizes can be checked.
    engine::Screen::SetSurface(2048, 1536, 96.0f);
    Util::SetScreen();
    EXPECT_EQ(Util::convertedWidth, 1280.0f);
    EXPECT_EQ(Util::convertedHeight, 960.0f);
    EXPECT_EQ(Util::DefaultWidth(), 1280);
    // The default size is decided at the time of the call, so switching the flag changes the
    // answer without another SetScreen.
    Util::isPC = true;
    EXPECT_EQ(Util::DefaultWidth(), 1920);
    EXPECT_EQ(Util::DefaultHeight(), 1080);
}

TEST(Util, RateIsFlooredToTwoDecimals) {
    struct Case {
        int32_t perfect, great, good;
        float perfectMultiply, greatMultiply, goodMultiply;
        int32_t total;
        float expected;
    };
    // The rate is the weighted sum of the hits over the total, times 100. One hit of each kind
    // gives 1 + 0.7 + 0.3 = 2 of 3, so 66.66, and 0.5 of 8 gives 6.25. A total of 0 gives 0
    // instead of a division by zero.
    const Case cases[] = {
        {0, 0, 0, 1.0f, 0.7f, 0.3f, 0, 0.0f},
        {3, 0, 0, 1.0f, 0.7f, 0.3f, 4, 75.0f},
        {2, 0, 0, 1.0f, 0.7f, 0.3f, 3, 66.66f},  // floored, not rounded to 66.67
        {1, 1, 1, 1.0f, 0.7f, 0.3f, 3, 66.66f},
        {10, 0, 0, 1.0f, 0.7f, 0.3f, 10, 100.0f},
        {0, 1, 0, 1.0f, 0.5f, 0.3f, 8, 6.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.perfect << "/" << c.great << "/" << c.good << " of " << c.total);
        EXPECT_FLOAT_EQ(Util::GetRate(c.perfect, c.great, c.good, c.perfectMultiply, c.greatMultiply,
                                      c.goodMultiply, c.total),
                        c.expected);
    }
}

TEST(Util, ScoreAndSpeedChangeClasses) {
    EXPECT_EQ(Util::GetScore(0, 0, 0), 0);
    // Weights of 100, 80 and 50 in argument order meet these rows: 100 + 80 + 50 = 230, and 10 *
    // 100 + 2 * 80 + 4 * 50 = 1360.
    EXPECT_EQ(Util::GetScore(1, 1, 1), 230);
    EXPECT_EQ(Util::GetScore(10, 2, 4), 1360);

    // Classes 1 to 3 are for rises and 4 to 6 mirror them for drops. A limit belongs to the
    // smaller class: 100 is still 1 and 101 is 2, as -100 is 4 and -101 is 5.
    const std::pair<int32_t, int32_t> sections[] = {
        {0, 0},    {1, 1},    {100, 1},  {101, 2},  {200, 2},  {201, 3},  {5000, 3},
        {-1, 4},   {-100, 4}, {-101, 5}, {-200, 5}, {-201, 6}, {-5000, 6},
    };
    for (const auto& [change, section] : sections) {
        SCOPED_TRACE(change);
        EXPECT_EQ(Util::GetSpeedChangeGradeSection(change), section);
    }
}

TEST(Util, CumulativeLevels) {
    struct Case {
        std::vector<int64_t> thresholds;
        int64_t total;
        int32_t level, listIndex;
        int64_t lastExp;
        bool isMax;
    };
    // Thresholds are running totals, and the level is the number of them reached. The rest counts
    // from the last one passed: 299 is level 1 with 299 - 100 = 199. At the top the index stays on
    // the last entry and the rest is the full width of the last step, 600 - 300 = 300, however far
    // the total goes beyond. Without thresholds the total comes back whole and is not the maximum.
    const Case cases[] = {
        {{100, 300, 600}, 0, 0, 0, 0, false},
        {{100, 300, 600}, 50, 0, 0, 50, false},
        {{100, 300, 600}, 100, 1, 1, 0, false},  // on a threshold: passed
        {{100, 300, 600}, 299, 1, 1, 199, false},
        {{100, 300, 600}, 300, 2, 2, 0, false},
        {{100, 300, 600}, 600, 3, 2, 300, true},
        {{100, 300, 600}, 700, 3, 2, 300, true},
        {{100}, 40, 0, 0, 40, false},
        {{100}, 100, 1, 0, 100, true},
        {{}, 70, 0, 0, 70, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.thresholds.size() << " thresholds, total " << c.total);
        // No row expects -1, so a number the helper failed to write would show.
        int32_t level = -1, listIndex = -1;
        int64_t lastExp = -1;
        bool isMax = true;
        Util::GetCumulativeLevel(c.thresholds, c.total, level, listIndex, lastExp, isMax);
        EXPECT_EQ(level, c.level);
        EXPECT_EQ(listIndex, c.listIndex);
        EXPECT_EQ(lastExp, c.lastExp);
        EXPECT_EQ(isMax, c.isMax);
    }
}

TEST(Util, OrdinalsFollowTheLanguage) {
    struct Case {
        const char* language;
        int32_t n;
        const char* expected;
    };
    // In English an ending of 11, 12 or 13 goes before the last digit: 101 is "101st" but 111 is
    // "111th". Zero and negative numbers get no ending, nor does any number in the other languages
    // tried.
    const Case cases[] = {
        {"en", 1, "1st"},     {"en", 2, "2nd"},     {"en", 3, "3rd"},     {"en", 4, "4th"},
        {"en", 11, "11th"},   {"en", 12, "12th"},   {"en", 13, "13th"},   {"en", 21, "21st"},
        {"en", 22, "22nd"},   {"en", 23, "23rd"},   {"en", 101, "101st"}, {"en", 111, "111th"},
        {"en", 112, "112th"}, {"en", 1000, "1000th"}, {"en", 0, "0"},     {"en", -1, "-1"},
        {"ko", 2, "2"},       {"jp", 21, "21"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.language << " " << c.n);
        // The helper reads the language from the shared setting, so each row has to set it before
        // the call.
        Tonvale::UserConfigs::Language.SetValue(c.language);
        EXPECT_EQ(Util::GetLanguageSymbol(c.n), c.expected);
    }
}

TEST(Util, LanguageSettingsAndCodes) {
    // English and Japanese have speeds of their own; the Korean and Chinese rows share 50.
    const std::pair<const char*, int32_t> speeds[] = {{"en", 75}, {"jp", 35}, {"ko", 50}, {"zh-chs", 50}};
    for (const auto& [language, speed] : speeds) {
        SCOPED_TRACE(language);
        Tonvale::UserConfigs::Language.SetValue(language);
        EXPECT_EQ(Util::GetLanguageTextSpeed(), speed);
    }
    // An unlisted code such as "fr" gets 1, the number of English, and is not an error.
    const std::pair<const char*, int32_t> codes[] = {{"ko", 0}, {"en", 1}, {"jp", 2}, {"zh-chs", 3},
                                                     {"zh-cht", 4}, {"fr", 1}, {"", 1}};
    for (const auto& [code, number] : codes) {
        SCOPED_TRACE(code);
        EXPECT_EQ(Util::GetNumberFromCode(code), number);
    }
    using Tonvale::Models::LabMissionStoryCategory;
    // The match is exact in case: "Journal" is not "journal" and gets SIMULATION, the same
    // category as the text "simulation".
    const std::pair<const char*, LabMissionStoryCategory> stories[] = {
        {"none", LabMissionStoryCategory::NONE},
        {"article", LabMissionStoryCategory::ARTICLE},
        {"journal", LabMissionStoryCategory::LAB_TYPE},
        {"simulation", LabMissionStoryCategory::SIMULATION},
        {"calm_journal", LabMissionStoryCategory::CALM_LAB_TYPE},
        {"calm_simulation", LabMissionStoryCategory::CALM_SIMULATION},
        {"Journal", LabMissionStoryCategory::SIMULATION},
    };
    for (const auto& [text, category] : stories) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Util::StoryCategoryStringToEnum(text), category);
    }
}

TEST(Util, NumbersAndDates) {
    // The sign takes no part in the grouping, so -1234 becomes "-1,234".
    const std::pair<int64_t, const char*> commas[] = {
        {0, "0"}, {7, "7"}, {999, "999"}, {1000, "1,000"}, {1234567, "1,234,567"}, {-1234, "-1,234"},
    };
    for (const auto& [n, text] : commas) {
        SCOPED_TRACE(n);
        EXPECT_EQ(Util::FormatNumberWithComma(n), text);
    }
    const engine::DateTime lateEvening(2025, 12, 31, 20, 5, 0, engine::DateTimeKind::Utc);
    EXPECT_EQ(Util::GetDateTimeString(lateEvening, false), "01.01 05:05");  // into the next year at UTC+9
    // The flag adds nothing but the zone at the end; the shift by nine hours happens either way.
    EXPECT_EQ(Util::GetDateTimeString(lateEvening, true), "01.01 05:05(UTC+9)");

    // A fixed clock makes the result exact: one day and one second after the epoch are 86400 + 1
    // seconds.
    engine::Clock::SetFixed(engine::DateTime(1970, 1, 2, 0, 0, 1, engine::DateTimeKind::Utc));
    EXPECT_EQ(Util::GetUtcNowUnixTime().TotalSeconds(), 86401.0);
}

TEST(Util, OddNumbersOfEitherSign) {
    // In C++ the remainder takes the sign of the number, so -1 % 2 is -1 and a comparison with 1
    // would miss negative odd numbers. The rows with -1 and -3 guard against that, and both
    // integer widths are asked.
    const std::pair<int32_t, bool> cases[] = {{0, false}, {1, true}, {2, false}, {-1, true}, {-2, false},
                                              {-3, true}, {INT32_MIN, false}, {INT32_MAX, true}};
    for (const auto& [n, odd] : cases) {
        SCOPED_TRACE(n);
        EXPECT_EQ(Util::IsOdd(n), odd);
        EXPECT_EQ(Util::IsOdd(static_cast<int64_t>(n)), odd);
    }
    // The smallest 64-bit value is even, so the one above it is the lowest odd number there is in
    // that type.
    EXPECT_TRUE(Util::IsOdd(INT64_MIN + 1));
}

TEST(Util, MultiFingerModes) {
    using Tonvale::Models::DifficultyMode;
    // The modes do not form a range: 6 lies between 5 and 7, which are multi-finger modes, and is
    // not one.
    const std::pair<int32_t, bool> cases[] = {{0, false}, {1, false}, {2, false}, {3, true}, {4, true},
                                              {5, true},  {6, false}, {7, true},  {9, true}};
    for (const auto& [mode, multi] : cases) {
        SCOPED_TRACE(mode);
        EXPECT_EQ(Util::IsMultiFinger(static_cast<DifficultyMode>(mode)), multi);
    }
}

TEST(Util, TextCleanUp) {
    EXPECT_EQ(Util::RemoveRichText("<b>Big</b> <color=#FF0000>red</color> <size=30>x</size>"), "Big red x");
    EXPECT_EQ(Util::RemoveRichTextColor("a<color=#F98479>b</color>c<color=#84CCC9>d</color>"), "abcd");
    // The opening tag is removed by its length and not by its closing bracket. "<color=#FF00>" has
    // 13 characters, so the first two syllables go with it.
    EXPECT_EQ(Util::RemoveRichTextColor("<color=#FF00>한글이다</color>"), "이다");  // 15 characters, not bytes
    // This one takes six or eight hex digits and leaves other tags such as <b> in place.
    EXPECT_EQ(Util::RemoveColorFromText("<color=#F98479>b</color><color=#FF0000AA>c</color><b>d</b>"), "bc<b>d</b>");
    // The input holds a backslash and an n as two characters; each pair becomes one line break.
    EXPECT_EQ(Util::GetDescriptionReplace("one\\ntwo\\n"), "one\ntwo\n");
    // A text without characters passes, as nothing in it offends. A space or a letter outside
    // ASCII is enough to fail.
    EXPECT_TRUE(Util::CheckIsEnglishNumber(""));
    EXPECT_TRUE(Util::CheckIsEnglishNumber("abcXYZ019"));
    EXPECT_FALSE(Util::CheckIsEnglishNumber("ab c"));
    EXPECT_FALSE(Util::CheckIsEnglishNumber("한"));
    EXPECT_TRUE(Util::StringEqualsOrdinalIgnoreCase("Pack.Alpha", "pack.ALPHA"));
    EXPECT_FALSE(Util::StringEqualsOrdinalIgnoreCase("pack.a", "pack.b"));
    // Empty parts are kept, also the one after a trailing comma, so positions in the list match
    // those in the text.
    EXPECT_EQ(Util::StringToList("a,,b,"), (std::vector<std::string>{"a", "", "b", ""}));
    EXPECT_EQ(Util::ListToString(std::vector<std::string>{"a", "", "b"}), "a,,b");
    EXPECT_EQ(Util::ListToString(std::vector<std::string>{}), "");
    // The name of an item is the localised word under "word." followed by its key.
    EXPECT_EQ(Util::GetItemString("gold"), Tonvale::L::Get("word.gold"));
}

TEST(Util, NicknameOfTheUserOrThePerformerWord) {
    const std::string performer = Tonvale::L::Get("word.performer");
    EXPECT_EQ(Util::SetUserNickname("hi [USERNICKNAME]!"), "hi " + performer + "!");  // nobody signed in
    auto user = std::make_shared<Tonvale::User>();
    user->NickName = "Mira";
    Tonvale::Global::SetUser(user);
    // Each occurrence of the mark is replaced, not just the first.
    EXPECT_EQ(Util::SetUserNickname("hi [USERNICKNAME], [USERNICKNAME]"), "hi Mira, Mira");
    // The nickname is still set, so being a guest has to outrank it.
    user->IsGuest = true;
    EXPECT_EQ(Util::SetUserNickname("[USERNICKNAME]"), performer);
}

TEST(Util, NoteSpeedSlowsOnAVerticalField) {
    Tonvale::UserConfigs::NoteSpeed.SetValue(4000);
    Tonvale::UserConfigs::PanelVertical.SetValue(false);
    EXPECT_FLOAT_EQ(Util::GetNoteSpeed(), 4000.0f);
    Tonvale::UserConfigs::PanelVertical.SetValue(true);
    // 4000 * 0.514 = 2056; the tolerance of one unit leaves room for further digits of the factor
    // or a rounded result.
    EXPECT_NEAR(Util::GetNoteSpeed(), 4000.0f * 0.514f, 1.0f);
}

TEST(Util, ColoursOfPacksAndTexts) {
    EXPECT_EQ(Util::ColorFromHex("#F98479"), Util::ColorNotEnough);
    EXPECT_EQ(Util::ColorFromHex("#84CCC9"), Util::ColorEnough);
    // Text that is no colour gives white and does not fail, which is also the answer for pack 2
    // below with its label "oops".
    EXPECT_EQ(Util::ColorFromHex("not a colour"), engine::Color::White());
    EXPECT_EQ(Util::GetPackLabelColor("pack.a"), engine::Color::White());  // nobody signed in

    auto user = std::make_shared<Tonvale::User>();
    user->Packs = Records<Tonvale::Models::Pack>(
        nlohmann::json::parse(R"([{"pk": 1, "packItemKey": "Pack.A", "packLabelColor": "#84CCC9"},
                                  {"pk": 2, "packItemKey": "pack.b", "packLabelColor": "oops"}])"),
        tests::nodes::Pack);
    Tonvale::Global::SetUser(user);
    // Makes sure the record really read the colour. If the key did not match, the checks below
    // would fail for a reason that has nothing to do with the helper.
    ASSERT_EQ(user->Packs->at(0).PackLabelColor, "#84CCC9") << "the fixture's colour key";
    EXPECT_EQ(Util::GetPackLabelColor("pack.a"), Util::ColorEnough);  // ignoring case
    // int64_t selects the overload that looks a pack up by its number. Number 3 is not in the list
    // and gives white like an unreadable colour.
    EXPECT_EQ(Util::GetPackLabelColor(int64_t{1}), Util::ColorEnough);
    EXPECT_EQ(Util::GetPackLabelColor(int64_t{2}), engine::Color::White());
    EXPECT_EQ(Util::GetPackLabelColor(int64_t{3}), engine::Color::White());
}

TEST(Util, AMissingItemIconIsTheTransparentSprite) {
    std::vector<std::string> errors;
    engine::Logger::SetSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    const auto transparent = Util::SpriteTransparent();
    ASSERT_TRUE(transparent);
    EXPECT_EQ(Util::GetSpriteItemIcon("nothing.here"), transparent);
    // The sink writes into a local vector, so it is taken off before that vector goes out of
    // scope.
    engine::Logger::SetSink(nullptr);
    ASSERT_FALSE(errors.empty());
    // Only the last line is examined, and it has to name the missing key.
    EXPECT_NE(errors.back().find("nothing.here"), std::string::npos);
}

TEST(Util, QuestionsAboutTheUsersMissionsAndItems) {
    auto user = std::make_shared<Tonvale::User>();
    // Global holds the same object, so what the test later changes on the user is seen without
    // setting it again.
    Tonvale::Global::SetUser(user);
    EXPECT_EQ(Util::GetClearedDailyMissionCount(), 0);  // no missions yet
    // Period 0 is daily and 1 weekly, and state 2 means cleared. Missions 1, 2 and 5 make the
    // three daily ones, mission 3 is only at state 1, mission 4 is the weekly one, and period 2
    // counts for neither.
    user->SetUserMissions(Records<Tonvale::Models::UserMission>(nlohmann::json::parse(R"([
        {"pk": 1, "periodType": 0, "state": 2}, {"pk": 2, "periodType": 0, "state": 2},
        {"pk": 3, "periodType": 0, "state": 1}, {"pk": 4, "periodType": 1, "state": 2},
        {"pk": 5, "periodType": 0, "state": 2}, {"pk": 6, "periodType": 2, "state": 2}])"),
                                                                 tests::nodes::UserMission));
    EXPECT_EQ(Util::GetClearedDailyMissionCount(), 3);
    EXPECT_EQ(Util::GetClearedWeeklyMissionCount(), 1);
    // The answer does not depend on the whole list being cleared: three of four daily missions are
    // enough here, while the only weekly mission, though cleared, is not.
    EXPECT_TRUE(Util::CheckAllDailyMissionCleared());
    EXPECT_FALSE(Util::CheckAllWeeklyMissionCleared());

    user->Items = Records<Tonvale::Models::Item>(nlohmann::json::parse(R"([
        {"pk": 1, "key": "character.mira", "rootCharacterKey": "mira"},
        {"pk": 2, "key": "gold", "category": 1, "provideType": 1},
        {"pk": 3, "key": "icon.star", "category": 0, "provideType": 0}])"),
                                                 tests::nodes::Item);
    user->SetProfile(std::make_shared<Tonvale::Models::UserProfile>(1, "n", "i", "t", "b", "bg", "character.mira"));
    // The profile names an item by its key, and the root character is read from that item. A key
    // that matches no item gives an empty text, as the next profile shows.
    EXPECT_EQ(Util::GetRootCharacterKey(), user->Items->at(0).RootCharacterKey);
    user->SetProfile(std::make_shared<Tonvale::Models::UserProfile>(1, "n", "i", "t", "b", "bg", "character.none"));
    EXPECT_EQ(Util::GetRootCharacterKey(), "");

    // ItemPk points into the list of items above: 3 is icon.star and 2 is gold, while 99 matches
    // nothing. The rewards keep the order of the changes, not that of the items, and take the
    // gained total as their value.
    const nlohmann::json updated = {
        tests::nodes::UpdatedUserItem({{"pk", 10}, {"ItemPk", 3}}, {{"totalGainedAmount", 1}}),
        tests::nodes::UpdatedUserItem({{"pk", 11}, {"ItemPk", 99}}, {{"totalGainedAmount", 5}}),
        tests::nodes::UpdatedUserItem({{"pk", 12}, {"ItemPk", 2}}, {{"totalGainedAmount", 40}}),
    };
    std::vector<Tonvale::Models::UpdatedUserItem> changes;
    for (const auto& element : updated) changes.emplace_back(tests::ParsedJson(element));
    const auto rewards = Util::ChangeUpdatedUserItemListToRewardItemList(changes);
    ASSERT_EQ(rewards.size(), 2u);  // the unknown item has nothing to show
    EXPECT_EQ(rewards[0].Key(), "icon.star");
    EXPECT_EQ(rewards[0].Value, 1);
    EXPECT_EQ(rewards[1].Key(), "gold");
    EXPECT_EQ(rewards[1].Value, 40);
}

TEST(Util, WhichChangedItemsAreShown) {
    struct Case {
        const char* key;
        int32_t category;
        int32_t provideType;
        int64_t total;
        bool shown;
    };
    // The key or category can hide an item whatever its amount. The fragments have the category
    // and provide type of gold, yet gold shows at 3 and they stay hidden at 9. Otherwise a
    // one-time item always shows and the remaining ones need a total above 0.
    const Case cases[] = {
        {"icon.star", 0, 0, 0, true},          // a one-time item shows even at 0
        {"gold", 1, 1, 0, false},              // money that ran out
        {"gold", 1, 1, 3, true},
        {"energy.green", 1, 2, 1, true},
        {"map.one", 52, 0, 1, false},          // charts never
        {"fragment.hard", 1, 1, 9, false},
        {"fragment.soft", 1, 1, 9, false},
        {"performerexp", 1, 1, 9, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const nlohmann::json node =
            tests::nodes::Item({{"key", c.key}, {"category", c.category}, {"provideType", c.provideType}});
        const Tonvale::Models::Item item{tests::ParsedJson(node)};
        // Checks that the fixture's field reached the record, since the expected result depends on
        // the provide type.
        ASSERT_EQ(static_cast<int32_t>(item.ProvideType), c.provideType) << "the fixture's provide-type key";
        Tonvale::Models::ItemAmount amount;
        amount.TotalAmount = c.total;
        EXPECT_EQ(Util::IsCanShowUpadtedItem(item, amount), c.shown);
    }
}

TEST(Util, StorePageOpensTheStore) {
    std::vector<std::string> opened;
    // The handler notes the address in place of opening it, so the test never leaves the process.
    engine::Application::SetOpenUrlHandler([&](const std::string& url) { opened.push_back(url); });
    Util::OpenStoreURL();
    ASSERT_EQ(opened.size(), 1u);
    // rfind from position 0 tests for a prefix; which application follows it is left open.
    EXPECT_EQ(opened[0].rfind("market://details?id=", 0), 0u);
}

namespace layout {

// The host is a member and so exists before SetUp makes the canvas on it. The fixture keeps only a
// plain pointer to the canvas.
class UtilLayout : public ::testing::Test {
protected:
    void SetUp() override { canvas = &uikit::MakeCanvas(); }
    engine::TestHost host;
    engine::GameObject* canvas = nullptr;
};

TEST_F(UtilLayout, ShortContentIsCentredLongContentKeepsItsPadding) {
    // The helper measures content against these shared sizes; setting them by hand makes the
    // results independent of any screen.
    Util::convertedWidth = 1600.0f;
    Util::convertedHeight = 720.0f;
    auto& layout = uikit::MakeRect(*canvas, "List", {}, {400, 400}).AddComponent<engine::VerticalLayoutGroup>();
    Util::SetLayoutScrollCenter(layout, 501.0f, 12, true);
    EXPECT_EQ(layout.padding.top, 109.0f);  // (int)(720 - 501) / 2, whole units
    EXPECT_EQ(layout.padding.bottom, 109.0f);
    EXPECT_EQ(layout.padding.left, 0.0f);
    // Content exactly as high as the screen leaves nothing to share out, so it already gets the
    // padding passed in.
    Util::SetLayoutScrollCenter(layout, 720.0f, 12, true);
    EXPECT_EQ(layout.padding.top, 12.0f);
    // With false the width counts: (1600 - 1000) / 2 = 300 on the left and right. The 8 is not
    // used because the content fits, and the top keeps its 12 from the call before.
    Util::SetLayoutScrollCenter(layout, 1000.0f, 8, false);
    EXPECT_EQ(layout.padding.left, 300.0f);
    EXPECT_EQ(layout.padding.right, 300.0f);
    EXPECT_EQ(layout.padding.top, 12.0f);
}

TEST_F(UtilLayout, ScrollPositionShowsAnItemAtTheTop) {
    auto& view = uikit::MakeRect(*canvas, "Scroll", {}, {300, 200});
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    auto& content = uikit::MakeRect(view, "Content", {}, {300, 1000});
    // The heights come from this link, so it has to be set before the helper is called.
    scroll.content = engine::RectTransformOf(content);
    EXPECT_EQ(Util::GetScrollVerticalPosition(scroll, 0, 100.0f), 1.0f);
    EXPECT_FLOAT_EQ(Util::GetScrollVerticalPosition(scroll, 2, 100.0f), 0.75f);  // 1 - 200 / (1000 - 200)
    // 1 is the top and 0 the bottom. Item 8 starts at 800, which is all there is to scroll, so it
    // lands exactly at the bottom.
    EXPECT_FLOAT_EQ(Util::GetScrollVerticalPosition(scroll, 8, 100.0f), 0.0f);
    // Content of 150 in a view of 200 would make the scrollable height negative, so the helper has
    // to answer 1 before it divides.
    uikit::RectOf(content).SetSizeDelta({300, 150});
    EXPECT_EQ(Util::GetScrollVerticalPosition(scroll, 3, 100.0f), 1.0f);  // nothing to scroll
}

TEST_F(UtilLayout, LongTextsAreCutToTheirField) {
    auto& text = uikit::MakeRect(*canvas, "Label", {}, {10, 40}).AddComponent<engine::Text>();
    text.fontSize = 24;
    text.SetText("wide enough");
    // The field is measured from a sample text, which keeps the test independent of the font's
    // real widths.
    const float fieldWidth = text.PreferredWidth() + 1.0f;
    uikit::RectOf(text.GetGameObject()).SetSizeDelta({fieldWidth, 40});

    Util::ClampString("wide", text);
    EXPECT_EQ(text.GetText(), "wide");  // fits with room for the dots: untouched
    Util::ClampString("wide enough and far too long", text);
    const std::string clamped = text.GetText();
    // Guards the substr below, whose start would wrap around for a text shorter than the dots.
    ASSERT_GE(clamped.size(), 3u);
    EXPECT_EQ(clamped.substr(clamped.size() - 3), "...");
    EXPECT_LE(text.PreferredWidth(), fieldWidth);
    // What stands before the dots must be the beginning of the original, with nothing changed or
    // skipped.
    EXPECT_EQ(std::string("wide enough and far too long").rfind(clamped.substr(0, clamped.size() - 3), 0), 0u);
    EXPECT_NE(clamped[clamped.size() - 4], ' ') << "white space before the dots is trimmed";
    // The cut starts from the text passed in and not from what the field shows, so a repeated call
    // adds no second set of dots.
    Util::ClampString("wide enough and far too long", text);
    EXPECT_EQ(text.GetText(), clamped);

    // A no-wrap text keeps its rule when cut: its spaces are stored as no-break spaces.
    auto& noWrap = uikit::MakeRect(*canvas, "NoWrap", {}, {1000, 40}).AddComponent<Tonvale::UI::CRichText>();
    noWrap.m_DisableWordWrap = true;
    Util::ClampString("one two", noWrap);
    // C2 A0 is the no-break space U+00A0 in UTF-8. The field is wide enough for both words, so no
    // dots appear.
    EXPECT_EQ(noWrap.text(), "one\xC2\xA0two");

    text.SetText("abcdefghij");
    const float full = text.PreferredWidth();
    // Half the width of ten letters keeps five of them, and the dots are added on top of that
    // limit.
    Util::TextOverSize(text, full * 0.5f);
    EXPECT_EQ(text.GetText(), "abcde...");
    text.SetText("abc");
    Util::TextOverSize(text, 1000.0f);
    EXPECT_EQ(text.GetText(), "abc");
}

TEST(Util, RemainingTimeTemplateBecomesAFormat) {
    // Placeholders are passed where the numbers would go, so the result is itself a format to be
    // filled later with the time left. D2 pads a number to two digits, and the flag chooses
    // between the two localised texts.
    EXPECT_EQ(Util::GetRemainTimeFormat(true), Tonvale::L::Get("global.remaintime_text", "{0}", "{1:D2}", "{2:D2}", "{3:D2}"));
    EXPECT_EQ(Util::GetRemainTimeFormat(false),
              Tonvale::L::Get("global.remaineventtime_nonetext", "{0}", "{1:D2}", "{2:D2}", "{3:D2}"));
}

}  // namespace layout

}  // namespace
