// The sample world's stories stand on what the game builds: every background, picture and character their
// rows bring on is a template the story player can load, so no stage of theirs stays empty.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Templates.h"
#include "frame/FrameTestKit.h"

namespace {

std::vector<std::string> Segments(const std::string& key) {
    std::vector<std::string> segments;
    std::stringstream in(key);
    for (std::string segment; std::getline(in, segment, '.');) segments.push_back(segment);
    return segments;
}

class SampleStories : public frametest::FrameTest {};

TEST_F(SampleStories, EveryAssetAndCharacterTheirRowsShowIsATemplateOfTheGame) {
    StartGame();
    std::ifstream file(std::string(TONVALE_SOURCE_DIR) + "/server/sample/catalogue.json");
    ASSERT_TRUE(file) << "the sample catalogue";
    const nlohmann::json catalogue = nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(file), {}));
    std::set<std::string> wanted;
    for (const nlohmann::json& row : catalogue.at("storyRows")) {
        const std::vector<std::string> segments = Segments(row.at("key").get<std::string>());
        if (segments.size() < 9 || segments[7] != "show") continue;
        if (segments[6] == "asset") wanted.insert("storyasset_" + segments[8]);
        if (segments[6] == "character") wanted.insert("character." + segments[8]);
    }
    ASSERT_TRUE(wanted.contains("storyasset_bg_rooftop") && wanted.contains("character.zuzu")) << "the scan finds the rows";
    std::vector<std::string> missing;
    for (const std::string& key : wanted)
        if (!engine::TemplateRegistry::Main().Contains(key)) missing.push_back(key);
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

}  // namespace
