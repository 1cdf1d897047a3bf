// The request diagnostics against a loopback server: the probes' shapes, a loss run's report and the
// gzip probe's check.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

#include "features/developer/RequestDiagnostics.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "net/ApiTestKit.h"
#include "net/developer/ApiDiagnostics.h"
#include "platform/Base64.h"
#include "platform/Gzip.h"
#include "ui/kit/text/CRichText.h"

namespace {

using Tonvale::RequestDiagnostics;
using Tonvale::UI::PopupAlert;
using Tonvale::UI::PopupManager;

class RequestDiagnosticsTest : public apitest::ApiTest {
protected:
    void SetUp() override {
        ApiTest::SetUp();
        StartGame();
    }
    // Null both when no popup is open and when the current one is of another kind, so a test can
    // wait on it until the alert shows.
    static PopupAlert* Alert() { return dynamic_cast<PopupAlert*>(PopupManager::GetCurrentPopup()); }
    // Counts by path prefix, which keeps requests made while the game starts out of the number.
    std::size_t LossRequests() const {
        std::size_t count = 0;
        for (const auto& request : server.Requests())
            if (request.Path.rfind("/api/test/loss/", 0) == 0) ++count;
        return count;
    }
};

// The two numbers differ so that a swap would show in the path: the run comes first, then the
// request's number.
TEST_F(RequestDiagnosticsTest, TheProbesAreTokenlessGets) {
    ExpectShapes({
        {"loss", apitest::Make<Tonvale::Api::ApiLossTest>(3, 41, std::string()), "GET", "/api/test/loss/3/41", {}, std::nullopt, 30},
        {"gzip", apitest::Make<Tonvale::Api::ApiGZipTest>(), "GET", "/api/test/gzip", {}, std::nullopt, 30},
    });
}

// A count of 5 sends numbers 0 to 4. Numbers 1 and 3 get different error codes to show that either
// one counts as a loss.
TEST_F(RequestDiagnosticsTest, ALossRunListsTheNumbersWithoutASuccessfulReplyInOrder) {
    server.On("GET", "/api/test/loss/7/1", apitest::Reply(nlohmann::json::object(), 400));
    server.On("GET", "/api/test/loss/7/3", apitest::Reply(nlohmann::json::object(), 404));
    for (int i : {0, 2, 4}) server.On("GET", "/api/test/loss/7/" + std::to_string(i), apitest::Reply(nlohmann::json::object()));
    ASSERT_TRUE(RunTask(RequestDiagnostics::APITest(7, 5, 0.05f)));
    ASSERT_TRUE(StepUntil([] { return Alert() != nullptr; }));
    // Entries are appended directly after "test end." with a trailing space each, so the exact
    // text also fixes their order.
    EXPECT_EQ(Alert()->TxtContent->GetText(), "test end.err : 1 err : 3 ");
    EXPECT_EQ(LossRequests(), 5u);
}

// With a count of zero the report still appears, just without entries.
TEST_F(RequestDiagnosticsTest, AnEmptyRunSendsNothingAndEndsAtOnce) {
    ASSERT_TRUE(RunTask(RequestDiagnostics::APITest(7, 0, 0.05f)));
    ASSERT_TRUE(StepUntil([] { return Alert() != nullptr; }));
    EXPECT_EQ(Alert()->TxtContent->GetText(), "test end.");
    EXPECT_EQ(LossRequests(), 0u);
}

TEST_F(RequestDiagnosticsTest, TheGzipProbeUnpacksTheServersTextAndLogsWhetherItMatches) {
    // Text outside ASCII shows that multi-byte characters survive the packing and the JSON.
    const std::string text = "gzip probe · 압축 시험 · 圧縮テスト";
    struct Case { const char* name; std::string packed; bool same; };
    const Case cases[] = {
        {"matching", text, true},
        {"altered", text + "!", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the "ori" line of the first case could satisfy the check in the second.
        log.clear();
        // The packed bytes travel as Base64 because JSON can't carry raw binary; the probe has to
        // undo both layers.
        server.On("GET", "/api/test/gzip",
                  apitest::Reply({{"testoriginal", text}, {"testgzip", platform::Base64::Encode(platform::Gzip::Compress(c.packed))}}));
        Tonvale::Api::ApiGZipTest probe;
        ASSERT_TRUE(Run(probe));
        ASSERT_TRUE(probe.Released.has_value());
        EXPECT_EQ(*probe.Released, c.packed);
        // A mismatch is a result and not a failure: the altered case still unpacks and differs
        // from the original by its final "!".
        EXPECT_EQ(probe.IsSame, c.same);
        EXPECT_NE(log.find("ori : " + text), std::string::npos);
        EXPECT_TRUE(log.ends_with(c.same ? "True\n" : "False\n")) << log;
    }
}

}  // namespace
