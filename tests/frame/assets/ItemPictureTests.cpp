/*
 * Shows item pictures and pack icons through their widgets and checks which source each picture
 * came from. Pack icons are cells of one atlas that PackIconManager downloads from a loopback
 * server. The item picture widget picks its source by reward category: a built-in icon,
 * addressable content through the sprite pool, or a track cover over HTTP. Tests set the global
 * user first, since packs, tracks and the atlas name are looked up there, then run the load and
 * compare the sprite, the enabled image and the requests made.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "fixtures/LoopbackHttpServer.h"
#include "frame/AsyncTestKit.h"
#include "frame/assets/AssetTestKit.h"
#include "frame/assets/ControlAddressableImageLoader.h"
#include "frame/assets/ControlPackIconLoader.h"
#include "frame/assets/PackIconManager.h"
#include "frame/util/Global.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/Track.h"
#include "models/items/RewardItem.h"
#include "net/ServerHosts.h"
#include "net/User.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"
#include "support/TestFolders.h"
#include "ui/kit/widgets/CImage.h"
#include "support/ParsedJson.h"

namespace {


using assettest::PoolTest;
using assettest::StoreAddressableSprite;
using engine::Content;
using Tonvale::Models::RewardCategory;
using Tonvale::Models::RewardItem;
using Tonvale::UI::ControlAddressableImageLoader;
using Tonvale::UI::ControlPackIconLoader;

// Reads in binary mode, so that the server replies with the file's exact bytes and the PNG
// decodes.
std::string PictureBytes() {
    std::ifstream in(tests::TestFolders::Content() + "/sprite/white.png", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

RewardItem Reward(const std::string& key, RewardCategory category) {
    // The category is set by hand after construction, so a test can pair a key with a category of
    // its choice.
    RewardItem item(key, 1);
    item.Category = category;
    return item;
}

// A pack icon widget over a raw image.
struct PackIconWidget {
    PackIconWidget() {
        object = engine::GameObject::CreateUI("PackIcon");
        // Inactive from the start, so enabling is left to the test: the widget takes its texture
        // when first enabled, and by then ImageIcon has been set.
        object->SetActive(false);
        loader = &object->AddComponent<ControlPackIconLoader>();
        loader->ImageIcon = &object->AddComponent<engine::RawImage>();
    }
    engine::Ref<engine::GameObject> object;
    ControlPackIconLoader* loader = nullptr;
};

TEST(PackIconCells, CellsCountFromTheTopLeftRowByRow) {
    engine::TestHost host;
    PackIconWidget widget;
    struct Case {
        int id;
        float x;
        float y;
    };
    // The atlas has 16 x 16 cells of 1/16 = 0.0625, ids start at 1 and y grows upwards. Id 17 has
    // index 16: column 0, second row, y = 1 - 2 x 0.0625 = 0.875. Id 256 is the last cell, at the
    // bottom right. Id 0 shows the first cell, as id 1 does.
    const Case cases[] = {{0, 0.0f, 0.9375f},   {1, 0.0f, 0.9375f}, {2, 0.0625f, 0.9375f}, {16, 0.9375f, 0.9375f},
                          {17, 0.0f, 0.875f},   {256, 0.9375f, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        widget.loader->SetImageUVRect(c.id);
        EXPECT_EQ(widget.loader->ImageIcon->uvRect, (engine::Rect{c.x, c.y, 0.0625f, 0.0625f}));
    }
}

TEST(PackIconCells, ATrackShowsTheCellOfItsPack) {
    engine::TestHost host;
    auto user = std::make_shared<Tonvale::User>();
    // The packs are looked up by pk, not by their place in the list: the track below names pack 7,
    // which stands second.
    user->Packs = tests::nodes::Records<Tonvale::Models::Pack>(
        R"([{"pk": 3, "iconAtlasPositionID": 5}, {"pk": 7, "iconAtlasPositionID": 18}])", tests::nodes::Pack);
    Tonvale::Global::SetUser(user);
    PackIconWidget widget;
    widget.loader->SetPackIconImage(Tonvale::Models::Track(tests::ParsedJson(tests::nodes::Track({{"PackPk", 7}}))));
    // Position 18 has index 17: column 1 of the second row, so x = 0.0625 and y = 0.875.
    EXPECT_EQ(widget.loader->ImageIcon->uvRect, (engine::Rect{0.0625f, 0.875f, 0.0625f, 0.0625f}));
    widget.loader->SetPackIconImage((*user->Packs)[0]);
    // A pack can be given directly as well. Position 5 is column 4 of the top row, so x = 4 x
    // 0.0625 = 0.25.
    EXPECT_EQ(widget.loader->ImageIcon->uvRect, (engine::Rect{0.25f, 0.9375f, 0.0625f, 0.0625f}));
    // A track of a pack the user lacks leaves the cell as it was.
    widget.loader->SetPackIconImage(Tonvale::Models::Track(tests::ParsedJson(tests::nodes::Track({{"PackPk", 9}}))));
    EXPECT_EQ(widget.loader->ImageIcon->uvRect, (engine::Rect{0.25f, 0.9375f, 0.0625f, 0.0625f}));
}

// The atlas is downloaded once after sign-in; a widget takes its texture when it is first enabled.
TEST(PackIconAtlas, DownloadedOnceAndTakenByWidgetsEnabledAfterIt) {
    engine::TestHost host;
    tests::LoopbackHttpServer server;
    // Each reply closes its connection, so no request depends on one that an earlier request left
    // open.
    const tests::TextPairs close{{"Connection", "close"}};
    server.On("GET", "/iconfiles/atlas_1.png", {200, PictureBytes(), "image/png", close});
    server.On("GET", "/iconfiles/broken.png", {200, "not a picture", "image/png", close});
    // Sends requests for the API host to the loopback server; it has to be in place before the
    // first download.
    Tonvale::ServerHosts::Set(Tonvale::ServerHosts::ApiBaseUrl(), server.BaseUrl());
    auto managerObject = engine::GameObject::Create("PackIconManager");
    auto& manager = managerObject->AddComponent<Tonvale::PackIconManager>();
    manager.TextureDefaultPackIcon = Content::LoadResource<engine::Texture>("sprite/transparent");
    host.Step();  // started: the instance is set
    auto user = std::make_shared<Tonvale::User>();
    user->Token = "token-1";
    Tonvale::Global::SetUser(user);

    // No file name: nothing is asked for.
    ASSERT_TRUE(frametest::RunToEnd(host, Tonvale::PackIconManager::LoadPackAtlasAsync()));
    PackIconWidget early;
    // Enabled before an atlas exists, so the widget takes the default texture.
    early.object->SetActive(true);
    EXPECT_EQ(early.loader->ImageIcon->texture, manager.TextureDefaultPackIcon);

    // A reply that is no picture changes nothing; a later call tries again.
    user->PackIconAtlasFilename = "broken.png";
    ASSERT_TRUE(frametest::RunToEnd(host, Tonvale::PackIconManager::LoadPackAtlasAsync()));
    // The reply had status 200, so it is the failed decoding that keeps the atlas from counting as
    // loaded.
    EXPECT_FALSE(manager.IsAtlasLoaded());
    user->PackIconAtlasFilename = "atlas_1.png";
    ASSERT_TRUE(frametest::RunToEnd(host, Tonvale::PackIconManager::LoadPackAtlasAsync()));
    ASSERT_TRUE(manager.IsAtlasLoaded());
    ASSERT_TRUE(manager.TexturePackIconAtlas());
    EXPECT_EQ(Tonvale::PackIconManager::GetPackIconTexture(), manager.TexturePackIconAtlas());
    // A call after success ends without a request, which the count below confirms.
    ASSERT_TRUE(frametest::RunToEnd(host, Tonvale::PackIconManager::LoadPackAtlasAsync()));

    const auto requests = server.Requests();
    // Four calls made two requests: the broken file and the good one. The call without a name and
    // the call after success made none.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].Path, "/iconfiles/atlas_1.png");
    EXPECT_FALSE(requests[1].HasHeader("Custom-UserToken"));  // the token stays with the API host

    PackIconWidget late;
    late.object->SetActive(true);
    EXPECT_EQ(late.loader->ImageIcon->texture, manager.TexturePackIconAtlas());
    // The early widget keeps the icon it took first, through later enablings too.
    early.object->SetActive(false);
    early.object->SetActive(true);
    EXPECT_EQ(early.loader->ImageIcon->texture, manager.TextureDefaultPackIcon);
}

// The item picture widget, with built-in item icons in a content folder of the test's own.
class ItemPictures : public PoolTest {
protected:
    // The base SetUp builds the pools that content pictures go through. The icon names are load
    // keys: "story" and "battlepassexp.global" serve whole categories, and "cover_fallback" stands
    // in for content that is missing.
    void SetUp() override {
        PoolTest::SetUp();
        assettest::UseItemIconContent({"story", "battlepassexp.global", "cover_fallback"});

        widget = engine::GameObject::CreateUI("ItemPicture");
        loader = &widget->AddComponent<ControlAddressableImageLoader>();
        // The widget switches between two images, a sprite image for icons and content and a raw
        // image for covers, so the tests check which one is enabled.
        loader->ImageSelf = &engine::GameObject::CreateUI("Image", widget.Get())->AddComponent<Tonvale::UI::CImage>();
        loader->RawImageSelf = &engine::GameObject::CreateUI("Raw", widget.Get())->AddComponent<engine::RawImage>();
        auto mark = engine::GameObject::CreateUI("Loading", widget.Get());
        // Hidden at first, so a mark seen as active was switched on by the loader.
        mark->SetActive(false);
        loader->RectLoading = engine::RectTransformOf(*mark);
    }

    // Runs the reward's load; `loadingSeen` tells whether the loading mark showed while it ran.
    void Show(const RewardItem& item, bool* loadingSeen = nullptr) {
        engine::TaskHandle task = engine::Run(loader->LoadImageFromRewardItem(item));
        // Read straight after Run, before a frame passes: the mark shows if the load had to wait,
        // and stays off if it ended at once.
        if (loadingSeen) *loadingSeen = loader->RectLoading->GetGameObject().ActiveSelf();
        // Waits briefly for the HTTP client in each round, so a cover from the loopback server has
        // real time to arrive; 500 rounds bound a load that never ends.
        for (int i = 0; i < 500 && !task.IsDone(); ++i) {
            platform::HttpClient::Main().WaitForActivity(10);
            host.Step();
        }
        ASSERT_TRUE(task.IsDone());
        // Whatever the outcome of the load, the mark must be off again when the task ends.
        EXPECT_FALSE(loader->RectLoading->GetGameObject().ActiveSelf());
    }
    // An image without a sprite gives "", which differs from the "transparent" sprite shown when
    // there is no picture.
    std::string SpriteName() const {
        const auto& sprite = loader->ImageSelf->GetSprite();
        return sprite ? sprite->Name() : "";
    }

    engine::Ref<engine::GameObject> widget;
    ControlAddressableImageLoader* loader = nullptr;
};

TEST_F(ItemPictures, BuiltInCategoriesShowTheBuiltInIconOfTheirLoadKey) {
    struct Case {
        RewardItem item;
        std::string sprite;  // the built-in icon's file name; "" when it is missing
    };
    // The key's own ending is not used here: "story.chapter_1" loads "story", and
    // "battlepassexp.x" loads "battlepassexp.global". The last case has no icon file in the test's
    // content folder.
    const Case cases[] = {
        {Reward("story.chapter_1", RewardCategory::STORY), "itemicon_story"},
        {Reward("battlepassexp.x", RewardCategory::BATTLEPASS_EXP), "itemicon_battlepassexp.global"},
        {Reward("cosmicticket.x", RewardCategory::VOVIRE_TICKET), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item.Key());
        // The cases share one fixture, so errors of an earlier case must not count in the next.
        errors.clear();
        // Starts as true, so the expectation below holds only if Show really read an inactive
        // mark.
        bool loadingSeen = true;
        Show(c.item, &loadingSeen);
        EXPECT_FALSE(loadingSeen);
        EXPECT_FALSE(loader->RawImageSelf->Enabled());
        if (c.sprite.empty()) {
            // A missing icon leaves the transparent sprite on a disabled image, so the picture of
            // the case before does not linger.
            EXPECT_EQ(SpriteName(), "transparent");
            EXPECT_FALSE(loader->ImageSelf->Enabled());
            EXPECT_EQ(errors, std::vector<std::string>{"이미지가 없습니다 : sprite/itemicon/itemicon_cosmicticket.global"});
        } else {
            EXPECT_EQ(SpriteName(), c.sprite);
            EXPECT_TRUE(loader->ImageSelf->Enabled());
            EXPECT_TRUE(errors.empty());
        }
    }
}

TEST_F(ItemPictures, ContentCategoriesLoadTheirKeyThroughTheSpritePool) {
    auto user = std::make_shared<Tonvale::User>();
    Tonvale::Global::SetUser(user);
    struct Case {
        RewardItem item;
        bool preview;
        const char* key;
    };
    // The content key is built from the item key by category. A character key gives a skin preview
    // or, with IsPreview, a profile picture: "rootcharacter.oruna" becomes
    // "profilecharacter.oruna". A character piece uses its key unchanged.
    const Case cases[] = {
        {Reward("rootcharacter.oruna", RewardCategory::CHARACTER), false, "characterskin.preview.rootcharacter.oruna"},
        {Reward("rootcharacter.oruna", RewardCategory::CHARACTER), true, "profilecharacter.oruna"},
        {Reward("icon.star", RewardCategory::ICON), false, "profile_image.icon.star"},
        {Reward("background.sea", RewardCategory::BACKGROUND), false, "profilebackground.sea"},
        {Reward("sfx.default", RewardCategory::PLAY_SE), false, "preview_sfx.default"},
        {Reward("pack.one", RewardCategory::PACK), false, "dirodivopack.pack.one"},
        {Reward("sticker.heart", RewardCategory::PLAYDECO), false, "preview_sticker_sticker.heart"},
        {Reward("shard.oruna", RewardCategory::CHARACTER_PIECE), false, "shard.oruna"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // Stored just before the load, so the first request succeeds and no repeat or fallback is
        // needed.
        StoreAddressableSprite(c.key);
        loader->IsPreview = c.preview;
        bool loadingSeen = false;
        Show(c.item, &loadingSeen);
        // Content needs at least one frame on its first load, so the mark is seen here, unlike
        // with the built-in icons.
        EXPECT_TRUE(loadingSeen);
        // One request for each key: the keys differ, so no case is served by the sprite that an
        // earlier one left in the pool.
        EXPECT_EQ(Content::RequestCount(c.key), 1);
        EXPECT_EQ(SpriteName(), c.key);
        EXPECT_TRUE(loader->ImageSelf->Enabled());
        EXPECT_FALSE(loader->RawImageSelf->Enabled());
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(ItemPictures, AMissingContentPictureFallsBackToTheBuiltInIcon) {
    Show(Reward("cover_fallback", RewardCategory::CHARACTER_PIECE));
    // The loader asks twice for a missing key before the widget turns to the built-in icon, so the
    // fallback comes after both attempts.
    EXPECT_EQ(Content::RequestCount("cover_fallback"), 2);
    EXPECT_EQ(SpriteName(), "itemicon_cover_fallback");
    // A fallback that works is not an error; the second item, which has neither content nor an
    // icon, logs one.
    EXPECT_TRUE(errors.empty());

    Show(Reward("nothing.at_all", RewardCategory::ROOTCHARACTER_PIECE));
    EXPECT_EQ(SpriteName(), "transparent");
    EXPECT_EQ(errors, std::vector<std::string>{"이미지가 없습니다 : sprite/itemicon/itemicon_nothing.at_all"});
}

TEST_F(ItemPictures, ATrackShowsItsCoverInTheRawImage) {
    tests::LoopbackHttpServer server;
    const tests::TextPairs close{{"Connection", "close"}};
    server.On("GET", "/covfiles/cover_9.png", {200, PictureBytes(), "image/png", close});
    server.On("GET", "/covfiles/thumb_9.png", {200, PictureBytes(), "image/png", close});
    Tonvale::ServerHosts::Set(Tonvale::ServerHosts::ApiBaseUrl(), server.BaseUrl());
    auto user = std::make_shared<Tonvale::User>();
    // The reward carries just an item key; the cover's file names come from the user's track with
    // that trackItemKey.
    user->Tracks = tests::nodes::Records<Tonvale::Models::Track>(
        R"([{"pk": 9, "trackItemKey": "track.nine", "coverFileName": "cover_9.png", "thumbnailFileName": "thumb_9.png"}])",
        tests::nodes::Track);
    Tonvale::Global::SetUser(user);

    // IsPreview chooses the file: the full cover when false, the thumbnail when true. The second
    // round also shows that a new cover replaces the texture of the first.
    for (bool preview : {false, true}) {
        SCOPED_TRACE(preview);
        loader->IsPreview = preview;
        bool loadingSeen = false;
        Show(Reward("track.nine", RewardCategory::TRACK), &loadingSeen);
        EXPECT_TRUE(loadingSeen);
        ASSERT_TRUE(loader->RawImageSelf->texture);
        // The texture is named after its file, which tells the covers apart although both replies
        // carry the same picture.
        EXPECT_EQ(loader->RawImageSelf->texture->Name(), preview ? "thumb_9.png" : "cover_9.png");
        EXPECT_TRUE(loader->RawImageSelf->Enabled());
        EXPECT_FALSE(loader->ImageSelf->Enabled());
        // The sprite image is cleared as well as disabled, so an old icon cannot show behind the
        // cover.
        EXPECT_EQ(SpriteName(), "transparent");
    }
    const auto requests = server.Requests();
    // One request per round: a preview does not fetch the full cover too.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].Path, "/covfiles/cover_9.png");
    EXPECT_EQ(requests[1].Path, "/covfiles/thumb_9.png");
}

TEST_F(ItemPictures, LoadImageFromKeyKeepsTheSpriteWhenNothingCameBack) {
    StoreAddressableSprite("achievement_3_tapped");
    int finished = 0;
    engine::Run(loader->LoadImageFromKey("achievement_3_tapped", [&] { ++finished; }));
    // The mark is on as soon as Run returns, while the sprite is still being loaded.
    EXPECT_TRUE(loader->RectLoading->GetGameObject().ActiveSelf());
    host.Step(2);
    EXPECT_EQ(SpriteName(), "achievement_3_tapped");
    // The 4 x 4 picture within 2 units, and the raw image the same.
    loader->SetNativeMaxSize(2.0f);
    EXPECT_EQ(loader->ImageSelf->GetRectTransform()->SizeDelta().x, 2.0f);
    EXPECT_EQ(loader->RawImageSelf->GetRectTransform()->SizeDelta().y, 2.0f);
    // Nothing is stored under this key, so both requests fail; the three steps leave room for
    // that.
    engine::Run(loader->LoadImageFromKey("achievement_9_tapped", [&] { ++finished; }));
    host.Step(3);
    // Unlike a reward's load, a load by key has no fallback and does not clear the image: the
    // earlier sprite stays.
    EXPECT_EQ(SpriteName(), "achievement_3_tapped");
    // The callback ran once for the load that succeeded and once for the one that failed.
    EXPECT_EQ(finished, 2);
    EXPECT_FALSE(loader->RectLoading->GetGameObject().ActiveSelf());
    EXPECT_FALSE(loader->RawImageSelf->Enabled());
}

TEST(ItemPictureRules, CategoriesAndLoadKeys) {
    struct Case {
        RewardCategory category;
        bool fromContent;
        const char* loadKey;
    };
    // Every case uses the key "item.k", so a different loadKey shows that the category alone
    // decided it. The categories with a fixed key are built-in ones; those loaded from content
    // keep the item's key, as do MAP, TASKEVENT_GAUGE and NONE, though these are built-in.
    const Case cases[] = {
        {RewardCategory::ICON, true, "item.k"},          {RewardCategory::ROOTCHARACTER, true, "item.k"},
        {RewardCategory::STORY, false, "story"},         {RewardCategory::MAP, false, "item.k"},
        {RewardCategory::CHARACTER_PIECE, true, "item.k"}, {RewardCategory::ROOTCHARACTER_PIECE, true, "item.k"},
        {RewardCategory::BATTLEPASS_EXP, false, "battlepassexp.global"},
        {RewardCategory::VOVIRE_TICKET, false, "cosmicticket.global"},
        {RewardCategory::ALBUM, false, "album.global"},  {RewardCategory::TASKEVENT_GAUGE, false, "item.k"},
        {RewardCategory::NONE, false, "item.k"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.category));
        EXPECT_EQ(ControlAddressableImageLoader::IsAssetLoad(c.category), c.fromContent);
        EXPECT_EQ(ControlAddressableImageLoader::GetLoadKeyFromCategory(Reward("item.k", c.category)), c.loadKey);
    }
}

}  // namespace
