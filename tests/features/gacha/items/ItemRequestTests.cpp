/*
 * Checks the item requests against scripted HTTP replies: what is sent, and what the typed results
 * hold afterwards. A test queues a reply for a path, builds a request, runs it and reads the
 * result members, which stay unset when the reply fails or cannot be read. An empty list and a
 * missing result therefore mean different things. The holdings reply may come compressed, and the
 * result of using a buff follows the type in the reply and not the one requested.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "net/items/ApiItemGetList.h"
#include "net/items/ApiUseBuff.h"
#include "net/items/ApiUserItemGetList.h"
#include "models/items/Item.h"
#include "models/items/UserItem.h"
#include "net/ApiTestKit.h"
#include "platform/Base64.h"
#include "platform/Gzip.h"

namespace {

using apitest::Reply;
using namespace Tonvale::Api;

// Returns a factory and not a request, so the caller decides when to build one and may build
// several. The arguments are captured by value and remain valid after this call has returned.
template <class T, class... Args>
std::function<std::unique_ptr<VodiVoza::WebRequest>()> MakeItemRequest(Args... args) {
    return [=] { return std::make_unique<T>(args...); };
}

// A reply whose data is Base64 of gzip-compressed JSON.
tests::ScriptedReply CompressedReply(const nlohmann::json& data) {
    // The JSON is compressed first and encoded second, because raw gzip bytes cannot stand in a
    // JSON string. A reader has to undo the two steps in the opposite order.
    const nlohmann::json body = {{"state", 0}, {"message", ""},
                                 {"data", platform::Base64::Encode(platform::Gzip::Compress(std::string_view(data.dump())))}};
    return tests::ScriptedReply{200, body.dump(), "application/json"};
}

class ItemRequests : public apitest::ApiTest {};

TEST_F(ItemRequests, PathsMethodsFieldsTokensAndTimeouts) {
    const std::string token = "tok";
    // The buff type 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold.
    // Passing through a double would turn it into ...992, so the expected text shows that it stays
    // an integer up to the form field.
    ExpectShapes({
        {"catalogue", MakeItemRequest<ApiItemGetList>(token), "GET", "/api/item", {}, "tok", 30},
        {"holdings", MakeItemRequest<ApiUserItemGetList>(token), "GET", "/api/useritem", {}, "tok", 30, true},
        {"buff", MakeItemRequest<ApiUseBuff>(int64_t{9007199254740993}, token), "POST", "/api/buff/create",
         {{"buffType", "9007199254740993"}}, "tok", 30},
    });
}

TEST_F(ItemRequests, HoldingsComeCompressedWithoutTheDeletedOnes) {
    // Three records are sent and two are kept: the one with state 4 counts as deleted. The record
    // without a pk stays with an id of -1, and its amount of 9 is not read but left at 0.
    server.On("GET", "/api/useritem", CompressedReply({{"useritems", {
        {{"pk", 11}, {"ItemPk", 1}, {"amount", 5}},
        {{"pk", 12}, {"ItemPk", 2}, {"amount", 1}, {"state", 4}},
        {{"ItemPk", 3}, {"amount", 9}},  // no id: kept, with nothing else read
    }}}));
    ApiUserItemGetList request("tok");
    ASSERT_TRUE(Run(request));
    ASSERT_TRUE(request.Response->IsSucceed);
    ASSERT_TRUE(request.UserItems);
    ASSERT_EQ(request.UserItems->size(), 2u);
    EXPECT_EQ(request.UserItems->at(0).UserItemID, 11);
    EXPECT_EQ(request.UserItems->at(0).Amount, 5);
    EXPECT_EQ(request.UserItems->at(1).UserItemID, -1);
    EXPECT_EQ(request.UserItems->at(1).Amount, 0);
    EXPECT_EQ(request.UserItems->at(1).ItemID, 0);
}

TEST_F(ItemRequests, CatalogueInReplyOrderAndAnEmptyOneReplacesToo) {
    // The replies are handed out in turn, one for each request. The first lists pk 2 before pk 1
    // to show that nothing sorts the items.
    server.OnSequence("GET", "/api/item",
                      {Reply({{"items", {{{"pk", 2}, {"key", "icon.b"}, {"category", 401}}, {{"pk", 1}, {"key", "icon.a"}, {"category", 401}}}}}),
                       Reply({{"items", nlohmann::json::array()}})});
    ApiItemGetList first("tok");
    ASSERT_TRUE(Run(first));
    ASSERT_TRUE(first.Items);
    ASSERT_EQ(first.Items->size(), 2u);
    EXPECT_EQ(first.Items->at(0).Key, "icon.b");
    EXPECT_EQ(first.Items->at(1).ItemID, 1);
    ApiItemGetList second("tok");
    ASSERT_TRUE(Run(second));
    ASSERT_TRUE(second.Items);
    // The result is set but holds no items, unlike after a failure, where it is not set at all.
    EXPECT_TRUE(second.Items->empty());
}

TEST_F(ItemRequests, FailedOrUnreadableRepliesLeaveTheResultsUnset) {
    struct Case {
        const char* name;
        tests::ScriptedReply reply;
    };
    // The 500 reply carries valid empty lists, so the status alone makes it fail. In the last case
    // a single element of the wrong type makes the whole list fail.
    const Case cases[] = {
        {"server error", Reply({{"items", nlohmann::json::array()}, {"useritems", nlohmann::json::array()}}, 500)},
        {"no list", Reply(nlohmann::json::object())},
        {"a bad element", Reply({{"items", {{{"pk", "x"}}}}, {"useritems", {{{"pk", 1}, {"amount", "many"}}}}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.On("GET", "/api/item", c.reply);
        server.On("GET", "/api/useritem", c.reply);
        ApiItemGetList items("tok");
        // Run returns true here although the reply is a failure: it tells that the request ran,
        // and success has to be read from the response.
        ASSERT_TRUE(Run(items));
        EXPECT_FALSE(items.Response->IsSucceed);
        EXPECT_FALSE(items.Items);
        ApiUserItemGetList holdings("tok");
        ASSERT_TRUE(Run(holdings));
        EXPECT_FALSE(holdings.Response->IsSucceed);
        EXPECT_FALSE(holdings.UserItems);
    }
}

TEST_F(ItemRequests, BuffRepliesByType) {
    struct Case {
        const char* name;
        tests::ScriptedReply reply;
        bool orangeUsed;
        std::optional<engine::DateTime> pinkEndTime;
    };
    // Type 20 sets an end time, type 1 sets OrangeUsed, and type 5 sets neither although it has
    // the same readable date. A date that cannot be read leaves the end time empty and does not
    // make Run fail.
    const Case cases[] = {
        {"type 20 ends at the time sent, in UTC", Reply({{"buff", {{"type", 20}, {"wouldEndAt", "2025-06-01T10:00:00Z"}}}}), false,
         engine::DateTime(2025, 6, 1, 10, 0, 0, engine::DateTimeKind::Utc)},
        {"type 20 without a zone", Reply({{"buff", {{"type", 20}, {"wouldEndAt", "2025-06-01T10:00:00"}}}}), false,
         engine::DateTime(2025, 6, 1, 10, 0, 0, engine::DateTimeKind::Unspecified)},
        {"type 1", Reply({{"buff", {{"type", 1}, {"wouldEndAt", "2025-06-01T10:00:00Z"}}}}), true, std::nullopt},
        {"type 5", Reply({{"buff", {{"type", 5}, {"wouldEndAt", "2025-06-01T10:00:00Z"}}}}), false, std::nullopt},
        {"failed", Reply({{"buff", {{"type", 1}}}}, 500), false, std::nullopt},
        {"type 20 with no date", Reply({{"buff", {{"type", 20}, {"wouldEndAt", "soon"}}}}), false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.On("POST", "/api/buff/create", c.reply);
        // The request asks for type 20 in all cases, so the differing results can come just from
        // the reply.
        ApiUseBuff request(20, "tok");
        ASSERT_TRUE(Run(request));
        EXPECT_EQ(request.OrangeUsed, c.orangeUsed);
        EXPECT_EQ(request.PinkEndTime.has_value(), c.pinkEndTime.has_value());
        // Both optionals are tested before they are read; a mismatch has already been reported by
        // the line above.
        if (request.PinkEndTime && c.pinkEndTime) {
            EXPECT_EQ(*request.PinkEndTime, *c.pinkEndTime);
            // The kind is compared on its own, because the two dated cases have the same clock
            // reading and differ only in whether a zone was sent.
            EXPECT_EQ(request.PinkEndTime->Kind(), c.pinkEndTime->Kind());
        }
    }
}

}  // namespace
