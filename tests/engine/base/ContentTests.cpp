/*
 * Checks how Content finds, shares, counts and releases assets, using a small tree of files that
 * the fixture writes to disk. LoadResource and LoadAllTextAssets give their result at once, while
 * the async calls give a handle that settles when TestHost steps a frame, so those tests make a
 * request, step, then read the handle. Content is used through static calls and its counts are
 * compared as absolute numbers, so they hold only when nothing from an earlier test is still
 * counted. The last two tests skip the fixture and read assets they don't write.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/anim/SkeletonData.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/TestHost.h"
#include "engine/render/Sprite.h"
#include "support/TestFolders.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Members are built before SetUp runs, so host is already alive when SetUp calls Content, and it
// lasts through the whole test body.
class ContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = tests::TestFolders::Root() + "/content";
        Write("text/hello.txt", "hi there");
        // b.csv is created before a.csv, so the a, b order expected from LoadAllTextAssets can't
        // come from creation order.
        Write("localization/b.csv", "key,en\nb,B\n");
        Write("localization/a.csv", "key,en\na,A\n");
        Write("addressables/preview_sticker_3.json", "{\"x\":1}");
        Content::SetContentFolder(folder);
        TemplateRegistry::Main().Register("character.oruna", [](GameObject& root) { root.tag = "Character"; });
    }
    // An empty base means the fixture folder. Parent folders are created first because ofstream
    // doesn't make them, and the temporary stream closes at the end of its statement, so the file
    // is complete before the next call.
    void Write(const std::string& relative, const std::string& text, const std::string& base = "") {
        fs::path path = fs::path(base.empty() ? folder : base) / relative;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    std::string folder;
    TestHost host;
};

TEST_F(ContentTest, BuiltInResourcesLoadByPath) {
    auto hello = Content::LoadResource<TextAsset>("text/hello");
    ASSERT_TRUE(hello);
    EXPECT_EQ(hello->text, "hi there");
    EXPECT_EQ(hello->name, "hello");
    EXPECT_EQ(Content::LoadResource<TextAsset>("text/hello"), hello);  // one object per file
    EXPECT_FALSE(Content::LoadResource<TextAsset>("text/missing"));

    auto tables = Content::LoadAllTextAssets("localization");
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(tables[0]->name, "a");
    EXPECT_EQ(tables[1]->name, "b");
}

TEST_F(ContentTest, AddressableLoadsCompleteInALaterFrameAndAreShared) {
    auto first = Content::LoadAssetAsync<TextAsset>("preview_sticker_3");
    EXPECT_FALSE(first.IsDone());
    host.Step();
    ASSERT_EQ(first.Status(), LoadStatus::Succeeded);
    EXPECT_EQ(first.Result()->text, "{\"x\":1}");
    EXPECT_EQ(first.PercentComplete(), 1.0f);

    auto second = Content::LoadAssetAsync<TextAsset>("Assets/res/preview_sticker_3");
    host.Step();
    EXPECT_EQ(second.Result(), first.Result());
    EXPECT_EQ(Content::LoadedAssetCount(), 1);
    // Both keys name one object, yet each load holds its own claim: the first release leaves the
    // count at 1 and the second takes it to 0.
    Content::Release(first.Result());
    EXPECT_EQ(Content::LoadedAssetCount(), 1);
    Content::Release(second.Result());
    EXPECT_EQ(Content::LoadedAssetCount(), 0);

    // The download cache serves keys the package does not hold.
    Write("content/downloaded.txt", "late", tests::TestFolders::Persistent());
    auto cached = Content::LoadAssetAsync<TextAsset>("downloaded");
    host.Step();
    EXPECT_EQ(cached.Result()->text, "late");
}

TEST_F(ContentTest, MissingFailingAndUnsafeKeysFail) {
    Content::SetFailing("preview_sticker_3");
    // The first key has no file, the second has one but is forced to fail, and the rest are
    // malformed: a climb out of the folder, an absolute path, an empty segment and an empty key.
    const char* keys[] = {"nothing_here", "preview_sticker_3", "../text/hello", "/etc/hostname", "a//b", ""};
    for (const char* key : keys) {
        SCOPED_TRACE(key);
        auto handle = Content::LoadAssetAsync<TextAsset>(key);
        host.Step();
        EXPECT_EQ(handle.Status(), LoadStatus::Failed);
        EXPECT_FALSE(handle.Result());
        // Failed requests count too. An earlier test also asks for preview_sticker_3, so the
        // counts must start from zero in each test.
        EXPECT_EQ(Content::RequestCount(key), 1);
    }
    Content::SetFailing("preview_sticker_3", false);
    auto again = Content::LoadAssetAsync<TextAsset>("preview_sticker_3");
    host.Step();
    EXPECT_EQ(again.Status(), LoadStatus::Succeeded);
}

// The second load starts only after the first has failed and resumed the task, so a failure must
// wake the waiter. The caller's vector has to outlive the coroutine, which keeps only the pointer.
Task<void> LoadTwice(std::vector<LoadStatus>* seen) {
    for (int i = 0; i < 2; ++i) {
        auto handle = Content::LoadAssetAsync<TextAsset>("text_that_is_missing");
        co_await handle.Wait();
        seen->push_back(handle.Status());
    }
}

TEST_F(ContentTest, AwaitingALoadFromATask) {
    std::vector<LoadStatus> seen;
    engine::Run(LoadTwice(&seen));
    host.Step(3);
    EXPECT_EQ(seen, (std::vector<LoadStatus>{LoadStatus::Failed, LoadStatus::Failed}));
    // A failure isn't remembered: the second try is a request of its own.
    EXPECT_EQ(Content::RequestCount("text_that_is_missing"), 2);
}

TEST_F(ContentTest, InstancesAreTrackedAndReleased) {
    auto parent = GameObject::Create("parent");
    auto handle = Content::InstantiateAsync("character.oruna", parent);
    host.Step();
    ASSERT_EQ(handle.Status(), LoadStatus::Succeeded);
    Ref<GameObject> instance = handle.Result();
    ASSERT_TRUE(instance);
    EXPECT_EQ(instance->tag, "Character");
    EXPECT_EQ(instance->Parent(), parent.Get());

    auto other = GameObject::Create("not made by content");
    EXPECT_FALSE(Content::ReleaseInstance(other));
    EXPECT_TRUE(other);  // left alone
    EXPECT_TRUE(Content::ReleaseInstance(instance));
    // Release destroys the object itself, so this Ref and the handle's result both turn empty
    // although they are still in scope.
    EXPECT_FALSE(instance);
    EXPECT_FALSE(handle.Result());
    EXPECT_FALSE(Content::ReleaseInstance(nullptr));

    auto missing = Content::InstantiateAsync("character.nobody");
    host.Step();
    EXPECT_EQ(missing.Status(), LoadStatus::Failed);
}

TEST_F(ContentTest, DependenciesOfKnownKeysAreAllHere) {
    auto size = Content::GetDownloadSizeAsync("preview_sticker_3");
    auto download = Content::DownloadDependenciesAsync("character.oruna");
    auto unknown = Content::DownloadDependenciesAsync("no_such_key");
    host.Step();
    EXPECT_EQ(*size.Result(), 0);
    EXPECT_EQ(download.Status(), LoadStatus::Succeeded);
    EXPECT_EQ(unknown.Status(), LoadStatus::Failed);
}

TEST_F(ContentTest, UnloadUnusedAssetsKeepsWhatIsHeld) {
    auto held = Content::LoadResource<TextAsset>("text/hello");
    // The returned reference is dropped here, so this asset stays counted but has no holder, and
    // the unload takes the count from 2 to 1.
    Content::LoadResource<TextAsset>("localization/a");
    EXPECT_EQ(Content::LoadedAssetCount(), 2);
    Content::UnloadUnusedAssets();
    EXPECT_EQ(Content::LoadedAssetCount(), 1);
    EXPECT_EQ(Content::LoadResource<TextAsset>("text/hello"), held);
}

}  // namespace

namespace {

TEST(ContentSprites, BuiltInSpritesLoadFromTheContentFolder) {
    engine::TestHost host;
    auto transparent = Content::LoadResource<Sprite>("sprite/transparent");
    ASSERT_TRUE(transparent);
    EXPECT_EQ(transparent->Rect().width, 4.0f);
    // The sprite must be the real image; a missing one gives null, as the next check shows, and
    // not a placeholder.
    EXPECT_FALSE(transparent->IsPlaceholder());
    EXPECT_FALSE(Content::LoadResource<Sprite>("sprite/itemicon/itemicon_999999"));
    auto clip = Content::LoadResource<AudioClip>("sfx/se_blank");
    ASSERT_TRUE(clip);
    EXPECT_GT(clip->Samples(), 0);
}

}  // namespace

namespace {

TEST(ContentFigures, FiguresLoadByKey) {
    auto figure = Content::LoadResource<SkeletonData>("figures/sample");
    ASSERT_TRUE(figure);
    EXPECT_FALSE(Content::LoadResource<SkeletonData>("figures/none"));
}

}  // namespace
