#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Ref.h"
#include "features/lobby/SceneLobby.h"
#include "features/songs/ScenePlayList.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/scenes/SceneManager.h"
#include "frame/scenes/SceneRoot.h"
#include "frame/tasks/LoomTask.h"
#include "models/play/PlayType.h"
#include "models/account/UserProfile.h"
#include "models/catalogue/ChallengeRecord.h"
#include "net/ApiTestKit.h"
#include "net/ServerHosts.h"
#include "net/WebRequest.h"
#include "play/field/ControlIngameNotePanel.h"
#include "play/field/IngameLogic.h"
#include "models/play/IngameEndState.h"
#include "play/field/screen/ControlGameOver.h"
#include "play/field/screen/ControlIngamePause.h"
#include "play/result/SceneResult3.h"
#include "play/scene/PlaySceneInTheGame.h"
#include "play/scene/SceneGamePlay.h"
#include "support/ParsedJson.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"
#include "support/TestRsaKey.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"

namespace {

using playscene::LastOpenedBag;
using Tonvale::UI::PopupAlert;
using Tonvale::UI::PopupManager;
using Tonvale::UI::PopupYesNo;
using Tonvale::IngameEndState;
using Tonvale::SceneRoot;
using Tonvale::Models::PlayType;
using Tonvale::UI::SceneGamePlay;
using VodiVoza::UI::SceneManager;

// The end of a play inside the game: the screens after it are probes that note their bag.
class PlaySceneEnd : public playscene::InTheGame {
protected:
    void SetUp() override {
        InTheGame::SetUp();
        playscene::ProbeScene<Tonvale::UI::SceneResult3>();
        playscene::ProbeScene<Tonvale::UI::ScenePlayList>();
        playscene::ProbeScene<Tonvale::UI::SceneLobby>();
        ServeSong(60, 20);
    }

    static void End(SceneGamePlay& scene, IngameEndState endState, bool isDead = false) {
        VodiVoza::LoomTaskExtension::Run(scene.Exit(endState, isDead), VodiVoza::LoomTaskLevel::LEVEL_1);
    }
    template <class T>
    bool ReachedProbe() {
        return StepUntil([] { return LastOpenedBag().has_value() && SceneManager::IsCurrentSceneVisited<T>(); });
    }
    // The API on the loopback server too (it is unreachable otherwise).
    void RecordOnTheServer() { Tonvale::ServerHosts::Set(server.BaseUrl(), server.BaseUrl()); }
    // A signed-in player's play with the token and the key of its start.
    std::shared_ptr<VodiVoza::UI::SceneParameters> SignedInBag(SceneRoot root, PlayType playType = PlayType::FREE_PLAY) {
        auto bag = Bag(root, playType);
        bag->AddData("playToken", std::string("play.1")).AddData("pubKey", tests::TestRsaKey::Shared().PublicXml());
        return bag;
    }
    // The reply layer's alert of a send that got no readable reply, closed as the player closes it; false
    // when it did not open, or a question came before it was closed.
    bool CloseTheNetworkErrorAlert() {
        if (!StepUntil([] { return PopupManager::GetPopupFromOpenPopup<PopupAlert>() != nullptr; })) return false;
        auto* alert = PopupManager::GetPopupFromOpenPopup<PopupAlert>();
        EXPECT_EQ(alert->TxtContent->text(), Tonvale::L::Get("scene.message.networkerror"));
        EXPECT_EQ(PopupManager::Count(), 1) << "one alert, and no question over it";
        alert->ButtonOk->onClick.Invoke();
        return StepUntil([] { return PopupManager::GetPopupFromOpenPopup<PopupAlert>() == nullptr; });
    }
    // The resend question once it shows, alone.
    PopupYesNo* ResendQuestion() {
        if (!StepUntil([] { return PopupManager::GetPopupFromOpenPopup<PopupYesNo>() != nullptr; })) return nullptr;
        auto* question = PopupManager::GetPopupFromOpenPopup<PopupYesNo>();
        EXPECT_EQ(question->TxtContent->text(), Tonvale::L::Get("play.failtorecord"));
        EXPECT_EQ(PopupManager::Count(), 1) << "no alert left under the question";
        EXPECT_FALSE(SceneManager::IsLoading()) << "the question is not covered";
        return question;
    }
    // A failed send's alert closed, then its resend question answered; false when either did not come.
    bool AnswerTheResend(bool resend) {
        if (!CloseTheNetworkErrorAlert()) return false;
        PopupYesNo* question = ResendQuestion();
        if (question == nullptr) return false;
        (resend ? question->ButtonYes : question->ButtonNo)->onClick.Invoke();
        return StepUntil([] { return PopupManager::GetPopupFromOpenPopup<PopupYesNo>() == nullptr; });
    }
    size_t PlayEndRequests() const {
        size_t count = 0;
        for (const auto& request : server.Requests())
            if (request.Path.rfind("/api/play/end", 0) == 0 || request.Path.rfind("/api/adplay/end", 0) == 0) ++count;
        return count;
    }
};

// A guest's play, an administrator's play and an event play go to the result without a request:
// no new record, no experience; only the guest's bag asks for the interstitial.
TEST_F(PlaySceneEnd, PlaysWhoseEndIsNotSentReachTheResultWithoutARequest) {
    struct Case {
        const char* name;
        bool guest;
        PlayType playType;
    };
    const Case cases[] = {{"guest", true, PlayType::FREE_PLAY}, {"admin", false, PlayType::ADMIN}, {"event", false, PlayType::EVENT_PLAY}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        user->IsGuest = c.guest;
        LastOpenedBag().reset();
        SceneGamePlay* scene = Started(Bag(SceneRoot::SCENE_PLAYLIST, c.playType));
        ASSERT_NE(scene, nullptr);
        // The play holds the audio device's short buffers, and the result gives them back.
        EXPECT_TRUE(engine::AudioMixer::IsLowLatencyHeld());
        End(*scene, IngameEndState::CLEAR);
        ASSERT_TRUE(ReachedProbe<Tonvale::UI::SceneResult3>());
        EXPECT_FALSE(engine::AudioMixer::IsLowLatencyHeld());
        const playscene::OpenedBag& bag = *LastOpenedBag();
        EXPECT_EQ(bag.endState, IngameEndState::CLEAR);
        EXPECT_EQ(bag.newRecord, false);
        EXPECT_FALSE(bag.hasExp);
        EXPECT_EQ(bag.mapID, 51);
        EXPECT_EQ(bag.showInterstitial, c.guest ? std::optional<bool>(true) : std::nullopt);
        EXPECT_FALSE(bag.playToken.has_value());
        EXPECT_EQ(PlayEndRequests(), 0u);
    }
}

// ABANDON on the game-over panel: back to the song list with the result bag when the play came from
// there, to the lobby with no bag when it came from the lobby.
TEST_F(PlaySceneEnd, AbandonAfterAGameOverReturnsToTheScreenOfTheRoot) {
    user->IsGuest = true;
    SceneGamePlay* scene = Started(Bag(SceneRoot::SCENE_PLAYLIST));
    ASSERT_NE(scene, nullptr);
    scene->gameOver();
    scene->IngameGameOver->ButtonAbandon->onClick.Invoke();
    ASSERT_TRUE(ReachedProbe<Tonvale::UI::ScenePlayList>());
    EXPECT_TRUE(LastOpenedBag()->keys);
    EXPECT_EQ(LastOpenedBag()->endState, IngameEndState::ABANDON);

    LastOpenedBag().reset();
    scene = Started(Bag(SceneRoot::SCENE_LOBBY));
    ASSERT_NE(scene, nullptr);
    scene->gameOver();
    scene->IngameGameOver->ButtonAbandon->onClick.Invoke();
    ASSERT_TRUE(ReachedProbe<Tonvale::UI::SceneLobby>());
    EXPECT_FALSE(LastOpenedBag()->keys);
}

// RETRY from the pause panel starts the play again in a new scene; a guest's retry has no token.
TEST_F(PlaySceneEnd, RetryStartsThePlayAgain) {
    user->IsGuest = true;
    SceneGamePlay* scene = Started(Bag(SceneRoot::SCENE_PLAYLIST));
    ASSERT_NE(scene, nullptr);
    scene->isPaused.SetValue(true);
    const engine::Ref<SceneGamePlay> first(scene);
    scene->IngamePause->ButtonRetry->onClick.Invoke();
    SceneGamePlay* again = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        again = Current<SceneGamePlay>();
        return !first && again != nullptr && again->loaded;
    }));
    EXPECT_TRUE(again->playToken.empty());
    EXPECT_EQ(again->sceneRoot, SceneRoot::SCENE_PLAYLIST);
    EXPECT_EQ(again->gameState, SceneGamePlay::GameState::START);
}

// A signed-in play is recorded with the play's token and key before the result; the reply's record
// flag goes into the bag.
TEST_F(PlaySceneEnd, ARecordedPlayPostsItsEndAndTakesOverTheReply) {
    RecordOnTheServer();
    server.On("POST", "/api/play/end", apitest::Reply({{"isNewRecord", true}}));
    SceneGamePlay* scene = Started(SignedInBag(SceneRoot::SCENE_PLAYLIST));
    ASSERT_NE(scene, nullptr);
    End(*scene, IngameEndState::CLEAR);
    ASSERT_TRUE(ReachedProbe<Tonvale::UI::SceneResult3>());
    EXPECT_EQ(LastOpenedBag()->endState, IngameEndState::CLEAR);
    EXPECT_EQ(LastOpenedBag()->newRecord, true);
    ASSERT_EQ(PlayEndRequests(), 1u);
    const tests::RecordedRequest posted = server.LastRequest();
    EXPECT_EQ(posted.Path, "/api/play/end");
    EXPECT_FALSE(posted.Field("userPlayData").empty());
    EXPECT_FALSE(posted.Field("encryptedKey").empty());
    EXPECT_FALSE(posted.Field("encryptedIV").empty());
}

// A new best record replaces the user's after the bag took the old best; a changed astral rating that
// the profile shows goes into the profile.
TEST_F(PlaySceneEnd, ABestRecordAndARatingOfTheReplyUpdateTheUser) {
    RecordOnTheServer();
    user->BestMapRecords = tests::nodes::Records<Tonvale::Models::ChallengeRecord>(
        R"([{"MapPk": 51, "TrackPk": 5, "score": 30000, "rate": 900000}])", tests::nodes::ChallengeRecord);
    user->SetProfile(std::make_shared<Tonvale::Models::UserProfile>(
        tests::ParsedJson(tests::nodes::UserProfile({{"thumbAstralRating", 10.0}, {"showThumbRating", 1}}))));
    server.On("POST", "/api/play/end",
              apitest::Reply({{"bestRecord", tests::nodes::ChallengeRecord({{"MapPk", 51}, {"TrackPk", 5}, {"score", 41850}, {"rate", 990000}})},
                              {"isNewRecord", true},
                              {"thumbAstralRating", 12.5},
                              {"multiAstralRating", 3.25}}));
    SceneGamePlay* scene = Started(SignedInBag(SceneRoot::SCENE_PLAYLIST));
    ASSERT_NE(scene, nullptr);
    End(*scene, IngameEndState::FULLCOMBO_CLEAR);
    ASSERT_TRUE(ReachedProbe<Tonvale::UI::SceneResult3>());
    EXPECT_EQ(LastOpenedBag()->newRecord, true);
    EXPECT_EQ(LastOpenedBag()->lastScore, 30000);
    EXPECT_EQ(LastOpenedBag()->lastRate, 900000);
    EXPECT_EQ(user->GetBestScore(51, false), 41850);
    EXPECT_EQ(user->GetBestRate(51, false), 990000);
    EXPECT_FLOAT_EQ(user->Profile()->ThumbAstralRating, 12.5f);
    EXPECT_FLOAT_EQ(user->Profile()->MultiAstralRating, 3.25f);
}

// A reply that leaves the ratings out keeps the profile's: it does not read them as zero.
TEST_F(PlaySceneEnd, AReplyWithoutRatingsKeepsTheProfilesRatings) {
    RecordOnTheServer();
    user->SetProfile(std::make_shared<Tonvale::Models::UserProfile>(tests::ParsedJson(tests::nodes::UserProfile(
        {{"thumbAstralRating", 10.0}, {"multiAstralRating", 7.5}, {"showThumbRating", 1}, {"showMultiRating", 1}}))));
    server.On("POST", "/api/play/end", apitest::Reply({{"isNewRecord", false}}));
    SceneGamePlay* scene = Started(SignedInBag(SceneRoot::SCENE_PLAYLIST));
    ASSERT_NE(scene, nullptr);
    End(*scene, IngameEndState::CLEAR);
    ASSERT_TRUE(ReachedProbe<Tonvale::UI::SceneResult3>());
    EXPECT_FLOAT_EQ(user->Profile()->ThumbAstralRating, 10.0f);
    EXPECT_FLOAT_EQ(user->Profile()->MultiAstralRating, 7.5f);
}

// RETRY after a recorded play starts the next play with the token of the reply.
TEST_F(PlaySceneEnd, ARetryStartsTheNextPlayWithTheReplysToken) {
    RecordOnTheServer();
    server.On("POST", "/api/play/end", apitest::Reply({{"playToken", "play.next"}}));
    SceneGamePlay* scene = Started(SignedInBag(SceneRoot::SCENE_PLAYLIST));
    ASSERT_NE(scene, nullptr);
    const engine::Ref<SceneGamePlay> first(scene);
    scene->isPaused.SetValue(true);
    scene->IngamePause->ButtonRetry->onClick.Invoke();
    SceneGamePlay* again = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        again = Current<SceneGamePlay>();
        return !first && again != nullptr && again->loaded;
    }));
    EXPECT_EQ(again->playToken, "play.next");
    EXPECT_EQ(again->pubKey, tests::TestRsaKey::Shared().PublicXml());
}

// Without a connection the player is asked to resend, as often as the answer is yes; no ends the play
// as ABANDON, also after a RETRY, and a second end meanwhile changes nothing.
TEST_F(PlaySceneEnd, WithoutAConnectionTheResendIsAskedAndNoAbandons) {
    for (IngameEndState endState : {IngameEndState::CLEAR, IngameEndState::RETRY}) {
        SCOPED_TRACE(static_cast<int>(endState));
        LastOpenedBag().reset();
        SceneGamePlay* scene = Started(SignedInBag(SceneRoot::SCENE_PLAYLIST));
        ASSERT_NE(scene, nullptr);
        End(*scene, endState);
        End(*scene, IngameEndState::DEAD);
        ASSERT_TRUE(AnswerTheResend(true));
        ASSERT_TRUE(AnswerTheResend(false));
        ASSERT_TRUE(ReachedProbe<Tonvale::UI::ScenePlayList>());
        EXPECT_EQ(LastOpenedBag()->endState, IngameEndState::ABANDON);
        EXPECT_EQ(LastOpenedBag()->newRecord, false);
        EXPECT_EQ(PopupManager::Count(), 0);
    }
}

// A play end whose reply is lost on the way is told at once; sent again, with the same body, the server's
// answer to that, the stored reply of the end, opens the result with the stored record as if the first had
// come.
TEST_F(PlaySceneEnd, AnEndWhoseReplyIsLostIsSentAgainAndTheStoredReplyOpensTheResult) {
    RecordOnTheServer();
    user->BestMapRecords = tests::nodes::Records<Tonvale::Models::ChallengeRecord>(
        R"([{"MapPk": 51, "TrackPk": 5, "score": 30000, "rate": 900000}])", tests::nodes::ChallengeRecord);
    const tests::ScriptedReply stored = apitest::Reply(
        {{"bestRecord", tests::nodes::ChallengeRecord({{"MapPk", 51}, {"TrackPk", 5}, {"score", 41850}, {"rate", 990000}})},
         {"isNewRecord", true}});
    tests::ScriptedReply lost = stored;
    lost.DropConnection = true;
    server.OnSequence("POST", "/api/play/end", {lost, stored});
    SceneGamePlay* scene = Started(SignedInBag(SceneRoot::SCENE_PLAYLIST));
    ASSERT_NE(scene, nullptr);
    End(*scene, IngameEndState::CLEAR);
    ASSERT_TRUE(AnswerTheResend(true));
    ASSERT_TRUE(ReachedProbe<Tonvale::UI::SceneResult3>());
    EXPECT_EQ(LastOpenedBag()->endState, IngameEndState::CLEAR);
    EXPECT_EQ(LastOpenedBag()->newRecord, true);
    EXPECT_EQ(LastOpenedBag()->lastScore, 30000);
    EXPECT_EQ(user->GetBestScore(51, false), 41850);
    EXPECT_EQ(user->GetBestRate(51, false), 990000);
    const auto requests = server.Requests();
    std::vector<tests::TextPairs> bodies;
    for (const auto& request : requests)
        if (request.Path == "/api/play/end") bodies.push_back(request.FormFields);
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(bodies[1], bodies[0]) << "the resend carries the same encrypted body";
    EXPECT_EQ(PopupManager::Count(), 0);
}

// A reply that is no envelope (an error page, an empty error, bytes that are not JSON, JSON that is not
// the envelope) is a network failure of the end, not the server's refusal: the reply layer's
// network-error alert, then the resend question, and a resend that is answered opens the result.
TEST_F(PlaySceneEnd, AnUnreadableReplyIsANetworkFailureAndTheEndIsOfferedAgain) {
    RecordOnTheServer();
    struct Case {
        const char* name;
        tests::ScriptedReply reply;
    };
    const Case cases[] = {
        {"HTML 500", {500, "<html><body><h1>Internal Server Error</h1></body></html>", "text/html"}},
        {"502 without a body", {502, "", "text/html"}},
        {"200 of bytes", {200, "\x1f\x8b\x08 no JSON", "application/octet-stream"}},
        {"200 that is no envelope", {200, R"({"isNewRecord": true})", "application/json"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LastOpenedBag().reset();
        server.OnSequence("POST", "/api/play/end", {c.reply, apitest::Reply({{"isNewRecord", true}})});
        SceneGamePlay* scene = Started(SignedInBag(SceneRoot::SCENE_LOBBY));
        ASSERT_NE(scene, nullptr);
        End(*scene, IngameEndState::CLEAR);
        ASSERT_TRUE(AnswerTheResend(true));
        ASSERT_TRUE(ReachedProbe<Tonvale::UI::SceneResult3>());
        EXPECT_EQ(LastOpenedBag()->endState, IngameEndState::CLEAR);
        EXPECT_EQ(LastOpenedBag()->newRecord, true);
        EXPECT_EQ(PopupManager::Count(), 0);
    }
}

// A server error is a network failure of the end even when its envelope reads: the resend question comes
// at once (the reply raised no alert), and the answered resend opens the result.
TEST_F(PlaySceneEnd, AServerErrorWithItsEnvelopeIsOfferedAgain) {
    RecordOnTheServer();
    server.OnSequence("POST", "/api/play/end", {apitest::Reply(nullptr, 500), apitest::Reply({{"isNewRecord", true}})});
    SceneGamePlay* scene = Started(SignedInBag(SceneRoot::SCENE_LOBBY));
    ASSERT_NE(scene, nullptr);
    End(*scene, IngameEndState::CLEAR);
    PopupYesNo* question = ResendQuestion();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(PopupManager::GetPopupFromOpenPopup<PopupAlert>(), nullptr);
    question->ButtonYes->onClick.Invoke();
    ASSERT_TRUE(ReachedProbe<Tonvale::UI::SceneResult3>());
    EXPECT_EQ(LastOpenedBag()->newRecord, true);
    EXPECT_EQ(PlayEndRequests(), 2u);
    EXPECT_EQ(PopupManager::Count(), 0);
}

// Every failed send shows one network-error alert, closed before its question: after failed resends the
// result opens with no alert left over it.
TEST_F(PlaySceneEnd, EachFailedSendShowsOneAlertAndNoneOutlivesItsQuestion) {
    RecordOnTheServer();
    constexpr int failedSends = 3;
    tests::ScriptedReply lost = apitest::Reply({{"isNewRecord", true}});
    lost.DropConnection = true;
    // One attempt a send: the player is asked after each lost reply, not after four.
    std::vector<tests::ScriptedReply> replies(failedSends, lost);
    replies.push_back(apitest::Reply({{"isNewRecord", true}}));
    server.OnSequence("POST", "/api/play/end", replies);
    SceneGamePlay* scene = Started(SignedInBag(SceneRoot::SCENE_PLAYLIST));
    ASSERT_NE(scene, nullptr);
    End(*scene, IngameEndState::CLEAR);
    for (int send = 0; send < failedSends; ++send) {
        SCOPED_TRACE(send);
        ASSERT_TRUE(AnswerTheResend(true));
    }
    ASSERT_TRUE(ReachedProbe<Tonvale::UI::SceneResult3>());
    EXPECT_EQ(LastOpenedBag()->newRecord, true);
    EXPECT_EQ(PopupManager::Count(), 0);
    EXPECT_EQ(PlayEndRequests(), static_cast<size_t>(failedSends + 1));
}

// The loading view shows from the end's send until its reply, over the finished play, and is gone when
// the result opens.
TEST_F(PlaySceneEnd, TheLoadingViewShowsWhileTheEndIsPending) {
    RecordOnTheServer();
    tests::ScriptedReply late = apitest::Reply({{"isNewRecord", true}});
    late.DelaySeconds = 0.5;
    server.On("POST", "/api/play/end", late);
    SceneGamePlay* scene = Started(SignedInBag(SceneRoot::SCENE_PLAYLIST));
    ASSERT_NE(scene, nullptr);
    EXPECT_FALSE(SceneManager::IsLoading());
    End(*scene, IngameEndState::CLEAR);
    EXPECT_TRUE(SceneManager::IsLoading());
    ASSERT_TRUE(StepUntil([&] { return PlayEndRequests() == 1; }));
    EXPECT_TRUE(SceneManager::IsLoading()) << "while the reply is awaited";
    ASSERT_TRUE(ReachedProbe<Tonvale::UI::SceneResult3>());
    EXPECT_FALSE(SceneManager::IsLoading());
}

// A retry's reply that carries no next token still retries: the next play starts, without a token, and
// nothing alerts.
TEST_F(PlaySceneEnd, ARetryReplyWithoutATokenStillStartsTheNextPlay) {
    RecordOnTheServer();
    server.On("POST", "/api/play/end", apitest::Reply(nlohmann::json::object()));
    SceneGamePlay* scene = Started(SignedInBag(SceneRoot::SCENE_PLAYLIST));
    ASSERT_NE(scene, nullptr);
    const engine::Ref<SceneGamePlay> first(scene);
    scene->isPaused.SetValue(true);
    scene->IngamePause->ButtonRetry->onClick.Invoke();
    SceneGamePlay* again = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        again = Current<SceneGamePlay>();
        return !first && again != nullptr && again->loaded;
    }));
    EXPECT_TRUE(again->playToken.empty());
    EXPECT_EQ(again->pubKey, tests::TestRsaKey::Shared().PublicXml());
    EXPECT_EQ(PopupManager::Count(), 0);
    EXPECT_FALSE(LastOpenedBag().has_value()) << "no other screen opened";
}

// A refusal by the server shows its message and ends the play as ABANDON.
TEST_F(PlaySceneEnd, ARefusedEndShowsTheServersMessageAndAbandons) {
    RecordOnTheServer();
    server.On("POST", "/api/play/end", apitest::Reply(nullptr, 400));
    SceneGamePlay* scene = Started(SignedInBag(SceneRoot::SCENE_LOBBY));
    ASSERT_NE(scene, nullptr);
    End(*scene, IngameEndState::CLEAR);
    ASSERT_TRUE(StepUntil([] { return PopupManager::GetPopupFromOpenPopup<PopupAlert>() != nullptr; }));
    EXPECT_EQ(PopupManager::GetPopupFromOpenPopup<PopupAlert>()->TxtContent->text(), "server text");
    PopupManager::GetPopupFromOpenPopup<PopupAlert>()->ClosePopup();
    ASSERT_TRUE(ReachedProbe<Tonvale::UI::SceneLobby>());
    EXPECT_FALSE(LastOpenedBag()->keys);
}

// An ad play posts its own end with the rate rounded up, and goes to the result; a refusal goes back
// to the song list.
TEST_F(PlaySceneEnd, AnAdPlayEndsByItsOwnRequest) {
    EXPECT_EQ(SceneGamePlay::AdPlayEndRate(987654.2), 987655);
    EXPECT_EQ(SceneGamePlay::AdPlayEndRate(1000000.0), 1000000);
    RecordOnTheServer();
    server.On("POST", "/api/adplay/end", apitest::CompressedReply(nlohmann::json::object()));
    SceneGamePlay* scene = Started(SignedInBag(SceneRoot::SCENE_PLAYLIST, PlayType::AD_PLAY));
    ASSERT_NE(scene, nullptr);
    scene->IngameNotePanel->IngameLogic()->Score = 987654.2;
    End(*scene, IngameEndState::CLEAR);
    ASSERT_TRUE(ReachedProbe<Tonvale::UI::SceneResult3>());
    EXPECT_EQ(LastOpenedBag()->endState, IngameEndState::CLEAR);
    EXPECT_EQ(LastOpenedBag()->newRecord, false);
    EXPECT_EQ(LastOpenedBag()->score, 987655.0);
    EXPECT_EQ(server.LastRequest().Path, "/api/adplay/end");

    LastOpenedBag().reset();
    tests::ScriptedReply refused = apitest::CompressedReply(nlohmann::json::object(), {{"message", "server text"}});
    refused.Status = 400;
    server.On("POST", "/api/adplay/end", refused);
    scene = Started(SignedInBag(SceneRoot::SCENE_LOBBY, PlayType::AD_PLAY));
    ASSERT_NE(scene, nullptr);
    End(*scene, IngameEndState::CLEAR);
    ASSERT_TRUE(StepUntil([] { return PopupManager::GetPopupFromOpenPopup<PopupAlert>() != nullptr; }));
    EXPECT_EQ(PopupManager::GetPopupFromOpenPopup<PopupAlert>()->TxtContent->text(), "server text");
    PopupManager::GetPopupFromOpenPopup<PopupAlert>()->ClosePopup();
    ASSERT_TRUE(ReachedProbe<Tonvale::UI::ScenePlayList>());
    EXPECT_EQ(LastOpenedBag()->endState, IngameEndState::ABANDON);
}

}  // namespace
