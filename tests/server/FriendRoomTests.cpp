// A friend room on the stand-in server's room server: the game's connection is one player, a second
// Socket.IO client in the test the other, each signed in with an account of its own.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "features/social/SocketHelper.h"
#include "frame/data/DataEncryptor.h"
#include "frame/tasks/LoomTask.h"
#include "models/account/UserProfile.h"
#include "models/account/UserProfileFriend.h"
#include "models/play/CourseTrack.h"
#include "models/play/JudgementTally.h"
#include "models/social/PlayWithFriendFriendRecord.h"
#include "models/social/PlayWithFriendInfo.h"
#include "net/User.h"
#include "net/social/ApiGetChannelInfo.h"
#include "net/social/ApiGetRoomInfo.h"
#include "net/socket/SocketIOBase.h"
#include "net/socket/SocketManager.h"
#include "net/socket/SocketPlayWithFriend.h"
#include "platform/Base64.h"
#include "platform/net/SocketEvent.h"
#include "platform/net/SocketIOClient.h"
#include "server/OtherPlayer.h"
#include "server/StandInServerTestKit.h"
#include "support/TestRsaKey.h"

namespace {

using nlohmann::json;
using Tonvale::SocketHelper;
using Tonvale::SocketIOBase;
using Tonvale::SocketPlayWithFriend;

// The first sample track and its first chart (mode 0).
constexpr int64_t kTrackID = 1;
constexpr int64_t kMapID = 10;
// What a friend play costs each player on the stand-in server, and the play energy an account holds.
constexpr int64_t kPlayCost = 5;
constexpr int64_t kEnergy = 30;

using standin::Heard;
using standin::OtherPlayer;

class FriendRoomTest : public standin::StandInServerTest {
protected:
    void SetUp() override {
        StandInServerTest::SetUp();
        sockets = engine::GameObject::Create("SocketManager");
        auto& manager = sockets->AddComponent<Tonvale::SocketManager>();
        manager.socket = &sockets->AddComponent<platform::SocketIOClient>();
    }

    static Tonvale::Models::UserProfile Profile() {
        return Tonvale::Models::UserProfile(1, "Host", "icon.default", "title.default", "iconborder.default", "background.default",
                                            "character.oruna");
    }

    bool StepReal(const std::function<bool()>& done) { return standin::StepReal(host, done); }
    bool RunReal(engine::Task<void> task) {
        bool ended = false;
        VodiVoza::LoomTask::RunTask(MarkTaskEnded(std::move(task), &ended), VodiVoza::LoomTaskLevel::LEVEL_0);
        return StepReal([&] { return ended; });
    }

    // A new connection of the game's player, its screen handler recording what it hears.
    std::shared_ptr<SocketPlayWithFriend> NewConnection() {
        SocketHelper::SetRoomCode("");
        auto connection = SocketIOBase::Create<SocketPlayWithFriend>(Profile());
        connection->SetActionOnResponse([this](const std::string& name, const std::string& payload) { heard.push_back({name, payload}); });
        return connection;
    }
    bool Connect(const std::shared_ptr<SocketPlayWithFriend>& connection) {
        return RunReal(SocketHelper::ConnectSocketAsync(connection)) && connection->IsConnected();
    }

    // The payload of the last event of that name the game's player heard; none when it heard none.
    std::optional<std::string> Last(const std::string& name) const {
        for (auto it = heard.rbegin(); it != heard.rend(); ++it)
            if (it->first == name) return it->second;
        return std::nullopt;
    }
    bool Heard(const std::string& name) const { return Last(name).has_value(); }
    bool Await(const std::string& name) {
        return StepReal([&] { return Heard(name); });
    }

    // The host's side: a room made and the other player in it; the room's code.
    std::string OpenRoomWithOther(const std::shared_ptr<SocketPlayWithFriend>& connection, OtherPlayer& other, const std::string& otherToken) {
        if (!Connect(connection)) return {};
        connection->IsHost = true;
        if (!RunReal(connection->EmitAsync("createRoom", "", true)) || !Heard("createRoom")) return {};
        const std::string code = *Last("createRoom");
        connection->SetRoomCode(code);
        other.Connect(standIn.Url(), otherToken);
        if (!StepReal([&] { return other.Last("connected") != nullptr; })) return {};
        other.client->EmitString("joinRoom", code);
        if (!StepReal([&] { return connection->UserProfileFriend != nullptr && other.Last("joinRoom") != nullptr; })) return {};
        return code;
    }

    // The other player connects and makes a room; its code, or "" when that failed.
    std::string OtherOpensRoom(OtherPlayer& other, const std::string& token) {
        other.Connect(standIn.Url(), token);
        if (!StepReal([&] { return other.Last("connected") != nullptr; })) return {};
        other.client->EmitString("createRoom", "");
        if (!StepReal([&] { return other.Last("createRoom") != nullptr; })) return {};
        return other.Last("createRoom")->argument.get<std::string>();
    }

    // The game's player signs up as `guestId` and joins the new room of the other player, signed up as
    // `hostId`; with `wrongCodeFirst` it first asks for a code that opens nothing. Null when it did not join.
    std::shared_ptr<SocketPlayWithFriend> JoinOthersRoom(OtherPlayer& other, const std::string& hostId, const std::string& guestId,
                                                         std::string& code, bool wrongCodeFirst) {
        const std::string hostToken = SignUp(hostId);
        CurrentUserWith(SignUp(guestId));
        code = OtherOpensRoom(other, hostToken);
        auto connection = NewConnection();
        if (code.empty() || !Connect(connection)) return nullptr;
        if (wrongCodeFirst && !RunReal(connection->EmitAsync("joinRoom", code == "000000" ? "000001" : "000000", true))) return nullptr;
        if (!RunReal(connection->EmitAsync("joinRoom", code, true)) || !Heard("joinRoom")) return nullptr;
        return connection;
    }

    engine::Ref<engine::GameObject> sockets;
    std::vector<std::pair<std::string, std::string>> heard;
};


// A chart of track 1 cleared: 120 perfect, 30 great, 5 good (14,650 points), rate 987,654.5.
Tonvale::Models::JudgementTally ClearedTally() {
    Tonvale::Models::JudgementTally tally;
    tally.Score = 987654.5;
    tally.GradeCounts = {120, 30, 5};
    tally.MissCount = 2;
    tally.MaxCombo = 140;
    tally.HP = 0.75f;
    return tally;
}

// The "playEnd" object: five strings in order; the result decrypts to its members in order, the rate
// rounded half to even and ranked on that; the key and IV open under the private half of the play's key.
TEST_F(FriendRoomTest, ThePlayEndObjectIsFiveStringsAroundTheEncryptedResult) {
    auto user = CurrentUserWith(SignUp("roomresult01"));
    ASSERT_TRUE(RunTask(user->UpdateTracks()));
    ASSERT_TRUE(RunTask(user->UpdateMaps()));
    Tonvale::Helper::DataEncryptor::Init();
    auto connection = NewConnection();
    const tests::TestRsaKey& key = tests::TestRsaKey::Shared();
    const auto data = connection->GetPlayEndData(ClearedTally(), 3, 4, Tonvale::Models::CourseTrack(kMapID),
                                                 Tonvale::GameMode::MIRROR, Tonvale::IngameEndState::CLEAR, true,
                                                 key.PublicXml());
    ASSERT_TRUE(data);
    std::vector<std::string> names;
    for (const auto& member : *data) names.push_back(member.first);
    EXPECT_EQ(names, (std::vector<std::string>{"userPlayData", "encryptedKey", "encryptedIV", "plus", "minus"}));
    EXPECT_EQ((*data)[3].second, "3");
    EXPECT_EQ((*data)[4].second, "4");
    const json object = json::parse(SocketPlayWithFriend::PlayEndJson(*data));
    for (const auto& member : object) EXPECT_TRUE(member.is_string());

    const auto encryptedKey = key.DecryptOaepSha1(platform::Base64::Decode((*data)[1].second).Value());
    const auto encryptedIV = key.DecryptOaepSha1(platform::Base64::Decode((*data)[2].second).Value());
    ASSERT_TRUE(encryptedKey && encryptedIV);
    EXPECT_EQ(encryptedKey->size(), 32u);
    EXPECT_EQ(encryptedIV->size(), 16u);
    const std::string plain = Tonvale::Helper::DataEncryptor::AESDecrypt(platform::Base64::Decode((*data)[0].second).Value());
    EXPECT_EQ(plain, R"({"noteMode":1,"mode":0,"rank":7,"endState":3,"rate":987654,"score":14650,"miss":2,"good":5,"great":30,)"
                     R"("perfect":120,"maxCombo":140,"hp":75.0,"PackPk":1,"TrackPk":1,"MapPk":10,"lunaticMode":1})");

    // A public key that does not read gives no object.
    EXPECT_FALSE(connection->GetPlayEndData(ClearedTally(), 0, 0, Tonvale::Models::CourseTrack(kMapID), Tonvale::GameMode::NONE,
                                            Tonvale::IngameEndState::CLEAR, false, "<RSAKeyValue>"));
}

// From the host's room to both results: every relay, the energy step, the play's start with its key, the
// live scores, each player's own scoring and the other's result, and "outFriend" when the other leaves.
TEST_F(FriendRoomTest, TwoPlayersRunARoomFromCreateToTheirResults) {
    const std::string hostToken = SignUp("roomhost01");
    const std::string guestToken = SignUp("roomguest01");
    auto user = CurrentUserWith(hostToken);
    ASSERT_TRUE(RunTask(user->UpdateTracks()));
    ASSERT_TRUE(RunTask(user->UpdateMaps()));
    Tonvale::Helper::DataEncryptor::Init();
    auto connection = NewConnection();
    OtherPlayer other;
    const std::string code = OpenRoomWithOther(connection, other, guestToken);
    ASSERT_EQ(code.size(), 6u) << standIn.Log();
    EXPECT_EQ(SocketHelper::Socket(), connection);
    const int64_t guestPk = connection->UserProfileFriend->UserID;
    const int64_t hostPk = other.Last("joinRoom")->argument.at("UserPk").get<int64_t>();
    EXPECT_GT(guestPk, 0);
    EXPECT_GT(hostPk, 0);
    EXPECT_NE(guestPk, hostPk);
    EXPECT_EQ(other.Last("joinRoom")->argument.at("showThumbRating"), 1);

    // The room's channel, and the channel's address: this server.
    Tonvale::Api::ApiGetRoomInfo roomInfo(std::stoi(code), hostToken);
    ASSERT_TRUE(Run(roomInfo));
    EXPECT_EQ(roomInfo.ChannelID, 1);
    Tonvale::Api::ApiGetChannelInfo channel(roomInfo.ChannelID, hostToken);
    ASSERT_TRUE(Run(channel));
    EXPECT_EQ(channel.IPAddress, "127.0.0.1");
    EXPECT_EQ("http://127.0.0.1:" + std::to_string(channel.Port), standIn.Url());

    // The relays: text travels as text.
    connection->Emit("enterMain", "", true);
    connection->Emit("selectSong", std::to_string(kTrackID), true);
    connection->Emit("selectMode", "0", true);
    ASSERT_TRUE(StepReal([&] { return other.Last("selectMode") != nullptr; }));
    EXPECT_EQ(other.Last("enterMain")->argument, "");
    EXPECT_EQ(other.Last("selectSong")->argument, "1");
    EXPECT_EQ(other.Last("selectMode")->argument, "0");
    other.client->EmitString("selectMode", "0");
    other.client->EmitString("emoticon", "emoticon.hello");
    other.client->EmitString("ready", "");
    ASSERT_TRUE(Await("ready"));
    EXPECT_EQ(Last("selectMode"), "0");
    EXPECT_EQ(Last("emoticon"), "emoticon.hello");
    connection->Emit("ready", "", true);
    ASSERT_TRUE(StepReal([&] { return other.Last("ready") != nullptr; }));

    // Both can pay their own cost.
    ASSERT_TRUE(RunReal(connection->EmitAsync("enterPlayReady", std::to_string(kTrackID), true)));
    EXPECT_TRUE(Heard("goPlayReady")) << standIn.Log();
    ASSERT_TRUE(StepReal([&] { return other.Last("goPlayReady") != nullptr; }));

    // The play's start: each pays and gets the play's public key.
    ASSERT_TRUE(RunReal(connection->EmitAsync("playReady", "", true)));
    EXPECT_TRUE(Heard("playStart"));
    ASSERT_TRUE(StepReal([&] { return other.Last("playStart") != nullptr; }));
    ASSERT_TRUE(RunReal(connection->EmitAsync("playStart", "", true)));
    ASSERT_TRUE(Heard("startInfo")) << standIn.Log();
    const json startInfo = json::parse(*Last("startInfo"));
    EXPECT_EQ(startInfo.at("returnMoney").at("amount"), kEnergy - kPlayCost);
    const std::string publicKey = startInfo.at("publicKey").get<std::string>();
    EXPECT_EQ(publicKey.rfind("<RSAKeyValue><Modulus>", 0), 0u);
    other.client->EmitString("playStart", "");
    ASSERT_TRUE(StepReal([&] { return other.Last("startInfo") != nullptr; }));
    EXPECT_EQ(other.Last("startInfo")->argument.at("returnMoney").at("amount"), kEnergy - kPlayCost);

    // The running scores, an object both ways.
    connection->Emit("playInfo", Tonvale::Models::PlayWithFriendInfo(98.5f, 12345.0f).ToJson(), false);
    ASSERT_TRUE(StepReal([&] { return other.Last("playInfo") != nullptr; }));
    EXPECT_EQ(other.Last("playInfo")->argument, json::parse(R"({"Rate":98.5,"Score":12345})"));
    other.client->Emit("playInfo", json{{"Rate", 50.25}, {"Score", 400}});
    ASSERT_TRUE(Await("playInfo"));
    const auto friendInfo = Tonvale::Models::PlayWithFriendInfo::FromFriendMessage(*Last("playInfo"));
    ASSERT_TRUE(friendInfo);
    EXPECT_FLOAT_EQ(friendInfo->Rate, 50.25f);

    // The own result, encrypted: the server decrypts it, keeps the record and answers; the other hears it.
    const Tonvale::Models::CourseTrack course(kMapID);
    const auto hostEnd = connection->GetPlayEndData(ClearedTally(), 3, 4, course, Tonvale::GameMode::NONE,
                                                   Tonvale::IngameEndState::CLEAR, false, publicKey);
    ASSERT_TRUE(hostEnd);
    connection->Emit("playEnd", SocketPlayWithFriend::PlayEndJson(*hostEnd), false);
    ASSERT_TRUE(Await("playEnd")) << standIn.Log();
    const json ownScoring = json::parse(*Last("playEnd"));
    EXPECT_EQ(ownScoring.at("isNewRecord"), true);
    EXPECT_EQ(ownScoring.at("record").at("MapPk"), kMapID);
    EXPECT_EQ(ownScoring.at("record").at("score"), 14650);
    EXPECT_EQ(ownScoring.at("record").at("rate"), 987654);
    ASSERT_TRUE(StepReal([&] { return other.Last("playFriendEnd") != nullptr; }));
    const json hostResult = other.Last("playFriendEnd")->argument;
    EXPECT_EQ(hostResult.at("isNewRecord"), true);
    EXPECT_EQ(hostResult.at("previoudBestRecord"), json::parse(R"({"score":0,"rate":0})"));
    EXPECT_EQ(hostResult.at("record"), json::parse(R"({"lunaticMode":0,"mode":0,"rank":7,"endState":3,"rate":987654,"score":14650,
        "miss":2,"good":5,"great":30,"perfect":120,"maxCombo":140,"plus":3,"minus":4})"));

    // The other's result reaches the host as "playFriendEnd".
    const auto guestEnd = connection->GetPlayEndData(Tonvale::Models::JudgementTally{}, 0, 0, course, Tonvale::GameMode::NONE,
                                                    Tonvale::IngameEndState::DEAD, false, publicKey);
    ASSERT_TRUE(guestEnd);
    other.client->EmitJsonText("playEnd", SocketPlayWithFriend::PlayEndJson(*guestEnd));
    ASSERT_TRUE(Await("playFriendEnd")) << standIn.Log();
    ASSERT_TRUE(StepReal([&] { return other.Last("playEnd") != nullptr; }));
    EXPECT_EQ(other.Last("playEnd")->argument.at("isNewRecord"), false);
    const auto guestResult = Tonvale::Models::PlayWithFriendFriendRecord::FromFriendMessage(*Last("playFriendEnd"));
    ASSERT_TRUE(guestResult);
    EXPECT_FALSE(guestResult->IsNewRecord);
    EXPECT_EQ(guestResult->EndState, Tonvale::IngameEndState::DEAD);

    // Leaving is a disconnect: the other player hears "outFriend".
    other.client->Disconnect();
    ASSERT_TRUE(Await("outFriend")) << standIn.Log();
    EXPECT_TRUE(connection->IsConnected());
}

// The guest joins by code: a wrong code is "noRooms" and the connection stays for the next try; a third
// player finds the room full.
TEST_F(FriendRoomTest, TheGuestJoinsByCodeAndAThirdPlayerFindsTheRoomFull) {
    OtherPlayer host;
    std::string code;
    auto connection = JoinOthersRoom(host, "roomhost02", "roomguest02", code, true);
    ASSERT_TRUE(connection) << standIn.Log();
    EXPECT_TRUE(Heard("noRooms"));
    ASSERT_TRUE(Heard("joinRoom"));
    ASSERT_NE(connection->UserProfileFriend, nullptr);
    EXPECT_GT(connection->UserProfileFriend->UserID, 0);
    ASSERT_TRUE(StepReal([&] { return host.Last("joinRoom") != nullptr; }));

    OtherPlayer third;
    third.Connect(standIn.Url(), SignUp("roomthird02"));
    ASSERT_TRUE(StepReal([&] { return third.Last("connected") != nullptr; }));
    third.client->EmitString("joinRoom", code);
    ASSERT_TRUE(StepReal([&] { return third.Last("fullRoom") != nullptr; }));

    // The host leaves: the room ends and the guest hears it.
    host.client->Disconnect();
    ASSERT_TRUE(Await("outFriend"));
}

// The same account connecting again elsewhere: the first connection hears "duplicatedConnect".
TEST_F(FriendRoomTest, ASecondConnectOfTheAccountIsToldToTheFirst) {
    const std::string token = SignUp("roomtwice01");
    CurrentUserWith(token);
    auto connection = NewConnection();
    ASSERT_TRUE(Connect(connection));
    OtherPlayer elsewhere;
    elsewhere.Connect(standIn.Url(), token);
    ASSERT_TRUE(Await("duplicatedConnect")) << standIn.Log();
    EXPECT_TRUE(StepReal([&] { return elsewhere.Last("connected") != nullptr; }));
}

// Without a valid account token the room server refuses the connect: no "connected", and the failed
// connection is closed and forgotten.
TEST_F(FriendRoomTest, AConnectWithoutAValidTokenIsRefused) {
    CurrentUserWith("not-a-token");
    auto connection = NewConnection();
    EXPECT_FALSE(Connect(connection));
    EXPECT_FALSE(Heard("connected"));
    EXPECT_EQ(SocketHelper::Socket(), nullptr);
    EXPECT_EQ(standIn.LogLines("refused: no valid account token").size(), 1u) << standIn.Log();

    // The next connect, signed in, starts clean.
    CurrentUserWith(SignUp("roomtoken01"));
    auto next = NewConnection();
    EXPECT_TRUE(Connect(next)) << standIn.Log();
    EXPECT_EQ(SocketHelper::Socket(), next);
}

// A player short of energy: the other is asked to pay both; a yes settles the cost on the server, which the
// players' echo only acknowledges, and a no goes back to the one who waits.
TEST_F(FriendRoomTest, APlayerShortOfEnergyWaitsWhileTheOtherIsAskedToPayBoth) {
    OtherPlayer host;
    std::string code;
    auto connection = JoinOthersRoom(host, "roomhost03", "roomguest03", code, false);
    ASSERT_TRUE(connection) << standIn.Log();
    host.client->EmitString("selectSong", std::to_string(kTrackID));

    // The host pays both plays until it holds less than one play's cost.
    for (int64_t held = kEnergy; held >= 2 * kPlayCost; held -= 2 * kPlayCost) {
        SCOPED_TRACE(held);
        heard.clear();
        host.heard.clear();
        host.client->EmitString("energyRequestAccept", "");
        ASSERT_TRUE(Await("energyRequestAccept")) << standIn.Log();
        EXPECT_EQ(Last("energyRequestAccept"), "0");
        ASSERT_TRUE(StepReal([&] { return host.Last("energyRequestAccept") != nullptr; }));
        EXPECT_EQ(host.Last("energyRequestAccept")->argument, std::to_string(2 * kPlayCost));
        host.client->EmitString("playReady", "");
        ASSERT_TRUE(Await("playStart"));
        ASSERT_TRUE(RunReal(connection->EmitAsync("playStart", "", true)));
        EXPECT_TRUE(json::parse(*Last("startInfo")).at("returnMoney").is_null());  // the guest paid nothing
        host.client->EmitString("playStart", "");
        ASSERT_TRUE(StepReal([&] { return host.Last("startInfo") != nullptr; }));
        EXPECT_EQ(host.Last("startInfo")->argument.at("returnMoney").at("amount"), held - 2 * kPlayCost);
    }

    // Now the host is short: the guest is asked, the host waits. A no goes back to the host.
    heard.clear();
    host.heard.clear();
    host.client->EmitString("enterPlayReady", std::to_string(kTrackID));
    ASSERT_TRUE(Await("energyRequest")) << standIn.Log();
    ASSERT_TRUE(StepReal([&] { return host.Last("waitingResponse") != nullptr; }));
    connection->Emit("energyRequestReject", "", true);
    ASSERT_TRUE(StepReal([&] { return host.Last("energyRequestReject") != nullptr; }));

    // A yes: the guest pays both, the host nothing.
    heard.clear();
    host.heard.clear();
    host.client->EmitString("enterPlayReady", std::to_string(kTrackID));
    ASSERT_TRUE(Await("energyRequest"));
    ASSERT_TRUE(RunReal(connection->EmitAsync("energyRequestAccept", "", true)));
    EXPECT_EQ(Last("energyRequestAccept"), std::to_string(2 * kPlayCost));
    ASSERT_TRUE(StepReal([&] { return host.Last("energyRequestAccept") != nullptr; }));
    EXPECT_EQ(host.Last("energyRequestAccept")->argument, "0");
    connection->Emit("setPlayCost", *Last("energyRequestAccept"), true);
    host.client->EmitString("setPlayCost", "0");
    host.client->EmitString("playReady", "");
    ASSERT_TRUE(Await("playStart"));
    ASSERT_TRUE(RunReal(connection->EmitAsync("playStart", "", true)));
    EXPECT_EQ(json::parse(*Last("startInfo")).at("returnMoney").at("amount"), kEnergy - 2 * kPlayCost);
    EXPECT_TRUE(standIn.LogLines("acknowledged the play cost").empty()) << standIn.Log();

    // Neither can pay for both any more: "NotEnoughEnergy" to both.
    heard.clear();
    host.heard.clear();
    for (int round = 0; round < 2; ++round) {
        host.client->EmitString("enterPlayReady", std::to_string(kTrackID));
        ASSERT_TRUE(Await("energyRequest"));
        heard.clear();
        ASSERT_TRUE(RunReal(connection->EmitAsync("energyRequestAccept", "", true)));
        host.client->EmitString("playReady", "");
        ASSERT_TRUE(Await("playStart"));
        ASSERT_TRUE(RunReal(connection->EmitAsync("playStart", "", true)));
        heard.clear();
    }
    host.client->EmitString("enterPlayReady", std::to_string(kTrackID));
    ASSERT_TRUE(Await("NotEnoughEnergy")) << standIn.Log();
    ASSERT_TRUE(StepReal([&] { return host.Last("NotEnoughEnergy") != nullptr; }));
}

}  // namespace
