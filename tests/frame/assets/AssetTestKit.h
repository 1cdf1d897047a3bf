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
void StoreAddressableSprite(std::string_view key);

// A content folder of the test's own, made the content folder: the transparent and white sprites, and a
// built-in item icon "sprite/itemicon/itemicon_<name>" (a white picture) for each of `icons`.
void UseItemIconContent(std::initializer_list<const char*> icons);

// The pool manager as the start-up scene holds it, its pools made by InitPool; error lines are kept.
class PoolTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    VodiVoza::PrefabResourcePool* Pool(const char* name);
    VodiVoza::PoolManager& Manager();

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
