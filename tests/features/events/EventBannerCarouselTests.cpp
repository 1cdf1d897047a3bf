// The event-banner carousel on a screen, against a loopback content host: who sees it, which banners
// it keeps, their order whatever order they finish loading in, the pictures, the countdown's one
// rebuild, and what a press does.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/TimeSpan.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/events/ControlEventBanner.h"
#include "features/events/ControlEventBannerBase.h"
#include "features/events/ControlEventBannerViewer.h"
#include "features/events/EventBannerHelper.h"
#include "features/events/PopupTaskEvent.h"
#include "frame/popups/PopupManager.h"
#include "frame/settings/UserConfigs.h"
#include "models/events/TaskEvent.h"
#include "models/notices/EventBanner.h"
#include "net/ApiTestKit.h"
#include "net/ServerHosts.h"
#include "platform/Files.h"
#include "ui/kit/scroll/ControlGridPointer.h"
#include "support/ParsedJson.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"
#include "support/TestFolders.h"

namespace {

namespace Models = Tonvale::Models;
namespace UI = Tonvale::UI;
using Json = nlohmann::json;

// The banner dates in these tests are offsets from this moment, and the fixture pins the clock to
// it. Windows, countdowns and their edges are therefore exact to the second.
const engine::DateTime kBannerNow(2025, 6, 1, 12, 0, 0, engine::DateTimeKind::Utc);

// Negative values lie in the past: BannerAt(-3600) is 11:00 on the same day and BannerAt(86400) is
// noon on 2 June.
std::string BannerAt(double secondsFromNow) { return (kBannerNow + engine::TimeSpan::FromSeconds(secondsFromNow)).ToString("o"); }

// The defaults give a banner that is open, from an hour ago until a day ahead, with no picture
// name and no countdown. A test then states only the field it is about.
Json BannerNode(int order, const Json& fields = Json::object()) {
    Json banner = tests::nodes::EventBanner({{"order", order}, {"type", 0}, {"actionType", 0}, {"fileName", ""}, {"openDate", BannerAt(-3600)},
                                             {"closeDate", BannerAt(86400)}, {"isShowRemainTime", false}});
    // The caller's fields go in last and replace equal keys, so they win over the defaults above
    // and over those of the node itself, such as the state.
    banner.update(fields);
    return banner;
}

// Builds the viewer under a scene but leaves it empty. A test first chooses its banners, then
// calls SetupViewer(), and uses RefreshBanner() for later changes.
class EventBannerCarousel : public apitest::ApiTest {
protected:
    void SetUp() override {
        ApiTest::SetUp();
        engine::Screen::SetSurface(1280, 720, 96.0f);
        engine::Screen::SetResolutionHandler([](int32_t, int32_t, engine::FullScreenMode) {});
        StartGame();
        SwitchTo<frametest::SceneAlpha>();
        Tonvale::UserConfigs::Language.SetValue("en");
        // The pictures come from the same loopback server.
        Tonvale::ServerHosts::Set(server.BaseUrl(), server.BaseUrl());
        engine::Clock::SetFixed(kBannerNow);
        user = SignedInUser();
        // Comes last, when the scene it hangs under, the language, the content host and the user
        // are all in place.
        viewer = &UI::ControlEventBannerViewer::Build(Current<frametest::SceneAlpha>()->GetGameObject(), {0, 0});
    }
    void TearDown() override {
        engine::Clock::Reset();
        ApiTest::TearDown();
    }

    // Replaces the user's whole list. Tests follow it with a setup or a refresh, which is when the
    // carousel is expected to take the new list up.
    void Banners(const std::vector<Json>& banners) {
        std::vector<Models::EventBanner> records;
        for (const Json& banner : banners) records.emplace_back(tests::ParsedJson(banner));
        user->EventBanners = std::make_shared<const std::vector<Models::EventBanner>>(std::move(records));
    }
    bool SetupViewer() { return RunTask(viewer->SetupBanner()); }
    UI::ControlEventBanner& Carousel() const { return *viewer->CTR_EventBanner; }
    // Reads the carousel's own list from front to back, so a comparison checks which banners were
    // kept and their order at once.
    std::vector<int32_t> ShownOrders() const {
        std::vector<int32_t> orders;
        for (const auto& widget : Carousel().ControlEventBannerList) orders.push_back(widget->EventBanner->Order);
        return orders;
    }
    // Counts only dots that are switched on, since the list can be longer than the number of
    // banners: after a rebuild from three banners to one it still holds three.
    int ActiveDots() const {
        int active = 0;
        for (const auto& dot : Carousel().ControlGridPointerList)
            if (dot && dot->GetGameObject().ActiveSelf()) ++active;
        return active;
    }
    // A real PNG picture of the content folder.
    static std::string PictureBytes() { return platform::Files::ReadAllText(tests::TestFolders::Content() + "/sprite/white.png").Value(); }
    // Counts matching requests since the start of the test, by full path.
    size_t Sent(const std::string& path) const {
        size_t count = 0;
        for (const auto& request : server.Requests())
            if (request.Path == path) ++count;
        return count;
    }

    std::shared_ptr<Tonvale::User> user;
    engine::Ref<UI::ControlEventBannerViewer> viewer;
};

TEST_F(EventBannerCarousel, AGuestSeesNoCarouselAndNothingIsFetched) {
    user->IsGuest = true;
    // The picture name is there on purpose: if the banner were built, a request would follow and
    // the last check would see it.
    Banners({BannerNode(1, {{"fileName", "a.png"}})});
    ASSERT_TRUE(SetupViewer());
    EXPECT_FALSE(viewer->GetGameObject().ActiveSelf());
    EXPECT_EQ(Carousel().BannerCount(), 0);
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(EventBannerCarousel, WithoutAReleasedBannerInItsWindowTheViewerHides) {
    // Each banner fails for one reason: the first is not released, the second closed a second ago
    // and the third opens in a minute.
    Banners({BannerNode(1, {{"state", 0}}), BannerNode(2, {{"closeDate", BannerAt(-1)}}), BannerNode(3, {{"openDate", BannerAt(60)}})});
    ASSERT_TRUE(SetupViewer());
    EXPECT_FALSE(viewer->GetGameObject().ActiveSelf());
    EXPECT_EQ(Carousel().BannerCount(), 0);
    EXPECT_EQ(ActiveDots(), 0);
}

TEST_F(EventBannerCarousel, BannersStandInTheirOrderWhateverOrderTheyFinishLoadingIn) {
    const std::string picture = PictureBytes();
    // The first in order answers last.
    server.On("GET", "/eventbanner/ten.png", tests::ScriptedReply{200, picture, "image/png", {}, 0.6});
    // Together with the 0.6 s of the first banner and no delay for the third, the pictures arrive
    // in the order 30, 20, 10, the reverse of the order wanted on screen.
    server.On("GET", "/eventbanner/twenty.png", tests::ScriptedReply{200, picture, "image/png", {}, 0.3});
    server.On("GET", "/eventbanner/thirty.png", tests::ScriptedReply{200, picture, "image/png"});
    // The records are out of order too, so neither the list's order nor the loading order could
    // give the right result by chance. Banner 5 has closed and must take up neither a place nor a
    // dot.
    Banners({BannerNode(30, {{"fileName", "thirty.png"}}), BannerNode(10, {{"fileName", "ten.png"}}), BannerNode(20, {{"fileName", "twenty.png"}}),
             BannerNode(5, {{"closeDate", BannerAt(-60)}})});
    ASSERT_TRUE(SetupViewer());

    EXPECT_TRUE(viewer->GetGameObject().ActiveSelf());
    EXPECT_EQ(ShownOrders(), (std::vector<int32_t>{10, 20, 30}));
    int32_t previous = -1;
    for (const auto& widget : Carousel().ControlEventBannerList) {
        // The order must hold among the scene's children as well as in the list, so each widget
        // has to stand behind the one before it. Starting from -1 lets the first be at index 0.
        EXPECT_GT(widget->GetGameObject().SiblingIndex(), previous) << widget->EventBanner->Order;
        previous = widget->GetGameObject().SiblingIndex();
        auto* image = dynamic_cast<UI::ControlEventBannerImage*>(widget.Get());
        ASSERT_NE(image, nullptr);
        ASSERT_TRUE(image->ImageSelf->texture) << "the picture from the content host is shown";
        EXPECT_TRUE(image->ImageSelf->GetGameObject().ActiveSelf());
    }
    EXPECT_EQ(Carousel().BannerMaxItem, 3);
    EXPECT_EQ(ActiveDots(), 3);
    // Pictures are plain content, so the player's token must not go out with them.
    for (const auto& request : server.Requests()) EXPECT_FALSE(request.HasHeader("Custom-UserToken")) << request.Path;
}

TEST_F(EventBannerCarousel, APictureThatIsNotThereOrNamesAPathLeavesTheTemplatesPicture) {
    // The first name is sent to the server, which has no reply scripted for it. The second names a
    // path outside the picture folder and must not lead to a request at all.
    Banners({BannerNode(1, {{"fileName", "missing.png"}}), BannerNode(2, {{"fileName", "../accounts/index.json"}})});
    ASSERT_TRUE(SetupViewer());
    // A banner without its picture still keeps its place in the carousel.
    ASSERT_EQ(Carousel().BannerCount(), 2);
    for (const auto& widget : Carousel().ControlEventBannerList) {
        auto* image = dynamic_cast<UI::ControlEventBannerImage*>(widget.Get());
        EXPECT_FALSE(image->ImageSelf->GetGameObject().ActiveSelf()) << widget->EventBanner->FileName;
    }
    // The failed picture is asked for once and not tried again.
    EXPECT_EQ(Sent("/eventbanner/missing.png"), 1u);
    for (const auto& request : server.Requests()) EXPECT_EQ(request.Path.find(".."), std::string::npos) << request.Path;
}

TEST_F(EventBannerCarousel, ARebuildReusesThePageDotsAndKeepsOnlyTheBannersStillShown) {
    Banners({BannerNode(1), BannerNode(2), BannerNode(3)});
    ASSERT_TRUE(SetupViewer());
    ASSERT_EQ(ActiveDots(), 3);
    // Kept so that the last check can tell a reused dot from a new one that merely looks the same.
    const auto firstDot = Carousel().ControlGridPointerList.front();
    Banners({BannerNode(2)});
    ASSERT_TRUE(RunTask(viewer->RefreshBanner()));
    EXPECT_EQ(ShownOrders(), (std::vector<int32_t>{2}));
    EXPECT_EQ(ActiveDots(), 1);
    // The two spare dots stay in the list, switched off, ready for a later rebuild with more
    // banners.
    EXPECT_EQ(Carousel().ControlGridPointerList.size(), 3u);
    EXPECT_EQ(Carousel().ControlGridPointerList.front(), firstDot);
}

TEST_F(EventBannerCarousel, ACountdownReachingZeroRebuildsOnceAndTheClosedBannerIsGone) {
    // Two banners close at the same moment; a third stays and shows each rebuild as a new widget.
    Banners({BannerNode(1, {{"isShowRemainTime", true}, {"closeDate", BannerAt(1)}}), BannerNode(2, {{"isShowRemainTime", true}, {"closeDate", BannerAt(1)}}),
             BannerNode(3)});
    ASSERT_TRUE(SetupViewer());
    ASSERT_EQ(Carousel().BannerCount(), 3);
    // Jumps past the closing time of both banners, which was 1 s ahead, so their countdowns run
    // out together. If each asked for its own rebuild, there would be two.
    engine::Clock::SetFixed(kBannerNow + engine::TimeSpan::FromSeconds(5));

    int rebuilds = 0;
    // Banner 3 sorts last, so the back of the list is its widget. A rebuild makes a new widget for
    // it, and a changed reference therefore counts as one rebuild.
    engine::Ref<UI::ControlEventBannerBase> staying = Carousel().ControlEventBannerList.back();
    ASSERT_TRUE(StepUntil([&] {
        // The list may be empty for a moment during a rebuild, so that is tested before the last
        // element is read.
        if (!Carousel().ControlEventBannerList.empty() && Carousel().ControlEventBannerList.back() != staying) {
            ++rebuilds;
            staying = Carousel().ControlEventBannerList.back();
        }
        // A count of 1 alone could be reached halfway through, hence the second condition that no
        // update is running.
        return Carousel().BannerCount() == 1 && !Carousel().isUpdating;
    }));
    // The wait above ends at the first finished rebuild. These extra frames give a second one time
    // to show itself.
    for (int frame = 0; frame < 120; ++frame) {
        host.Step();
        if (Carousel().ControlEventBannerList.back() != staying) ++rebuilds, staying = Carousel().ControlEventBannerList.back();
    }
    EXPECT_EQ(rebuilds, 1);
    EXPECT_EQ(ShownOrders(), (std::vector<int32_t>{3}));
}

TEST_F(EventBannerCarousel, ABannerWithoutItsCountdownShowsNoTimeAndTheCarouselCanHideEveryCountdown) {
    Banners({BannerNode(1, {{"isShowRemainTime", false}}), BannerNode(2, {{"isShowRemainTime", true}})});
    Carousel().IsNotShowCountDown = false;
    ASSERT_TRUE(SetupViewer());
    const auto& list = Carousel().ControlEventBannerList;
    EXPECT_EQ(list[0]->TextCountDown->GetText(), "");
    // The text is also disabled, not just empty, for a banner that does not ask for a countdown.
    EXPECT_FALSE(list[0]->TextCountDown->Enabled());
    EXPECT_TRUE(list[1]->TextCountDown->Enabled());
    EXPECT_TRUE(list[1]->RemainTimeCountDownStart);

    // The switch takes effect through the refresh that follows, which builds the widgets again.
    Carousel().IsNotShowCountDown = true;
    ASSERT_TRUE(RunTask(viewer->RefreshBanner()));
    EXPECT_FALSE(Carousel().ControlEventBannerList[1]->TextCountDown->Enabled());
    // Hiding the text must not stop the timer, because the timer is what removes the banner once
    // it closes.
    EXPECT_TRUE(Carousel().ControlEventBannerList[1]->RemainTimeCountDownStart) << "the rebuild at 0 still comes";
}

// A banner counts as a membership one only if both its action and its target fit.
TEST_F(EventBannerCarousel, AMembershipCarouselKeepsOnlyTheBannersOpeningTheMembershipPopup) {
    const Json membership = {{"actionType", 3}, {"targetID", 2}};
    // Shares the action with the membership banner but not the target. The link below is the
    // reverse, with the same target and another action, so a filter that looked at one field alone
    // would fail.
    const Json otherPopup = {{"actionType", 3}, {"targetID", 3}};
    const Json link = {{"actionType", 1}, {"targetID", 2}};
    Banners({BannerNode(1, membership), BannerNode(2, otherPopup), BannerNode(3, link)});
    // The last two types split the full list between them: {1} and {2, 3} together make {1, 2, 3}.
    const std::pair<UI::EventBannerViewrType, std::vector<int32_t>> cases[] = {
        {UI::EventBannerViewrType::NONE, {1, 2, 3}},
        {UI::EventBannerViewrType::ONLY_MEMBERSHIP, {1}},
        {UI::EventBannerViewrType::NOT_SHOW_MEMBERSHIP, {2, 3}},
    };
    for (const auto& [type, orders] : cases) {
        SCOPED_TRACE(static_cast<int>(type));
        Carousel().EventBannerViewrType = type;
        ASSERT_TRUE(RunTask(viewer->RefreshBanner()));
        EXPECT_EQ(ShownOrders(), orders);
    }
}

TEST_F(EventBannerCarousel, PressingATaskEventBannerOpensOnlyAReleasedEvent) {
    Banners({BannerNode(1, {{"actionType", 13}, {"targetID", 7}}), BannerNode(2, {{"actionType", 13}, {"targetID", 8}})});
    // Event 7 has state 0 and event 8 has state 1, and the two banners point at them in that
    // order. Both banners are shown: the event's state matters only when one is pressed.
    user->TaskEvents = tests::nodes::Records<Models::TaskEvent>(
        R"([{"pk": 7, "state": 0, "key": "taskevent.first"}, {"pk": 8, "state": 1, "key": "taskevent.second"}])", tests::nodes::TaskEvent);
    ASSERT_TRUE(SetupViewer());
    Carousel().ControlEventBannerList[0]->OnClickEventBanner();
    // Gives a wrongly opened popup 30 frames to appear before the test says there is none.
    for (int frame = 0; frame < 30; ++frame) host.Step();
    EXPECT_EQ(UI::PopupManager::GetPopupFromOpenPopup<UI::PopupTaskEvent>(), nullptr) << "the event has ended";

    Carousel().ControlEventBannerList[1]->OnClickEventBanner();
    EXPECT_TRUE(StepUntil([] { return UI::PopupManager::GetPopupFromOpenPopup<UI::PopupTaskEvent>() != nullptr; }));
}

TEST_F(EventBannerCarousel, ALinkBannerOpensOnlyAWebAddress) {
    std::vector<std::string> opened;
    // Addresses are collected in place of being opened, so the test sees exactly what would have
    // been handed to the system.
    engine::Application::SetOpenUrlHandler([&opened](const std::string& url) { opened.push_back(url); });
    Banners({BannerNode(1, {{"actionType", 1}, {"hyperlink", "javascript:alert(1)"}}), BannerNode(2, {{"actionType", 1}, {"hyperlink", "https://example.com/e"}})});
    ASSERT_TRUE(SetupViewer());
    // Both banners are pressed, yet one address is expected: the one that does not begin with a
    // web scheme is dropped without a call to the handler.
    for (const auto& widget : Carousel().ControlEventBannerList) widget->OnClickEventBanner();
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/e"}));
    // The handler holds a reference to the local list, so it has to be removed before the function
    // returns and the list is gone.
    engine::Application::SetOpenUrlHandler(nullptr);
}

TEST(EventBannerHelper, TheTemplateKeyAndTheWindowFollowTheBanner) {
    engine::Clock::SetFixed(kBannerNow);
    const auto make = [](const Json& fields) { return Models::EventBanner(tests::ParsedJson(BannerNode(1, fields))); };
    // Type 2 puts the banner's own key after the prefix. Type 0 uses the picture template even
    // when a key is present.
    EXPECT_EQ(UI::EventBannerHelper::GetPrefabStringKey(make({{"type", 2}, {"prefabKey", "freetrialsong"}})), "eventbanner_freetrialsong");
    EXPECT_EQ(UI::EventBannerHelper::GetPrefabStringKey(make({{"type", 0}, {"prefabKey", "freetrialsong"}})), "eventbanner_image");
    // Both ends are inside the window: a banner opening now and one closing now are shown, while
    // one second before opening or after closing is outside. The last row has an open window from
    // the defaults and fails on its state alone.
    const std::pair<Json, bool> windows[] = {
        {{{"openDate", BannerAt(0)}, {"closeDate", BannerAt(10)}}, true},
        {{{"openDate", BannerAt(-10)}, {"closeDate", BannerAt(0)}}, true},
        {{{"openDate", BannerAt(1)}, {"closeDate", BannerAt(10)}}, false},
        {{{"openDate", BannerAt(-10)}, {"closeDate", BannerAt(-1)}}, false},
        {{{"state", 0}}, false},
    };
    for (const auto& [fields, released] : windows) {
        SCOPED_TRACE(fields.dump());
        EXPECT_EQ(UI::EventBannerHelper::IsBannerReleased(make(fields)), released);
    }
    // The remaining time is not held at 0: a banner that closed 30 s ago gives -30.
    EXPECT_DOUBLE_EQ(UI::EventBannerHelper::GetRemainTime(make({{"closeDate", BannerAt(-30)}})), -30.0);
    // A plain TEST has no TearDown, so the fixed clock has to be given back here.
    engine::Clock::Reset();
}

TEST_F(EventBannerCarousel, APageOfTheCarouselOnScreen) {
    // The first banner has 263200 s left, which is 3 days, 1 hour, 6 minutes and 40 seconds, so
    // its countdown starts with "3d". With the clock fixed, the frames stepped below do not change
    // it.
    Banners({BannerNode(1, {{"isShowRemainTime", true}, {"closeDate", BannerAt(3 * 86400 + 4000)}}), BannerNode(2), BannerNode(3)});
    ASSERT_TRUE(SetupViewer());
    for (int frame = 0; frame < 10; ++frame) host.Step();
    const std::string path = tests::TestFolders::Root() + "/event_banner_carousel.png";
    ASSERT_TRUE(engine::ScreenCapture::CaptureScreenshot(path));
    // An optional copy for viewing. A failure to write it does not fail the test.
    if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR")) engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/event_banner_carousel.png");
    EXPECT_EQ(Carousel().ControlEventBannerList.front()->TextCountDown->GetText().substr(0, 2), "3d");
}

}  // namespace
