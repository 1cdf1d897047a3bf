// The chart exporters against charts and audio served by a loopback content host, into the real files.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "features/developer/ChartExporters.h"
#include "features/developer/DeveloperTemplates.h"
#include "features/developer/PatternFileExporter.h"
#include "features/developer/PopupPatternExport.h"
#include "engine/core/Templates.h"
#include "frame/popups/PopupManager.h"
#include "models/catalogue/Map.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/Track.h"
#include "net/ApiTestKit.h"
#include "net/User.h"
#include "play/ChartBuilder.h"
#include "play/scene/PlaySceneKit.h"
#include "platform/CsvTable.h"
#include "support/ParsedJson.h"
#include "support/RecordNodes.h"

namespace {

using Json = nlohmann::json;
using Tonvale::UI::PopupManager;
namespace nodes = tests::nodes;

// Parses each JSON node into a record of type T and wraps the list as a shared pointer to a const
// vector. The finished list can't be edited, so a test that wants other records assigns a whole
// new collection to the user. An empty list gives an empty collection, not a null pointer.
template <class T>
Tonvale::Collection<T> Collected(const std::vector<Json>& list) {
    std::vector<T> records;
    for (const Json& node : list) records.emplace_back(tests::ParsedJson(node));
    return std::make_shared<const std::vector<T>>(std::move(records));
}

// Copies by length, so the zero bytes inside a binary chart survive on the way into a response
// body, which is a string.
std::string Bytes(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

// 100 short notes (one with a hold of 0, one of -5) and 50 holds across the lanes, and no speed change.
std::vector<tests::ChartRecord> NotesChart() {
    // Short notes start at 1000 to 10900 ms and holds at 20000 to 34700 ms. The lanes take turns,
    // so two holds in one lane start 1500 ms apart and don't overlap. The last hold starts after
    // the 30 second audio has ended, so a song length read from the notes would not match the 30
    // that the pattern export must give.
    std::vector<tests::ChartRecord> records;
    // Note 7 has a negative hold and must still count as short: the score export expects 100 short
    // notes and 50 long ones.
    for (int i = 0; i < 100; ++i) records.push_back(tests::Note(1000 + i * 100, static_cast<uint8_t>(i % 5), i == 7 ? -5 : 0));
    for (int i = 0; i < 50; ++i) records.push_back(tests::Note(20000 + i * 300, static_cast<uint8_t>(i % 5), 200));
    return records;
}

// Track 77 "Song, one "live"" of pack 5 "Pack, A": chart 770 (mode 0) the notes chart, 771 (mode 1) three
// notes with two speed changes, 772 (mode 2) without a file, 773 (mode 3) whose file is damaged.
class ChartExport : public apitest::ApiTest {
protected:
    // The records are joined by their keys: track 77 names pack 5 in PackPk, and the charts name
    // track 77 in TrackPk. A test that replaces one collection must keep these numbers, or the
    // exporters no longer find the rest.
    void SetUp() override {
        ApiTest::SetUp();
        StartGame();
        // Both hosts lead to the loopback server, so chart and audio downloads reach the replies
        // registered below. The setting is static and would outlast the test, which is why
        // TearDown resets it.
        Tonvale::ServerHosts::Set(server.BaseUrl(), server.BaseUrl());
        user = SignedInUser();
        user->Packs = Collected<Tonvale::Models::Pack>({nodes::Pack({{"pk", 5}, {"title", "Pack, A"}})});
        user->Tracks = Collected<Tonvale::Models::Track>(
            {nodes::Track({{"pk", 77}, {"PackPk", 5}, {"title", "Song, one \"live\""}, {"audioFileName", "t77.ogg"}})});
        // The charts are listed in mode order 3, 1, 0, 2, while the expected files have mode 0
        // before mode 1. The tests therefore also hold the exporters to sorting their rows.
        user->Maps = Collected<Tonvale::Models::Map>({
            nodes::Map({{"pk", 773}, {"TrackPk", 77}, {"mode", 3}, {"difficulty", 9}, {"mapFileName", "c773.bytes"}}),
            nodes::Map({{"pk", 771}, {"TrackPk", 77}, {"mode", 1}, {"difficulty", 4}, {"mapFileName", "c771.bytes"}}),
            nodes::Map({{"pk", 770}, {"TrackPk", 77}, {"mode", 0}, {"difficulty", 2}, {"mapFileName", "c770.bytes"}}),
            nodes::Map({{"pk", 772}, {"TrackPk", 77}, {"mode", 2}, {"difficulty", 6}, {"mapFileName", ""}}),
        });
        const tests::TextPairs close = playscene::kClose;
        server.On("GET", "/audfiles/t77.ogg", {200, playscene::OggSeconds(30), "application/octet-stream", close});
        server.On("GET", "/mapfiles/c770.bytes", {200, Bytes(tests::ChartBytes(NotesChart())), "application/octet-stream", close});
        server.On("GET", "/mapfiles/c771.bytes",
                  {200, Bytes(tests::ChartBytes({tests::Speed(0, 1250), tests::Note(500, 1), tests::Speed(900, 800), tests::Note(1000, 2),
                                                  tests::Note(1500, 3, 400)})),
                   "application/octet-stream", close});
        // A record cut short.
        server.On("GET", "/mapfiles/c773.bytes", {200, std::string("\x10\x00\x00\x00\x01", 5), "application/octet-stream", close});
        // The exporters write to one fixed path that outlives a test, so rows of an earlier test
        // must go first. Removing a file that isn't there only returns false and does not throw.
        std::filesystem::remove(CsvExporter::getPath());
    }
    void TearDown() override {
        Tonvale::ServerHosts::Reset();
        ApiTest::TearDown();
    }
    // Reads in binary mode so that line breaks are compared as written. A missing file reads as an
    // empty string, so a comparison with expected text fails without an exception.
    static std::string ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    template <class T>
    T& Exporter() {
        // Each call makes a new object with its own component, so no state passes from one
        // exporter to the next. The handle is kept in objects for the rest of the test, while the
        // caller works with a plain reference.
        auto object = engine::GameObject::Create("Exporter");
        objects.push_back(object);
        return object->AddComponent<T>();
    }

    std::shared_ptr<Tonvale::User> user;
    std::vector<engine::Ref<engine::GameObject>> objects;
};

// A hold counts as two hits and a hit is worth 100 points. Chart 770 gives 100 + 2 * 50 = 200 hits
// and 20000 points, chart 771 gives 2 + 2 * 1 = 4 hits and 400 points. Chart 772 has no file and
// 773 is damaged, so neither gets a row.
TEST_F(ChartExport, TheScoreExportCountsNotesAndHoldsAndSkipsAChartThatDoesNotParse) {
    // It exports the whole catalogue as soon as it starts.
    auto& exporter = Exporter<CsvMaxPatternScore>();
    // This exporter hands out no task to wait for, so the test steps frames until the end flag is
    // set and only then reads the file.
    ASSERT_TRUE(StepUntil([&] { return exporter.isEnd; }));
    EXPECT_EQ(exporter.Progress, "1/1");
    EXPECT_EQ(ReadFile(CsvExporter::getPath()),
              "PackPk,TrackPk,TrackTitle,MapPk,MapModeNumber,ShortNoteCount,LongNoteCount,MaxHitNoteCount,MaxScore\n"
              "5,77,Song one \"live\",770,0,100,50,200,20000\n"
              "5,77,Song one \"live\",771,1,2,1,4,400\n"
              "\n");
    // The 3 after the title is the mode of the damaged chart 773. The log keeps the comma of the
    // title, which the rows above drop.
    EXPECT_NE(log.find("문제가 생겼습니다 : Song, one \"live\"3"), std::string::npos) << log;
    EXPECT_FALSE(engine::Application::RunInBackground());
}

// The song time of 30 comes from the audio, and the note count again takes a hold as two. Chart
// 771 changes speed to 1250 and to 800, which gives the top, the bottom and a count of 2. Chart
// 770 has no speed change, so its top and bottom stay empty and only the count is 0.
TEST_F(ChartExport, ThePatternExportGivesLengthJudgementsAndTheSpeedRangeAndASecondRunAppends) {
    auto& exporter = Exporter<CsvPatternExporter>();
    ASSERT_TRUE(RunTask(exporter.StartExport({77})));
    const std::string header = "Pack,TrackPk,Track,MapPk,Mode,Difficulty,SongTime,NoteCount,TopSpeed,BottomSpeed,SpeedNoteCount\n";
    const std::string rows = "Pack A,77,Song one \"live\",770,0,2,30,200,,,0\n"
                             "Pack A,77,Song one \"live\",771,1,4,30,4,1250,800,2\n";
    EXPECT_EQ(ReadFile(CsvExporter::getPath()), header + rows + "\n") << log;
    // The same component runs again. The closing blank line appears once, after the second set of
    // rows, and not between the two sets.
    ASSERT_TRUE(RunTask(exporter.StartExport({77})));
    EXPECT_EQ(ReadFile(CsvExporter::getPath()), header + rows + header + rows + "\n") << "one export a life: the rows stay";
}

// Titles are the server's: one with a line break or a leading quote is quoted in the file, so that every row still
// reads back as its fields; a quote inside a title is written as it is.
TEST_F(ChartExport, TitlesWithLineBreaksAndQuotesReadBackAsTheyWere) {
    user->Packs = Collected<Tonvale::Models::Pack>({nodes::Pack({{"pk", 5}, {"title", "\"Night\" pack"}})});
    user->Tracks = Collected<Tonvale::Models::Track>(
        {nodes::Track({{"pk", 77}, {"PackPk", 5}, {"title", "Live\r\nat \"noon\""}, {"audioFileName", "t77.ogg"}})});
    auto& exporter = Exporter<CsvPatternExporter>();
    ASSERT_TRUE(RunTask(exporter.StartExport({77})));
    // The file is read back through the table parser instead of being compared as text, because a
    // quoted title may span two lines of the file and still be one field.
    const auto table = platform::CsvTable::Parse(ReadFile(CsvExporter::getPath()));
    ASSERT_TRUE(table.IsOk()) << table.ErrorMessage();
    ASSERT_EQ(table.Value().RowCount(), 4u) << "the header, a row a chart that parsed, the last empty line";
    // Row 0 is the header and row 3 the empty last line, so only rows 1 and 2 carry charts. Their
    // 11 fields match the header's 11 columns; a title that was split or merged would change that
    // number.
    for (std::size_t row = 1; row <= 2; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(table.Value().FieldCount(row), 11u);
        EXPECT_EQ(table.Value().Field(row, 0), "\"Night\" pack");
        EXPECT_EQ(table.Value().Field(row, 2), "Live\r\nat \"noon\"");
    }
    EXPECT_EQ(table.Value().Field(1, 3), "770");
    EXPECT_EQ(table.Value().Field(2, 3), "771");
}

// With no charts the header is still written, followed by the closing blank line.
TEST_F(ChartExport, ATrackWithoutChartsWritesOnlyTheHeader) {
    user->Maps = Collected<Tonvale::Models::Map>({});
    auto& exporter = Exporter<CsvPatternExporter>();
    ASSERT_TRUE(RunTask(exporter.StartExport({77})));
    EXPECT_EQ(ReadFile(CsvExporter::getPath()), "Pack,TrackPk,Track,MapPk,Mode,Difficulty,SongTime,NoteCount,TopSpeed,BottomSpeed,SpeedNoteCount\n\n");
}

// ---- The chart and audio file export ----

class ChartFileExport : public ChartExport {
protected:
    // Both output folders are emptied and made again, so a test can compare the complete list of
    // files. The charts are replaced after the base set-up because this export filters by state,
    // and each one here is given state 1.
    void SetUp() override {
        ChartExport::SetUp();
        for (const std::string& folder : {PatternFileExporter::getMusicPath(), PatternFileExporter::getPatternPath()}) {
            std::filesystem::remove_all(folder);
            std::filesystem::create_directories(folder);
        }
        // Three released charts of modes 0 to 2, the one of mode 2 being chart 771's file.
        user->Maps = Collected<Tonvale::Models::Map>({
            nodes::Map({{"pk", 772}, {"TrackPk", 77}, {"mode", 2}, {"difficulty", 6}, {"mapFileName", "c771.bytes"}, {"state", 1}}),
            nodes::Map({{"pk", 771}, {"TrackPk", 77}, {"mode", 1}, {"difficulty", 4}, {"mapFileName", "c771.bytes"}, {"state", 1}}),
            nodes::Map({{"pk", 770}, {"TrackPk", 77}, {"mode", 0}, {"difficulty", 2}, {"mapFileName", "c770.bytes"}, {"state", 1}}),
        });
    }
    // A directory iterator gives its entries in no fixed order, so the names are sorted before
    // they are compared with a list.
    static std::vector<std::string> Files(const std::string& folder) {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // Opens the file export popup on the list and steps until it has closed itself.
    void ExportThroughThePopup(std::vector<int64_t> trackIDs) {
        // The ids are a parameter and not a capture, so the coroutine's own frame holds them while
        // it is suspended.
        auto show = [](std::vector<int64_t> ids) -> engine::Task<void> {
            auto popup = PopupManager::ShowPopupAsync<Tonvale::UI::PopupPatternFileExport>(Tonvale::UI::PopupPatternFileExportArgs(std::move(ids)),
                                                                                          false, VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
            co_await popup;
        };
        // A failed assertion here leaves only this helper. The calling test goes on and checks the
        // folders as well.
        ASSERT_TRUE(RunTask(show(std::move(trackIDs))));
        EXPECT_EQ(PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupPatternFileExport>(), nullptr);
    }
};

// The audio file is named after the track, so three charts share one 77.ogg. A chart file is named
// by track and mode, as in 77-1.json.
TEST_F(ChartFileExport, ATrackOfThreeReleasedChartsGivesOneAudioFileAndAChartFileAMode) {
    Tonvale::UI::RegisterExportPopupTemplates(engine::TemplateRegistry::Main());
    ExportThroughThePopup({77});
    EXPECT_EQ(Files(PatternFileExporter::getMusicPath()), (std::vector<std::string>{"77.ogg"}));
    EXPECT_EQ(ReadFile(PatternFileExporter::getMusicPath() + "77.ogg"), playscene::OggSeconds(30));
    EXPECT_EQ(Files(PatternFileExporter::getPatternPath()), (std::vector<std::string>{"77-0.json", "77-1.json", "77-2.json"}));
    // The speed records keep their file's fields; the parse grades their second parameter.
    const std::string speedChart = ReadFile(PatternFileExporter::getPatternPath() + "77-1.json");
    // Finding the text at position 0 means the file starts with it. The expected text stops before
    // the value of ParameterB, since that value is set by the parse and not taken from the file.
    EXPECT_EQ(speedChart.rfind(R"([{"TimeMilliSecond":0,"Trigger":64,"Lane":0,"ParameterA":1250,"ParameterB":)", 0), 0u) << speedChart;
    // The last expected note ends with the closing bracket of the array, so it must be the final
    // record.
    for (const char* note : {R"({"TimeMilliSecond":500,"Trigger":0,"Lane":1,"ParameterA":0,"ParameterB":0})",
                             R"({"TimeMilliSecond":1000,"Trigger":0,"Lane":2,"ParameterA":0,"ParameterB":0})",
                             R"({"TimeMilliSecond":1500,"Trigger":0,"Lane":3,"ParameterA":400,"ParameterB":0}])"})
        EXPECT_NE(speedChart.find(note), std::string::npos) << note;
    // Two speed changes and three notes make 5 records. In the notes chart below, 100 short notes
    // and 50 holds make 150, as a hold is one record here.
    EXPECT_EQ(Json::parse(speedChart).size(), 5u);
    EXPECT_EQ(ReadFile(PatternFileExporter::getPatternPath() + "77-2.json"), speedChart);
    EXPECT_EQ(Json::parse(ReadFile(PatternFileExporter::getPatternPath() + "77-0.json")).size(), 150u);
    EXPECT_EQ(PatternFileExporter::ToJson({}), "[]");
}

// The first case has state 1 throughout, and each later case changes exactly one of the three
// states, so a wrong result points to one rule. Pack state 3 is the one changed value that still
// exports.
TEST_F(ChartFileExport, OnlyReleasedChartsOfLiveTracksAndPacksAreExported) {
    struct Case { const char* name; int trackState; int packState; int mapState; bool exported; };
    const Case cases[] = {
        {"released", 1, 1, 1, true},          {"chart sold apart", 1, 1, 2, false}, {"chart deleted", 1, 1, 4, false},
        {"track unreleased", 0, 1, 1, false}, {"track deleted", 4, 1, 1, false},    {"pack deleted", 1, 2, 1, false},
        {"pack only in playlists", 1, 3, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A 77-0.json left by an exported case would make the next case look exported too, so the
        // folder is emptied in each round.
        std::filesystem::remove_all(PatternFileExporter::getPatternPath());
        std::filesystem::create_directories(PatternFileExporter::getPatternPath());
        user->Packs = Collected<Tonvale::Models::Pack>({nodes::Pack({{"pk", 5}, {"title", "Pack, A"}, {"state", c.packState}})});
        user->Tracks = Collected<Tonvale::Models::Track>(
            {nodes::Track({{"pk", 77}, {"PackPk", 5}, {"title", "Song"}, {"audioFileName", "t77.ogg"}, {"state", c.trackState}})});
        user->Maps = Collected<Tonvale::Models::Map>(
            {nodes::Map({{"pk", 770}, {"TrackPk", 77}, {"mode", 0}, {"difficulty", 2}, {"mapFileName", "c770.bytes"}, {"state", c.mapState}})});
        auto& exporter = Exporter<PatternFileExporter>();
        ASSERT_TRUE(RunTask(exporter.StartExport({77})));
        // The end flag must be set even when the states ruled out the only chart.
        EXPECT_TRUE(exporter.isEnd);
        EXPECT_EQ(std::filesystem::exists(PatternFileExporter::getPatternPath() + "77-0.json"), c.exported);
    }
}

// Chart 773 has mode 3, so a file for it would be named 77-3.json. The exact list of files shows
// that none was left behind, not even an empty one.
TEST_F(ChartFileExport, ADamagedChartLogsItsFailureAndReasonWhileTheOthersAndTheAudioAreWrittenAndThePopupCloses) {
    Tonvale::UI::RegisterExportPopupTemplates(engine::TemplateRegistry::Main());
    user->Maps = Collected<Tonvale::Models::Map>({
        nodes::Map({{"pk", 770}, {"TrackPk", 77}, {"mode", 0}, {"difficulty", 2}, {"mapFileName", "c770.bytes"}, {"state", 1}}),
        nodes::Map({{"pk", 773}, {"TrackPk", 77}, {"mode", 3}, {"difficulty", 9}, {"mapFileName", "c773.bytes"}, {"state", 1}}),
    });
    ExportThroughThePopup({77});
    EXPECT_EQ(Files(PatternFileExporter::getMusicPath()), (std::vector<std::string>{"77.ogg"}));
    EXPECT_EQ(Files(PatternFileExporter::getPatternPath()), (std::vector<std::string>{"77-0.json"}));
    // The searched text includes the line break after the mode, so the size check below can only
    // pass if something was logged after that line.
    const std::size_t failure = log.find("문제가 생겼습니다 : Song, one \"live\"3\n");
    ASSERT_NE(failure, std::string::npos) << log;
    EXPECT_GT(log.size(), failure + std::string("문제가 생겼습니다 : Song, one \"live\"3\n").size()) << "the reason follows";
}

TEST_F(ChartFileExport, AnEmptyListWritesNothingAndThePopupClosesAtOnce) {
    Tonvale::UI::RegisterExportPopupTemplates(engine::TemplateRegistry::Main());
    ExportThroughThePopup({});
    EXPECT_TRUE(Files(PatternFileExporter::getMusicPath()).empty());
    EXPECT_TRUE(Files(PatternFileExporter::getPatternPath()).empty());
}

}  // namespace
