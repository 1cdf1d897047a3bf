// The socket server's look-ups on the wire, and what they keep of a reply.

#include <gtest/gtest.h>

#include <memory>

#include "net/ApiTestKit.h"
#include "net/social/ApiGetChannelInfo.h"
#include "net/social/ApiGetRoomInfo.h"

namespace {

using Tonvale::Api::ApiGetChannelInfo;
using Tonvale::Api::ApiGetRoomInfo;

class RoomLookupRequests : public apitest::ApiTest {};

TEST_F(RoomLookupRequests, AreGetsWithTheTokenAndThirtySeconds) {
    ExpectShapes({
        {"channel", [] { return std::make_unique<ApiGetChannelInfo>(3, "tok"); }, "GET", "/api/channel/3", {}, "tok", 30},
        {"room", [] { return std::make_unique<ApiGetRoomInfo>(482913, "tok"); }, "GET", "/api/room/482913", {}, "tok", 30},
    });
}

// Members are read only from a successful reply.
TEST_F(RoomLookupRequests, ReadTheirMembersOnlyOnSuccess) {
    server.On("GET", "/api/channel/3", apitest::Reply({{"ipAddress", "10.0.0.7"}, {"port", 3001}}));
    ApiGetChannelInfo channel(3, "tok");
    ASSERT_TRUE(Run(channel));
    EXPECT_EQ(channel.IPAddress, "10.0.0.7");
    EXPECT_EQ(channel.Port, 3001);

    server.On("GET", "/api/room/5", apitest::Reply({{"channelID", 3}}, 404));
    ApiGetRoomInfo room(5, "tok");
    ASSERT_TRUE(Run(room));
    EXPECT_EQ(room.ChannelID, 0);
    server.On("GET", "/api/room/5", apitest::Reply({{"channelID", 3}}));
    ApiGetRoomInfo found(5, "tok");
    ASSERT_TRUE(Run(found));
    EXPECT_EQ(found.ChannelID, 3);
}

}  // namespace
