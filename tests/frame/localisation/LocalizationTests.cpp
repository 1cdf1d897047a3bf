/*
 * Runs the text tables, their patches, the language fonts and the CSV reader on a test host and
 * compares the results with literal expectations. Table text goes into ScriptManager's TextScript,
 * L::RefreshLocalizationAsync reads it over several host steps, and L::Get then answers from the
 * loaded table in the current language. The language, the table and the version numbers belong to
 * L and LocalizationHelper rather than to the fixture, so a test sets those it depends on before
 * it looks anything up. Two further groups need no fixture: one converts cells into typed fields,
 * the other checks how lines and cells are split.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Content.h"
#include "engine/base/Strings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Logger.h"
#include "engine/core/Random.h"
#include "engine/core/Task.h"
#include "engine/core/TestHost.h"
#include "engine/render/Font.h"
#include "fixtures/LoopbackHttpServer.h"
#include "frame/AsyncTestKit.h"
#include "frame/data/ScriptDataTableBase.h"
#include "frame/data/ScriptManager.h"
#include "frame/localisation/CSVReader.h"
#include "frame/localisation/FontManager.h"
#include "frame/localisation/L.h"
#include "frame/localisation/LocalizationHelper.h"
#include "frame/tasks/LoomTask.h"
#include "models/catalogue/LocalizationEntry.h"
#include "models/json/JsonReader.h"
#include "net/ServerHosts.h"
#include "support/PatchFiles.h"
#include "ui/kit/text/CRichText.h"
#include "support/ParsedJson.h"

namespace {

using Tonvale::CSVReader;
using Tonvale::FontManager;
using Tonvale::L;
using Tonvale::LocalizationHelper;
using Tonvale::ScriptManager;

// Views the characters without copying them, so the text must outlive the call that takes the
// span. A literal does, and so does a temporary string, which lives to the end of the full
// expression.
std::span<const uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// Takes both strings by value and moves them in, so the asset owns its text and does not depend on
// the caller's buffer.
std::shared_ptr<engine::TextAsset> Asset(std::string name, std::string text) {
    return std::make_shared<engine::TextAsset>(engine::TextAsset{std::move(name), std::move(text)});
}

// The shipped table of the lookup cases: a byte-order mark, a note column, an empty cell, a row
// without texts, quoted cells with a comma, doubled quotes and an escaped line break.
constexpr std::string_view kTable =
    "\xEF\xBB\xBFkey,en,ko,jp,zh_chs,zh_cht,Description\r\n"
    "greet,Hello,안녕,こんにちは,简体你好,繁體你好,a note\r\n"
    "only.en,English only,,,,,\r\n"
    "pair,{0} and {1},{0}와 {1},{0}と{1},,,\r\n"
    "no.texts,,,,,,only a note\r\n"
    "quoted,\"Comma, and \"\"quote\"\"\\nnext\",,,,,\r\n"
    ",,,,,,\r\n"
    "padded,  Spaces around  ,,,,,\r\n";

// A patch: a row before any marker, markers in mixed case.
constexpr std::string_view kPatch =
    "key,en,jp\n"
    "early,Ignored,無視\n"
    "add,,\n"
    "added,Added,追加\n"
    "Remove,,\n"
    "greet,,\n";

// The scene object that carries the text and font tables, on a headless host.
class LocalizationTest : public ::testing::Test {
protected:
    // Builds the scene object anew for each test and records every log line above the Trace level.
    // A test that ends with an empty list thereby proves that nothing was reported on its way.
    void SetUp() override {
        VodiVoza::LoomTask::Init();
        holder = engine::GameObject::Create("Localization");
        scripts = &holder->AddComponent<ScriptManager>();
        fonts = &holder->AddComponent<FontManager>();
        engine::Logger::SetSink([this](engine::LogLevel level, std::string_view line) {
            if (level != engine::LogLevel::Trace) logged.emplace_back(line);
        });
    }
    // The sink holds a pointer to this fixture, so it must go before the fixture does; a later log
    // line would otherwise write into a destroyed list.
    void TearDown() override { engine::Logger::SetSink(nullptr); }

    // Reads the tables as the start-up does and steps until they are in.
    void Refresh() {
        // Run only starts the reading. The flag must be false straight afterwards, also on a
        // second refresh, or the wait below would end at once and the test would read the old
        // table.
        engine::Run(L::RefreshLocalizationAsync());
        EXPECT_FALSE(L::IsInitialized());
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(host.StepUntil([] { return L::IsInitialized(); }, 50));
    }
    // The assets are set again on every call because a refresh uses them up; without them it would
    // read the built-in tables.
    void Load(std::string_view table, std::string_view language) {
        L::SetLanguage(std::string(language));
        scripts->TextScript = {Asset("table", std::string(table))};
        Refresh();
    }
    // The task reports through the address of a local flag, so the function waits for it before
    // returning.
    void LoadFonts() {
        bool done = false;
        engine::Run(frametest::Flagging(fonts->InitFontAsync(), &done));
        ASSERT_TRUE(host.StepUntil([&] { return done; }, 10));
    }

    // Members are destroyed in reverse order, so the host, declared first, outlives the scene
    // object. The two raw pointers own nothing: they point to components of that object.
    engine::TestHost host;
    engine::Ref<engine::GameObject> holder;
    ScriptManager* scripts = nullptr;
    FontManager* fonts = nullptr;
    std::vector<std::string> logged;
};

// Every case loads the table afresh, runs one action and compares one string, so lookups, patches
// and fonts fit into the same list.
TEST_F(LocalizationTest, LookupRules) {
    struct Case {
        const char* name;
        const char* language;
        std::function<std::string(LocalizationTest&)> result;
        std::string expected;
    };
    // Captures the bare pointer, which is fine for the string literals passed here, as they live
    // as long as the program.
    auto get = [](const char* key) { return [key](LocalizationTest&) { return L::Get(key); }; };
    auto patched = [](const char* key) {
        return [key](LocalizationTest&) {
            // Walks kPatch from top to bottom: "early" comes before a marker and is skipped, "add"
            // makes the next row an addition, and "Remove" makes "greet" a removal. In Japanese
            // "added" then gives 追加 and "greet" gives "None greet".
            L::UpdateLocalziationEntry(Bytes(kPatch));
            return L::Get(key);
        };
    };
    // Loads the fonts before the label is created, then asks for the same font object in three
    // places: the current language, the lookup by key, and the label, which was never given one
    // here. The key is part of the result, so a wrong key and a missing font look different.
    auto fontOf = [this](LocalizationTest&) {
        LoadFonts();
        auto chosen = fonts->GetFontAssetToCurrentLanguage();
        auto text = engine::GameObject::CreateUI("Label", holder.Get());
        auto& label = text->AddComponent<Tonvale::UI::CRichText>();
        const std::string key = FontManager::GetFontKeyFromLanguage(L::Language());
        const bool same = chosen && chosen == fonts->GetFontAsset(key) && label.font == chosen;
        return key + (same ? " on the text" : " missing");
    };
    // Three failures have three distinct results: an unknown key gives "None key", a row without a
    // text in either column gives "?not_found:key?", and too few arguments give
    // "?format_error:key?".
    const Case cases[] = {
        {"the language's column", "jp", get("greet"), "こんにちは"},
        {"an empty cell falls back to English", "jp", get("only.en"), "English only"},
        {"English reads the en column", "en", get("greet"), "Hello"},
        {"zh-chs reads zh_chs", "zh-chs", get("greet"), "简体你好"},
        {"zh-cht reads zh_cht", "zh-cht", get("greet"), "繁體你好"},
        {"another code reads English", "fr", get("greet"), "Hello"},
        {"arguments fill the text", "ko", [](LocalizationTest&) { return L::Get("pair", "a", 2); }, "a와 2"},
        {"too few arguments", "jp", [](LocalizationTest&) { return L::Get("pair", "a"); }, "?format_error:pair?"},
        {"a missing key", "en", get("nope"), "None nope"},
        {"a missing key without the None rule", "en",
         [](LocalizationTest&) { return L::GetFromDefaultLanguage("nope"); }, ""},
        {"a row without any text", "en", get("no.texts"), "?not_found:no.texts?"},
        {"quoted cells are cleaned", "en", get("quoted"), "Comma, and \"quote\"\nnext"},
        {"texts are trimmed", "en", get("padded"), "Spaces around"},
        {"a patch adds after ADD", "jp", patched("added"), "追加"},
        {"a patch removes after REMOVE", "jp", patched("greet"), "None greet"},
        {"patch rows before a marker are ignored", "jp", patched("early"), "None early"},
        {"Add replaces a row", "en",
         [](LocalizationTest&) {
             L::Add(Bytes("key,en\ngreet,Hi again\n"));
             return L::Get("greet");
         },
         "Hi again"},
        {"Remove drops a row", "en",
         [](LocalizationTest&) {
             L::Remove(Bytes("key,en\r\ngreet,\r\n"));
             return L::Get("greet");
         },
         "None greet"},
        {"a header-only file has no rows", "en",
         [](LocalizationTest&) {
             // The first number adds up the rows read from a header with and without a line end;
             // the second is how many keys the two calls added. Both must be 0.
             const auto before = L::GetTotalKeyList().size();
             L::Add(Bytes("key,en\n"));
             L::UpdateLocalziationEntry(Bytes("key,en"));
             return std::to_string(CSVReader::Read("key,en").size() + CSVReader::Read("key,en\n").size()) + " " +
                    std::to_string(L::GetTotalKeyList().size() - before);
         },
         "0 0"},
        {"a tag between two words", "en",
         [](LocalizationTest&) { return LocalizationHelper::TranslateString("Dear <translate>greet</translate> you"); },
         "Dear Hello you"},
        {"two identical tags and another", "jp",
         [](LocalizationTest&) {
             // "only.en" has no Japanese text, so the middle tag also shows that the fallback to
             // English works inside tags.
             return LocalizationHelper::TranslateString(
                 "<translate>greet</translate>/<translate>only.en</translate>/<translate>greet</translate>");
         },
         "こんにちは/English only/こんにちは"},
        {"a text without tags", "en", [](LocalizationTest&) { return LocalizationHelper::TranslateString("plain <b>"); },
         "plain <b>"},
        {"English font", "en", fontOf, "tmp_font_asset_en on the text"},
        {"Japanese font", "jp", fontOf, "tmp_font_asset_jp on the text"},
        {"Korean font", "ko", fontOf, "tmp_font_asset_ko on the text"},
        {"simplified Chinese takes the Korean font", "zh-chs", fontOf, "tmp_font_asset_ko on the text"},
        {"traditional Chinese takes the Korean font", "zh-cht", fontOf, "tmp_font_asset_ko on the text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Reloading undoes what the case before did. Without it, the patch that removes "greet"
        // would break the later cases that read it.
        Load(kTable, c.language);
        EXPECT_EQ(c.result(*this), c.expected);
    }
    // The list is not cleared between cases, so this covers all of them: even missing keys and
    // format errors are answered without a log line above Trace.
    EXPECT_EQ(logged, std::vector<std::string>());
}

TEST_F(LocalizationTest, TheShippedTablesGiveTheFramesKeysTheirWords) {
    // With no assets given, the tables come from the built-in folder "localization".
    const char* keys[] = {"scene.home.exit", "scene.dirodivo.less", "scene.dirodivo.recharge",
                          "scene.message.networkerror", "word.notice", "word.performer", "word.energy.green",
                          "word.veziradovova", "global.veziradovova_full", "global.remaintime_text",
                          "global.remaineventtime_nonetext"};
    for (const char* language : {"en", "ko", "jp", "zh-chs", "zh-cht"}) {
        SCOPED_TRACE(language);
        L::SetLanguage(language);
        Refresh();
        for (const char* key : keys) {
            SCOPED_TRACE(key);
            // Each argument is the text of its own placeholder, so a filled text looks like its
            // template. Keys with fewer placeholders get the same four arguments, and the surplus
            // must not count as a format error.
            const std::string text = L::Get(key, "{0}", "{1:D2}", "{2:D2}", "{3:D2}");
            EXPECT_EQ(text.find("None "), std::string::npos);
            EXPECT_EQ(text.find("?format_error"), std::string::npos);
            EXPECT_EQ(text.find("?not_found"), std::string::npos);
        }
    }
    L::SetLanguage("en");
    Refresh();
    EXPECT_EQ(L::Get("scene.home.exit"), "Do you want to quit the game?");
    // One lookup feeds another: the word for the energy is itself a table text and fills the
    // placeholder.
    EXPECT_EQ(L::Get("scene.dirodivo.less", L::Get("word.energy.green")), "Not enough Green Energy.");
    EXPECT_EQ(L::Get("global.remaineventtime_nonetext", "{0}", "{1:D2}", "{2:D2}", "{3:D2}"),
              "{0}d {1:D2}:{2:D2}:{3:D2}");
    LocalizationHelper::SetLocalizationVersion();
    // A text that is no number would give 0 too, but with a log line, so the empty log below
    // belongs to this check.
    EXPECT_EQ(LocalizationHelper::LOCALIZATION_ENTRY_ADDON_VERSION, 0);
    EXPECT_EQ(logged, std::vector<std::string>());
}

TEST_F(LocalizationTest, TablesAreReadOneAssetAFrameAndGivenAssetsOnlyOnce) {
    L::SetLanguage("en");
    // Two assets need two steps: after the first the table is still not ready, after the second it
    // is. "first" stands in both, so the later asset's "Uno" wins.
    scripts->TextScript = {Asset("a", "key,en\nfirst,One\n"), Asset("b", "key,en\nsecond,Two\nfirst,Uno\n")};
    engine::Run(L::RefreshLocalizationAsync());
    host.Step();
    EXPECT_FALSE(L::IsInitialized());
    host.Step();
    EXPECT_TRUE(L::IsInitialized());
    EXPECT_EQ(L::Get("first"), "Uno");  // a later row replaces an earlier one in its place
    EXPECT_EQ(L::GetTotalKeyList(), (std::vector<std::string>{"first", "second"}));
    // The refresh empties the list it was given, which is why the next one finds no assets.
    EXPECT_TRUE(scripts->TextScript.empty());
    // The next refresh reads the built-in folder instead.
    Refresh();
    // A refresh replaces the whole table; keys of the earlier assets do not linger.
    EXPECT_EQ(L::Get("first"), "None first");
    EXPECT_EQ(L::Get("word.notice"), "Notice");
}

TEST_F(LocalizationTest, KeyListsFollowTheTablesOrder) {
    Load("key,en\n"
         "character.1.1,a\ncharacter.1.2,b\ncharacter.1.2.extra,c\ncharacter.1.x,d\nother.1.7,e\ncharacter.1,f\n",
         "en");
    // The prefix is compared as plain text. With its final dot it leaves out "character.1" itself,
    // and "Character" below finds nothing because case counts.
    EXPECT_EQ(L::GetKeyList("character.1."),
              (std::vector<std::string>{"character.1.1", "character.1.2", "character.1.2.extra", "character.1.x"}));
    EXPECT_EQ(L::GetKeyList("Character"), std::vector<std::string>());
    EXPECT_EQ(L::GetNumberOfKeys("character.1"), 2);  // 1 and 2; "x" is no number
    EXPECT_EQ(L::GetNumberOfKeys("missing"), 0);
    // A key added after a removal takes the removed key's place.
    L::Remove(Bytes("key,en\ncharacter.1.2,\n"));
    L::Add(Bytes("key,en\nnew,n\n"));
    EXPECT_EQ(L::GetTotalKeyList(), (std::vector<std::string>{"character.1.1", "new", "character.1.2.extra",
                                                              "character.1.x", "other.1.7", "character.1"}));
}

TEST_F(LocalizationTest, VersionTextsThatAreNoNumberGiveZero) {
    // The spaces around 12 do no harm, while "v3" is rejected as a whole; its digit is not picked
    // out.
    Load("key,en\nlocalization.addon.version, 12 \nlocalization.remove.version,v3\n", "en");
    LocalizationHelper::SetLocalizationVersion();
    EXPECT_EQ(LocalizationHelper::LOCALIZATION_ENTRY_ADDON_VERSION, 12);
    EXPECT_EQ(LocalizationHelper::LOCALIZATION_ENTRY_REMOVE_VERSION, 0);
    EXPECT_EQ(logged, (std::vector<std::string>{"Localization 버전을 가져오는데 실패했습니다 v3"}));
}

TEST_F(LocalizationTest, AddAndRemoveFilesApplyOnlyNewerVersions) {
    tests::LoopbackHttpServer server;
    // The game's client keeps its connections; closed ones let the server stop at once.
    const tests::TextPairs close{{"Connection", "close"}};
    server.On("GET", "/asset/text/add_v2.csv", {200, "key,en\nfresh,Fresh\n", "text/csv", close});
    server.On("GET", "/asset/text/remove_v2.csv", {200, "key,en\ngreet,\n", "text/csv", close});
    server.On("GET", "/asset/text/missing.csv", {404, "", "text/plain", close});
    // Must come before the first download, so that the requests go to the local server.
    Tonvale::ServerHosts::Set(Tonvale::ServerHosts::ApiBaseUrl(), server.BaseUrl());
    Load(kTable, "en");
    // Fixes the starting versions, since these values are shared and another test may have changed
    // them. Additions and removals are counted apart.
    LocalizationHelper::LOCALIZATION_ENTRY_ADDON_VERSION = 1;
    LocalizationHelper::LOCALIZATION_ENTRY_REMOVE_VERSION = 2;

    auto entry = [](int32_t version, const char* file, int32_t type) {
        const auto json = nlohmann::json{{"pk", 1}, {"version", version}, {"fileName", file}, {"localizationEntryType", type}};
        return Tonvale::Models::LocalizationEntry(tests::ParsedJson(json));
    };
    // Runs each task to its end, so the lookup that follows sees the finished change.
    auto run = [&](engine::Task<void> task) { EXPECT_TRUE(frametest::RunToEnd(host, std::move(task))); };
    run(LocalizationHelper::AddText(entry(2, "add_v2.csv", 0)));
    run(LocalizationHelper::RemoveText(entry(2, "remove_v2.csv", 1)));  // not newer than 2
    EXPECT_EQ(L::Get("fresh"), "Fresh");
    EXPECT_EQ(L::Get("greet"), "Hello");
    // The entry's version decides, not the file name: 3 is newer than 2, although the file is
    // still called remove_v2.csv.
    run(LocalizationHelper::RemoveText(entry(3, "remove_v2.csv", 1)));
    EXPECT_EQ(L::Get("greet"), "None greet");
    run(LocalizationHelper::AddText(entry(4, "missing.csv", 0)));  // a failed download changes nothing
    EXPECT_EQ(L::Get("fresh"), "Fresh");
    // Four calls but three requests: the removal that was not newer was dropped before anything
    // was downloaded.
    EXPECT_EQ(server.Requests().size(), 3u);
}

// A row type of its own, for the generic field reader.
enum class Tier { LOW, HIGH };
// The defaults are values no cell in the test supplies, such as -1, "unset" and the 9 in Ids, so a
// field left alone can be told from one that was written.
struct Sample {
    int32_t Count = -1;
    uint32_t Mask = 0;
    float Rate = 0.0f;
    std::string Name = "unset";
    bool Enabled = false;
    Tier Level = Tier::LOW;
    std::vector<int32_t> Ids{9};
    std::vector<std::string> Tags;
    std::vector<float> Weights;
    std::vector<uint32_t> Flags;

    // Converts a cell for a type the generic reader is not given a member for. Returning false
    // leaves Level as it was and leads to the "Invalid Value" warning.
    static bool ReadTier(Sample& row, std::string_view cell) {
        if (cell == "LOW" || cell == "HIGH") {
            row.Level = cell == "HIGH" ? Tier::HIGH : Tier::LOW;
            return true;
        }
        return false;
    }
    // Pairs column names with members or a reader function. The array is static because the
    // returned span only points to it.
    static std::span<const Tonvale::ScriptField<Sample>> ScriptFields() {
        static const Tonvale::ScriptField<Sample> fields[] = {
            {"Count", &Sample::Count},     {"Mask", &Sample::Mask},       {"Rate", &Sample::Rate},
            {"Name", &Sample::Name},       {"Enabled", &Sample::Enabled}, {"Level", &Sample::ReadTier},
            {"Ids", &Sample::Ids},         {"Tags", &Sample::Tags},       {"Weights", &Sample::Weights},
            {"Flags", &Sample::Flags},
        };
        return fields;
    }
};

TEST(ScriptDataFields, CellsAreConvertedByTheFieldsType) {
    std::vector<std::string> warnings;
    engine::Logger::SetSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
    });
    const auto rows = CSVReader::Read(
        "Count,Mask,Rate,Name,Enabled,Level,Ids,Tags,Weights,Flags,Description,Extra\n"
        "\" +42 \",7,0.25,  Nova  ,TRUE,HIGH,\"1, 2,3,\",\"a, b\",\"0.5,1\",\"3\",note,x\n"
        "x,,,,,,,,,,,\n"
        ",ignored\n"
        "nope,-1,1e3,,maybe,MIDDLE,\"4,z\",,,,\n");
    // Four data lines give three rows: the line ",ignored" has an empty first cell and is dropped.
    ASSERT_EQ(rows.size(), 3u);
    const auto items = Tonvale::ScriptDataTableBase<Sample>::PrivDataTableRead(rows);
    ASSERT_EQ(items.size(), 3u);
    const Sample& full = items[0];
    // The cell was a quoted " +42 ", so quotes, spaces and the plus sign are all accepted around a
    // number.
    EXPECT_EQ(full.Count, 42);
    EXPECT_EQ(full.Mask, 7u);
    EXPECT_FLOAT_EQ(full.Rate, 0.25f);
    EXPECT_EQ(full.Name, "Nova");
    EXPECT_TRUE(full.Enabled);
    EXPECT_EQ(full.Level, Tier::HIGH);
    EXPECT_EQ(full.Ids, (std::vector<int32_t>{9, 1, 2, 3}));  // appended to what the field held
    EXPECT_EQ(full.Tags, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(full.Weights, (std::vector<float>{0.5f, 1.0f}));
    EXPECT_EQ(full.Flags, (std::vector<uint32_t>{3}));
    // Empty cells change nothing.
    EXPECT_EQ(items[1].Name, "unset");
    EXPECT_EQ(items[1].Ids, (std::vector<int32_t>{9}));
    // Cells of the wrong kind leave the field and say so.
    const Sample& bad = items[2];
    EXPECT_EQ(bad.Count, -1);
    EXPECT_EQ(bad.Mask, 0u);
    // The exponent form 1e3 is a valid float, so this field changes although its neighbours are
    // rejected.
    EXPECT_FLOAT_EQ(bad.Rate, 1000.0f);
    EXPECT_FALSE(bad.Enabled);
    EXPECT_EQ(bad.Level, Tier::LOW);
    // The list is filled piece by piece: 4 is already appended when "z" fails, and it stays. The
    // warning still quotes the whole cell.
    EXPECT_EQ(bad.Ids, (std::vector<int32_t>{9, 4}));
    // Warnings come row by row and, within a row, in column order. The unknown column is reported
    // once, for the first row, the only one with text in it.
    EXPECT_EQ(warnings, (std::vector<std::string>{
                            "[ScriptData] Invalid Value Name : Extra",  // "Description" is a note, not a field
                            "[ScriptData] Invalid Value : Count = x",
                            "[ScriptData] Invalid Value : Count = nope",
                            "[ScriptData] Invalid Value : Mask = -1",
                            "[ScriptData] Invalid Value : Enabled = maybe",
                            "[ScriptData] Invalid Value : Level = MIDDLE",
                            "[ScriptData] Invalid Value : Ids = 4,z",
                        }));
    engine::Logger::SetSink(nullptr);
}

// Quotes are stripped from both ends before doubled ones are joined, so a cell ending in a doubled
// quote loses it.
TEST(CsvReaderLines, EveryKindOfLineBreakSplitsLines) {
    const auto rows = CSVReader::Read("key,en\r\na,1\n\rb,2\nc,3\rd,\"x,y\"\r\n\r\ne,\"say \"\"hi\"\"\"");
    std::vector<std::string> seen;
    for (const auto& row : rows) seen.push_back(row[0].second + "=" + (row.size() > 1 ? row[1].second : "?"));
    // Five rows come out, so "\n\r" and the blank line add none. The last cell shows the quote
    // rule: the three closing quotes go first, then the doubled one before hi becomes a single
    // quote.
    EXPECT_EQ(seen, (std::vector<std::string>{"a=1", "b=2", "c=3", "d=x,y", "e=say \"hi"}));
}

TEST(CsvReaderLines, SplitsWhereItsExpressionsMatch) {
    // Mixes separators, quotes, all line breaks and a three-byte character, which is only ever
    // added whole. The comma is listed twice to be drawn more often.
    const char* pieces[] = {"a", "b,", ",", ",", "\"", "\"\"", "\r", "\n", "\r\n", "\n\r", "\xED\x95\x9C", "\\n", " "};
    // The fixed seed gives the same texts on every run, and the trace below prints the one that
    // failed.
    engine::RandomGenerator random(11);
    for (int n = 0; n < 3000; ++n) {
        std::string text;
        const int count = random.Range(0, 40);
        for (int i = 0; i < count; ++i) text += pieces[random.Range(0, static_cast<int>(std::size(pieces)))];
        SCOPED_TRACE(text);
        // No expected rows are written down: a second reader built on expressions gives them, and
        // both must agree on broken input too.
        EXPECT_EQ(CSVReader::Read(text), tests::ReadByExpressions(text));
    }
}

// Patch files come from the server: many fields or one long row take time in proportion to their size.
TEST_F(LocalizationTest, LongPatchRowsReadInLinearTime) {
    // The steady clock cannot be set back during the run. Building the long inputs falls within
    // the measured time as well.
    const auto start = std::chrono::steady_clock::now();
    const auto rows = CSVReader::Read(tests::FortyThousandFields());
    L::UpdateLocalziationEntry(Bytes(tests::LongPatchRow()));
    const auto elapsed = std::chrono::steady_clock::now() - start;

    ASSERT_EQ(rows.size(), 1u);
    // Checked before the last field is indexed below, since a shorter row would be read past its
    // end.
    ASSERT_EQ(rows[0].size(), 40000u);
    // The value ends in a comma, so a comma inside a cell must not have been taken for a
    // separator.
    EXPECT_EQ(rows[0][39999], (std::pair<std::string, std::string>("c39999", "v,")));
    EXPECT_EQ(L::Get("long"), engine::strings::Replace(tests::LongPatchText(), "\"\"", "\""));  // a doubled quote is one
    // A generous limit for linear work, but not for quadratic: 40,000 fields squared are 1.6
    // billion steps.
    EXPECT_LT(elapsed, std::chrono::seconds(1));
}

}  // namespace
