#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Logger.h"
#include "engine/core/TestHost.h"
#include "frame/data/PoolManager.h"
#include "frame/data/PrefabResourcePool.h"
#include "frame/tasks/LoomTask.h"
#include "support/TestFolders.h"

namespace assettest {

// A real picture of the built-in content, stored as the addressable content of `key` in the download
// cache, where the content system finds keys that the content folder lacks.
inline void StoreAddressableSprite(std::string_view key) {
    const std::filesystem::path target = std::filesystem::path(engine::Content::DownloadCacheFolder()) / (std::string(key) + ".png");
    std::filesystem::create_directories(target.parent_path());
    std::filesystem::copy_file(tests::TestFolders::Content() + "/sprite/white.png", target,
                               std::filesystem::copy_options::overwrite_existing);
}

// A content folder of the test's own, made the content folder: the transparent and white sprites, and a
// built-in item icon "sprite/itemicon/itemicon_<name>" (a white picture) for each of `icons`.
inline void UseItemIconContent(std::initializer_list<const char*> icons) {
    namespace fs = std::filesystem;
    const fs::path content = fs::path(tests::TestFolders::Root()) / "content";
    fs::create_directories(content / "sprite" / "itemicon");
    for (const char* name : {"transparent", "white"})
        fs::copy_file(tests::TestFolders::Content() + "/sprite/" + name + ".png", content / "sprite" / (std::string(name) + ".png"),
                      fs::copy_options::overwrite_existing);
    for (const char* icon : icons)
        fs::copy_file(content / "sprite" / "white.png", content / "sprite" / "itemicon" / ("itemicon_" + std::string(icon) + ".png"),
                      fs::copy_options::overwrite_existing);
    engine::Content::SetContentFolder(content.string());
}

// The pool manager as the start-up scene holds it, its pools made by InitPool; error lines are kept.
class PoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Logger::SetSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
        });
        VodiVoza::LoomTask::Init();
        managerObject = engine::GameObject::Create("PoolManager");
        auto& manager = managerObject->AddComponent<VodiVoza::PoolManager>();
        manager.PrefabResourcePool = Pool("PrefabResourcePool");
        manager.BigSizePrefabResourcePool = Pool("BigSizePrefabResourcePool");
        manager.StoryAssetPrefabResourcePool = Pool("StoryAssetPrefabResourcePool");
        if (initPools) VodiVoza::PoolManager::InitPool();
    }
    void TearDown() override { engine::Logger::SetSink(nullptr); }

    VodiVoza::PrefabResourcePool* Pool(const char* name) {
        return &engine::GameObject::Create(name, managerObject.Get())->AddComponent<VodiVoza::PrefabResourcePool>();
    }
    VodiVoza::PoolManager& Manager() { return *VodiVoza::PoolManager::singleton; }

    // Runs a loader's task to its end and tells whether it ended within the frames.
    template <class Loader>
    bool RunLoad(Loader& loader, int frames = 10) {
        engine::TaskHandle task = engine::Run(loader.Load());
        return host.StepUntil([&] { return task.IsDone(); }, frames);
    }

    bool initPools = true;
    engine::TestHost host;
    engine::Ref<engine::GameObject> managerObject;
    std::vector<std::string> errors;
};

}  // namespace assettest
