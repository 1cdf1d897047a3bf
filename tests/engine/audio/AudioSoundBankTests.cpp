/*
 * Runs sound banks from JSON and WAV files on disk through to mixed samples. The fixture writes
 * the content, switches the mixer to manual mixing with capture, and lets the test host's steps
 * drive both loading and mixing. Tests load a bank, post events on a game object, then compare the
 * next captured frame with a level worked out by hand. Since clips hold a constant level, sounds
 * playing together simply add up. Banks and mixer are static state shared by the tests, so they
 * are reset before and after each one.
 */
#include "engine/audio/SoundBanks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioFixtures.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Logger.h"
#include "engine/core/Task.h"
#include "engine/core/TestHost.h"
#include "support/TestFolders.h"

using namespace engine;

namespace {

namespace fs = std::filesystem;

constexpr int32_t kBankRate = 48000;

// Banks in a content folder of the test's own, over WAV clips of constant level so the mixed output
// shows the volume each sound plays at.
class SoundBankTest : public ::testing::Test {
protected:
    // The folders are set before any load, as bank keys and clip paths are looked up under the
    // content folder.
    void SetUp() override {
        AudioMixer::Reset();
        SoundBanks::Reset();
        AudioMixer::SetManualMixing(true);
        AudioMixer::SetCapture(true);
        // Only error lines are kept, so a test can demand that a load logged one, or none, without
        // other levels interfering.
        Logger::SetSink([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) errors.emplace_back(line);
        });
        content = fs::path(tests::TestFolders::Root()) / "content";
        Application::SetDataFolders(tests::TestFolders::Persistent(), tests::TestFolders::Cache(), content.string());
        WriteClip("sfx/level_half", 0.5f, kBankRate);
        WriteClip("sfx/level_quarter", 0.25f, kBankRate);
        WriteClip("sfx/short", 0.5f, 400);
        // At the default parameter "hit" plays at 0.5 * 0.8 = 0.4 and "hold" loops at 0.25. The
        // "stop" action names an event, not a clip, and "end" lists it ahead of its own 400-frame
        // sound.
        WriteBank("hits", R"({
          "parameters": { "option_playSE_vol": { "min": 0, "max": 100, "default": 100 } },
          "events": {
            "hit": [ { "play": "sfx/level_half", "volume": 0.8, "parameter": "option_playSE_vol" } ],
            "hold": [ { "play": "sfx/level_quarter", "loop": true } ],
            "end": [ { "stop": "hold" }, { "play": "sfx/short" } ],
            "terminate": [ { "stopAll": true } ]
          }
        })");
        WriteBank("story", R"({ "events": { "voice": [ { "play": "sfx/level_quarter", "pitch": 1.0 } ] } })");
        owner = GameObject::Create("owner");
    }
    void TearDown() override {
        SoundBanks::Reset();
        AudioMixer::Reset();
    }

    // Float samples store the level without quantising it, which keeps the comparisons in All
    // tight. The path has no extension, as in the banks.
    void WriteClip(const std::string& path, float level, int32_t frames) {
        WriteFile(content / (path + ".wav"),
                  tests::EncodeWavFloat(std::vector<float>(static_cast<size_t>(frames), level), 1, kBankRate));
    }
    // The text is written unchecked, so tests can store malformed banks too.
    void WriteBank(const std::string& key, const std::string& text) {
        std::vector<uint8_t> bytes(text.begin(), text.end());
        WriteFile(content / "banks" / (key + ".json"), bytes);
    }
    // Creates the folders first, since a stream won't, and replaces an existing file, so a test
    // can rewrite a bank under the same key.
    static void WriteFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
        fs::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    // Loads through the callback form and steps until it has come.
    BankLoadResult Load(const std::string& key) {
        // Empty until the callback runs, which tells "not yet" from every real result.
        std::optional<BankLoadResult> result;
        auto handle = SoundBanks::LoadBank(key, [&](const std::string& k, BankLoadResult r) {
            EXPECT_EQ(k, key);
            result = r;
        });
        EXPECT_FALSE(result.has_value());  // never in the same frame
        EXPECT_TRUE(host.StepUntil([&] { return result.has_value(); }, 5));
        // A load that never comes reads as Failed, but the expectation above has then already
        // failed the test, so a timeout can't pass for a refused bank.
        return result.value_or(BankLoadResult::Failed);
    }
    // The left channel mixed over the next frame.
    std::vector<float> NextFrame() {
        // Drops what earlier steps left in the capture, so the samples returned belong to this one
        // step.
        AudioMixer::TakeCaptured();
        host.Step();
        auto stereo = AudioMixer::TakeCaptured();
        std::vector<float> left(stereo.size() / 2);
        for (size_t i = 0; i < left.size(); ++i) left[i] = stereo[2 * i];
        return left;
    }
    static bool All(const std::vector<float>& samples, float value) {
        for (float v : samples)
            if (std::abs(v - value) > 1e-6f) return false;
        // An empty frame is no match; otherwise a step that mixed nothing would pass as silence.
        return !samples.empty();
    }

    TestHost host;
    fs::path content;
    Ref<GameObject> owner;
    std::vector<std::string> errors;
};

// AlreadyLoaded still adds to the bank's count, so each such load needs its own unload.
TEST_F(SoundBankTest, LoadsCountAndUnloadsByKey) {
    EXPECT_EQ(Load("hits"), BankLoadResult::Success);
    EXPECT_TRUE(SoundBanks::IsLoaded("hits"));
    EXPECT_EQ(Load("hits"), BankLoadResult::AlreadyLoaded);
    EXPECT_EQ(Load("story"), BankLoadResult::Success);
    EXPECT_EQ(SoundBanks::LoadedBanks(), (std::vector<std::string>{"hits", "story"}));

    // Two loads need two unloads.
    EXPECT_TRUE(SoundBanks::UnloadBank("hits"));
    EXPECT_TRUE(SoundBanks::IsLoaded("hits"));
    EXPECT_TRUE(SoundBanks::UnloadBank("hits"));
    EXPECT_FALSE(SoundBanks::IsLoaded("hits"));
    // With the count used up, a further unload reports false.
    EXPECT_FALSE(SoundBanks::UnloadBank("hits"));

    SoundBanks::UnloadAll();
    EXPECT_TRUE(SoundBanks::LoadedBanks().empty());

    // Two loads started in one frame: both count, the bank is listed once.
    std::vector<BankLoadResult> results;
    auto record = [&](const std::string&, BankLoadResult r) { results.push_back(r); };
    auto first = SoundBanks::LoadBank("hits", record);
    auto second = SoundBanks::LoadBank("hits", record);
    // One step completes both loads, and the callbacks come in the order of the calls.
    host.Step();
    EXPECT_EQ(results, (std::vector<BankLoadResult>{BankLoadResult::Success, BankLoadResult::AlreadyLoaded}));
    EXPECT_EQ(SoundBanks::LoadedBanks(), (std::vector<std::string>{"hits"}));
    SoundBanks::UnloadBank("hits");
    EXPECT_TRUE(SoundBanks::IsLoaded("hits"));
    EXPECT_TRUE(errors.empty());
}

// The key is taken by value so that the coroutine owns it while suspended; a reference would
// outlive the temporary string made from the caller's literal. The result behind the pointer must
// live until the task is done.
Task<void> AwaitLoad(std::string key, BankLoadResult* out) { *out = co_await SoundBanks::LoadBankAsync(key); }

TEST_F(SoundBankTest, LoadCanBeAwaited) {
    // Starts as Failed, so Success can only come from the finished task.
    BankLoadResult result = BankLoadResult::Failed;
    auto handle = engine::Run(AwaitLoad("story", &result));
    host.Step();
    EXPECT_TRUE(handle.IsDone());
    EXPECT_EQ(result, BankLoadResult::Success);
}

// Each bank here has one defect, and all of them must show at load time, the absent clip included,
// rather than when an event is posted.
TEST_F(SoundBankTest, UnusableBanksFailAndAreNotListed) {
    WriteBank("broken", "{ \"events\": ");
    WriteBank("array", "[1, 2]");
    WriteBank("noevents", R"({ "parameters": {} })");
    WriteBank("badaction", R"({ "events": { "e": [ { "dance": "sfx/short" } ] } })");
    WriteBank("noclip", R"({ "events": { "e": [ { "play": "sfx/none" } ] } })");
    WriteBank("badvolume", R"({ "events": { "e": [ { "play": "sfx/short", "volume": "loud" } ] } })");
    WriteBank("badloop", R"({ "events": { "e": [ { "play": "sfx/short", "loop": 1 } ] } })");
    WriteBank("badlist", R"({ "events": { "e": { "play": "sfx/short" } } })");
    WriteBank("badparameter", R"({ "parameters": { "p": 3 }, "events": {} })");
    // "missing" has no file. "../banks/hits" leads back to the good "hits" bank, so it fails only
    // if the key itself is refused.
    for (const char* key : {"missing", "broken", "array", "noevents", "badaction", "noclip", "badvolume", "badloop",
                            "badlist", "badparameter", "../banks/hits", ""}) {
        SCOPED_TRACE(key);
        // Cleared for each key, so the error found below was logged by this load.
        errors.clear();
        EXPECT_EQ(Load(key), BankLoadResult::Failed);
        EXPECT_FALSE(SoundBanks::IsLoaded(key));
        EXPECT_FALSE(errors.empty());
    }
    EXPECT_TRUE(SoundBanks::LoadedBanks().empty());
    // A failed key may be tried again once it is fixed.
    WriteBank("broken", R"({ "events": {} })");
    // An empty "events" object is a valid bank; leaving the object out, as "noevents" does, is
    // not.
    EXPECT_EQ(Load("broken"), BankLoadResult::Success);
}

TEST_F(SoundBankTest, EventPlaysItsClipAtTheParametersVolume) {
    ASSERT_EQ(Load("hits"), BankLoadResult::Success);
    EXPECT_FLOAT_EQ(SoundBanks::GetParameter("option_playSE_vol"), 100.0f);  // the bank's default
    SoundBanks::SetParameter("option_playSE_vol", 50.0f);
    EXPECT_NE(SoundBanks::PostEvent("hit", *owner), 0u);
    // Clip level 0.5, action volume 0.8, and parameter 50 on its 0 to 100 range as 0.5, giving
    // 0.2.
    EXPECT_TRUE(All(NextFrame(), 0.5f * 0.8f * 0.5f));

    // The parameter acts on what already plays; out-of-range values are held to the range.
    SoundBanks::SetParameter("option_playSE_vol", 100.0f);
    EXPECT_TRUE(All(NextFrame(), 0.4f));
    SoundBanks::SetParameter("option_playSE_vol", 250.0f);
    // 250 is held to 100, so the level stays at 0.4 and doesn't rise to 1.0.
    EXPECT_TRUE(All(NextFrame(), 0.4f));
    SoundBanks::SetParameter("option_playSE_vol", 0.0f);
    EXPECT_TRUE(All(NextFrame(), 0.0f));
    EXPECT_EQ(SoundBanks::PlayingCount(*owner), 1);  // silent, still playing

    // Events without a parameter ignore it; unknown events play nothing.
    EXPECT_NE(SoundBanks::PostEvent("hold", *owner), 0u);
    EXPECT_EQ(SoundBanks::PostEvent("nothing_like_it", *owner), 0u);
    // "hit" is still at zero from its parameter, so "hold" is heard alone.
    EXPECT_TRUE(All(NextFrame(), 0.25f));
}

TEST_F(SoundBankTest, StopActionsEndSoundsOfTheirOwnerOnly) {
    ASSERT_EQ(Load("hits"), BankLoadResult::Success);
    auto other = GameObject::Create("other");
    SoundBanks::PostEvent("hold", *owner);
    SoundBanks::PostEvent("hold", *other);
    // Two loops of 0.25, one per object.
    EXPECT_TRUE(All(NextFrame(), 0.5f));

    // "end" stops the owner's hold and plays a 400-frame end sound.
    SoundBanks::PostEvent("end", *owner);
    auto out = NextFrame();
    // The other object's loop at 0.25 plus the end sound at 0.5. Had the owner's loop gone on,
    // even fading, the first sample would be higher. From frame 400 only the other loop is left.
    EXPECT_FLOAT_EQ(out[0], 0.75f);
    EXPECT_FLOAT_EQ(out[399], 0.75f);
    EXPECT_FLOAT_EQ(out[400], 0.25f);
    EXPECT_EQ(SoundBanks::PlayingCount(*owner), 0);
    EXPECT_EQ(SoundBanks::PlayingCount(*other), 1);

    SoundBanks::PostEvent("hold", *owner);
    SoundBanks::PostEvent("terminate", *owner);
    // "stopAll" takes effect on posting, before any step, and reaches only the object it was
    // posted on.
    EXPECT_EQ(SoundBanks::PlayingCount(*owner), 0);
    EXPECT_EQ(SoundBanks::PlayingCount(*other), 1);
    SoundBanks::StopAll(*other);
    EXPECT_TRUE(All(NextFrame(), 0.0f));

    // Sounds end with their object, at once.
    SoundBanks::PostEvent("hold", *other);
    SoundBanks::PostEvent("hit", *owner);
    DestroyImmediate(other.Get());
    // Only the owner's "hit" remains, at 0.5 * 0.8 with the parameter at its default of 100.
    EXPECT_TRUE(All(NextFrame(), 0.4f));
}

TEST_F(SoundBankTest, UnloadingABankStopsItsSounds) {
    ASSERT_EQ(Load("hits"), BankLoadResult::Success);
    ASSERT_EQ(Load("story"), BankLoadResult::Success);
    SoundBanks::PostEvent("hold", *owner);
    SoundBanks::PostEvent("voice", *owner);
    // "hold" from one bank and "voice" from the other, 0.25 each, so the unload below must take
    // away exactly one half.
    EXPECT_TRUE(All(NextFrame(), 0.5f));
    SoundBanks::UnloadBank("story");
    EXPECT_TRUE(All(NextFrame(), 0.25f));
    // Events leave with their bank: the name is unknown again and posting returns 0.
    EXPECT_EQ(SoundBanks::PostEvent("voice", *owner), 0u);
    SoundBanks::UnloadAll();
    EXPECT_TRUE(All(NextFrame(), 0.0f));
    EXPECT_EQ(SoundBanks::PostEvent("hold", *owner), 0u);
}

TEST_F(SoundBankTest, SuspendPausesTheLayerAndWakeUpResumes) {
    ASSERT_EQ(Load("hits"), BankLoadResult::Success);
    SoundBanks::PostEvent("end", *owner);  // 400 frames
    // Empties the capture without stepping, so index 0 below is the first sample of the end sound.
    AudioMixer::TakeCaptured();
    // Makes a step exactly 100 frames long, so the 15 steps of this test give 1500 frames.
    host.SetFrameSeconds(100.0 / kBankRate);
    host.Step();
    SoundBanks::Suspend();
    EXPECT_TRUE(SoundBanks::IsSuspended());
    // Refused, not queued: the loop would otherwise add 0.25 to the samples after waking up.
    EXPECT_EQ(SoundBanks::PostEvent("hold", *owner), 0u);
    host.Step(10);
    // A paused sound still counts as playing, and the ten steps use up none of its remaining 300
    // frames.
    EXPECT_EQ(SoundBanks::PlayingCount(*owner), 1);
    SoundBanks::WakeUp();
    EXPECT_FALSE(SoundBanks::IsSuspended());
    host.Step(4);
    auto stereo = AudioMixer::TakeCaptured();
    ASSERT_EQ(stereo.size(), 2u * 1500);
    // 100 frames, 1000 suspended, then the remaining 300 and silence.
    for (size_t i = 0; i < 1500; ++i) {
        float expected = (i < 100 || (i >= 1100 && i < 1400)) ? 0.5f : 0.0f;
        ASSERT_FLOAT_EQ(stereo[2 * i], expected) << i;
    }
    EXPECT_EQ(SoundBanks::PlayingCount(*owner), 0);
}

TEST_F(SoundBankTest, TheBuiltInBankLoadsAndAnswersItsEvents) {
    // Replaces the fixture's folder with the real content, so the bank loaded next is not one
    // written by SetUp.
    Application::SetDataFolders(tests::TestFolders::Persistent(), tests::TestFolders::Cache(),
                                tests::TestFolders::Content());
    ASSERT_EQ(Load("default"), BankLoadResult::Success);
    SoundBanks::SetParameter("option_playSE_vol", 50.0f);
    // "terminate" plays nothing yet must return non-zero too, so the value shows that the event
    // was found. It has to stay last for the count below.
    for (const char* event : {"playSE_perfect_default", "playSE_great_default", "playSE_good_default",
                              "playSE_long_hold_default", "playSE_long_end_default", "playSE_blank", "terminate"}) {
        SCOPED_TRACE(event);
        EXPECT_NE(SoundBanks::PostEvent(event, *owner), 0u);
    }
    // No step runs between the posts and this count, so the sounds were stopped and didn't just
    // run out.
    EXPECT_EQ(SoundBanks::PlayingCount(*owner), 0);  // "terminate" came last
    EXPECT_TRUE(errors.empty());
}

}  // namespace
