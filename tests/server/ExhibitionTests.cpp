// The stand-in server's exhibition statistics upload: taken only with its upload password and an
// exhibition key, and never with the password in its log.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "net/festival/ApiExhibitionStatisticRegister.h"
#include "net/WebResponse.h"
#include "server/StandInServerTestKit.h"

namespace {

using standin::StandInServerTest;
using Tonvale::Api::ApiExhibitionStatisticRegister;

constexpr const char* kPassword = "kiosk-upload-pw-18";

// The upload password is handed over through the process environment, which outlives a single
// test, so SetUp and TearDown set and remove it around the base fixture's own steps.
class StandInExhibitionTest : public StandInServerTest {
protected:
    void SetUp() override {
        // Comes before the base SetUp so the variable exists when that runs; the final 1 replaces
        // any value already set.
        setenv("TONVALE_EXHIBITION_UPLOAD_PASSWORD", kPassword, 1);
        StandInServerTest::SetUp();
        if (HasFatalFailure()) return;
        token = SignUp();
    }
    void TearDown() override {
        StandInServerTest::TearDown();
        // Removed so that later tests in the same process do not inherit it.
        unsetenv("TONVALE_EXHIBITION_UPLOAD_PASSWORD");
    }
    std::string token;
};

TEST_F(StandInExhibitionTest, TheLogIsTakenWithThePasswordAndRefusedWithoutIt) {
    ApiExhibitionStatisticRegister upload(kPassword, "mapPK,trackPK,\n1,2,", "expo-2022", token);
    Expect(upload);
    // The text has one line break and none at its end, which counts as 2 lines.
    EXPECT_EQ(standIn.LogLines("exhibition statistics: 2 lines for \"expo-2022\"").size(), 1u);

    struct Case {
        const char* name;
        std::string password;
        std::string exhibition;
        std::string token;
        const char* refusal;
    };
    // Each case spoils one value and keeps the rest valid, so the refusal names its cause. The
    // first password differs only in its last character, the second is a mere prefix of the right
    // one.
    const std::vector<Case> cases = {
        {"a wrong password", "kiosk-upload-pw-19", "expo-2022", token, "The upload password is wrong."},
        {"a short password", "kiosk", "expo-2022", token, "The upload password is wrong."},
        {"no exhibition key", kPassword, "", token, "The exhibition key is missing or too long."},
    };
    for (const Case& c : cases) {
        ApiExhibitionStatisticRegister refused(c.password, "x", c.exhibition, c.token);
        SCOPED_TRACE(c.name);
        Expect(refused, c.refusal);
    }
    // Runs last, so it covers the log of the accepted upload and of the refused ones.
    EXPECT_EQ(standIn.Log().find(kPassword), std::string::npos);
}

}  // namespace
