/*
 * Runs the desktop device services without a real device behind them and checks what they report
 * through callbacks, log lines and files. Ads and notifications move on while a TestHost steps
 * frames, so the tests step by hand and compare what happened up to then. The analytics and
 * notification tests read back the files written to the persistent test folder. The last tests
 * check the DeviceServices holder, whose services can be replaced and reset, and the fakes, which
 * let a test decide the outcome and, for several of them, when it arrives.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Logger.h"
#include "engine/core/TestHost.h"
#include "platform/Files.h"
#include "platform/services/AnalyticsLog.h"
#include "platform/services/DesktopAdService.h"
#include "platform/services/DesktopAnalyticsService.h"
#include "platform/services/DesktopClipboard.h"
#include "platform/services/DesktopEventService.h"
#include "platform/services/DesktopGamesService.h"
#include "platform/services/DesktopHaptics.h"
#include "platform/services/DesktopLocalNotifications.h"
#include "platform/services/DesktopNetworkReachability.h"
#include "platform/services/DesktopPermissions.h"
#include "platform/services/DesktopPushMessaging.h"
#include "platform/services/DesktopShareSheet.h"
#include "platform/services/DeviceServices.h"
#include "platform/services/FakeAdService.h"
#include "platform/services/FakeEventService.h"
#include "platform/services/FakeGamesService.h"
#include "platform/services/FakeLocalNotifications.h"
#include "platform/services/FakePermissions.h"
#include "platform/services/FakePushMessaging.h"
#include "platform/services/FakeShareSheet.h"
#include "support/TestFolders.h"

namespace {

using namespace platform;

// Keeps the log lines of a test.
class LogLines {
public:
    // Lines are kept from here on, so it has to be created before the code whose output is
    // checked.
    LogLines() {
        engine::Logger::SetSink([this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    // Matches a part of a line, so a check need not know the whole text of the log entry.
    bool Contains(std::string_view part) const {
        for (const auto& line : lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines;
};

// Parses one JSON document per line. The ordered type keeps the keys as they stand in the file,
// which lets a test check their order; text that is not JSON throws and fails the test.
std::vector<nlohmann::ordered_json> ReadJsonLines(const std::string& path) {
    std::vector<nlohmann::ordered_json> lines;
    std::string text = Files::ReadAllText(path).Value();
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        lines.push_back(nlohmann::ordered_json::parse(text.substr(start, end - start)));
        start = end + 1;
    }
    return lines;
}

// ---- Ads ----------------------------------------------------------------------------------------

std::string Describe(const AdEvent& event) {
    // Indexed by the value of the event type, so the names must keep the order of AdEventType. A
    // Loaded event for "unit" becomes "unit:Loaded".
    const char* names[] = {"Loaded", "LoadFailed", "Shown", "ShowFailed", "Completed", "Skipped", "Closed"};
    return event.UnitId + ":" + names[static_cast<int>(event.Type)];
}

class DesktopAds : public ::testing::Test {
protected:
    void SetUp() override {
        ads.SetEventHandler([this](const AdEvent& event) { events.push_back(Describe(event)); });
    }
    // Declared before the ads, so it exists when the service is built and is destroyed after it.
    engine::TestHost host{0.1};
    // The countdown of a shown ad lasts 1.0 second, which the steps in the tests below are
    // measured against.
    DesktopAdService ads{1.0};
    std::vector<std::string> events;
};

TEST_F(DesktopAds, LoadsInTheNextFrameAndCompletesAfterTheCountdown) {
    ads.Load(AdFormat::Rewarded, "unit");
    // Load does not finish by itself: the ad becomes ready during the next step.
    EXPECT_FALSE(ads.IsReady(AdFormat::Rewarded, "unit"));
    host.Step();
    EXPECT_TRUE(ads.IsReady(AdFormat::Rewarded, "unit"));
    // Readiness belongs to a format and a unit together, so the same unit name in another format
    // is not ready.
    EXPECT_FALSE(ads.IsReady(AdFormat::Interstitial, "unit"));
    EXPECT_EQ(events, std::vector<std::string>{"unit:Loaded"});

    ads.Show(AdFormat::Rewarded, "unit");
    EXPECT_TRUE(ads.IsShowing());
    // Showing uses up the loaded ad; another show would need another load.
    EXPECT_FALSE(ads.IsReady(AdFormat::Rewarded, "unit"));
    // Half of the countdown: the ad is on screen and has not completed.
    host.StepSeconds(0.5);
    EXPECT_EQ(events.back(), "unit:Shown");
    // 0.5 + 0.7 = 1.2 seconds, past the countdown of 1.0, so the ad completes and closes without
    // further calls.
    host.StepSeconds(0.7);
    EXPECT_FALSE(ads.IsShowing());
    EXPECT_EQ(events, (std::vector<std::string>{"unit:Loaded", "unit:Shown", "unit:Completed", "unit:Closed"}));
}

TEST_F(DesktopAds, ShowingWhatIsNotLoadedFails) {
    ads.Show(AdFormat::Interstitial, "never");
    // No step was run, so the failure is reported from within Show itself.
    EXPECT_EQ(events, std::vector<std::string>{"never:ShowFailed"});
    EXPECT_FALSE(ads.IsShowing());
}

TEST_F(DesktopAds, CanBeToldToFail) {
    // The first flag makes loads fail, the second makes shows fail. Both are set on each call, so
    // the second call below also lets loads succeed again.
    ads.SetFailure(true, false);
    ads.Load(AdFormat::Rewarded, "a");
    host.Step();
    EXPECT_FALSE(ads.IsReady(AdFormat::Rewarded, "a"));
    ads.SetFailure(false, true);
    ads.Load(AdFormat::Rewarded, "a");
    host.Step();
    ads.Show(AdFormat::Rewarded, "a");
    EXPECT_EQ(events, (std::vector<std::string>{"a:LoadFailed", "a:Loaded", "a:ShowFailed"}));
}

TEST_F(DesktopAds, SkipEndsWithoutCompletion) {
    ads.Load(AdFormat::Rewarded, "r");
    host.Step();
    ads.Show(AdFormat::Rewarded, "r");
    ads.Skip();
    // Runs well past the countdown to show that a skipped ad does not complete afterwards.
    host.StepSeconds(2.0);
    EXPECT_EQ(events, (std::vector<std::string>{"r:Loaded", "r:Shown", "r:Skipped", "r:Closed"}));
}

TEST_F(DesktopAds, HandlerMayLoadAgainWhenTheAdCloses) {
    // Takes the place of the handler from SetUp, so an event is recorded once. It calls Load from
    // inside the service's own callback, so by the time Closed is sent the service must be ready
    // to take a new request.
    ads.SetEventHandler([this](const AdEvent& event) {
        events.push_back(Describe(event));
        if (event.Type == AdEventType::Closed) ads.Load(event.Format, event.UnitId);
    });
    ads.Load(AdFormat::Interstitial, "i");
    host.Step();
    ads.Show(AdFormat::Interstitial, "i");
    host.StepSeconds(1.2);
    // The load asked for on closing needs one more frame, like any other.
    host.Step();
    EXPECT_TRUE(ads.IsReady(AdFormat::Interstitial, "i"));
    EXPECT_EQ(events.back(), "i:Loaded");
}

TEST(DesktopAdsLifetime, DestroyedWhileCountingDownIsSafe) {
    engine::TestHost host(0.1);
    // Declared outside the block because the handler writes to it, and read after the service is
    // gone.
    std::vector<std::string> events;
    {
        DesktopAdService ads(1.0);
        ads.SetEventHandler([&](const AdEvent& event) { events.push_back(Describe(event)); });
        ads.Load(AdFormat::Rewarded, "x");
        host.Step();
        ads.Show(AdFormat::Rewarded, "x");
        // Leaves two things open when the block ends: the countdown of "x" and the load of "y".
        ads.Load(AdFormat::Rewarded, "y");
    }
    // Enough frames for both to have finished. Neither x:Completed nor y:Loaded may appear, so the
    // destructor must end the service's work with the host.
    host.StepSeconds(2.0);
    EXPECT_EQ(events, (std::vector<std::string>{"x:Loaded", "x:Shown"}));
}

// ---- Analytics ----------------------------------------------------------------------------------

TEST(DesktopAnalytics, AppendsJsonLinesInOrder) {
    DesktopAnalyticsService analytics;
    analytics.Initialize("0123456789abcdef0123456789abcdef");
    analytics.SetUserId("offline");
    analytics.SetUserProperties({{"DeviceOS", "LinuxPlayer"}, {"Language", "en"}});
    // The track id does not fit in 32 bits, so the log has to carry 64-bit numbers.
    nlohmann::ordered_json properties = {{"playType", "FREE_PLAY"}, {"packID", 7}, {"trackID", 1234567890123}};
    analytics.LogEvent("PLAY_START", properties);

    DesktopEventService events;
    // Starts at a value other than the expected one, so the check below fails if the callback does
    // not run. It runs before CheckDependencies returns.
    DependencyStatus status = DependencyStatus::UnavailableOther;
    events.CheckDependencies([&](DependencyStatus s) { status = s; });
    EXPECT_EQ(status, DependencyStatus::Available);
    events.LogEvent("GachaOne");
    // Events logged while collection is off leave no line, so the last call adds nothing to the
    // file.
    events.SetCollectionEnabled(false);
    events.LogEvent("NotCollected");

    std::string path = tests::TestFolders::Persistent() + "/analytics.jsonl";
    ASSERT_EQ(AnalyticsLog::Path(), path);
    auto lines = ReadJsonLines(path);
    // Both services write to the same file: start, user id, user properties, PLAY_START and
    // GachaOne make five. The assertion stops the test before the indexes below could go out of
    // range.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0]["initialized"], true);
    EXPECT_EQ(Files::ReadAllText(path).Value().find("0123456789abcdef"), std::string::npos) << "the key stays out of logs";
    EXPECT_EQ(lines[1]["userId"], "offline");
    EXPECT_EQ(lines[2]["userProperties"]["Language"], "en");
    EXPECT_EQ(lines[3]["event"], "PLAY_START");
    // Comparing the dumped text checks the order of the properties as well as their values.
    EXPECT_EQ(lines[3]["properties"].dump(), properties.dump());
    // The id set earlier is repeated on the event's own line.
    EXPECT_EQ(lines[3]["userId"], "offline");
    EXPECT_EQ(lines[4]["service"], "events");
    EXPECT_EQ(lines[4]["event"], "GachaOne");
    for (const auto& line : lines) EXPECT_EQ(line.begin().key(), "time");
}

TEST(DesktopAnalytics, BadTextInAPropertyDoesNotStopTheLog) {
    DesktopAnalyticsService analytics;
    // The byte FF can't occur in valid UTF-8. The line must still be written as valid JSON, since
    // ReadJsonLines would throw on anything else.
    analytics.LogEvent("LOG", {{"Log", "broken \xFF text"}});
    auto lines = ReadJsonLines(AnalyticsLog::Path());
    // One line in total, so the log has to start out empty for each test.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "LOG");
}

// ---- Local notifications ------------------------------------------------------------------------

class DesktopNotifications : public ::testing::Test {
protected:
    // Reads the member now when it is called, so a test moves the service's time by changing now.
    // Stepping the host does not change it.
    DesktopLocalNotifications::Clock clock = [this] { return now; };
    // In seconds, like the delays given to Schedule.
    int64_t now = 1'700'000'000;
    engine::TestHost host{0.25};
    LogLines log;
    const NotificationChannel channel{"veziradovova_full_channel", "veziradovova_full", "description_default", 3};
};

TEST_F(DesktopNotifications, ScheduleNeedsARegisteredChannel) {
    DesktopLocalNotifications notifications(clock);
    // The third value is the delay in seconds. A channel that was not registered gives a failed
    // result and no id.
    EXPECT_FALSE(notifications.Schedule("unknown", {"t", "", 10, false}));
    notifications.RegisterChannel(channel);
    auto first = notifications.Schedule(channel.Id, {"Energy full", "", 1650, false});
    auto second = notifications.Schedule(channel.Id, {"Other", "text", 60, true});
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_NE(first.Value(), second.Value());
    EXPECT_EQ(notifications.ScheduledCount(), 2u);
    notifications.Cancel(first.Value());
    // Cancelling an id that does not exist changes nothing, as the count below shows.
    notifications.Cancel(9999);
    EXPECT_EQ(notifications.ScheduledCount(), 1u);
}

TEST_F(DesktopNotifications, KeptInAFileAcrossRuns) {
    int32_t id = 0;
    {
        DesktopLocalNotifications notifications(clock);
        notifications.RegisterChannel(channel);
        // The block ends the first run; what comes after it must be read from the file.
        id = notifications.Schedule(channel.Id, {"Energy full", "", 600, false}).Value();
    }
    auto document = nlohmann::json::parse(
        Files::ReadAllText(tests::TestFolders::Persistent() + "/" + DesktopLocalNotifications::FileName).Value());
    EXPECT_EQ(document["scheduled"][0]["title"], "Energy full");
    // Stored as a point in time and not as a delay, here 1,700,000,600, so time spent closed
    // counts too.
    EXPECT_EQ(document["scheduled"][0]["due"], now + 600);

    DesktopLocalNotifications nextRun(clock);
    EXPECT_EQ(nextRun.ScheduledCount(), 1u);
    // The channel is not registered again in this run: it was read back from the file along with
    // the notification.
    auto another = nextRun.Schedule(channel.Id, {"Later", "", 5, false});
    EXPECT_NE(another.Value(), id) << "ids go on from the last run";
    nextRun.Cancel(id);
    EXPECT_EQ(nextRun.ScheduledCount(), 1u);
}

TEST_F(DesktopNotifications, DueNotificationsAreLoggedAndDropped) {
    DesktopLocalNotifications notifications(clock);
    notifications.RegisterChannel(channel);
    (void)notifications.Schedule(channel.Id, {"Soon", "", 10, false});
    (void)notifications.Schedule(channel.Id, {"Much later", "", 1000, false});
    // Frames pass but now stands still, so the notification due in 10 seconds must not appear.
    host.StepSeconds(2.0);
    EXPECT_FALSE(log.Contains("on veziradovova_full_channel: Soon"));
    // Moves the clock to exactly the due second, which already counts as due.
    now += 10;
    // The service looks at the clock while frames run, so it needs steps after the change.
    host.StepSeconds(1.5);
    EXPECT_TRUE(log.Contains("on veziradovova_full_channel: Soon"));
    EXPECT_EQ(notifications.ScheduledCount(), 1u);
}

TEST_F(DesktopNotifications, NotificationsDueWhileClosedAreLoggedAtTheNextRun) {
    {
        DesktopLocalNotifications notifications(clock);
        notifications.RegisterChannel(channel);
        (void)notifications.Schedule(channel.Id, {"While away", "", 60, false});
    }
    now += 3600;
    // No frame is stepped after this, so the constructor itself logs and drops what fell due, here
    // 3600 seconds later against a delay of 60.
    DesktopLocalNotifications nextRun(clock);
    EXPECT_EQ(nextRun.ScheduledCount(), 0u);
    EXPECT_TRUE(log.Contains("While away"));
}

TEST_F(DesktopNotifications, UnreadableFileStartsEmpty) {
    std::string path = tests::TestFolders::Persistent() + "/" + DesktopLocalNotifications::FileName;
    // Text that is not JSON, JSON of the wrong kind, and a document of the right shape with a
    // number as a channel id. In each case the whole file counts as empty.
    for (const char* content : {"not json", "[]", "{\"nextId\":1,\"channels\":[{\"id\":5}],\"scheduled\":[]}"}) {
        SCOPED_TRACE(content);
        // Written anew in each pass, before the service that reads it is built.
        ASSERT_TRUE(Files::WriteAllText(path, content));
        DesktopLocalNotifications notifications(clock);
        EXPECT_EQ(notifications.ScheduledCount(), 0u);
        // Fails because no channel was taken over from the bad file; registering it makes the same
        // call succeed.
        EXPECT_FALSE(notifications.Schedule(channel.Id, {"x", "", 1, false}));
        notifications.RegisterChannel(channel);
        EXPECT_TRUE(notifications.Schedule(channel.Id, {"x", "", 1, false}));
    }
}

// ---- Share sheet --------------------------------------------------------------------------------

TEST(DesktopShare, CopiesIntoThePicturesFolderUnderAFreeName) {
    std::string pictures = tests::TestFolders::Root() + "/Pictures";
    std::string shot = Files::PathIn(DataFolder::TemporaryCache, "result.png").Value();
    ASSERT_TRUE(Files::WriteAllText(shot, "png bytes"));
    DesktopShareSheet share(pictures);
    std::vector<std::string> targets;
    // The first copy takes result.png. The second finds that name in use and gets "result
    // (1).png", leaving the first file alone.
    for (int i = 0; i < 2; ++i) {
        share.ShareFile(shot, "Oruna Result", [&](ShareResult result, const std::string& target) {
            EXPECT_EQ(result, ShareResult::Shared);
            targets.push_back(target);
        });
    }
    EXPECT_EQ(targets, (std::vector<std::string>{pictures + "/result.png", pictures + "/result (1).png"}));
    EXPECT_EQ(Files::ReadAllText(targets[1]).Value(), "png bytes");

    // Starts as Shared, so the test passes only if the callback runs and reports the failure.
    ShareResult missing = ShareResult::Shared;
    share.ShareFile(shot + ".missing", "x", [&](ShareResult result, const std::string&) { missing = result; });
    EXPECT_EQ(missing, ShareResult::Failed);
}

TEST(DesktopShare, PicturesFolderFollowsTheEnvironment) {
    const char* saved = std::getenv("XDG_PICTURES_DIR");
    // Copied before the variable is changed, as the pointer from getenv may no longer hold the old
    // value after setenv.
    std::string savedValue = saved ? saved : "";
    setenv("XDG_PICTURES_DIR", "/tmp/shots", 1);
    EXPECT_EQ(DesktopShareSheet::PicturesFolder(), "/tmp/shots");
    unsetenv("XDG_PICTURES_DIR");
    // Without the variable the folder lies under HOME, or under the current folder when HOME is
    // not set either.
    EXPECT_EQ(DesktopShareSheet::PicturesFolder(), std::string(std::getenv("HOME") ? std::getenv("HOME") : ".") + "/Pictures");
    // The environment belongs to the whole process, so the old value is put back for later tests.
    // If there was none, the variable stays unset.
    if (saved) setenv("XDG_PICTURES_DIR", savedValue.c_str(), 1);
}

// ---- The small services -------------------------------------------------------------------------

TEST(DesktopServices, DoTheClosestRealThing) {
    LogLines log;
    DesktopGamesService games;
    games.Initialize({});
    // Counts the calls, because the expectation inside the callback would go unnoticed if it were
    // not called at all.
    int signIns = 0;
    games.SignIn([&](bool success) {
        EXPECT_FALSE(success);
        ++signIns;
    });
    EXPECT_EQ(signIns, 1);
    EXPECT_FALSE(games.IsSignedIn());
    EXPECT_FALSE(games.IdentityToken());
    EXPECT_TRUE(log.Contains("not available"));

    DesktopHaptics haptics;
    EXPECT_FALSE(haptics.HasVibrator());
    haptics.Vibrate(20);
    haptics.Impact(HapticImpact::Heavy);
    EXPECT_TRUE(log.Contains("vibrate 20 ms"));
    EXPECT_TRUE(log.Contains("heavy impact"));

    DesktopPermissions permissions;
    bool granted = false;
    // Answered at once and granted, with no frame stepped in between.
    permissions.Request("android.permission.POST_NOTIFICATIONS", [&](bool g) { granted = g; });
    EXPECT_TRUE(granted);

    DesktopPushMessaging push;
    bool tokenArrived = false;
    // There is no push token on the desktop: the handler stays silent and Token is empty, although
    // the dependency check reports Available.
    push.SetTokenHandler([&](const std::string&) { tokenArrived = true; });
    DependencyStatus status = DependencyStatus::UnavailableOther;
    push.CheckDependencies([&](DependencyStatus s) { status = s; });
    EXPECT_EQ(status, DependencyStatus::Available);
    EXPECT_FALSE(push.Token());
    EXPECT_FALSE(tokenArrived);

    // Headless: no video subsystem, so the text stays in the process.
    DesktopClipboard clipboard;
    clipboard.SetText("room 1234");
    EXPECT_EQ(clipboard.GetText(), "room 1234");

    // Ready at once; a desktop is never on a carrier's network.
    DesktopAdService ads;
    bool adsReady = false;
    ads.Initialize([&] { adsReady = true; });
    EXPECT_TRUE(adsReady);
    // The answer depends on the machine's network, so the test excludes one value instead of
    // expecting one.
    EXPECT_NE(DesktopNetworkReachability().Current(), Reachability::ViaCarrierData);
    EXPECT_NE(dynamic_cast<DesktopNetworkReachability*>(&DeviceServices::Network()), nullptr);
}

TEST(DesktopServices, ClipboardGoesThroughSdlWhenVideoIsUp) {
    // Skipped where SDL can't start video. SDL counts these calls per subsystem, so the one at the
    // end undoes exactly this one.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << SDL_GetError();
    DesktopClipboard writer;
    writer.SetText("copied 코드");
    DesktopClipboard reader;  // another instance sees it: the text lives in SDL, not in the object
    EXPECT_EQ(reader.GetText(), "copied 코드");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// ---- The holder and the doubles -----------------------------------------------------------------

TEST(DeviceServices, DesktopByDefaultReplaceableAndReset) {
    // dynamic_cast on a pointer gives null for another type, so this proves which implementation
    // the holder returns.
    EXPECT_NE(dynamic_cast<DesktopAdService*>(&DeviceServices::Ads()), nullptr);
    EXPECT_NE(dynamic_cast<DesktopLocalNotifications*>(&DeviceServices::Notifications()), nullptr);
    EXPECT_NE(dynamic_cast<DesktopShareSheet*>(&DeviceServices::Share()), nullptr);

    // The test keeps its own reference, so the fake outlives Reset. Its address can't be reused by
    // the new service, which would upset the comparison after Reset.
    auto fake = std::make_shared<FakeAdService>();
    DeviceServices::SetAds(fake);
    EXPECT_EQ(&DeviceServices::Ads(), fake.get());
    auto games = std::make_shared<FakeGamesService>();
    // A second replaced service, to show that Reset covers more than the ads.
    DeviceServices::SetGames(games);

    DeviceServices::Reset();
    EXPECT_NE(&DeviceServices::Ads(), fake.get());
    EXPECT_NE(dynamic_cast<DesktopGamesService*>(&DeviceServices::Games()), nullptr);
}

TEST(FakeServices, LetTestsDriveTheOutcome) {
    FakeAdService ads;
    std::vector<std::string> events;
    ads.SetEventHandler([&](const AdEvent& event) { events.push_back(Describe(event)); });
    // Makes the ad ready directly, without a load or a frame.
    ads.SetReady(AdFormat::Rewarded, "r", true);
    EXPECT_TRUE(ads.IsReady(AdFormat::Rewarded, "r"));
    ads.Show(AdFormat::Rewarded, "r");
    // The fake's Show just records the call; events come from Emit, so a test decides what happens
    // and when.
    ads.Emit({AdFormat::Rewarded, "r", AdEventType::Completed, {}});
    EXPECT_EQ(ads.Shows.size(), 1u);
    EXPECT_EQ(events, std::vector<std::string>{"r:Completed"});

    FakeEventService eventService;
    // Holds the answer back until CompleteChecks, to test code that has to wait for it.
    eventService.AnswerLater = true;
    eventService.Status = DependencyStatus::UnavailableMissing;
    // An optional tells "not answered yet" apart from any status the service could give.
    std::optional<DependencyStatus> answer;
    eventService.CheckDependencies([&](DependencyStatus s) { answer = s; });
    EXPECT_FALSE(answer);
    eventService.CompleteChecks();
    EXPECT_EQ(answer, DependencyStatus::UnavailableMissing);

    FakeGamesService games;
    std::optional<bool> signedIn;
    games.SignIn([&](bool success) { signedIn = success; });
    EXPECT_FALSE(signedIn);
    // Delivers the result to the callback that SignIn kept. From then until SignOut there is an
    // identity token.
    games.CompleteSignIn(true);
    EXPECT_EQ(signedIn, true);
    EXPECT_EQ(games.IdentityToken(), "identity-token");
    games.SignOut();
    EXPECT_FALSE(games.IdentityToken());

    FakePushMessaging push;
    std::string token;
    push.SetTokenHandler([&](const std::string& t) { token = t; });
    // Calls the handler and also keeps the token for later calls of Token.
    push.ReceiveToken("abc");
    EXPECT_EQ(token, "abc");
    EXPECT_EQ(push.Token(), "abc");

    FakeLocalNotifications notifications;
    // Unlike the desktop service, the fake schedules without a registered channel.
    int32_t id = notifications.Schedule("c", {"t", "", 5, false}).Value();
    notifications.Cancel(id);
    EXPECT_TRUE(notifications.Pending.empty());
    // Cancelled ids are recorded, so a test can check which ones were asked for.
    EXPECT_EQ(notifications.Cancelled, std::vector<int32_t>{id});

    FakePermissions permissions;
    // The answer for later requests, given as soon as Request is called.
    permissions.Grant = false;
    std::optional<bool> granted;
    permissions.Request("p", [&](bool g) { granted = g; });
    EXPECT_EQ(granted, false);

    FakeShareSheet share;
    std::optional<ShareResult> shared;
    share.ShareFile("/tmp/a.png", "s", [&](ShareResult result, const std::string&) { shared = result; });
    EXPECT_FALSE(shared);
    // The share stays open until this call, which hands the chosen result to the waiting callback.
    share.Finish(ShareResult::Dismissed, "");
    EXPECT_EQ(shared, ShareResult::Dismissed);
}

}  // namespace
