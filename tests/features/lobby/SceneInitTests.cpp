// The start-up scene: its settings, the weekly notification-permission request and the order in which
// it hands over to the title scene.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/input/InputActions.h"
#include "features/lobby/signin/SceneInit.h"
#include "features/lobby/signin/SceneLogin2.h"
#include "frame/FrameTestKit.h"
#include "frame/localisation/L.h"
#include "frame/scenes/SceneManager.h"
#include "frame/settings/UserConfigs.h"
#include "engine/core/Logger.h"
#include "platform/services/DeviceServices.h"
#include "platform/services/FakeEventService.h"
#include "platform/services/FakePushMessaging.h"
#include "platform/services/Permissions.h"
#include "ui/kit/widgets/AnimationController.h"

namespace {

using frametest::FrameTest;
using Tonvale::UserConfigs;
using Tonvale::UI::SceneInit;
using VodiVoza::UI::SceneManager;

// Android has this runtime permission from API level 33 on. The tests use the same text to grant
// it and to check what was requested.
constexpr const char* kNotifications = "android.permission.POST_NOTIFICATIONS";

// Permissions that note the stored hour stamp at the moment each request is made.
class StampNotingPermissions : public platform::IPermissions {
public:
    // Looks only at the set a test has filled; a refused request leaves it unchanged, so the same
    // permission can be asked for again in the next row.
    bool IsGranted(const std::string& permission) const override { return granted.count(permission) > 0; }
    void Request(const std::string& permission, std::function<void(bool)> done) override {
        requests.push_back(permission);
        stampAtRequest.push_back(UserConfigs::IgnoreAndroidNotification.Value());
        if (done) done(false);
    }
    std::set<std::string> granted;
    std::vector<std::string> requests;
    std::vector<int32_t> stampAtRequest;
};

// January 2024 only, in UTC with whole minutes. 1 January 2024 is day 19723 after 1970, and 19723
// * 24 = 473352, the hour stamp that the tests below expect.
engine::DateTime At(int day, int hour, int minute) {
    return engine::DateTime(2024, 1, day, hour, minute, 0, engine::DateTimeKind::Utc);
}

// Sets up a device where nothing but the stored stamp can hold the request back: Android, the
// lowest level that has the permission, and nothing granted. A test then changes one condition at
// a time.
class PermissionStep : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        platform::DeviceServices::SetPermissions(permissions);
        engine::Application::SetPlatformOverride("Android");
        engine::Application::SetAndroidApiLevelOverride(33);
    }
    // Runs the step to its end: half a second, then until the focus is back.
    void RunStep() {
        bool ended = false;
        // The flag goes in as a parameter and not as a capture: a coroutine copies its parameters
        // into its own frame, while captures stay behind in the lambda object.
        auto task = [](bool* done) -> engine::Task<void> {
            co_await SceneInit::CheckAndroidPermissionNotification();
            *done = true;
        };
        engine::Run(task(&ended));
        // A failed ASSERT leaves this helper only, so the calling test carries on with its own
        // checks. The 120 frames have to cover the half second as well as the wait for the focus.
        ASSERT_TRUE(host.StepUntil([&] { return ended; }, 120));
    }
    std::shared_ptr<StampNotingPermissions> permissions = std::make_shared<StampNotingPermissions>();
};

TEST_F(PermissionStep, TheHourStampCountsWholeLocalHoursSince1970) {
    // Half past midnight shows that the part hour is dropped: 473352.5 hours are stored as 473352.
    // The expected number is the UTC count, so it holds only while local time in the test equals
    // UTC.
    engine::Clock::SetFixed(At(1, 0, 30));
    UserConfigs::SetIgnoreEventTimeToNow(UserConfigs::IgnoreAndroidNotification);
    EXPECT_EQ(UserConfigs::IgnoreAndroidNotification.Value(), 473352);
    // Seven days on, the stamp would be 473352 + 168 = 473520. Exactly 168 hours is still too
    // early, because the rule wants more than a week.
    engine::Clock::SetFixed(At(8, 0, 30));
    EXPECT_EQ(UserConfigs::GetIgnoreTimeHours(UserConfigs::IgnoreAndroidNotification), 168);
    EXPECT_FALSE(UserConfigs::IsShowAndroidPermissionNotification(UserConfigs::IgnoreAndroidNotification));
    // Half an hour later the whole-hour count moves to 473521, which makes 169 hours, the first
    // value that lets the request through.
    engine::Clock::SetFixed(At(8, 1, 0));
    EXPECT_TRUE(UserConfigs::IsShowAndroidPermissionNotification(UserConfigs::IgnoreAndroidNotification));
}

TEST_F(PermissionStep, AsksAtMostOnceAWeekAndStampsBeforeAsking) {
    struct Case {
        const char* name;
        engine::DateTime now;
        int32_t stored;
        bool asks;
    };
    const Case cases[] = {
        {"first start", At(1, 0, 30), 0, true},
        {"168 hours later", At(8, 0, 30), 473352, false},
        {"169 hours later", At(8, 1, 0), 473352, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The permission object lives as long as the fixture, so both lists are emptied or a row
        // would see the requests of the row before.
        permissions->requests.clear();
        permissions->stampAtRequest.clear();
        engine::Clock::SetFixed(c.now);
        UserConfigs::IgnoreAndroidNotification.SetValue(c.stored);
        RunStep();
        if (!c.asks) {
            EXPECT_TRUE(permissions->requests.empty());
            // A step that does not ask must leave the stamp alone. If it wrote one, every start
            // would push the next request another week away.
            EXPECT_EQ(UserConfigs::IgnoreAndroidNotification.Value(), c.stored);
            continue;
        }
        ASSERT_EQ(permissions->requests, std::vector<std::string>{kNotifications});
        const int32_t now = UserConfigs::IgnoreAndroidNotification.Value();
        // The stamp seen during the request equals the one left at the end, so it was written
        // before asking and not touched afterwards. A player who quits during the dialog is
        // therefore not asked again at the next start.
        EXPECT_EQ(permissions->stampAtRequest, std::vector<int32_t>{now});
        EXPECT_NE(now, c.stored);
    }
}

TEST_F(PermissionStep, AnOlderSystemAGrantedPermissionOrAnotherPlatformIsNeverAsked) {
    struct Case {
        const char* name;
        const char* platform;
        int32_t level;
        bool granted;
    };
    const Case cases[] = {
        {"API level 32", "Android", 32, false},
        {"granted", "Android", 34, true},
        {"desktop", "LinuxPlayer", 33, false},
    };
    engine::Clock::SetFixed(At(1, 0, 30));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Application::SetPlatformOverride(c.platform);
        engine::Application::SetAndroidApiLevelOverride(c.level);
        permissions->granted.clear();
        if (c.granted) permissions->granted.insert(kNotifications);
        // With 0 stored the weekly rule would allow the request, as in the first start above, so
        // only the condition named by the row can stop it.
        UserConfigs::IgnoreAndroidNotification.SetValue(0);
        RunStep();
        EXPECT_TRUE(permissions->requests.empty());
        // The stamp stays 0, so the week has not begun and the request can still come once the
        // condition changes.
        EXPECT_EQ(UserConfigs::IgnoreAndroidNotification.Value(), 0);
    }
}

TEST_F(PermissionStep, TheStepWaitsHalfASecondAndThenForTheFocus) {
    engine::Clock::SetFixed(At(1, 0, 30));
    bool ended = false;
    auto task = [](bool* done) -> engine::Task<void> {
        co_await SceneInit::CheckAndroidPermissionNotification();
        *done = true;
    };
    // The focus is taken away before the step starts. One second is longer than the fixed half
    // second, so if the step is still running then, it is the focus that holds it.
    host.Focus(false);
    engine::Run(task(&ended));
    host.StepSeconds(1.0);
    EXPECT_FALSE(ended);  // the system dialog still has the focus
    host.Focus(true);
    host.Step(2);
    EXPECT_TRUE(ended);
}

TEST_F(FrameTest, StartUpSetsTheFrameRateAndTurnsAutoPlayOff) {
    // Both settings are stored before the start, because the scene reads them while it starts. The
    // frame rate also becomes the input polling frequency, and auto play is switched off even when
    // it was saved as on.
    UserConfigs::TargetFrameRate.SetValue(120);
    UserConfigs::AutoMode.SetValue(true);
    StartGame();
    EXPECT_EQ(engine::Time::TargetFrameRate(), 120);
    EXPECT_EQ(engine::InputSystem::pollingFrequency(), 120.0f);
    EXPECT_FALSE(UserConfigs::AutoMode.Value());
}

// The title opens only once the fonts, the splash, the texts and the audio-clock check are through.
TEST_F(FrameTest, TheTitleOpensOnlyAfterTheSplashTheTextsAndTheAudioCheck) {
    struct Seen {
        bool splashPlaying = true;
        bool textsLoaded = false;
        bool dspCheckAllowed = false;
        double at = 0.0;
    };
    std::vector<Seen> atSwitch;
    SceneInit* init = nullptr;
    const double start = engine::TestHost::Now();
    // Subscribed before the start so that neither the start-up scene nor the title is missed. The
    // values are read inside the callback, at the moment of the switch; after StartGame returns
    // they could already have moved on.
    auto subscription = SceneManager::OnSceneChangedObservable().Subscribe([&](const engine::Ref<VodiVoza::UI::Scene>& scene) {
        if (auto* opened = dynamic_cast<SceneInit*>(scene.Get())) init = opened;
        if (!dynamic_cast<Tonvale::UI::SceneLogin2*>(scene.Get())) return;
        Seen seen;
        seen.splashPlaying = init && init->AnimationInit && init->AnimationInit->IsPlaying();
        seen.textsLoaded = Tonvale::L::IsInitialized();
        seen.dspCheckAllowed = SceneManager::IsCanCheckDspTime;
        seen.at = engine::TestHost::Now() - start;
        atSwitch.push_back(seen);
    });
    StartGame();
    // Exactly one switch to the title is allowed, and the ASSERT also guards the indexing below.
    ASSERT_EQ(atSwitch.size(), 1u);
    EXPECT_FALSE(atSwitch[0].splashPlaying);
    EXPECT_TRUE(atSwitch[0].textsLoaded);
    EXPECT_TRUE(atSwitch[0].dspCheckAllowed);
    EXPECT_GE(atSwitch[0].at, 0.25);  // the whole splash clip has played
}

// Push messaging: an available service switches event collection on and gets the two handlers, which
// log without the token; an unavailable one only writes an error line.
class PushStartUp : public FrameTest {
protected:
    void StartWithPush(platform::DependencyStatus status) {
        // The sink goes in before the start so that the lines written during start-up are
        // collected too.
        engine::Logger::SetSink([this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
        push->Status = status;
        // Collection starts switched off, so finding it on afterwards proves that start-up did it.
        events->CollectionEnabled = false;
        platform::DeviceServices::SetPush(push);
        platform::DeviceServices::SetEvents(events);
        StartGame();
        // Token and message are sent whatever the status is. In the unavailable case the missing
        // log line then shows that no handler wrote one, and not merely that nothing arrived.
        push->ReceiveToken("registration-secret");
        push->Receive(platform::PushMessage{"sender-7", "title", "body", {}});
        // The sink holds a pointer to this fixture, so it is taken out before the fixture goes
        // away.
        engine::Logger::SetSink(nullptr);
    }
    bool Logged(const std::string& part) const {
        for (const auto& line : lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    // The fixture keeps its own share of both fakes, to drive them and read them after they were
    // handed to the device services.
    std::shared_ptr<platform::FakePushMessaging> push = std::make_shared<platform::FakePushMessaging>();
    std::shared_ptr<platform::FakeEventService> events = std::make_shared<platform::FakeEventService>();
    std::vector<std::string> lines;
};

TEST_F(PushStartUp, AnAvailableServiceCollectsAndLogsWithoutTheToken) {
    StartWithPush(platform::DependencyStatus::Available);
    EXPECT_EQ(push->CheckCount, 1);
    EXPECT_TRUE(events->CollectionEnabled);
    EXPECT_TRUE(Logged("Received a new message from: sender-7"));
    // Read together with the next check: the arrival of the token is logged, but its value is not.
    EXPECT_TRUE(Logged("push registration token"));
    EXPECT_FALSE(Logged("registration-secret"));
}

TEST_F(PushStartUp, AMissingDependencyOnlyWritesAnErrorLine) {
    StartWithPush(platform::DependencyStatus::UnavailableMissing);
    EXPECT_EQ(push->CheckCount, 1);
    EXPECT_FALSE(events->CollectionEnabled);
    EXPECT_TRUE(Logged("push messaging dependencies"));
    EXPECT_FALSE(Logged("Received a new message"));
    EXPECT_TRUE(Current<Tonvale::UI::SceneLogin2>());  // start-up went on
}

}  // namespace
