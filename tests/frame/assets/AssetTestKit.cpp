/*
 * Prepares what the asset tests load from: pictures copied into the download cache or into a
 * private content folder, and a pool manager with its three prefab pools under it. PoolTest::SetUp
 * wires those pools before InitPool runs, and its logger sink gathers error lines for the tests to
 * check.
 */
#include "frame/assets/AssetTestKit.h"

namespace assettest {

void StoreAddressableSprite(std::string_view key) {
    const std::filesystem::path target = std::filesystem::path(engine::Content::DownloadCacheFolder()) / (std::string(key) + ".png");
    // The copy below does not create folders, and a key may hold slashes that add some.
    std::filesystem::create_directories(target.parent_path());
    std::filesystem::copy_file(tests::TestFolders::Content() + "/sprite/white.png", target,
                               std::filesystem::copy_options::overwrite_existing);
}

// Works under the test root, so the shared content folder is read but not changed.
void UseItemIconContent(std::initializer_list<const char*> icons) {
    namespace fs = std::filesystem;
    const fs::path content = fs::path(tests::TestFolders::Root()) / "content";
    fs::create_directories(content / "sprite" / "itemicon");
    // Both sprites are copied because the new folder takes the place of the shared one, and the
    // icons below are made from the white copy.
    for (const char* name : {"transparent", "white"})
        fs::copy_file(tests::TestFolders::Content() + "/sprite/" + name + ".png", content / "sprite" / (std::string(name) + ".png"),
                      fs::copy_options::overwrite_existing);
    for (const char* icon : icons)
        fs::copy_file(content / "sprite" / "white.png", content / "sprite" / "itemicon" / ("itemicon_" + std::string(icon) + ".png"),
                      fs::copy_options::overwrite_existing);
    engine::Content::SetContentFolder(content.string());
}

void PoolTest::SetUp() {
    engine::Logger::SetSink([this](engine::LogLevel level, std::string_view line) {
        // Lower levels are dropped, so an empty list means no errors, not an empty log.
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

// The sink captures this fixture and must be gone before the fixture is destroyed.
void PoolTest::TearDown() { engine::Logger::SetSink(nullptr); }

VodiVoza::PrefabResourcePool* PoolTest::Pool(const char* name) {
    // The game object owns the component; as a child of the manager's object it lives as long as
    // that one does.
    return &engine::GameObject::Create(name, managerObject.Get())->AddComponent<VodiVoza::PrefabResourcePool>();
}

VodiVoza::PoolManager& PoolTest::Manager() { return *VodiVoza::PoolManager::singleton; }

}  // namespace assettest
