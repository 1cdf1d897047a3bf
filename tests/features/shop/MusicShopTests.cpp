// The MUSIC panel of the tabbed shop: the sub-tab a target action opens, the pack and single-track
// lists, the sale-bundle link, a bundle bought against the loopback server (which hides the bundle
// sub-tab), the audio preview stopped on leaving the tab, and a screenshot beside the track panel.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/ScreenCapture.h"
#include "features/gacha/PopupReward3.h"
#include "ui/kit/interactive/ControlPurchaseButton.h"
#include "features/shop/PopupShopManager.h"
#include "features/shop/music/ControlProductSaleProductBundle.h"
#include "features/shop/music/ControlShopContentMusic.h"
#include "features/shop/music/ControlShopMusicBundleManager.h"
#include "features/shop/music/ControlShopMusicPackItem.h"
#include "features/shop/music/ControlShopMusicPackManager.h"
#include "features/shop/music/ControlShopMusicTrackInfo.h"
#include "frame/localisation/L.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupAsyncOperation.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/util/Global.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/Track.h"
#include "models/items/Item.h"
#include "models/items/UserItem.h"
#include "models/shop/Product.h"
#include "models/shop/ProductBundle.h"
#include "models/shop/UserProduct.h"
#include "net/ApiTestKit.h"
#include "net/User.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"
#include "support/TestFolders.h"
#include "ui/kit/text/CRichText.h"

namespace {

using Tonvale::ShopMusicContentType;
using Tonvale::ShopTabType;
using Tonvale::UI::ControlShopContentMusic;
using Tonvale::UI::ControlShopMusicBundleManager;
using Tonvale::UI::ControlShopMusicPackManager;
using Tonvale::UI::ControlShopMusicSingleManager;
using Tonvale::UI::PopupManager;
using Tonvale::UI::PopupReward3;
using Tonvale::UI::PopupShopManager;
using Tonvale::UI::PopupShopManagerArgs;
using Tonvale::UI::PopupYesNo;

// Prepares a signed-in user whose catalogue, holdings and sale bundle fit together, so that
// prices, track counts and bought marks in the tests can be worked out from the records below.
// Tests may replace a part of the user, but must do so before they open the shop.
class MusicShop : public apitest::ApiTest {
protected:
    void SetUp() override {
        ApiTest::SetUp();
        StartGame();
        SwitchTo<frametest::SceneAlpha>();
        auto user = SignedInUser();
        // Replies' changed holdings are applied, as after the initial information.
        user->isReadyToReceiveInfo = true;
        // Packs, tracks and products refer to items by key, while holdings refer to them by pk.
        // Only the two tracks that are sold singly need an item here.
        user->Items = tests::nodes::Records<Tonvale::Models::Item>(
            R"([{"pk": 2, "key": "fragment"}, {"pk": 11, "key": "pack.one"}, {"pk": 12, "key": "pack.two"},
                {"pk": 13, "key": "pack.three"}, {"pk": 25, "key": "track.5"}, {"pk": 26, "key": "track.6"}])",
            tests::nodes::Item);
        // 5,000 fragments; pack three is owned.
        user->UserItems = tests::nodes::Records<Tonvale::Models::UserItem>(
            R"([{"pk": 1, "ItemPk": 2, "amount": 5000}, {"pk": 2, "ItemPk": 13, "amount": 1}])", tests::nodes::Holding);
        // packItemKey is the link from a sold item to its pack, and through the pack to its
        // tracks.
        user->Packs = tests::nodes::Records<Tonvale::Models::Pack>(
            R"([{"pk": 1, "packItemKey": "pack.one", "title": "One"}, {"pk": 2, "packItemKey": "pack.two", "title": "Two"},
                {"pk": 3, "packItemKey": "pack.three", "title": "Three"}])",
            tests::nodes::Pack);
        nlohmann::json tracks = nlohmann::json::array();
        // Indexed by pk - 1: tracks 1 and 2 belong to pack one, 3 to 5 to pack two and 6 to pack
        // three. Pack two therefore shows 3 tracks, and the bundle of packs one and two shows 5.
        const int packOf[] = {1, 1, 2, 2, 2, 3};
        for (int pk = 1; pk <= 6; ++pk)
            tracks.push_back({{"pk", pk}, {"PackPk", packOf[pk - 1]}, {"state", 1}, {"title", "Track " + std::to_string(pk)},
                              {"trackItemKey", "track." + std::to_string(pk)}});
        user->Tracks = tests::nodes::Records<Tonvale::Models::Track>(tracks.dump().c_str(), tests::nodes::Track);
        // A pack product both requires and delivers the same item, so holding that item is what
        // makes it read as bought. Pack three is bought in this way, without any purchase record.
        const auto pack = [](int pk, const char* key, int order, int price, int discounted, const char* item) {
            return nlohmann::json{{"pk", pk}, {"key", key}, {"order", order}, {"price", price}, {"discountedPrice", discounted},
                                  {"category", 1}, {"ProductGroupPk", 1}, {"state", 1},
                                  {"requiredItems", {{{"key", item}, {"value", 1}}}}, {"items", {{{"key", item}, {"value", 1}}}}};
        };
        // Here the product key doubles as the item key, and it also equals the trackItemKey of the
        // track being sold. That is how product "track.6" leads to the title "Track 6".
        const auto single = [](int pk, const char* key, int order, int price, int discounted) {
            return nlohmann::json{{"pk", pk}, {"key", key}, {"order", order}, {"price", price}, {"discountedPrice", discounted},
                                  {"category", 51}, {"ProductGroupPk", 1}, {"state", 1},
                                  {"requiredItems", {{{"key", key}, {"value", 1}}}}, {"items", {{{"key", key}, {"value", 1}}}}};
        };
        // The orders differ from the array sequence on purpose: pack two has 1, pack three 2 and
        // pack one 3, and among the singles track 6 comes before track 5. A list shown in array
        // order would fail the tests.
        user->Products = tests::nodes::Records<Tonvale::Models::Product>(
            nlohmann::json::array({pack(11, "product.one", 3, 200, 200, "pack.one"), pack(12, "product.two", 1, 300, 240, "pack.two"),
                                   pack(13, "product.three", 2, 100, 100, "pack.three"), single(21, "track.5", 1, 50, 50),
                                   single(22, "track.6", 0, 50, 40)})
                .dump()
                .c_str(),
            tests::nodes::Product);
        // No purchase records at all, so bought marks in these tests come from the items held.
        user->UserProducts = tests::nodes::Records<Tonvale::Models::UserProduct>("[]", tests::nodes::UserProduct);
        // The bundle names its products by key, and its 20 percent is separate from the discount
        // pack two already carries.
        user->ProductBundles = tests::nodes::Records<Tonvale::Models::ProductBundle>(
            R"([{"pk": 1, "key": "productbundle.sample_night_and_sea", "order": 0, "productKeys": ["product.one", "product.two"], "moneyType": "fragment",
                 "discountPercentage": 20, "state": 1, "cashBundleStoreKeys": []}])");
    }

    // Opens the shop on its music tab and returns once a sub-content is showing, or null if the
    // popup never opened. The action picks the sub-tab and the target picks a product or bundle in
    // it, with 0 for no particular one.
    PopupShopManager* Open(std::string action, int64_t target) {
        operation = PopupManager::ShowPopupAsync<PopupShopManager>(PopupShopManagerArgs(ShopTabType::MUSIC, std::move(action), target), true,
                                                                   VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
        StepUntil([] { return PopupManager::IsPopupOpend<PopupShopManager>(); });
        PopupShopManager* shop = PopupManager::GetPopupFromOpenPopup<PopupShopManager>();
        if (!shop) return nullptr;
        // The panel is looked up again on each poll, because it may not exist yet on the first
        // ones. The order of the conditions keeps a null panel from being dereferenced.
        StepUntil([&shop] { return Music(*shop) && Music(*shop)->IsShown() && Music(*shop)->CurrentContent(); });
        host.Step(3);  // the bundle shop fills a frame later
        return shop;
    }
    // Lets a test open the shop several times; the extra steps give the closed popups time to go
    // before the next one opens.
    void CloseAll() {
        PopupManager::CloseAllPopup();
        host.Step(3);
    }
    // Finds the music panel by its dynamic type among the shop's contents, so the position of the
    // tab does not matter. Returns null when there is none.
    static ControlShopContentMusic* Music(PopupShopManager& shop) {
        for (const auto& content : shop.ControlShopContentList)
            if (auto* music = dynamic_cast<ControlShopContentMusic*>(content.Get())) return music;
        return nullptr;
    }
    // Waits until the current popup is a T and returns it, or null if the wait ends first. A T
    // lying under another popup does not count.
    template <class T>
    T* WaitFor() {
        StepUntil([] { return dynamic_cast<T*>(PopupManager::GetCurrentPopup()) != nullptr; });
        return dynamic_cast<T*>(PopupManager::GetCurrentPopup());
    }
    // Skips empty entries and inactive rows, so the result holds what the player would see, in row
    // order.
    static std::vector<std::string> PackTitles(const ControlShopMusicPackManager& packs) {
        std::vector<std::string> titles;
        for (const auto& row : packs.Rows())
            if (row && row->GetGameObject().ActiveSelf()) titles.push_back(row->TextPackTitle->GetText());
        return titles;
    }

    std::optional<Tonvale::UI::PopupAsyncOperation<PopupShopManager>> operation;
};

TEST_F(MusicShop, TheTargetActionChoosesTheSubContent) {
    struct Case {
        const char* action;
        ShopMusicContentType type;
    };
    // An unknown action and an empty one both fall back to the packs.
    const Case cases[] = {{"music_pack", ShopMusicContentType::PACK},
                          {"music_single", ShopMusicContentType::SINGLE},
                          {"music_bundle", ShopMusicContentType::BUNDLE},
                          {"none", ShopMusicContentType::PACK},
                          {"", ShopMusicContentType::PACK}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        EXPECT_EQ(ControlShopContentMusic::ContentTypeOfAction(c.action), c.type);
        PopupShopManager* shop = Open(c.action, 0);
        ASSERT_TRUE(shop);
        ControlShopContentMusic* music = Music(*shop);
        ASSERT_TRUE(music->CurrentContent());
        EXPECT_EQ(music->CurrentContent()->ShopMusicContentType(), c.type);
        EXPECT_TRUE(music->CurrentContent()->IsShown());
        ASSERT_TRUE(music->CurrentTabItem());
        EXPECT_EQ(music->CurrentTabItem()->Type, c.type);
        EXPECT_TRUE(music->CurrentTabItem()->IsSelected());
        // The bundle tab stays visible whichever sub-tab was opened, since the bundle has not been
        // bought in this setup.
        EXPECT_TRUE(music->TabItemOfType(ShopMusicContentType::BUNDLE)->GetGameObject().ActiveSelf());
        CloseAll();
    }
}

TEST_F(MusicShop, WithEveryBundleBoughtTheBundleActionOpensPacksAndTheBundleTabIsGone) {
    // Both packs of the bundle owned: the bundle reads as bought.
    Tonvale::Global::User()->UserItems = tests::nodes::Records<Tonvale::Models::UserItem>(
        R"([{"pk": 1, "ItemPk": 2, "amount": 5000}, {"pk": 2, "ItemPk": 11, "amount": 1}, {"pk": 3, "ItemPk": 12, "amount": 1}])",
        tests::nodes::Holding);
    // The fallback is already made when the action is translated, before a shop exists. Opening
    // with bundle 1 as the target must then not bring up its detail either.
    EXPECT_EQ(ControlShopContentMusic::ContentTypeOfAction("music_bundle"), ShopMusicContentType::PACK);
    PopupShopManager* shop = Open("music_bundle", 1);
    ASSERT_TRUE(shop);
    ControlShopContentMusic* music = Music(*shop);
    EXPECT_EQ(music->CurrentContent()->ShopMusicContentType(), ShopMusicContentType::PACK);
    EXPECT_FALSE(music->TabItemOfType(ShopMusicContentType::BUNDLE)->GetGameObject().ActiveSelf());
    EXPECT_FALSE(music->IsProductBundleDetailOpen());
}

TEST_F(MusicShop, ThePackShopListsUnboughtPacksByOrderAndSelectsTheTarget) {
    PopupShopManager* shop = Open("music_pack", 0);
    ASSERT_TRUE(shop);
    auto* packs = Music(*shop)->GetContent<ControlShopMusicPackManager>(ShopMusicContentType::PACK);
    ASSERT_TRUE(packs);
    // Pack three has order 2 but is owned, so it goes behind pack one with order 3.
    EXPECT_EQ(PackTitles(*packs), (std::vector<std::string>{"Two", "One", "Three"}));
    ASSERT_TRUE(packs->Selected());
    // Target 0 names no row, so the first one is selected: product 12, pack two.
    EXPECT_EQ(packs->Selected()->CurrentProduct->ProductID(), 12);
    EXPECT_EQ(packs->TextTrackCount->GetText(), "3 Tracks");
    // Two: 20 % off, and in the bundle.
    EXPECT_TRUE(packs->Selected()->RectDiscount->ActiveSelf());
    // Going from 300 to 240 saves 60, which is 20 percent. The bundle mark shows 20 percent as
    // well, but takes it from the bundle record.
    EXPECT_EQ(packs->Selected()->TextDiscount->GetText(), "-20%");
    EXPECT_TRUE(packs->Selected()->RectBundleSale->ActiveSelf());
    EXPECT_EQ(packs->Selected()->TextBundleSale->GetText(), "-20% Bundle");
    EXPECT_EQ(packs->ControlPurchaseButton->LabelPrice->GetText(), "240");
    ASSERT_TRUE(packs->ControlProductSaleProductBundle->GetGameObject().ActiveSelf());
    EXPECT_EQ(packs->ControlProductSaleProductBundle->TextSale->GetText(), "-20%");
    // The bought pack: no discount, no bundle mark, and no purchase button once selected.
    ASSERT_EQ(packs->Rows().size(), 3u);
    auto& three = *packs->Rows()[2];
    EXPECT_TRUE(three.RectPurchased->ActiveSelf());
    EXPECT_FALSE(three.RectBundleSale->ActiveSelf());
    // Selecting the owned pack has to hide the button and the bundle link that were visible for
    // pack two, so this also checks that a change of selection refreshes both.
    three.OnClickSelf();
    EXPECT_EQ(packs->Selected(), &three);
    EXPECT_FALSE(packs->ControlPurchaseButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(packs->ControlProductSaleProductBundle->GetGameObject().ActiveSelf());
    // A target id names the row; an unknown one the first.
    packs->SetTargetItem(11);
    EXPECT_EQ(packs->Selected()->CurrentProduct->ProductID(), 11);
    // Product 999 does not exist. The selection moves from product 11 back to the first row
    // instead of staying where it was.
    packs->Setup(999);
    EXPECT_EQ(packs->Selected()->CurrentProduct->ProductID(), 12);
}

TEST_F(MusicShop, TheSaleBundleLinkOpensTheBundlesDetail) {
    PopupShopManager* shop = Open("music_pack", 12);
    ASSERT_TRUE(shop);
    ControlShopContentMusic* music = Music(*shop);
    auto* packs = music->GetContent<ControlShopMusicPackManager>(ShopMusicContentType::PACK);
    ASSERT_TRUE(packs && packs->ControlProductSaleProductBundle);
    packs->ControlProductSaleProductBundle->OnClickMoveProductBundle();
    // The link changes the sub-tab and opens the detail, and the checks below rely on both having
    // happened.
    StepUntil([music] { return music->IsProductBundleDetailOpen(); });
    EXPECT_EQ(music->CurrentContent()->ShopMusicContentType(), ShopMusicContentType::BUNDLE);
    EXPECT_EQ(music->CurrentTabItem()->Type, ShopMusicContentType::BUNDLE);
    auto* bundles = music->GetContent<ControlShopMusicBundleManager>(ShopMusicContentType::BUNDLE);
    ASSERT_TRUE(bundles->currentProductBundle);
    EXPECT_EQ(bundles->currentProductBundle->ProductBundleID, 1);
    // One row for each product of the bundle; their packs have 2 and 3 tracks, which gives the 5
    // below.
    EXPECT_EQ(bundles->PackRows().size(), 2u);
    EXPECT_EQ(bundles->TextTrackCount->GetText(), "5 Tracks");
    // 200 + 300 left to buy at 20 % off.
    EXPECT_EQ(bundles->ControlPurchaseButton->LabelPrice->GetText(), "400");
    // The sum uses the list prices 200 and 300, not pack two's own discounted 240. Taking 20
    // percent off 500 gives 400, while starting from 440 would have given 352.
    EXPECT_EQ(bundles->ControlPurchaseButton->LabelFormerPrice->GetText(), "500");
    // The highlighted bundle sub-tab again: back to the list, without leaving the bundle shop.
    music->CurrentTabItem()->OnClickTab();
    EXPECT_FALSE(music->IsProductBundleDetailOpen());
    EXPECT_TRUE(bundles->RectBundle->ActiveSelf());
    EXPECT_EQ(bundles->BundleRows().size(), 1u);
}

TEST_F(MusicShop, BuyingTheLastBundleHidesItsSubTabAndShowsThePacks) {
    // What the server reports after the purchase: the items of packs one and two are now held, and
    // the fragment holding with pk 1 drops by the bundle price, 5000 - 400 = 4600. These holdings
    // make the bundle read as bought.
    const nlohmann::json updated = nlohmann::json::array({tests::nodes::UpdatedUserItem({{"pk", 5}, {"ItemPk", 11}, {"amount", 1}}, {}),
                                                          tests::nodes::UpdatedUserItem({{"pk", 6}, {"ItemPk", 12}, {"amount", 1}}, {}),
                                                          tests::nodes::UpdatedUserItem({{"pk", 1}, {"ItemPk", 2}, {"amount", 4600}}, {})});
    // The reply must be registered before the purchase is sent; the last part of the path is the
    // id of the bundle.
    server.On("POST", "/api/productbundle/buy/1",
              tests::ScriptedReply{200, nlohmann::json{{"state", 0}, {"message", ""}, {"data", nlohmann::json::object()}, {"updatedUserItems", updated}}.dump(),
                                   "application/json"});
    PopupShopManager* shop = Open("music_bundle", 1);
    ASSERT_TRUE(shop);
    ControlShopContentMusic* music = Music(*shop);
    auto* bundles = music->GetContent<ControlShopMusicBundleManager>(ShopMusicContentType::BUNDLE);
    // Target 1 opens the shop right at the bundle's detail, so the purchase can start without
    // clicking a row.
    ASSERT_TRUE(bundles && bundles->IsBundleDetailOpened);
    bundles->OnClickPurchaseProductBundle();
    auto* question = WaitFor<PopupYesNo>();
    ASSERT_TRUE(question);
    // The question names the price of the whole bundle, 400, and not the price of a single pack.
    EXPECT_EQ(question->TxtContent->GetText(),
              Tonvale::L::Get("scene.shop.message.buy", bundles->currentProductBundle->ProductName(), Tonvale::L::Get("word.fragment"), 400));
    // Result is set first, so that the question closes with a yes.
    question->Result = true;
    question->Close();
    // One reward popup a product.
    for (int i = 0; i < 2; ++i) {
        // The popups come one after another: the second can be found only after the first has been
        // closed. The index in the message tells which one was missing.
        auto* reward = WaitFor<PopupReward3>();
        ASSERT_TRUE(reward) << i;
        host.Step(2);
        reward->Close();
        host.Step(2);
    }
    // The switch to the packs happens some time after the last reward popup closes, so it is
    // waited for. The assert stops the test if it never comes.
    ASSERT_TRUE(StepUntil([music] { return music->CurrentContent()->ShopMusicContentType() == ShopMusicContentType::PACK; }));
    EXPECT_FALSE(music->TabItemOfType(ShopMusicContentType::BUNDLE)->GetGameObject().ActiveSelf());
    EXPECT_EQ(music->CurrentTabItem()->Type, ShopMusicContentType::PACK);
    EXPECT_FALSE(bundles->IsShown());
    // Shows that the amount in the reply reached the user's holdings.
    EXPECT_EQ(Tonvale::Global::User()->GetItemAmount("fragment"), 4600);
    size_t sent = 0;
    // Adds the comparison as 0 or 1 and so counts the buy requests; the purchase must be sent
    // exactly once.
    for (const auto& request : server.Requests()) sent += request.Path == "/api/productbundle/buy/1";
    EXPECT_EQ(sent, 1u);
}

TEST_F(MusicShop, TheSingleShopListsSingleTracksAndLeavingTheTabStopsThePreview) {
    PopupShopManager* shop = Open("music_single", 0);
    ASSERT_TRUE(shop);
    ControlShopContentMusic* music = Music(*shop);
    auto* singles = music->GetContent<ControlShopMusicSingleManager>(ShopMusicContentType::SINGLE);
    ASSERT_TRUE(singles && singles->Selected());
    ASSERT_EQ(singles->Rows().size(), 2u);
    // Track 6 has order 0 and comes first. Its price falls from 50 to 40, a 20 percent sale, while
    // track 5 costs 50 either way and shows no sale mark.
    EXPECT_EQ(singles->Rows()[0]->TextTrackTitle->GetText(), "Track 6");
    EXPECT_TRUE(singles->Rows()[0]->RectSale->ActiveSelf());
    EXPECT_EQ(singles->Rows()[0]->TextSale->GetText(), "20% SALE!");
    EXPECT_FALSE(singles->Rows()[1]->RectSale->ActiveSelf());
    EXPECT_EQ(singles->ControlPurchaseButton->LabelPrice->GetText(), "40");
    // A playing preview stops when another shop tab opens.
    music->ControlShopMusicTrackInfo->isCurrentTrackPreviewPlaying = true;
    // The preview flag was set by hand, so no audio has to play; leaving the tab must clear it.
    shop->ChangeShopTabFromTabType(ShopTabType::MEMBERSHIP);
    host.Step(2);
    EXPECT_FALSE(music->ControlShopMusicTrackInfo->isCurrentTrackPreviewPlaying);
    EXPECT_FALSE(music->IsShown());
    // Back on the tab with no action: the pack shop, the single-track shop hidden as it was left.
    shop->ChangeShopTabFromTabType(ShopTabType::MUSIC);
    StepUntil([music] { return music->IsShown(); });
    EXPECT_EQ(music->CurrentContent()->ShopMusicContentType(), ShopMusicContentType::PACK);
    EXPECT_FALSE(singles->IsShown());
    // The hidden single-track shop keeps its rows while another sub-content is shown.
    EXPECT_EQ(singles->Rows().size(), 2u);
}

// Saves the current screen in the test folder, and a second time in the folder named by the
// environment variable if that is set. The assert returns from this function alone, so the calling
// test runs on after a failed capture.
void Capture(const std::string& name) {
    const std::string path = tests::TestFolders::Root() + "/" + name;
    ASSERT_TRUE(engine::ScreenCapture::CaptureScreenshot(path));
    if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR")) engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/" + name);
}

TEST_F(MusicShop, ScreenshotOfThePackShopBesideItsTrackPanel) {
    PopupShopManager* shop = Open("music_pack", 0);
    ASSERT_TRUE(shop);
    // Gives the shop more time to finish drawing itself before the picture is taken.
    host.Step(30);
    Capture("shop_music_packs.png");
}

TEST_F(MusicShop, ScreenshotsOfTheBundleListAndABundlesDetail) {
    // Target 0 names no bundle, so the shop stays on the bundle list. The detail is opened further
    // down by a click on the first row, after the list has been captured.
    PopupShopManager* shop = Open("music_bundle", 0);
    ASSERT_TRUE(shop);
    host.Step(30);
    Capture("shop_music_bundles.png");
    auto* bundles = Music(*shop)->GetContent<ControlShopMusicBundleManager>(ShopMusicContentType::BUNDLE);
    ASSERT_TRUE(bundles && !bundles->BundleRows().empty());
    bundles->BundleRows().front()->OnClickSelf();
    EXPECT_TRUE(bundles->IsBundleDetailOpened);
    host.Step(30);
    Capture("shop_music_bundle_detail.png");
}

}  // namespace
