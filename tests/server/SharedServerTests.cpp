// The stand-in server shared by the tests of a fixture: the next test takes over the same running server,
// reads only what the server logged since, and signs up an account of its own; a stop ends it for every
// sharer, and the next start brings it back on the same data folder.

#include <gtest/gtest.h>

#include <string>

#include "net/account/ApiGetToken.h"
#include "net/account/ApiSignUp.h"
#include "net/ServerHosts.h"
#include "platform/net/HttpClient.h"
#include "server/StandInServerTestKit.h"

namespace {

class StandInSharedServer : public standin::StandInServerTest {
protected:
    StandInSharedServer() { shareTheServer = true; }

    // Another test's object taking the server over as SetUp does.
    void TakeOver(tests::StandInServer& next) {
        next.SwitchSampleEventsOff(runningSamples);
        next.ShareWithTheProcess(::testing::UnitTest::GetInstance()->current_test_suite()->name());
        ASSERT_EQ(next.Start(serverArguments), "");
    }
};

TEST_F(StandInSharedServer, TheNextTestTakesTheRunningServerOverWithAFreshLogAndAccountsOfItsOwn) {
    ASSERT_FALSE(SignUp().empty());
    const std::string first = accountId;
    ASSERT_EQ(standIn.LogLines("signed up").size(), 1u) << standIn.Log();
    const std::string url = standIn.Url();
    const std::string folder = standIn.DataFolder();
    standIn.Leave();

    tests::StandInServer next(tests::TestFolders::Root() + "/unused");
    TakeOver(next);
    EXPECT_EQ(next.Url(), url) << "the same server, not a new one";
    EXPECT_EQ(next.DataFolder(), folder);
    EXPECT_TRUE(next.LogLines("signed up").empty()) << "the earlier test's lines: " << next.Log();
    // The earlier test's account stands: the world is shared, and a new default account is another.
    Tonvale::Api::ApiSignUp again(first, "password123");
    ASSERT_TRUE(Run(again));
    EXPECT_FALSE(again.Response->IsSucceed) << first << " was signed up twice";
    ASSERT_FALSE(SignUp().empty());
    EXPECT_NE(accountId, first);
    EXPECT_EQ(next.LogLines("signed up").size(), 1u) << next.Log();
    next.Leave();
    EXPECT_TRUE(standIn.Shared());
}

TEST_F(StandInSharedServer, AStopEndsItForEverySharerAndTheNextStartKeepsItsData) {
    ASSERT_FALSE(SignUp().empty());
    const std::string id = accountId;
    tests::StandInServer other(tests::TestFolders::Root() + "/unused");
    TakeOver(other);
    standIn.Stop();
    EXPECT_FALSE(other.Running());
    ASSERT_EQ(standIn.Start(serverArguments), "");
    EXPECT_TRUE(other.Running());
    platform::HttpClient::Reset();  // no connection kept alive to the old process
    ASSERT_TRUE(Tonvale::ServerHosts::SetServer(standIn.Url()));
    Tonvale::Api::ApiGetToken login(id, "password123");
    ASSERT_TRUE(Run(login));
    EXPECT_TRUE(login.Response->IsSucceed) << login.Response->Message << "\n" << standIn.Log();
    other.Leave();
}

}  // namespace
