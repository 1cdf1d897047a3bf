// The localisation tables joined by the build into one table, and the content folder reading the joined
// table in their place only while the folder holds the files it was joined from.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Content.h"
#include "engine/base/JoinedTables.h"
#include "engine/core/Application.h"
#include "frame/data/ScriptDataTableBase.h"
#include "frame/localisation/CSVReader.h"
#include "support/TestFolders.h"
#include "tools/content/TableJoiner.h"

namespace {

namespace fs = std::filesystem;
using Tonvale::CsvRow;

// Binary mode keeps the byte-order mark and the CR LF pairs as they stand on disk, so the tests
// compare the real bytes. A path that cannot be opened yields an empty string rather than an
// error.
std::string ReadWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Makes the parent folders first, since an ofstream creates none, and replaces what the file held.
// The stream is a temporary, so the file is flushed and closed by the time this returns and can be
// read, joined or stamped at once.
void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// Joined text and single tables go through the same decoding and parsing here, so a difference
// between two row lists comes from their text and not from the way it was read.
std::vector<CsvRow> Rows(const std::string& text) {
    return Tonvale::detail::ReadShippedTable(Tonvale::CSVReader::DecodeUtf8(text));
}

// The rows of every table of the folder read one by one, in file name order.
std::vector<CsvRow> RowsOneByOne(const fs::path& folder) {
    // The order counts: the lists are compared element by element, and a key may stand in more
    // than one table. Sorting or merging here would hide a join that puts the tables in another
    // order.
    std::vector<CsvRow> rows;
    for (const auto& name : engine::JoinedTables::NamesOf(folder.string())) {
        auto read = Rows(ReadWhole(folder / name));
        rows.insert(rows.end(), read.begin(), read.end());
    }
    return rows;
}

// Appends the rows in the order of the assets, so the result can be held against RowsOneByOne
// whether the folder came back as one joined asset or as one asset per table.
std::vector<CsvRow> RowsOf(const std::vector<std::shared_ptr<engine::TextAsset>>& assets) {
    std::vector<CsvRow> rows;
    for (const auto& asset : assets) {
        auto read = Rows(asset->text);
        rows.insert(rows.end(), read.begin(), read.end());
    }
    return rows;
}

TEST(TableJoiner, TheShippedTablesAreReadAsTheTableTheBuildJoined) {
    const fs::path shipped = fs::path(TONVALE_CONTENT_DIR) / "localization";
    const Tonvale::Tools::JoinedTable joined = Tonvale::Tools::JoinTables(shipped.string());
    EXPECT_EQ(joined.files.size(), engine::JoinedTables::NamesOf(shipped.string()).size());
    // The two lower bounds keep the equalities from passing on nothing: an empty folder would give
    // equal counts of zero and two equal, empty row lists.
    EXPECT_GT(joined.files.size(), 30u);
    const auto oneByOne = RowsOneByOne(shipped);
    EXPECT_GT(oneByOne.size(), 1000u);
    EXPECT_EQ(Rows(joined.text), oneByOne);

    // The build's joined table is current, so the game reads the folder as one asset.
    engine::Content::SetContentFolder(TONVALE_CONTENT_DIR);
    // No joined path is set in this test; it relies on the one already in effect. A count of one
    // can only come from the joined table, as the folder has been shown to hold more than 30
    // files.
    const auto assets = engine::Content::LoadAllTextAssets("localization");
    ASSERT_EQ(assets.size(), 1u) << "the build's joined table is missing or older than the folder";
    EXPECT_EQ(assets[0]->text, joined.text);
}

// Gives each test a small content folder of two tables and a place for their joined table. The
// tables hold four rows besides their headers, two in each. SetUp is also called by hand inside
// the loops below, to put both tables back to this state between cases.
class JoinedFolder : public ::testing::Test {
protected:
    void SetUp() override {
        content = fs::path(tests::TestFolders::Root()) / "content";
        joined = fs::path(tests::TestFolders::Root()) / "joined";
        // A byte-order mark, CR LF line ends, a quoted cell over two lines, a table without a last line break.
        Write(content / "localization" / "a.csv", "\xEF\xBB\xBFkey,en,ko\r\nfirst,One,\"하나\r\n둘\"\r\nsecond,Two,둘\r\n");
        // The last row ends in an empty cell with no line break after it, so a join that merely
        // appended the next text would run two rows together. The doubled quotes read as one,
        // giving the cell: Three, or "3". The key "first" is in a.csv too, and both rows have to
        // survive.
        Write(content / "localization" / "b.csv", "key,en,ko\nthird,\"Three, or \"\"3\"\"\",셋\nfirst,Uno,");
        engine::Content::SetContentFolder(content.string());
        engine::Application::SetJoinedTablesPath(joined.string());
    }

    fs::path content;
    fs::path joined;
};

TEST_F(JoinedFolder, TheFolderIsReadAsOneAssetOfTheSameRowsWhileItIsAsJoined) {
    const auto oneByOne = RowsOneByOne(content / "localization");
    ASSERT_EQ(oneByOne.size(), 4u);
    // With no joined table yet the two files come back as two assets, which shows that the single
    // asset further down is due to the join.
    ASSERT_EQ(engine::Content::LoadAllTextAssets("localization").size(), 2u) << "nothing joined yet";

    Tonvale::Tools::WriteJoinedTables(content.string(), "localization", joined.string());
    const auto assets = engine::Content::LoadAllTextAssets("localization");
    ASSERT_EQ(assets.size(), 1u);
    EXPECT_EQ(assets[0]->name, "localization");
    EXPECT_EQ(RowsOf(assets), oneByOne);
}

// A copy of the folder keeps the joined table's worth whatever becomes of its write times; a change of what
// it holds does not.
TEST_F(JoinedFolder, AFolderChangedSinceTheJoinIsReadFileByFile) {
    // Moves the write time on from the file's own stamp, not from the clock, so the stamp is sure
    // to differ from the one at the time of the join while the bytes stay the same.
    const auto later = [](const fs::path& file) { fs::last_write_time(file, fs::last_write_time(file) + std::chrono::seconds(5)); };
    struct Case {
        const char* change;
        std::function<void(const fs::path&)> apply;
        // The number of assets expected after the change: one per table left in the folder if the
        // joined table is out of date, or one if it still holds. A removed table gives 1 as well,
        // as b.csv is then alone; there the row comparison decides, with two rows from b.csv
        // against four in the joined table.
        size_t assets;
    };
    const Case cases[] = {
        {"a row added", [](const fs::path& folder) { Write(folder / "b.csv", "key,en,ko\nthird,3,셋\nfirst,Uno,\nfourth,4,넷\n"); }, 2},
        {"a table added", [](const fs::path& folder) { Write(folder / "c.csv", "key,en,ko\nfifth,5,다섯\n"); }, 3},
        {"a table removed", [](const fs::path& folder) { fs::remove(folder / "a.csv"); }, 1},
        {"a text changed, the table's size the same",
         [](const fs::path& folder) {
             std::string text = ReadWhole(folder / "b.csv");
             // Three bytes replace three, so the file's size is unchanged and only its content can
             // give the change away.
             text.replace(text.find("Uno"), 3, "One");
             Write(folder / "b.csv", text);
         },
         2},
        {"every table copied anew, nothing changed", [&](const fs::path& folder) {
             later(folder / "a.csv");
             later(folder / "b.csv");
         }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        // Writes a.csv and b.csv anew, undoing the case before. It does not touch c.csv, which one
        // case adds, so that file is removed separately; removing a file that is not there is no
        // error.
        SetUp();
        fs::remove(content / "localization" / "c.csv");
        // The tables loaded before are read anew.
        engine::Content::UnloadUnusedAssets();
        Tonvale::Tools::WriteJoinedTables(content.string(), "localization", joined.string());
        // Shows that the joined table is in use before the change is made. Without this, a join
        // that was never picked up would pass the file by file cases.
        ASSERT_EQ(engine::Content::LoadAllTextAssets("localization").size(), 1u);
        c.apply(content / "localization");
        // The assets just loaded are released first, so the next load has to look at the folder
        // again instead of handing back what is already in memory.
        engine::Content::UnloadUnusedAssets();
        const auto assets = engine::Content::LoadAllTextAssets("localization");
        EXPECT_EQ(assets.size(), c.assets);
        EXPECT_EQ(RowsOf(assets), RowsOneByOne(content / "localization"));
    }
}

TEST_F(JoinedFolder, TablesThatDoNotJoinStopTheJoin) {
    const fs::path folder = content / "localization";
    struct Case {
        const char* fault;
        const char* file;
        const char* text;
    };
    const Case cases[] = {
        {"another header row", "c.csv", "key,en,jp\nfifth,5,五\n"},
        {"a file that is no table", "notes.txt", "key,en,ko\n"},
        {"a quoted cell left open, which would swallow the next table", "a.csv", "key,en,ko\nfirst,\"One,\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        // The last case overwrites a.csv itself and then removes it, so the folder is restored
        // before each case and every fault is met by otherwise good tables.
        SetUp();
        Write(folder / c.file, c.text);
        EXPECT_THROW(Tonvale::Tools::WriteJoinedTables(content.string(), "localization", joined.string()), std::runtime_error);
        // The join has to fail before its text is in place: a joined text left by a failed run
        // could later be read in place of the tables.
        EXPECT_FALSE(fs::exists(engine::JoinedTables::TextPath(joined.string(), "localization")));
        fs::remove(folder / c.file);
    }
}

TEST(JoinedTablesList, OnlyAWholeListReads) {
    // The large number is above the signed 64-bit maximum of 9223372036854775807, so the round
    // trip needs the full unsigned range. The name with a space must be read up to the line's end,
    // not to the next blank.
    const std::vector<engine::TableFile> files = {{"a.csv", 12, 14695981039346656037ull}, {"with space.csv", 0, 5}};
    EXPECT_EQ(engine::JoinedTables::ReadList(engine::JoinedTables::ListText(files)), files);
    // Variations on the whole line "12 1 a.csv" with its line break: the break cut off, no name, a
    // size that is no number, one number too few, an empty name, a negative number. The first
    // matters for a list cut short while written; the last because common unsigned parsers accept
    // a minus sign and wrap around.
    for (const char* broken : {"12 1 a.csv", "12 1\n", "x 1 a.csv\n", "12 a.csv\n", "12 1 \n", "12 -1 a.csv\n"}) {
        SCOPED_TRACE(broken);
        EXPECT_FALSE(engine::JoinedTables::ReadList(broken));
    }
}

}  // namespace
