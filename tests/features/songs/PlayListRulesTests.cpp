/*
 * Looks charts up by track and mode through PlayListRules, which reads the chart list of the
 * global user. A new rules object is made after each change of list or user, and a missing list or
 * user has to give null.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <vector>

#include "features/songs/PlayListRules.h"
#include "frame/util/Global.h"
#include "models/catalogue/Map.h"
#include "net/User.h"
#include "support/ParsedJson.h"
#include "support/RecordNodes.h"

namespace {

using Tonvale::Models::Map;

Tonvale::Collection<Map> Charts(const std::vector<nlohmann::json>& fields) {
    auto charts = std::make_shared<std::vector<Map>>();
    for (const auto& f : fields) charts->emplace_back(tests::ParsedJson(tests::nodes::Map(f)));
    return charts;
}

// The first chart of a track and mode in list order, also after the list is replaced, in place or by a new user.
TEST(PlayListRules, MapOfFindsTheFirstChartOfTheTrackAndModeOfTheCurrentList) {
    auto user = std::make_shared<Tonvale::User>();
    user->Maps = Charts({{{"pk", 11}, {"TrackPk", 1}, {"mode", 1}},
                         {{"pk", 12}, {"TrackPk", 1}, {"mode", 2}},
                         {{"pk", 13}, {"TrackPk", 1}, {"mode", 1}},
                         {{"pk", 21}, {"TrackPk", 2}, {"mode", 1}}});
    Tonvale::Global::SetUser(user);
    {
        const Tonvale::PlayListRules rules;
        struct Case { int64_t track; int32_t mode; int64_t chart; };
        // Charts 11 and 13 share track 1 and mode 1, and the earlier one wins. Mode 257 has the
        // low byte 1, so a lookup key that kept only eight bits of the mode would wrongly find
        // chart 11.
        const Case cases[] = {{1, 1, 11}, {1, 2, 12}, {2, 1, 21}, {2, 2, 0}, {3, 1, 0}, {1, 257, 0}, {1, -1, 0}};
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.track << " " << c.mode);
            const Map* map = rules.MapOf(c.track, c.mode);
            EXPECT_EQ(map ? map->MapID() : 0, c.chart);
        }
    }

    user->Maps = Charts({{{"pk", 31}, {"TrackPk", 2}, {"mode", 2}}});
    const Tonvale::PlayListRules replaced;
    EXPECT_EQ(replaced.MapOf(1, 1), nullptr);
    // ASSERT stops the test here on null, since the next line dereferences the result.
    ASSERT_NE(replaced.MapOf(2, 2), nullptr);
    EXPECT_EQ(replaced.MapOf(2, 2)->MapID(), 31);

    user->Maps = nullptr;
    EXPECT_EQ(Tonvale::PlayListRules().MapOf(2, 2), nullptr);
    Tonvale::Global::SetUser(nullptr);
    EXPECT_EQ(Tonvale::PlayListRules().MapOf(2, 2), nullptr);
}

}  // namespace
