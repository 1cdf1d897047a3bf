/*
 * Drives the play scene, built from its registered template, against a loopback HTTP server and
 * checks what a play does from loading to its end state. The fixture registers templates, points
 * the content host at the server and publishes a player. A test serves files and edits the
 * player's records first, then hands a parameter bag to the scene and steps frames until it has
 * loaded. From there it either lets frames run or sets the clock by hand and calls the scene's
 * handlers directly. The player, the template registry and the sound manager are shared state, so
 * the order of setup, opening and destruction matters.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "features/album/constraint/ControlReziAlbumIngamePlayConstraint.h"
#include "support/WornSkill.h"
#include "net/downloads/ApiDownloadTrackMp3.h"
#include "fixtures/LoopbackHttpServer.h"
#include "frame/assets/AssetTestKit.h"
#include "frame/scenes/SceneManager.h"
#include "frame/scenes/SceneParameters.h"
#include "frame/settings/UserConfigs.h"
#include "frame/tasks/MultiTask.h"
#include "frame/util/Global.h"
#include "models/album/Album.h"
#include "models/album/AlbumPlayConstraint.h"
#include "models/catalogue/Map.h"
#include "models/catalogue/Track.h"
#include "models/characters/Skills.h"
#include "models/items/Item.h"
#include "models/items/UserItem.h"
#include "models/items/UserStickerInfo.h"
#include "models/play/IngameActionByPlayType.h"
#include "models/play/CourseTrack.h"
#include "net/ServerHosts.h"
#include "net/User.h"
#include "platform/Files.h"
#include "platform/net/HttpClient.h"
#include "play/ChartBuilder.h"
#include "play/field/ControlIngameNotePanelConfig.h"
#include "play/field/NoteInfo.h"
#include "play/field/screen/ControlGameOver.h"
#include "play/field/actions/decorations/ControlIngameActionDecorationManager.h"
#include "play/field/actions/decorations/ControlIngameActionDecorations.h"
#include "play/field/screen/ControlGamePlayOpening.h"
#include "play/field/screen/ControlGamePlayOpeningItem.h"
#include "play/field/screen/ControlGamePlayUI.h"
#include "play/field/screen/ControlSuperAnim.h"
#include "play/field/view/ControlIngameBackground.h"
#include "play/field/view/hud/ControlIngameComboJudge.h"
#include "play/field/view/hud/ControlIngameGear.h"
#include "play/field/view/ControlIngameHitEffectBase.h"
#include "play/field/view/hud/ControlIngameHp.h"
#include "play/field/view/ControlIngameNote.h"
#include "play/field/view/ControlIngameOffsetSignBase.h"
#include "play/field/view/ControlIngamePanel.h"
#include "play/field/view/ControlIngamePlaySkinParts.h"
#include "play/field/view/hud/ControlIngameProgressBase.h"
#include "play/field/view/ControlIngamePulseEffectBase.h"
#include "play/field/view/hud/ControlIngameRate.h"
#include "play/field/view/hud/ControlIngameScore.h"
#include "play/field/view/hud/ControlIngameScouter.h"
#include "play/field/view/hud/ControlIngameTrackInfo.h"
#include "play/field/view/ControlIngameTriggerNoteBase.h"
#include "play/field/view/PlaySEManager.h"
#include "play/field/view/stickers/ControlIngameStickerManager.h"
#include "play/field/view/stickers/StickerCombo.h"
#include "play/field/view/stickers/StickerObstructionOfVission.h"
#include "play/field/view/stickers/StickerWrenmossAttack.h"
#include "play/field/view/stickers/StickerZoveMacaroon.h"
#include "play/result/ResultTemplates.h"
#include "play/scene/PlaySceneTemplates.h"
#include "play/scene/PlaySceneKit.h"
#include "play/scene/SceneGamePlay.h"
#include "support/ParsedJson.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"
#include "ui/kit/widgets/AnimationController.h"

namespace {

using Tonvale::GameMode;
using Tonvale::IngameEndState;
using Tonvale::RestrictionMode;
using Tonvale::Models::ItemCategoryType;
using Tonvale::Models::PlayType;
using Tonvale::UI::SceneGamePlay;
using VodiVoza::UI::SceneParameters;

// These ids tie separate records together: the album JSON below uses pk 3 and map 51, the
// decoration record names kMapID, and the triggered skills name kTrackID. Changing one here means
// changing the literals in the JSON too.
constexpr int64_t kTrackID = 5;
constexpr int64_t kMapID = 51;
constexpr int32_t kAlbumID = 3;
using playscene::kClose;
using playscene::LateChart;
using playscene::OggSeconds;

// An opening that only notes its type.
class NotedOpening : public Tonvale::UI::ControlGamePlayOpeningItemBase {
public:
    // The coroutine awaits nothing, so it is finished as soon as it runs. The opening test relies
    // on that when it expects the task to be done straight after engine::Run.
    engine::Task<void> PlayOpening() override {
        if (played) played->push_back(type);
        co_return;
    }
    // One list shared by all noting openings, which keeps the order in which different types
    // played. It stays null until NoteOpenings sets it, hence the check before the push.
    std::shared_ptr<std::vector<Tonvale::GamePlayOpeningType>> played;
    Tonvale::GamePlayOpeningType type{};
};

// Replaces the scene's openings by noting ones; NotedOpenings gives what they played, in order.
void NoteOpenings(Tonvale::UI::ControlGamePlayOpening& openings) {
    // Created once outside the loop, so each replacement writes to the same list.
    auto played = std::make_shared<std::vector<Tonvale::GamePlayOpeningType>>();
    for (size_t i = 0; i < openings.OpeningList.size(); ++i) {
        auto& noted = engine::GameObject::Create("Noted", &openings.GetGameObject())->AddComponent<NotedOpening>();
        noted.played = played;
        // The position in OpeningList is the value of the opening's type, so slot i is given type
        // i. A list in another order would make the notes name the wrong opening.
        noted.type = static_cast<Tonvale::GamePlayOpeningType>(i);
        openings.OpeningList[i] = &noted;
    }
}
std::vector<Tonvale::GamePlayOpeningType> NotedOpenings(const Tonvale::UI::ControlGamePlayOpening& openings) {
    // The first noting opening found is enough, since they share one list. The result is a copy,
    // and it is empty when NoteOpenings was not called on these openings.
    for (const auto& opening : openings.OpeningList)
        if (auto* noted = dynamic_cast<NotedOpening*>(opening.Get())) return *noted->played;
    return {};
}

// A sticker template: the kind on the root and its turned part.
template <class T>
void PlayStickerTemplate(engine::GameObject& root) {
    // The signature takes just the root object, so an instance such as
    // PlayStickerTemplate<StickerCombo> can be handed to the registry as it is or called from a
    // longer template.
    root.AddComponent<engine::RectTransform>();
    auto& sticker = root.AddComponent<T>();
    sticker.RectMain = engine::RectTransformOf(*engine::GameObject::CreateUI("RectMain", &root));
}

// The play scene from its template, on a loopback content host that serves the track's audio and chart,
// with play-skin parts of the test's own.
class PlayScene : public assettest::PoolTest {
protected:
    void SetUp() override {
        PoolTest::SetUp();
        VodiVoza::MultiTask::Init();
        // The target frame rate and the host's step length describe the same 60 frames per second.
        // The expected 17 ms frame and the drift bounds below depend on the two agreeing.
        engine::Time::SetTargetFrameRate(60);
        host.SetFrameSeconds(1.0 / 60.0);
        playscene::RegisterPlaySkin();
        Tonvale::PlayScene::RegisterTemplates(engine::TemplateRegistry::Main());
        Tonvale::PlayResult::RegisterTemplates(engine::TemplateRegistry::Main());
        // Only the second address leads to the test's own server, which answers for the audio and
        // chart files.
        Tonvale::ServerHosts::Set("http://127.0.0.1:9", server.BaseUrl());
        // With Sync at zero the tests can compare the audio time with the play clock directly,
        // without an offset.
        Tonvale::UserConfigs::Sync.SetValue(0.0f);
        // Tests change this player's albums, items, stickers and skills before opening the scene,
        // because the scene takes them up while it loads.
        user = playscene::PublishPlayer();
    }
    void TearDown() override {
        // The scene goes first, while the hosts and the pool it uses are still in place. The
        // reference tests false if the test has already destroyed the scene itself.
        if (sceneObject) engine::Destroy(sceneObject.Get());
        Tonvale::ServerHosts::Reset();
        // Instance is static and would otherwise carry one test's sound manager and its last sound
        // time into the next.
        Tonvale::UI::PlaySEManager::Instance = {};
        PoolTest::TearDown();
    }

    void ServeSong(int seconds, int notes) {
        // Clip length and note count are independent, so a 20 second song can carry 500 notes.
        // Call this before Open, which starts the downloads.
        server.On("GET", "/audfiles/song.ogg", {200, OggSeconds(seconds), "audio/ogg", kClose});
        server.On("GET", "/mapfiles/song.bytes", {200, LateChart(notes), "application/octet-stream", kClose});
    }

    std::shared_ptr<SceneParameters> SingleBag(RestrictionMode restriction = RestrictionMode::NONE, bool lunatic = false,
                                               PlayType playType = PlayType::FREE_PLAY) {
        // A bag holds the keys a single play requires. The map goes in as a new shared copy of the
        // player's first map, so two bags do not share one map object.
        auto bag = SceneParameters::Create();
        bag->AddData("playType", playType)
            .AddData("gameMode", GameMode::NONE)
            .AddData("track", (*user->Tracks)[0])
            .AddData("map", std::make_shared<Tonvale::Models::Map>((*user->Maps)[0]))
            .AddData("lunaticMode", lunatic)
            .AddData("restrictionMode", restriction);
        return bag;
    }

    // A scene made from its template, not yet opened.
    SceneGamePlay& MakeScene() {
        // The template is looked up by the key the scene manager derives from the type name, so
        // this also covers the registration of the scene under that key.
        const std::string key = VodiVoza::UI::SceneManager::GetTemplateKey(
            VodiVoza::UI::SceneManager::GetTemplateName(SceneGamePlay::TypeName), true);
        // Overwrites the reference to an earlier scene. A test that makes several scenes destroys
        // each one before the next, or TearDown would destroy just the last.
        sceneObject = engine::TemplateRegistry::Main().Instantiate(key);
        EXPECT_TRUE(sceneObject);
        scene = sceneObject->GetComponent<SceneGamePlay>();
        return *scene;
    }

    // Opens the scene with the bag and steps until the play has started.
    bool Open(const std::shared_ptr<SceneParameters>& bag) {
        // OnInit begins the load and returns before it is complete; the loop then alternates
        // between waiting for network activity and stepping a frame, so that downloads and frame
        // work both advance.
        MakeScene().OnInit(*bag);
        // The limit of 3000 steps turns a load that never completes into a false result instead of
        // a test that hangs.
        for (int i = 0; i < 3000 && !scene->loaded; ++i) {
            platform::HttpClient::Main().WaitForActivity(2);
            host.Step();
        }
        return scene->loaded;
    }

    // Reaches through the note panel without a null check, so it is meant for a scene that Open
    // has loaded.
    Tonvale::IngameLogic& Logic() { return *scene->IngameNotePanel->IngameLogic(); }
    engine::AudioSource& Audio() { return *scene->UI->AudioPlayer; }
    float Hp() { return scene->ControlIngameHp->GetHp(); }

    // A hit or a miss of one note, as the note field reports them.
    SceneGamePlay::NoteHitEventArgs Hit(int32_t grade = 0, int32_t time = 100000) {
        // The event holds a bare pointer to its note, so the fixture keeps the note alive. Holding
        // each by unique_ptr means that growth of the vector does not move notes that earlier
        // events point to.
        notes.push_back(std::make_unique<Tonvale::NoteInfo>(time, uint8_t{0}, Tonvale::Trigger::NOTE, 0, 0));
        SceneGamePlay::NoteHitEventArgs e;
        e.TargetNote = notes.back().get();
        // Grade 0 is a perfect and grade 1 a great, as the end under ALL_PERFECT on the first
        // grade 1 shows.
        e.GradeIndex = grade;
        return e;
    }
    static SceneGamePlay::NoteMissEventArgs Miss(int32_t count = 1) {
        SceneGamePlay::NoteMissEventArgs e;
        // One event can carry several misses. The allowance test uses this to tell the number of
        // events from the number of misses.
        e.MissCount = count;
        return e;
    }

    tests::LoopbackHttpServer server;
    std::shared_ptr<Tonvale::User> user;
    // Turns false once the object is destroyed, which is what TearDown tests.
    engine::Ref<engine::GameObject> sceneObject;
    // A plain pointer into sceneObject. It dangles after the scene is destroyed, until MakeScene
    // sets it again.
    SceneGamePlay* scene = nullptr;
    // Owns the notes behind the hit events until the test is over.
    std::vector<std::unique_ptr<Tonvale::NoteInfo>> notes;
};

// A whole start: both downloads, the chart on the field, the audio playing with the clock; then the
// audio is kept within the drift tolerance in either direction.
TEST_F(PlayScene, APlayStartsFromTheContentHostAndKeepsTheAudioOnTheClock) {
    // The 120 second clip leaves room for clock positions of 10 s and 121 s, one well inside the
    // clip and one past its end.
    ServeSong(120, 20);
    ASSERT_TRUE(Open(SingleBag()));
    EXPECT_EQ(scene->gameState, SceneGamePlay::GameState::START);
    EXPECT_EQ(Logic().NoteCount(), 20);
    ASSERT_TRUE(Audio().Clip());
    EXPECT_NEAR(Audio().Clip()->Length(), 120.0f, 0.01f);
    EXPECT_TRUE(Audio().IsPlaying());
    EXPECT_FLOAT_EQ(scene->SyncModifyConstant, 0.15f);
    // 1000 / 60 is 16.67 ms, taken up to a whole 17.
    EXPECT_EQ(scene->frameMilliSecond, 17);
    // Both files came from the host and are cached.
    EXPECT_TRUE(std::filesystem::exists(Tonvale::Api::ApiDownloadTrackMp3::CachePath("song.ogg")));
    EXPECT_TRUE(std::filesystem::exists(Tonvale::Api::ApiDownloadTrackMp3::CachePath("song.bytes")));

    struct Case {
        bool lunatic;
        float audio;
        float expected;
    };
    // The clock stands at 10.0 s in each case. With the tolerance of 0.15, audio at 10.2 is 0.2
    // off and is set back to 10.0, while 10.1 is left alone; 9.8 shows that late audio is moved
    // forward too. A lunatic play is stricter: 0.12 is corrected and 0.09 is not.
    const Case cases[] = {{false, 10.2f, 10.0f}, {false, 10.1f, 10.1f}, {false, 9.8f, 10.0f},
                          {true, 10.12f, 10.0f}, {true, 10.09f, 10.09f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.audio << (c.lunatic ? " lunatic" : ""));
        scene->lunaticMode = c.lunatic;
        // The tolerance is derived from lunaticMode by this call, so it has to follow each change
        // of the mode.
        scene->SetModifyConstant();
        Logic().TimeMilliseconds = 10000;
        Audio().SetTime(c.audio);
        // The elapsed time is zero, so the frame works on the clock exactly as set above.
        scene->OnEnterFrame(0.0f);
        EXPECT_NEAR(Audio().Time(), c.expected, 0.002f);
    }
    // A target past the clip's end never moves the audio.
    Logic().TimeMilliseconds = 121000;
    // A running play would end at this clock, since 121000 is past 119900, and would stop the
    // audio. With isFinished already set the frame does not take that path.
    scene->isFinished = true;
    Audio().SetTime(50.0f);
    scene->OnEnterFrame(0.0f);
    EXPECT_NEAR(Audio().Time(), 50.0f, 0.002f);
}

// A whole play on auto: every note is hit on time, the audio stays on the clock, the clear banner
// follows the last note and the play ends at the clip's end as a perfect clear.
TEST_F(PlayScene, AnAutoPlayRunsToAPerfectClear) {
    std::vector<tests::ChartRecord> records = {tests::Bpm(0, 120000, 4)};
    // Notes fall at 1500, 1800 and so on to 4200 ms, with the second value running through 0 to 4
    // twice. The last note is well before the 5.9 s at which a 6 second clip ends the play.
    for (int i = 0; i < 10; ++i) records.push_back(tests::Note(1500 + i * 300, static_cast<uint8_t>(i % 5)));
    const auto chart = tests::ChartBytes(records);
    server.On("GET", "/audfiles/song.ogg", {200, OggSeconds(6), "audio/ogg", kClose});
    server.On("GET", "/mapfiles/song.bytes", {200, std::string(chart.begin(), chart.end()), "application/octet-stream", kClose});
    // Set before the scene opens. The test sends no hits itself, so the grades counted below come
    // from the scene's own judging.
    Tonvale::UserConfigs::AutoMode.SetValue(true);
    ASSERT_TRUE(Open(SingleBag()));
    float widestDrift = 0.0f;
    // 1200 frames at 60 per second are 20 seconds, ample for a 6 second clip, and the loop still
    // stops if the play never ends.
    for (int frame = 0; frame < 1200 && !scene->exitEndState; ++frame) {
        host.Step();
        // The audio stops when the play finishes, so later differences from the clock are no drift
        // and are left out.
        if (!scene->isFinished)
            widestDrift = std::max(widestDrift, std::abs(Audio().Time() - Logic().TimeMilliseconds * 0.001f));
    }
    ASSERT_TRUE(scene->exitEndState);
    EXPECT_EQ(*scene->exitEndState, IngameEndState::PERFECT_CLEAR);
    // The end lies 100 ms before the clip's end: 6000 - 100 = 5900, and the clock has to be past
    // it.
    EXPECT_GT(Logic().TimeMilliseconds, 5900);
    EXPECT_EQ(scene->currentNoteCount, 10);
    EXPECT_TRUE(scene->isAllNoteEnd);
    EXPECT_EQ(Logic().GetGradeCount(0), 10);
    EXPECT_FLOAT_EQ(Hp(), 1.0f);
    EXPECT_TRUE(scene->ControlSuperAnim->GetGameObject().ActiveSelf());
    // Drift may reach the tolerance of 0.15 s and then grow by one more frame before the next
    // correction, which gives about 0.167 s.
    EXPECT_LE(widestDrift, 0.15f + 1.0f / 60.0f);
    // The last hit sound went out on the frame that judged the last note.
    EXPECT_GE(Tonvale::UI::PlaySEManager::Instance->lastMillSecondSE, 1500 + 9 * 300);
    // The clock seldom lands exactly on a note, so the judging frame may be up to one frame late:
    // between 4200 and 4217 ms.
    EXPECT_LE(Tonvale::UI::PlaySEManager::Instance->lastMillSecondSE, 1500 + 9 * 300 + scene->frameMilliSecond);
}

// The play ends once the clock passes the clip's end less 100 ms, with the end state of the rule set.
TEST_F(PlayScene, TheTrackEndsPastTheClipLessOneHundredMilliseconds) {
    ServeSong(120, 20);
    ASSERT_TRUE(Open(SingleBag()));
    // One miss keeps the result from being a full combo, so the end state is decided by the rule
    // set and the gauge.
    Logic().MissCount = 1;
    // Rounding before the cast matters because a float length just under 120 would otherwise be
    // cut to 119999 ms.
    const int32_t end = static_cast<int32_t>(std::lround(Audio().Clip()->Length() * 1000.0f)) - 100;
    EXPECT_EQ(end, 119900);
    // The comparison is strict: at 119900 the play still runs, and at 119901 it ends.
    Logic().TimeMilliseconds = end;
    scene->OnEnterFrame(0.0f);
    EXPECT_FALSE(scene->isFinished);
    Logic().TimeMilliseconds = end + 1;
    scene->OnEnterFrame(0.0f);
    EXPECT_TRUE(scene->isFinished);
    EXPECT_FALSE(Audio().IsPlaying());
    // isFinished is set within the frame, but the exit result is read after one more step, which
    // lets the ending complete.
    host.Step();
    ASSERT_TRUE(scene->exitEndState);
    // A miss under NONE with HP below 0.7: the play is lost.
    EXPECT_EQ(*scene->exitEndState, IngameEndState::DEAD);
    // exitIsDead stays false although the state is DEAD, because this play was lost at the end of
    // the track and not during it.
    EXPECT_FALSE(scene->exitIsDead);
}

// The end state at the end of the track: all perfect, no miss, and with misses by the rule set (under
// NONE the play is cleared only with HP above 0.7).
TEST_F(PlayScene, TheEndStateOfTheTrackFollowsTheRuleSet) {
    ServeSong(20, 20);
    ASSERT_TRUE(Open(SingleBag()));
    struct Case {
        const char* name;
        RestrictionMode rules;
        int32_t misses;
        float hp;
        IngameEndState expected;
    };
    // The limit under NONE is exclusive, so exactly 0.7 loses and 0.71 clears. A play without a
    // miss is a full combo even at 0.1. The last three rows have an empty gauge and still clear,
    // which shows that HP plays no part under those rule sets.
    const Case cases[] = {
        {"none, HP 0.7", RestrictionMode::NONE, 1, 0.7f, IngameEndState::DEAD},
        {"none, HP 0.71", RestrictionMode::NONE, 1, 0.71f, IngameEndState::CLEAR},
        {"none, no miss", RestrictionMode::NONE, 0, 0.1f, IngameEndState::FULLCOMBO_CLEAR},
        {"risk, misses", RestrictionMode::RISK, 4, 0.0f, IngameEndState::RISK_CLEAR},
        {"all combo, misses", RestrictionMode::ALL_COMBO, 1, 0.0f, IngameEndState::CLEAR},
        {"dark area, misses", RestrictionMode::DARK_AREA, 1, 0.0f, IngameEndState::CLEAR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene->restrictionMode = c.rules;
        Logic().MissCount = c.misses;
        // The value is written directly, past the hit and miss handling, so HpValueChanged has to
        // be called by hand for the gauge to take it over.
        scene->ControlIngameHp->HpValue = c.hp;
        scene->ControlIngameHp->HpValueChanged();
        // The state is worked out from the current rules, misses and HP at each call, so one
        // loaded scene can serve all the cases.
        EXPECT_EQ(scene->TrackEndState(), c.expected);
    }
    // Every note perfect wins over the rule set and the gauge.
    scene->restrictionMode = RestrictionMode::NONE;
    // An empty gauge under NONE would lose a play that has a miss, so it is the harshest setting
    // for the perfect result to win over.
    scene->ControlIngameHp->HpValue = 0.0f;
    scene->ControlIngameHp->HpValueChanged();
    // Both arguments are the chart's 20 notes, which makes the whole chart count as perfect.
    Logic().SetClearScore(Logic().NoteCount(), Logic().NoteCount());
    EXPECT_EQ(scene->TrackEndState(), IngameEndState::PERFECT_CLEAR);
}

// An early hit waits for its note: at 60 frames per second it sounds on the first frame whose clock is
// at least 17 ms before the note; queued sounds go out in time order.
TEST_F(PlayScene, EarlyHitSoundsAreQueuedUntilTheirNote) {
    ServeSong(120, 20);
    ASSERT_TRUE(Open(SingleBag()));
    // The queue is filled only when hit sounds are on, so the test stops here if they are off.
    ASSERT_TRUE(scene->PlaySE);
    auto& sounds = *Tonvale::UI::PlaySEManager::Instance;
    // Puts the last sound time back to 0. The later check for 0 can then mean that nothing has
    // sounded yet.
    scene->ResetCharmingSoundTimer();
    Logic().TimeMilliseconds = 4980;
    scene->SfxCharming(Hit(0, 5000));
    // The queue keeps the time of the note, 5000, and not the time of the hit, 4980.
    EXPECT_EQ(scene->PlaySePoolList, std::vector<int32_t>{5000});
    // 4982 is 18 ms before the note, one too many for the 17 ms frame, so the sound stays queued.
    // At 4983 the gap is exactly 17 and it plays.
    Logic().TimeMilliseconds = 4982;
    scene->OnEnterFrame(0.0f);
    EXPECT_EQ(sounds.lastMillSecondSE, 0);
    Logic().TimeMilliseconds = 4983;
    scene->OnEnterFrame(0.0f);
    // The recorded time is the note's 5000, not the clock's 4983 at which the sound went out.
    EXPECT_EQ(sounds.lastMillSecondSE, 5000);
    EXPECT_TRUE(scene->PlaySePoolList.empty());

    // Two early hits play in note order; a hit on time plays at once with the clock.
    scene->ResetCharmingSoundTimer();
    Logic().TimeMilliseconds = 6000;
    // The later note is hit first, so the order seen below comes from sorting by note time and not
    // from the order of the hits.
    scene->SfxCharming(Hit(0, 6050));
    scene->SfxCharming(Hit(0, 6040));
    EXPECT_EQ(scene->PlaySePoolList, (std::vector<int32_t>{6040, 6050}));
    // 6040 - 17 = 6023 releases the first sound. The second needs 6033 and has to stay in the
    // queue.
    Logic().TimeMilliseconds = 6023;
    scene->OnEnterFrame(0.0f);
    EXPECT_EQ(sounds.lastMillSecondSE, 6040);
    EXPECT_EQ(scene->PlaySePoolList, std::vector<int32_t>{6050});
    // Drops the sound still waiting for 6050, which the clock of 7000 would otherwise release in a
    // later frame.
    scene->PlaySePoolList.clear();
    Logic().TimeMilliseconds = 7000;
    // Note time and clock are equal, so the sound bypasses the queue.
    scene->SfxCharming(Hit(0, 7000));
    EXPECT_EQ(sounds.lastMillSecondSE, 7000);
    EXPECT_TRUE(scene->PlaySePoolList.empty());
}

// Audio already in the download cache starts the play without the network and is not written again.
TEST_F(PlayScene, CachedAudioIsReadWithoutTheNetworkAndNotRewritten) {
    ServeSong(120, 20);
    const std::string cached = Tonvale::Api::ApiDownloadTrackMp3::CachePath("song.ogg");
    // The cached clip lasts 30 seconds and the served one 120, so the clip's length tells which of
    // them the scene loaded. The file must be there before the scene opens.
    ASSERT_TRUE(platform::Files::WriteAllBytes(cached, platform::AsBytes(OggSeconds(30))));
    // Taken before the play so that a rewrite, even with the same bytes, would show as a changed
    // time.
    const auto written = std::filesystem::last_write_time(cached);
    ASSERT_TRUE(Open(SingleBag()));
    EXPECT_NEAR(Audio().Clip()->Length(), 30.0f, 0.01f);
    // The server would answer a request for the audio, so a wrong download would succeed unnoticed
    // without this look at the request log. The chart may still be requested.
    for (const auto& request : server.Requests()) EXPECT_NE(request.Path, "/audfiles/song.ogg");
    EXPECT_EQ(std::filesystem::last_write_time(cached), written);
}

// A download that fails never starts the field on a missing clip.
TEST_F(PlayScene, AFailedDownloadNeverStartsThePlay) {
    // The chart below is served normally, so the missing audio is the sole reason for the play not
    // to start.
    server.On("GET", "/audfiles/song.ogg", {404, "", "text/plain", kClose});
    server.On("GET", "/mapfiles/song.bytes", {200, LateChart(5), "application/octet-stream", kClose});
    MakeScene().OnInit(*SingleBag());
    // Open is not used, as it would wait for a load that never comes. The absence of a start can
    // be shown only by giving it time, here 600 steps.
    for (int i = 0; i < 600; ++i) {
        platform::HttpClient::Main().WaitForActivity(2);
        host.Step();
    }
    EXPECT_FALSE(scene->loaded);
    // The field stays untouched although the chart itself could be downloaded.
    EXPECT_FALSE(scene->IngameNotePanel->IsSettedUp);
    EXPECT_FALSE(Audio().Clip());
}

// HP under NONE: each scored hit of a 500-note chart adds 0.006, and 167 hits fill the gauge; a hold tick
// adds nothing.
TEST_F(PlayScene, HitsFillTheGaugeByTheNoteCount) {
    // The gain per hit depends on the note count, so the figures below hold for 500 notes and not
    // for another chart.
    ServeSong(20, 500);
    ASSERT_TRUE(Open(SingleBag()));
    EXPECT_FLOAT_EQ(Hp(), 0.0f);
    scene->OnNoteHit(Hit());
    EXPECT_NEAR(Hp(), 0.006f, 1e-6f);
    auto tick = Hit();
    // LongIng marks a hit as a tick of a held note. It changes neither the gauge nor the note
    // count, which is why the count below is 167 and not 168.
    tick.LongIng = true;
    scene->OnNoteHit(tick);
    EXPECT_NEAR(Hp(), 0.006f, 1e-6f);
    // Starts at 2 because one hit has already scored, and ends with 166 of them: 166 x 0.006 =
    // 0.996, just short of full.
    for (int i = 2; i <= 166; ++i) scene->OnNoteHit(Hit());
    EXPECT_LT(Hp(), 1.0f);
    scene->OnNoteHit(Hit());
    // 167 x 0.006 would be 1.002, so the gauge stops at its maximum of 1.
    EXPECT_FLOAT_EQ(Hp(), 1.0f);
    EXPECT_EQ(scene->currentNoteCount, 167);
    // Misses under NONE never end the play.
    for (int i = 0; i < 60; ++i) scene->OnNoteMiss(Miss());
    // Sixty misses are more than enough to empty a full gauge, which stops at 0 and does not go
    // negative.
    EXPECT_FLOAT_EQ(Hp(), 0.0f);
    EXPECT_FALSE(scene->isFinished);
}

// A fixed note speed is used as it is, whatever the player's note speed, on five lanes of 100 note views.
TEST_F(PlayScene, AFixedSpeedIsUsedAsItIs) {
    ServeSong(20, 10);
    // Far from the fixed 600, so a scene that used the player's speed would be noticed.
    Tonvale::UserConfigs::NoteSpeed.SetValue(4000);
    auto bag = SingleBag();
    // The value counts only together with its switch. The parameter bag test shows that it is
    // ignored alone.
    bag->AddData("isFixedSpeed", true).AddData("fixedSpeedValue", 600);
    ASSERT_TRUE(Open(bag));
    EXPECT_FLOAT_EQ(scene->IngameNotePanel->config->PixelsPerSecond, 600.0f);
    EXPECT_EQ(scene->IngameNotePanel->config->LaneCount, 5);
    EXPECT_EQ(scene->IngameNotePanel->config->ControlNoteCapacity, 100);
}

// The strict rule sets: ALL_COMBO dies on the first miss, ALL_PERFECT on the first great.
TEST_F(PlayScene, StrictRuleSetsEndOnTheirFirstFault) {
    ServeSong(20, 50);
    ASSERT_TRUE(Open(SingleBag(RestrictionMode::ALL_COMBO)));
    // The gauge starts full under this rule set, while under NONE it starts at 0.
    EXPECT_FLOAT_EQ(Hp(), 1.0f);
    // A great is no fault under ALL_COMBO; the same grade ends the play under ALL_PERFECT further
    // down.
    scene->OnNoteHit(Hit(1));
    EXPECT_FALSE(scene->isFinished);
    scene->OnNoteMiss(Miss());
    EXPECT_TRUE(scene->isFinished);
    // A loss in mid-play shows the game over screen, pauses the field and stops the audio within
    // the same call, so no step is needed before these checks.
    EXPECT_TRUE(scene->IngameGameOver->GetGameObject().ActiveSelf());
    EXPECT_TRUE(scene->IngameNotePanel->IsPaused);
    EXPECT_FALSE(Audio().IsPlaying());

    // Open overwrites both scene references, so the finished scene is destroyed first and given
    // one step.
    engine::Destroy(sceneObject.Get());
    host.Step();
    ASSERT_TRUE(Open(SingleBag(RestrictionMode::ALL_PERFECT)));
    scene->OnNoteHit(Hit(0));
    EXPECT_FALSE(scene->isFinished);
    scene->OnNoteHit(Hit(1));
    EXPECT_TRUE(scene->isFinished);
}

// An album play takes its constraints from the album.
class AlbumPlayScene : public PlayScene {
protected:
    // Call before Open. The constraints reach the album through AlbumPk 3, and the album lists map
    // 51 as its one map. An empty JSON array gives an album play without limits.
    void WithConstraints(const char* constraints) {
        user->Albums = tests::nodes::Records<Tonvale::Models::Album>(
            R"([{"pk": 3, "type": 1, "difficulty": 5, "mapCount": 1, "mapPk1": 51}])", tests::nodes::Album);
        user->AlbumPlayConstraints = tests::nodes::Records<Tonvale::Models::AlbumPlayConstraint>(constraints, tests::nodes::AlbumPlayConstraint);
    }
    // Carries no track or map, unlike the single bag: an album play names its album and map ids.
    // Retry is asked for here on purpose, since the album scene turns it off again.
    std::shared_ptr<SceneParameters> AlbumBag() {
        auto bag = SceneParameters::Create();
        bag->AddData("playType", PlayType::REZI_ALBUM)
            .AddData("gameMode", GameMode::NONE)
            .AddData("albumMapIDs", std::vector<int32_t>{51})
            .AddData("albumID", kAlbumID)
            .AddData("restrictionMode", RestrictionMode::REZI_ALBUM)
            .AddData("retry", true);
        return bag;
    }
};

// A challenge album of the versus difficulty opens each stage by its number; the others by difficulty.
TEST_F(AlbumPlayScene, ChallengeOpeningsFollowTheDifficultyAndTheStage) {
    using Opening = Tonvale::GamePlayOpeningType;
    struct Case {
        int difficulty;
        std::vector<Opening> openings;  // stages 0 to 3
    };
    // Difficulty 12 alone changes with the stage, and stage 3 repeats the opening of stage 2. The
    // other three give the same opening for four stages in a row.
    const Case cases[] = {
        {12, {Opening::REZI_ALBUM_FIRST_STAGE, Opening::REZI_ALBUM_SECOND_STAGE, Opening::REZI_ALBUM_LAST_STAGE,
              Opening::REZI_ALBUM_LAST_STAGE}},
        {11, std::vector<Opening>(4, Opening::REZI_ALBUM_INVITATION)},
        {10, std::vector<Opening>(4, Opening::REZI_ALBUM_LAST_TRAIL)},
        {5, std::vector<Opening>(4, Opening::REZI_ALBUM_TRIAL)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        user->Albums = tests::nodes::Records<Tonvale::Models::Album>(
            ("[{\"pk\": 3, \"type\": 1, \"difficulty\": " + std::to_string(c.difficulty) + "}]").c_str(), tests::nodes::Album);
        // OnInit is not called, so nothing is loaded. The opening needs just the album id and the
        // stage, which are set by hand.
        SceneGamePlay& fresh = MakeScene();
        fresh.AlbumID = kAlbumID;
        // Must come before the opening runs, since the noting openings finish at once where real
        // ones would play an animation.
        NoteOpenings(*fresh.ControlGamePlayOpening);
        for (int stage = 0; stage < 4; ++stage) {
            fresh.StageNum = stage;
            ASSERT_TRUE(engine::Run(fresh.reziAlbumOpening()).IsDone());
            // The scene counts as finished while an opening shows, so the flag has to be down
            // again when the opening is over.
            EXPECT_FALSE(fresh.isFinished);
        }
        // The list gathers the four stages of this scene, so it is compared once after the loop.
        EXPECT_EQ(NotedOpenings(*fresh.ControlGamePlayOpening), c.openings);
        engine::Destroy(sceneObject.Get());
        host.Step();
    }
}

// The album's sight disruption covers the field from the front layer, registered with the other listeners.
TEST_F(AlbumPlayScene, SightDisruptionPlacesTheObstructionSticker) {
    ServeSong(20, 10);
    // The template has to be registered before the scene opens, since the sticker is placed during
    // the load.
    engine::TemplateRegistry::Main().Register("sticker_obstruction_of_vission_0",
                                               PlayStickerTemplate<Tonvale::UI::StickerObstructionOfVission>);
    WithConstraints(R"([{"pk": 1, "AlbumPk": 3, "conditionKey": "sight_disruption", "conditionValue1": 2}])");
    ASSERT_TRUE(Open(AlbumBag()));
    const auto& stickers = scene->controlIngameStickerManager->ControlStickerList;
    ASSERT_EQ(stickers.size(), 1u);
    EXPECT_TRUE(dynamic_cast<Tonvale::UI::StickerObstructionOfVission*>(stickers[0].Get()));
    // The front viewport as parent is what puts the sticker over the field.
    EXPECT_EQ(stickers[0]->GetGameObject().Parent(), &scene->UI->RectViewportFront->GetGameObject());
}

// Shows that an allowance of three counts events and not misses. Miss(2) takes one off, so the
// value goes 3, 2, 1 and the play goes on; the third event brings it to 0 and ends it, though four
// misses were reported.
TEST_F(AlbumPlayScene, AMissAllowanceEndsOnItsLastMissEvent) {
    ServeSong(20, 50);
    WithConstraints(R"([{"pk": 1, "AlbumPk": 3, "conditionKey": "miss_count", "conditionValue1": 3}])");
    ASSERT_TRUE(Open(AlbumBag()));
    // The bag asked for retry, so this is the album play turning it off.
    EXPECT_FALSE(scene->retry);
    EXPECT_EQ(scene->sceneRoot, Tonvale::SceneRoot::SCENE_STAGEMODE);
    scene->OnNoteMiss(Miss(2));  // an unhit hold is one event
    scene->OnNoteMiss(Miss());
    EXPECT_FALSE(scene->isFinished);
    scene->OnNoteMiss(Miss());
    EXPECT_TRUE(scene->isFinished);
    EXPECT_EQ(scene->missCountLimitValue, 0);
}

// An album stage with misses is lost when a set allowance is spent, whatever its rate.
TEST_F(AlbumPlayScene, ASpentAllowanceLosesTheStageAtTheEndOfTheTrack) {
    ServeSong(20, 50);
    // No constraint comes from the album, so the limits set below are the ones in force.
    WithConstraints("[]");
    ASSERT_TRUE(Open(AlbumBag()));
    // Without a miss the stage would be a full combo and the limits would not be looked at.
    Logic().MissCount = 1;
    scene->isRateLimit = true;
    // A rate limit of 0 is one the play cannot fall short of. Between the two checks just the
    // great allowance changes, so the loss is due to it.
    scene->rateLimitValue = 0.0f;
    scene->isGreatCountLimit = true;
    scene->greatCountLimitValue = 1;
    EXPECT_EQ(scene->TrackEndState(), IngameEndState::CLEAR);
    scene->greatCountLimitValue = 0;
    EXPECT_EQ(scene->TrackEndState(), IngameEndState::DEAD);
}

// Both values are percentages: 50 starts the gauge at 0.5, and 80 caps it at 0.8 where other plays
// reach 1.
TEST_F(AlbumPlayScene, StartAndMaximumGaugesBoundTheHp) {
    ServeSong(20, 50);
    WithConstraints(R"([{"pk": 1, "AlbumPk": 3, "conditionKey": "start_gauge", "conditionValue1": 50},
                        {"pk": 2, "AlbumPk": 3, "conditionKey": "max_gauge", "conditionValue1": 80}])");
    ASSERT_TRUE(Open(AlbumBag()));
    EXPECT_FLOAT_EQ(Hp(), 0.5f);
    // 400 hits are eight times the chart's 50 notes, so the gauge is held by its cap and not by a
    // lack of hits.
    for (int i = 0; i < 400; ++i) scene->OnNoteHit(Hit());
    EXPECT_FLOAT_EQ(Hp(), 0.8f);
}

TEST_F(AlbumPlayScene, DamageOverTimeRunsOnlyWhilePlaying) {
    ServeSong(20, 50);
    // The first value is the period in milliseconds and the second the damage in percent, so this
    // takes 0.01 every 0.5 s.
    WithConstraints(R"([{"pk": 1, "AlbumPk": 3, "conditionKey": "dot_damage", "conditionValue1": 500, "conditionValue2": 1}])");
    ASSERT_TRUE(Open(AlbumBag()));
    // 1/32 is exact in a binary float, so the steps add up without rounding. Sixteen of them make
    // exactly 0.5, which is not yet past the period; a step of 0.03 would blur that border. It is
    // set after Open so that loading is not affected.
    engine::Time::SetFixedDeltaTime(0.03125f);
    const float start = Hp();
    // 1/32 s a step: the first period of 0.5 s has passed on the 17th step.
    for (int i = 0; i < 16; ++i) scene->FixedUpdate();
    EXPECT_FLOAT_EQ(Hp(), start);
    scene->FixedUpdate();
    EXPECT_NEAR(Hp(), start - 0.01f, 1e-5f);
    scene->isPaused.SetValue(true);
    // 100 steps are over 3 seconds, enough for six periods if the damage ran on during the pause.
    for (int i = 0; i < 100; ++i) scene->FixedUpdate();
    EXPECT_NEAR(Hp(), start - 0.01f, 1e-5f);
    // The resume counts down before the play, and the damage, go on.
    scene->isPaused.SetValue(false);
    // Clearing the pause does not restart the play at once, so frames are stepped until the
    // countdown is through.
    ASSERT_TRUE(host.StepUntil([&] { return scene->gameState == SceneGamePlay::GameState::START; }, 400));
    EXPECT_NEAR(Hp(), start - 0.01f, 1e-5f);
    // The first period left 1/32 s over, and it still counts after the pause: 1/32 + 15/32 is
    // exactly 0.5, so the damage waits for the 16th step.
    for (int i = 0; i < 15; ++i) scene->FixedUpdate();
    EXPECT_NEAR(Hp(), start - 0.01f, 1e-5f);
    scene->FixedUpdate();
    EXPECT_NEAR(Hp(), start - 0.02f, 1e-5f);
    // Once the last note is over the damage stops too, even though the play itself has not ended.
    scene->isAllNoteEnd = true;
    for (int i = 0; i < 100; ++i) scene->FixedUpdate();
    EXPECT_NEAR(Hp(), start - 0.02f, 1e-5f);
}

// A themed skill shown on the popup swaps the skin parts for this play only; one not shown changes nothing.
TEST_F(PlayScene, AThemedSkillShownSwapsThePartsForThisPlay) {
    ServeSong(20, 10);
    // The run with the skill shown comes first, so the default parts in the second run also prove
    // that nothing was carried over from it.
    for (bool shown : {true, false}) {
        SCOPED_TRACE(shown);
        auto bag = SingleBag();
        Tonvale::Models::Skills skills;
        // The same skill is passed in both runs; only the shown flag differs.
        skills.character = Tonvale::Models::SkillTriggered(shown, "skill.rootcharacter.tamrel.reverse.3", kTrackID, 0);
        bag->AddData("skillTriggered", skills);
        ASSERT_TRUE(Open(bag));
        auto* parts = scene->ControlIngamePanelBase->ControlIngamePlaySkinParts.Get();
        EXPECT_EQ(parts->ControlIngameGear->GetGameObject().tag, shown ? "playgear.vantor" : "playgear.default");
        EXPECT_EQ(parts->ControlIngameBackground->GetGameObject().tag, shown ? "playbackground.vantor" : "playbackground.default");
        EXPECT_TRUE(parts->IngameGearKey.empty());  // the key served this load only
        // The sound set follows the skin; the player's own choice stays as it was.
        EXPECT_EQ(Tonvale::UI::PlaySEManager::Instance->PlaySE_perfect, shown ? "playSE_perfect_vantor" : "playSE_perfect_default");
        EXPECT_EQ(Tonvale::UserConfigs::CharmingKey.Value(), "sfx.default");
        // The mapping is a static function of the skill key alone and gives the same answer
        // whether or not the skill was shown.
        EXPECT_EQ(SceneGamePlay::CharmingKeyOfSkill("skill.rootcharacter.tamrel.reverse.3"), "sfx.vantor");
        engine::Destroy(sceneObject.Get());
        host.Step();
    }
}

// The play screen holds one opening a type; a lunatic play shows only its own, while the field waits,
// and every opening is hidden again before the notes start.
TEST_F(PlayScene, TheOpeningShowsBeforeTheNotesAndHidesAgain) {
    ServeSong(20, 10);
    // This first scene serves to inspect the list before anything runs. It is destroyed before the
    // one that is played.
    SceneGamePlay& made = MakeScene();
    const auto& list = made.ControlGamePlayOpening->OpeningList;
    ASSERT_EQ(list.size(), 8u);
    // The order of the list is fixed by the opening types, because the scene picks an opening by
    // its type's value: slot 0, slot 1 for lunatic, then six album openings.
    EXPECT_TRUE(dynamic_cast<Tonvale::UI::ControlGamePlayAstralLinkInOpening*>(list[0].Get()));
    EXPECT_TRUE(dynamic_cast<Tonvale::UI::ControlGamePlayLunaticOpening*>(list[1].Get()));
    for (size_t i = 2; i < list.size(); ++i) EXPECT_TRUE(dynamic_cast<Tonvale::UI::ControlGamePlayReziAlbumOpening*>(list[i].Get())) << i;
    for (const auto& opening : list) {  // every clip ships with the content
        auto* animation = dynamic_cast<Tonvale::UI::ControlGamePlayOpeningAnimation*>(opening.Get());
        EXPECT_TRUE(animation && animation->AnimationOpening);
    }
    engine::Destroy(sceneObject.Get());
    host.Step();

    // The loop of Open is written out here, because the openings must be looked at between the
    // steps.
    MakeScene().OnInit(*SingleBag(RestrictionMode::NONE, true));
    std::vector<bool> seen(8, false);
    bool waitedFinished = true;
    for (int i = 0; i < 3000 && !scene->loaded; ++i) {
        platform::HttpClient::Main().WaitForActivity(2);
        host.Step();
        for (size_t t = 0; t < seen.size(); ++t) {
            if (!scene->ControlGamePlayOpening->OpeningList[t]->GetGameObject().ActiveSelf()) continue;
            seen[t] = true;
            // Stays true only if isFinished held on each frame with an opening visible, which is
            // how the field is kept waiting.
            waitedFinished = waitedFinished && scene->isFinished;
        }
    }
    ASSERT_TRUE(scene->loaded);
    std::vector<bool> onlyLunatic(8, false);
    // Comparing the whole list proves both that the lunatic opening showed and that the other
    // seven did not.
    onlyLunatic[static_cast<size_t>(Tonvale::GamePlayOpeningType::LUNATIC)] = true;
    EXPECT_EQ(seen, onlyLunatic);
    EXPECT_TRUE(waitedFinished);
    for (const auto& opening : scene->ControlGamePlayOpening->OpeningList) EXPECT_FALSE(opening->GetGameObject().ActiveSelf());
}

// The player's layout, the game's sticker of a shown skill and the chart's decoration are on the play
// screen, registered stickers first and each in its list order; a hit reaches the player's sticker.
TEST_F(PlayScene, StickersAndDecorationsAreRegisteredForThePlay) {
    ServeSong(20, 10);
    auto& registry = engine::TemplateRegistry::Main();
    // This sticker needs one part more than the common template gives. Its banner starts hidden,
    // so that a hit turning it on can be seen.
    registry.Register("sticker_combo", [](engine::GameObject& root) {
        PlayStickerTemplate<Tonvale::UI::StickerCombo>(root);
        auto banner = engine::GameObject::CreateUI("RectCombo", &root);
        banner->SetActive(false);
        root.GetComponent<Tonvale::UI::StickerCombo>()->RectCombo = engine::RectTransformOf(*banner);
    });
    registry.Register("sticker_noahmacaroon", PlayStickerTemplate<Tonvale::UI::StickerZoveMacaroon>);
    // Registered although it is not expected on the screen, so its absence comes from the scene's
    // choice and not from a missing template.
    registry.Register("sticker_wrenmossattack", PlayStickerTemplate<Tonvale::UI::StickerWrenmossAttack>);
    registry.Register("ingameactiondecoration_bird", [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        root.AddComponent<Tonvale::UI::ControlIngameActionDecorationAprilFoolsDayBird>();
    });
    // The links run by key and pk: the holding below refers to item 1, and the item's key "combo"
    // is the one the preset places and the end of the template name "sticker_combo".
    user->Items = std::make_shared<const std::vector<Tonvale::Models::Item>>(std::vector<Tonvale::Models::Item>{
        Tonvale::Models::Item(tests::ParsedJson(tests::nodes::Item({{"pk", 1}, {"key", "combo"}, {"category", 450}})))});
    user->UserItems = std::make_shared<const std::vector<Tonvale::Models::UserItem>>(std::vector<Tonvale::Models::UserItem>{
        Tonvale::Models::UserItem(tests::ParsedJson(tests::nodes::Holding({{"pk", 1}, {"ItemPk", 1}})))});
    std::vector<Tonvale::Models::UserStickerInfo> presets;
    // The placement is itself a JSON text inside a JSON field, so it stays a quoted string here
    // and is parsed a second time when the layout is read.
    presets.emplace_back(tests::ParsedJson(
        nlohmann::json{{"playDecoPlaceData", R"({"ListInfo":[{"Key":"combo","Layer":true}]})"}, {"presetNumber", 1}}));
    user->UserStickerInfo = std::make_shared<std::vector<Tonvale::Models::UserStickerInfo>>(std::move(presets));
    std::vector<Tonvale::Models::IngameActionByPlayType> records;
    // MapPk ties the decoration to the map in the bag, and the action key "bird" is the end of its
    // template name.
    records.emplace_back(tests::ParsedJson(nlohmann::json{{"pk", 1}, {"MapPk", kMapID}, {"state", 1}, {"ingameActionKey", "bird"},
                                                          {"playType", 0}, {"isTargetExist", false}, {"targetPks", nlohmann::json::array()}}));
    user->IngameActionByPlayTypes = std::make_shared<const std::vector<Tonvale::Models::IngameActionByPlayType>>(std::move(records));
    // The worn skill is the macaroon's, and so is the skill that triggered.
    tests::WearSkill("play.macaron_to_bonus", {{"macaron_to_bonus",
                                                {{"appearPercentage", 50}, {"moneyType", "fragment"}, {"valueType", "amount"}, {"value", 5}}}});
    auto bag = SingleBag();
    Tonvale::Models::Skills skills;
    skills.character = Tonvale::Models::SkillTriggered(true, "skill.rootcharacter.zove.reverse.3", kTrackID, 0);
    bag->AddData("skillTriggered", skills);
    ASSERT_TRUE(Open(bag));

    const auto& stickers = scene->controlIngameStickerManager->ControlStickerList;
    // The combo sticker comes from the player's layout and the macaroon from the shown skill, in
    // that order.
    ASSERT_EQ(stickers.size(), 2u);
    auto* combo = dynamic_cast<Tonvale::UI::StickerCombo*>(stickers[0].Get());
    auto* macaroon = dynamic_cast<Tonvale::UI::StickerZoveMacaroon*>(stickers[1].Get());
    ASSERT_TRUE(combo && macaroon);
    EXPECT_EQ(combo->GetStickerInfo().Key, "combo");
    EXPECT_EQ(macaroon->GetGameObject().Parent(), &scene->UI->RectViewportFront->GetGameObject());
    const auto& decorations = scene->controlIngameActionDecorationManager->ControlIngameActionDecorationList;
    ASSERT_EQ(decorations.size(), 1u);
    EXPECT_EQ(decorations[0]->GetGameObject().Parent(), &scene->UI->RectViewportBack->GetGameObject());
    auto* bird = dynamic_cast<Tonvale::UI::ControlIngameActionDecorationAprilFoolsDayBird*>(decorations[0].Get());
    ASSERT_TRUE(bird);

    const auto& actions = scene->controlIngameActionManager;
    // The macaroon does not listen to hits, so the list holds the combo sticker and then the bird:
    // stickers are registered before decorations.
    ASSERT_EQ(actions.ActionNoteHitList.size(), 2u);
    // The cast gives the interface pointer that the list stores, so both sides compare as the same
    // type.
    EXPECT_EQ(actions.ActionNoteHitList[0].Alive(), static_cast<Tonvale::UI::IIngameActionNoteHit*>(combo));
    EXPECT_EQ(actions.ActionNoteHitList[1].Alive(), static_cast<Tonvale::UI::IIngameActionNoteHit*>(bird));
    ASSERT_EQ(actions.ActionOpeningList.size(), 1u);
    EXPECT_EQ(actions.ActionOpeningList[0].Alive(), static_cast<Tonvale::UI::IIngameActionOpening*>(macaroon));
    ASSERT_EQ(actions.ActionClearList.size(), 1u);
    ASSERT_EQ(actions.ActionNoteMissList.size(), 1u);

    // Checked before and after one hit, so the banner can only have been turned on by the hit
    // passing from OnNoteHit through the list to the sticker.
    EXPECT_FALSE(combo->RectCombo->GetGameObject().ActiveSelf());
    scene->OnNoteHit(Hit());
    EXPECT_TRUE(combo->RectCombo->GetGameObject().ActiveSelf());
}

// The condition node of a worn skill of these keys.
nlohmann::json ConditionObjOf(std::string_view conditionKey) {
    // The node is named after the condition key without its "play." part. Any key other than this
    // one gets the macaron node.
    if (conditionKey == "play.strange_song") return {{"strange_song", {{"appearPercentage", 10}}}};
    return {{"macaron_to_bonus", {{"appearPercentage", 50}, {"moneyType", "fragment"}, {"valueType", "amount"}, {"value", 5}}}};
}

// A skill sticker needs its skill shown on the popup and its condition in effect.
TEST_F(PlayScene, TheSkillStickersFollowTheShownSkillAndItsCondition) {
    ServeSong(20, 10);
    auto& registry = engine::TemplateRegistry::Main();
    registry.Register("sticker_noahmacaroon", PlayStickerTemplate<Tonvale::UI::StickerZoveMacaroon>);
    registry.Register("sticker_wrenmossattack", PlayStickerTemplate<Tonvale::UI::StickerWrenmossAttack>);
    struct Case {
        const char* skill;
        bool shown;
        const char* condition;
        const char* sticker;  // the template placed, or none
    };
    // The first two rows have all they need. The third fails because the skill is not shown, and
    // the last two because the worn condition belongs to the other skill.
    const Case cases[] = {
        {"skill.rootcharacter.zove.reverse.3", true, "play.macaron_to_bonus", "sticker_noahmacaroon"},
        {"skill.rootcharacter.wrenmoss.reverse.3", true, "play.strange_song", "sticker_wrenmossattack"},
        {"skill.rootcharacter.wrenmoss.reverse.3", false, "play.strange_song", nullptr},
        {"skill.rootcharacter.wrenmoss.reverse.3", true, "play.macaron_to_bonus", nullptr},
        {"skill.rootcharacter.zove.reverse.3", true, "play.strange_song", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.skill << (c.shown ? " shown, " : " not shown, ") << c.condition);
        // Removes the skill worn in the previous case, whose condition could otherwise still be in
        // effect.
        user->Skills = nullptr;
        tests::WearSkill(c.condition, ConditionObjOf(c.condition));
        auto bag = SingleBag();
        Tonvale::Models::Skills skills;
        skills.character = Tonvale::Models::SkillTriggered(c.shown, c.skill, kTrackID, 0);
        bag->AddData("skillTriggered", skills);
        ASSERT_TRUE(Open(bag));
        const auto& stickers = scene->controlIngameStickerManager->ControlStickerList;
        if (c.sticker) {
            ASSERT_EQ(stickers.size(), 1u);
            // The placed object bears the name of its template, which identifies the sticker
            // without a cast.
            EXPECT_EQ(stickers[0]->GetGameObject().name, c.sticker);
            EXPECT_EQ(scene->controlIngameActionManager.ActionOpeningList.size(), 1u);
        } else {
            EXPECT_TRUE(stickers.empty());
        }
        engine::Destroy(sceneObject.Get());
        host.Step();
    }
}

// The parameter bag: required keys by play kind, and what absent optional keys leave.
TEST_F(PlayScene, TheParameterBagIsReadByPlayKind) {
    // Returns the message of a rejected bag, or an empty string for one that was accepted. Each
    // call uses a new scene and destroys it on both paths; an exception of another type is not
    // caught and fails the test.
    const auto failure = [&](const std::shared_ptr<SceneParameters>& bag) -> std::string {
        SceneGamePlay& fresh = MakeScene();
        try {
            // Only the reading of the bag is run, so no files need to be served.
            fresh.GetSceneParameters(*bag);
        } catch (const std::invalid_argument& error) {
            engine::Destroy(sceneObject.Get());
            return error.what();
        }
        engine::Destroy(sceneObject.Get());
        return "";
    };
    auto course = SceneParameters::Create();
    course->AddData("playType", PlayType::DARK_AREA)
        .AddData("gameMode", GameMode::NONE)
        .AddData("mode", 3)
        .AddData("sendPackList", std::vector<std::string>{"pack.a"})
        .AddData("courseTracks", std::vector<Tonvale::Models::CourseTrack>{Tonvale::Models::CourseTrack(kMapID)})
        .AddData("PlayId", std::string("play-1"));
    EXPECT_EQ(failure(course), "필수 파라메터가 없습니다. : modesendPackListcourseTracksPlayId");
    // The same bag passes once this key is added, so its absence was the one reason for the
    // rejection.
    course->AddData("pubKey", std::string("key"));
    EXPECT_EQ(failure(course), "");
    auto noKind = SceneParameters::Create();
    noKind->AddData("gameMode", GameMode::NONE);
    // The message names the whole group of keys run together, not just the absent one: gameMode is
    // in the bag, and playType is what is missing. The next case does the same with track and map.
    EXPECT_EQ(failure(noKind), "필수 파라메터가 없습니다. : playTypegameMode");
    auto noMap = SceneParameters::Create();
    noMap->AddData("playType", PlayType::FREE_PLAY).AddData("gameMode", GameMode::NONE).AddData("track", (*user->Tracks)[0]);
    EXPECT_EQ(failure(noMap), "필수 파라메터가 없습니다. : trackmap");
    // This bag is complete for a free play, so the rejection comes from the extra key that this
    // play kind asks for.
    auto zoveFree = SingleBag(RestrictionMode::NONE, false, PlayType::ZOVE_FREE_PLAY);
    EXPECT_EQ(failure(zoveFree), "필수 파라메터가 없습니다. : zovePackID");
    zoveFree->AddData("zovePackID", int64_t{9});
    EXPECT_EQ(failure(zoveFree), "");
    auto zoveCuration = SingleBag(RestrictionMode::NONE, false, PlayType::ZOVE_CURATION);
    zoveCuration->AddData("zovePackID", int64_t{9});
    EXPECT_EQ(failure(zoveCuration), "필수 파라메터가 없습니다. : zoveTrackIDnoahPackID");

    // Optional keys: retry defaults to on, a fixed speed needs its switch, a guest keeps no play token.
    {
        SceneGamePlay& fresh = MakeScene();
        auto bag = SingleBag();
        // The speed is given without its switch, so it is dropped and the value stays 0.
        bag->AddData("fixedSpeedValue", 600).AddData("playToken", std::string("token-1"));
        fresh.GetSceneParameters(*bag);
        EXPECT_TRUE(fresh.retry);
        EXPECT_FALSE(fresh.isFixedSpeed);
        EXPECT_EQ(fresh.fixedSpeedValue, 0);
        EXPECT_EQ(fresh.playToken, "token-1");
        EXPECT_EQ(fresh.currentEventType, Tonvale::EventType::NONE);
        engine::Destroy(sceneObject.Get());
    }
    {
        // The bag holds the same token as before, so its loss is due to the guest flag. The flag
        // is set before the bag is read, as the token is dealt with there.
        user->IsGuest = true;
        SceneGamePlay& fresh = MakeScene();
        auto bag = SingleBag();
        bag->AddData("retry", false).AddData("playToken", std::string("token-1"));
        fresh.GetSceneParameters(*bag);
        // An explicit false is kept; the default applies to a missing key.
        EXPECT_FALSE(fresh.retry);
        EXPECT_TRUE(fresh.playToken.empty());
        engine::Destroy(sceneObject.Get());
        user->IsGuest = false;
    }
}

// Needs no scene, since the function is static and depends on the rate alone. The results are
// rounded up: 33.3 gives 34, 16.7 gives 17 and 8.3 gives 9. The early hit sounds use this length
// as the margin before their note.
TEST(PlaySceneTiming, FrameMillisecondsFollowTheFrameRate) {
    EXPECT_EQ(SceneGamePlay::FrameMilliSecondFor(30), 34);
    EXPECT_EQ(SceneGamePlay::FrameMilliSecondFor(60), 17);
    EXPECT_EQ(SceneGamePlay::FrameMilliSecondFor(120), 9);
}

}  // namespace
