// The product popup's panels against the loopback server: which panel each category opens, the
// confirm-and-buy sequence and where it ends, the tiles' owned and update states, the tab lists and
// their order, the package elements' sizes, the detail kinds' amounts and slots, and the sticker.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/Content.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture.h"
#include "features/gacha/PopupReward3.h"
#include "ui/kit/interactive/ControlPurchaseButton.h"
#include "features/shop/products/ControlProductDetailItem.h"
#include "features/shop/products/ControlProductDetailKinds.h"
#include "features/shop/products/ControlProductPackDetailItem.h"
#include "features/shop/products/ControlProductItem.h"
#include "features/shop/products/ControlShopTabItem.h"
#include "features/shop/products/PopupShop.h"
#include "frame/localisation/L.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "models/catalogue/Pack.h"
#include "models/items/Item.h"
#include "models/items/UserItem.h"
#include "models/shop/Product.h"
#include "models/shop/UserMembershipRecord.h"
#include "models/shop/UserProduct.h"
#include "net/ApiTestKit.h"
#include "net/User.h"
#include "play/field/view/stickers/ControlSticker.h"
#include "support/ParsedJson.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"
#include "support/TestFolders.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/items/ItemSlotKit.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"

namespace {

namespace M = Tonvale::Models;
using M::ProductCategory;
using Tonvale::UI::PopupManager;
using Tonvale::UI::PopupShop;
using Tonvale::UI::PopupShopArgs;
using VodiVoza::UI::IndicatorFlags;

// One row of a product's "items", "requiredItems" or "bonus" list: an item key and how many of it,
// so Line("fragment", 30) stands for thirty fragments.
nlohmann::json Line(const char* key, int64_t value) { return {{"key", key}, {"value", value}}; }

// Base for the product tests. A test swaps whole collections on the signed-in user and scripts the
// server's replies, then opens the popup, starts its tasks without waiting and steps the host
// until the expected state appears. Data has to be in place before Open, because the tabs and
// panels are built from it.
class ProductPanels : public apitest::ApiTest {
protected:
    void SetUp() override {
        ApiTest::SetUp();
        StartGame();
        SwitchTo<frametest::SceneAlpha>();
        user = SignedInUser();
        user->isReadyToReceiveInfo = true;
        // Holdings point at these rows by pk through ItemPk, and products point at them by key
        // through their lines. Changing a number here therefore changes what the tests own: ItemPk
        // 10 is the aurora note skin, 11 the sea character skin and 16 the second playdeco.
        user->Items = tests::nodes::Records<M::Item>(
            R"([{"pk": 1, "key": "fragment"}, {"pk": 2, "key": "darkmatter"}, {"pk": 3, "key": "energy.green"},
                {"pk": 10, "key": "noteskin.aurora", "category": 300}, {"pk": 11, "key": "characterskin.oruna.sea", "category": 404},
                {"pk": 12, "key": "background.sea", "category": 403}, {"pk": 13, "key": "pack.night", "category": 50},
                {"pk": 14, "key": "pack.lost", "category": 50}, {"pk": 15, "key": "playdeco.a", "category": 450},
                {"pk": 16, "key": "playdeco.b", "category": 450}])",
            tests::nodes::Item);
        // Starts each test with one fragment and no dark matter, less than the default price of
        // 40. A test that needs to afford or own something calls Hold again, which replaces these
        // rows.
        Hold(1, 0);
        user->Products = tests::nodes::Records<M::Product>("[]", tests::nodes::Product);
        user->UserProducts = tests::nodes::Records<M::UserProduct>("[]", tests::nodes::UserProduct);
        // An empty answer for the purchase records, which the panel reads again after a purchase,
        // whether it went through or was refused. Tests count the requests to this path, so it
        // needs a route even where its content does not matter.
        server.On("GET", "/api/userproduct", apitest::Reply({{"userproducts", nlohmann::json::array()}}));
    }
    void TearDown() override {
        // The store-page test installs a handler that refers to a vector on its own stack.
        // Clearing it here rather than at the end of that test also covers a failed ASSERT, which
        // leaves the test body early.
        engine::Application::SetOpenUrlHandler(nullptr);
        ApiTest::TearDown();
    }

    // The player's holdings: fragments, and any further rows.
    void Hold(int64_t fragments, int64_t darkmatter, nlohmann::json more = nlohmann::json::array()) {
        // Builds the full list anew, so a second call replaces the first instead of adding to it.
        // The two balances take pk 1 and 2; the rows passed in "more" use other numbers, such as 5
        // or 6.
        nlohmann::json rows = nlohmann::json::array({tests::nodes::Holding({{"pk", 1}, {"ItemPk", 1}, {"amount", fragments}}),
                                                     tests::nodes::Holding({{"pk", 2}, {"ItemPk", 2}, {"amount", darkmatter}})});
        for (auto& row : more) rows.push_back(row);
        user->UserItems = tests::nodes::Records<M::UserItem>(rows.dump().c_str(), tests::nodes::Holding);
    }
    // Builds a single product that is not put in the user's catalogue, for handing straight to a
    // popup or panel. The caller's fields overwrite the defaults, so {"price", 100} alone still
    // leaves discountedPrice at 40; tests that care about the price set both.
    static M::Product MakeProduct(nlohmann::json fields) {
        nlohmann::json node = {{"moneyType", "fragment"}, {"state", 1}, {"price", 40}, {"discountedPrice", 40}};
        for (auto& [key, value] : fields.items()) node[key] = value;
        // The default line is added only when the caller names no items at all. An empty array
        // given on purpose stays empty.
        if (!node.contains("items")) node["items"] = nlohmann::json::array({Line("fragment", 1)});
        return M::Product(tests::ParsedJson(tests::nodes::Product(node)));
    }
    // Replaces the user's whole catalogue, with the same defaults and overrides as MakeProduct. An
    // open tab keeps its old tiles until it is refreshed, which the tile reuse test relies on when
    // it swaps the list under an open popup.
    void SetProducts(const std::vector<nlohmann::json>& products) {
        nlohmann::json list = nlohmann::json::array();
        for (const auto& p : products) {
            nlohmann::json node = {{"moneyType", "fragment"}, {"state", 1}, {"price", 40}, {"discountedPrice", 40}};
            for (auto& [key, value] : p.items()) node[key] = value;
            if (!node.contains("items")) node["items"] = nlohmann::json::array({Line("fragment", 1)});
            list.push_back(tests::nodes::Product(node));
        }
        user->Products = tests::nodes::Records<M::Product>(list.dump().c_str(), tests::nodes::Product);
    }

    // Returns once the manager reports the popup open and 30 further steps have run, which gives
    // the first tab or panel time to build. The outcome of the wait is not checked here, so
    // callers assert the returned pointer before using it. The pointer must not be used after the
    // popup has closed.
    PopupShop* Open(PopupShopArgs args) {
        PopupManager::ShowPopup<PopupShop>(std::move(args), true, IndicatorFlags::DO_NOT_OVERRIDE);
        StepUntil([] { return PopupManager::IsPopupOpend<PopupShop>(); });
        host.Step(30);
        return PopupManager::GetPopupFromOpenPopup<PopupShop>();
    }
    template <class T>
    T* WaitFor() {
        // Only the current popup is looked at, so a T lying beneath another popup does not count.
        // If none arrives before the wait gives up, the cast yields null and the caller's ASSERT
        // reports it.
        StepUntil([] { return dynamic_cast<T*>(PopupManager::GetCurrentPopup()) != nullptr; });
        return dynamic_cast<T*>(PopupManager::GetCurrentPopup());
    }
    // Answers the yes/no question that a started purchase is waiting on. Result is written before
    // Close, so the answer is already there when the popup closes. It returns void because the
    // ASSERT macros need that, and a failure ends this helper, not the calling test.
    void Answer(bool yes) {
        auto* question = WaitFor<Tonvale::UI::PopupYesNo>();
        ASSERT_TRUE(question);
        question->Result = yes;
        question->Close();
    }
    // Counts requests whose method and path both match exactly, over everything recorded since the
    // server's list was last cleared. A test that loops over cases has to call ClearRequests to
    // get a count for each case.
    size_t Sent(const char* method, const std::string& path) const {
        size_t count = 0;
        for (const auto& request : server.Requests())
            if (request.Method == method && request.Path == path) ++count;
        return count;
    }
    // An addressable picture of w x h pixels in the download cache.
    static void Picture(const std::string& key, uint32_t w, uint32_t h) {
        // Writes a one-colour, opaque PNG whose file name is the key itself. The picture must be
        // written before the tile or element that loads it is set up; otherwise the load finds
        // nothing and the missing-picture path runs.
        itemslot::WriteFile(std::filesystem::path(engine::Content::DownloadCacheFolder()) / (key + ".png"), itemslot::SolidPng(w, h, {255, 203, 82, 255}));
    }
    // A package element with its picture and owned mark.
    static Tonvale::UI::ControlProductPackageElementItem& Element(engine::GameObject& holder) {
        // Assembles by hand the parts SetUpPacks works on: the element itself and two child
        // images, "Image" for the picture and "Owned" for the purchased mark. The holder belongs
        // to the test, which destroys it at the end.
        holder.AddComponent<engine::RectTransform>();
        auto& element = holder.AddComponent<Tonvale::UI::ControlProductPackageElementItem>();
        for (const char* name : {"Image", "Owned"}) {
            engine::Ref<engine::GameObject> part = engine::GameObject::Create(name, &holder);
            part->AddComponent<engine::RectTransform>();
            (std::string(name) == "Image" ? element.ImageSelf : element.ImagePurchased) = &part->AddComponent<Tonvale::UI::CImage>();
        }
        return element;
    }
    static void Capture(const std::string& name) {
        const std::string path = tests::TestFolders::Root() + "/" + name;
        // The checks are that the capture succeeds and that the written file loads back as a
        // texture. No pixels are compared, so a changed layout does not fail here. With
        // TONVALE_SCREENSHOT_DIR set, a second capture goes to that folder for looking at by eye.
        ASSERT_TRUE(engine::ScreenCapture::CaptureScreenshot(path));
        if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR")) engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/" + name);
        EXPECT_TRUE(engine::Texture::Load(path));
    }
    // Starts the task and returns without waiting for its end. That is needed because a purchase
    // pauses on popups which the test itself must answer by stepping the host; completion is seen
    // through a "done" flag or a change in the panel.
    void Start(engine::Task<void> task) { VodiVoza::LoomTaskExtension::Run(std::move(task), VodiVoza::LoomTaskLevel::LEVEL_0); }

    std::shared_ptr<Tonvale::User> user;
};

TEST_F(ProductPanels, EachCategoryOpensItsOwnDetailPanel) {
    // The sticker panel builds its sticker from a template named "sticker_" plus a key, here that
    // of product.p7. The PLAYDECO case below opens that product, so the template has to be
    // registered before the loop.
    engine::TemplateRegistry::Main().Register("sticker_product.p7", [](engine::GameObject& root) { root.AddComponent<Tonvale::UI::ControlSticker>(); });
    struct Case {
        ProductCategory category;
        size_t panel;
        bool (*isKind)(Tonvale::UI::ControlProductDetailItem*);
    };
    // Nine categories lead to seven panels: MUSIC_PACK and PACKAGE share panel 0, and
    // CHARACTER_SKIN and CHARACTER_ROOT share panel 2. The index pins the panel's place in the
    // list and isKind pins its class, so swapping two panels fails even if each still opens.
    const Case cases[] = {
        {ProductCategory::MUSIC_PACK, 0, [](auto* d) { return dynamic_cast<Tonvale::UI::ControlProductPackDetailItem*>(d) != nullptr; }},
        {ProductCategory::PACKAGE, 0, [](auto* d) { return dynamic_cast<Tonvale::UI::ControlProductPackDetailItem*>(d) != nullptr; }},
        {ProductCategory::NOTE_SKIN, 1, [](auto* d) { return dynamic_cast<Tonvale::UI::ControlProductNoteSkinDetailItem*>(d) != nullptr; }},
        {ProductCategory::CHARACTER_SKIN, 2, [](auto* d) { return dynamic_cast<Tonvale::UI::ControlProductCharacterSkinDetailItem*>(d) != nullptr; }},
        {ProductCategory::CHARACTER_ROOT, 2, [](auto* d) { return dynamic_cast<Tonvale::UI::ControlProductCharacterSkinDetailItem*>(d) != nullptr; }},
        {ProductCategory::DARKMATTER_PACKAGE, 3, [](auto* d) { return dynamic_cast<Tonvale::UI::ControlProductDarkmatterDetailItem*>(d) != nullptr; }},
        {ProductCategory::PLAYDECO, 4, [](auto* d) { return dynamic_cast<Tonvale::UI::ControlProductStickerDetailItem*>(d) != nullptr; }},
        {ProductCategory::CHARMING, 5, [](auto* d) { return dynamic_cast<Tonvale::UI::ControlProductCharmingDetailItem*>(d) != nullptr; }},
        {ProductCategory::BACKGROUND, 6, [](auto* d) { return dynamic_cast<Tonvale::UI::ControlProductBackgroundDetailItem*>(d) != nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.category));
        const M::Product product = MakeProduct({{"pk", 7}, {"key", "product.p7"}, {"category", static_cast<int>(c.category)}});
        PopupShop* shop = Open(PopupShopArgs(c.category, product));
        ASSERT_TRUE(shop);
        // Checked before indexing, since the cases reach up to panel 6. Adding a detail panel
        // means updating this number and the table together.
        ASSERT_EQ(shop->ControlProductDetailItems.size(), 7u);
        auto* panel = shop->ControlProductDetailItems[c.panel].Get();
        // A panel becomes active before its opening animation has finished, so both conditions are
        // awaited before its content is read.
        ASSERT_TRUE(StepUntil([panel] { return panel->IsActive() && !panel->isAnimating; }));
        EXPECT_TRUE(c.isKind(panel));
        ASSERT_TRUE(panel->CurrentProduct());
        EXPECT_EQ(panel->CurrentProduct()->ProductID(), 7);
        for (size_t i = 0; i < shop->ControlProductDetailItems.size(); ++i)
            if (i != c.panel) {
                EXPECT_FALSE(shop->ControlProductDetailItems[i]->IsActive()) << i;
            }
        // Closes the popup and lets a few steps pass, so that the next case opens a new one
        // instead of finding this one still on its way out.
        PopupManager::CloseAllPopup();
        host.Step(3);
    }
}

// A note-skin product of 40 fragments that gives its skin; the purchase grants the skin item.
class NoteSkinPurchase : public ProductPanels {
protected:
    void SetUp() override {
        ProductPanels::SetUp();
        // The product gives the aurora skin and also names it as its required item. Holding that
        // item, pk 10, is what makes the tile show the product as owned, so the granted row in
        // ReplyGranting is enough to flip it.
        SetProducts({{{"pk", 21}, {"key", "product.aurora"}, {"category", 2}, {"order", 0}, {"items", {Line("noteskin.aurora", 1)}},
                      {"requiredItems", {Line("noteskin.aurora", 1)}}}});
    }
    // Opens the popup on the note-skin tab without a product and then shows the detail from there.
    // The tab is thus already built behind the panel, which the refresh check after a purchase
    // needs. Returns null when the popup did not open, and otherwise waits until panel 1 has
    // stopped animating.
    PopupShop* OpenDetail() {
        PopupShop* shop = Open(PopupShopArgs(ProductCategory::NOTE_SKIN, std::nullopt));
        if (!shop) return nullptr;
        Start(shop->ShowDetailAsync(user->Products->front()));
        StepUntil([shop] { return shop->ControlProductDetailItems[1]->IsActive() && !shop->ControlProductDetailItems[1]->isAnimating; });
        return shop;
    }
    void ReplyGranting() {
        // The reply carries the account after the sale: the fragment row drops from 40 to 0, which
        // is the price paid, and a new row with pk 9 holds one of item 10, the aurora skin.
        const nlohmann::json updated = nlohmann::json::array({tests::nodes::UpdatedUserItem({{"pk", 1}, {"ItemPk", 1}, {"amount", 0}}, {}),
                                                              tests::nodes::UpdatedUserItem({{"pk", 9}, {"ItemPk", 10}, {"amount", 1}}, {})});
        server.On("POST", "/api/buy/product/21",
                  tests::ScriptedReply{200, nlohmann::json{{"state", 0}, {"message", ""}, {"data", {{"randomItems", nlohmann::json::array()}}},
                                                           {"updatedUserItems", updated}}.dump(),
                                       "application/json"});
    }
};

TEST_F(NoteSkinPurchase, ABalanceEqualToThePriceAsksAndOneLessOnlyPromptsAndSendsNothing) {
    struct Case {
        int64_t fragments;
        bool asks;
    };
    // The two sides of the limit at a price of 40: a balance of 40 is enough and gets the purchase
    // question, 39 gets the not-enough-fragments prompt. Both come as a PopupYesNo, so only the
    // text tells them apart.
    for (const Case c : {Case{40, true}, Case{39, false}}) {
        SCOPED_TRACE(c.fragments);
        server.ClearRequests();
        Hold(c.fragments, 0);
        PopupShop* shop = OpenDetail();
        ASSERT_TRUE(shop);
        auto* panel = shop->ControlProductDetailItems[1].Get();
        Start(panel->PurchaseProduct(false));
        auto* dialog = WaitFor<Tonvale::UI::PopupYesNo>();
        ASSERT_TRUE(dialog);
        const std::string expected = c.asks ? Tonvale::L::Get("scene.shop.message.buy", user->Products->front().ProductName(),
                                                              Tonvale::L::Get("word.fragment"), 40)
                                            : Tonvale::L::Get("popup.notenoughmoney.fragment");
        EXPECT_EQ(dialog->TxtContent->GetText(), expected);
        // Both dialogs are answered with no. The steps that follow give a request sent by mistake
        // time to reach the server before the count of zero is checked.
        Answer(false);
        host.Step(10);
        EXPECT_EQ(Sent("POST", "/api/buy/product/21"), 0u);
        EXPECT_TRUE(panel->IsActive());
        PopupManager::CloseAllPopup();
        host.Step(3);
    }
}

TEST_F(NoteSkinPurchase, ABoughtSkinRefreshesTheTabShowsItsRewardAndClosesThePopup) {
    Hold(40, 0);
    ReplyGranting();
    PopupShop* shop = OpenDetail();
    ASSERT_TRUE(shop);
    // Tab 2 is the note-skin tab. Its tile is read before the purchase and again after it, so the
    // later check proves a change and not a tile that was owned all along.
    auto* tab = dynamic_cast<Tonvale::UI::ControlShopTabNoteSkin*>(shop->ControlShopTabs[2].Get());
    ASSERT_TRUE(tab);
    ASSERT_EQ(tab->NoteSkinItems.size(), 1u);
    EXPECT_FALSE(tab->NoteSkinItems[0]->purchased);
    Start(shop->ControlProductDetailItems[1]->PurchaseProduct(false));
    Answer(true);
    auto* reward = WaitFor<Tonvale::UI::PopupReward3>();
    ASSERT_TRUE(reward);
    EXPECT_TRUE(shop->isPurchased);
    // The panel re-read the purchase records and the tab's tile shows the skin owned before the reward.
    EXPECT_EQ(Sent("GET", "/api/userproduct"), 1u);
    EXPECT_TRUE(tab->NoteSkinItems[0]->purchased);
    // The purchase is the first request recorded, ahead of the read of the purchase records. A
    // request sent merely by opening the popup would take its place here and break the field
    // checks below.
    const auto purchase = server.Requests().front();
    EXPECT_EQ(purchase.Field("amount"), "1");
    EXPECT_EQ(purchase.Field("isSubscription"), "0");
    // This product offers nothing to choose, so the body must not carry a "selection" field at
    // all, not even an empty one.
    EXPECT_EQ(purchase.Body.find("selection"), std::string::npos);
    reward->Close();
    EXPECT_TRUE(StepUntil([] { return !PopupManager::IsPopupOpend<PopupShop>(); }));
}

TEST_F(NoteSkinPurchase, AfterABuyFromAPackageThePlayerReturnsToThePackage) {
    Hold(40, 0);
    ReplyGranting();
    PopupShop* shop = OpenDetail();
    ASSERT_TRUE(shop);
    const M::Product package = MakeProduct({{"pk", 30}, {"key", "product.bundle"}, {"category", 3}});
    // Sets by hand the product the player came from, in place of walking through the package
    // panel. Its presence makes the end of the purchase go back to product 30; in the test above
    // it is unset and the popup closes.
    shop->OriginProductForBackTrace = package;
    Start(shop->ControlProductDetailItems[1]->PurchaseProduct(false));
    Answer(true);
    auto* reward = WaitFor<Tonvale::UI::PopupReward3>();
    ASSERT_TRUE(reward);
    reward->Close();
    auto* packPanel = shop->ControlProductDetailItems[0].Get();
    ASSERT_TRUE(StepUntil([packPanel] { return packPanel->IsActive(); }));
    // The extra steps would let a late close of the popup show itself before the next check, since
    // the pack panel becoming active does not rule that out.
    host.Step(30);
    EXPECT_TRUE(PopupManager::IsPopupOpend<PopupShop>());
    EXPECT_FALSE(shop->ControlProductDetailItems[1]->IsActive());
    EXPECT_EQ(packPanel->CurrentProduct()->ProductID(), 30);
    // The way back is used once. If it stayed set, a later purchase in the same popup would lead
    // back to this package again.
    EXPECT_FALSE(shop->OriginProductForBackTrace);
}

TEST_F(NoteSkinPurchase, ARefusedPurchaseShowsTheMessageAndStays) {
    Hold(40, 0);
    // The refusal comes as HTTP 400 with its own message, and the alert must show that message
    // word for word instead of a general error text.
    server.On("POST", "/api/buy/product/21",
              tests::ScriptedReply{400, nlohmann::json{{"state", 400}, {"message", "sold out"}, {"data", nullptr}}.dump(), "application/json"});
    PopupShop* shop = OpenDetail();
    ASSERT_TRUE(shop);
    auto* panel = shop->ControlProductDetailItems[1].Get();
    Start(panel->PurchaseProduct(false));
    Answer(true);
    auto* alert = WaitFor<Tonvale::UI::PopupAlert>();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->TxtContent->GetText(), "sold out");
    alert->Close();
    // A failed purchase reads what the account holds again, in case the server sold it all the same.
    ASSERT_TRUE(StepUntil([&] { return Sent("GET", "/api/userproduct") >= 1u; }));
    // The wait above ends at the first read of the purchase records. These further steps would let
    // a second one arrive, so the check that follows means exactly one.
    host.Step(10);
    EXPECT_EQ(Sent("GET", "/api/userproduct"), 1u);
    EXPECT_TRUE(PopupManager::IsPopupOpend<PopupShop>());
    EXPECT_TRUE(panel->IsActive());
    EXPECT_EQ(panel->CurrentProduct()->ProductID(), 21);
    EXPECT_FALSE(shop->isPurchased);
}

TEST_F(ProductPanels, AMembersMusicPackSendsTheMembershipFlagAndPaysTheMembersPrice) {
    user->UserMembershipRecords = tests::nodes::Records<M::UserMembershipRecord>(
        nlohmann::json::array({tests::nodes::UserMembership({{"membershipType", 1}, {"expireDate", "2999-01-01T00:00:00Z"}})}).dump().c_str());
    // 100 less a tenth: 90, which the player holds exactly.
    Hold(90, 0);
    // Both prices are 100, so the drop to 90 can come only from the membership and not from a
    // discount on the product: 100 - 100 / 10 = 90. With just 90 fragments held, comparing the
    // balance with the full price would bring up the not-enough prompt instead.
    SetProducts({{{"pk", 40}, {"key", "product.pack"}, {"category", 1}, {"price", 100}, {"discountedPrice", 100},
                  {"items", {Line("pack.night", 1)}}}});
    server.On("POST", "/api/buy/product/40", apitest::Reply({{"randomItems", nlohmann::json::array()}}));
    PopupShop* shop = Open(PopupShopArgs(ProductCategory::MUSIC_PACK, user->Products->front()));
    ASSERT_TRUE(shop);
    auto* panel = shop->ControlProductDetailItems[0].Get();
    ASSERT_TRUE(StepUntil([panel] { return panel->IsActive(); }));
    // The true passed here is what the server receives as isSubscription "1"; the note-skin
    // purchase above passes false and sends "0".
    Start(panel->PurchaseProduct(true));
    auto* question = WaitFor<Tonvale::UI::PopupYesNo>();
    ASSERT_TRUE(question);
    EXPECT_EQ(question->TxtContent->GetText(),
              Tonvale::L::Get("scene.shop.message.buy", user->Products->front().ProductName(), Tonvale::L::Get("word.fragment"), 90));
    Answer(true);
    ASSERT_TRUE(StepUntil([this] { return Sent("POST", "/api/buy/product/40") == 1; }));
    EXPECT_EQ(server.Requests().front().Field("isSubscription"), "1");
}

// ---- tiles ----

TEST_F(ProductPanels, ACharacterTileCountsAHoldingOnlyWithinItsPeriod) {
    struct Case {
        const char* name;
        nlohmann::json holding;
        bool owned;
    };
    // A holding with state 0 counts without any dates. With state 1 the dates decide: a period
    // from January to February 2020 is over and the skin is not owned, while one ending in 2999
    // still runs and the skin is owned.
    const Case cases[] = {
        {"none", nullptr, false},
        {"held", tests::nodes::Holding({{"pk", 5}, {"ItemPk", 11}, {"amount", 1}, {"state", 0}}), true},
        {"period ended",
         tests::nodes::Holding({{"pk", 5}, {"ItemPk", 11}, {"amount", 1}, {"state", 1}, {"startDate", "2020-01-01T00:00:00Z"},
                                {"endDate", "2020-02-01T00:00:00Z"}}),
         false},
        {"period running",
         tests::nodes::Holding({{"pk", 5}, {"ItemPk", 11}, {"amount", 1}, {"state", 1}, {"startDate", "2020-01-01T00:00:00Z"},
                                {"endDate", "2999-01-01T00:00:00Z"}}),
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Hold(100, 0, c.holding.is_null() ? nlohmann::json::array() : nlohmann::json::array({c.holding}));
        // The product lists no required items, unlike the note skin above, so ownership here must
        // come from the holding of item 11, the skin it gives.
        SetProducts({{{"pk", 50}, {"key", "characterskin.oruna.sea"}, {"category", 4}, {"items", {Line("characterskin.oruna.sea", 1)}}}});
        PopupShop* shop = Open(PopupShopArgs(ProductCategory::CHARACTER_SKIN, std::nullopt));
        ASSERT_TRUE(shop);
        auto* tab = dynamic_cast<Tonvale::UI::ControlShopTabCharacterSkin*>(shop->ControlShopTabs[4].Get());
        ASSERT_TRUE(tab && tab->IsActive());
        ASSERT_EQ(tab->CharacterSkinItems.size(), 1u);
        const auto& tile = tab->CharacterSkinItems[0];
        EXPECT_EQ(tile->purchased, c.owned);
        // The buy button and the owned mark exclude each other. The price label is still filled in
        // for an owned skin, which is why the "40" below is expected in all four cases although
        // the button may be hidden.
        EXPECT_EQ(tile->PurchaseButton->GetGameObject().ActiveSelf(), !c.owned);
        EXPECT_EQ(tile->RectPurchased->GetGameObject().ActiveSelf(), c.owned);
        EXPECT_EQ(tile->PurchaseButton->LabelPrice->GetText(), "40");
        PopupManager::CloseAllPopup();
        host.Step(3);
    }
}

TEST_F(ProductPanels, ANoteSkinTileWithoutItsPictureAsksForAnUpdateAndATapOpensTheStorePage) {
    std::vector<std::string> opened;
    engine::Application::SetOpenUrlHandler([&opened](const std::string& url) { opened.push_back(url); });
    // No picture is written for this product's key, so its load fails and the tile turns to asking
    // for an update.
    SetProducts({{{"pk", 60}, {"key", "product.nopicture"}, {"category", 2}, {"items", {Line("noteskin.aurora", 1)}}}});
    PopupShop* shop = Open(PopupShopArgs(ProductCategory::NOTE_SKIN, std::nullopt));
    ASSERT_TRUE(shop);
    auto* tab = dynamic_cast<Tonvale::UI::ControlShopTabNoteSkin*>(shop->ControlShopTabs[2].Get());
    ASSERT_TRUE(tab);
    ASSERT_EQ(tab->NoteSkinItems.size(), 1u);
    auto& tile = *tab->NoteSkinItems[0];
    EXPECT_TRUE(tile.needUpdate);
    EXPECT_TRUE(tile.TextUpdate->GetGameObject().ActiveSelf());
    tile.ButtonSelf->onClick.Invoke();
    host.Step(10);
    // One tap opens one address and leaves the detail panel closed. Only that the address is not
    // empty is checked, so the test does not depend on the store page itself.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_FALSE(opened[0].empty());
    EXPECT_FALSE(shop->DetailItemActivated());
    // A later set-up with a product whose picture loads keeps asking for the update.
    Picture("product_noteskin.product.haspicture", 40, 40);
    bool done = false;
    // Sets up the same tile again with a product that does have a picture. The sprite arrives, yet
    // needUpdate stays true: once set on a tile, a later successful load does not clear it.
    Start(tile.SetupAsync(MakeProduct({{"pk", 61}, {"key", "product.haspicture"}, {"category", 2}}), *shop, [&done] { done = true; }));
    ASSERT_TRUE(StepUntil([&done] { return done; }));
    EXPECT_TRUE(tile.ImageSelf->GetSprite() != nullptr);
    EXPECT_TRUE(tile.needUpdate);
}

TEST_F(ProductPanels, APackageElementFitsItsPictureIntoTheWidthAndOpensOnlyASoldPack) {
    // A pack element can open only when a pack record ties the item key to a pack and a product
    // sells it. This record and the product below supply both for pack.night; the two note skins
    // have neither.
    user->Packs = tests::nodes::Records<M::Pack>(
        nlohmann::json::array({tests::nodes::Pack({{"pk", 3}, {"packItemKey", "pack.night"}})}).dump().c_str(), tests::nodes::Pack);
    SetProducts({{{"pk", 70}, {"key", "product.night"}, {"category", 1}, {"items", {Line("pack.night", 1)}}}});
    Picture("product_noteskin.noteskin.wide", 500, 300);
    Picture("product_noteskin.noteskin.square", 300, 300);
    Picture("dirodivopack.pack.night", 300, 300);
    PopupShop* shop = Open(PopupShopArgs(ProductCategory::NOTE_SKIN, std::nullopt));
    ASSERT_TRUE(shop);
    engine::Ref<engine::GameObject> holder = engine::GameObject::Create("Element");
    auto& element = Element(*holder);
    const M::Product package = MakeProduct({{"pk", 71}, {"key", "product.package"}, {"category", 3}});
    struct Case {
        nlohmann::json item;
        engine::Vector2 size;
        bool opens;
    };
    // The width limit is 368. The 500 x 300 picture shrinks by 368 / 500 = 0.736 to 368 x 220.8,
    // keeping its shape. The 300 x 300 ones already fit and are not enlarged.
    const Case cases[] = {
        {{{"pk", 20}, {"key", "noteskin.wide"}, {"category", 300}}, {368.0f, 220.8f}, false},
        {{{"pk", 21}, {"key", "noteskin.square"}, {"category", 300}}, {300.0f, 300.0f}, false},
        {{{"pk", 13}, {"key", "pack.night"}, {"category", 50}}, {300.0f, 300.0f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item.dump());
        const M::Item item(tests::ParsedJson(tests::nodes::Item(c.item)));
        bool done = false;
        Start(element.SetUpPacks(*shop, package, item, [&done] { done = true; }));
        ASSERT_TRUE(StepUntil([&done] { return done; }));
        const engine::Vector2 size = element.ImageSelf->GetRectTransform()->SizeDelta();
        EXPECT_NEAR(size.x, c.size.x, 0.01f);
        EXPECT_NEAR(size.y, c.size.y, 0.01f);
        // onclickAction is empty for the note skins and set for the pack that is on sale, which is
        // how the element knows whether a tap leads anywhere.
        EXPECT_EQ(static_cast<bool>(element.onclickAction), c.opens);
    }
    // The holder was created outside the popup, so closing the popup would not remove it.
    engine::Destroy(holder.Get());
}

TEST_F(ProductPanels, APackageElementOfAnUnknownPackLogsAndShowsTheDefaultPicture) {
    user->Packs = tests::nodes::Records<M::Pack>(
        nlohmann::json::array({tests::nodes::Pack({{"pk", 3}, {"packItemKey", "pack.night"}})}).dump().c_str(), tests::nodes::Pack);
    PopupShop* shop = Open(PopupShopArgs(ProductCategory::NOTE_SKIN, std::nullopt));
    ASSERT_TRUE(shop);
    engine::Ref<engine::GameObject> holder = engine::GameObject::Create("Element");
    auto& element = Element(*holder);
    // Set beforehand so that the checks at the end show SetUpPacks clearing an old owned state. An
    // element that began as not purchased would pass without that.
    element.purchased = true;
    // pack.lost exists as an item, but the one pack record names pack.night. The lookup therefore
    // fails, and the element must log the key, fall back to the default picture and still call its
    // completion callback.
    const M::Item lost(tests::ParsedJson(tests::nodes::Item({{"pk", 14}, {"key", "pack.lost"}, {"category", 50}})));
    bool done = false;
    Start(element.SetUpPacks(*shop, MakeProduct({{"pk", 71}, {"category", 3}}), lost, [&done] { done = true; }));
    ASSERT_TRUE(StepUntil([&done] { return done; }));
    EXPECT_NE(log.find("pack.lost"), std::string::npos);
    ASSERT_TRUE(element.ImageSelf->GetSprite());
    EXPECT_EQ(element.ImageSelf->GetSprite(),
              engine::Content::LoadResource<engine::Sprite>(std::string(Tonvale::UI::ControlProductPackageElementItem::DefaultPackPicture)));
    EXPECT_FALSE(element.purchased);
    EXPECT_FALSE(element.ImagePurchased->GetGameObject().ActiveSelf());
    engine::Destroy(holder.Get());
}

// ---- tabs ----

TEST_F(ProductPanels, TheCharacterTabListsUnboughtSkinsByOrderBeforeBoughtOnes) {
    // The skin of order 0 is bought: its required item is held.
    Hold(0, 0, nlohmann::json::array({tests::nodes::Holding({{"pk", 5}, {"ItemPk", 11}, {"amount", 1}})}));
    // Product 84 has state 0 and is left out, while 85 with state 2 stays. Product 86 is of
    // category 14 and goes to the separate character list. The unbought skins come out by order as
    // 1, 5, 9, and the bought one follows last although its order is 0.
    SetProducts({{{"pk", 81}, {"key", "skin.five"}, {"category", 4}, {"order", 5}},
                 {{"pk", 82}, {"key", "skin.bought"}, {"category", 4}, {"order", 0}, {"requiredItems", {Line("characterskin.oruna.sea", 1)}}},
                 {{"pk", 83}, {"key", "skin.one"}, {"category", 4}, {"order", 1}},
                 {{"pk", 84}, {"key", "skin.unreleased"}, {"category", 4}, {"order", 2}, {"state", 0}},
                 {{"pk", 85}, {"key", "skin.consumable"}, {"category", 4}, {"order", 9}, {"state", 2}},
                 {{"pk", 86}, {"key", "character.root"}, {"category", 14}, {"order", 3}}});
    PopupShop* shop = Open(PopupShopArgs(ProductCategory::CHARACTER_SKIN, std::nullopt));
    ASSERT_TRUE(shop);
    auto* tab = dynamic_cast<Tonvale::UI::ControlShopTabCharacterSkin*>(shop->ControlShopTabs[4].Get());
    ASSERT_TRUE(tab);
    std::vector<int32_t> orders;
    // Tiles left over from a longer list may remain in the vector, switched off, so only active
    // ones are part of what the player sees.
    for (const auto& tile : tab->CharacterSkinItems)
        if (tile->GetGameObject().ActiveSelf()) orders.push_back(tile->Product->Order());
    EXPECT_EQ(orders, (std::vector<int32_t>{1, 5, 9, 0}));
    ASSERT_EQ(tab->CharacterItems.size(), 1u);
    EXPECT_EQ(tab->CharacterItems[0]->Product->ProductID(), 86);
    // The character section opens each time the tab shows.
    EXPECT_TRUE(StepUntil([tab] { return tab->ToggleCharacter->IsOn() && tab->RectCharacterMask->Width() > 0.0f; }));
}

TEST_F(ProductPanels, TheNoteSkinTabKeepsOnlyPermanentSkinsAndHidesTilesLeftFromALongerList) {
    // The product with state 2 has order 0 and would come first if the tab kept it. Three tiles
    // therefore show that it was filtered out, whereas the character tab lists a product with the
    // same state.
    SetProducts({{{"pk", 91}, {"key", "skin.a"}, {"category", 2}, {"order", 1}},
                 {{"pk", 92}, {"key", "skin.b"}, {"category", 2}, {"order", 2}},
                 {{"pk", 93}, {"key", "skin.c"}, {"category", 2}, {"order", 3}},
                 {{"pk", 94}, {"key", "skin.consumable"}, {"category", 2}, {"order", 0}, {"state", 2}}});
    PopupShop* shop = Open(PopupShopArgs(ProductCategory::NOTE_SKIN, std::nullopt));
    ASSERT_TRUE(shop);
    auto* tab = dynamic_cast<Tonvale::UI::ControlShopTabNoteSkin*>(shop->ControlShopTabs[2].Get());
    ASSERT_TRUE(tab);
    ASSERT_EQ(tab->NoteSkinItems.size(), 3u);
    SetProducts({{{"pk", 92}, {"key", "skin.b"}, {"category", 2}, {"order", 2}}});
    bool done = false;
    // The tab and the flag go in as parameters, not captures. A coroutine copies its parameters
    // into its own frame, but captures live in the lambda object, a temporary that is gone at the
    // end of this statement while the task may still be running.
    Start([](Tonvale::UI::ControlShopTabNoteSkin* t, bool* d) -> engine::Task<void> {
        co_await t->RefreshAsync();
        *d = true;
    }(tab, &done));
    ASSERT_TRUE(StepUntil([&done] { return done; }));
    // The refresh drops from three products to one but keeps the three tiles: the first is filled
    // again with product 92 and the other two are only switched off.
    ASSERT_EQ(tab->NoteSkinItems.size(), 3u);
    EXPECT_TRUE(tab->NoteSkinItems[0]->GetGameObject().ActiveSelf());
    EXPECT_EQ(tab->NoteSkinItems[0]->Product->ProductID(), 92);
    EXPECT_FALSE(tab->NoteSkinItems[1]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(tab->NoteSkinItems[2]->GetGameObject().ActiveSelf());
}

TEST_F(ProductPanels, TheFragmentTabShowsTheDiscountedPackageAndFillsOnlyAsManySlotsAsProducts) {
    // The package costs 80 instead of 100, and (100 - 80) / 100 gives the "20% SALE!" label. Of
    // the fragment products, 103 at 10 comes before 102 at 30 although it is listed later, and 104
    // with state 0 takes no slot.
    SetProducts({{{"pk", 101}, {"key", "product.dm"}, {"category", 5}, {"price", 100}, {"discountedPrice", 80}, {"ProductGroupPk", 1},
                  {"items", {Line("darkmatter", 300)}}},
                 {{"pk", 102}, {"key", "product.f.big"}, {"category", 0}, {"price", 30}, {"discountedPrice", 30}, {"items", {Line("fragment", 300)}},
                  {"bonus", {Line("fragment", 30)}}},
                 {{"pk", 103}, {"key", "product.f.small"}, {"category", 0}, {"price", 10}, {"discountedPrice", 10}, {"items", {Line("fragment", 100)}}},
                 {{"pk", 104}, {"key", "product.f.off"}, {"category", 0}, {"state", 0}, {"items", {Line("fragment", 5)}}}});
    PopupShop* shop = Open(PopupShopArgs(ProductCategory::STAR_FRAGMENT, std::nullopt));
    ASSERT_TRUE(shop);
    auto* tab = dynamic_cast<Tonvale::UI::ControlShopTabFragment*>(shop->ControlShopTabs[0].Get());
    ASSERT_TRUE(tab && tab->IsActive());
    auto& darkmatter = *tab->ControlDarkmatterItem;
    EXPECT_EQ(darkmatter.TextPackagePrice->GetText(), "x80");
    EXPECT_EQ(darkmatter.TextDiscountRatio->GetText(), "20% SALE!");
    EXPECT_TRUE(darkmatter.ImageBonus->GetGameObject().ActiveSelf());
    ASSERT_EQ(tab->FragmentItems.size(), 5u);
    // Cheapest first; the small one has no bonus, so neither its text nor its badge shows.
    EXPECT_EQ(tab->FragmentItems[0]->Product->ProductID(), 103);
    EXPECT_FALSE(tab->FragmentItems[0]->TextBonus->GetGameObject().ActiveSelf());
    EXPECT_FALSE(tab->FragmentItems[0]->ImageBonus->GetGameObject().ActiveSelf());
    EXPECT_EQ(tab->FragmentItems[1]->Product->ProductID(), 102);
    EXPECT_EQ(tab->FragmentItems[1]->TextBonus->GetText(), " + 30");
    // The tab has five fixed slots and two products on sale, so slots 0 and 1 show and slots 2 to
    // 4 stay hidden.
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(tab->FragmentItems[i]->GetGameObject().ActiveSelf(), i < 2) << i;
    // The package and the slots have dropped in and rest where they were placed.
    host.Step(120);
    EXPECT_NEAR(darkmatter.RectFragment->LocalPosition().y, 0.0f, 0.01f);
    EXPECT_NEAR(darkmatter.RectUI->LocalPosition().y, 0.0f, 0.01f);
    Capture("product_tab_fragment.png");
}

// ---- detail kinds ----

TEST_F(ProductPanels, TheDarkMatterPanelShowsItsItemsBonusAndEnergy) {
    struct Case {
        nlohmann::json items;
        nlohmann::json bonus;
        const char* darkmatter;
        const char* bonusText;
        bool darkmatterShown;
        bool energyShown;
    };
    // Amount and bonus are separate. In the second case the items hold no dark matter, so the
    // amount reads "0", but the bonus of 20 keeps the picture shown. In the third there is
    // neither, so the picture goes and the bonus text is only its two trailing spaces.
    const Case cases[] = {
        {nlohmann::json::array({Line("darkmatter", 100), Line("energy.green", 5)}), nlohmann::json::array({Line("darkmatter", 20)}), "100", "+20  ",
         true, true},
        {nlohmann::json::array({Line("fragment", 1)}), nlohmann::json::array({Line("darkmatter", 20)}), "0", "+20  ", true, false},
        {nlohmann::json::array({Line("energy.green", 5)}), nlohmann::json::array(), "0", "  ", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.items.dump());
        // The price is 50 but the discounted price is 0, so the "0" expected below shows that the
        // panel displays the discounted price and does not treat zero as missing.
        const M::Product product = MakeProduct({{"pk", 110}, {"key", "product.dm"}, {"category", 5}, {"price", 50}, {"discountedPrice", 0},
                                                {"items", c.items}, {"bonus", c.bonus}});
        PopupShop* shop = Open(PopupShopArgs(ProductCategory::DARKMATTER_PACKAGE, product));
        ASSERT_TRUE(shop);
        auto* panel = dynamic_cast<Tonvale::UI::ControlProductDarkmatterDetailItem*>(shop->ControlProductDetailItems[3].Get());
        ASSERT_TRUE(panel);
        ASSERT_TRUE(StepUntil([panel] { return panel->IsActive(); }));
        EXPECT_EQ(panel->TextDarkmatter->GetText(), c.darkmatter);
        EXPECT_EQ(panel->TextBonusDarkmatter->GetText(), c.bonusText);
        EXPECT_EQ(panel->ImageDarkmatter->GetGameObject().ActiveSelf(), c.darkmatterShown);
        EXPECT_EQ(panel->ImageEnergy->GetGameObject().ActiveSelf(), c.energyShown);
        if (c.energyShown) {
            EXPECT_EQ(panel->TextEnergy->GetText(), "5");
        }
        // A free package still shows its price as a number.
        EXPECT_EQ(panel->TextPrice->GetText(), "0");
        PopupManager::CloseAllPopup();
        host.Step(3);
    }
}

TEST_F(ProductPanels, ANoteSkinPanelReusesItsSlotsAndHidesTheOnesAShorterSkinLeaves) {
    nlohmann::json five = nlohmann::json::array();
    // The amounts run from 1 to 5 and the second product's from 7 to 9. No value occurs in both,
    // so a slot still holding its old content can be told from a refilled one.
    for (int i = 0; i < 5; ++i) five.push_back(Line("fragment", i + 1));
    const M::Product first = MakeProduct({{"pk", 120}, {"key", "product.five"}, {"category", 2}, {"items", five}});
    const M::Product second = MakeProduct({{"pk", 121}, {"key", "product.three"}, {"category", 2},
                                           {"items", {Line("fragment", 7), Line("fragment", 8), Line("fragment", 9)}}});
    PopupShop* shop = Open(PopupShopArgs(ProductCategory::NOTE_SKIN, first));
    ASSERT_TRUE(shop);
    auto* panel = dynamic_cast<Tonvale::UI::ControlProductNoteSkinDetailItem*>(shop->ControlProductDetailItems[1].Get());
    ASSERT_TRUE(panel);
    ASSERT_TRUE(StepUntil([panel] { return panel->IsActive() && !panel->isAnimating; }));
    ASSERT_EQ(panel->ControlItemList.size(), 5u);
    Start(shop->ShowDetailAsync(second));
    // The panel is already active from the first product, so waiting for that would pass at once.
    // The changed product id shows that the second set-up has taken hold.
    ASSERT_TRUE(StepUntil([panel] { return panel->CurrentProduct()->ProductID() == 121 && !panel->isAnimating; }));
    ASSERT_EQ(panel->ControlItemList.size(), 5u);
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(panel->ControlItemList[i]->GetGameObject().ActiveSelf(), i < 3) << i;
    // A slot may get its reward item later than the panel finishes its animation, so this is
    // awaited and not read straight away. The null check comes first because the slot can be
    // without an item until then.
    EXPECT_TRUE(StepUntil([panel] { return panel->ControlItemList[0]->rewardItemSelf && panel->ControlItemList[0]->rewardItemSelf->Value == 7; }));
}

TEST_F(ProductPanels, ADescriptionsWrittenLineBreaksBecomeLineBreaks) {
    // In this literal "\\n" is a backslash followed by the letter n, as a translator types it in
    // the table, while the plain "\n" ends a row. The text looked up holds the two characters, and
    // ProductDescriptionText turns them into one real line break.
    const std::string row = "key,en\nproduct.description.product.lines,One\\nTwo\n";
    Tonvale::L::Add({reinterpret_cast<const uint8_t*>(row.data()), row.size()});
    const M::Product product = MakeProduct({{"pk", 130}, {"key", "product.lines"}});
    EXPECT_EQ(Tonvale::UI::ProductDescriptionText(product), "One\nTwo");
}

TEST_F(ProductPanels, ASecondStickerReplacesTheFirstAndABoughtOneHasNoBuyButton) {
    for (const char* key : {"sticker_playdeco.a", "sticker_playdeco.b"})
        engine::TemplateRegistry::Main().Register(key, [](engine::GameObject& root) { root.AddComponent<Tonvale::UI::ControlSticker>(); });
    // Holding item 16, playdeco.b, fulfils the required item of the second product and makes it
    // bought. The first product has no such holding and keeps its buy button.
    Hold(0, 0, nlohmann::json::array({tests::nodes::Holding({{"pk", 6}, {"ItemPk", 16}, {"amount", 1}})}));
    const M::Product a = MakeProduct({{"pk", 140}, {"key", "playdeco.a"}, {"category", 7}, {"items", {Line("playdeco.a", 1)}}});
    const M::Product b = MakeProduct({{"pk", 141}, {"key", "playdeco.b"}, {"category", 7}, {"items", {Line("playdeco.b", 1)}},
                                      {"requiredItems", {Line("playdeco.b", 1)}}});
    PopupShop* shop = Open(PopupShopArgs(ProductCategory::PLAYDECO, a));
    ASSERT_TRUE(shop);
    auto* panel = dynamic_cast<Tonvale::UI::ControlProductStickerDetailItem*>(shop->ControlProductDetailItems[4].Get());
    ASSERT_TRUE(panel);
    ASSERT_TRUE(StepUntil([panel] { return panel->StickerSelf && !panel->isAnimating; }));
    // This reference turns false once its object is destroyed, so it can be asked later whether
    // the first sticker is really gone and not merely hidden or moved elsewhere.
    engine::Ref<Tonvale::UI::ControlSticker> first = panel->StickerSelf;
    EXPECT_TRUE(panel->CTR_PurchaseButton->GetGameObject().ActiveSelf());
    Start(shop->ShowDetailAsync(b));
    ASSERT_TRUE(StepUntil([panel] { return panel->CurrentProduct()->ProductID() == 141 && panel->StickerSelf && !panel->isAnimating; }));
    // Gives the removal of the old sticker time to take effect before the reference is read.
    host.Step(2);
    EXPECT_FALSE(first);
    EXPECT_EQ(panel->StickerSelf->GetGameObject().Parent(), &panel->RectSticker->GetGameObject());
    EXPECT_FALSE(panel->CTR_PurchaseButton->GetGameObject().ActiveSelf());
    // The close button closes the panel, and with it the popup; the sticker goes too.
    engine::Ref<Tonvale::UI::ControlSticker> second = panel->StickerSelf;
    // No package to return to was set, so closing the panel closes the whole popup. The second
    // reference then shows that the sticker did not outlive its panel.
    panel->ButtonClose->onClick.Invoke();
    EXPECT_TRUE(StepUntil([] { return !PopupManager::IsPopupOpend<PopupShop>(); }));
    EXPECT_FALSE(second);
}

TEST_F(ProductPanels, ScreenshotOfADetailPanelOverItsTab) {
    // Only product.aurora gets a picture; product.ember has none, so the tab's capture shows both
    // kinds of tile side by side.
    Picture("product_noteskin.product.aurora", 200, 200);
    SetProducts({{{"pk", 151}, {"key", "product.aurora"}, {"category", 2}, {"order", 0}, {"price", 120}, {"discountedPrice", 90},
                  {"items", {Line("noteskin.aurora", 1)}}},
                 {{"pk", 152}, {"key", "product.ember"}, {"category", 2}, {"order", 1}, {"items", {Line("noteskin.aurora", 1)}}}});
    Hold(500, 0);
    const std::string rows = "key,en\nproduct.name.product.aurora,Aurora Notes\nproduct.name.product.ember,Ember Notes\n"
                             "product.description.product.aurora,Soft green notes that glow as they are hit.\\nA calm skin for long sets.\n";
    // The texts are added before the popup opens, so the tiles and the panel already find the
    // names and the description when they are set up.
    Tonvale::L::Add({reinterpret_cast<const uint8_t*>(rows.data()), rows.size()});
    PopupShop* shop = Open(PopupShopArgs(ProductCategory::NOTE_SKIN, std::nullopt));
    ASSERT_TRUE(shop);
    host.Step(20);
    Capture("product_tab_noteskin.png");
    Start(shop->ShowDetailAsync(user->Products->front()));
    auto* panel = shop->ControlProductDetailItems[1].Get();
    ASSERT_TRUE(StepUntil([panel] { return panel->IsActive() && !panel->isAnimating; }));
    // Lets the panel settle for a while after its animation before the capture. Product 151 comes
    // first in the catalogue, so this is the picture of the discounted skin, 90 instead of 120,
    // with its two-line description.
    host.Step(40);
    Capture("product_detail_over_tab.png");
}

}  // namespace
