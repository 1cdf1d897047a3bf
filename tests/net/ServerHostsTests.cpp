/*
 * Checks how one server address takes over from the separate API and content hosts, how URLs are
 * then told apart, and how the address is read from the environment. ServerHosts keeps its hosts
 * in static state that outlives a test, so the first two tests set the hosts they rely on before
 * they assert anything.
 */
#include "net/ServerHosts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using Tonvale::ServerHosts;

TEST(ServerHosts, OneServerForTheRunTakesTheBuildsHostsPlace) {
    struct Case {
        const char* url;
        bool taken;
        // Null in the refused rows, where the expectations below pick the earlier hosts instead.
        const char* base;  // both hosts afterwards
    };
    const Case cases[] = {
        {"http://127.0.0.1:8080", true, "http://127.0.0.1:8080"},
        {"http://127.0.0.1:8080/", true, "http://127.0.0.1:8080"},
        {"https://game.example/tonvale//", true, "https://game.example/tonvale"},
        {"http://localhost", true, "http://localhost"},
        {"127.0.0.1:8080", false, nullptr},
        {"ftp://127.0.0.1", false, nullptr},
        {"http://", false, nullptr},
        {"http://:8080", false, nullptr},
        {"http://host/a?b=c", false, nullptr},
        {"http://host/a#b", false, nullptr},
        {"http://user@host", false, nullptr},
        {"http://ho st", false, nullptr},
        {"", false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // Two different hosts are put back before every row, so a refused address must leave both
        // as they were and a taken one cannot pass on the previous row's result.
        ServerHosts::Set("https://api.before", "https://content.before");
        EXPECT_EQ(ServerHosts::SetServer(c.url), c.taken);
        EXPECT_EQ(ServerHosts::ApiBaseUrl(), c.taken ? c.base : "https://api.before");
        EXPECT_EQ(ServerHosts::ContentBaseUrl(), c.taken ? c.base : "https://content.before");
    }
}

// One server for both keeps the API and the content apart by path: the token goes to the API only, and only
// the content's downloads are spared the network-error alert.
TEST(ServerHosts, OneServerTellsTheApiAndTheContentApartByPath) {
    struct Case {
        const char* url;
        bool api;
        bool apiHost;
        bool content;
    };
    // The last row differs from the first only in its port, 9090 against 8080, and belongs to
    // neither side.
    const Case cases[] = {
        {"http://127.0.0.1:8080/api/user/me", true, true, false},
        {"http://127.0.0.1:8080/audfiles/a.ogg", false, false, true},
        {"http://127.0.0.1:8080/iconfiles/atlas.png", false, false, true},
        {"http://127.0.0.1:9090/api/user/me", false, false, false},
    };
    ASSERT_TRUE(ServerHosts::SetServer("http://127.0.0.1:8080"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(ServerHosts::IsApiUrl(c.url), c.api);
        EXPECT_EQ(ServerHosts::IsApiHost(c.url), c.apiHost);
        EXPECT_EQ(ServerHosts::IsContentUrl(c.url), c.content);
    }
    // Hosts of their own behave as before.
    ServerHosts::Set("https://api.example", "https://content.example");
    EXPECT_TRUE(ServerHosts::IsApiHost("https://api.example/api/initialinfo"));
    // With separate hosts the path no longer decides: /other counts as the API host just as /api/
    // does.
    EXPECT_TRUE(ServerHosts::IsApiHost("https://api.example/other"));
    EXPECT_FALSE(ServerHosts::IsContentUrl("https://api.example/api/initialinfo"));
    EXPECT_TRUE(ServerHosts::IsContentUrl("https://content.example/audfiles/a.ogg"));
    EXPECT_FALSE(ServerHosts::IsApiHost("https://content.example/audfiles/a.ogg"));
}

TEST(ServerHosts, TheEnvironmentNamesTheServer) {
    unsetenv(ServerHosts::ServerEnvironmentVariable);
    EXPECT_FALSE(ServerHosts::ServerFromEnvironment());
    // A variable that is set but empty counts as no server at all.
    setenv(ServerHosts::ServerEnvironmentVariable, "", 1);
    EXPECT_FALSE(ServerHosts::ServerFromEnvironment());
    setenv(ServerHosts::ServerEnvironmentVariable, "http://127.0.0.1:7000", 1);
    EXPECT_EQ(ServerHosts::ServerFromEnvironment(), "http://127.0.0.1:7000");
    // The environment belongs to the whole process, so the variable must not stay behind for later
    // tests.
    unsetenv(ServerHosts::ServerEnvironmentVariable);
}

}  // namespace
