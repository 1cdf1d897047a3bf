/*
 * Checks the requests that fetch the track, map and pack lists and the recent track ids: what they
 * send, and how a reply becomes a list or is refused. A test scripts the server for a path, runs a
 * request and reads its result pointer. An unset pointer means the reply was refused, while a
 * pointer to an empty list means the server had nothing to give. The last test works one level
 * higher and refreshes the user's own track list, which adds sorting to what the request returns.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/catalogue/ApiChallengeRecentTrackIDGetList.h"
#include "net/catalogue/ApiMapGetList.h"
#include "net/catalogue/ApiPackGetList.h"
#include "net/catalogue/ApiTrackGetList.h"
#include "frame/popups/PopupManager.h"
#include "models/catalogue/Map.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/Track.h"
#include "net/ApiTestKit.h"
#include "support/RecordNodes.h"

namespace {

using apitest::Reply;
using namespace Tonvale::Api;

// The arguments are captured by value, so the factory can be called after the caller's temporaries
// are gone, and more than once. T cannot be deduced and has to be named at the call.
template <class T, class... Args>
std::function<std::unique_ptr<VodiVoza::WebRequest>()> MakeCatalogueRequest(Args... args) {
    return [=] { return std::make_unique<T>(args...); };
}

// Sends the body exactly as given, without the envelope that Reply puts around its data; the bare
// arrays and the broken JSON below need that.
tests::ScriptedReply PlainBody(std::string body, int status = 200) { return tests::ScriptedReply{status, std::move(body), "application/json"}; }

class CatalogueListRequests : public apitest::ApiTest {};

TEST_F(CatalogueListRequests, PathsTokensAndTimeouts) {
    ExpectShapes({
        {"tracks", MakeCatalogueRequest<ApiTrackGetList>(std::string("tok")), "GET", "/api/track", {}, "tok", 30},
        {"maps", MakeCatalogueRequest<ApiMapGetList>(std::string("tok")), "GET", "/api/map", {}, "tok", 30},
        {"packs", MakeCatalogueRequest<ApiPackGetList>(std::string("tok")), "GET", "/api/pack", {}, "tok", 30},
    });
}

TEST_F(CatalogueListRequests, EachListArrivesInReplyOrderAndAnEmptyArrayIsAnEmptyList) {
    // The two replies are handed out in turn, one per request. Pk 7 comes before 3 and Zenith
    // before Aurora, so sorting by either would change the order checked below.
    server.OnSequence("GET", "/api/track",
                      {Reply({{"tracks", {tests::nodes::Track({{"pk", 7}, {"title", "Zenith"}}), tests::nodes::Track({{"pk", 3}, {"title", "Aurora"}})}}}),
                       Reply({{"tracks", nlohmann::json::array()}})});
    ApiTrackGetList tracks("tok");
    ASSERT_TRUE(Run(tracks));
    ASSERT_TRUE(tracks.Tracks);
    ASSERT_EQ(tracks.Tracks->size(), 2u);
    EXPECT_EQ(tracks.Tracks->at(0).TrackID, 7);
    EXPECT_EQ(tracks.Tracks->at(1).Title, "Aurora");
    ApiTrackGetList none("tok");
    ASSERT_TRUE(Run(none));
    // Set but empty: this is what tells an empty catalogue from a failed load.
    ASSERT_TRUE(none.Tracks);
    EXPECT_TRUE(none.Tracks->empty());

    server.On("GET", "/api/map", Reply({{"maps", {tests::nodes::Map({{"pk", 41}}), tests::nodes::Map({{"pk", 40}})}}}));
    ApiMapGetList maps("tok");
    ASSERT_TRUE(Run(maps));
    ASSERT_TRUE(maps.Maps);
    ASSERT_EQ(maps.Maps->size(), 2u);
    EXPECT_EQ(maps.Maps->at(0).MapID(), 41);
    EXPECT_EQ(maps.Maps->at(1).MapID(), 40);

    server.On("GET", "/api/pack", Reply({{"packs", {tests::nodes::Pack({{"pk", 5}})}}}));
    ApiPackGetList packs("tok");
    ASSERT_TRUE(Run(packs));
    ASSERT_TRUE(packs.Packs);
    ASSERT_EQ(packs.Packs->size(), 1u);
    EXPECT_EQ(packs.Packs->at(0).PackID, 5);
}

TEST_F(CatalogueListRequests, AFailedOrMalformedReplyLeavesTheListUnset) {
    struct Case {
        const char* name;
        tests::ScriptedReply reply;
    };
    // In the fourth case a good track stands before the number 17, and the whole list is refused
    // rather than just the bad element.
    const Case cases[] = {
        {"server error", Reply(nullptr, 500)},
        {"key missing", Reply({{"maps", nlohmann::json::array()}})},
        {"not an array", Reply({{"tracks", {{"pk", 1}}}})},
        {"element not a record", Reply({{"tracks", {tests::nodes::Track({{"pk", 1}}), 17}}})},
        {"not json", PlainBody("tracks: none")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.On("GET", "/api/track", c.reply);
        ApiTrackGetList request("tok");
        // Run reports that the request ended, even when its reply was refused; success has to be
        // read from the response.
        ASSERT_TRUE(Run(request));
        EXPECT_FALSE(request.Response->IsSucceed);
        EXPECT_FALSE(request.Tracks);
        // Clears any popup the failure put up and gives it a frame to go, so that one case does
        // not carry over into the next.
        Tonvale::UI::PopupManager::CloseAllPopup();
        host.Step();
    }
}

TEST_F(CatalogueListRequests, RecentTrackIdsAskForTheirCountAndReadTheBareArray) {
    // 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold. Read through a
    // double it would come back as 9007199254740992, so the match below shows that ids stay 64-bit
    // integers.
    server.On("GET", "/api/track/recent", PlainBody("[12, 9007199254740993, 4]"));
    ApiChallengeRecentTrackIDGetList request("tok", 3);
    EXPECT_FALSE(request.UseGZip);
    ASSERT_TRUE(Run(request));
    const tests::RecordedRequest sent = server.LastRequest();
    EXPECT_EQ(sent.Method, "GET");
    EXPECT_EQ(sent.Path, "/api/track/recent");
    EXPECT_EQ(sent.Query, "count=3");
    EXPECT_EQ(sent.Header("Custom-UserToken"), "tok");
    EXPECT_EQ(sent.Header("Custom-Timeout"), "30");
    ASSERT_TRUE(request.Response->IsSucceed);
    ASSERT_TRUE(request.TrackIDs);
    EXPECT_EQ(*request.TrackIDs, (std::vector<int64_t>{12, 9007199254740993, 4}));
    EXPECT_EQ(Tonvale::UI::PopupManager::Count(), 0);

    // No ids at all is still a success, even though 10 were asked for.
    server.On("GET", "/api/track/recent", PlainBody("[]"));
    ApiChallengeRecentTrackIDGetList empty("tok", 10);
    ASSERT_TRUE(Run(empty));
    ASSERT_TRUE(empty.TrackIDs);
    EXPECT_TRUE(empty.TrackIDs->empty());
}

TEST_F(CatalogueListRequests, AMalformedRecentReplyLeavesTheIdsUnset) {
    struct Case {
        const char* name;
        tests::ScriptedReply reply;
    };
    // This request wants the bare array, so the keyed envelope the list requests accept is refused
    // here. A text \"2\" is not converted and 1.5 is not cut to 1, and a good first id does not
    // save the rest.
    const Case cases[] = {
        {"envelope", Reply({{"trackIDs", {1, 2}}})},
        {"text element", PlainBody("[1, \"2\"]")},
        {"fraction", PlainBody("[1.5]")},
        {"object", PlainBody("{\"ids\": [1]}")},
        {"truncated", PlainBody("[1, 2")},
        {"server error", Reply(nullptr, 500)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.On("GET", "/api/track/recent", c.reply);
        ApiChallengeRecentTrackIDGetList request("tok", 5);
        ASSERT_TRUE(Run(request));
        EXPECT_FALSE(request.Response->IsSucceed);
        EXPECT_FALSE(request.TrackIDs);
        Tonvale::UI::PopupManager::CloseAllPopup();
        host.Step();
    }
}

TEST_F(CatalogueListRequests, TheTrackRefreshSortsByTitleAndAnEmptyReplyEmptiesTheList) {
    auto user = SignedInUser();
    server.OnSequence("GET", "/api/track",
                      {Reply({{"tracks", {tests::nodes::Track({{"pk", 1}, {"title", "Nocturne"}}), tests::nodes::Track({{"pk", 2}, {"title", "ember"}}),
                                          tests::nodes::Track({{"pk", 3}, {"title", "Daybreak"}})}}}),
                       Reply({{"tracks", nlohmann::json::array()}})});
    ASSERT_TRUE(RunTask(user->UpdateTracks()));
    ASSERT_TRUE(user->Tracks);
    std::vector<int64_t> order;
    for (const auto& track : *user->Tracks) order.push_back(track.TrackID);
    // The order is Daybreak, ember, Nocturne, so case is ignored. Compared byte by byte, the small
    // e would sort after N and give 3, 1, 2.
    EXPECT_EQ(order, (std::vector<int64_t>{3, 2, 1}));
    // The second refresh gets the empty array, which counts as a valid answer and replaces the
    // three tracks instead of leaving them in place.
    ASSERT_TRUE(RunTask(user->UpdateTracks()));
    ASSERT_TRUE(user->Tracks);
    EXPECT_TRUE(user->Tracks->empty());
}

}  // namespace
