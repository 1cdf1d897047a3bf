/*
 * Checks the persistent user settings: typed entries that read a default until written, and the
 * helpers that pack lists, dictionaries, hour stamps and the account token into them. A write goes
 * through the entry to the preference store and then notifies listeners. Tests check both ends,
 * the entry in memory and the file through a second connection. Settings are static and shared, so
 * the fixture resets them before and after each test. Damaged stored text is expected to read as
 * nothing and leave a log line, not to throw.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Preferences.h"
#include "engine/base/TimeSpan.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Logger.h"
#include "frame/settings/UserConfigs.h"
#include "platform/BinaryCollection.h"
#include "support/TestFolders.h"

namespace {

using namespace Tonvale;
using namespace Tonvale::UserConfig;

// Each test's store is a real file in the test's folder; a second connection reads what reached it.
class UserConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        UserConfigs::Reset();
        // Lines of every log level are collected, as tests count them and search them for text
        // that must not be logged.
        engine::Logger::SetSink([this](engine::LogLevel, std::string_view line) { logLines.emplace_back(line); });
    }
    void TearDown() override { UserConfigs::Reset(); }

    // What the frame's end commits, read by a second connection.
    static engine::PreferenceStore OnDisk() {
        // Without the commit the second connection would still see the file as it was before the
        // latest writes.
        engine::Preferences::Commit();
        engine::PreferenceStore store;
        store.Open(tests::TestFolders::Persistent() + "/preferences.db");
        return store;
    }

    // Counts both notifications of an entry.
    template <class Entry, class T>
    struct Listener {
        // Both callbacks capture this, so a Listener has to stay where it was constructed; copying
        // or moving it would leave them writing to the old object. The entry must outlive it too,
        // since the first callback keeps a reference.
        explicit Listener(Entry& entry)
            : bound(entry.DataChanged([this, &entry](IBindable& sender) {
                  // The sender arrives as the base interface, so the entry is cast to the same
                  // type before the addresses are compared.
                  EXPECT_EQ(&sender, static_cast<IBindable*>(&entry));
                  ++dataChanged;
              })),
              values(entry.OnDataChangedAsObservable().Subscribe([this](const T& value) { seen.push_back(value); })) {}
        engine::Subscription bound;
        engine::Subscription values;
        int dataChanged = 0;
        std::vector<T> seen;
    };

    std::vector<std::string> logLines;
};

TEST_F(UserConfigTest, IntReadsDefaultUntilWrittenAndWritesThroughToTheFile) {
    UserConfigInt entry("TestInt", 150);
    EXPECT_EQ(entry.Value(), 150);
    Listener<UserConfigInt, int32_t> listener(entry);

    entry.SetValue(-7);
    EXPECT_EQ(entry.Value(), -7);
    EXPECT_EQ(OnDisk().GetInt("TestInt", 0), -7);
    entry.SetValue(-7);  // the same value notifies again
    EXPECT_EQ(listener.dataChanged, 2);
    EXPECT_EQ(listener.seen, (std::vector<int32_t>{-7, -7}));

    entry.Reset();
    // Reset writes the default into the store instead of deleting the key, and it notifies like a
    // normal write, which makes the third count below.
    EXPECT_TRUE(OnDisk().HasKey("TestInt"));
    EXPECT_EQ(OnDisk().GetInt("TestInt", 0), 150);
    EXPECT_EQ(listener.dataChanged, 3);
}

// The stored value is the C++ remainder, which takes the sign of the written value: -4 with repeat
// 3 gives -1, and 5 with repeat -3 gives 2. INT32_MIN with repeat 5 gives -3. Repeat -1 needs
// care, because INT32_MIN % -1 overflows in C++; the result must be 0.
TEST_F(UserConfigTest, IntRepeatWrapsWhatItStoresNotWhatItReads) {
    struct Case { int32_t repeat; int32_t written; int32_t stored; };
    const Case cases[] = {
        {3, 5, 2}, {3, -4, -1}, {3, 3, 0}, {2, 7, 1}, {-1, 7, 0}, {-1, INT32_MIN, 0}, {-3, 5, 2}, {5, INT32_MIN, -3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.repeat) + " " + std::to_string(c.written));
        UserConfigIntRepeat entry("TestRepeat", 0, c.repeat);
        Listener<UserConfigInt, int32_t> listener(entry);
        entry.SetValue(c.written);
        EXPECT_EQ(OnDisk().GetInt("TestRepeat", 99), c.stored);
        // Listeners receive the wrapped value, not the one passed to SetValue.
        EXPECT_EQ(listener.seen, std::vector<int32_t>{c.stored});
    }
    // Written past the entry, so no wrapping took place; reading hands the 7 back although it is
    // outside the range for repeat 3.
    engine::Preferences::SetInt("TestRepeat", 7);
    EXPECT_EQ(UserConfigIntRepeat("TestRepeat", 0, 3).Value(), 7);

    // A remainder by 0 is undefined, so the constructor refuses it before any value can be
    // written. The message is compared exactly.
    try {
        UserConfigIntRepeat broken("TestRepeat", 0, 0);
        FAIL() << "repeat 0 accepted";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "0이면 안됨.");
    }
}

TEST_F(UserConfigTest, BoolIsOneOrZeroAndAnyOtherIntegerReadsFalse) {
    UserConfigBool entry("TestBool", true);
    EXPECT_TRUE(entry.Value());
    // The default is true, so a false result shows that the 2 was read and compared with 1, not
    // replaced by the default.
    engine::Preferences::SetInt("TestBool", 2);
    EXPECT_FALSE(entry.Value());
    Listener<UserConfigBool, bool> listener(entry);
    entry.SetValue(true);
    EXPECT_EQ(OnDisk().GetInt("TestBool", 0), 1);
    entry.SetValue(false);
    // The fallback of 9 tells a stored 0 apart from a missing key.
    EXPECT_EQ(OnDisk().GetInt("TestBool", 9), 0);
    EXPECT_EQ(listener.seen, (std::vector<bool>{true, false}));
    // A second entry on the same key sees the stored 0, which wins over its own default of true.
    EXPECT_FALSE(UserConfigBool("TestBool", true).Value());
    EXPECT_FALSE(UserConfigBool("AbsentBool", false).Value());
}

TEST_F(UserConfigTest, FloatReadsDefaultUntilWritten) {
    UserConfigFloat entry("TestFloat", -0.1f);
    EXPECT_FLOAT_EQ(entry.Value(), -0.1f);
    Listener<UserConfigFloat, float> listener(entry);
    entry.SetValue(0.25f);
    EXPECT_FLOAT_EQ(OnDisk().GetFloat("TestFloat", 0.0f), 0.25f);
    EXPECT_FLOAT_EQ(entry.Value(), 0.25f);
    EXPECT_EQ(listener.dataChanged, 1);
}

TEST_F(UserConfigTest, StringNullDeletesTheKeySoTheDefaultComesBack) {
    UserConfigString entry("TestString", "oruna");
    EXPECT_EQ(entry.Value(), "oruna");
    Listener<UserConfigString, std::string> listener(entry);

    // An empty string is a stored value of its own and does not bring the default back; only null
    // does that, by removing the key.
    entry.SetValue("");
    EXPECT_EQ(entry.Value(), "");
    EXPECT_TRUE(entry.IsNullOrEmpty());
    entry.SetValue(nullptr);
    EXPECT_FALSE(OnDisk().HasKey("TestString"));
    EXPECT_EQ(entry.Value(), "oruna");
    EXPECT_FALSE(entry.IsNullOrEmpty());
    EXPECT_EQ(listener.dataChanged, 2);
    // After the delete, the listener is given what the entry now reads, the default, not an empty
    // string for the null.
    EXPECT_EQ(listener.seen, (std::vector<std::string>{"", "oruna"}));
}

// There is no escaping, so what is read can differ from what was written. An empty list is stored
// as an empty string and comes back as one empty piece, and the single element "a,b" comes back as
// two.
TEST_F(UserConfigTest, ListJoinsWithCommasAndSplitsKeepingEmptyPieces) {
    struct Case { std::vector<std::string> written; std::string stored; std::vector<std::string> read; };
    const Case cases[] = {
        {{"a", "b"}, "a,b", {"a", "b"}},
        {{}, "", {""}},
        {{"", "x", ""}, ",x,", {"", "x", ""}},
        {{"a,b"}, "a,b", {"a", "b"}},
    };
    UserConfigList entry("TestList", {"d"});
    EXPECT_EQ(entry.Value(), std::vector<std::string>{"d"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        entry.SetValue(c.written);
        EXPECT_EQ(OnDisk().GetString("TestList", "?"), c.stored);
        EXPECT_EQ(entry.Value(), c.read);
    }
}

TEST_F(UserConfigTest, TableHoldsEveryEntryOnceWithItsKeyAndDefault) {
    // The exact count guards against an entry being dropped or listed twice, so it has to change
    // together with the table.
    EXPECT_EQ(Tonvale::UserConfig::detail::UserConfigRegistry::All().size(), 143u);
    // Keys that differ from the field names, and the first and last of the table.
    EXPECT_EQ(UserConfigs::IsFirstSync.Key, "IsFirstSync");
    // A key is the name under which players' existing values are stored. Changing one, even to
    // correct its spelling, would make those values unreachable.
    EXPECT_EQ(UserConfigs::AccountToken.Key, "Token");
    EXPECT_EQ(UserConfigs::AccountTokenData.Key, "AccountTokenJson");
    EXPECT_EQ(UserConfigs::VisualGradeLineDefualt.Key, "GradeLine");
    EXPECT_EQ(UserConfigs::AnisotropicFiltering.Key, "AntiSotropicFiltering");
    EXPECT_EQ(UserConfigs::UserStickerInfo.Key, "UserStickerSaveData");
    EXPECT_EQ(UserConfigs::DarkMoonMultiAlarm.Key, "DarkMoonMultiAlarm");

    EXPECT_TRUE(UserConfigs::IsFirstSync.Value());
    EXPECT_FALSE(UserConfigs::ShowOffsetSign.Value());
    EXPECT_EQ(UserConfigs::NoteSpeed.Value(), 3000);
    EXPECT_EQ(UserConfigs::PlayListLastTrackID.Value(), -1);
    EXPECT_FLOAT_EQ(UserConfigs::Sync.Value(), -0.1f);
    EXPECT_FLOAT_EQ(UserConfigs::Sfx.Value(), 0.5f);
    EXPECT_EQ(UserConfigs::CharmingKey.Value(), "sfx.default");
    EXPECT_EQ(UserConfigs::Language.Value(), "en");
}

TEST_F(UserConfigTest, LanguageCodeFollowsTheSystemLanguage) {
    struct Case { engine::SystemLanguage language; const char* code; };
    const Case cases[] = {
        {engine::SystemLanguage::Japanese, "jp"},          {engine::SystemLanguage::Korean, "ko"},
        {engine::SystemLanguage::ChineseSimplified, "zh-chs"}, {engine::SystemLanguage::ChineseTraditional, "zh-cht"},
        {engine::SystemLanguage::English, "en"},           {engine::SystemLanguage::Other, "en"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        engine::Application::SetSystemLanguageOverride(c.language);
        EXPECT_EQ(UserConfigs::GetLanguageCode(), c.code);
        // The entry is read after a reset, so its value has to come from the overridden system
        // language and not from the case before.
        UserConfigs::Reset();
        EXPECT_EQ(UserConfigs::Language.Value(), c.code);
    }
}

// These lists use the packed format of BinaryCollection, not the comma format of UserConfigList,
// so "b,c" stays one element. SaveList appends without looking for duplicates, and CheckList
// compares case-sensitively.
TEST_F(UserConfigTest, ListsAppendAndReadBack) {
    auto& entry = UserConfigs::ZoveStoryView;
    EXPECT_FALSE(UserConfigs::LoadList(entry));
    EXPECT_FALSE(UserConfigs::CheckList(entry, "a"));
    UserConfigs::SaveList(entry, "a");
    EXPECT_EQ(UserConfigs::LoadList(entry), std::vector<std::string>{"a"});
    UserConfigs::SaveList(entry, "a");
    UserConfigs::SaveList(entry, "b,c");
    EXPECT_EQ(UserConfigs::LoadList(entry), (std::vector<std::string>{"a", "a", "b,c"}));
    EXPECT_TRUE(UserConfigs::CheckList(entry, "b,c"));
    EXPECT_FALSE(UserConfigs::CheckList(entry, "A"));
    UserConfigs::InitList(entry);
    // InitList leaves the key in the store, yet the list loads as absent, just like one that was
    // never saved.
    EXPECT_TRUE(engine::Preferences::HasKey(entry.Key));
    EXPECT_FALSE(UserConfigs::LoadList(entry));
}

TEST_F(UserConfigTest, DictionariesKeepEveryAccountsEntryInTheSameFormat) {
    auto& entry = UserConfigs::AlbumShown;
    EXPECT_FALSE(UserConfigs::CheckData(entry, "1"));
    UserConfigs::SaveData(entry, "1", "[1,2]");
    EXPECT_TRUE(UserConfigs::CheckData(entry, "1"));
    EXPECT_EQ(UserConfigs::GetData(entry, "1"), "[1,2]");
    UserConfigs::SaveData(entry, "2", "[]");
    EXPECT_EQ(UserConfigs::GetData(entry, "1"), "[1,2]");
    EXPECT_EQ(UserConfigs::GetData(entry, "2"), "[]");
    UserConfigs::SaveData(entry, "1", "[3]");  // replaced in its place
    // Comparing the packed text checks the order as well: account 1 keeps its first place after
    // its value is replaced, and account 2 is untouched.
    EXPECT_EQ(entry.Value(), platform::BinaryCollection::DictionaryToText({{"1", "[3]"}, {"2", "[]"}}).Value());

    const std::string before = entry.Value();
    // The lone byte 0xFF cannot occur in UTF-8. The save is refused as a whole, so the entries of
    // the other accounts stay as they were, and the refusal is logged.
    UserConfigs::SaveData(entry, "3", std::string("\xff", 1));  // not UTF-8: nothing is written
    EXPECT_EQ(entry.Value(), before);
    EXPECT_FALSE(logLines.empty());
}

TEST_F(UserConfigTest, CorruptPackedTextReadsAsNothingWithALogLine) {
    const auto list = platform::BinaryCollection::ListToText({"a"}).Value();
    const auto dictionary = platform::BinaryCollection::DictionaryToText({{"1", "{}"}}).Value();
    // Four kinds of damage: text outside the base64 alphabet, valid base64 with unusable content,
    // a list cut short by one group of four characters, and a dictionary with a surplus group at
    // its end. The surplus must be rejected too, even though a whole dictionary comes before it.
    const std::string corrupt[] = {"not base64!", "AAAA", list.substr(0, list.size() - 4), dictionary + "AAAA"};
    for (const auto& text : corrupt) {
        SCOPED_TRACE(text);
        logLines.clear();
        UserConfigs::AlbumShown.SetValue(text);
        EXPECT_FALSE(UserConfigs::CheckData(UserConfigs::AlbumShown, "1"));
        EXPECT_FALSE(UserConfigs::GetData(UserConfigs::AlbumShown, "1"));
        UserConfigs::ZoveBookMark.SetValue(text);
        EXPECT_FALSE(UserConfigs::LoadList(UserConfigs::ZoveBookMark));
        EXPECT_FALSE(UserConfigs::CheckList(UserConfigs::ZoveBookMark, "a"));
        // Each of the four reads above reports the damage itself, so at least four lines are
        // expected per text.
        EXPECT_GE(logLines.size(), 4u);
    }
    // A list is not a dictionary, nor the other way round.
    UserConfigs::AlbumShown.SetValue(list);
    EXPECT_FALSE(UserConfigs::CheckData(UserConfigs::AlbumShown, "a"));
    UserConfigs::ZoveBookMark.SetValue(dictionary);
    EXPECT_FALSE(UserConfigs::LoadList(UserConfigs::ZoveBookMark));
    // A corrupt list is started again by the next save.
    UserConfigs::SaveList(UserConfigs::ZoveBookMark, "s1");
    EXPECT_EQ(UserConfigs::LoadList(UserConfigs::ZoveBookMark), std::vector<std::string>{"s1"});
}

TEST_F(UserConfigTest, HourStampsHoldPromptsBack) {
    // The half hour puts the clock in the middle of an hour, clear of its edges. The division
    // still gives 1,700,001,800 / 3600 = 472,222, equal to hoursNow.
    const auto start = engine::DateTime::FromUnixTimeSeconds(int64_t{1'700'000'000} + 1800);
    engine::Clock::SetFixed(start);
    const int64_t hoursNow = 1'700'000'000 / 3600;
    auto& entry = UserConfigs::IgnoreEventStartup;
    // The result is the number of hours since the stamp. With none saved it equals the hours since
    // 1970, as a stamp of 0 would give, so the prompt is shown.
    EXPECT_EQ(UserConfigs::GetIgnoreTimeHours(entry), hoursNow);
    EXPECT_TRUE(UserConfigs::IsShowEventStartup(entry));

    UserConfigs::SetIgnoreEventTimeToNow(entry);
    EXPECT_EQ(entry.Value(), hoursNow);
    struct Case { int hoursLater; bool event; bool permission; };
    // Both limits are exclusive: at exactly 24 hours the event prompt is still held back and at 25
    // it shows; the permission prompt does the same at 168 and 169.
    const Case cases[] = {{0, false, false}, {24, false, false}, {25, true, false}, {168, true, false}, {169, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hoursLater);
        engine::Clock::SetFixed(start.Add(engine::TimeSpan::FromHours(c.hoursLater)));
        EXPECT_EQ(UserConfigs::IsShowEventStartup(entry), c.event);
        EXPECT_EQ(UserConfigs::IsShowAndroidPermissionNotification(entry), c.permission);
    }
}

TEST_F(UserConfigTest, TokenIsKeptOnlyEnciphered) {
    EXPECT_EQ(UserConfigs::GetUserToken(), "");
    UserConfigs::AccountToken.SetValue("old");
    UserConfigs::SaveUserToken("secret-1");
    const std::string stored = OnDisk().GetString("AccountTokenJson");
    // Saving empties the plain record but keeps its key; the fallback "?" would appear if the key
    // were gone.
    EXPECT_EQ(OnDisk().GetString("Token", "?"), "");
    EXPECT_EQ(stored.find("secret-1"), std::string::npos);
    EXPECT_EQ(UserConfigs::GetUserToken(), "secret-1");
    UserConfigs::SaveUserToken("secret-1");
    // Enciphering the same token again has to give the same text, so saving an unchanged token
    // leaves the record as it is.
    EXPECT_EQ(OnDisk().GetString("AccountTokenJson"), stored);  // same token, same text

    // A legacy plain token moves into the record and its key goes.
    UserConfigs::AccountToken.SetValue("legacy-2");
    // Reading is what triggers the move: the plain token takes precedence over the record,
    // replaces its content, and is then deleted. The second read below finds it in the record
    // alone.
    EXPECT_EQ(UserConfigs::GetUserToken(), "legacy-2");
    EXPECT_FALSE(OnDisk().HasKey("Token"));
    EXPECT_NE(OnDisk().GetString("AccountTokenJson"), stored);
    EXPECT_EQ(UserConfigs::GetUserToken(), "legacy-2");

    const std::string corrupt[] = {"not base64!", "AAAA", stored.substr(0, stored.size() - 4)};
    for (const auto& text : corrupt) {
        SCOPED_TRACE(text);
        logLines.clear();
        UserConfigs::AccountTokenData.SetValue(text);
        EXPECT_EQ(UserConfigs::GetUserToken(), "");
        ASSERT_EQ(logLines.size(), 1u);
        // The log reports that the record is unreadable without quoting its content.
        EXPECT_EQ(logLines[0].find(text), std::string::npos);
    }
    for (const auto& line : logLines) EXPECT_EQ(line.find("secret"), std::string::npos);
}

// The token's keys are kept safe beside the store: a store file overwritten whole still signs the player in.
TEST_F(UserConfigTest, TheTokenSurvivesTheLossOfTheStoresFile) {
    UserConfigs::SaveUserToken("secret-3");
    const std::string id = engine::Preferences::DeviceIdentifier();
    engine::Preferences::Flush();
    // The store is flushed and let go before its file is overwritten, so the next read has to open
    // the damaged file instead of answering from memory.
    engine::Preferences::Reset();
    // Truncation and 8192 bytes of filler leave nothing of the old content, so the token and the
    // device identifier can only come from outside this file.
    std::ofstream(tests::TestFolders::Persistent() + "/preferences.db", std::ios::binary | std::ios::trunc) << std::string(8192, 'Z');

    logLines.clear();
    EXPECT_EQ(UserConfigs::GetUserToken(), "secret-3");
    EXPECT_EQ(engine::Preferences::DeviceIdentifier(), id);
    EXPECT_EQ(logLines.size(), 1u);  // the damaged file, moved aside
    for (const auto& line : logLines) EXPECT_EQ(line.find("secret"), std::string::npos);
}

TEST_F(UserConfigTest, RemoveUserTokenEmptiesBothRecords) {
    UserConfigs::AccountToken.SetValue("plain");
    UserConfigs::AccountTokenData.SetValue("cipher");
    UserConfigs::RemoveUserToken();
    // Both records are emptied, not deleted: a missing key would read as "?".
    EXPECT_EQ(OnDisk().GetString("Token", "?"), "");
    EXPECT_EQ(OnDisk().GetString("AccountTokenJson", "?"), "");
}

}  // namespace

#include <nlohmann/json.hpp>

#include "frame/util/Global.h"
#include "models/items/Item.h"
#include "models/items/UserItem.h"
#include "models/json/JsonReader.h"
#include "net/User.h"
#include "support/RecordNodes.h"
#include "support/ParsedJson.h"

namespace {

using namespace Tonvale;

// Items and holdings are joined by ItemPk and pk. Item 2 has a holding, but with state 4 it does
// not count as held, so its sound falls back to the default. An unknown key falls back as well,
// and the default itself needs no holding.
TEST_F(UserConfigTest, LoginRefreshDropsAHitSoundNoLongerHeld) {
    auto user = std::make_shared<User>();
    const nlohmann::json items[] = {tests::nodes::Item({{"pk", 1}, {"key", "sfx.held"}}),
                                    tests::nodes::Item({{"pk", 2}, {"key", "sfx.deleted"}})};
    const nlohmann::json holdings[] = {tests::nodes::Holding({{"pk", 11}, {"ItemPk", 1}}),
                                       tests::nodes::Holding({{"pk", 12}, {"ItemPk", 2}, {"state", 4}})};
    user->Items = std::make_shared<const std::vector<Models::Item>>(
        std::vector<Models::Item>{Models::Item(tests::ParsedJson(items[0])), Models::Item(tests::ParsedJson(items[1]))});
    user->UserItems = std::make_shared<const std::vector<Models::UserItem>>(std::vector<Models::UserItem>{
        Models::UserItem(tests::ParsedJson(holdings[0])), Models::UserItem(tests::ParsedJson(holdings[1]))});

    const std::pair<const char*, const char*> cases[] = {
        {"sfx.held", "sfx.held"}, {"sfx.deleted", "sfx.default"}, {"sfx.unknown", "sfx.default"}, {"sfx.default", "sfx.default"}};
    for (const auto& [chosen, after] : cases) {
        SCOPED_TRACE(chosen);
        UserConfigs::CharmingKey.SetValue(std::string(chosen));
        // The first refresh runs without a user. The choice must survive it, or a refresh before
        // sign-in would discard a sound the player does hold.
        Global::SetUser(nullptr);
        UserConfigs::RefreshLoginUserConfigs();
        EXPECT_EQ(UserConfigs::CharmingKey.Value(), chosen);  // nobody signed in: nothing to check
        Global::SetUser(user);
        UserConfigs::RefreshLoginUserConfigs();
        EXPECT_EQ(UserConfigs::CharmingKey.Value(), after);
    }
}

}  // namespace
