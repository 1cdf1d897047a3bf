// The game start from the song list: the option popup's ready button, the audio download, the play
// start on the loopback server and the switch to a running play with the scene-parameter bag.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>

#include "features/settings/options/ControlPlayOptionWidgets.h"
#include "net/downloads/ApiDownloadTrackMp3.h"
#include "features/songs/ControlPlayEventToggle.h"
#include "features/songs/ControlPlayListReady.h"
#include "features/songs/ControlPlayListScrollView.h"
#include "features/songs/PlayListTrack.h"
#include "features/songs/ScenePlayList.h"
#include "models/catalogue/Map.h"
#include "features/songs/SongWorld.h"
#include "features/songs/popups/PopupDownloadAssets.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupAprilFoolsDayYesNo.h"
#include "frame/popups/PopupBrambulNotice.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/scenes/SceneParameters.h"
#include "frame/scenes/SceneRoot.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Global.h"
#include "engine/base/TimeSpan.h"
#include "engine/core/Clock.h"
#include "net/MetaData.h"
#include "models/catalogue/Track.h"
#include "models/items/RewardItem.h"
#include "models/characters/Skills.h"
#include "net/ApiTestKit.h"
#include "net/ServerHosts.h"
#include "net/User.h"
#include "platform/Files.h"
#include "play/options/PopupGlobalPlayOption2.h"
#include "play/scene/PlaySceneKit.h"
#include "play/scene/SceneGamePlay.h"
#include "support/ParsedJson.h"
#include "support/RecordNodes.h"
#include "tools/content/PngImage.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/ControlPreventTouch.h"

namespace {

using Tonvale::UserConfigs;
using Tonvale::Models::PlayType;
using Tonvale::UI::PopupGlobalPlayOption2;
using Tonvale::UI::PopupManager;
using Tonvale::UI::SceneGamePlay;
using Tonvale::UI::ScenePlayList;
using VodiVoza::UI::SceneManager;

// Plays the start of a game through against the loopback server: song select opens the option
// popup, the ready button starts the flow, and the flow ends in a running play scene or back in
// the popup. The fixture scripts the server's replies, and a test changes the outcome by scripting
// a path again, by caching the audio or by changing the user. Control passes between popups and
// scenes over many frames, so each test steps until the expected popup or scene is there before it
// presses or reads. The results are read from three places: the requests the server recorded, the
// parameter bag and the play scene itself.
std::string StartCoverPng() {
    const auto bytes = Tonvale::Tools::PngImage(4, 4, {200, 10, 10, 255}).EncodePng();
    return std::string(bytes.begin(), bytes.end());
}

// Track 5 ("song", owned, one chart at mode 0) in pack 1; its audio, preview, chart and cover on the
// content host, and the play start on the API.
class GameStart : public apitest::ApiTest {
protected:
    void SetUp() override {
        ApiTest::SetUp();
        playscene::RegisterPlaySkin();
        StartGame();
        // Both hosts point at the loopback server, so content files and API calls land in the same
        // request record.
        Tonvale::ServerHosts::Set(server.BaseUrl(), server.BaseUrl());
        UserConfigs::PlayListFirstPlay.SetValue(false);
        UserConfigs::IsFirstPlayGame.SetValue(false);
        // Makes song select come up on track 5, which OpenOptions checks before it presses
        // anything.
        UserConfigs::PlayListLastTrackID.SetValue(5);
        world.AddPack(1, "pack.oruna", songworld::NormalPack, true, "ORIGINAL_CHARACTER", 1, false, "2024-01-01T00:00:00Z", 1);
        world.AddTrackWithModes(5, 1, "song", {0});
        const tests::TextPairs close = playscene::kClose;
        server.On("GET", "/audfiles/audio.ogg", {200, playscene::OggSeconds(30), "application/octet-stream", close});
        server.On("GET", "/audfiles/preview.ogg", {200, playscene::OggSeconds(1), "application/octet-stream", close});
        server.On("GET", "/mapfiles/chart.bytes", {200, playscene::LateChart(5), "application/octet-stream", close});
        server.On("GET", "/covfiles/cover.png", {200, StartCoverPng(), "image/png", close});
        // The default reply of a start that succeeds. Its skill has trackPk 0 and the play stays
        // on track 5; tests that need a refusal, a delay or another track script this path again.
        server.On("POST", "/api/play/start",
                  apitest::Reply({{"playToken", "play.1"},
                                  {"publicKey", "<RSAKeyValue/>"},
                                  {"skills", {{"character", {{"showSkillOnPopup", false}, {"skillItemKey", "skill.a"}, {"trackPk", 0}, {"option", 0}}}}}}));
    }
    void TearDown() override {
        // The hosts are reset first, while the base class still has its own teardown to do.
        Tonvale::ServerHosts::Reset();
        ApiTest::TearDown();
    }

    // Opens song select on track 5 and its option popup, and steps until the popup is ready.
    PopupGlobalPlayOption2* OpenOptions(bool guest = false, uint8_t permission = 0) {
        // Tests that need more tracks add them to the world before this call, since the user is
        // taken from it here.
        user = world.Publish();
        user->Token = "tok";
        user->IsGuest = guest;
        user->Permission = permission;
        SceneManager::SceneTo<ScenePlayList>(nullptr);
        // The scene is looked up anew on each step because there is none until the switch is done.
        // A press made while touches are still prevented would not test the ready path.
        EXPECT_TRUE(StepUntil([] {
            auto* scene = Current<ScenePlayList>();
            return scene && scene->time > 0.8f && !scene->ControlPreventTouch->IsPreventActive();
        }));
        auto* scene = Current<ScenePlayList>();
        // The ASSERT macros of gtest can't be used in a function that returns a value, so failed
        // waits are recorded with EXPECT and null tells the caller to stop.
        if (!scene || !scene->ControlPlayListScrollView->CurrentPlayListTrack) return nullptr;
        EXPECT_EQ(scene->ControlPlayListScrollView->CurrentPlayListTrack->Track->TrackID, 5);
        scene->OnClickReady(scene->ControlPlayListScrollView->CurrentPlayListTrack);
        EXPECT_TRUE(StepUntil([] {
            auto* options = PopupManager::GetPopupFromOpenPopup<PopupGlobalPlayOption2>();
            return options && !options->EscControl;
        }));
        return PopupManager::GetPopupFromOpenPopup<PopupGlobalPlayOption2>();
    }
    // Writes the file to the path the download itself uses, so the start finds the audio and goes
    // on without the download question. It has to run before the ready button is pressed.
    void CacheAudio() {
        ASSERT_TRUE(platform::Files::WriteAllText(Tonvale::Api::ApiDownloadTrackMp3::CachePath("audio.ogg"), playscene::OggSeconds(30)));
    }
    // Presses the ready button and keeps the bag the start fills.
    std::shared_ptr<VodiVoza::UI::SceneParameters> PressReady(PopupGlobalPlayOption2& options) {
        // The bag is filled as the start goes on, so right after this call it may still lack the
        // server's values; tests read them once the play runs. The shared pointer keeps the bag
        // readable after the scene has changed.
        options.ControlPlayListReady->ButtonReady->onClick.Invoke();
        host.Step();
        return options.param;
    }
    // Steps until the play scene runs its play.
    SceneGamePlay* RunningPlay() {
        // The scene can be current before it has finished loading, so both conditions are needed
        // before its track, chart or cover are read.
        EXPECT_TRUE(StepUntil([] {
            auto* play = Current<SceneGamePlay>();
            return play && play->loaded;
        }, 3000));
        return Current<SceneGamePlay>();
    }
    // Counts from the server's whole record, which spans all passes of a loop unless ClearRequests
    // is called in between.
    std::size_t PlayStarts() const {
        std::size_t count = 0;
        for (const auto& request : server.Requests())
            if (request.Path == "/api/play/start") ++count;
        return count;
    }
    // Keeps a copy of the record in starts, because the returned pointer refers to an element of
    // it and would dangle if the list were local. A second call replaces the list and ends the
    // validity of an earlier pointer. The first matching request is returned, or null when there
    // is none.
    const tests::RecordedRequest* PlayStartRequest() {
        starts = server.Requests();
        for (const auto& request : starts)
            if (request.Path == "/api/play/start") return &request;
        return nullptr;
    }

    // Looks at the topmost popup alone and gives null when that is of another type, so it serves
    // both as a wait condition and as a check that a popup is absent.
    template <class T>
    static T* Top() {
        return dynamic_cast<T*>(PopupManager::GetCurrentPopup());
    }
    // The start ended and left the popup open and usable.
    void ExpectStartLeftThePopupOpen(PopupGlobalPlayOption2& options) {
        // A few frames pass first so that a late scene switch or a closing popup would show up in
        // the checks.
        host.Step(5);
        // Comparing addresses proves that it is the same popup and not one that was opened again.
        EXPECT_EQ(PopupManager::GetPopupFromOpenPopup<PopupGlobalPlayOption2>(), &options);
        EXPECT_FALSE(options.IsEnd);
        // Touches must be let through again, or the player could not press ready a second time.
        EXPECT_FALSE(options.UI->ControlPreventTouch->IsPreventActive());
        EXPECT_EQ(Current<SceneGamePlay>(), nullptr);
    }

    songworld::World world;
    std::shared_ptr<Tonvale::User> user;
    std::vector<tests::RecordedRequest> starts;
};

// The whole road for a signed-in player: the audio is asked for and fetched, the play opens on the
// server, and the play scene gets the bag and runs.
TEST_F(GameStart, ASignedInStartFetchesTheAudioOpensThePlayAndRunsIt) {
    // The audio is not cached here, which is what brings up the download question.
    PopupGlobalPlayOption2* options = OpenOptions();
    ASSERT_NE(options, nullptr);
    const auto bag = PressReady(*options);
    ASSERT_TRUE(bag);
    // Each wait has to come before the press that follows it: the cast gives null until that popup
    // is on top.
    ASSERT_TRUE(StepUntil([] { return dynamic_cast<Tonvale::UI::PopupYesNo*>(PopupManager::GetCurrentPopup()) != nullptr; }));
    EXPECT_EQ(PlayStarts(), 0u);  // nothing is sent before the audio is there
    dynamic_cast<Tonvale::UI::PopupYesNo*>(PopupManager::GetCurrentPopup())->ButtonYes->onClick.Invoke();
    // The end of the download is told by an alert, and the test closes it before it waits for the
    // play.
    ASSERT_TRUE(StepUntil([] { return dynamic_cast<Tonvale::UI::PopupAlert*>(PopupManager::GetCurrentPopup()) != nullptr; }));
    dynamic_cast<Tonvale::UI::PopupAlert*>(PopupManager::GetCurrentPopup())->ButtonOk->onClick.Invoke();

    SceneGamePlay* play = RunningPlay();
    ASSERT_NE(play, nullptr);
    EXPECT_TRUE(std::filesystem::exists(Tonvale::Api::ApiDownloadTrackMp3::CachePath("audio.ogg")));
    // The recorded fields are text, so the numbers are compared as strings. The chart ID follows
    // from the track and the mode: track 5 at mode 0 has chart 50, just as track 6 at mode 2 has
    // chart 62 further down.
    const auto* start = PlayStartRequest();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->Field("playType"), "0");
    EXPECT_EQ(start->Field("trackID"), "5");
    EXPECT_EQ(start->Field("mapID"), "50");
    EXPECT_EQ(start->Field("astralBoostStep"), "0");

    std::string text;
    // Both texts are the ones scripted in SetUp. The reply's publicKey is stored in the bag under
    // the shorter name pubKey.
    EXPECT_TRUE(bag->GetData("playToken", text));
    EXPECT_EQ(text, "play.1");
    EXPECT_TRUE(bag->GetData("pubKey", text));
    EXPECT_EQ(text, "<RSAKeyValue/>");
    Tonvale::Models::Skills skills;
    EXPECT_TRUE(bag->GetData("skillTriggered", skills));
    // Starts as the opposite of the expected value, so a read that leaves the variable alone can't
    // pass. The other tests that read retry do the same.
    bool retry = false;
    EXPECT_TRUE(bag->GetData("retry", retry));
    EXPECT_TRUE(retry);
    Tonvale::SceneRoot root = Tonvale::SceneRoot::NONE;
    EXPECT_TRUE(bag->GetData("sceneRoot", root));
    EXPECT_EQ(root, Tonvale::SceneRoot::SCENE_PLAYLIST);
    EXPECT_TRUE(bag->Contains("coverTexture"));
    // Shows that the scene took over what the start handed on, and not just that the bag held it.
    EXPECT_EQ(play->playType, PlayType::FREE_PLAY);
    EXPECT_EQ(play->playToken, "play.1");
    EXPECT_EQ(play->track.TrackID, 5);
    EXPECT_TRUE(play->TextureCover);
}

// A guest's play sends nothing and may not be retried.
TEST_F(GameStart, AGuestStartsWithoutARequestAndWithoutRetry) {
    // With the audio in place there is no download question to answer, so the play can be awaited
    // directly.
    CacheAudio();
    PopupGlobalPlayOption2* options = OpenOptions(true);
    ASSERT_NE(options, nullptr);
    const auto bag = PressReady(*options);
    ASSERT_NE(RunningPlay(), nullptr);
    // Counted once the play runs, so the whole start is covered.
    EXPECT_EQ(PlayStarts(), 0u);
    // These three values come from the reply to the play start, so without a request the bag must
    // not have them at all.
    EXPECT_FALSE(bag->Contains("playToken"));
    EXPECT_FALSE(bag->Contains("pubKey"));
    EXPECT_FALSE(bag->Contains("skillTriggered"));
    bool retry = true;
    EXPECT_TRUE(bag->GetData("retry", retry));
    EXPECT_FALSE(retry);
}

// An administrator's play is sent and passed as play type 99; its retry comes from the free play.
TEST_F(GameStart, PermissionOneSendsPlayTypeNinetyNine) {
    CacheAudio();
    PopupGlobalPlayOption2* options = OpenOptions(false, 1);
    ASSERT_NE(options, nullptr);
    const auto bag = PressReady(*options);
    ASSERT_NE(RunningPlay(), nullptr);
    // The type is checked twice: as the text 99 in the request and as the enum value in the bag.
    const auto* start = PlayStartRequest();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->Field("playType"), "99");
    // Begins with the type an ordinary play has, so ADMIN can come only from the bag.
    PlayType type = PlayType::FREE_PLAY;
    EXPECT_TRUE(bag->GetData("playType", type));
    EXPECT_EQ(type, PlayType::ADMIN);
    bool retry = false;
    EXPECT_TRUE(bag->GetData("retry", retry));
    EXPECT_TRUE(retry);
}

// With the event on, the start is still sent to the server once, but the play may not be retried.
// The toggle has to be pressed before the ready button, since the start reads the state at that
// point.
TEST_F(GameStart, TheEventToggleTurnsTheRetryOff) {
    CacheAudio();
    PopupGlobalPlayOption2* options = OpenOptions();
    ASSERT_NE(options, nullptr);
    options->ControlPlayListReady->ControlPlayEventToggle->OnClickToggle();
    ASSERT_TRUE(options->ControlPlayListReady->IsEventOn());
    const auto bag = PressReady(*options);
    ASSERT_NE(RunningPlay(), nullptr);
    EXPECT_EQ(PlayStarts(), 1u);
    bool retry = true;
    EXPECT_TRUE(bag->GetData("retry", retry));
    EXPECT_FALSE(retry);
}

// Declining the download, or a download that fails, ends the start before anything is sent.
TEST_F(GameStart, WithoutTheAudioNothingIsSentAndThePopupStaysOpen) {
    // Both passes share one popup. The first opens it and declines; the second takes the popup
    // that is still open, so a decline that left it unusable would fail there.
    for (bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "failed download" : "declined download");
        // Replaces the audio reply from SetUp with a 404 for the second pass alone. The first pass
        // never gets as far as a request for the file.
        if (fails) server.On("GET", "/audfiles/audio.ogg", {404, "gone", "text/plain", playscene::kClose});
        PopupGlobalPlayOption2* options = fails ? PopupManager::GetPopupFromOpenPopup<PopupGlobalPlayOption2>() : OpenOptions();
        ASSERT_NE(options, nullptr);
        PressReady(*options);
        ASSERT_TRUE(StepUntil([] { return Top<Tonvale::UI::PopupYesNo>() != nullptr; }));
        (fails ? Top<Tonvale::UI::PopupYesNo>()->ButtonYes : Top<Tonvale::UI::PopupYesNo>()->ButtonNo)->onClick.Invoke();
        if (fails) {
            // Only the failed download brings an alert; after a decline the option popup comes
            // straight back.
            ASSERT_TRUE(StepUntil([] { return Top<Tonvale::UI::PopupAlert>() != nullptr; }));
            EXPECT_EQ(Top<Tonvale::UI::PopupAlert>()->TxtContent->GetText(), Tonvale::L::Get("scene.message.networkerror"));
            Top<Tonvale::UI::PopupAlert>()->ButtonOk->onClick.Invoke();
        }
        // The question or alert may take some frames to close, so the option popup must be on top
        // again before its state is checked.
        ASSERT_TRUE(StepUntil([&] { return PopupManager::GetCurrentPopup() == options; }));
        ExpectStartLeftThePopupOpen(*options);
        // The record is not cleared between the passes, so zero in the second pass covers both.
        EXPECT_EQ(PlayStarts(), 0u);
    }
}

// Of two costs the player cannot pay, the first is reported; nothing is sent.
TEST_F(GameStart, ACostAboveTheHoldingShowsTheNotEnoughMessageOfTheFirst) {
    CacheAudio();
    PopupGlobalPlayOption2* options = OpenOptions();
    ASSERT_NE(options, nullptr);
    // The order of the two calls decides the result: darkmatter is added first, so the message has
    // to name it and not fragment.
    options->ControlPlayListReady->AddReadyCost(Tonvale::Models::RewardItem("darkmatter", 3));
    options->ControlPlayListReady->AddReadyCost(Tonvale::Models::RewardItem("fragment", 5));
    PressReady(*options);
    ASSERT_TRUE(StepUntil([] { return Top<Tonvale::UI::PopupYesNo>() != nullptr; }));
    const std::string message = Top<Tonvale::UI::PopupYesNo>()->TxtContent->GetText();
    // Searches inside the text, because the message may hold more than this sentence.
    EXPECT_NE(message.find(Tonvale::L::Get("scene.dirodivo.less", Tonvale::L::Get("word.darkmatter"))), std::string::npos);
    // Touches must already be let through while the question is open, not only after it was
    // answered.
    EXPECT_FALSE(options->UI->ControlPreventTouch->IsPreventActive());
    Top<Tonvale::UI::PopupYesNo>()->ButtonNo->onClick.Invoke();
    ASSERT_TRUE(StepUntil([&] { return PopupManager::GetCurrentPopup() == options; }));
    ExpectStartLeftThePopupOpen(*options);
    EXPECT_EQ(PlayStarts(), 0u);
}

// A refused start shows the server's message and a lost connection the network alert.
TEST_F(GameStart, AFailedPlayStartAlertsAndLeavesThePopupOpen) {
    CacheAudio();
    PopupGlobalPlayOption2* options = OpenOptions();
    ASSERT_NE(options, nullptr);
    // The refused pass comes first and leaves the popup open, and the second pass presses the same
    // ready button again.
    for (bool refused : {true, false}) {
        SCOPED_TRACE(refused ? "refused" : "no connection");
        // One reply serves both cases: with refused true the server answers with status 400, with
        // refused false it drops the connection instead of answering.
        tests::ScriptedReply reply = apitest::Reply(nullptr, 400);
        reply.DropConnection = !refused;
        server.On("POST", "/api/play/start", reply);
        PressReady(*options);
        ASSERT_TRUE(StepUntil([] { return Top<Tonvale::UI::PopupAlert>() != nullptr; }, 1500));
        EXPECT_EQ(Top<Tonvale::UI::PopupAlert>()->TxtContent->GetText(),
                  refused ? std::string("server text") : Tonvale::L::Get("scene.message.networkerror"));
        // The reply layer alerts a lost connection as well.
        while (auto* alert = Top<Tonvale::UI::PopupAlert>()) {
            alert->ButtonOk->onClick.Invoke();
            // Gives the closed alert time to go, so that the loop's next look finds another alert
            // or none and does not press the same one again.
            host.Step(3);
        }
        ASSERT_TRUE(StepUntil([&] { return PopupManager::GetCurrentPopup() == options; }));
        ExpectStartLeftThePopupOpen(*options);
    }
}

// While the play start is awaited the loading view shows over the popup; it is gone once the reply came,
// before the play loads, and before a failed start's alert.
TEST_F(GameStart, TheLoadingViewShowsWhileThePlayStartIsPending) {
    CacheAudio();
    PopupGlobalPlayOption2* options = OpenOptions();
    ASSERT_NE(options, nullptr);
    // Refused first: the popup stays open for the start that follows.
    for (bool refused : {true, false}) {
        SCOPED_TRACE(refused ? "refused" : "started");
        // Empties the record so that a count of 1 means the request of this pass. Without it the
        // second wait would end at once on the request of the first.
        server.ClearRequests();
        tests::ScriptedReply reply = refused ? apitest::Reply(nullptr, 400)
                                             : apitest::Reply({{"playToken", "play.1"}, {"publicKey", "<RSAKeyValue/>"}});
        // Half a second between request and reply opens the span in which the loading view can be
        // seen. With an instant reply it could be gone before the check below.
        reply.DelaySeconds = 0.5;
        server.On("POST", "/api/play/start", reply);
        // The view must be hidden before each press, or its showing later would prove nothing
        // about the start.
        EXPECT_FALSE(SceneManager::IsLoading());
        PressReady(*options);
        // The request has been recorded but its reply is still held back, so this is the moment at
        // which the start is pending.
        ASSERT_TRUE(StepUntil([this] { return PlayStarts() == 1; }));
        EXPECT_TRUE(SceneManager::IsLoading()) << "while the start is awaited";
        if (refused) {
            ASSERT_TRUE(StepUntil([] { return Top<Tonvale::UI::PopupAlert>() != nullptr; }, 1500));
            // Checked while the alert is still open, so the view was taken away before the alert
            // and not by closing it.
            EXPECT_FALSE(SceneManager::IsLoading());
            Top<Tonvale::UI::PopupAlert>()->ButtonOk->onClick.Invoke();
            ASSERT_TRUE(StepUntil([&] { return PopupManager::GetCurrentPopup() == options; }));
            ExpectStartLeftThePopupOpen(*options);
        } else {
            // The view must go first; only then is the play awaited, and it is checked once more
            // when the play runs.
            ASSERT_TRUE(StepUntil([] { return !SceneManager::IsLoading(); }, 1500));
            ASSERT_NE(RunningPlay(), nullptr);
            EXPECT_FALSE(SceneManager::IsLoading());
        }
    }
}

// A guest artist's skill moves the play to the artist's track, at a mode that has a chart; a track
// without a chart to play keeps the chosen track and chart.
TEST_F(GameStart, ASkillMovesThePlayToTheArtistsTrackOnlyWhenItHasAChart) {
    // This track has one chart, at mode 2, and its ID is 62.
    world.AddTrackWithModes(6, 1, "artist", {2});   // mode 5 falls back to 2
    world.AddTrackWithModes(7, 1, "no chart", {});  // nothing to play
    // Builds a reply whose skill names the given track, with a token that differs from the default
    // one.
    const auto skillReply = [](int64_t trackPk) {
        return apitest::Reply({{"playToken", "play.2"},
                               {"publicKey", "<RSAKeyValue/>"},
                               {"skills", {{"character", {{"showSkillOnPopup", true},
                                                          {"skillItemKey", "skill.rootcharacter.zoth.reverse.3"},
                                                          {"trackPk", trackPk},
                                                          {"option", 0}}}}}});
    };
    CacheAudio();
    PopupGlobalPlayOption2* options = OpenOptions();
    ASSERT_NE(options, nullptr);
    options->SetTargetMap(0);
    ASSERT_TRUE(options->targetMap);
    // Puts a chart at mode 5 with ID 55 in place of the one just chosen, so that the move to
    // another track has to look for mode 5. ID 55 also tells this chart apart from the track's own
    // chart 50.
    options->targetMap = std::make_shared<Tonvale::Models::Map>(tests::ParsedJson(
        tests::nodes::Map({{"pk", 55}, {"TrackPk", 5}, {"mode", 5}, {"mapFileName", "chart.bytes"}})));
    // Track 7 is tried first because it should change nothing: track 5 and chart 55 stay. After
    // the move to track 6 that could no longer be seen.
    options->SetOtherTrackAndMap(7);
    EXPECT_EQ(options->currentPlayListTrack->Track->TrackID, 5);
    EXPECT_EQ(options->targetMap->MapID(), 55);
    // Track 6 has no chart at mode 5, so the move takes its chart at mode 2: the track becomes 6
    // and the chart 62.
    options->SetOtherTrackAndMap(6);
    EXPECT_EQ(options->currentPlayListTrack->Track->TrackID, 6);
    EXPECT_EQ(options->targetMap->MapID(), 62);

    // Through the start: the reply names track 7, and the play keeps track 5 and its chart.
    server.On("POST", "/api/play/start", skillReply(7));
    // The direct calls above left the popup on track 6. The track and mode are set back to 5 and
    // 0, so that the start begins from an ordinary choice with chart 50.
    auto chosen = std::make_shared<Tonvale::PlayListTrack>(std::make_shared<const Tonvale::Models::Track>((*user->Tracks)[0]));
    ASSERT_EQ(chosen->Track->TrackID, 5);
    options->currentPlayListTrack = chosen;
    options->currentDifficultiMode = 0;
    const auto bag = PressReady(*options);
    SceneGamePlay* play = RunningPlay();
    ASSERT_NE(play, nullptr);
    // Had the skill's track been taken over, the play would carry track 7. Track and chart are
    // both checked, since they have to change together or not at all.
    EXPECT_EQ(play->track.TrackID, 5);
    ASSERT_TRUE(play->currentMap);
    EXPECT_EQ(play->currentMap->MapID(), 50);
}
}  // namespace

namespace {

// The seasonal look of a free play: with the server's window open and a percentage of 0 every start asks,
// and yes puts the look into the bag; a percentage of 100 never asks.
class SeasonalGameStart : public GameStart {
protected:
    // The window runs from one day before to one day after the current time, so it is open
    // whenever the test runs. The call replaces the global metadata as a whole; both tests make it
    // once the popup is open and before they press ready, so the start sees the new values.
    void LookWindow(int32_t percentage) {
        auto meta = std::make_shared<Tonvale::MetaData>();
        const engine::DateTime now = engine::Clock::UtcNow();
        meta->AprilFoolEventOpenTime = now - engine::TimeSpan::FromDays(1);
        meta->AprilFoolEventCloseTime = now + engine::TimeSpan::FromDays(1);
        meta->AprilFoolEventPercentage = percentage;
        Tonvale::Global::SetMetaData(meta);
    }
};

// The look is asked about during the start, so the question has to be answered before the play can
// be awaited.
TEST_F(SeasonalGameStart, AnOpenLookThatAlwaysAppliesAsksAndYesAddsItToThePlay) {
    CacheAudio();
    PopupGlobalPlayOption2* options = OpenOptions();
    ASSERT_NE(options, nullptr);
    LookWindow(0);
    const auto bag = PressReady(*options);
    ASSERT_TRUE(StepUntil([] { return Top<Tonvale::UI::PopupAprilFoolsDayYesNo>() != nullptr; }));
    EXPECT_EQ(Top<Tonvale::UI::PopupAprilFoolsDayYesNo>()->TxtContent->GetText(), Tonvale::L::Get("popup.globalplayoption.aprilfoolsday"));
    // The seasonal question is on top here, and the other notice must not have taken its place.
    EXPECT_EQ(Top<Tonvale::UI::PopupBrambulNotice>(), nullptr) << "no pack play without its pack";
    Top<Tonvale::UI::PopupAprilFoolsDayYesNo>()->ButtonYes->onClick.Invoke();
    ASSERT_NE(RunningPlay(), nullptr);
    // Begins as false, so true can come only from the bag.
    bool look = false;
    EXPECT_TRUE(bag->GetData("isAprilFoolsDay", look));
    EXPECT_TRUE(look);
}

// No button is pressed after ready, so a question that did open would hold the start up and the
// wait for the play would fail.
TEST_F(SeasonalGameStart, ALookThatNeverAppliesDoesNotAsk) {
    CacheAudio();
    PopupGlobalPlayOption2* options = OpenOptions();
    ASSERT_NE(options, nullptr);
    LookWindow(100);
    const auto bag = PressReady(*options);
    ASSERT_NE(RunningPlay(), nullptr);
    // The key must be absent, which is stricter than being there with the value false.
    EXPECT_FALSE(bag->Contains("isAprilFoolsDay"));
}

}  // namespace
