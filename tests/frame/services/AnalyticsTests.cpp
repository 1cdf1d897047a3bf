/*
 * Follows analytics events from their constructors to what a fake service logs: name, property
 * text, user id and time. Events given to SendLazy wait in a static queue until a Send, which logs
 * them ahead of its own event and leaves out the excepted scene and popup views. Init has to come
 * before SetUser, and both before any sending; otherwise the manager throws. Since that state is
 * static, the fixture resets it around each of its tests. The plain tests further down install
 * their own fakes and also cover network names and the separate counted events.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/DateTime.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Logger.h"
#include "frame/services/AmplitudeEvents.h"
#include "frame/services/AmplitudeManager.h"
#include "frame/services/CFirebaseEvent.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/FrameStaticState.h"
#include "frame/util/Global.h"
#include "frame/util/InvalidOperationException.h"
#include "models/notices/NoticeBannerBase.h"
#include "net/User.h"
#include "platform/services/DeviceServices.h"
#include "platform/services/FakeAnalyticsService.h"
#include "platform/services/FakeEventService.h"
#include "platform/services/FakeNetworkReachability.h"

namespace {

using Tonvale::AmplitudeManager;

// The fake analytics service, with the wall-clock second at which each event was logged.
class ClockedFakeAnalytics : public platform::FakeAnalyticsService {
public:
    // The time is read at the moment of logging, so for a queued event it shows when the event
    // left the queue and not when it was made.
    void LogEvent(const std::string& name, const nlohmann::ordered_json& properties) override {
        FakeAnalyticsService::LogEvent(name, properties);
        LoggedAt.push_back(engine::Clock::UtcNow().ToUnixTimeSeconds());
    }
    std::vector<int64_t> LoggedAt;
};

// Gives each test a fixed clock, fake services and a signed-in user, but leaves Init and SetUser
// to the test, so that the order of those calls can itself be tested.
class Analytics : public ::testing::Test {
protected:
    void SetUp() override {
        Tonvale::ResetFrameStaticState();
        platform::DeviceServices::SetAnalytics(service);
        platform::DeviceServices::SetNetwork(network);
        // With the clock fixed, it moves only through Advance, and logged seconds can be compared
        // exactly.
        engine::Clock::SetFixed(engine::DateTime::FromUnixTimeSeconds(1'800'000'000));
        auto user = std::make_shared<Tonvale::User>();
        // This name becomes the user id of events once SetUser(true) has been called.
        user->NickName = "Nova";
        Tonvale::Global::SetUser(user);
    }
    void TearDown() override {
        // The fixed clock is global and would otherwise still apply to tests that run later in the
        // same process.
        engine::Clock::Reset();
        Tonvale::ResetFrameStaticState();
    }

    // Passing false leaves the player unnamed, so events sent after this carry the user id
    // "offline".
    void Start() {
        AmplitudeManager::Init();
        AmplitudeManager::SetUser(false);
    }
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& event : service->Events) names.push_back(event.Name);
        return names;
    }

    std::shared_ptr<ClockedFakeAnalytics> service = std::make_shared<ClockedFakeAnalytics>();
    std::shared_ptr<platform::FakeNetworkReachability> network = std::make_shared<platform::FakeNetworkReachability>();
};

// Runs the call and returns the message of its InvalidOperationException. Without a throw it
// returns a text that equals no expected message, so the comparison fails and shows the reason.
// Exceptions of other types are not caught here and fail the test.
template <class F>
std::string AmplitudeThrownMessage(F call) {
    try {
        call();
    } catch (const VodiVoza::InvalidOperationException& error) {
        return error.what();
    }
    return "(nothing thrown)";
}

TEST_F(Analytics, AQueuedPlayStartGoesOutWithThePlayEndAtItsTime) {
    Start();
    AmplitudeManager::SendLazy(Tonvale::AmplitudeEventPlayStart("FREE_PLAY", 3, 41, 2, 9));
    // Time passes between queueing and sending, so the two moments can be told apart in the logged
    // times.
    engine::Clock::Advance(engine::TimeSpan::FromSeconds(95));
    EXPECT_TRUE(service->Events.empty());
    AmplitudeManager::Send(
        Tonvale::AmplitudeEventPlayEnd("FREE_PLAY", 3, 41, 2, 9, Tonvale::IngameEndState::FULLCOMBO_CLEAR));

    ASSERT_EQ(EventNames(), (std::vector<std::string>{"PLAY_START", "PLAY_END"}));
    // The comparison is on the text, so the order of the properties counts as well as their
    // values.
    EXPECT_EQ(service->Events[0].PropertiesJson,
              R"({"playType":"FREE_PLAY","packID":3,"trackID":41,"mode":2,"difficulty":9})");
    EXPECT_EQ(
        service->Events[1].PropertiesJson,
        R"({"playType":"FREE_PLAY","packID":3,"trackID":41,"mode":2,"difficulty":9,"endState":"FULLCOMBO_CLEAR"})");
    // Both events carry 1'800'000'000 + 95: the queued one is logged when the queue is sent, not
    // at the second it was queued.
    EXPECT_EQ(service->LoggedAt, (std::vector<int64_t>{1'800'000'095, 1'800'000'095}));
    EXPECT_TRUE(AmplitudeManager::lazys.empty());
}

TEST_F(Analytics, ExceptedSceneAndPopupViewsAreDroppedAndTheRestGoOut) {
    Start();
    // Of the four queued events, the "alert" popup and the "title" scene are excepted. The other
    // two keep their order and go out before the page view, which makes three in all.
    AmplitudeManager::SendLazy(Tonvale::AmplitudeEventPopupView("alert", "lobby"));
    AmplitudeManager::SendLazy(Tonvale::AmplitudeEventSceneView("title", "init"));
    AmplitudeManager::SendLazy(Tonvale::AmplitudeEventPopupView("settings", "lobby"));
    AmplitudeManager::SendLazy(Tonvale::AmplitudeEventSceneView("lobby", "title"));
    AmplitudeManager::Send(Tonvale::AmplitudeEventPageView("/shop"));
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"POPUP_VIEW", "SCENE_VIEW", "PAGE_VIEW"}));
    EXPECT_EQ(service->Events[0].PropertiesJson, R"({"currentPopup":"settings","currentScene":"lobby"})");
    EXPECT_EQ(service->Events[1].PropertiesJson, R"({"currentScene":"lobby","prevScene":"title"})");

    struct Case {
        std::shared_ptr<Tonvale::AmplitudeEvent> event;
        bool excepted;
    };
    // Each kind of view has its own exceptions: "title" is one for a scene but not for a popup,
    // and "alert" the other way round. A null event counts as not excepted.
    const Case cases[] = {
        {std::make_shared<Tonvale::AmplitudeEventPopupView>("get_reward", "x"), true},
        {std::make_shared<Tonvale::AmplitudeEventPopupView>("play_option", "x"), true},
        {std::make_shared<Tonvale::AmplitudeEventPopupView>("title", "x"), false},
        {std::make_shared<Tonvale::AmplitudeEventSceneView>("alert", "x"), false},
        // Only the name and the property decide: a page view of "title" is no scene view.
        {std::make_shared<Tonvale::AmplitudeEventPageView>("title"), false},
        {nullptr, false},
    };
    for (const auto& c : cases) {
        // The null case has no name to ask for, so it gets a label of its own.
        SCOPED_TRACE(c.event ? std::string(c.event->Name()) : "none");
        EXPECT_EQ(AmplitudeManager::CheckIsException(c.event.get()), c.excepted);
    }
}

TEST_F(Analytics, CallsOutOfOrderThrowAndASecondInitChangesNothing) {
    // Builds a fresh event for each call, so no attempt depends on what an earlier one did with
    // its event.
    const auto event = [] { return Tonvale::AmplitudeEventLog("x"); };
    EXPECT_EQ(AmplitudeThrownMessage([] { AmplitudeManager::SetUser(false); }),
              "앰플리튜드 인스턴스를 초기화하지 않았습니다.");
    EXPECT_EQ(AmplitudeThrownMessage([&] { AmplitudeManager::Send(event()); }),
              "앰플리튜드 인스턴스를 초기화하지 않았습니다.");
    AmplitudeManager::Init();
    EXPECT_FALSE(service->LoggingEnabled);
    EXPECT_EQ(service->InitializeCount, 1);
    EXPECT_EQ(AmplitudeThrownMessage([] { AmplitudeManager::Init(); }),
              "앰플리튜드 인스턴스를 여러 번 초기화 할 수 없습니다.");
    // The second Init throws before it reaches the service, so the count stays at 1.
    EXPECT_EQ(service->InitializeCount, 1);
    EXPECT_TRUE(AmplitudeManager::isAmplitudeInitiated);
    // Initialised, but no user yet.
    EXPECT_EQ(AmplitudeThrownMessage([&] { AmplitudeManager::SendLazy(event()); }),
              "앰플리튜드 인스턴스와 유저 정보를 초기화하지 않았습니다.");
    // Send without an event only sends what is queued. It still needs both Init and a user, and
    // throws even though the queue is empty.
    EXPECT_EQ(AmplitudeThrownMessage([] { AmplitudeManager::Send(); }),
              "앰플리튜드 인스턴스와 유저 정보를 초기화하지 않았습니다.");
    // Here too only the user is missing, but Send with an event reports the same message as before
    // Init. The two forms of Send therefore differ in their text.
    EXPECT_EQ(AmplitudeThrownMessage([&] { AmplitudeManager::Send(event()); }),
              "앰플리튜드 인스턴스를 초기화하지 않았습니다.");
    // The refused SendLazy left nothing behind that a later Send could pick up.
    EXPECT_TRUE(AmplitudeManager::lazys.empty());
    AmplitudeManager::SetUser(false);
    AmplitudeManager::Send(event());
    // A single entry shows that none of the refused events was logged afterwards.
    EXPECT_EQ(EventNames(), std::vector<std::string>{"LOG"});
}

TEST_F(Analytics, EventsCarryOfflineUntilTheSignInNamesThePlayer) {
    // Platform, languages and network state are set before Start, because SetUser puts them into
    // the user properties. The chosen language and the system language differ, so a mix-up of the
    // two would be noticed.
    engine::Application::SetPlatformOverride("Android");
    engine::Application::SetSystemLanguageOverride(engine::SystemLanguage::Japanese);
    Tonvale::UserConfigs::Language.SetValue("ko");
    network->State = platform::Reachability::ViaCarrierData;
    Start();
    AmplitudeManager::Send(Tonvale::AmplitudeEventLog("before"));
    AmplitudeManager::SetUser(true);
    AmplitudeManager::Send(Tonvale::AmplitudeEventLog("after"));

    ASSERT_EQ(service->Events.size(), 2u);
    // The user id is the one in force when each event was sent; signing in does not rename the
    // earlier event.
    EXPECT_EQ(service->Events[0].UserId, "offline");
    EXPECT_EQ(service->Events[1].UserId, "Nova");
    // The part shared by both property sets. It begins without a brace so that the expected texts
    // can put either a bare brace or the UID entry in front of it.
    const std::string device = R"("DeviceOS":"Android","Language":"ko","SystemLanguage":"Japanese","Version":")" +
                               engine::Application::Version() + R"(","InternetEnvironment":"Cellular"})";
    // Each SetUser call sends one complete set: the first has no UID at all, and the second starts
    // with it.
    EXPECT_EQ(service->UserPropertiesJson, (std::vector<std::string>{"{" + device, R"({"UID":"Nova",)" + device}));
}

TEST(AnalyticsEvents, NamesAndPropertiesFollowTheirConstructors) {
    struct Case {
        std::shared_ptr<Tonvale::AmplitudeEvent> event;
        const char* name;
        const char* properties;
    };
    // Suggestion options 0, 1 and 2 have names of their own, and the values on either side, 3 and
    // -1, both become CUSTOM. The stage skip passes its mode as a uint8_t, which must come out as
    // the number 3 and not as a character.
    const Case cases[] = {
        {std::make_shared<Tonvale::AmplitudeEventSuggestionOption>(0), "SUGGESTION_OPTION", R"({"type":"BEGINNER"})"},
        {std::make_shared<Tonvale::AmplitudeEventSuggestionOption>(1), "SUGGESTION_OPTION",
         R"({"type":"INTERMEDIATE"})"},
        {std::make_shared<Tonvale::AmplitudeEventSuggestionOption>(2), "SUGGESTION_OPTION", R"({"type":"EXPERT"})"},
        {std::make_shared<Tonvale::AmplitudeEventSuggestionOption>(3), "SUGGESTION_OPTION", R"({"type":"CUSTOM"})"},
        {std::make_shared<Tonvale::AmplitudeEventSuggestionOption>(-1), "SUGGESTION_OPTION", R"({"type":"CUSTOM"})"},
        {std::make_shared<Tonvale::AmplitudeEventDarkAreaPlayStart>("tok", std::vector<std::string>{"pack.a", "pack.b"},
                                                                    std::vector<int64_t>{7, 9}, 1, 2),
         "DARKAREA_START",
         R"({"playToken":"tok","packList":["pack.a","pack.b"],"mapIds":[7,9],"mode":1,"redrawCount":2})"},
        {std::make_shared<Tonvale::AmplitudeEventDarkAreaPlayEnd>("tok", 3, Tonvale::IngameEndState::DEAD),
         "DARKAREA_END", R"({"playToken":"tok","stageNumber":3,"endState":"DEAD"})"},
        {std::make_shared<Tonvale::AmplitudeEventNoticeTap>("News", Tonvale::Models::NoticeBannerType::CUSTOM_PREFAB),
         "NOTICE_TAP", R"({"title":"News","category":"CUSTOM_PREFAB"})"},
        {std::make_shared<Tonvale::AmplitudeEventPurchaseEvent>("Pack A", "MUSIC_PACK", "starfragment", 1200),
         "PURCHASE", R"({"product_name":"Pack A","category":"MUSIC_PACK","moneyType":"starfragment","price":1200})"},
        {std::make_shared<Tonvale::AmplitudeEventAstralRatingShow>(true, false), "ASTRALRATING_SHOW",
         R"({"thumb":"show","multiFinger":"hide"})"},
        {std::make_shared<Tonvale::AmplitudeEventLogin>("Nova", true, false, true), "LOGIN",
         R"({"nickname":"Nova","accounted_linked":true,"google_linked":false,"apple_linked":true})"},
        {std::make_shared<Tonvale::AmplitudeEventStageSkip>(5, uint8_t{3}, 77), "STAGE_SKIP",
         R"({"PackID":5,"Mode":3,"MapID":77})"},
        {std::make_shared<Tonvale::AmplitudeResultGoConstell>(12), "RESULT_GO_CONSTELL",
         R"({"ConstellationCharacterID":12})"},
        {std::make_shared<Tonvale::AmplitudeEventCheckApiTime>(0.25), "CHECK_API_TIME", R"({"time":0.25})"},
        {std::make_shared<Tonvale::AmplitudeEventSignUp>("Nova"), "SIGN_UP", R"({"Nickname":"Nova"})"},
    };
    auto service = std::make_shared<platform::FakeAnalyticsService>();
    platform::DeviceServices::SetAnalytics(service);
    // A second Init throws, so this test needs the manager in its reset state, as the fixture
    // above leaves it after each of its tests.
    AmplitudeManager::Init();
    AmplitudeManager::SetUser(false);
    for (const auto& c : cases) AmplitudeManager::Send(c.event);
    // The events are sent in table order, so event i belongs to case i. The test stops here if the
    // counts differ, which keeps the index below within both lists.
    ASSERT_EQ(service->Events.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].properties);
        EXPECT_EQ(service->Events[i].Name, cases[i].name);
        EXPECT_EQ(service->Events[i].PropertiesJson, cases[i].properties);
    }

    // A second value of a key takes the first one's place.
    Tonvale::AmplitudeEventLog log("first");
    log.AddProperty("extra", 1);
    log.AddProperty("Log", std::string("second"));
    // Two entries and not three: the constructor's "Log" value was overwritten where it stood, so
    // it still comes before "extra".
    ASSERT_EQ(log.Properties.size(), 2u);
    EXPECT_EQ(log.Properties[0].first, "Log");
    EXPECT_EQ(log.TextProperty("Log"), "second");
}

TEST(NetworkEnvironment, NamesTheWayTheDeviceIsOnline) {
    auto network = std::make_shared<platform::FakeNetworkReachability>();
    platform::DeviceServices::SetNetwork(network);
    const std::pair<platform::Reachability, const char*> cases[] = {
        {platform::Reachability::ViaCarrierData, "Cellular"},
        {platform::Reachability::ViaLocalAreaNetwork, "LAN"},
        {platform::Reachability::NotReachable, "Unknown"}};
    for (const auto& [state, name] : cases) {
        // Only the state of the installed fake changes, so the name has to be worked out anew on
        // each call. Being unreachable gives "Unknown", not an empty text.
        network->State = state;
        EXPECT_EQ(AmplitudeManager::GetNetworkEnvironment(), name);
    }
}

TEST(CountedEvents, AreLoggedOnlyWhenTheServiceIsAvailable) {
    std::vector<std::string> errors;
    // Keeps error lines only, so the later count is not disturbed by messages of other levels.
    engine::Logger::SetSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    auto service = std::make_shared<platform::FakeEventService>();
    platform::DeviceServices::SetEvents(service);

    Tonvale::CFirebaseEvent("FreePlayEnd").Send();
    // By default the fake answers the availability check at once, so the event is logged before
    // Send returns.
    EXPECT_EQ(service->Events, std::vector<std::string>{"FreePlayEnd"});

    // A check that answers later logs then, from the key the event had when it was sent.
    service->AnswerLater = true;
    // Kept in a variable so that its key can be changed while the check is still open.
    Tonvale::CFirebaseEvent late("GachaOne");
    late.Send();
    late.eventKey = "changed";
    // Sending has only started the check; nothing is logged until CompleteChecks delivers the
    // answer.
    EXPECT_EQ(service->Events.size(), 1u);
    service->CompleteChecks();
    EXPECT_EQ(service->Events, (std::vector<std::string>{"FreePlayEnd", "GachaOne"}));

    service->AnswerLater = false;
    // With the service unavailable the event is dropped: the list stays at two entries, and one
    // error line names the lost key.
    service->Status = platform::DependencyStatus::UnavailableMissing;
    Tonvale::CFirebaseEvent("GachaTen").Send();
    EXPECT_EQ(service->Events.size(), 2u);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("GachaTen"), std::string::npos);
    EXPECT_NE(errors[0].find("2"), std::string::npos);
    // The sink refers to the local vector of errors and must not stay installed after the test
    // returns.
    engine::Logger::SetSink(nullptr);
}

}  // namespace
