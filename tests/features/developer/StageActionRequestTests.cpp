// The chart tools' two stage-action requests against the loopback server: what they send and what the
// creation reads back.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "models/play/IngameActionByPlayType.h"
#include "net/ApiTestKit.h"
#include "net/WebResponse.h"
#include "net/developer/ApiCreatIngameAction.h"
#include "net/developer/ApiUpdateIngameAction.h"

namespace {

using apitest::Make;
using apitest::Reply;
using Tonvale::Models::IngameActionDecorationState;
using Tonvale::Models::PlayType;
using namespace Tonvale::Api;

class StageActionRequests : public apitest::ApiTest {};

// Creation sends the map's number as a form field, while the update carries its number in the
// path. Lists go out as JSON arrays without spaces, an empty one as "[]", and enums and flags as
// digits: RELEASED becomes "1" and true becomes "1". The key "a&b=c" contains form separators and
// must arrive in one piece.
TEST_F(StageActionRequests, BothPostTheirFieldsWithTheToken) {
    // This is 2^53 + 1, the first whole number a double can't hold. If an id passed through
    // floating point on its way, it would arrive ending in 992.
    const int64_t big = 9007199254740993;
    ExpectShapes({
        {"create", Make<ApiCreatIngameAction>(big, std::string("quelvin_panel"), std::vector<int32_t>{0, 3, 103}, std::string("tok")),
         "POST", "/api/map/create/ingameAction",
         {{"mapID", "9007199254740993"}, {"ingameActionKey", "quelvin_panel"}, {"playTypes", "[0,3,103]"}}, "tok", 30},
        {"create for none", Make<ApiCreatIngameAction>(int64_t{4}, std::string("a&b=c"), std::vector<int32_t>{}, std::string("tok")),
         "POST", "/api/map/create/ingameAction", {{"mapID", "4"}, {"ingameActionKey", "a&b=c"}, {"playTypes", "[]"}}, "tok", 30},
        {"update", Make<ApiUpdateIngameAction>(17, IngameActionDecorationState::RELEASED, std::string("slide_comment"),
                                               PlayType::ROZEZUZ_CURATION, true, std::vector<int64_t>{5, big}, std::string("tok")),
         "POST", "/api/map/update/17/ingameAction",
         {{"state", "1"}, {"ingameActionKey", "slide_comment"}, {"playType", "4"}, {"isTargetExist", "1"}, {"targetPks", "[5,9007199254740993]"}},
         "tok", 30},
        {"update without targets", Make<ApiUpdateIngameAction>(2, IngameActionDecorationState::UNRELEASED, std::string("k"),
                                                               PlayType::FREE_PLAY, false, std::vector<int64_t>{}, std::string("tok")),
         "POST", "/api/map/update/2/ingameAction",
         {{"state", "0"}, {"ingameActionKey", "k"}, {"playType", "0"}, {"isTargetExist", "0"}, {"targetPks", "[]"}}, "tok", 30},
    });
}

// Tells three outcomes apart: records read, a success whose reply lacks the key, which gives an
// empty list, and a refusal, which leaves the member unset.
TEST_F(StageActionRequests, TheCreationReadsEveryAssignmentAndNoneWhenTheReplyNamesNone) {
    // The second record differs from the first in pk, state, play type and targets, so the checks
    // on it can't pass with the first one's values. The empty target list is written as
    // json::array() because {} in that place would become null.
    const nlohmann::json made = {{"ingameActionByPlayTypes",
                                  {{{"pk", 7}, {"MapPk", 40}, {"state", 0}, {"ingameActionKey", "idol_effect"}, {"playType", 0},
                                    {"isTargetExist", false}, {"targetPks", nlohmann::json::array()}},
                                   {{"pk", 8}, {"MapPk", 40}, {"state", 1}, {"ingameActionKey", "idol_effect"}, {"playType", 3},
                                    {"isTargetExist", true}, {"targetPks", {11, 12}}}}}};
    struct Case {
        const char* name;
        tests::ScriptedReply reply;
        bool succeeds;
        std::size_t records;
    } cases[] = {
        {"two made", Reply(made), true, 2},
        {"no key", Reply(nlohmann::json::object()), true, 0},
        {"refused", Reply({{"message", "no"}}, 404), false, 0},
    };
    // The reply is scripted again on each pass, replacing the previous case's answer for the same
    // route.
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.On("POST", "/api/map/create/ingameAction", c.reply);
        ApiCreatIngameAction request(40, "idol_effect", {0, 3}, "tok");
        ASSERT_TRUE(Run(request));
        // Run reports true for the 404 as well, so success has to be read from the response.
        EXPECT_EQ(request.Response->IsSucceed, c.succeeds);
        if (!c.succeeds) {
            EXPECT_FALSE(request.IngameActionByPlayTypes) << "unset on a failure";
            // The remaining checks dereference the list, which a refused request doesn't have.
            continue;
        }
        ASSERT_TRUE(request.IngameActionByPlayTypes);
        ASSERT_EQ(request.IngameActionByPlayTypes->size(), c.records);
        // The record at index 1 exists only in the case with two records.
        if (c.records == 0) continue;
        const auto& second = request.IngameActionByPlayTypes->at(1);
        EXPECT_EQ(second.IngameActionID, 8);
        EXPECT_EQ(second.MapID, 40);
        EXPECT_EQ(second.State, IngameActionDecorationState::RELEASED);
        EXPECT_EQ(second.PlayType, PlayType::ROZEZUZ_FREE_PLAY);
        EXPECT_TRUE(second.IsTargetExist);
        EXPECT_EQ(second.TargetIDs, (std::vector<int64_t>{11, 12}));
    }
}

}  // namespace
