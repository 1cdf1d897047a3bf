/*
 * Checks how SceneManager plays background music, the preview, looped effects and a pool of four
 * one-shot sources while the game's frame runs. SoundTest starts the game and puts two generated
 * clips of known length in the effects cache, so tests can work out start positions, end times and
 * repeat limits from the frames they step. AudioClockTest builds on it and slows audio time
 * against frame time to push the clock check into a reset. Settings, sources and the running pool
 * index live in statics or on the one manager and carry over within a test, so the order of calls
 * matters.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Content.h"
#include "engine/core/Logger.h"
#include "engine/core/Time.h"
#include "net/downloads/ApiDownloadTrackMp3.h"
#include "fixtures/LoopbackHttpServer.h"
#include "frame/AsyncTestKit.h"
#include "frame/FrameTestKit.h"
#include "frame/data/PlayPoolingHelper.h"
#include "frame/scenes/SceneManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "net/ServerHosts.h"
#include "net/User.h"
#include "platform/net/HttpClient.h"
#include "support/WavFiles.h"

namespace {

using frametest::Flagging;
using frametest::FrameTest;
using VodiVoza::LoomTaskExtension;
using VodiVoza::UI::SceneManager;
using Tonvale::UserConfigs;

// WAV bytes and in-memory clips are both sized as seconds times this rate, so their lengths can be
// checked closely: 0.5 s gives 24000 samples.
constexpr int32_t kRate = 48000;

// A mono 16-bit WAV of a constant level.
std::string WavBytes(float seconds) { return tests::MonoWav16(static_cast<uint32_t>(seconds * kRate), kRate, 3000); }

// Puts bytes where the game will look for a cached download. An output stream does not create
// missing folders, so those are made first. The stream is a temporary, closed at the end of its
// statement, so a load that follows sees the whole file.
void WriteFile(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// Builds a one-channel clip straight from samples, with no file or decoder involved: 2.0 s becomes
// 96000 samples of 0.1. The name matters to the BGM tests, which compare it with the last BGM
// played.
std::shared_ptr<engine::AudioClip> Clip(const std::string& name, float seconds) {
    return engine::AudioClip::FromSamples(std::vector<float>(static_cast<size_t>(seconds * kRate), 0.1f), 1, kRate,
                                          name);
}

// The game's frame, with clips of known length cached under "sfx/test_*".
class SoundTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        // The sink goes in before the game starts, so errors from start-up are collected as well.
        // A test that expects an empty list therefore also requires a start without errors.
        engine::Logger::SetSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
        });
        StartGame();
        manager = SceneManager::singleton.Get();
        ASSERT_TRUE(manager);
        // The tests below count on exactly four sources, both for the indices they pass to Pool
        // and for the point where the index wraps back to 0.
        ASSERT_EQ(manager->AudioSourceSfxs.size(), 4u);
        auto& cache = SceneManager::GetSfxsPool();
        // The cache and the fixture share the same clip object, so a test can compare a source's
        // clip with one or two by pointer. The generated names have no file behind them, so these
        // entries are what the play calls find.
        cache["sfx/test_one"] = one = Clip("one", 1.0f);
        cache["sfx/test_two"] = two = Clip("two", 2.0f);
    }
    void TearDown() override {
        // The sink holds a pointer to this fixture, so it is taken out before the fixture goes
        // away. A line logged later would otherwise write into a destroyed list.
        engine::Logger::SetSink(nullptr);
        FrameTest::TearDown();
    }

    // The index is not checked, so callers stay within 0 to 3. It is the same numbering as
    // audioSourceIndex, whose value after a start is the source just used.
    engine::AudioSource& Pool(int index) { return *manager->AudioSourceSfxs[static_cast<size_t>(index)]; }
    int PlayingPoolSources() {
        int playing = 0;
        for (auto& source : manager->AudioSourceSfxs) playing += source->IsPlaying() ? 1 : 0;
        return playing;
    }

    SceneManager* manager = nullptr;
    std::shared_ptr<engine::AudioClip> one;
    std::shared_ptr<engine::AudioClip> two;
    std::vector<std::string> errors;
};

// Runs the same calls at volume 0.25 and at 0. The looping sources still count as playing at 0 but
// are muted, while one-shots that read the setting do not start. The audible pass comes first, so
// the silent one also shows that a later change of the settings takes effect.
TEST_F(SoundTest, EverySourcePlaysAtItsSettingAndZeroSilencesTheEffects) {
    struct Case {
        float volume;
        bool silent;
    };
    for (const Case c : {Case{0.25f, false}, Case{0.0f, true}}) {
        SCOPED_TRACE(c.volume);
        // The first pass ends with two one-shots started at volume 1. Without this stop they could
        // still be playing here, and the silent pass would count them instead of 0.
        SceneManager::StopAllSfx();
        UserConfigs::PlayBgm.SetValue(c.volume);
        UserConfigs::GameSound.SetValue(c.volume);
        UserConfigs::Sfx.SetValue(c.volume);

        // The preview is checked before the BGM starts, because PlayBGM pauses a running preview
        // and IsPreviewPlaying would then be false.
        SceneManager::PlayPreview(two);
        EXPECT_TRUE(SceneManager::IsPreviewPlaying());
        EXPECT_FLOAT_EQ(manager->AudioSourcePreview->Volume(), c.volume);
        EXPECT_EQ(manager->AudioSourcePreview->Mute(), c.silent);
        EXPECT_TRUE(manager->AudioSourcePreview->Loop());

        SceneManager::PlayBGM("bgm/lobby");
        ASSERT_TRUE(manager->AudioSourceBGM->Clip());
        EXPECT_TRUE(SceneManager::IsBGMPlaying());
        EXPECT_FLOAT_EQ(manager->AudioSourceBGM->Volume(), c.volume);
        EXPECT_EQ(manager->AudioSourceBGM->Mute(), c.silent);
        EXPECT_TRUE(manager->AudioSourceBGM->Loop());

        // The loop has a source of its own, outside the pool, so it does not disturb the count of
        // playing one-shots below.
        SceneManager::PlaySfxLoop("sfx/test_two", 1.5f);
        EXPECT_TRUE(SceneManager::IsSfxLoopPlaying());
        EXPECT_FLOAT_EQ(manager->AudioSourceSfxLoop->Volume(), c.volume);
        EXPECT_EQ(manager->AudioSourceSfxLoop->Mute(), c.silent);
        EXPECT_FLOAT_EQ(manager->AudioSourceSfxLoop->Pitch(), 1.5f);
        EXPECT_TRUE(manager->AudioSourceSfxLoop->Loop());
        EXPECT_EQ(SceneManager::GetSfxLoopPath(), "sfx/test_two");

        // Every one-shot that reads the setting plays nothing at 0.
        SceneManager::PlaySfx("sfx/test_one", 1.25f);
        SceneManager::PlaySfxInstant(one);
        SceneManager::PlaySfxInstant("sfx/sfx_next");
        SceneManager::PlaySfxNotDuplicate("sfx/test_two");
        engine::Run(SceneManager::PlaySfxAsync("sfx/test_one"));
        engine::Run(SceneManager::PlaySfxAsync(two, 1.0f));
        EXPECT_EQ(PlayingPoolSources(), c.silent ? 0 : 4);  // the sixth wrapped onto the pool's second source
        // Sources that are not playing may hold a volume from an earlier use, so they are skipped.
        // In the silent pass none play and the loop checks nothing; the count above covers that
        // pass.
        for (auto& source : manager->AudioSourceSfxs) {
            if (!source->IsPlaying()) continue;
            EXPECT_FLOAT_EQ(source->Volume(), c.volume);
            EXPECT_FALSE(source->Loop());
        }
        if (!c.silent) {
            // The instant effect of a path, on source 3, loaded its clip and plays it at pitch 1.
            ASSERT_TRUE(Pool(3).Clip());
            // The clip carries the last part of its path as its name, without the folder.
            EXPECT_EQ(Pool(3).Clip()->name, "sfx_next");
            EXPECT_FLOAT_EQ(Pool(3).Pitch(), 1.0f);
        }

        // These two ignore the setting: volume 1, pitch left as it was.
        SceneManager::StopAllSfx();
        Pool(0).SetPitch(0.75f);
        const int32_t before = manager->audioSourceIndex;
        SceneManager::PlayAudioClip(one);
        engine::AudioSource& played = *SceneManager::GetAudioSourceSfx();
        // The index moves on by one before the source is used and wraps at four, so 3 is followed
        // by 0. Reading it beforehand keeps the check independent of how many sources the earlier
        // calls took.
        EXPECT_EQ(manager->audioSourceIndex, (before + 1) % 4);
        EXPECT_TRUE(played.IsPlaying());
        EXPECT_FLOAT_EQ(played.Volume(), 1.0f);
        SceneManager::PlayCharming("sfx/test_two");
        EXPECT_TRUE(SceneManager::GetAudioSourceSfx()->IsPlaying());
        EXPECT_EQ(SceneManager::GetAudioSourceSfx()->Clip(), two);
        EXPECT_FLOAT_EQ(SceneManager::GetAudioSourceSfx()->Volume(), 1.0f);
        host.Step();
    }
}

// Five effects on four sources. The index starts at 0 and moves before use, so they land on
// sources 1, 2, 3, 0 and 1 again. Source 0 is the fourth to be used, not the first.
TEST_F(SoundTest, ThePoolIsUsedInTurnAndWrapsOntoTheFirstEffect) {
    EXPECT_EQ(manager->audioSourceIndex, 0);
    const char* paths[] = {"sfx/test_one", "sfx/test_two", "sfx/test_one", "sfx/test_two", "sfx/test_two"};
    float pitch = 1.0f;
    // The pitch is raised before it is passed, so the effects get 1.25, 1.5, 1.75, 2.0 and 2.25.
    // That makes the pitch a label for which call reached which source: 2.25 on source 1 is the
    // fifth.
    for (const char* path : paths) SceneManager::PlaySfx(path, pitch += 0.25f);
    EXPECT_FLOAT_EQ(Pool(1).Pitch(), 2.25f);
    EXPECT_FLOAT_EQ(Pool(0).Pitch(), 2.0f);
    EXPECT_EQ(manager->audioSourceIndex, 1);
    // Source 1 took the first effect and then the fifth, which cut it off.
    EXPECT_EQ(Pool(1).Clip(), two);
    EXPECT_EQ(Pool(2).Clip(), two);
    EXPECT_EQ(Pool(3).Clip(), one);
    EXPECT_EQ(Pool(0).Clip(), two);
    EXPECT_EQ(PlayingPoolSources(), 4);

    // Stopping by path stops each source that holds that clip, not just the latest one. Sources 0,
    // 1 and 2 hold the second clip, so source 3 alone goes on.
    SceneManager::StopSfx("sfx/test_two");
    EXPECT_EQ(PlayingPoolSources(), 1);
    EXPECT_TRUE(Pool(3).IsPlaying());
    SceneManager::StopAllSfx();
    EXPECT_EQ(PlayingPoolSources(), 0);
}

// The clip lasts 2 s. A start of 1.5 is taken as given, while 5.0 and also 2.0, exactly the end,
// fall back to 0. The upper bound is thus exclusive, and a start that is too late still plays the
// effect from its beginning.
TEST_F(SoundTest, AStartTimeAppliesOnlyInsideTheClip) {
    struct Case {
        float startTime;
        float expected;
    };
    for (const Case c : {Case{5.0f, 0.0f}, Case{1.5f, 1.5f}, Case{2.0f, 0.0f}, Case{0.0f, 0.0f}}) {
        SCOPED_TRACE(c.startTime);
        SceneManager::PlaySfx("sfx/test_two", 1.0f, c.startTime);
        // No frame is stepped after the start, so the time read here is the start position itself.
        EXPECT_NEAR(SceneManager::GetAudioSourceSfx()->Time(), c.expected, 1e-4);
        EXPECT_TRUE(SceneManager::GetAudioSourceSfx()->IsPlaying());
    }
}

// The one-second clip holds its path back for 0.3 s. With frames of 0.05 s, four steps reach 0.2 s
// and the repeat is dropped; three more reach 0.35 s and it plays.
TEST_F(SoundTest, TheSamePathStartsAgainOnlyAfterThreeTenthsOfItsLength) {
    host.SetFrameSeconds(0.05);
    // The pool index serves as a count of starts. This holds while a test makes fewer than four,
    // since the fourth would wrap it to 0.
    auto starts = [&] { return manager->audioSourceIndex; };
    SceneManager::PlaySfxNotDuplicate("sfx/test_one");  // 0 s
    EXPECT_EQ(starts(), 1);
    SceneManager::PlaySfxNotDuplicate("sfx/test_two");  // another path is not held back
    EXPECT_EQ(starts(), 2);
    host.Step(4);
    SceneManager::PlaySfxNotDuplicate("sfx/test_one");  // 0.2 s
    EXPECT_EQ(starts(), 2);
    host.Step(3);
    SceneManager::PlaySfxNotDuplicate("sfx/test_one");  // 0.35 s
    EXPECT_EQ(starts(), 3);
    // The two-second clip holds its path for 0.6 s, so at 0.35 s it is still listed. The first
    // path had left the list and was added again at the back, which gives this order.
    EXPECT_EQ(manager->lastSfxPathDuplicateList, (std::vector<std::string>{"sfx/test_two", "sfx/test_one"}));
    // Twenty steps add 1 s, which is past the ends of both holds at 0.6 s and 0.65 s.
    host.Step(20);
    EXPECT_TRUE(manager->lastSfxPathDuplicateList.empty());
}

// Follows a path with no clip through the different play calls. They differ in whether they take a
// pool source and whether they log, and this test pins both down for each.
TEST_F(SoundTest, APathWithoutAClipPlaysNothingAndCountsAsNoLength) {
    SceneManager::PlaySfxNotDuplicate("sfx/does_not_exist");
    EXPECT_EQ(PlayingPoolSources(), 0);
    EXPECT_EQ(Pool(1).Clip(), nullptr);
    // The failed lookup is stored as a null entry, so finding a key in the cache does not mean
    // there is a clip. Code that reads the pool has to check the pointer too.
    ASSERT_TRUE(SceneManager::GetSfxsPool().contains("sfx/does_not_exist"));
    EXPECT_EQ(SceneManager::GetSfxsPool().at("sfx/does_not_exist"), nullptr);
    // With no clip the hold time is 0, so one frame is enough to drop the path from the list. The
    // next call is then let through and moves the index to 2, although nothing sounds.
    host.Step();
    EXPECT_TRUE(manager->lastSfxPathDuplicateList.empty());
    SceneManager::PlaySfxNotDuplicate("sfx/does_not_exist");
    EXPECT_EQ(manager->audioSourceIndex, 2);

    SceneManager::PlaySfxLoop("sfx/does_not_exist");
    EXPECT_FALSE(SceneManager::IsSfxLoopPlaying());
    EXPECT_EQ(SceneManager::GetSfxLoopPath(), "");
    SceneManager::PlayCharming("sfx/never_cached");
    // PlayCharming gives up before taking a source when it has no clip, so the index stays at 2,
    // unlike after PlaySfxNotDuplicate.
    EXPECT_EQ(manager->audioSourceIndex, 2);
    // The calls so far fail silently. The error lines come from PlaySfxAsync and GetClipBGM below.
    EXPECT_TRUE(errors.empty());

    bool ended = false;
    // The task has to finish even without a clip, or a caller awaiting the effect would hang. The
    // flag shows that it ended within this call, with no frame stepped.
    engine::Run(Flagging(SceneManager::PlaySfxAsync(std::string("sfx/does_not_exist")), &ended));
    EXPECT_TRUE(ended);
    EXPECT_EQ(errors, (std::vector<std::string>{"해당 효과음이 없습니다 = sfx/does_not_exist"}));
    EXPECT_EQ(SceneManager::GetClipBGM("bgm/does_not_exist"), nullptr);
    EXPECT_EQ(errors.back(), "해당 사운드가 없습니다bgm/does_not_exist");
}

TEST_F(SoundTest, AsyncEffectsEndWithTheirClip) {
    bool pathEnded = false;
    bool clipEnded = false;
    engine::Run(Flagging(SceneManager::PlaySfxAsync(std::string("sfx/test_one"), 1.0f, 0.5f), &pathEnded));
    engine::Run(Flagging(SceneManager::PlaySfxAsync(two, 1.0f), &clipEnded));
    host.StepSeconds(0.45);
    EXPECT_FALSE(pathEnded);
    host.StepSeconds(0.1);
    EXPECT_TRUE(pathEnded);  // half a second before its 1 s clip ends
    host.StepSeconds(1.35);
    EXPECT_FALSE(clipEnded);
    host.StepSeconds(0.2);
    EXPECT_TRUE(clipEnded);
}

TEST_F(SoundTest, BgmAndPreviewTakeTurns) {
    SceneManager::PlayBGM("bgm/lobby");
    host.StepSeconds(0.5);
    // The position is kept to tell a pause from a restart: a resumed BGM goes on from about 0.5 s,
    // a restarted one from 0.
    const float position = manager->AudioSourceBGM->Time();
    EXPECT_GT(position, 0.4f);
    EXPECT_EQ(manager->prevBgm, "bgm/lobby");

    SceneManager::PlayPreview(two);
    EXPECT_FALSE(SceneManager::IsBGMPlaying());
    EXPECT_TRUE(SceneManager::IsPreviewPlaying());
    // The BGM has to be playing again before PlayBGM is called with the same path, since that call
    // restarts a BGM that is not playing.
    SceneManager::SetBgmPause(false);
    // The BGM that plays is not restarted, but the preview still pauses.
    SceneManager::PlayBGM("bgm/lobby");
    EXPECT_FALSE(SceneManager::IsPreviewPlaying());
    EXPECT_NEAR(manager->AudioSourceBGM->Time(), position, 1e-3);
    // Once stopped, the same path starts again from 0.
    manager->AudioSourceBGM->Stop();
    host.Step();
    SceneManager::PlayBGM("bgm/lobby");
    EXPECT_TRUE(SceneManager::GetBGMState());
    EXPECT_FLOAT_EQ(manager->AudioSourceBGM->Time(), 0.0f);

    // A clip named as the last BGM never restarts, even when stopped.
    auto named = Clip("bgm/lobby", 1.0f);
    manager->AudioSourceBGM->Stop();
    SceneManager::PlayBGMClip(named);
    EXPECT_FALSE(SceneManager::IsBGMPlaying());
    // This clip's name differs from the last BGM, so it does start, and its name then becomes the
    // one that later calls are compared with.
    SceneManager::PlayBGMClip(one);
    EXPECT_TRUE(SceneManager::IsBGMPlaying());
    EXPECT_EQ(manager->AudioSourceBGM->Clip(), one);
    EXPECT_EQ(manager->prevBgm, "one");

    host.StepSeconds(0.5);
    SceneManager::InitBGMTime();
    EXPECT_FLOAT_EQ(manager->AudioSourceBGM->Time(), 0.0f);
    SceneManager::SetBgmPause(true);
    EXPECT_FALSE(SceneManager::IsBGMPlaying());
}

// Going from 0.8 to 0 over 1 s, five frames of 0.1 s reach half way, which is 0.4. One frame
// changes the volume by 0.08, so the tolerance of 0.02 would catch being a frame off.
TEST_F(SoundTest, TheBgmFadesLinearly) {
    UserConfigs::PlayBgm.SetValue(0.8f);
    SceneManager::PlayBGM("bgm/lobby");
    host.SetFrameSeconds(0.1);
    bool ended = false;
    engine::Run(Flagging(SceneManager::SetBgmFade(0.0f, 1.0f), &ended));
    host.Step(5);
    EXPECT_NEAR(manager->AudioSourceBGM->Volume(), 0.4f, 0.02f);
    EXPECT_FALSE(ended);
    // Eleven frames make 1.1 s, one more than the fade needs, so rounding in the summed frame
    // times cannot leave it just short of its end.
    host.Step(6);
    EXPECT_FLOAT_EQ(manager->AudioSourceBGM->Volume(), 0.0f);
    EXPECT_TRUE(ended);
}

// The track audio as the preview: from the download cache, from the content host, or nothing.
TEST_F(SoundTest, TrackAudioBecomesThePreview) {
    tests::LoopbackHttpServer server;
    // The game's client keeps its connections; closed ones let the server stop at once.
    const tests::TextPairs close{{"Connection", "close"}};
    // The name ends in ogg but the bytes are a WAV, so loading has to go by the content and not by
    // the extension.
    server.On("GET", "/audfiles/remote.ogg", {200, WavBytes(0.5f), "audio/ogg", close});
    server.On("GET", "/audfiles/missing.ogg", {404, "", "text/plain", close});
    Tonvale::ServerHosts::Set(Tonvale::ServerHosts::ApiBaseUrl(), server.BaseUrl());
    // This file is placed in the cache and has no route on the server. If the cache were passed
    // over, the request would show up in the count below.
    WriteFile(Tonvale::Api::ApiDownloadTrackMp3::CachePath("cached.ogg"), WavBytes(1.0f));
    auto user = std::make_shared<Tonvale::User>();
    // A token has to be set for the later header check to mean something; without one the header
    // could be absent for another reason.
    user->Token = "token-1";
    Tonvale::Global::SetUser(user);

    struct Case {
        const char* filename;
        bool pause;
        float length;  // 0: no clip afterwards
    };
    // The last two rows end with no clip for different reasons: the first asks for a pause
    // although its file is cached, and the second has a name that points outside the cache folder.
    const Case cases[] = {{"cached.ogg", false, 1.0f}, {"remote.ogg", false, 0.5f}, {"missing.ogg", false, 0.0f},
                          {"cached.ogg", true, 0.0f}, {"../escape.ogg", false, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filename + std::string(c.pause ? " paused" : ""));
        // Each case starts with the BGM and another preview clip, so a null clip afterwards shows
        // that the old preview was removed and not that there was none.
        SceneManager::PlayBGM("bgm/lobby");
        SceneManager::PlayPreview(one);
        ASSERT_TRUE(frametest::RunToEnd(host, SceneManager::LoadTrackAudio(c.filename, c.pause)));
        auto clip = manager->AudioSourcePreview->Clip();
        if (c.length == 0.0f) {
            EXPECT_EQ(clip, nullptr);
            continue;
        }
        ASSERT_TRUE(clip);
        EXPECT_NEAR(clip->Length(), c.length, 1e-3);
        EXPECT_TRUE(SceneManager::IsPreviewPlaying());
        EXPECT_FALSE(SceneManager::IsBGMPlaying());
    }
    // Only what the cache lacked was asked for; the account token stays with the API host.
    const auto requests = server.Requests();
    // Five cases lead to two requests. The cached file is used twice without one, and the name
    // with a parent folder in it is turned down before anything is sent.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].Path, "/audfiles/remote.ogg");
    EXPECT_FALSE(requests[0].HasHeader("Custom-UserToken"));
    EXPECT_EQ(requests[1].Path, "/audfiles/missing.ogg");
    // What came from the host is kept in the download cache.
    EXPECT_TRUE(std::filesystem::exists(Tonvale::Api::ApiDownloadTrackMp3::CachePath("remote.ogg")));
}

// The audio-clock check on the game's frame.
class AudioClockTest : public SoundTest {
protected:
    // Starts the check as a task and steps frames until it clears its flag, giving up after 200.
    // The flag has to be set before the task first waits, because it is read right after Run. The
    // result is false if the check is still going.
    bool RunCheck() {
        LoomTaskExtension::Run(manager->CheckDspTimeAsync(), VodiVoza::LoomTaskLevel::LEVEL_0);
        EXPECT_TRUE(SceneManager::IsCheckDspTime);
        return host.StepUntil([] { return !SceneManager::IsCheckDspTime; }, 200);
    }
    // A clock that barely moves while the frames count half a second: at a time scale of 100, a frame
    // of 0.1 ms mixes 0.1 ms of audio but counts 10 ms of frame time.
    void StallTheClock() {
        // Half a second of frame time takes 50 such frames, in which about 5 ms of audio is mixed.
        // The stalled test takes its lower limit of 50 frames from this.
        engine::Time::SetTimeScale(100.0f);
        host.SetFrameSeconds(0.0001);
    }
};

TEST_F(AudioClockTest, AClockThatMovesEndsTheCheckWithoutAReset) {
    SceneManager::PlayBGM("bgm/lobby");
    host.StepSeconds(0.25);
    const int64_t mixed = engine::AudioMixer::MixedFrames();
    const int32_t startFrame = engine::Time::FrameCount();
    ASSERT_TRUE(RunCheck());
    // The frame's audio is mixed after its tasks ran, so the second frame sees the first one's audio.
    EXPECT_LE(engine::Time::FrameCount() - startFrame, 2);
    EXPECT_GT(engine::AudioMixer::MixedFrames(), mixed);  // not restarted at 0
    EXPECT_TRUE(SceneManager::IsBGMPlaying());
}

// The check waits out half a second of frame time, then restarts the output. The BGM and the
// looped effect come back where they were; one-shots do not.
TEST_F(AudioClockTest, AStalledClockIsResetOnceAndTheSoundGoesOn) {
    SceneManager::PlayBGM("bgm/lobby");
    SceneManager::PlaySfxLoop("sfx/test_two");
    // This clip lasts 1 s and is half way through when the clock stalls. Finding it silent later
    // is therefore due to the reset and not to its own end.
    SceneManager::PlaySfx("sfx/test_one");
    host.StepSeconds(0.5);
    const float bgmAt = manager->AudioSourceBGM->Time();
    const float loopAt = manager->AudioSourceSfxLoop->Time();
    const double clockBefore = engine::AudioSettings::DspTime();

    StallTheClock();
    const int32_t startFrame = engine::Time::FrameCount();
    ASSERT_TRUE(RunCheck());
    EXPECT_GE(engine::Time::FrameCount() - startFrame, 50);
    EXPECT_LT(engine::AudioSettings::DspTime(), clockBefore);  // the output started again
    EXPECT_TRUE(SceneManager::IsBGMPlaying());
    EXPECT_TRUE(SceneManager::IsSfxLoopPlaying());
    // The few milliseconds mixed during the stall also move the positions, so the tolerance of
    // 0.01 s leaves room for them and still rules out a restart from 0.
    EXPECT_NEAR(manager->AudioSourceBGM->Time(), bgmAt, 0.01);
    EXPECT_NEAR(manager->AudioSourceSfxLoop->Time(), loopAt, 0.01);
    EXPECT_EQ(PlayingPoolSources(), 0);  // one-shots are not resumed
    EXPECT_TRUE(manager->ResetPauseAudioSource.size() == 2u);

    // The check does not repeat by itself: the clock now runs on undisturbed.
    const double clockAfter = engine::AudioSettings::DspTime();
    // These steps count 1 s of frame time, twice what the check needed to call the clock stalled.
    // A second reset in that time would set the clock back and fail the comparison.
    host.Step(100);
    EXPECT_GT(engine::AudioSettings::DspTime(), clockAfter);
}

TEST_F(AudioClockTest, APreviewIsFetchedAgainAndStartsFromItsBeginning) {
    const std::string bytes = WavBytes(2.0f);
    // The same bytes go into the download cache and into the decoded clip, so the audio can be
    // read again from disk after the reset.
    WriteFile(Tonvale::Api::ApiDownloadTrackMp3::CachePath("song.ogg"), bytes);
    auto clip = engine::AudioClip::FromBytes(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()),
                                             "song");
    // This entry ties the clip to its file name. After the reset the same key has to lead to the
    // replacement, as checked below.
    Tonvale::PlayPoolingHelper::GetDictionaryPreviewAudio()["song.ogg"] = clip;
    SceneManager::PlayPreview(clip);
    host.StepSeconds(0.5);
    ASSERT_GT(manager->AudioSourcePreview->Time(), 0.4f);

    StallTheClock();
    ASSERT_TRUE(RunCheck());
    // The copy is read back through the download client, a few frames later.
    ASSERT_TRUE(host.StepUntil(
        [&] {
            // Waits for the HTTP client between frames, so the limit of 100 frames is not used up
            // before its answer is in.
            platform::HttpClient::Main().WaitForActivity(10);
            return manager->AudioSourcePreview->Clip() != clip;
        },
        100));
    auto replayed = manager->AudioSourcePreview->Clip();
    // The wait above also ends if the source has lost its clip altogether, so a null has to be
    // ruled out before the new clip is examined.
    ASSERT_TRUE(replayed);
    EXPECT_NE(replayed, clip);
    // The old clip object is still alive because this test holds it, but its audio has been
    // released. Code that keeps such a pointer over a reset cannot play from it.
    EXPECT_FALSE(clip->IsLoaded());
    EXPECT_EQ(Tonvale::PlayPoolingHelper::GetDictionaryPreviewAudio().at("song.ogg"), replayed);
    EXPECT_TRUE(SceneManager::IsPreviewPlaying());
    EXPECT_LT(manager->AudioSourcePreview->Time(), 0.01f);
}

}  // namespace
