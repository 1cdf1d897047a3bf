/*
 * Checks how a chart's level becomes text: a plain number for thumb modes, an S in front for multi
 * finger ones, and the cap with a plus from the cap upwards. The caps come from the global meta
 * data, which the test sets first and later replaces with an empty one.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>

#include "engine/core/TestHost.h"
#include "features/songs/PlayListHelper.h"
#include "frame/util/Global.h"
#include "models/catalogue/Map.h"
#include "models/json/JsonReader.h"
#include "net/MetaData.h"
#include "support/ParsedJson.h"
#include "support/RecordNodes.h"

namespace {

Tonvale::Models::Map LevelChart(int mode, int difficulty, int state) {
    return Tonvale::Models::Map(
        tests::ParsedJson(tests::nodes::Map({{"mode", mode}, {"difficulty", difficulty}, {"state", state}})));
}

TEST(TrackLevelText, ThumbNumbersMultiFingerSAndTopLevelsPlus) {
    engine::TestHost host;
    auto metaData = std::make_shared<Tonvale::MetaData>();
    metaData->TrackMaxLevel.emplace(tests::ParsedJson(nlohmann::json{{"thumb", 15}, {"multi", 16}}));
    Tonvale::Global::SetMetaData(metaData);
    struct Case {
        int mode;
        int difficulty;
        int state;
        const char* text;
    };
    // Each finger set has its own cap, so 15 reads "15+" in mode 1 but "S15" in mode 7, where the
    // cap is 16. States 1 and 2 show the level; 0 and 4 give a dash whatever the difficulty.
    const Case cases[] = {
        {0, 3, 1, "3"},    {1, 15, 1, "15+"}, {6, 17, 2, "15+"}, {2, 14, 1, "14"},
        {3, 12, 1, "S12"}, {5, 16, 1, "S16+"}, {7, 15, 1, "S15"}, {4, 9, 0, "-"}, {0, 9, 4, "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.difficulty << " " << c.state);
        const auto chart = LevelChart(c.mode, c.difficulty, c.state);
        EXPECT_EQ(Tonvale::PlayListHelper::GetTrackLevelString(&chart), c.text);
    }
    EXPECT_EQ(Tonvale::PlayListHelper::GetTrackLevelString(nullptr), "-");
    // Without the top levels every level is its number.
    Tonvale::Global::SetMetaData(std::make_shared<Tonvale::MetaData>());
    const auto top = LevelChart(5, 16, 1);
    EXPECT_EQ(Tonvale::PlayListHelper::GetTrackLevelString(&top), "S16");
}

}  // namespace
