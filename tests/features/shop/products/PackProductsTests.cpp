// The pack tile, the pack detail panel and its track rows against the loopback server: which pack a tile
// finds and its owned look, which detail its prices open and the new badge, the package contents'
// layout, the tabs' analytics, the lab line and the guest's lab button, the level labels, and the audio
// preview with the scene music around it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Content.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "features/lobby/signin/PopupLogin2.h"
#include "ui/kit/interactive/ControlPurchaseButton.h"
#include "features/shop/ShopHelper.h"
#include "features/shop/products/ControlProductItem.h"
#include "features/shop/products/ControlProductPackDetailItem.h"
#include "features/shop/products/ControlProductPackItem3.h"
#include "features/shop/products/ControlProductPackTrackItem2.h"
#include "features/shop/products/PopupShop.h"
#include "frame/localisation/L.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/services/AmplitudeManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "frame/util/Util.h"
#include "models/account/UserProfile.h"
#include "models/catalogue/Map.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/Track.h"
#include "models/catalogue/TrackMaxLevel.h"
#include "models/items/Item.h"
#include "models/items/UserItem.h"
#include "models/lab/LabProduct.h"
#include "models/lab/UserLabProduct.h"
#include "models/shop/Product.h"
#include "models/shop/UserProduct.h"
#include "net/ApiTestKit.h"
#include "net/MetaData.h"
#include "net/ServerHosts.h"
#include "net/User.h"
#include "platform/services/DeviceServices.h"
#include "platform/services/FakeAnalyticsService.h"
#include "support/ParsedJson.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"
#include "support/TestFolders.h"
#include "support/WavFiles.h"
#include "ui/kit/items/ItemSlotKit.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"

namespace packproducttests {

namespace M = Tonvale::Models;
using M::ProductCategory;
using Tonvale::UI::ControlProductPackDetailItem;
using Tonvale::UI::ControlProductPackItem3;
using Tonvale::UI::PopupManager;
using Tonvale::UI::PopupShop;
using Tonvale::UI::PopupShopArgs;
using VodiVoza::UI::IndicatorFlags;
using VodiVoza::UI::SceneManager;

// One content line of a product. The same shape serves the items a product gives and the items it
// requires.
nlohmann::json PackLine(const char* key, int64_t value = 1) { return {{"key", key}, {"value", value}}; }

// Two packs: Night (pk 1, tracks 1 to 3, the third unreleased) and Sea (pk 2, tracks 4 and 5), and a
// third pack with its key in another case. Covers "c{pk}.png", thumbnails "t{pk}.png", previews "p{pk}.ogg".
class PackProducts : public apitest::ApiTest {
protected:
    // Order matters here: the game and scene come first, then the server address, so that later
    // requests go to the loopback server, and only then the catalogue. Records are linked by pk
    // and by key, for example a pack's packItemKey to the key of an item, so changing one list
    // usually means changing another.
    void SetUp() override {
        ApiTest::SetUp();
        StartGame();
        SwitchTo<frametest::SceneAlpha>();
        Tonvale::ServerHosts::Set(Tonvale::ServerHosts::ApiBaseUrl(), server.BaseUrl());
        user = SignedInUser();
        user->isReadyToReceiveInfo = true;
        // The packs have items of their own, because owning a pack means holding its item. Pk 15
        // carries the mixed-case key that the case-insensitive lookup is tested with.
        user->Items = tests::nodes::Records<M::Item>(
            R"([{"pk": 1, "key": "fragment"}, {"pk": 13, "key": "pack.night", "category": 50}, {"pk": 14, "key": "pack.sea", "category": 50},
                {"pk": 15, "key": "pack.Dawn", "category": 50}, {"pk": 11, "key": "characterskin.oruna.sea", "category": 404},
                {"pk": 12, "key": "background.sea", "category": 403}, {"pk": 10, "key": "noteskin.aurora", "category": 300}])",
            tests::nodes::Item);
        Hold({});
        user->Packs = tests::nodes::Records<M::Pack>(
            R"([{"pk": 1, "packItemKey": "pack.night", "title": "Night", "packLabelColor": "#6C7BD9", "iconAtlasPositionID": 2},
                {"pk": 2, "packItemKey": "pack.sea", "title": "Sea", "packLabelColor": "#3FB8A9", "iconAtlasPositionID": 3},
                {"pk": 3, "packItemKey": "pack.Dawn", "title": "Dawn", "packLabelColor": "#F2A65A"}])",
            tests::nodes::Pack);
        nlohmann::json tracks = nlohmann::json::array();
        // The pack and title of a track are found at index pk - 1. Track 3 is the only one with
        // state 0, so it should be missing from the lists of released tracks.
        const int packs[] = {1, 1, 1, 2, 2};
        const char* titles[] = {"Midnight Ferry", "Lantern Walk", "Unreleased", "Tidal Choir", "Salt Wind"};
        for (int pk = 1; pk <= 5; ++pk)
            tracks.push_back(tests::nodes::Track({{"pk", pk}, {"PackPk", packs[pk - 1]}, {"state", pk == 3 ? 0 : 1}, {"title", titles[pk - 1]},
                                                  {"Artist", {{"pk", pk}, {"name", "Harbour Trio"}}},
                                                  {"coverFileName", "c" + std::to_string(pk) + ".png"},
                                                  {"thumbnailFileName", "t" + std::to_string(pk) + ".png"},
                                                  {"audioPreviewFileName", "p" + std::to_string(pk) + ".ogg"}}));
        user->Tracks = tests::nodes::Records<M::Track>(tracks.dump().c_str(), tests::nodes::Track);
        // Track 1: thumb 14, 15, 16 and abyss 9; multi-finger 14, 15, chaos unreleased, cosmos 20. Track 2 has no mode-2 chart.
        user->Maps = tests::nodes::Records<M::Map>(R"([
            {"pk": 1, "TrackPk": 1, "mode": 0, "difficulty": 14, "state": 1}, {"pk": 2, "TrackPk": 1, "mode": 1, "difficulty": 15, "state": 1},
            {"pk": 3, "TrackPk": 1, "mode": 2, "difficulty": 16, "state": 1}, {"pk": 4, "TrackPk": 1, "mode": 3, "difficulty": 14, "state": 1},
            {"pk": 5, "TrackPk": 1, "mode": 4, "difficulty": 15, "state": 1}, {"pk": 6, "TrackPk": 1, "mode": 5, "difficulty": 12, "state": 0},
            {"pk": 7, "TrackPk": 1, "mode": 6, "difficulty": 9, "state": 1}, {"pk": 8, "TrackPk": 1, "mode": 7, "difficulty": 20, "state": 1},
            {"pk": 9, "TrackPk": 2, "mode": 0, "difficulty": 2, "state": 1}, {"pk": 10, "TrackPk": 2, "mode": 1, "difficulty": 6, "state": 1},
            {"pk": 11, "TrackPk": 2, "mode": 3, "difficulty": 7, "state": 1}])",
                                                   tests::nodes::Map);
        // The highest level shown as a plain number is below 15 for both control styles. From 15
        // on the label reads "15+", so the levels 15, 16 and 20 of track 1 look alike.
        auto meta = std::make_shared<Tonvale::MetaData>();
        meta->TrackMaxLevel.emplace(tests::ParsedJson(nlohmann::json{{"thumb", 15}, {"multi", 15}}));
        Tonvale::Global::SetMetaData(meta);
        user->Products = tests::nodes::Records<M::Product>("[]", tests::nodes::Product);
        user->UserProducts = tests::nodes::Records<M::UserProduct>("[]", tests::nodes::UserProduct);
        // A purchase list the game may ask for is answered with an empty one, so the purchases set
        // above stay what the tests expect.
        server.On("GET", "/api/userproduct", apitest::Reply({{"userproducts", nlohmann::json::array()}}));
        const tests::TextPairs close{{"Connection", "close"}};
        const std::array<std::array<uint8_t, 4>, 5> colours{{{108, 123, 217, 255}, {255, 92, 158, 255}, {79, 224, 166, 255}, {63, 184, 169, 255},
                                                             {255, 203, 82, 255}}};
        // Each track gets a flat colour of its own for cover and thumbnail, which makes it easy to
        // see in a screenshot which picture ended up where.
        for (int pk = 1; pk <= 5; ++pk) {
            const std::string png = itemslot::SolidPng(64, 64, colours[static_cast<size_t>(pk - 1)]);
            server.On("GET", "/covfiles/c" + std::to_string(pk) + ".png", {200, png, "image/png", close});
            server.On("GET", "/covfiles/t" + std::to_string(pk) + ".png", {200, png, "image/png", close});
            // The body is a small generated WAV although the name and content type say ogg. A test
            // that wants a slow reply registers the same path again.
            server.On("GET", "/audfiles/p" + std::to_string(pk) + ".ogg", {200, tests::MonoWav16(800, 8000, 0), "audio/ogg", close});
        }
        platform::DeviceServices::SetAnalytics(analytics);
        // The flag is static and outlives a test, so Init() is called only by the first test that
        // gets here. The fake service is put in place before that, and again for each test, so the
        // events land in the list of the current fixture.
        if (!Tonvale::AmplitudeManager::isAmplitudeInitiated) Tonvale::AmplitudeManager::Init();
        Tonvale::AmplitudeManager::SetUser(true);
    }
    void TearDown() override {
        engine::Application::SetOpenUrlHandler(nullptr);
        ApiTest::TearDown();
    }

    // Fragments, and a holding of each catalogue item pk given.
    void Hold(std::vector<int> itemPks) {
        nlohmann::json rows = nlohmann::json::array({tests::nodes::Holding({{"pk", 1}, {"ItemPk", 1}, {"amount", 5000}})});
        int pk = 2;
        for (int item : itemPks) rows.push_back(tests::nodes::Holding({{"pk", pk++}, {"ItemPk", item}, {"amount", 1}}));
        user->UserItems = tests::nodes::Records<M::UserItem>(rows.dump().c_str(), tests::nodes::Holding);
    }
    // Lays the given fields over defaults of 150 fragments and state 1, so a test writes only what
    // it cares about. The whole list is replaced, and a reference taken earlier from ProductOf()
    // must not be used after this call.
    void SetProducts(const std::vector<nlohmann::json>& products) {
        nlohmann::json list = nlohmann::json::array();
        for (const auto& p : products) {
            nlohmann::json node = {{"moneyType", "fragment"}, {"state", 1}, {"price", 150}, {"discountedPrice", 150}};
            for (auto& [key, value] : p.items()) node[key] = value;
            list.push_back(tests::nodes::Product(node));
        }
        user->Products = tests::nodes::Records<M::Product>(list.dump().c_str(), tests::nodes::Product);
    }
    // Returns a reference into the user's current product list. A missing pk throws, which makes
    // gtest fail the test at once instead of going on with a wrong product.
    const M::Product& ProductOf(int64_t pk) const {
        for (const M::Product& product : *user->Products)
            if (product.ProductID() == pk) return product;
        throw std::runtime_error("no product");
    }
    // A product of category 1 that both gives and requires the pack's item.
    static nlohmann::json MusicPack(int pk, const char* key, const char* packKey) {
        return {{"pk", pk}, {"key", key}, {"category", 1}, {"items", {PackLine(packKey)}}, {"requiredItems", {PackLine(packKey)}}};
    }
    // Opens the shop on the music pack tab, waits until it is registered as open and lets it
    // settle for ten more steps. The result of the wait is not returned, so a caller has to check
    // the pointer.
    PopupShop* Open() {
        PopupManager::ShowPopup<PopupShop>(PopupShopArgs(ProductCategory::MUSIC_PACK, std::nullopt), true, IndicatorFlags::DO_NOT_OVERRIDE);
        StepUntil([] { return PopupManager::IsPopupOpend<PopupShop>(); });
        host.Step(10);
        return PopupManager::GetPopupFromOpenPopup<PopupShop>();
    }
    // Slot 0 of the detail items is the pack panel. A null shop gives null and so does a panel of
    // another type, which lets ShowDetail() take the result of Open() directly.
    ControlProductPackDetailItem* Panel(PopupShop* shop) {
        return shop ? dynamic_cast<ControlProductPackDetailItem*>(shop->ControlProductDetailItems[0].Get()) : nullptr;
    }
    // The panel shown for a product, opened and at rest.
    ControlProductPackDetailItem* ShowDetail(PopupShop* shop, const M::Product& product) {
        ControlProductPackDetailItem* panel = Panel(shop);
        if (!panel) return nullptr;
        // The task is only started here, and the wait then drives the frames. Being active is not
        // enough, because the panel is active while it still slides in. A panel left open from
        // before could meet the condition at once, so tests close it before showing another
        // product.
        Start(shop->ShowDetailAsync(product));
        if (!StepUntil([panel] { return panel->IsActive() && !panel->isAnimating; })) return nullptr;
        return panel;
    }
    // A banner or picture of the addressable content, in the download cache.
    static void Picture(const std::string& key, uint32_t w, uint32_t h, std::array<uint8_t, 4> colour = {255, 203, 82, 255}) {
        // Writes a flat picture to the place where downloaded content is kept, named after its
        // key, so a lookup of that key finds it without a download. It has to be written before
        // the widget that shows it is set up.
        itemslot::WriteFile(std::filesystem::path(engine::Content::DownloadCacheFolder()) / (key + ".png"), itemslot::SolidPng(w, h, colour));
    }
    // Makes a tile from its registered template, directly under the scene and not inside the shop.
    // Closing the popups therefore does not remove it; a test that builds several destroys
    // tileObject itself.
    ControlProductPackItem3& Tile() {
        engine::Ref<engine::GameObject> built = engine::TemplateRegistry::Main().Instantiate("ControlProductPackItem3", &SceneManager::GetCurrentScene()->GetGameObject());
        tileObject = built;
        return *built->GetComponent<ControlProductPackItem3>();
    }
    // Starts a task and returns without waiting for it, for steps where the test has to watch what
    // happens in between. RunTask() is the one used where the result is needed before the next
    // line.
    void Start(engine::Task<void> task) { VodiVoza::LoomTaskExtension::Run(std::move(task), VodiVoza::LoomTaskLevel::LEVEL_0); }
    // Looks at the object's own active flag and not at its parents, so a part can count as shown
    // inside a hidden panel. A null part counts as not shown.
    static bool Shown(const engine::Component* part) { return part && part->GetGameObject().ActiveSelf(); }
    // Collects the properties of the detail view events in the order they were sent, leaving out
    // other events.
    std::vector<std::string> DetailViews() const {
        std::vector<std::string> views;
        for (const auto& event : analytics->Events)
            if (event.Name == "SHOP_DETAIL_VIEW") views.push_back(event.PropertiesJson);
        return views;
    }
    // A missing text object becomes "(none)", so it shows up as a readable difference in the
    // comparison and does not crash the test.
    static std::vector<std::string> Labels(const std::array<engine::Ref<Tonvale::UI::CRichText>, 4>& texts) {
        std::vector<std::string> labels;
        for (const auto& text : texts) labels.push_back(text ? text->GetText() : "(none)");
        return labels;
    }
    // Gives the scene one second of quiet sound as music and takes it off pause, so that a test
    // can see a preview pausing it and handing it back.
    void PlayMusic() {
        SceneManager::PlayBGMClip(engine::AudioClip::FromSamples(std::vector<float>(48000, 0.1f), 1, 48000, "bgm/test"));
        SceneManager::SetBgmPause(false);
    }

    std::shared_ptr<Tonvale::User> user;
    // A new fake for each test, so the event list starts empty.
    std::shared_ptr<platform::FakeAnalyticsService> analytics = std::make_shared<platform::FakeAnalyticsService>();
    engine::Ref<engine::GameObject> tileObject;
};

// ---- tile ----

TEST_F(PackProducts, ATileFindsItsPackIgnoringCaseAndAnUnlockedPackShowsOwnedWithoutPrices) {
    struct Case {
        bool unlocked;
    };
    // Both passes use the same products and differ only in whether the player holds item 15, the
    // pack's own item.
    for (const Case c : {Case{false}, Case{true}}) {
        SCOPED_TRACE(c.unlocked);
        Hold(c.unlocked ? std::vector<int>{15} : std::vector<int>{});
        // The product names the pack in capitals; the pack's own key is "pack.Dawn".
        SetProducts({MusicPack(40, "product.dawn", "PACK.DAWN"),
                     {{"pk", 41}, {"key", "product.dawn_dark"}, {"category", 11}, {"moneyType", "darkmatter"}, {"price", 90}, {"discountedPrice", 90},
                      {"items", {PackLine("pack.dawn")}}}});
        // The tile's banner is looked up by the product's key, not by the pack's.
        Picture("dirodivopack.product.dawn", 284, 160);
        PopupShop* shop = Open();
        ASSERT_TRUE(shop);
        ControlProductPackItem3& tile = Tile();
        bool finished = false;
        // RunTask() waits for the set-up to finish, and the callback has to have been called by
        // then as well.
        ASSERT_TRUE(RunTask(tile.SetupAsync(ProductOf(40), *shop, [&finished] { finished = true; })));
        EXPECT_TRUE(finished);
        ASSERT_TRUE(tile.pack);
        // "PACK.DAWN" in the product has to lead to pack 3, whose key is "pack.Dawn". An exact
        // comparison would leave the tile without a pack.
        EXPECT_EQ(tile.pack->PackID, 3);
        EXPECT_FALSE(tile.needUpdate);
        EXPECT_EQ(tile.TextTitle->color, Tonvale::Util::GetPackLabelColor("pack.Dawn"));
        EXPECT_EQ(tile.IsPurchased(), c.unlocked);
        EXPECT_EQ(Shown(tile.ImagePurchased.Get()), c.unlocked);
        EXPECT_EQ(Shown(tile.ControlPurchasePackButton.Get()), !c.unlocked);
        // The second price is the dark package's.
        EXPECT_EQ(Shown(tile.ControlPurchasePackageButton.Get()), !c.unlocked);
        // An owned tile is darkened to 0.8 of its brightness besides showing its mark; the alpha
        // stays at 1.
        const engine::Color tint = c.unlocked ? engine::Color{0.8f, 0.8f, 0.8f, 1.0f} : engine::Color::White();
        EXPECT_EQ(tile.ImageSelf->color, tint);
        // The tile hangs under the scene, so it has to be destroyed by hand before the next pass
        // builds another one. The steps after closing give the popups time to go.
        engine::Destroy(tileObject.Get());
        PopupManager::CloseAllPopup();
        host.Step(3);
    }
}

TEST_F(PackProducts, TheDarkPackagePriceOpensTheMusicPacksDetailAndTheBadgeClearsOnceItWasOpened) {
    SetProducts({MusicPack(40, "product.dawn", "pack.Dawn"),
                 {{"pk", 41}, {"key", "product.dawn_dark"}, {"category", 11}, {"items", {PackLine("pack.Dawn")}}}});
    Picture("dirodivopack.product.dawn", 284, 160);
    PopupShop* shop = Open();
    ASSERT_TRUE(shop);
    ControlProductPackItem3& tile = Tile();
    // A null callback is accepted; the test waits for the task itself.
    ASSERT_TRUE(RunTask(tile.SetupAsync(ProductOf(40), *shop, nullptr)));
    ASSERT_TRUE(Shown(tile.ControlPurchasePackageButton.Get()));
    // The badge has to be showing at first, so that its disappearance further down means
    // something.
    EXPECT_TRUE(Shown(tile.RectAlarm.Get()));
    // This is the second price, that of product 41, yet the panel has to show product 40: both
    // prices of a tile lead to the detail of its music pack.
    tile.ControlPurchasePackageButton->ButtonSelf->onClick.Invoke();
    ControlProductPackDetailItem* panel = Panel(shop);
    ASSERT_TRUE(StepUntil([panel] { return panel->IsActive() && !panel->isAnimating; }));
    ASSERT_TRUE(panel->CurrentProduct());
    EXPECT_EQ(panel->CurrentProduct()->ProductID(), 40);
    // The badge goes some frames after the detail has opened, so the test waits for it. The helper
    // is asked as well, because the product itself must count as seen, not just this one tile look
    // it.
    ASSERT_TRUE(StepUntil([&tile] { return !tile.RectAlarm->GetGameObject().ActiveSelf(); }));
    EXPECT_FALSE(Tonvale::Helper::ShopHelper::IsNeedShowMusicProductAlarm(ProductOf(40)));
}

// ---- detail ----

TEST_F(PackProducts, PackageContentsTakeTheirWidthByCountAndAPaddingOfAtLeastForty) {
    // `width` is the expected width of one element and `padding` the free space left of the first
    // one.
    struct Case {
        std::vector<const char*> items;
        float width;
        float padding;  // with a track tab 1000 wide
    };
    // The padding is half of what the elements leave free, but at least 40. Two elements: (1000 -
    // 2 * 400) / 2 = 100. Three: (1000 - 3 * 250) / 2 = 125. Four: (1000 - 4 * 200) / 2 = 100.
    // Five fill the 1000 completely, which would give 0, so the lower limit applies.
    const Case cases[] = {
        {{"pack.night", "pack.sea"}, 400, 100},
        {{"pack.night", "pack.sea", "background.sea"}, 250, 125},
        {{"pack.night", "pack.sea", "background.sea", "characterskin.oruna.sea"}, 200, 100},
        {{"pack.night", "pack.sea", "background.sea", "characterskin.oruna.sea", "noteskin.aurora"}, 200, 40},
    };
    PopupShop* shop = Open();
    ASSERT_TRUE(shop);
    ControlProductPackDetailItem* panel = Panel(shop);
    ASSERT_TRUE(panel);
    // The width is set by hand because the expected paddings are worked out from 1000. The height
    // keeps its value.
    panel->RectInfo[1]->SetSizeDelta({1000, panel->RectInfo[1]->SizeDelta().y});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.items.size());
        nlohmann::json items = nlohmann::json::array();
        for (const char* key : c.items) items.push_back(PackLine(key));
        SetProducts({{{"pk", 50}, {"key", "product.set"}, {"category", 3}, {"items", items}}});
        ASSERT_TRUE(ShowDetail(shop, ProductOf(50)));
        size_t shown = 0;
        for (const auto& element : panel->productPacksList) {
            // Elements are reused between products and spare ones are only hidden, so hidden
            // entries are skipped and the visible ones counted apart from the list's size.
            if (!Shown(element.Get())) continue;
            ++shown;
            EXPECT_FLOAT_EQ(engine::RectTransformOf(element->GetGameObject())->SizeDelta().x, c.width);
        }
        EXPECT_EQ(shown, c.items.size());
        EXPECT_FLOAT_EQ(panel->RectPacksParent->GetGameObject().GetComponent<engine::HorizontalLayoutGroup>()->padding.left, c.padding);
        EXPECT_EQ(panel->infoState, ControlProductPackDetailItem::PackInfoState::TRACK);
        // The panel is closed before the next case, otherwise the wait in ShowDetail() would be
        // met by the panel that is still open from this one.
        ASSERT_TRUE(RunTask(panel->DoClose()));
    }
    // Two elements of 400 need 800, more than the 440 there is. The half difference would be -180,
    // and the result is still 40.
    EXPECT_EQ(ControlProductPackDetailItem::PackPadding(440, 2), 40);
}

TEST_F(PackProducts, APackageOfAPackThenASkinPutsTheSkinOnTheFirstElementAndListsTracksPackByPack) {
    // The product names the pack first and the skin second, while the panel is expected to show
    // them the other way round. Product 51 sells the same pack on its own, which is what gives the
    // pack element somewhere to lead.
    SetProducts({{{"pk", 50}, {"key", "product.set"}, {"category", 3}, {"items", {PackLine("pack.sea"), PackLine("characterskin.oruna.sea")}}},
                 MusicPack(51, "product.sea", "pack.sea")});
    Picture("dirodivopack.pack.sea", 200, 200, {63, 184, 169, 255});
    PopupShop* shop = Open();
    ControlProductPackDetailItem* panel = ShowDetail(shop, ProductOf(50));
    ASSERT_TRUE(panel);
    ASSERT_GE(panel->productPacksList.size(), 2u);
    // The pack, sold on its own, is the one element a tap takes to its pack: element 1.
    EXPECT_FALSE(panel->productPacksList[0]->onclickAction);
    EXPECT_TRUE(panel->productPacksList[1]->onclickAction);

    // Both packs of a package, each in catalogue order, released tracks only.
    SetProducts({{{"pk", 52}, {"key", "product.both"}, {"category", 3}, {"items", {PackLine("pack.sea"), PackLine("pack.night")}}}});
    ASSERT_TRUE(RunTask(panel->DoClose()));
    ASSERT_TRUE(ShowDetail(shop, ProductOf(52)));
    // Rows are reused like the elements, so only visible ones are collected. The package names Sea
    // before Night, so tracks 4 and 5 come before 1 and 2: the order follows the package and not
    // the pks. Track 3 is left out because it is unreleased.
    std::vector<int64_t> listed;
    for (const auto& row : panel->productPackTrackList)
        if (Shown(row.Get())) listed.push_back(row->TrackSelf->TrackID);
    EXPECT_EQ(listed, (std::vector<int64_t>{4, 5, 1, 2}));
}

TEST_F(PackProducts, TheCharacterAndContentsTabsSendADetailViewAndTheTrackTabNothing) {
    // This package holds two packs and no skin, which is why the character button has nothing to
    // offer.
    SetProducts({{{"pk", 50}, {"key", "product.set"}, {"category", 3}, {"items", {PackLine("pack.night"), PackLine("pack.sea")}}}});
    PopupShop* shop = Open();
    ControlProductPackDetailItem* panel = ShowDetail(shop, ProductOf(50));
    ASSERT_TRUE(panel);
    using State = ControlProductPackDetailItem::PackInfoState;
    // On the track tab only the contents button shows.
    EXPECT_FALSE(Shown(panel->ButtonInfo[1].Get()));
    ASSERT_TRUE(Shown(panel->ButtonInfo[2].Get()));
    // Opening the panel may have sent events of its own. They are dropped so that only the tab
    // changes below are counted.
    analytics->Events.clear();
    // Each change is waited for before the next begins. The track tab sits between the other two,
    // so an event sent by it would raise the count from 2 to 3.
    ASSERT_TRUE(RunTask(panel->ChangeInfo(State::PACKS, true)));
    ASSERT_TRUE(RunTask(panel->ChangeInfo(State::TRACK, true)));
    ASSERT_TRUE(RunTask(panel->ChangeInfo(State::CHARACTER, true)));
    const std::string name = ProductOf(50).ProductName();
    const std::vector<std::string> views = DetailViews();
    ASSERT_EQ(views.size(), 2u);
    for (const std::string& view : views) {
        const auto properties = nlohmann::json::parse(view);
        EXPECT_EQ(properties["category"], "PACKAGE");
        EXPECT_EQ(properties["productName"], name);
    }
    // A flag left set after the last change would keep the panel looking busy, and waits such as
    // the one in ShowDetail() would not end.
    EXPECT_FALSE(panel->isAnimating);
}

TEST_F(PackProducts, TheLabLineKeepsOneMappingFromSetUpThroughEveryFrameAndAGuestsLabButtonAsksToSignIn) {
    // The lab product refers to pack 1, so its tracks are those of Night. The closing date lies
    // far ahead, which keeps the product open whenever the test runs.
    user->LabProducts = tests::nodes::Records<M::LabProduct>(
        R"([{"pk": 9, "key": "lab.night", "PackPk": 1, "state": 1, "closeDate": "2099-01-01T00:00:00Z", "items": []}])", tests::nodes::LabProduct);
    const std::string locked = Tonvale::L::Get("scene.dirodivo.merolabunlock");
    struct Case {
        bool unlocked;
    };
    for (const Case c : {Case{false}, Case{true}}) {
        SCOPED_TRACE(c.unlocked);
        // A row of the user for lab product 9 is what unlocks it; the empty list is the locked
        // case.
        user->UserLabProducts = tests::nodes::Records<M::UserLabProduct>(
            c.unlocked ? R"([{"pk": 1, "UserPk": 7, "LabProductPk": 9}])" : "[]", tests::nodes::UserLabProduct);
        PopupShop* shop = Open();
        ControlProductPackDetailItem* panel = Panel(shop);
        ASSERT_TRUE(panel);
        // ShowDetail() takes a shop product, so the lab product is opened with the same start and
        // wait written out here.
        Start(shop->ShowDetailAsync(user->LabProducts->front()));
        ASSERT_TRUE(StepUntil([panel] { return panel->IsActive() && !panel->isAnimating; }));
        EXPECT_EQ(panel->labProductisLock, !c.unlocked);
        // The text is read only after some more frames. A per-frame update that judged the lock
        // differently from the set-up would have overwritten the line by then.
        host.Step(5);
        const std::string line = panel->TextLab->GetText();
        if (c.unlocked) {
            // Unlocked, the exact text is left open; it has to differ from the locked line and to
            // contain a digit.
            EXPECT_NE(line, locked);
            EXPECT_NE(line.find_first_of("0123456789"), std::string::npos) << line;
        } else {
            EXPECT_EQ(line, locked);
        }
        // The released tracks of the lab product's pack, and no price.
        EXPECT_EQ(panel->productPackTrackList.size(), 2u);
        EXPECT_FALSE(Shown(panel->ControlPurchasePackButton.Get()));
        EXPECT_TRUE(Shown(panel->Buttonmerolab.Get()));
        PopupManager::CloseAllPopup();
        host.Step(3);
    }

    // The guest flag is set before the shop is opened again. The lab product is still unlocked
    // from the last pass, so the sign-in request comes from the guest state and not from the lock.
    user->IsGuest = true;
    PopupShop* shop = Open();
    ControlProductPackDetailItem* panel = Panel(shop);
    Start(shop->ShowDetailAsync(user->LabProducts->front()));
    ASSERT_TRUE(StepUntil([panel] { return panel->IsActive() && !panel->isAnimating; }));
    panel->Buttonmerolab->onClick.Invoke();
    EXPECT_TRUE(StepUntil([] { return PopupManager::IsPopupOpend<Tonvale::UI::PopupLogin2>(); }));
    // The sign-in popup comes on top; the shop and its panel stay open below it, so the player can
    // return to where they were.
    EXPECT_TRUE(PopupManager::IsPopupOpend<PopupShop>());
    EXPECT_TRUE(panel->IsActive());
}

// ---- tracks ----

TEST_F(PackProducts, LevelsReadEachChartByItsModeWithTheCapsAndADashWhereAModeHasNoReleasedChart) {
    SetProducts({MusicPack(40, "product.night", "pack.night")});
    PopupShop* shop = Open();
    ControlProductPackDetailItem* panel = ShowDetail(shop, ProductOf(40));
    ASSERT_TRUE(panel);
    // Two rows and not three, because track 3 is unreleased. The first of them supplies the levels
    // checked next.
    ASSERT_EQ(panel->productPackTrackList.size(), 2u);
    // The track tab shows the first released track's levels: NORMAL, HARD, HARD+, ABYSS / S.HARD, S.HARD+, CHAOS, COSMOS.
    EXPECT_EQ(Labels(panel->TextThumbLevels), (std::vector<std::string>{"14", "15+", "15+", "9"}));
    // The multi-finger labels carry an "S". The third chart exists with level 12, but its state is
    // 0, so it reads "-" as if it were missing. Level 20 is above the limit of 15 and reads
    // "S15+".
    EXPECT_EQ(Labels(panel->TextMultiLevels), (std::vector<std::string>{"S14", "S15+", "-", "S15+"}));
    // Switches to track 2, which has charts in the modes 0, 1 and 3 only. Labels of the track
    // before must not remain, so the places without a chart have to turn into a dash.
    panel->loadTrackData((*user->Tracks)[1]);
    EXPECT_EQ(Labels(panel->TextThumbLevels), (std::vector<std::string>{"2", "6", "-", "-"}));
    EXPECT_EQ(Labels(panel->TextMultiLevels), (std::vector<std::string>{"S7", "-", "-", "-"}));
}

TEST_F(PackProducts, ATappedRowPlaysItsPreviewOverPausedMusicAndTappedAgainStopsItAndTheMusicResumes) {
    SetProducts({MusicPack(40, "product.night", "pack.night")});
    PopupShop* shop = Open();
    // The music starts before the detail opens, and the check further down makes sure it is really
    // playing; without that the pause could not be seen.
    PlayMusic();
    ControlProductPackDetailItem* panel = ShowDetail(shop, ProductOf(40));
    ASSERT_TRUE(panel);
    ASSERT_TRUE(panel->audioSource);
    ASSERT_TRUE(SceneManager::GetBGMState());
    auto& first = *panel->productPackTrackList[0];
    auto& second = *panel->productPackTrackList[1];

    first.ButtonPlay->onClick.Invoke();
    // The row changes its look at the tap, while the sound starts only once the clip has been
    // fetched. That is why the row is checked at once and the audio source is waited for.
    EXPECT_TRUE(first.IsPlaying());
    ASSERT_TRUE(StepUntil([panel] { return panel->audioSource->IsPlaying(); }));
    EXPECT_FALSE(SceneManager::GetBGMState());
    // The clip takes the name of its file without the extension, which lets the test tell which
    // track is being played.
    EXPECT_EQ(panel->audioSource->Clip()->name, "p1");
    EXPECT_TRUE(panel->audioSource->Loop());
    // Its cover turns while it plays, and the panel shows its pack's name.
    host.Step(10);
    EXPECT_NE(first.RawImageCover->GetTransform().LocalEulerAngles().z, 0.0f);
    EXPECT_TRUE(StepUntil([panel] { return panel->TextTitles[1]->GetText() == panel->CurrentProduct()->ProductName(); }));

    // A second row stops the first one's look; its clip takes over once loaded, the music stays paused.
    second.ButtonPlay->onClick.Invoke();
    // The look moves to the second row immediately, but the first clip may still be in the audio
    // source until the second has loaded. The wait is therefore on the clip's name and not on
    // IsPlaying(), which could already be true because of the first clip.
    EXPECT_FALSE(first.IsPlaying());
    EXPECT_TRUE(second.IsPlaying());
    ASSERT_TRUE(StepUntil([panel] { return panel->audioSource->Clip() && panel->audioSource->Clip()->name == "p2"; }));
    EXPECT_TRUE(panel->audioSource->IsPlaying());
    EXPECT_FALSE(SceneManager::GetBGMState());
    host.Step(2);
    // A stopped cover goes back to exactly 0 degrees and does not stay at the angle it had
    // reached.
    EXPECT_EQ(first.RawImageCover->GetTransform().LocalEulerAngles().z, 0.0f);

    // Stopping needs no wait: the clip is dropped and the music resumed within the tap itself.
    second.ButtonPlay->onClick.Invoke();
    EXPECT_FALSE(second.IsPlaying());
    EXPECT_FALSE(panel->audioSource->Clip());
    EXPECT_TRUE(SceneManager::GetBGMState());

    // The shop closing over a playing preview gives the music back too.
    first.ButtonPlay->onClick.Invoke();
    // The preview has to be playing and the music paused before the popups are closed, so that the
    // last check sees the closing give the music back.
    ASSERT_TRUE(StepUntil([panel] { return panel->audioSource->IsPlaying(); }));
    ASSERT_FALSE(SceneManager::GetBGMState());
    PopupManager::CloseAllPopup();
    ASSERT_TRUE(StepUntil([] { return !PopupManager::IsPopupOpend<PopupShop>(); }));
    host.Step(2);
    EXPECT_TRUE(SceneManager::GetBGMState());
}

TEST_F(PackProducts, StoppingAPreviewWhileItLoadsPlaysNothingLaterAndClosingThePanelStopsTheSound) {
    SetProducts({MusicPack(40, "product.night", "pack.night")});
    // Replaces the route from SetUp() with one that answers after 0.6 s, so the second tap comes
    // while the clip is still loading.
    server.On("GET", "/audfiles/p1.ogg", tests::ScriptedReply{200, tests::MonoWav16(800, 8000, 0), "audio/ogg", {{"Connection", "close"}}, 0.6});
    PopupShop* shop = Open();
    ControlProductPackDetailItem* panel = ShowDetail(shop, ProductOf(40));
    ASSERT_TRUE(panel);
    auto& first = *panel->productPackTrackList[0];
    auto& second = *panel->productPackTrackList[1];
    first.ButtonPlay->onClick.Invoke();
    // Two steps let the load get under way; stopping in the same frame as the start would test
    // something else.
    host.Step(2);
    first.ButtonPlay->onClick.Invoke();
    EXPECT_FALSE(first.IsPlaying());
    // Once the slow reply has come (or the stop cancelled it) and a few frames after: still silent.
    ASSERT_TRUE(StepUntil([] { return platform::HttpClient::Main().ActiveCount() == 0; }));
    // A late clip would be put in place after its reply has been handled, so the test goes on for
    // a while before it checks for silence.
    host.Step(30);
    EXPECT_FALSE(panel->audioSource->Clip());
    EXPECT_FALSE(panel->audioSource->IsPlaying());

    second.ButtonPlay->onClick.Invoke();
    ASSERT_TRUE(StepUntil([panel] { return panel->audioSource->IsPlaying(); }));
    // Closes only the panel and leaves the shop open, so it is the panel itself that has to stop
    // the sound and drop the clip.
    ASSERT_TRUE(RunTask(panel->close()));
    EXPECT_FALSE(panel->IsActive());
    EXPECT_FALSE(panel->audioSource->Clip());
}

TEST_F(PackProducts, ScreenshotOfAPackDetailWithItsTrackList) {
    // A small table in the form of the localisation files, with a name and a description for the
    // product. The description is quoted because it contains a comma, and its line break is
    // written as a backslash and an n inside the text.
    const std::string rows =
        "key,en\nproduct.name.product.night,Night Harbour\n"
        "product.description.product.night,\"Five late songs for the ferry home.\\nSoft keys and slow waves, with one storm in the middle.\"\n";
    Tonvale::L::Add({reinterpret_cast<const uint8_t*>(rows.data()), rows.size()});
    // Replaces the fixture's tracks: all five are in pack 1 and released, so the picture shows a
    // list of five rows by two different artists.
    nlohmann::json tracks = nlohmann::json::array();
    const char* titles[] = {"Midnight Ferry", "Lantern Walk", "Harbour Bells", "Tidal Choir", "Salt Wind"};
    for (int pk = 1; pk <= 5; ++pk)
        tracks.push_back(tests::nodes::Track({{"pk", pk}, {"PackPk", 1}, {"state", 1}, {"title", titles[pk - 1]},
                                              {"Artist", {{"pk", pk}, {"name", pk % 2 ? "Harbour Trio" : "Mira Vale"}}},
                                              {"coverFileName", "c" + std::to_string(pk) + ".png"},
                                              {"thumbnailFileName", "t" + std::to_string(pk) + ".png"},
                                              {"audioPreviewFileName", "p" + std::to_string(pk) + ".ogg"}}));
    user->Tracks = tests::nodes::Records<M::Track>(tracks.dump().c_str(), tests::nodes::Track);
    SetProducts({MusicPack(40, "product.night", "pack.night")});
    PopupShop* shop = Open();
    ControlProductPackDetailItem* panel = ShowDetail(shop, ProductOf(40));
    ASSERT_TRUE(panel);
    panel->productPackTrackList[0]->ButtonPlay->onClick.Invoke();
    // Waits for the sound and for the cover picture, which load separately. A capture taken after
    // only one of them could show an empty cover or a row that is not playing yet.
    ASSERT_TRUE(StepUntil([panel] { return panel->audioSource->IsPlaying() && panel->ImageCover->texture; }));
    host.Step(40);
    const std::string name = "pack-detail-tracks-1280x720.png";
    const std::string path = tests::TestFolders::Root() + "/" + name;
    ASSERT_TRUE(engine::ScreenCapture::CaptureScreenshot(path));
    // A copy is kept only when the variable is set; the test judges the file in its own folder.
    if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR")) engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/" + name);
    // Reads through the visible labels of the panel and fails on one that begins with "None ".
    // Hidden and empty labels are skipped, since they do not appear in the picture.
    for (const auto* text : panel->GetGameObject().GetComponentsInChildren<engine::Text>()) {
        if (!text->IsActiveAndEnabled() || text->GetText().empty()) continue;
        EXPECT_FALSE(text->GetText().starts_with("None ")) << text->GetGameObject().name << " " << text->GetText();
    }
}

}  // namespace packproducttests
