#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/SoundBanks.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestHost.h"
#include "frame/assets/AkBankLoader.h"
#include "support/TestFolders.h"

namespace {

namespace fs = std::filesystem;

using engine::SoundBanks;
using Tonvale::AkBankLoader;

// The game's hit-sound bank and its clips, and a story bank beside it, in a content folder of the
// test's own; the bank loader on its object as the start-up scene holds it.
class SoundBankLoader : public ::testing::Test {
protected:
    void SetUp() override {
        engine::AudioMixer::SetManualMixing(true);
        content = fs::path(tests::TestFolders::Root()) / "content";
        fs::create_directories(content / "banks");
        fs::copy(fs::path(tests::TestFolders::Content()) / "sfx", content / "sfx", fs::copy_options::recursive);
        fs::copy_file(fs::path(tests::TestFolders::Content()) / "banks" / "default.json", content / "banks" / "default.json");
        WriteBank("story_01", R"({ "events": { "voice": [ { "play": "sfx/se_blank" } ] } })");
        engine::Application::SetDataFolders(tests::TestFolders::Persistent(), tests::TestFolders::Cache(), content.string());
        loaderObject = engine::GameObject::Create("AkBankLoader");
        loaderObject->AddComponent<AkBankLoader>();
    }
    void WriteBank(const std::string& key, const std::string& text) {
        std::ofstream(content / "banks" / (key + ".json"), std::ios::binary) << text;
    }
    // Runs the loader's task and tells after how many frames it ended (-1: not within 20).
    int Load(const std::string& key) {
        engine::TaskHandle task = engine::Run(AkBankLoader::LoadAkBankAsync(key));
        for (int frames = 0; frames <= 20; ++frames) {
            if (task.IsDone()) return frames;
            host.Step();
        }
        return -1;
    }
    static std::vector<std::string>& Listed() { return AkBankLoader::Instance->loadedBankKeyList; }

    // What the play field does when a play's hit-sound set is prepared: the second part of the item key
    // names the bank, and a bank not loaded yet first unloads every other.
    int PrepareHitSounds(const std::string& itemKey) {
        const std::string bank = itemKey.substr(itemKey.find('.') + 1);
        if (AkBankLoader::GetBankLoaded(bank)) return 0;
        AkBankLoader::UnloadAllBank();
        return Load(bank);
    }

    engine::TestHost host;
    fs::path content;
    engine::Ref<engine::GameObject> loaderObject;
};

TEST_F(SoundBankLoader, ABankIsListedOnceAndALoadOfAListedBankAsksNothing) {
    EXPECT_GT(Load("default"), 0);  // the middleware answers in a later frame
    EXPECT_TRUE(AkBankLoader::GetBankLoaded("default"));
    EXPECT_TRUE(SoundBanks::IsLoaded("default"));

    EXPECT_EQ(Load("default"), 0);  // ends at once
    EXPECT_EQ(Listed(), std::vector<std::string>{"default"});
    // One load reached the middleware: one unload takes the bank out.
    AkBankLoader::UnloadAkBank("default");
    EXPECT_FALSE(SoundBanks::IsLoaded("default"));
    EXPECT_TRUE(Listed().empty());
}

TEST_F(SoundBankLoader, ABankTheMiddlewareHadAlreadyIsListedToo) {
    engine::TaskHandle direct = engine::Run([]() -> engine::Task<void> {
        auto result = co_await SoundBanks::LoadBankAsync("story_01");
        EXPECT_EQ(result, engine::BankLoadResult::Success);
    }());
    host.Step(3);
    ASSERT_TRUE(direct.IsDone());
    ASSERT_FALSE(AkBankLoader::GetBankLoaded("story_01"));

    std::vector<engine::BankLoadResult> answers;
    SoundBanks::LoadBank("story_01", [&](const std::string&, engine::BankLoadResult result) { answers.push_back(result); });
    EXPECT_GT(Load("story_01"), 0);
    host.Step();
    EXPECT_EQ(answers, std::vector<engine::BankLoadResult>{engine::BankLoadResult::AlreadyLoaded});
    EXPECT_TRUE(AkBankLoader::GetBankLoaded("story_01"));
}

TEST_F(SoundBankLoader, AFailedLoadListsNothingAndALaterLoadTriesAgain) {
    EXPECT_GT(Load("story_02"), 0);  // no such bank: the task still ends
    EXPECT_FALSE(AkBankLoader::GetBankLoaded("story_02"));
    WriteBank("story_02", R"({ "events": { "voice": [ { "play": "sfx/se_blank" } ] } })");
    EXPECT_GT(Load("story_02"), 0);
    EXPECT_TRUE(AkBankLoader::GetBankLoaded("story_02"));
}

TEST_F(SoundBankLoader, UnloadingTouchesOnlyListedBanks) {
    engine::Run([]() -> engine::Task<void> { (void)co_await SoundBanks::LoadBankAsync("story_01"); }());
    host.Step(3);
    ASSERT_TRUE(SoundBanks::IsLoaded("story_01"));
    AkBankLoader::UnloadAkBank("story_01");  // loaded, but not through the loader
    EXPECT_TRUE(SoundBanks::IsLoaded("story_01"));

    Load("default");
    AkBankLoader::UnloadAllBank();
    EXPECT_FALSE(SoundBanks::IsLoaded("default"));
    EXPECT_TRUE(SoundBanks::IsLoaded("story_01"));
    EXPECT_TRUE(Listed().empty());
}

TEST_F(SoundBankLoader, ANewHitSoundBankUnloadsEveryOtherBankFirst) {
    Load("story_01");
    ASSERT_TRUE(SoundBanks::IsLoaded("story_01"));
    EXPECT_GT(PrepareHitSounds("sfx.default"), 0);
    EXPECT_FALSE(SoundBanks::IsLoaded("story_01"));
    EXPECT_TRUE(SoundBanks::IsLoaded("default"));
    EXPECT_EQ(Listed(), std::vector<std::string>{"default"});
    auto owner = engine::GameObject::Create("notes");
    EXPECT_NE(SoundBanks::PostEvent("playSE_perfect_default", *owner), 0u);

    // The same set again keeps its bank.
    EXPECT_EQ(PrepareHitSounds("sfx.default"), 0);
    EXPECT_TRUE(SoundBanks::IsLoaded("default"));
}

TEST_F(SoundBankLoader, TwoLoadsOfOneBankSideBySideAreListedOnceAndCountedTwice) {
    engine::TaskHandle first = engine::Run(AkBankLoader::LoadAkBankAsync("default"));
    engine::TaskHandle second = engine::Run(AkBankLoader::LoadAkBankAsync("default"));
    host.Step(3);
    ASSERT_TRUE(first.IsDone() && second.IsDone());
    EXPECT_EQ(Listed(), std::vector<std::string>{"default"});
    AkBankLoader::UnloadAkBank("default");
    EXPECT_TRUE(SoundBanks::IsLoaded("default"));  // the second load's count remains
}

}  // namespace
