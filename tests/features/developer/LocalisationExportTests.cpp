// The localisation key export over the real tables of a running frame, into the real file.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/base/Content.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "features/developer/CsvReadWrite.h"
#include "frame/data/ScriptManager.h"
#include "frame/localisation/L.h"
#include "net/ApiTestKit.h"

namespace {

using Tonvale::L;
using Tonvale::ScriptManager;

// The rows cover what the export must carry over: a comma inside a quoted field, backquotes inside
// a value, and a line break written as a backslash and an n, which keeps the row on one line.
constexpr const char* kTable =
    "key,en,ko,jp,zh_chs,zh_cht,Description\n"
    "title.one,\"One, first\",하나,いち,一,一,first\n"
    "title.two,Two `quoted`,둘,に,二,二,second\n"
    "title.three,\"Three\\nlines\",셋,さん,三,三,third\n";

class LocalisationExport : public apitest::ApiTest {
protected:
    void SetUp() override {
        ApiTest::SetUp();
        StartGame();
    }
    static std::shared_ptr<engine::TextAsset> Table() { return std::make_shared<engine::TextAsset>(engine::TextAsset{"table", kTable}); }
    // A file that is missing gives an empty string, which the wait in the test relies on. Binary
    // mode keeps the line ends as written, so the comparison is exact.
    static std::string ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(LocalisationExport, ThreeKeysGiveTheHeaderThreeRowsAndAnEmptyLineWithEveryLanguage) {
    ScriptManager::Instance->TextScript = {Table()};
    ASSERT_TRUE(RunTask(L::RefreshLocalizationAsync()));
    ASSERT_EQ(L::GetTotalKeyList().size(), 3u);
    // The export reads the tables the game reads.
    ScriptManager::Instance->TextScript = {Table()};
    // A file left by an earlier run would end the wait below at once and be compared in place of
    // the new one.
    std::filesystem::remove(CsvReadWrite::getPath());
    auto object = engine::GameObject::Create("CsvReadWrite");
    // Adding the component is all it takes to start the export; the test then only steps frames
    // until the file has content.
    auto& exporter = object->AddComponent<CsvReadWrite>();
    ASSERT_TRUE(StepUntil([&] { return !ReadFile(CsvReadWrite::getPath()).empty(); }));
    EXPECT_EQ(exporter.rowData.size(), 4u);
    EXPECT_TRUE(engine::Application::RunInBackground());
    // The backquote separates the columns, so those inside a value come out as apostrophes. The
    // Chinese and Description columns are not written.
    EXPECT_EQ(ReadFile(CsvReadWrite::getPath()),
              "Key`en`ko`jp\n"
              "title.one`One, first`하나`いち\n"
              "title.two`Two 'quoted'`둘`に\n"
              "title.three`Three\\nlines`셋`さん\n"
              "\n");
    // The export leaves this static setting on, so it is switched off again for later tests.
    engine::Application::SetRunInBackground(false);
}

}  // namespace
