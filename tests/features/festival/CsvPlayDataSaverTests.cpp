// The exhibition play log on real files in the test's persistent folder: the first play's file, the
// kiosk answers' columns, titles that would break a row, numbers, reading back, and the upload.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "features/festival/CsvPlayDataSaver.h"
#include "features/festival/ExhibitionUpload.h"
#include "models/festival/KioskPlayRecord.h"
#include "net/ApiTestKit.h"
#include "net/festival/ApiExhibitionStatisticRegister.h"
#include "platform/Files.h"

namespace {

using Tonvale::Festival::CsvPlayDataSaver;
using Tonvale::Festival::ExhibitionUpload;
using Tonvale::Models::KioskPlayRecord;

// Twenty column names with no closing comma. The saver's own header line has one more comma,
// because each row it keeps is 21 fields wide and the last is empty.
constexpr const char* kHeader =
    "mapPK,trackPK,타이틀,배속,rate,perfect,great,good,miss,plus,minus,maxcombo,score,endState,hpValue,isdead,platform,"
    "DoRhythmGame,WhatPlftForm,Detail";

// The base play that the tests vary. It leaves plus and minus unset, so the two zeros after the
// miss count in the expected row come from the record's defaults. The rate 987654.5 and hpValue
// 87.5 are exact in binary, so their text doesn't depend on rounding.
KioskPlayRecord Play() {
    KioskPlayRecord play;
    play.mapID = 1203;
    play.trackID = 120;
    play.title = "Aurora";
    play.speed = 3000;
    play.rate = 987654.5;
    play.perfect = 400;
    play.great = 20;
    play.good = 3;
    play.miss = 1;
    play.maxcombo = 380;
    play.score = 41750;
    play.endstate = 3;
    play.hpValue = 87.5f;
    play.isDead = false;
    play.platform = "Android";
    play.stepDoRhythmGameValue = true;
    play.stepWhatRhythmGameValue = 5;
    play.stepDetailGameValue = 2;
    return play;
}

class PlayLog : public apitest::ApiTest {
protected:
    void SetUp() override {
        ApiTest::SetUp();
        // The saver keeps its rows in static state, so rows from an earlier test would otherwise
        // still be there.
        CsvPlayDataSaver::Reset();
    }
    void TearDown() override {
        // The upload settings are static too; a test that sets them must not pass them on to the
        // next.
        ExhibitionUpload::Reset();
        ApiTest::TearDown();
    }
    bool Append(KioskPlayRecord play) { return RunTask(CsvPlayDataSaver::readAndWrite(std::move(play))); }
    // Returns the raw bytes, byte order mark included, so that the mark and the line breaks can be
    // compared exactly. A failed read gives a text that matches no expected log.
    static std::string FileBytes() {
        auto bytes = platform::Files::ReadAllBytes(CsvPlayDataSaver::getPersistPath());
        return bytes ? std::string(bytes.Value().begin(), bytes.Value().end()) : std::string("<missing>");
    }
};

TEST_F(PlayLog, TheFirstPlayWritesTheHeaderAndOneRowOf21FieldsWithABomAndNoFinalLineBreak) {
    const std::string row = "1203,120,Aurora,3000,987654.5,400,20,3,1,0,0,380,41750,3,87.5,False,Android,True,5,2,";
    ASSERT_TRUE(Append(Play()));
    EXPECT_EQ(CsvPlayDataSaver::getPersistPath(), engine::Application::PersistentDataPath() + "/vendell2022.csv");
    // The comma after the header and the one ending the row both come from the empty 21st field.
    EXPECT_EQ(FileBytes(), std::string("\xEF\xBB\xBF") + kHeader + ",\n" + row);
    ASSERT_EQ(CsvPlayDataSaver::m_WriteRowData.size(), 2u);
    for (const auto& fields : CsvPlayDataSaver::m_WriteRowData) EXPECT_EQ(fields.size(), 21u);
    // A second play keeps both lines as they were and adds its own.
    ASSERT_TRUE(Append(Play()));
    // The line break goes between rows, not after the last one, so a second play adds "\n" and
    // then its row, with no blank line.
    EXPECT_EQ(FileBytes(), std::string("\xEF\xBB\xBF") + kHeader + ",\n" + row + "\n" + row);
}

TEST_F(PlayLog, TheKioskAnswersFillTheLastThreeColumns) {
    struct Case {
        const char* name;
        bool doRhythmGame;
        int what;
        int detail;
        std::vector<std::string> last;
    };
    // The second answer turns into "-" when the first is false, but the third does not depend on
    // the first: {false, 3, 2} gives "-" and then "2". A detail of 0 is written as "-", and so is
    // the 2 given with answer 4.
    const std::vector<Case> cases = {
        {"plays this game", true, 0, 0, {"True", "0", "-"}},
        {"other games", true, 4, 2, {"True", "4", "-"}},
        {"by the difficulty path", true, 5, 2, {"True", "5", "2"}},
        {"mobile, its second detail", true, 1, 1, {"True", "1", "1"}},
        {"no rhythm games", false, 0, 0, {"False", "-", "-"}},
        {"no rhythm games after a detail", false, 3, 2, {"False", "-", "2"}},
    };
    for (const Case& c : cases) {
        KioskPlayRecord play = Play();
        play.stepDoRhythmGameValue = c.doRhythmGame;
        play.stepWhatRhythmGameValue = c.what;
        play.stepDetailGameValue = c.detail;
        const CsvPlayDataSaver::Row row = CsvPlayDataSaver::PlayRow(play);
        ASSERT_EQ(row.size(), 21u) << c.name;
        // The end of the range is exclusive, so this takes columns 17, 18 and 19.
        EXPECT_EQ(std::vector<std::string>(row.begin() + 17, row.begin() + 20), c.last) << c.name;
        EXPECT_EQ(row[20], "") << c.name;
    }
}

TEST_F(PlayLog, NumbersKeepADecimalPointAndRoundTrip) {
    KioskPlayRecord play = Play();
    play.rate = 1000000.0;
    play.hpValue = 0.1f;
    play.isDead = true;
    const CsvPlayDataSaver::Row row = CsvPlayDataSaver::PlayRow(play);
    // Default stream formatting would give 1e+06 here.
    EXPECT_EQ(row[4], "1000000");
    // The value has to be formatted as a float; widened to double first, 0.1f would print as
    // 0.10000000149011612 at full precision.
    EXPECT_EQ(row[14], "0.1");
    EXPECT_EQ(row[15], "True");
    play.rate = 654321.25;
    // Six significant digits would cut this to 654321.
    EXPECT_EQ(CsvPlayDataSaver::PlayRow(play)[4], "654321.25");
}

TEST_F(PlayLog, ATitleWithCommasLineBreaksAndQuotesSurvivesTenRewritesUnchanged) {
    KioskPlayRecord play = Play();
    play.title = "Say \"Hi\", \"\"Moon\"\" Walk\r\nPart 2";
    ASSERT_TRUE(Append(play));
    // The comma, the carriage return and the line feed are dropped, while the quotes stay as
    // typed, doubled ones included. Any doubling or halving of quotes on a rewrite would add up
    // over the ten rounds.
    const std::string expected = "Say \"Hi\" \"\"Moon\"\" WalkPart 2";
    for (int i = 0; i < 10; ++i) {
        KioskPlayRecord next = Play();
        next.title = "Plain";
        ASSERT_TRUE(Append(next));
        const auto grid = CsvPlayDataSaver::ReadCsv(CsvPlayDataSaver::getPersistPath());
        // The header, the quoted title and i + 1 plain plays: 3 lines in the first round, 12 in
        // the last.
        ASSERT_EQ(grid.size(), static_cast<std::size_t>(i + 3));
        EXPECT_EQ(grid[1][2], expected) << "rewrite " << i;
        EXPECT_EQ(grid[1][0], "1203");
        // A title that split its row would shift the later columns, so the detail answer would no
        // longer be at index 19.
        EXPECT_EQ(grid[1][19], "2");
        EXPECT_EQ(grid[0][2], "타이틀");
    }
}

TEST_F(PlayLog, TheReaderTakesEmptyQuotedAndPlainFields) {
    // The outer quotes go and the comma inside them stays, but the inner doubled quotes are not
    // reduced to single ones. The carriage return at the end is dropped.
    EXPECT_EQ(CsvPlayDataSaver::SplitCsvLine("a,,\"b,\"\"c\"\"\",d\r"),
              (std::vector<std::string>{"a", "", "b,\"\"c\"\"", "d"}));
    // A leading empty field counts, but nothing is added after a final comma. A logged line
    // therefore splits into 20 fields, not 21.
    EXPECT_EQ(CsvPlayDataSaver::SplitCsvLine(",x,"), (std::vector<std::string>{"", "x"}));
    // A quote that never closes is plain text up to the comma.
    EXPECT_EQ(CsvPlayDataSaver::SplitCsvLine("\"open,y"), (std::vector<std::string>{"\"open", "y"}));
}

TEST_F(PlayLog, ALogLeftEmptyStartsAgainWithItsHeaderAndAShortLineIsWidened) {
    // The file exists but holds nothing, which must lead to a header just as a missing file does.
    ASSERT_TRUE(platform::Files::WriteAllText(CsvPlayDataSaver::getPersistPath(), ""));
    ASSERT_TRUE(Append(Play()));
    const auto grid = CsvPlayDataSaver::ReadCsv(CsvPlayDataSaver::getPersistPath());
    ASSERT_EQ(grid.size(), 2u);
    // This also shows that the reader removes the byte order mark, which would otherwise be stuck
    // to the first name.
    EXPECT_EQ(grid[0][0], "mapPK");
    // A line cut short keeps what it has and gains empty fields.
    ASSERT_TRUE(platform::Files::WriteAllText(CsvPlayDataSaver::getPersistPath(), std::string(kHeader) + "\n1,2,cut",
                                              platform::Files::Bom::With));
    ASSERT_TRUE(Append(Play()));
    const auto widened = CsvPlayDataSaver::ReadCsv(CsvPlayDataSaver::getPersistPath());
    ASSERT_EQ(widened.size(), 3u);
    EXPECT_EQ(widened[1][2], "cut");
    // Index 3 exists only because the three-field line was widened.
    EXPECT_EQ(widened[1][3], "");
    EXPECT_EQ(widened[2][2], "Aurora");
}

TEST_F(PlayLog, TheUploadPostsPasswordExhibitionAndTheWholeLogInOrder) {
    // The constructor takes password, data, exhibition and token, while the form sends pw,
    // exhibition and data. Distinct values make a swapped pair show up.
    ExpectShapes({{"ApiExhibitionStatisticRegister",
                   apitest::Make<Tonvale::Api::ApiExhibitionStatisticRegister>(std::string("p4ssw0rd-of-18char"), std::string("a,b\nc"),
                                                                              std::string("expo"), std::string("tok")),
                   "POST", "/api/exhibitionstatisticregister", {{"pw", "p4ssw0rd-of-18char"}, {"exhibition", "expo"}, {"data", "a,b\nc"}},
                   "tok", 30}});

    ASSERT_TRUE(Append(Play()));
    SignedInUser();
    server.ClearRequests();
    // The exhibition comes first here and the password second, the reverse of the form's order.
    ExhibitionUpload::Set({"expo-2022", "p4ssw0rd-of-18char"});
    CsvPlayDataSaver::SendCSVDataToServer();
    ASSERT_TRUE(StepUntil([&] { return !server.Requests().empty(); }));
    const auto request = server.LastRequest();
    EXPECT_EQ(request.Path, "/api/exhibitionstatisticregister");
    ASSERT_EQ(request.FormFields.size(), 3u);
    EXPECT_EQ(request.FormFields[0], (std::pair<std::string, std::string>{"pw", "p4ssw0rd-of-18char"}));
    EXPECT_EQ(request.FormFields[1], (std::pair<std::string, std::string>{"exhibition", "expo-2022"}));
    EXPECT_EQ(request.FormFields[2].first, "data");
    // The upload carries the log without its three-byte mark.
    EXPECT_EQ(request.FormFields[2].second, FileBytes().substr(3));
    // The password is a setting, never a line of the log.
    EXPECT_EQ(log.find("p4ssw0rd-of-18char"), std::string::npos);
}

TEST_F(PlayLog, WithoutTheBuildsUploadSettingsNothingIsSent) {
    ASSERT_TRUE(Append(Play()));
    SignedInUser();
    server.ClearRequests();
    ExhibitionUpload::Set({"", ""});
    CsvPlayDataSaver::SendCSVDataToServer();
    // A request that must not come can't be waited for, so the host runs a fixed ten steps to give
    // one the chance to appear.
    host.Step(10);
    EXPECT_TRUE(server.Requests().empty());
}

}  // namespace
