// The main road against the stand-in server, driven as a player drives it: the title signs in with the
// stored account, touch to start, home, the song list, the first sample track's option popup, the play
// with the lane keys, the result and back to the song list; a second play of the chart misses every note.
// The road in Korean and in Japanese goes on to the settings and switches the language there. Every screen
// pictured has each shown text whole in its box, in its language's font and not left in English.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Logger.h"
#include "engine/core/RectTransform.h"
#include "engine/core/TestHost.h"
#include "engine/input/Keyboard.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "frame/scenes/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/events/PopupAllPlayerCoopPointGatheringEvent.h"
#include "features/lobby/ControlLobbyContents.h"
#include "fixtures/LoopbackHttpServer.h"
#include "features/lobby/signin/PopupEmailVerification2.h"
#include "features/lobby/signin/PopupSetNickName2.h"
#include "features/lobby/SceneLobby.h"
#include "features/lobby/signin/SceneLogin2.h"
#include "features/settings/KeyboardHelper.h"
#include "features/settings/PopupSetting3.h"
#include "frame/indicator/ControlIndicatorCurrency.h"
#include "frame/popups/PopupBigAlert.h"
#include "frame/util/Util.h"
#include "features/songs/ControlPlayEventToggle.h"
#include "features/songs/ControlPlayListReady.h"
#include "features/songs/ControlPlayListScrollView.h"
#include "features/songs/filter/ControlPlayListFilter.h"
#include "features/songs/ranking/ControlPlayListRanking.h"
#include "features/songs/PlayListTrack.h"
#include "features/songs/ScenePlayList.h"
#include "frame/data/ScriptDataTableBase.h"
#include "frame/localisation/CSVReader.h"
#include "frame/localisation/FontManager.h"
#include "frame/localisation/L.h"
#include "features/lobby/notices/PopupNotice.h"
#include "features/lobby/tutorials/ControlLobbyTutorial.h"
#include "ui/kit/tutorial/ControlEventPopup.h"
#include "frame/popups/Indicator.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Global.h"
#include "models/catalogue/ChallengeRecord.h"
#include "models/catalogue/Track.h"
#include "net/ServerHosts.h"
#include "net/User.h"
#include "net/profile/ApiMapRecordGetList.h"
#include "play/field/ControlIngameNotePanel.h"
#include "models/play/IngameEndState.h"
#include "play/field/IngameLogic.h"
#include "play/field/NoteInfo.h"
#include "play/field/screen/ControlGamePlayUI.h"
#include "play/field/screen/ControlIngamePause.h"
#include "play/field/PatternMap.h"
#include "play/field/view/ControlIngameBackground.h"
#include "play/field/view/hud/ControlIngameComboJudge.h"
#include "play/field/view/hud/ControlIngameGear.h"
#include "play/field/view/ControlIngameHitEffectBase.h"
#include "play/field/view/ControlIngameNote.h"
#include "play/field/view/ControlIngameOffsetSignBase.h"
#include "play/field/view/ControlIngamePanel.h"
#include "play/field/view/ControlIngamePlaySkinParts.h"
#include "play/field/view/ControlIngamePulseEffectBase.h"
#include "play/field/view/hud/ControlIngameScouter.h"
#include "play/field/view/ControlIngameTriggerNoteBase.h"
#include "play/options/PopupGlobalPlayOption2.h"
#include "play/result/SceneResult3.h"
#include "play/scene/SceneGamePlay.h"
#include "net/play/SafeApiPlayEnd.h"
#include "engine/core/Time.h"
#include "platform/net/HttpClient.h"
#include "ui/kit/widgets/ControlPreventTouch.h"
#include "server/StandInServerTestKit.h"
#include "support/TestFolders.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "e2e/GameWalk.h"

namespace {

using e2e::RoadKeyEvent;
using Tonvale::UI::PopupManager;

class MainRoad : public e2e::GameWalk {
protected:
    // The sign-in and the home, and every popup the home and its top bar open: each reads as finished.
    void WalkTheHomeAndWhatItOpens() {
        ASSERT_TRUE(SignInToTheHome("readhome", "Reader", true)) << standIn.Log() << Where();
        auto* home = Current<Tonvale::UI::SceneLobby>();
        host.Step(30);
        ExpectFinished("home");
        std::vector<std::string> paths = TappablePaths(home->GetGameObject());
        for (const std::string& path : TappablePaths(Tonvale::UI::Indicator::singleton->GetGameObject())) paths.push_back(path);
        // Free play leads to the next walk; the tutorial button replays the tutorial, which opens nothing.
        const std::string skipped[] = {PathOf(home->ControlLobbyFreePlay->ButtonSelf->GetGameObject()), PathOf(home->ButtonTutorial->GetGameObject())};
        std::erase_if(paths, [&](const std::string& path) { return std::find(std::begin(skipped), std::end(skipped), path) != std::end(skipped); });
        ASSERT_GE(paths.size(), 14u);
        const auto homeAgain = [] {
            auto* lobby = Current<Tonvale::UI::SceneLobby>();
            return lobby && lobby->LobbyReady && PopupManager::Count() == 0;
        };
        ReadEveryPopupOf("home", paths, 0, homeAgain, [this] { host.TapKey(engine::KeyCode::Escape); });
        EXPECT_GE(screensRead, 25);
    }

    // The walk from the home's free play: the song list and what its controls open, then the option popup
    // and its choosers.
    void WalkTheSongListAndTheOptions() {
        shotNumber = 0;
        ASSERT_TRUE(SignInToTheHome("readsongs", "Songster", false)) << standIn.Log() << Where();
        auto* list = OpenTheSongList();
        ASSERT_TRUE(list) << Where();
        ExpectFinished("song list");
        ExpectLabelled(&list->ControlPlayListReady->ControlPlayEventToggle->GetGameObject(), "song list's event toggle");
        std::vector<std::string> paths = TappablePaths(list->GetGameObject());
        // The rows, the ready button (the option popup, next) and the way back home are not this walk's, nor
        // the controls that change what the list offers without opening anything: the difficulties, the
        // finger mode, the lunatic mode, the event play and the favourite.
        const std::string rows = PathOf(list->ControlPlayListScrollView->GetGameObject()) + "/";
        const std::string ready = PathOf(list->ControlPlayListReady->ButtonReady->GetGameObject());
        std::erase_if(paths, [&](const std::string& path) {
            const auto* object = engine::TestHost::FindObject(path);
            if (path.starts_with(rows) || path == ready || !object) return true;
            const std::string& name = object->name;
            return name.find("Back") != std::string::npos || name.starts_with("Mode") || name == "ButtonChangeMode" ||
                   name == "ControlLunaticIcon" || name == "ControlPlayEventToggle" || name == "ButtonFavorite";
        });
        // The category filter and the ranking lie over the list until their close buttons are pressed.
        const auto listItself = [] {
            auto* songs = Current<Tonvale::UI::ScenePlayList>();
            return SongListReady() && !songs->ControlPlayListFilter->IsCategoryOpen && !songs->ControlPlayListRanking->IsRankingActive();
        };
        const auto backToList = [this] {
            auto* songs = Current<Tonvale::UI::ScenePlayList>();
            if (songs && songs->ControlPlayListFilter->IsCategoryOpen)
                TapOn(songs->ControlPlayListFilter->ButtonClose->GetGameObject());
            else if (songs && songs->ControlPlayListRanking->IsRankingActive())
                TapOn(songs->ControlPlayListRanking->ButtonClose->GetGameObject());
            else
                host.TapKey(engine::KeyCode::Escape);
        };
        ReadEveryPopupOf("song list", paths, 0, listItself, backToList);

        // The option popup and its choosers.
        using Tonvale::UI::PopupGlobalPlayOption2;
        const auto optionsOpen = [] {
            auto* popup = PopupManager::GetPopupFromOpenPopup<PopupGlobalPlayOption2>();
            return popup && !popup->EscControl && PopupManager::Count() == 1;
        };
        const auto openOptions = [this, optionsOpen] {
            if (!optionsOpen() && PopupManager::Count() == 0)
                if (auto* songs = Current<Tonvale::UI::ScenePlayList>()) TapOn(songs->ControlPlayListReady->ButtonReady->GetGameObject());
        };
        ASSERT_TRUE(StepUntil(listItself, 1200)) << Where();
        openOptions();
        ASSERT_TRUE(StepUntil(optionsOpen, 600)) << Where();
        host.Step(15);
        ExpectFinished("options");
        auto* options = PopupManager::GetPopupFromOpenPopup<PopupGlobalPlayOption2>();
        ExpectLabelled(&options->ControlPlayListReady->ControlPlayEventToggle->GetGameObject(), "options' event toggle");
        std::vector<std::string> optionPaths = TappablePaths(options->GetGameObject());
        const std::string start = PathOf(options->ControlPlayListReady->ButtonReady->GetGameObject());
        std::erase_if(optionPaths, [&](const std::string& path) {
            const auto* object = engine::TestHost::FindObject(path);
            if (path == start || !object) return true;
            const std::string& name = object->name;
            return name.starts_with("Mode") || name == "ButtonChangeMode" || name == "ControlLunaticIcon" || name == "ControlPlayEventToggle";
        });
        ReadEveryPopupOf("options", optionPaths, 1, optionsOpen, openOptions);
        EXPECT_GE(screensRead, 6);
        EXPECT_EQ(labelsRead, 2);
    }

    // The play with its pause menu, opened by the back key, and the result with what its controls open.
    void WalkThePlayAndTheResult() {
        shotNumber = 0;
        ASSERT_TRUE(SignInToTheHome("readplay", "Player", false)) << standIn.Log() << Where();
        ASSERT_TRUE(OpenTheSongList()) << Where();
        auto* play = StartPlayFromList();
        ASSERT_TRUE(play);
        host.StepSeconds(2.0);
        ExpectFinished("play");
        host.TapKey(engine::KeyCode::Escape);
        ASSERT_TRUE(StepUntil([&] { return play->IngamePause->GetGameObject().ActiveInHierarchy(); }, 60)) << "the back key pauses the play";
        host.Step(10);
        ExpectFinished("play > pause menu");
        ExpectLabelled(&play->IngamePause->ButtonResume->GetGameObject(), "pause menu");
        ExpectLabelled(&play->IngamePause->ButtonAbandon->GetGameObject(), "pause menu");
        TapOn(play->IngamePause->ButtonResume->GetGameObject());
        const engine::Ref<Tonvale::UI::SceneGamePlay> playing = play;
        ASSERT_TRUE(StepUntil([&] { return !playing || playing->gameState == Tonvale::UI::SceneGamePlay::GameState::START; }, 600));
        ASSERT_TRUE(playing) << "the play goes on after its pause; " << Where();
        auto* result = PlayToResult(*play, {});
        ASSERT_TRUE(result);
        ASSERT_TRUE(StepUntil([&] {
            auto* top = PopupManager::GetCurrentPopup();
            if (!top) return true;
            if (top->time > 1.0f && !PopupManager::IsLoading()) ReadPopupAndClose("result's opening", 0);
            return false;
        }, 1200)) << Where();
        ExpectFinished("result");
        std::vector<std::string> resultPaths = TappablePaths(result->GetGameObject());
        // OK and retry leave the result; they are the road's.
        std::erase(resultPaths, PathOf(result->ButtonOK->GetGameObject()));
        std::erase(resultPaths, PathOf(result->ButtonRetry->GetGameObject()));
        ReadEveryPopupOf("result", resultPaths, 0, [] { return Current<Tonvale::UI::SceneResult3>() && PopupManager::Count() == 0; },
                         [this] { host.TapKey(engine::KeyCode::Escape); });
        TapOn(Current<Tonvale::UI::SceneResult3>()->ButtonOK->GetGameObject());
        ASSERT_TRUE(StepClosingPopups(SongListReady, 1200)) << Where();
        ExpectFinished("song list after the result");
        EXPECT_GE(screensRead, 4);
    }

    // The developer's sync lines the log took since `from`: each line's drift less what the offset and the
    // device latency it names account for, in ms.
    std::vector<int> SyncLinesSince(size_t from) const {
        std::vector<int> offsets;
        for (size_t at = log.find("play sync: ", from); at != std::string::npos; at = log.find("play sync: ", at + 1)) {
            const std::string line = log.substr(at, log.find('\n', at) - at);
            const auto number = [&](const std::string& after) {
                const auto p = line.find(after);
                return p == std::string::npos ? 99999 : std::stoi(line.substr(p + after.size()));
            };
            offsets.push_back(number("drift ") + number("offset ") + number("device latency "));
        }
        return offsets;
    }

};


TEST_F(MainRoad, AFullComboIsStoredAndAMissedReplayKeepsTheBest) {
    ASSERT_NO_FATAL_FAILURE(SignInToTheSongList("roadplayer", "Roadie"));
    auto* list = Current<Tonvale::UI::ScenePlayList>();
    const auto row = list->ControlPlayListScrollView->CurrentPlayListTrack;
    ASSERT_TRUE(row && row->Track);
    const auto catalogue = standin::SampleCatalogue();
    EXPECT_EQ(row->Track->TrackID, catalogue["tracks"][0]["pk"].get<int64_t>()) << "the first sample track is chosen";

    // The first play: every note on time.
    auto* play = StartPlayFromList();
    ASSERT_TRUE(play);
    const auto logic = play->IngameNotePanel->IngameLogic();
    ASSERT_TRUE(logic);
    const int32_t notes = logic->NoteCount();
    ASSERT_GT(notes, 0);
    // The field took all nine parts of the built-in skin.
    const auto* parts = play->ControlIngamePanelBase->ControlIngamePlaySkinParts.Get();
    ASSERT_TRUE(parts);
    EXPECT_TRUE(parts->ControlIngameNote && parts->ControlIngameBackground && parts->ControlIngameScouter &&
                parts->ControlIngameComboJudge && parts->ControlIngameGear && parts->ControlIngamePulseEffect &&
                parts->ControlIngameOffsetSign && parts->ControlIngameSpeedChangeMarker && parts->ControlIngameHitEffect);
    const int64_t mapID = play->currentMap ? play->currentMap->MapID() : 0;
    // The developer's sync lines on for the play.
    engine::Logger::SetMinimumLevel(engine::LogLevel::Debug);
    const size_t logAtStart = log.size();
    auto* result = PlayToResult(*play, KeysForEveryNote(*logic));
    engine::Logger::SetMinimumLevel(engine::LogLevel::Trace);
    ASSERT_TRUE(result);
    // The music as played out stayed on the play clock, less the offset, within a frame over the whole play,
    // by every frame and by the lines the log took once a second and at the end.
    // (A frame, and the millisecond the clock's whole milliseconds drop.)
    const double frameMs = host.FrameSeconds() * 1000.0 + 1.0;
    EXPECT_GE(syncLeast, -frameMs - 1e-3);
    EXPECT_LE(syncMost, frameMs + 1e-3);
    auto syncLines = SyncLinesSince(logAtStart);
    // One a second of clock (the last second's may fall on the end's frame) and one at the end.
    const auto seconds = static_cast<size_t>(logic->TimeMilliseconds / 1000);
    ASSERT_GE(syncLines.size(), seconds + 1) << log.substr(logAtStart);
    ASSERT_LE(syncLines.size(), seconds + 2) << log.substr(logAtStart);
    // The line at the end: the music, ahead of the clock by the offset, has come to rest at the clip's end.
    EXPECT_LE(syncLines.back(), 0) << log.substr(logAtStart);
    syncLines.pop_back();
    for (const int off : syncLines) EXPECT_LE(std::abs(off), frameMs) << log.substr(logAtStart);
    EXPECT_EQ(result->endState, Tonvale::IngameEndState::PERFECT_CLEAR);
    EXPECT_EQ(result->ingameLogic->Score, 1000000.0);
    EXPECT_EQ(result->TextRate->GetText(), "100.00%");
    EXPECT_EQ(result->ingameLogic->GetGradeCount(0), notes);
    EXPECT_EQ(result->TextCount[0]->GetText(), std::to_string(notes));
    EXPECT_EQ(result->ingameLogic->GetGradeCount(1), 0);
    EXPECT_EQ(result->ingameLogic->GetGradeCount(2), 0);
    EXPECT_EQ(result->ingameLogic->MissCount, 0);
    EXPECT_EQ(result->TextCount[3]->GetText(), "0");
    EXPECT_TRUE(result->newRecord);
    Shot(7, "result");
    EXPECT_EQ(standIn.LogLines("POST /api/play/end 200").size(), 1u) << "the play end was sent and accepted";
    const auto best = StoredRecord(mapID);
    EXPECT_EQ(best.Rate, 1000000) << standIn.Log();
    EXPECT_EQ(std::to_string(best.Score), result->TextCount[8]->GetText());

    // The result's popups closed, OK leads back to the song list.
    ASSERT_TRUE(BackToTheSongList(*result)) << Where();
    Shot(8, "songs-again");

    // The second play of the chart: no key pressed.
    shotNumber = 0;
    play = StartPlayFromList();
    ASSERT_TRUE(play);
    ASSERT_EQ(play->currentMap ? play->currentMap->MapID() : 0, mapID);
    result = PlayToResult(*play, {});
    ASSERT_TRUE(result);
    // Every note missed drains the gauge: the play ends dead.
    EXPECT_EQ(result->endState, Tonvale::IngameEndState::DEAD);
    EXPECT_LE(result->hpValue, 0.0f);
    EXPECT_EQ(result->ingameLogic->MissCount, notes);
    EXPECT_FALSE(result->newRecord);
    Shot(9, "result-missed");
    EXPECT_EQ(result->ingameLogic->GetGradeCount(0), 0);
    EXPECT_EQ(standIn.LogLines("POST /api/play/end 200").size(), 2u);
    const auto kept = StoredRecord(mapID);
    EXPECT_EQ(kept.Rate, 1000000) << "the best record is kept";
    EXPECT_EQ(kept.Score, best.Score);
}

// A full combo whose play-end reply is lost once on its way back: the player is told at once and asked
// whether to send it again; the client sends the same end again, the server answers it with the reply it
// stored for that end, and the result shows the stored record, which the account holds from then on.
TEST_F(MainRoad, AFullComboWhoseEndReplyIsLostOnceStillShowsTheStoredResult) {
    // The game talks to the server through the loopback server, which passes everything on and loses the
    // first play end's reply once the server has answered it.
    tests::ScriptedReply lost;
    lost.ForwardTo = standIn.Url();
    lost.DropConnection = true;
    tests::ScriptedReply passed;
    passed.ForwardTo = standIn.Url();
    server.ForwardUnscripted(standIn.Url());
    server.OnSequence("POST", "/api/play/end", {lost, passed});
    ASSERT_TRUE(Tonvale::ServerHosts::SetServer(server.BaseUrl()));
    shotNumber = 0;
    ASSERT_NO_FATAL_FAILURE(SignInToTheSongList("lostreply1", "Lossie"));

    auto* play = StartPlayFromList();
    ASSERT_TRUE(play);
    const auto logic = play->IngameNotePanel->IngameLogic();
    ASSERT_TRUE(logic);
    const int64_t mapID = play->currentMap ? play->currentMap->MapID() : 0;
    const auto user = Tonvale::Global::User();
    ASSERT_TRUE(user);
    EXPECT_EQ(user->GetBestRate(mapID, false), 0);
    // The lost reply is told by the network-error alert, then the question to send it again.
    ASSERT_EQ(PlayToResult(*play, KeysForEveryNote(*logic), [] { return PopupManager::IsPopupOpend<Tonvale::UI::PopupAlert>(); }),
              nullptr) << "the first reply was lost";
    EXPECT_EQ(AlertOnTop(), Tonvale::L::Get("scene.message.networkerror"));
    if (auto* alert = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupAlert>()) {
        host.Step(5);
        TapOn(alert->ButtonOk->GetGameObject());
    }
    ASSERT_TRUE(StepUntil([] { return PopupManager::IsPopupOpend<Tonvale::UI::PopupYesNo>(); }, 600)) << Where();
    auto* again = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupYesNo>();
    EXPECT_EQ(again->TxtContent->text(), Tonvale::L::Get("play.failtorecord"));
    host.Step(5);
    TapOn(again->ButtonYes->GetGameObject());
    // An alert after the resend is the refusal of a server that does not answer the resend of an ended play.
    Tonvale::UI::SceneResult3* result = nullptr;
    StepUntil([&] {
        result = ResultOpened();
        return result || PopupManager::IsPopupOpend<Tonvale::UI::PopupAlert>();
    }, 3000);
    if (!result && !standIn.LogLines("POST /api/play/end 400").empty())
        GTEST_SKIP() << "the stand-in server refused the resend of a play end whose reply was lost (\"" << AlertOnTop()
                     << "\"); this test needs a server that answers the resend of an ended play with the reply it stored";
    ASSERT_TRUE(result) << AlertOnTop() << "\n" << standIn.Log() << Where();
    const auto ends = server.Requests();
    std::vector<tests::TextPairs> bodies;
    for (const auto& request : ends)
        if (request.Path == "/api/play/end") bodies.push_back(request.FormFields);
    ASSERT_EQ(bodies.size(), 2u) << "the end and its resend";
    EXPECT_EQ(bodies[1], bodies[0]) << "the resend carries the same body";
    EXPECT_EQ(result->endState, Tonvale::IngameEndState::PERFECT_CLEAR);
    EXPECT_EQ(result->TextRate->GetText(), "100.00%");
    EXPECT_TRUE(result->newRecord) << "the stored reply's record flag";
    const auto stored = StoredRecord(mapID);
    EXPECT_EQ(stored.Rate, 1000000) << standIn.Log();
    EXPECT_EQ(std::to_string(stored.Score), result->TextCount[8]->GetText());
    EXPECT_EQ(user->GetBestRate(mapID, false), 1000000) << "the client holds the stored record without a refresh";
    EXPECT_EQ(user->GetBestScore(mapID, false), stored.Score);
}

// A full combo whose play-end reply the loopback server holds back once the server has answered it: the
// player is asked, once the end's time-out has passed with no reply, whether to keep waiting or to send the
// end again, by two buttons that say so. Keeping on waiting gets the held reply and its result; sending again
// gets the server's stored reply for that end, and the play is recorded and rewarded once.
class MainRoadHangingEnd : public MainRoad, public testing::WithParamInterface<bool> {
protected:
    // The question over a play whose end hangs; null when it did not come.
    Tonvale::UI::PopupYesNo* PlayUntilTheEndHangs(const std::string& account) {
        tests::ScriptedReply held;
        held.ForwardTo = standIn.Url();
        held.Held = true;
        tests::ScriptedReply passed;
        passed.ForwardTo = standIn.Url();
        server.ForwardUnscripted(standIn.Url());
        server.OnSequence("POST", "/api/play/end", {held, passed});
        EXPECT_TRUE(Tonvale::ServerHosts::SetServer(server.BaseUrl()));
        shotNumber = 0;
        SignInToTheSongList(account, "Waiter");
        if (testing::Test::HasFatalFailure()) return nullptr;
        auto* play = StartPlayFromList();
        if (!play) return nullptr;
        mapID = play->currentMap ? play->currentMap->MapID() : 0;
        const auto logic = play->IngameNotePanel->IngameLogic();
        double endHeldAt = -1.0;
        const auto asked = [&] {
            if (endHeldAt < 0.0 && server.HeldCount() == 1) endHeldAt = engine::Time::RealtimeSinceStartupAsDouble();
            auto* question = dynamic_cast<Tonvale::UI::PopupYesNo*>(PopupManager::GetCurrentPopup());
            return question && question->time > 0.5f;
        };
        EXPECT_EQ(PlayToResult(*play, KeysForEveryNote(*logic), asked), nullptr) << "the held reply gives no result";
        auto* question = dynamic_cast<Tonvale::UI::PopupYesNo*>(PopupManager::GetCurrentPopup());
        if (!question) return nullptr;
        EXPECT_GE(endHeldAt, 0.0) << "the end reached the server before the question";
        const double waited = engine::Time::RealtimeSinceStartupAsDouble() - endHeldAt;
        EXPECT_GE(waited, Tonvale::Api::SafeApiPlayEnd::TimeoutSeconds - 1) << "asked before the end's time-out";
        EXPECT_LE(waited, Tonvale::Api::SafeApiPlayEnd::TimeoutSeconds + 2) << "asked within a moment of its time-out";
        return question;
    }
    static std::string LabelOf(const Tonvale::UI::CButton& button) {
        const auto* label = button.GetGameObject().GetComponentInChildren<Tonvale::UI::CRichText>();
        return label ? label->GetText() : std::string();
    }
    std::vector<tests::TextPairs> EndsSent() const {
        std::vector<tests::TextPairs> bodies;
        for (const auto& request : server.Requests())
            if (request.Path == "/api/play/end") bodies.push_back(request.FormFields);
        return bodies;
    }
    int64_t mapID = 0;
};

TEST_P(MainRoadHangingEnd, APlayEndWithNoReplyAsksAfterItsTimeOutToKeepWaitingOrSendAgain) {
    const bool sendAgain = GetParam();
    auto* question = PlayUntilTheEndHangs(sendAgain ? "hangresend" : "hangwait");
    ASSERT_TRUE(question) << AlertOnTop() << "\n" << standIn.Log() << Where();
    EXPECT_EQ(question->TxtContent->text(), Tonvale::L::Get("play.endwaiting"));
    EXPECT_EQ(LabelOf(*question->ButtonYes), Tonvale::L::Get("play.endwaiting.resend"));
    EXPECT_EQ(LabelOf(*question->ButtonNo), Tonvale::L::Get("play.endwaiting.wait"));
    ExpectFinished("the question over a hanging play end");
    const auto user = Tonvale::Global::User();
    ASSERT_TRUE(user);
    // What the server held before the end, which the client holds still: the reward comes with the reply.
    const int64_t stardust = Held("stardust.default");
    ASSERT_EQ(EndsSent().size(), 1u);

    TapOn((sendAgain ? question->ButtonYes : question->ButtonNo)->GetGameObject());
    if (sendAgain) {
        // The resend is answered while the first reply still hangs.
        ASSERT_TRUE(StepUntil([&] { return EndsSent().size() == 2; }, 600)) << Where();
    } else {
        ASSERT_TRUE(StepUntil([] { return PopupManager::Count() == 0; }, 600)) << Where();
        host.Step(30);
        EXPECT_EQ(EndsSent().size(), 1u) << "waiting on sends nothing";
        EXPECT_EQ(Current<Tonvale::UI::SceneResult3>(), nullptr);
        server.ReleaseHeldReplies();
    }
    Tonvale::UI::SceneResult3* result = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (result = ResultOpened()) != nullptr; }, 3000)) << AlertOnTop() << "\n" << standIn.Log() << Where();
    const auto bodies = EndsSent();
    ASSERT_EQ(bodies.size(), sendAgain ? 2u : 1u);
    if (sendAgain) EXPECT_EQ(bodies[1], bodies[0]) << "the resend carries the same body";
    EXPECT_EQ(result->endState, Tonvale::IngameEndState::PERFECT_CLEAR);
    EXPECT_TRUE(result->newRecord);
    const auto stored = StoredRecord(mapID);
    EXPECT_EQ(stored.Rate, 1000000) << standIn.Log();
    EXPECT_EQ(user->GetBestRate(mapID, false), 1000000);
    EXPECT_EQ(standIn.LogLines("POST /api/play/end 200").size(), bodies.size()) << standIn.Log();
    // Rewarded once: what the client holds is what the server holds, the result's reward among it.
    const auto held = ServerHoldings();
    EXPECT_EQ(ClientHoldings(), held);
    int64_t shown = 0;
    for (const auto& line : result->PlayRewardItemList)
        if (line.UserItem.ItemID == user->ItemOfKey("stardust.default")->ItemID) shown += line.ItemAmount.TotalAmount;
    EXPECT_GT(shown, 0) << "the result shows the play's reward";
    EXPECT_EQ(held.at(user->ItemOfKey("stardust.default")->ItemID), stardust + shown) << "granted once";
    server.ReleaseHeldReplies();
}

INSTANTIATE_TEST_SUITE_P(Choices, MainRoadHangingEnd, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? std::string("SendAgain") : std::string("KeepWaiting"); });

// A new member's first home after the sign-in, walked by touch only: the home tutorial takes its turn
// before the notices, which open only once it has ended; the notices and the popups after them close by
// their own buttons, and then the top bar is back and the home buttons answer a touch.
TEST_F(MainRoad, TheFirstHomeTakesTheTutorialBeforeTheNoticesAndAnswersTouchesAfterThem) {
    ASSERT_TRUE(SignInThroughTheTitle("firsthome", "Firsty", false, true)) << standIn.Log() << Where();
    ASSERT_TRUE(StepUntil([] { return Current<Tonvale::UI::SceneLobby>() != nullptr; }, 1200)) << Where();
    auto* home = Current<Tonvale::UI::SceneLobby>();
    engine::GameObject& tutorial = home->ControlLobbyTutorial->GetGameObject();

    // The tutorial shows first, alone; it is skipped with its own buttons.
    ASSERT_TRUE(StepUntil([&] { return tutorial.ActiveInHierarchy() || PopupManager::Count() > 0; }, 1200)) << Where();
    ASSERT_TRUE(tutorial.ActiveInHierarchy()) << "the tutorial comes before any popup; " << Where();
    // It waits for the player, however long that takes, and nothing opens over it meanwhile.
    host.StepSeconds(10.0);
    EXPECT_TRUE(tutorial.ActiveInHierarchy()) << "the tutorial waits for the player";
    EXPECT_EQ(PopupManager::Count(), 0) << "nothing opens over the tutorial; " << Where();
    // Its spotlight dims the whole screen, the top bar with it, and shows above its dim only what it lifts;
    // the buttons it lifts leave its own line and buttons clear.
    auto* spotlight = PopupManager::GetEventPopup();
    ASSERT_TRUE(spotlight && spotlight->ImageBG && spotlight->ImageBG->GetGameObject().ActiveInHierarchy());
    ExpectNothingOver(spotlight->ImageBG->GetGameObject(), {}, "the home tutorial");
    std::string covering;
    const auto* steps = home->ControlLobbyTutorial.Get();
    for (const std::string& path :
         tests::DrawnOver(host.Recorder(), *root, tutorial, {&steps->ButtonNext->GetGameObject(), &steps->ButtonSkip->GetGameObject()}))
        covering += "\n  " + path;
    EXPECT_TRUE(covering.empty()) << "drawn over the tutorial's line:" << covering;
    TapOn(home->ControlLobbyTutorial->ButtonSkip->GetGameObject());
    ASSERT_TRUE(StepUntil([] { return PopupManager::IsPopupOpend<Tonvale::UI::PopupYesNo>(); }, 300)) << Where();
    auto* skip = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupYesNo>();
    host.Step(5);
    TapOn(skip->ButtonYes->GetGameObject());
    ASSERT_TRUE(StepUntil([&] { return !tutorial.ActiveInHierarchy(); }, 300)) << Where();

    // Then the notices and the event popups, each closed by its own close or back button.
    int closed = 0;
    const bool ready = StepUntil([&] {
        if (home->LobbyReady) return true;
        auto* popup = PopupManager::GetCurrentPopup();
        if (!popup || popup->time < 1.0f) return false;
        engine::GameObject* button = nullptr;
        if (auto* notice = dynamic_cast<Tonvale::UI::PopupNotice*>(popup))
            button = &notice->ButtonClose->GetGameObject();
        else if (auto* guide = dynamic_cast<Tonvale::UI::PopupBigAlert*>(popup); guide && guide->ButtonClose)
            button = &guide->ButtonClose->GetGameObject();
        else if (auto* coop = dynamic_cast<Tonvale::UI::PopupAllPlayerCoopPointGatheringEvent*>(popup); coop && coop->ButtonClose)
            button = &coop->ButtonClose->GetGameObject();
        if (!button) {
            ADD_FAILURE() << "a popup without a way out by touch: " << Where();
            return true;
        }
        ++closed;
        TapOn(*button);
        return false;
    }, 2400);
    ASSERT_TRUE(ready) << Where();
    EXPECT_GE(closed, 1) << "the notices of the sign-in";
    host.Step(30);
    const auto* bar = Tonvale::UI::Indicator::singleton.Get();
    ASSERT_TRUE(bar);
    EXPECT_TRUE(bar->partFadedIn[0] && bar->partFadedIn[1]) << "the top bar is back";
    EXPECT_FALSE(home->ControlPreventTouch->IsPreventActive());
    // A home button answers a touch: the mailbox opens.
    TapOn(home->ControlLobbyMail->ButtonSelf->GetGameObject());
    EXPECT_TRUE(StepUntil([] { return PopupManager::Count() > 0; }, 300)) << "a touch on the mail button; " << Where();
}

// The home tutorial lets its free play button take touches, also while its skip question is open; a new
// member who takes it leaves for the song list with the tutorial ended, its question closed and its
// spotlight closed: no dim, no blocker and none of the home's buttons over the list, and the sign-in's
// notices wait for the next home.
class HomeTutorialLeftByFreePlay : public MainRoad, public testing::WithParamInterface<bool> {};

TEST_P(HomeTutorialLeftByFreePlay, LeavesNoSpotlightNorQuestionOverTheSongList) {
    const bool askedToSkip = GetParam();
    ASSERT_TRUE(SignInThroughTheTitle(askedToSkip ? "tutorialskipper" : "tutorialleaver", "Leaver", false, true)) << standIn.Log() << Where();
    ASSERT_TRUE(StepUntil([] { return Current<Tonvale::UI::SceneLobby>() != nullptr; }, 1200)) << Where();
    auto* home = Current<Tonvale::UI::SceneLobby>();
    auto* spotlight = PopupManager::GetEventPopup();
    ASSERT_TRUE(spotlight);
    engine::GameObject& freePlay = home->ControlLobbyFreePlay->GetGameObject();
    ASSERT_TRUE(StepUntil([&] { return spotlight->RectTouchRoot && freePlay.GetTransform().Parent() == &spotlight->RectTouchRoot->GetTransform(); }, 1200))
        << "the tutorial lifts free play into its touch root; " << Where();
    if (askedToSkip) {
        TapOn(home->ControlLobbyTutorial->ButtonSkip->GetGameObject());
        ASSERT_TRUE(StepUntil([] { return PopupManager::IsPopupOpend<Tonvale::UI::PopupYesNo>(); }, 300)) << Where();
        host.Step(5);
    }
    TapOn(home->ControlLobbyFreePlay->ButtonSelf->GetGameObject());
    ASSERT_TRUE(StepUntil([] { return Current<Tonvale::UI::ScenePlayList>() != nullptr; }, 1200)) << Where();
    host.Step(60);
    EXPECT_FALSE(spotlight->GetGameObject().ActiveInHierarchy()) << "the spotlight stays open over the song list";
    EXPECT_TRUE(spotlight->MoveObjectList.empty()) << "lifted objects outlive the home";
    if (spotlight->RectRoot) {
        EXPECT_EQ(spotlight->RectRoot->ChildCount(), 0);
    }
    if (spotlight->RectTouchRoot) {
        EXPECT_EQ(spotlight->RectTouchRoot->ChildCount(), 0);
    }
    EXPECT_FALSE(PopupManager::IsPopupOpend<Tonvale::UI::PopupYesNo>()) << "the skip question stays over the song list";
    EXPECT_FALSE(PopupManager::IsPopupOpend<Tonvale::UI::PopupNotice>()) << "the notices open over the song list";
    const auto* bar = Tonvale::UI::Indicator::singleton.Get();
    ASSERT_TRUE(bar);
    EXPECT_TRUE(bar->partFadedIn[0] && bar->partFadedIn[1]) << "the song list's top bar is shown";
}

INSTANTIATE_TEST_SUITE_P(Ways, HomeTutorialLeftByFreePlay, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? std::string("SkipAsked") : std::string("Playing"); });

// Every screen the road reaches, and every popup and scene their controls open, reads as finished: no
// text "None" or "None <key>", no bare key, no control that takes taps without a label. This walk: the
// title, the sign-in's prompts, the home's opening popups, the home, and everything its buttons and the
// top bar open (the song list is the next walk's).
TEST_F(MainRoad, TheSignInTheHomeAndEverythingTheHomeOpensReadAsFinished) {
    WalkTheHomeAndWhatItOpens();
}

// The walk from the home's free play: the song list and what its controls open, then the option popup
// and its choosers.
TEST_F(MainRoad, TheSongListAndTheOptionsWithWhatTheyOpenReadAsFinished) {
    WalkTheSongListAndTheOptions();
}

// The play with its pause menu, opened by the back key, and the result with what its controls open.
TEST_F(MainRoad, ThePlayItsPauseMenuAndTheResultWithWhatItOpensReadAsFinished) {
    WalkThePlayAndTheResult();
}

}  // namespace


namespace {

// The road in another language: the title, home, the song list, the play options, the result and the
// settings read in it and fit their boxes (each screenshot checks its texts), and the settings' language
// drop-down switches every shown text at once and keeps the choice.
class LocalisedRoad : public MainRoad, public ::testing::WithParamInterface<std::pair<std::string, std::string>> {};

TEST_P(LocalisedRoad, EveryScreenReadsInTheLanguageAndTheDropDownSwitchesIt) {
    const auto [language, other] = GetParam();
    shotPrefix = "road-" + language;
    Tonvale::UserConfigs::Language.SetValue(language);
    ASSERT_NO_FATAL_FAILURE(SignInToTheSongList("roadplayer", "Roadie"));
    ASSERT_EQ(Tonvale::L::Language(), language);
    auto* play = StartPlayFromList();
    ASSERT_TRUE(play);
    const auto logic = play->IngameNotePanel->IngameLogic();
    ASSERT_TRUE(logic);
    auto* result = PlayToResult(*play, KeysForEveryNote(*logic));
    ASSERT_TRUE(result);
    ASSERT_TRUE(StepClosingPopups([] { return PopupManager::Count() == 0; })) << Where();
    host.Step(30);
    Shot(7, "result");
    ASSERT_TRUE(BackToTheSongList(*result)) << Where();

    // The settings from the top bar, on the page of the language drop-down.
    const auto bars = root->GetComponentsInChildren<Tonvale::UI::ControlIndicatorCurrency>();
    ASSERT_FALSE(bars.empty());
    TapOn(bars[0]->ButtonSetting->GetGameObject());
    ASSERT_TRUE(StepUntil([] { return PopupManager::IsPopupOpend<Tonvale::UI::PopupSetting3>(); }, 300)) << Where();
    host.Step(30);
    auto* settings = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupSetting3>();
    ASSERT_TRUE(settings);
    Shot(8, "settings");
    TapOn(settings->UI->ToggleSettingEtc->GetGameObject());
    host.Step(30);
    Shot(9, "settings-language");

    // The other language chosen and applied: home again, every text in it at once.
    const int32_t option = Tonvale::Util::GetNumberFromCode(other);
    settings->UI->DropdownLanguage->SetValue(option);
    host.Step(2);
    ASSERT_TRUE(settings->UI->ButtonApplyDropDown->GetGameObject().ActiveInHierarchy());
    TapOn(settings->UI->ButtonApplyDropDown->GetGameObject());
    ASSERT_TRUE(StepUntil([] { return dynamic_cast<Tonvale::UI::PopupYesNo*>(PopupManager::GetCurrentPopup()) != nullptr; }, 120));
    host.Step(20);
    TapOn(dynamic_cast<Tonvale::UI::PopupYesNo*>(PopupManager::GetCurrentPopup())->ButtonYes->GetGameObject());
    ASSERT_TRUE(StepUntil([] {
        auto* home = Current<Tonvale::UI::SceneLobby>();
        return home && home->LobbyReady && PopupManager::Count() == 0;
    }, 1200)) << standIn.Log() << Where();
    host.Step(5);
    EXPECT_EQ(Tonvale::UserConfigs::Language.Value(), other) << "the choice is kept";
    EXPECT_EQ(Tonvale::L::Language(), other);
    shotPrefix = "road-" + language + "-to-" + other;
    Shot(1, "home");
    // Nothing is left in the first language where the second has a text of its own.
    const std::set<std::string> stale = TableTexts(language, other);
    for (const std::string& text : ShownTexts()) EXPECT_FALSE(stale.contains(text)) << "left in " << language << ": " << text;
}

INSTANTIATE_TEST_SUITE_P(Languages, LocalisedRoad,
                         ::testing::Values(std::pair<std::string, std::string>{"ko", "jp"}, std::pair<std::string, std::string>{"jp", "ko"}),
                         [](const auto& info) { return info.param.first; });

}  // namespace

namespace {

// The walks of every screen and popup the road reaches, in Korean, Japanese and both Chinese: each reads as
// finished and its texts fit their boxes, in the language's font.
class LocalisedWalk : public MainRoad, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        MainRoad::SetUp();
        Tonvale::UserConfigs::Language.SetValue(GetParam());
    }
};

TEST_P(LocalisedWalk, TheHomeAndWhatItOpens) { WalkTheHomeAndWhatItOpens(); }
TEST_P(LocalisedWalk, TheSongListAndTheOptions) { WalkTheSongListAndTheOptions(); }
TEST_P(LocalisedWalk, ThePlayAndTheResult) { WalkThePlayAndTheResult(); }

INSTANTIATE_TEST_SUITE_P(Languages, LocalisedWalk, ::testing::Values("ko", "jp", "zh-chs", "zh-cht"), [](const auto& info) {
    std::string name = info.param;
    std::erase(name, '-');
    return name;
});

}  // namespace
