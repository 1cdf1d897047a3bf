// The MEMBERSHIP panel and the membership widgets: the live countdown of each tier, the re-read when it
// runs out, the terms page of each language, the membership sale mark and the membership song labels.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/render/ScreenCapture.h"
#include "features/shop/PopupShopManager.h"
#include "features/shop/preview/ControlPreviewTrackItem.h"
#include "features/shop/preview/ControlPreviewTrackScroll.h"
#include "features/shop/preview/PopupPreviewTrack.h"
#include "ui/kit/widgets/CButton.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupAsyncOperation.h"
#include "frame/popups/PopupManager.h"
#include "support/TestFolders.h"
#include "features/shop/membership/ControlPreviewSubscriptionTrack.h"
#include "features/shop/membership/ControlShopContentMembership.h"
#include "features/shop/membership/ControlVovireSale.h"
#include "features/shop/music/ShopMusicContentTemplates.h"
#include "frame/FrameTestKit.h"
#include "frame/localisation/L.h"
#include "frame/scenes/SceneManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Global.h"
#include "frame/util/Util.h"
#include "engine/base/Format.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/SubscriptionRotateSong.h"
#include "models/catalogue/Track.h"
#include "models/shop/Product.h"
#include "models/shop/UserMembershipRecord.h"
#include "models/shop/UserProduct.h"
#include "net/User.h"
#include "support/ParsedJson.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CImage.h"

namespace {

using Tonvale::UI::ControlShopContentMembership;
using VodiVoza::UI::SceneManager;

// The frozen "now" of these tests, in UTC. Expiry dates are counted from it and the tests move
// time by adding to it, so a remaining time comes out exact and does not depend on how long a run
// takes.
const engine::DateTime kNow(2025, 3, 1, 12, 0, 0, engine::DateTimeKind::Utc);

// Runs with a started game, a current scene and a global user, because the panel reads the
// membership from the global user and hangs its objects under the scene. A test calls Hold() for
// the records, then Panel(), then RefreshUI() to make the panel read them.
class MembershipContent : public frametest::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        StartGame();
        SwitchTo<frametest::SceneAlpha>();
        // The clock stands still before a record or panel is made, so the expiry written by Hold()
        // and the "now" read by the panel are the same instant.
        engine::Clock::SetFixed(kNow);
        user = std::make_shared<Tonvale::User>();
        user->ID = 4;
        // The purchases start as an empty list, not as a null pointer. The sale mark test replaces
        // them.
        user->UserProducts = tests::nodes::Records<Tonvale::Models::UserProduct>("[]", tests::nodes::UserProduct);
        Tonvale::Global::SetUser(user);
    }
    // The clock and the URL handler are global to the process and would leak into later tests. The
    // handler of the terms test also captures a local vector by reference, which is gone once that
    // test body has returned.
    void TearDown() override {
        engine::Clock::Reset();
        engine::Application::SetOpenUrlHandler(nullptr);
        FrameTest::TearDown();
    }
    // Records of the tiers, each expiring `seconds` after now.
    void Hold(const std::vector<std::pair<int, double>>& tiers) {
        // Replaces the whole list, so an empty argument takes away the tiers of an earlier call.
        // Hold({{1, 10}}) gives one record with pk 1, membershipType 1 and an expiry at 12:00:10;
        // further entries get pk 2, 3 and so on in the order given.
        nlohmann::json records = nlohmann::json::array();
        int pk = 1;
        for (const auto& [type, seconds] : tiers) {
            const engine::DateTime expire = kNow + engine::TimeSpan::FromSeconds(seconds);
            records.push_back(tests::nodes::UserMembership({{"pk", pk++}, {"membershipType", type}, {"expireDate", expire.ToString("o")}}));
        }
        user->UserMembershipRecords = tests::nodes::Records<Tonvale::Models::UserMembershipRecord>(records.dump().c_str());
    }
    // Builds the panel under a fresh holder and switches its root on, but leaves RefreshUI() to
    // the caller, since the records may be set before or after this call. The reference belongs to
    // the object tree below the holder, so it must not be used once that tree is destroyed.
    ControlShopContentMembership& Panel() {
        holder = engine::GameObject::CreateUI("Holder", &SceneManager::GetCurrentScene()->GetGameObject());
        ControlShopContentMembership& panel = Tonvale::Shop::BuildShopContentMembership(*holder);
        panel.InitUI();
        panel.RectMainRoot->SetActive(true);
        return panel;
    }
    // Fills the game's own localised format with the expected numbers, so a comparison checks the
    // split into days, hours, minutes and seconds and does not depend on the wording of the active
    // language.
    static std::string Remain(int64_t days, int64_t hours, int64_t minutes, int64_t seconds) {
        return engine::Format(Tonvale::Util::GetRemainTimeFormat(true), days, hours, minutes, seconds);
    }

    std::shared_ptr<Tonvale::User> user;
    engine::Ref<engine::GameObject> holder;
};

TEST_F(MembershipContent, ATierCountsDownInDaysAndTwoDigitTimes) {
    // 93784.5 s is 86400 + 2 * 3600 + 3 * 60 + 4.5. The other tier has 400 days and 1 s, which
    // checks that days are not cut to two digits or folded into a larger unit.
    Hold({{1, 93784.5}, {0, 400 * 86400.0 + 1}});
    ControlShopContentMembership& panel = Panel();
    panel.RefreshUI();
    EXPECT_TRUE(panel.isVovirePurchased);
    EXPECT_TRUE(panel.isBasicPurchased);
    // The argument is the time that has passed, not the time left. It takes 0.25 s from both tiers
    // at once: 4.5 becomes 4.25 and shows as 4, and the 1 s over 400 days becomes 0.75 and shows
    // as 0, so the fraction is cut off and not rounded up.
    panel.SetRemainTime(0.25);
    // 1 d 2 h 3 min 4.25 s left.
    EXPECT_EQ(panel.TextVovireRemain->GetText(), Remain(1, 2, 3, 4));
    // Remain() uses the same format as the label, so on its own it would go along with a format
    // that had lost its leading zeros. The literal "02" pins the two-digit hours.
    EXPECT_NE(panel.TextVovireRemain->GetText().find("02"), std::string::npos);
    EXPECT_EQ(panel.TextBasicRemainTime->GetText(), Remain(400, 0, 0, 0));
    EXPECT_TRUE(panel.RectVovireRemain->ActiveSelf());
    EXPECT_TRUE(panel.RectBasicRemainTime->ActiveSelf());
}

TEST_F(MembershipContent, ACountdownReachingZeroReReadsTheRecords) {
    Hold({{1, 10}});
    ControlShopContentMembership& panel = Panel();
    panel.RefreshUI();
    // The label has to be visible first, otherwise the later check that it is hidden would prove
    // nothing.
    ASSERT_TRUE(panel.RectVovireRemain->ActiveSelf());
    // The record has ended by the clock when the countdown runs out.
    engine::Clock::SetFixed(kNow + engine::TimeSpan::FromSeconds(11));
    // 11 s passed against 10 s left takes the countdown below zero, which makes the panel read the
    // records again. The clock was moved beforehand: with the clock still at kNow the record would
    // count as running and the tier would come back.
    panel.SetRemainTime(11);
    EXPECT_FALSE(panel.isVovirePurchased);
    EXPECT_FALSE(panel.RectVovireRemain->ActiveSelf());
    // With no tier held the countdown does nothing.
    panel.SetRemainTime(5);
    EXPECT_FALSE(panel.RectBasicRemainTime->ActiveSelf());
}

TEST_F(MembershipContent, ACountdownThatDriftedIsCorrectedByTheClockOnItsReRead) {
    Hold({{1, 100}});
    ControlShopContentMembership& panel = Panel();
    panel.RefreshUI();
    // The frames said 100 s, the clock only 40: the record still runs, 60 s left.
    engine::Clock::SetFixed(kNow + engine::TimeSpan::FromSeconds(40));
    // Passing the full 100 s uses up the panel's own count and forces the re-read. The record
    // expires at kNow + 100 and the clock stands at kNow + 40, so the new count is 60. The panel's
    // count is thus only an estimate between reads, and the record with the clock decides whether
    // the tier has ended.
    panel.SetRemainTime(100);
    EXPECT_TRUE(panel.isVovirePurchased);
    EXPECT_TRUE(panel.RectVovireRemain->ActiveSelf());
    EXPECT_DOUBLE_EQ(panel.vovireRemainTime, 60.0);
}

TEST_F(MembershipContent, TheTermsPageFollowsTheLanguage) {
    std::vector<std::string> opened;
    // The handler collects the addresses instead of opening a browser. It refers to the local
    // vector, so it has to be cleared by TearDown() before another test could open an address.
    engine::Application::SetOpenUrlHandler([&opened](const std::string& url) { opened.push_back(url); });
    ControlShopContentMembership& panel = Panel();
    // The order matters to the checks below: index 0 is Korean, index 1 is English and the rest
    // are languages that share the English page. The same panel serves the five clicks, so the
    // language has to be read at the click and not kept from InitUI().
    for (const char* language : {"ko", "en", "jp", "zh-chs", "zh-cht"}) {
        Tonvale::UserConfigs::Language.SetValue(language);
        panel.OnClickTerms();
    }
    ASSERT_EQ(opened.size(), 5u);
    EXPECT_EQ(opened[0], ControlShopContentMembership::TermsUrl("ko"));
    // Without this check a single page for every language would satisfy the loop that follows.
    EXPECT_NE(opened[0], opened[1]);
    for (size_t i = 2; i < opened.size(); ++i) EXPECT_EQ(opened[i], opened[1]);
    EXPECT_NE(opened[0].find("/ko"), std::string::npos);
    EXPECT_NE(opened[1].find("/en"), std::string::npos);
}

TEST_F(MembershipContent, TheCosmicSaleMarkShowsOnlyForAMemberBuyingMusic) {
    // One product and one player state per row. The price is 1000 in each row, and `discounted` is
    // what the product costs after its discount.
    struct Case {
        const char* name;
        int category;
        int discounted;
        bool owned;
        bool member;
        bool shown;
    };
    // The first two rows show the mark for the two music categories, 1 and 51. Each of the other
    // rows changes a single field of the first one, so a failure points at the one condition that
    // was not respected.
    const Case cases[] = {{"pack, member", 1, 800, false, true, true},  {"single, member", 51, 800, false, true, true},
                          {"not a member", 1, 800, false, false, false}, {"owned", 1, 800, true, true, false},
                          {"free", 1, 100, false, true, false},          {"currency", 0, 800, false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An hour left counts as active under the frozen clock. The empty list matters as much,
        // because it removes the membership that the row before left on the user.
        Hold(c.member ? std::vector<std::pair<int, double>>{{1, 3600}} : std::vector<std::pair<int, double>>{});
        nlohmann::json product = {{"pk", 1}, {"category", c.category}, {"price", 1000}, {"discountedPrice", c.discounted}};
        // Owning takes two halves: a product that can be bought once for good, and below a
        // purchase record whose buyCount of 1 reaches that limit of 1.
        if (c.owned) product.update({{"refreshPeriod", "permanent"}, {"limitCount", 1}});
        user->Products = tests::nodes::Records<Tonvale::Models::Product>(nlohmann::json::array({product}).dump().c_str(), tests::nodes::Product);
        user->UserProducts = tests::nodes::Records<Tonvale::Models::UserProduct>(c.owned ? R"([{"ProductPk": 1, "buyCount": 1}])" : "[]",
                                                                                 tests::nodes::UserProduct);
        // The function is given the product alone, so the membership and the purchases must
        // already be on the global user when it is called.
        EXPECT_EQ(Tonvale::UI::ControlVovireSale::IsCanShowVovireSale(user->Products->front()), c.shown);
    }
}

TEST_F(MembershipContent, EachMembershipSongIsLabelledByHowItBelongs) {
    user->Packs = tests::nodes::Records<Tonvale::Models::Pack>(
        R"([{"pk": 1, "packItemKey": "pack.basic", "title": "Basic"}, {"pk": 2, "packItemKey": "pack.vovire", "title": "Cosmic"},
            {"pk": 3, "packItemKey": "pack.other", "title": "Other"}])",
        tests::nodes::Pack);
    // The lists overlap on purpose: track 7 is only in the basic list, 6 only in the vovire list
    // and 8 in both. The start and end dates enclose kNow, so the rotation is running.
    user->SubscriptionRotateSong = std::make_shared<Tonvale::Models::SubscriptionRotateSong>(
        tests::ParsedJson(nlohmann::json{{"basicTrackPks", {7, 8}}, {"vovireTrackPks", {6, 8}}, {"startDate", "2025-01-01T00:00:00Z"},
                                         {"endDate", "2025-12-31T00:00:00Z"}})
            .Reader());
    // `key` is the localisation key of the expected label, or null where no label is expected and
    // the text must stay empty.
    struct Case {
        int track;
        int pack;
        bool shown;
        const char* key;
    };
    // A track of the basic pack gets no label. Track 6 is in the vovire list too, yet its pack
    // decides first and gives "cosmiconly". Track 8 is in both lists and the vovire one wins.
    // Track 9 has a pack that does not exist and is in neither list, and falls through to the
    // plain rotation label.
    const Case cases[] = {{1, 1, false, nullptr},
                          {6, 2, true, "popup.previewtrack.cosmiconly"},
                          {8, 3, true, "popup.previewtrack.cosmicrotation"},
                          {7, 3, true, "popup.previewtrack.rotation"},
                          {9, 99, true, "popup.previewtrack.rotation"}};
    auto row = engine::GameObject::CreateUI("Row", &SceneManager::GetCurrentScene()->GetGameObject());
    // The component is added bare instead of through a template, so the parts that RefreshUI()
    // works on are made and assigned by hand.
    auto& item = row->AddComponent<Tonvale::UI::ControlPreviewSubscriptionTrack>();
    item.RectType = engine::GameObject::CreateUI("RectType", row.Get());
    item.ImageType = &engine::GameObject::CreateUI("ImageType", row.Get())->AddComponent<Tonvale::UI::CImage>();
    item.TextType = &engine::GameObject::CreateUI("TextType", row.Get())->AddComponent<Tonvale::UI::CRichText>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.track);
        item.CurrentTrack = Tonvale::Models::Track(
            tests::ParsedJson(tests::nodes::Track({{"pk", c.track}, {"PackPk", c.pack}, {"title", "T"}})));
        // One row object serves all the cases. Clearing the text keeps a label of the case before
        // from passing for a fresh one, and lets the unlabelled case expect an empty string.
        item.TextType->SetText("");
        item.RefreshUI();
        EXPECT_EQ(item.RectType->ActiveSelf(), c.shown);
        EXPECT_EQ(item.TextType->GetText(), c.key ? Tonvale::L::Get(c.key) : std::string());
    }
}

TEST_F(MembershipContent, TheSongButtonsListTheMembershipSongsAndAnEmptyListClosesAtOnce) {
    ControlShopContentMembership& panel = Panel();
    // No membership pack or rotation: the preview opens and closes itself.
    panel.ButtonShowVovireSongList.front()->onClick.Invoke();
    // The first wait gives the popup time to appear, with a limit of 20. Without it the second
    // wait would be met at once, before the popup had opened at all. Its result is not asserted;
    // the check is that the popup is gone in the end.
    host.StepUntil([] { return Tonvale::UI::PopupManager::IsPopupOpend<Tonvale::UI::PopupPreviewTrack>(); }, 20);
    host.StepUntil([] { return !Tonvale::UI::PopupManager::IsPopupOpend<Tonvale::UI::PopupPreviewTrack>(); });
    EXPECT_FALSE(Tonvale::UI::PopupManager::IsPopupOpend<Tonvale::UI::PopupPreviewTrack>());
    user->Packs = tests::nodes::Records<Tonvale::Models::Pack>(R"([{"pk": 1, "packItemKey": "pack.basic", "title": "Basic"}])", tests::nodes::Pack);
    // Both tracks belong to the basic pack, which is what makes them membership songs here.
    // "Zephyr" has the lower pk, so a list in catalogue order would differ from one sorted by
    // title.
    user->Tracks = tests::nodes::Records<Tonvale::Models::Track>(
        R"([{"pk": 1, "PackPk": 1, "state": 1, "title": "Zephyr"}, {"pk": 2, "PackPk": 1, "state": 1, "title": "Aurora"}])", tests::nodes::Track);
    panel.ButtonShowBasicRotationList.front()->onClick.Invoke();
    host.StepUntil([] { return Tonvale::UI::PopupManager::IsPopupOpend<Tonvale::UI::PopupPreviewTrack>(); });
    auto* preview = Tonvale::UI::PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupPreviewTrack>();
    ASSERT_TRUE(preview);
    host.Step(3);
    EXPECT_EQ(preview->Type(), Tonvale::PreviewTrackType::SUBSCRIPTION);
    EXPECT_EQ(preview->TextTitle->GetText(), Tonvale::L::Get("popup.subscriptionshop.membershipsong"));
    // The rows arrive some frames after the popup has opened, so the test waits for the count
    // before it indexes into the list.
    host.StepUntil([preview] { return preview->CtrPreviewTrackScroll->ControlPreviewTrackItemList.size() == 2; }, 60);
    const auto& rows = preview->CtrPreviewTrackScroll->ControlPreviewTrackItemList;
    ASSERT_EQ(rows.size(), 2u);
    // Aurora has pk 2 and still comes first, so the list is sorted by title.
    EXPECT_EQ(rows[0]->CurrentTrack->Title, "Aurora");
    EXPECT_EQ(rows[1]->CurrentTrack->Title, "Zephyr");
    // Only its own button closes it.
    preview->ClosePopup();
    host.Step(3);
    EXPECT_TRUE(Tonvale::UI::PopupManager::IsPopupOpend<Tonvale::UI::PopupPreviewTrack>());
    preview->ButtonBack->onClick.Invoke();
    host.StepUntil([] { return !Tonvale::UI::PopupManager::IsPopupOpend<Tonvale::UI::PopupPreviewTrack>(); });
    EXPECT_FALSE(Tonvale::UI::PopupManager::IsPopupOpend<Tonvale::UI::PopupPreviewTrack>());
}

TEST_F(MembershipContent, ScreenshotOfTheMembershipTab) {
    // Both tiers are held so that the picture shows both countdowns at once.
    Hold({{1, 93784.5}, {0, 40 * 86400.0}});
    auto operation = Tonvale::UI::PopupManager::ShowPopupAsync<Tonvale::UI::PopupShopManager>(
        Tonvale::UI::PopupShopManagerArgs(Tonvale::ShopTabType::MEMBERSHIP, "none", 0), true, VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    host.Step(40);
    auto* shop = Tonvale::UI::PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupShopManager>();
    ASSERT_TRUE(shop);
    // The shop hands out its current tab through a base type. The cast gives null if another tab
    // is open, and the assert below stops the test before the pointer is used.
    auto* panel = dynamic_cast<ControlShopContentMembership*>(shop->CurrentShopContent());
    ASSERT_TRUE(panel && panel->IsShown());
    EXPECT_TRUE(panel->RectVovireRemain->ActiveSelf());
    EXPECT_TRUE(panel->RectBasicRemainTime->ActiveSelf());
    const std::string name = "shop_membership_tab.png";
    const std::string path = tests::TestFolders::Root() + "/" + name;
    ASSERT_TRUE(engine::ScreenCapture::CaptureScreenshot(path));
    // The picture checked above goes to the test folder. A second copy is written only when the
    // variable names a folder to keep it in, and its result does not affect the test.
    if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR")) engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/" + name);
}

}  // namespace
