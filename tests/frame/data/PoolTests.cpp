/*
 * Checks how the asset pools park, serve and drop what they hold, and that a drop gives the
 * reference back or destroys the object. Some tests fill a pool through loaders, others by calling
 * AddAsset directly; they then read QueueKey, the content system's counts, and Ref handles that
 * turn false once their object is gone. The frame has to be stepped between a load or a release
 * and most checks, because loads finish and plain objects die as frames pass. The common fixture
 * makes the pools beforehand, one variant switches that off, and the last suite leaves it to the
 * running game.
 */
#include <gtest/gtest.h>

#include <deque>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/Sprite.h"
#include "frame/FrameTestKit.h"
#include "frame/assets/AssetHelper.h"
#include "frame/assets/AssetTestKit.h"
#include "features/story/assets/InstantiateStoryAsset.h"
#include "frame/assets/InstantiateAsset.h"
#include "frame/assets/LoadAsset.h"
#include "frame/data/PoolManager.h"
#include "frame/data/PrefabResourcePool.h"
#include "frame/data/ResourcePoolTemp.h"

namespace {

using assettest::PoolTest;
using assettest::StoreAddressableSprite;
using engine::Content;
using VodiVoza::PoolManager;

std::string TemplateKey(int index) { return "gacha_subbanner." + std::to_string(index); }

// Sprites that the content system loaded and counts, for a pool to hold.
std::vector<std::shared_ptr<engine::Sprite>> LoadedSprites(engine::TestHost& host, const std::vector<std::string>& keys) {
    std::vector<engine::ContentHandle<engine::Sprite>> handles;
    for (const auto& key : keys) {
        StoreAddressableSprite(key);
        handles.push_back(VodiVoza::AssetHelper::LoadAsset<engine::Sprite>(key));
    }
    // One step finishes all the requests queued above, so each Result() below is filled. The
    // handles end with this function, but the references they stood for stay counted until a pool
    // releases them.
    host.Step();
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    for (const auto& handle : handles) sprites.push_back(handle.Result());
    return sprites;
}

class Pools : public PoolTest {};

TEST_F(Pools, TheTemplatePoolEvictsTheFirstAddedAtItsLimitEvenRightAfterAUse) {
    auto& registry = engine::TemplateRegistry::Main();
    // The `<=` registers 129 templates, keys 0 to 128, while the next loop loads only 128 of them.
    // Key 128 is left over to push the full pool past its limit.
    for (int i = 0; i <= PoolManager::PrefabPoolSize; ++i)
        registry.Register(TemplateKey(i), [i](engine::GameObject& root) { root.tag = std::to_string(i); });
    std::vector<std::unique_ptr<VodiVoza::InstantiateGameObject>> loaders;
    for (int i = 0; i < PoolManager::PrefabPoolSize; ++i) {
        loaders.push_back(std::make_unique<VodiVoza::InstantiateGameObject>(TemplateKey(i)));
        engine::Run(loaders.back()->Load());
    }
    // The loads complete and park their instances during these steps; before them the queue could
    // not be expected to hold all 128 keys.
    host.Step(2);
    VodiVoza::PrefabResourcePool& pool = *Manager().PrefabResourcePool;
    ASSERT_EQ(pool.QueueKey.size(), 128u);
    // Watches the parked instance of key 0 without keeping it alive, so the later check can tell
    // that the eviction really destroyed it.
    engine::Ref<engine::GameObject> firstParked = loaders.front()->Handle.Result();
    ASSERT_TRUE(firstParked);

    // No frame passes between Run and the check on the result, so the clone must come from the
    // parked template and not from a new request.
    VodiVoza::InstantiateGameObject reuse(TemplateKey(0));
    engine::Run(reuse.Load());
    ASSERT_TRUE(reuse.ResultGameObject);  // a hit: no change of order
    // This is the 129th key for 128 places, so the front of the queue has to go. That is key 0,
    // although it was used a moment ago: the order is that of adding, not of last use.
    VodiVoza::InstantiateGameObject last(TemplateKey(128));
    ASSERT_TRUE(RunLoad(last));

    EXPECT_EQ(pool.QueueKey.size(), 128u);
    EXPECT_EQ(pool.QueueKey.front(), TemplateKey(1));
    EXPECT_EQ(pool.QueueKey.back(), TemplateKey(128));
    engine::Ref<engine::GameObject> none;
    EXPECT_FALSE(pool.GetAsset(TemplateKey(0), none));
    EXPECT_FALSE(firstParked);                  // released through the content system
    EXPECT_TRUE(reuse.ResultGameObject);        // clones already handed out stay
    // Key 1 is now the oldest entry and still alive, so the overflow of one removed exactly one
    // instance.
    EXPECT_TRUE(loaders[1]->Handle.Result());
}

TEST_F(Pools, ATemplatePoolKeepsTheFirstInstanceOfAKeyAndReleasesADuplicate) {
    VodiVoza::PrefabResourcePool& pool = *Manager().PrefabResourcePool;
    auto first = engine::GameObject::Create("first");
    auto second = engine::GameObject::Create("second");
    // A scale other than 1 makes the zero read at the end plainly the work of parking.
    first->GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});
    pool.AddAsset("emticon_item.smile", first.Get(), 0);
    // The newcomer is the one to go: the instance already parked stays, and the queue gets no
    // second entry for the same key.
    pool.AddAsset("emticon_item.smile", second.Get(), 0);
    host.Step();  // an object the content system did not make is destroyed at the end of the frame

    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
    EXPECT_EQ(pool.QueueKey.size(), 1u);
    // Parking hides an instance in three ways at once: it is deactivated, moved under the pool's
    // own object and scaled to 0, here down from 2.
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_EQ(first->Parent(), &pool.GetGameObject());
    EXPECT_EQ(first->GetTransform().LocalScale().x, 0.0f);
}

TEST_F(Pools, TheSizeLimitOfATemplatePoolBindsToo) {
    VodiVoza::PrefabResourcePool& pool = *Manager().PrefabResourcePool;
    // Three entries cannot reach the count limit of 10, so the eviction below comes from the size
    // limit alone: 40 + 40 = 80 fits within 100, a third 40 does not.
    pool.Init(10, 100);
    std::vector<engine::Ref<engine::GameObject>> parked;
    for (const char* key : {"a", "b", "c"}) {
        parked.push_back(engine::GameObject::Create(key));
        pool.AddAsset(key, parked.back().Get(), 40);
    }
    // These objects were made by Create and not by the content system, so an evicted one lives on
    // until the frame ends.
    host.Step();
    // 120 recorded: the oldest goes, 80 remain.
    EXPECT_EQ(pool.QueueKey, (std::deque<std::string>{"b", "c"}));
    EXPECT_FALSE(parked[0]);
    pool.RemoveAsset("c");
    // Removing a key the pool does not hold is allowed and leaves the other entries alone.
    pool.RemoveAsset("nothing");
    host.Step();
    EXPECT_EQ(pool.QueueKey, (std::deque<std::string>{"b"}));
    EXPECT_FALSE(parked[2]);
    EXPECT_TRUE(parked[1]);
}

TEST_F(Pools, AContentPoolIsFirstInFirstOutAndReleasesWhatItDrops) {
    VodiVoza::ResourcePoolTemp<engine::Sprite> pool;
    pool.Init(2);
    auto sprites = LoadedSprites(host, {"preview_a", "preview_b", "preview_c"});
    // Each sprite carries one counted reference before the pool sees it. The later counts show the
    // pool taking over that reference and giving it back on each drop.
    ASSERT_EQ(Content::LoadedAssetCount(), 3);
    pool.AddAsset("preview_a", sprites[0]);
    pool.AddAsset("preview_b", sprites[1]);
    std::shared_ptr<engine::Sprite> copy;
    // A hit does not move the entry to the back, so preview_a is still the first to leave when the
    // third sprite arrives.
    ASSERT_TRUE(pool.GetAsset("preview_a", copy));
    pool.AddAsset("preview_c", sprites[2]);

    EXPECT_EQ(pool.GetPoolCount(), 2);
    EXPECT_FALSE(pool.GetAsset("preview_a", copy));
    // The earlier hit had filled this pointer; a miss resets it, so a caller never goes on with
    // the result of a former lookup.
    EXPECT_EQ(copy, nullptr);
    EXPECT_EQ(Content::LoadedAssetCount(), 2);  // a's reference went back
    pool.RemoveAsset("preview_c");
    EXPECT_EQ(Content::LoadedAssetCount(), 1);
    pool.ClearPool();
    EXPECT_EQ(pool.GetPoolCount(), 0);
    EXPECT_TRUE(pool.QueueKey.empty());
    EXPECT_EQ(Content::LoadedAssetCount(), 0);
}

TEST_F(Pools, ClearAllPoolKeepsOnlyTheTopBarSprites) {
    StoreAddressableSprite("profile_image.icon_1");
    StoreAddressableSprite("preview_sticker_2");
    StoreAddressableSprite("storyasset_sky");
    engine::TemplateRegistry::Main().Register("storyasset_room", [](engine::GameObject&) {});
    // The three sprite loaders differ in their class, and the class decides the pool: top bar,
    // ordinary or story. The stage goes to the story prefab pool.
    VodiVoza::LoadAssetSpriteForIndicator indicator("profile_image.icon_1");
    VodiVoza::LoadAssetSprite ordinary("preview_sticker_2");
    VodiVoza::LoadAssetStorySprite story("storyasset_sky");
    VodiVoza::InstantiateStoryAsset stage("storyasset_room");
    for (VodiVoza::LoadAsset<engine::Sprite>* loader : std::vector<VodiVoza::LoadAsset<engine::Sprite>*>{&indicator, &ordinary, &story})
        engine::Run(loader->Load());
    engine::Run(stage.Load());
    host.Step(2);
    // The manager keeps these counters beside the pools, so clearing has to bring both back to
    // zero; they are checked again below.
    ASSERT_EQ(Manager().spritePoolCount, 1);
    ASSERT_EQ(Manager().storySpritePoolCount, 1);

    PoolManager::ClearAllPool();
    EXPECT_EQ(PoolManager::indicatorPool->GetPoolCount(), 1);
    EXPECT_EQ(PoolManager::spritePool->GetPoolCount(), 0);
    EXPECT_EQ(PoolManager::storySpritePool->GetPoolCount(), 0);
    EXPECT_TRUE(Manager().StoryAssetPrefabResourcePool->QueueKey.empty());
    EXPECT_EQ(Manager().spritePoolCount, 0);
    EXPECT_EQ(Manager().storySpritePoolCount, 0);
    EXPECT_EQ(Content::LoadedAssetCount(), 1);  // the top-bar sprite's reference only

    // The top-bar sprite is still served without a request.
    VodiVoza::LoadAssetSpriteForIndicator again("profile_image.icon_1");
    engine::Run(again.Load());
    EXPECT_TRUE(again.Result);
    // The single request is the one made by the first loader; a second would mean that the pool
    // had lost the sprite.
    EXPECT_EQ(Content::RequestCount("profile_image.icon_1"), 1);
}

TEST_F(Pools, InitPoolRunsOnceAndSizesEveryPool) {
    // Kept for comparison: a second InitPool must leave the same pool object in place, since a new
    // one would start without the entries.
    auto kept = PoolManager::spritePool;
    PoolManager::InitPool();
    EXPECT_EQ(PoolManager::spritePool, kept);
    EXPECT_EQ(PoolManager::indicatorPool->poolSize, 8);
    EXPECT_EQ(PoolManager::spritePool->poolSize, 512);
    EXPECT_EQ(PoolManager::noteSkinPool->poolSize, 2);
    EXPECT_EQ(PoolManager::storySpritePool->poolSize, 1024);
    ASSERT_EQ(Manager().PrefabResourcePools.size(), 3u);
    EXPECT_EQ(Manager().PrefabResourcePools[0]->poolSize, 128);
    EXPECT_EQ(Manager().PrefabResourcePools[1]->poolSize, 128);
    EXPECT_EQ(Manager().PrefabResourcePools[2]->poolSize, 1024);
    // With the largest possible size limit, only the count of 1024 can make the story pool evict.
    EXPECT_EQ(Manager().PrefabResourcePools[2]->downloadSizeLimit, std::numeric_limits<int64_t>::max());
}

// Runs without InitPool. The flag is cleared in the constructor because gtest constructs the
// fixture before it calls SetUp.
class PoolsBeforeInit : public PoolTest {
public:
    PoolsBeforeInit() { initPools = false; }
};

TEST_F(PoolsBeforeInit, ClearAllPoolDoesNothing) {
    auto parked = engine::GameObject::Create("parked");
    // The manager's prefab pool takes entries even now, which gives ClearAllPool something it
    // could wrongly empty.
    Manager().PrefabResourcePool->AddAsset("taskevent_1", parked.Get(), 0);
    PoolManager::ClearAllPool();
    // A release would destroy this object only at the end of the frame, so without the step the
    // check would pass even if the pool had been cleared.
    host.Step();
    EXPECT_TRUE(parked);
    EXPECT_EQ(Manager().PrefabResourcePool->QueueKey.size(), 1u);
    EXPECT_FALSE(PoolManager::spritePool);
}

// Covers both ways out of ReleaseInstance. The checks between the release and the next step
// matter: by then the content system's instance is gone, while the object made by Create still
// exists.
TEST(AssetHelperRelease, InstancesOfTheContentSystemGoAtOnceOthersAtTheEndOfTheFrame) {
    engine::TestHost host;
    engine::TemplateRegistry::Main().Register("character.oruna", [](engine::GameObject&) {});
    auto handle = Content::InstantiateAsync("character.oruna");
    host.Step();
    engine::Ref<engine::GameObject> made = handle.Result();
    ASSERT_TRUE(made);
    auto own = engine::GameObject::Create("own");
    VodiVoza::AssetHelper::ReleaseInstance(made.Get());
    VodiVoza::AssetHelper::ReleaseInstance(own.Get());
    // Null is accepted, so callers need not check before releasing.
    VodiVoza::AssetHelper::ReleaseInstance(nullptr);
    EXPECT_FALSE(made);
    EXPECT_TRUE(own);
    host.Step();
    EXPECT_FALSE(own);
}

// On the game's frame: the start-up scene makes the pools and every scene switch empties them.
class PoolsInTheGame : public frametest::FrameTest {};

TEST_F(PoolsInTheGame, ASceneSwitchEmptiesThePoolsButTheTopBarSprites) {
    StartGame();
    ASSERT_TRUE(PoolManager::isInitiated);
    StoreAddressableSprite("profile_image.icon_1");
    StoreAddressableSprite("preview_sticker_2");
    VodiVoza::LoadAssetSpriteForIndicator indicator("profile_image.icon_1");
    VodiVoza::LoadAssetSprite ordinary("preview_sticker_2");
    engine::Run(indicator.Load());
    engine::Run(ordinary.Load());
    host.Step(2);
    ASSERT_EQ(PoolManager::spritePool->GetPoolCount(), 1);

    // The test does not clear the pools itself; the switch has to do it, with the same exception
    // for the top-bar sprites as ClearAllPool.
    SwitchTo<frametest::SceneAlpha>();
    EXPECT_EQ(PoolManager::spritePool->GetPoolCount(), 0);
    EXPECT_EQ(PoolManager::indicatorPool->GetPoolCount(), 1);
}

}  // namespace
