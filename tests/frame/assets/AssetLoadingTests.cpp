/*
 * Loads sprites and prefabs by key through the content system and the pools, and checks what a
 * caller gets, how often content is asked and what stays loaded. A load that misses the pool makes
 * a content request, parks what came back in a pool and hands the caller a copy; a later load of
 * that key is served from the pool without a request. Tests start loaders with engine::Run, which
 * carries a task up to its first wait, and then step the host, so the number of steps is part of
 * what is checked. Request counts and each loader's Handle tell pooled, parked and released
 * objects apart.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/Sprite.h"
#include "features/events/ControlEventBannerBase.h"
#include "features/story/characters/ControlCharacterImage.h"
#include "features/story/assets/ControlStoryAsset.h"
#include "frame/assets/AssetTestKit.h"
#include "frame/assets/DownloadAsset.h"
#include "features/events/InstantiateEventBanner.h"
#include "features/story/characters/InstantiateCharacter.h"
#include "features/story/assets/InstantiateStoryAsset.h"
#include "frame/assets/InstantiateAsset.h"
#include "play/field/view/stickers/InstantiateSticker.h"
#include "frame/assets/LoadAsset.h"
#include "frame/data/PoolManager.h"
#include "frame/data/PrefabResourcePool.h"
#include "frame/data/ResourcePoolTemp.h"
#include "play/field/view/stickers/ControlSticker.h"

namespace {

using assettest::PoolTest;
using assettest::StoreAddressableSprite;
using engine::Content;
using VodiVoza::InstantiateGameObject;
using VodiVoza::LoadAssetSprite;
using VodiVoza::PoolManager;

class AssetLoading : public PoolTest {
protected:
    // The base SetUp comes first, as it builds the pool manager. The registered names are the
    // content keys that the loaders below ask for, and each template carries just the tag or
    // component its test looks for.
    void SetUp() override {
        PoolTest::SetUp();
        auto& registry = engine::TemplateRegistry::Main();
        registry.Register("profile_item.border_1", [](engine::GameObject& root) { root.tag = "Border"; });
        registry.Register("character.oruna", [](engine::GameObject& root) { root.AddComponent<Tonvale::UI::ControlCharacterImage>(); });
        registry.Register("sticker_heart", [](engine::GameObject& root) { root.AddComponent<Tonvale::UI::ControlSticker>(); });
        registry.Register("storyasset_room", [](engine::GameObject& root) { root.AddComponent<Tonvale::UI::ControlStoryAsset>(); });
        registry.Register("event_banner_1", [](engine::GameObject& root) { root.AddComponent<Tonvale::UI::ControlEventBannerBase>(); });
    }
};

TEST_F(AssetLoading, AMissingKeyIsAskedForTwiceInARowThenEndsEmpty) {
    LoadAssetSprite sprite("preview_nothing");
    InstantiateGameObject object("profile_item.nothing");
    bool spriteFinished = false;
    engine::Run(sprite.Load([&] { spriteFinished = true; }));
    // Both loaders have made their first request by the time Run returns; the counts below follow
    // the frames from there: 1 request now, 2 after one step, finished after two.
    engine::Run(object.Load());
    // The second request follows in the frame the first one failed.
    EXPECT_EQ(Content::RequestCount("preview_nothing"), 1);
    host.Step();
    EXPECT_EQ(Content::RequestCount("preview_nothing"), 2);
    EXPECT_EQ(Content::RequestCount("profile_item.nothing"), 2);
    EXPECT_FALSE(sprite.IsDone());
    host.Step();
    EXPECT_TRUE(sprite.IsDone());
    // The callback runs for a failed load too, so a caller that waits on it is not left hanging.
    EXPECT_TRUE(spriteFinished);
    EXPECT_FALSE(sprite.Result);
    EXPECT_TRUE(object.IsDone());
    EXPECT_FALSE(object.Result);
    EXPECT_FALSE(object.ResultGameObject);
    // Three more frames show that the loader gives up after the second request and does not keep
    // retrying.
    host.Step(3);
    EXPECT_EQ(Content::RequestCount("preview_nothing"), 2);
    EXPECT_EQ(Content::RequestCount("profile_item.nothing"), 2);
    EXPECT_TRUE(errors.empty());  // the loaders themselves say nothing
}

TEST_F(AssetLoading, APooledSpriteIsServedAtOnceAsANewCopyEachTime) {
    StoreAddressableSprite("preview_sfx.default");
    LoadAssetSprite first("preview_sfx.default");
    ASSERT_TRUE(RunLoad(first));
    ASSERT_TRUE(first.Result);
    // The first load has put its sprite into the pool, which is what lets the loads below end at
    // once.
    EXPECT_EQ(Manager().spritePoolCount, 1);

    // Holding the results keeps the copies alive, so that comparing their pointers is meaningful.
    std::vector<std::shared_ptr<engine::Sprite>> copies{first.Result};
    for (int i = 0; i < 2; ++i) {
        LoadAssetSprite again("preview_sfx.default");
        engine::Run(again.Load());
        EXPECT_TRUE(again.IsDone());  // within the same step, no frame passes
        ASSERT_TRUE(again.Result);
        copies.push_back(again.Result);
    }
    // Three loads, one request: the second and third never reached the content system.
    EXPECT_EQ(Content::RequestCount("preview_sfx.default"), 1);
    std::shared_ptr<engine::Sprite> pooled;
    ASSERT_TRUE(PoolManager::spritePool->GetAsset("preview_sfx.default", pooled));
    for (const auto& copy : copies) {
        EXPECT_NE(copy, pooled);  // even the first caller has a copy
        // A copy is a new sprite object over the same texture, so the picture itself is not
        // duplicated.
        EXPECT_EQ(copy->GetTexture(), pooled->GetTexture());
        EXPECT_EQ(copy->Name(), "preview_sfx.default");
    }
    EXPECT_NE(copies[1], copies[2]);
}

TEST_F(AssetLoading, APooledTemplateGivesAnActiveUnparentedCloneOfZeroScale) {
    InstantiateGameObject first("profile_item.border_1");
    ASSERT_TRUE(RunLoad(first));
    InstantiateGameObject second("profile_item.border_1");
    // No host step follows: with the template pooled, the clone is ready when Run returns.
    engine::Run(second.Load());
    ASSERT_TRUE(second.IsDone());
    EXPECT_EQ(Content::RequestCount("profile_item.border_1"), 1);

    // The first clone came through a content request and the second from the pool; a caller must
    // not be able to tell them apart.
    for (const InstantiateGameObject* loader : {&first, &second}) {
        ASSERT_TRUE(loader->ResultGameObject);
        engine::GameObject& clone = *loader->ResultGameObject;
        EXPECT_TRUE(clone.ActiveSelf());
        EXPECT_EQ(clone.Parent(), nullptr);
        EXPECT_EQ(clone.tag, "Border");
        // At zero scale the clone is active yet draws nothing until its user gives it a size.
        EXPECT_EQ(clone.GetTransform().LocalScale().x, 0.0f);
    }
    EXPECT_NE(first.ResultGameObject.Get(), second.ResultGameObject.Get());
    // The instance the content system made stays parked, inactive, under the general pool.
    engine::Ref<engine::GameObject> parked = first.Handle.Result();
    ASSERT_TRUE(parked);
    EXPECT_FALSE(parked->ActiveSelf());
    // Being parented to the pool ties the parked instance to the pool's object, while the clones
    // above have no parent.
    EXPECT_EQ(parked->Parent(), &Manager().PrefabResourcePool->GetGameObject());
}

TEST_F(AssetLoading, TypedLoadersFindTheirComponentAndTheirPool) {
    VodiVoza::InstantiateCharacter character("character.oruna");
    VodiVoza::InstantiateSticker sticker("heart");
    VodiVoza::InstantiateStoryAsset story("storyasset_room");
    VodiVoza::InstantiateEventBanner banner("event_banner_1");
    // The loaders are run through their base type, so this also checks that the typed result is
    // filled in by the shared Load.
    for (VodiVoza::InstantiateAsset* loader : std::vector<VodiVoza::InstantiateAsset*>{&character, &sticker, &story, &banner})
        engine::Run(loader->Load());
    host.Step(2);
    // Started after the steps above, when the character's instance is already parked; run beside
    // the character it would have made a request of its own.
    VodiVoza::InstantiateBackground background("character.oruna");
    ASSERT_TRUE(RunLoad(background));

    EXPECT_TRUE(character.ResultCharacter);
    // The sticker loader adds the "sticker_" prefix for its request while Key keeps the short name
    // it was given.
    EXPECT_EQ(sticker.Path(), "sticker_heart");
    EXPECT_EQ(sticker.Key, "heart");
    EXPECT_TRUE(sticker.ResultSticker);
    EXPECT_TRUE(story.ResultStoryAsset);
    EXPECT_TRUE(banner.BannerResult);
    EXPECT_TRUE(background.ResultBackground);
    // The background was served by the character's parked instance: both use the big pool.
    EXPECT_EQ(Content::RequestCount("character.oruna"), 1);
    EXPECT_EQ(Manager().BigSizePrefabResourcePool->QueueKey.size(), 1u);
    // The sticker and the banner share the general pool, hence two keys; the character and the
    // story asset went to the other two pools.
    EXPECT_EQ(Manager().PrefabResourcePool->QueueKey.size(), 2u);
    EXPECT_EQ(Manager().StoryAssetPrefabResourcePool->QueueKey.size(), 1u);
    EXPECT_TRUE(errors.empty());
}

TEST_F(AssetLoading, MissingTypedTemplatesLeaveTheirResultsEmptyAndOnlyTheCharacterSaysSo) {
    // The object loads well but has no ControlStoryAsset, which separates a missing component from
    // a missing template.
    engine::TemplateRegistry::Main().Register("storyasset_bare", [](engine::GameObject& root) { root.tag = "Bare"; });
    VodiVoza::InstantiateCharacter character("character.nobody");
    VodiVoza::InstantiateStoryAsset missingStory("storyasset_none");
    VodiVoza::InstantiateStoryAsset bareStory("storyasset_bare");  // a template without the component
    for (VodiVoza::InstantiateAsset* loader : std::vector<VodiVoza::InstantiateAsset*>{&character, &missingStory, &bareStory})
        engine::Run(loader->Load());
    // Two frames cover a failed request and its repeat; the third is slack.
    host.Step(3);
    EXPECT_TRUE(character.IsDone());
    EXPECT_FALSE(character.ResultCharacter);
    EXPECT_FALSE(missingStory.ResultStoryAsset);
    // The plain result is still there, so a caller has to test the typed result before using the
    // component.
    EXPECT_TRUE(bareStory.Result);
    EXPECT_FALSE(bareStory.ResultStoryAsset);
    // One error for three loads: the missing story asset and the bare one end silently.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("character.nobody"), std::string::npos);
}

// Two loads of one key that run side by side: the pool keeps the first, and the second gives back
// what it loaded, so no content reference or instance is left behind.
TEST_F(AssetLoading, TwoLoadsOfOneKeyLeaveOnePooledObject) {
    StoreAddressableSprite("icon.oruna");
    LoadAssetSprite spriteA("icon.oruna");
    LoadAssetSprite spriteB("icon.oruna");
    InstantiateGameObject objectA("profile_item.border_1");
    InstantiateGameObject objectB("profile_item.border_1");
    // No step lies between the starts, so neither load finds its key in the pool and both go to
    // the content system.
    engine::Run(spriteA.Load());
    engine::Run(spriteB.Load());
    engine::Run(objectA.Load());
    engine::Run(objectB.Load());
    host.Step(2);

    EXPECT_EQ(Content::RequestCount("icon.oruna"), 2);
    EXPECT_EQ(Content::RequestCount("profile_item.border_1"), 2);
    // The loser of the race still gets a result, served from the object that the pool kept.
    EXPECT_TRUE(spriteA.Result && spriteB.Result);
    EXPECT_TRUE(objectA.Result && objectB.Result);
    EXPECT_EQ(Manager().PrefabResourcePool->QueueKey.size(), 1u);
    EXPECT_TRUE(objectA.Handle.Result());   // parked
    // An empty handle means the second instance was given back and did not stay loaded beside the
    // parked one.
    EXPECT_FALSE(objectB.Handle.Result());  // released

    // Clearing the pools gives the one remaining reference back: nothing stays loaded.
    PoolManager::ClearAllPool();
    EXPECT_EQ(Content::LoadedAssetCount(), 0);
    EXPECT_FALSE(objectA.Handle.Result());
}

TEST_F(AssetLoading, DownloadAssetTriesTwiceAndIsDoneEitherWay) {
    VodiVoza::DownloadAsset known("profile_item.border_1");
    VodiVoza::DownloadAsset unknown("nothing_at_all");
    // Both downloads run side by side, and the three frames are enough for the unknown key to fail
    // twice.
    engine::Run(known.Download());
    engine::Run(unknown.Download());
    host.Step(3);
    EXPECT_TRUE(known.IsDone());
    // IsDone is true for both, so the handle's status is what tells success from failure.
    EXPECT_EQ(known.Handle.Status(), engine::LoadStatus::Succeeded);
    EXPECT_EQ(Content::RequestCount("profile_item.border_1"), 1);
    EXPECT_TRUE(unknown.IsDone());
    EXPECT_EQ(unknown.Handle.Status(), engine::LoadStatus::Failed);
    EXPECT_EQ(Content::RequestCount("nothing_at_all"), 2);
}

// Before the pools exist a load finds nothing and keeps nothing.
class AssetLoadingBeforeInit : public PoolTest {
public:
    // Set in the constructor because PoolTest::SetUp reads the flag, and GoogleTest constructs the
    // fixture before it calls SetUp.
    AssetLoadingBeforeInit() { initPools = false; }
};

TEST_F(AssetLoadingBeforeInit, ALoadFindsNothingAndGivesItsReferenceBack) {
    StoreAddressableSprite("icon.oruna");
    LoadAssetSprite sprite("icon.oruna");
    ASSERT_TRUE(RunLoad(sprite));
    EXPECT_TRUE(sprite.IsDone());
    // The content exists and the task ends normally, yet with no pool to keep the sprite the
    // result is empty and the reference is returned.
    EXPECT_FALSE(sprite.Result);
    EXPECT_EQ(Content::LoadedAssetCount(), 0);
    EXPECT_EQ(errors.size(), 1u);
}

}  // namespace
