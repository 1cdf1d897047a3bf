/*
 * Tests the hit sounds from choosing a set to posting its events. Setup runs the asynchronous
 * loading by stepping the host, after which the static PlaySEManager calls post events that are
 * counted as sounds playing on the manager's object. The fixture writes its own small bank beside
 * a copy of the default one, before the loader and manager are created. Bank, loader and manager
 * state is static, so it is cleared after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/SoundBanks.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestHost.h"
#include "frame/assets/AkBankLoader.h"
#include "play/field/view/PlaySEManager.h"
#include "support/TestFolders.h"

namespace {

namespace fs = std::filesystem;

using engine::SoundBanks;
using Tonvale::AkBankLoader;
using Tonvale::UI::PlaySEManager;

// The shipped default set and a set of the test's own whose every event plays one short clip, so that
// the sounds playing on the manager count the events posted.
class HitSounds : public ::testing::Test {
protected:
    void SetUp() override {
        engine::AudioMixer::SetManualMixing(true);
        // Works on a copy under the test's root folder, so the extra bank is never written into
        // the source content.
        content = fs::path(tests::TestFolders::Root()) / "content";
        fs::create_directories(content / "banks");
        // This copy has no overwrite option and throws if a file already exists, so the target sfx
        // folder must not be left over from an earlier run.
        fs::copy(fs::path(tests::TestFolders::Content()) / "sfx", content / "sfx", fs::copy_options::recursive);
        fs::copy_file(fs::path(tests::TestFolders::Content()) / "banks" / "default.json",
                      content / "banks" / "default.json", fs::copy_options::overwrite_existing);
        std::string events;
        // Builds names such as playSE_perfect_counted. Each entry ends in a comma, and the blank
        // event follows last without one to keep the JSON valid. The blank event carries no set
        // name.
        for (const char* kind : {"perfect", "great", "good", "long_hold", "long_end"})
            events += std::string("\"playSE_") + kind + "_counted\": [ { \"play\": \"sfx/se_blank\" } ],";
        events += "\"playSE_blank\": [ { \"play\": \"sfx/se_blank\" } ]";
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before anything can load it.
        std::ofstream(content / "banks" / "counted.json", std::ios::binary) << "{ \"events\": { " << events << " } }";
        engine::Application::SetDataFolders(tests::TestFolders::Persistent(), tests::TestFolders::Cache(), content.string());
        loaderObject = engine::GameObject::Create("AkBankLoader");
        loaderObject->AddComponent<AkBankLoader>();
        managerObject = engine::GameObject::Create("PlaySEManager");
        manager = &managerObject->AddComponent<PlaySEManager>();
    }
    void TearDown() override {
        SoundBanks::Reset();
        AkBankLoader::Reset();
        PlaySEManager::Instance = {};
    }
    // Steps the host at most 21 times and returns whether the task finished, so a load that never
    // ends fails the test instead of hanging it.
    bool Setup(const std::string& itemKey, int32_t volume) {
        engine::TaskHandle task = engine::Run(PlaySEManager::SetupPlaySEAsync(itemKey, volume));
        for (int frames = 0; frames <= 20 && !task.IsDone(); ++frames) host.Step();
        return task.IsDone();
    }
    int32_t Playing() { return SoundBanks::PlayingCount(*managerObject); }

    engine::TestHost host;
    fs::path content;
    engine::Ref<engine::GameObject> loaderObject;
    engine::Ref<engine::GameObject> managerObject;
    PlaySEManager* manager = nullptr;
};

TEST_F(HitSounds, TheDefaultSetLoadsItsBankNamesItsEventsAndSetsTheVolume) {
    ASSERT_TRUE(Setup("sfx.default", 37));
    EXPECT_TRUE(AkBankLoader::GetBankLoaded("default"));
    EXPECT_EQ(manager->PlaySE_perfect, "playSE_perfect_default");
    EXPECT_EQ(manager->PlaySE_great, "playSE_great_default");
    EXPECT_EQ(manager->PlaySE_good, "playSE_good_default");
    EXPECT_EQ(manager->PlaySE_long_hold, "playSE_long_hold_default");
    EXPECT_EQ(manager->PlaySE_long_end, "playSE_long_end_default");
    EXPECT_FLOAT_EQ(SoundBanks::GetParameter(PlaySEManager::VolumeParameter), 37.0f);

    PlaySEManager::PlaySE_Perfect(500);
    EXPECT_EQ(Playing(), 1);  // the bank has the composed event

    // Another set replaces the bank.
    ASSERT_TRUE(Setup("sfx.counted", 100));
    EXPECT_FALSE(AkBankLoader::GetBankLoaded("default"));
    EXPECT_TRUE(AkBankLoader::GetBankLoaded("counted"));
    EXPECT_EQ(manager->PlaySE_perfect, "playSE_perfect_counted");
}

TEST_F(HitSounds, AnEmptyKeyOnlyResetsTheTimeGuard) {
    ASSERT_TRUE(Setup("sfx.counted", 100));
    PlaySEManager::SetLastMilliSecond(4000);
    ASSERT_TRUE(Setup("", 100));
    // The guard goes from 4000 back to 0, while the event names stay as the first Setup left them.
    EXPECT_EQ(manager->lastMillSecondSE, 0);
    EXPECT_EQ(manager->PlaySE_perfect, "playSE_perfect_counted");
}

TEST_F(HitSounds, TheTimeGuardDropsASoundEarlierThanTheLast) {
    ASSERT_TRUE(Setup("sfx.counted", 100));
    PlaySEManager::PlaySE_Perfect(1000);
    PlaySEManager::PlaySE_Great(1000);  // same time: both play
    EXPECT_EQ(Playing(), 2);
    // Moves the guard from 1000 to 1250, so the next two calls, at 1200 and 1100, are too early.
    // They leave the guard at 1250, and 1100 is accepted only after the reset.
    PlaySEManager::PlaySE_Good(1250);
    PlaySEManager::PlaySE_Perfect(1200);  // queued for a time before the last: dropped
    PlaySEManager::PlaySE_Blank(1100);
    EXPECT_EQ(Playing(), 3);
    EXPECT_EQ(manager->lastMillSecondSE, 1250);
    PlaySEManager::LastMilliSecondInit();
    PlaySEManager::PlaySE_Blank(1100);
    EXPECT_EQ(Playing(), 4);
}

TEST_F(HitSounds, TheHeldSoundStartsAndEndsOnceAndKnowsNoTimeGuard) {
    ASSERT_TRUE(Setup("sfx.counted", 100));
    // A guard far ahead would block timed sounds. The hold and end calls take no time and still
    // post.
    PlaySEManager::SetLastMilliSecond(9000);
    PlaySEManager::PlaySE_LongEnd();  // not holding: nothing
    EXPECT_EQ(Playing(), 0);
    PlaySEManager::PlaySE_LongHold();
    // The second hold finds LongHolding already set and posts nothing. The first end then adds one
    // sound, for a total of 2, and the second end adds none.
    PlaySEManager::PlaySE_LongHold();
    EXPECT_TRUE(manager->LongHolding);
    EXPECT_EQ(Playing(), 1);
    PlaySEManager::PlaySE_LongEnd();
    PlaySEManager::PlaySE_LongEnd();
    EXPECT_FALSE(manager->LongHolding);
    EXPECT_EQ(Playing(), 2);
}

TEST_F(HitSounds, WithoutAManagerNothingIsPosted) {
    engine::Destroy(managerObject.Get());
    host.Step();
    EXPECT_FALSE(PlaySEManager::CheckPlaySEInterval(10));
    // There is nothing to count without the manager's object, so these calls pass simply by
    // returning.
    PlaySEManager::PlaySE_Perfect(10);
    PlaySEManager::PlaySE_LongHold();
}

}  // namespace
