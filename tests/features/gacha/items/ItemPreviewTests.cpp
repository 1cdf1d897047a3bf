/*
 * Runs ItemHelper::SetImageItemPreviewSprite on reward lines with different keys and checks which
 * sprite ends up on one shared image. The fixture stores a few built-in icons, sets the global
 * user and creates the image; a test then builds a line, runs the preview task to its end and
 * compares the sprite's name, the content requests and the collected errors. The picture comes
 * from content under a derived key, from the built-in icons, or for a track from a cover
 * downloaded from a loopback server. A picture found nowhere ends as "transparent" with one error,
 * while a track that cannot be resolved leaves the image unchanged.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Content.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "features/gacha/items/ItemHelper.h"
#include "fixtures/LoopbackHttpServer.h"
#include "frame/AsyncTestKit.h"
#include "frame/assets/AssetTestKit.h"
#include "frame/util/Global.h"
#include "models/catalogue/Track.h"
#include "models/items/RewardItem.h"
#include "net/ServerHosts.h"
#include "net/User.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"
#include "support/TestFolders.h"

namespace Tonvale {
namespace {

using engine::Content;
using Models::RewardCategory;
using Models::RewardItem;

// A reward line of the key with its category derived from the key, or the one given.
RewardItem PreviewLine(const std::string& key, RewardCategory category = RewardCategory::NONE) {
    // NONE stands for "keep the category the key gives", so a line cannot be forced to NONE
    // through this helper.
    RewardItem line(key, 1);
    if (category != RewardCategory::NONE) line.Category = category;
    return line;
}

// The preview image of a reward slot, with built-in item icons in a content folder of the test's own.
class ItemPreviews : public assettest::PoolTest {
protected:
    void SetUp() override {
        PoolTest::SetUp();
        // These are all the built-in icons the tests can find, and they appear as "itemicon_" plus
        // the name. "icon.fallback" is among them although keys of its kind are first looked for
        // in content.
        assettest::UseItemIconContent({"story", "skill", "connection", "rootcharacter.oruna", "fragment", "icon.fallback"});
        user = std::make_shared<User>();
        // The preview call takes just the line and the image, so the track records are reached
        // through the global user. It must be set before a preview runs.
        Global::SetUser(user);
        image = &engine::GameObject::CreateUI("Preview")->AddComponent<engine::Image>();
    }

    // Runs the preview task to its end.
    void Preview(const RewardItem& line) {
        // A failed ASSERT leaves this function but not the calling test, so the checks after a
        // Preview call still run.
        ASSERT_TRUE(frametest::RunToEnd(host, ItemHelper::SetImageItemPreviewSprite(line, image)));
    }
    // An image without a sprite gives an empty name, which stays distinct from the sprite named
    // "transparent".
    std::string SpriteName() const { return image->GetSprite() ? image->GetSprite()->Name() : ""; }

    std::shared_ptr<User> user;
    engine::Ref<engine::Image> image;
};

TEST_F(ItemPreviews, ContentCategoriesLoadTheirPreviewKeys) {
    const std::pair<RewardItem, const char*> cases[] = {
        {PreviewLine("icon.star"), "icon.star"},
        {PreviewLine("iconborder.gold"), "iconborder.gold"},
        {PreviewLine("background.sea"), "background.sea"},
        {PreviewLine("title.first"), "title.first"},
        {PreviewLine("playnote.round"), "preview_playnote.round"},
        {PreviewLine("playhiteffect.ring"), "preview_playhiteffect.ring"},
        {PreviewLine("sfx.default"), "preview_sfx.default"},
        {PreviewLine("pack.one"), "dirodivopack.pack.one"},
        {PreviewLine("character.vizi"), "profilecharacter.vizi"},  // no separator after "profile"
        {PreviewLine("playdeco.heart"), "preview_sticker_playdeco.heart"},
        {PreviewLine("fragment", RewardCategory::CHARACTER), "profilefragment"},  // by the category, not the key
    };
    // The sprite is stored under the expected key just before the load. If the helper derived
    // another key, for instance "playnote.round" without "preview_", the count would be 0 and the
    // name would differ.
    for (const auto& [line, key] : cases) {
        SCOPED_TRACE(key);
        assettest::StoreAddressableSprite(key);
        Preview(line);
        EXPECT_EQ(Content::RequestCount(key), 1);
        EXPECT_EQ(SpriteName(), key);
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(ItemPreviews, AMissingContentPictureFallsBackToTheBuiltInIconThenTheTransparentOne) {
    // No content picture is stored for this key, but a built-in icon has the same name. Finding
    // that one counts as success, so no error is collected.
    Preview(PreviewLine("icon.fallback"));
    EXPECT_EQ(SpriteName(), "itemicon_icon.fallback");
    EXPECT_TRUE(errors.empty());

    // The fall-back icon is looked up by the derived key, which names no built-in icon here.
    Preview(PreviewLine("playnote.none"));
    // One preview of a key that exists nowhere asks content for it twice, where a picture that is
    // found takes a single request.
    EXPECT_EQ(Content::RequestCount("preview_playnote.none"), 2);
    EXPECT_EQ(SpriteName(), "transparent");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("preview_playnote.none"), std::string::npos);
}

TEST_F(ItemPreviews, OtherCategoriesShowTheBuiltInIconAndAskNoContent) {
    // An empty expected name stands for "transparent" plus one error. Most kinds share an icon
    // named by the first word of the key, so "story.chapter_1" gives "itemicon_story", while the
    // root character uses its full key.
    const std::pair<RewardItem, const char*> cases[] = {
        {PreviewLine("story.chapter_1"), "itemicon_story"},
        {PreviewLine("skill.fast"), "itemicon_skill"},  // one icon for the whole kind
        {PreviewLine("connection.mira"), "itemicon_connection"},
        {PreviewLine("rootcharacter.oruna"), "itemicon_rootcharacter.oruna"},
        {PreviewLine("fragment"), "itemicon_fragment"},
        {PreviewLine("Story.chapter_2"), ""},  // the word is compared exactly
        {PreviewLine("map.5"), ""},
    };
    for (const auto& [line, sprite] : cases) {
        SCOPED_TRACE(line.Key());
        // The cases without an icon leave an error behind, which would spoil the count of the next
        // case.
        errors.clear();
        Preview(line);
        EXPECT_EQ(Content::RequestCount(line.Key()), 0);
        if (*sprite != '\0') {
            EXPECT_EQ(SpriteName(), sprite);
            EXPECT_TRUE(errors.empty());
        } else {
            EXPECT_EQ(SpriteName(), "transparent");
            EXPECT_EQ(errors.size(), 1u);
        }
    }
}

// Real PNG bytes are needed, because the reply has to become a texture. Binary mode keeps them
// unchanged on platforms that translate line ends; a file that cannot be opened gives an empty
// string.
std::string PreviewCoverBytes() {
    std::ifstream in(tests::TestFolders::Content() + "/sprite/white.png", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(ItemPreviews, ATrackShowsItsDownloadedCoverAndAnUnknownOneLeavesTheImage) {
    tests::LoopbackHttpServer server;
    server.On("GET", "/covfiles/cover_9.png", {200, PreviewCoverBytes(), "image/png", {{"Connection", "close"}}});
    // The current API address is passed back in, so just the second host moves to the loopback
    // server.
    ServerHosts::Set(ServerHosts::ApiBaseUrl(), server.BaseUrl());
    user->Tracks = tests::nodes::Records<Models::Track>(
        R"([{"pk": 9, "trackItemKey": "track.nine", "coverFileName": "cover_9.png", "thumbnailFileName": "thumb_9.png"}])",
        tests::nodes::Track);

    Preview(PreviewLine("track.9"));  // the id comes from the key's second part, not from the track's key
    ASSERT_TRUE(image->GetSprite());
    ASSERT_TRUE(image->GetSprite()->GetTexture());
    EXPECT_EQ(image->GetSprite()->GetTexture()->Name(), "cover_9.png");
    const auto cover = image->GetSprite();
    EXPECT_TRUE(errors.empty());

    // In turn: an id without a record, a word that is not a number, no second part, and a number
    // with a letter after it. "9x" must not be read as 9, which would find the track above.
    for (const char* key : {"track.10", "track.nine", "track", "track.9x"}) {
        SCOPED_TRACE(key);
        Preview(PreviewLine(key));
        EXPECT_EQ(image->GetSprite(), cover);
    }
    const auto requests = server.Requests();
    // One request in total shows that the four unresolved keys never reached the server and that
    // the thumbnail was not fetched.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Path, "/covfiles/cover_9.png");
}

TEST_F(ItemPreviews, AnImageDestroyedDuringTheLoadIsLeftAlone) {
    assettest::StoreAddressableSprite("icon.star");
    engine::TaskHandle task = engine::Run(ItemHelper::SetImageItemPreviewSprite(PreviewLine("icon.star"), image));
    // The task must still be pending here, otherwise the image would be destroyed after the load
    // and the test would prove nothing.
    ASSERT_FALSE(task.IsDone());
    engine::Destroy(&image->GetGameObject());
    ASSERT_TRUE(host.StepUntil([&] { return task.IsDone(); }, 20));
    // The reference turns false once its object is destroyed, and the task still has to finish
    // without writing to it.
    EXPECT_FALSE(image);
}

}  // namespace
}  // namespace Tonvale
