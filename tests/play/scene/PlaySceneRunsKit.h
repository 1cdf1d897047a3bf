/*
 * Provides a fixture that takes a run through its stages without playing the notes: set-up fills
 * the user's catalogue and serves the shared files, a bag builder describes the run, and the stage
 * helpers write a score and force an end state. A test opens a bag, calls NextStage for the stages
 * that have a successor and EndStage for the last one, then waits with Reached for the result
 * screen. The request helpers read the server's log, and SentBody takes the last request, so it
 * must be called before another request arrives.
 */
#pragma once
// Course and album runs inside the game: stage after stage in one play scene, one end request, and the
// run's own result, against the loopback server.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "features/album/scene/SceneReziAlbum.h"
#include "features/album/result/SceneReziAlbumResult.h"
#include "features/course/SceneDarkAreaResult.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/scenes/SceneManager.h"
#include "frame/services/AmplitudeEvent.h"
#include "frame/services/AmplitudeManager.h"
#include "frame/scenes/SceneParameters.h"
#include "frame/settings/UserConfigs.h"
#include "frame/tasks/LoomTask.h"
#include "frame/toasts/ToastMessage.h"
#include "frame/toasts/ToastMessageManager.h"
#include "frame/util/Global.h"
#include "models/account/UserProfile.h"
#include "models/album/Album.h"
#include "models/album/ReziAlbumChallengeReward.h"
#include "models/album/UserAlbum.h"
#include "models/catalogue/ChallengeRecord.h"
#include "models/course/DarkAreaRecord.h"
#include "models/items/Item.h"
#include "models/items/RewardItem.h"
#include "models/items/UserItem.h"
#include "models/play/CourseTrack.h"
#include "net/ApiTestKit.h"
#include "net/MetaData.h"
#include "net/ServerHosts.h"
#include "platform/Files.h"
#include "play/JudgementScript.h"
#include "play/field/ControlIngameNotePanel.h"
#include "models/play/IngameEndState.h"
#include "play/field/IngameLogic.h"
#include "play/field/view/hud/ControlIngameHp.h"
#include "play/requests/PlayEndFixtures.h"
#include "play/scene/PlaySceneInTheGame.h"
#include "play/scene/SceneGamePlay.h"
#include "support/ParsedJson.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"
#include "support/TestFolders.h"
#include "support/TestRsaKey.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"

namespace playsceneruns {

using nlohmann::json;
using Tonvale::IngameEndState;
using Tonvale::Models::PlayType;
using Tonvale::UI::PopupAlert;
using Tonvale::UI::PopupManager;
using Tonvale::UI::PopupYesNo;
using Tonvale::UI::SceneGamePlay;
using VodiVoza::UI::SceneManager;
namespace nodes = tests::nodes;

// Tracks 5 to 8, each with its chart 51 to 81 (mode 0), all on the same audio and chart files.
constexpr const char* RunTracks = R"([
    {"pk": 5, "PackPk": 1, "title": "one", "audioFileName": "song.ogg", "coverFileName": "c.png"},
    {"pk": 6, "PackPk": 1, "title": "two", "audioFileName": "song.ogg", "coverFileName": "c.png"},
    {"pk": 7, "PackPk": 1, "title": "three", "audioFileName": "song.ogg", "coverFileName": "c.png"},
    {"pk": 8, "PackPk": 1, "title": "four", "audioFileName": "song.ogg", "coverFileName": "c.png"}
])";
// TrackPk ties each chart to its track, so chart 61 plays track 6. As the files are the same for
// all, only these ids tell one stage from another.
constexpr const char* RunMaps = R"([
    {"pk": 51, "TrackPk": 5, "mode": 0, "mapFileName": "song.bytes"},
    {"pk": 61, "TrackPk": 6, "mode": 0, "mapFileName": "song.bytes"},
    {"pk": 71, "TrackPk": 7, "mode": 0, "mapFileName": "song.bytes"},
    {"pk": 81, "TrackPk": 8, "mode": 0, "mapFileName": "song.bytes"}
])";

class PlaySceneRuns : public playscene::InTheGame {
protected:
    void SetUp() override {
        // The base set-up comes first, as the lines below already use its server and user.
        InTheGame::SetUp();
        Tonvale::ServerHosts::Set(server.BaseUrl(), server.BaseUrl());
        user->Tracks = nodes::Records<Tonvale::Models::Track>(RunTracks, nodes::Track);
        user->Maps = nodes::Records<Tonvale::Models::Map>(RunMaps, nodes::Map);
        user->SetProfile(std::make_shared<Tonvale::Models::UserProfile>(tests::ParsedJson(nodes::UserProfile({}))));
        ServeSong(60, 20);
        // Every track names c.png as its cover, so this one reply serves all four.
        server.On("GET", "/covfiles/c.png",
                  {200, platform::Files::ReadAllText(tests::TestFolders::Content() + "/sprite/white.png").Value(), "image/png", playscene::kClose});
    }

    std::shared_ptr<VodiVoza::UI::SceneParameters> CourseBag() const {
        // Three of the four charts are used, which makes the stages 0, 1 and 2.
        auto bag = VodiVoza::UI::SceneParameters::Create();
        bag->AddData("playType", PlayType::DARK_AREA)
            .AddData("gameMode", Tonvale::GameMode::NONE)
            .AddData("mode", 3)
            .AddData("sendPackList", std::vector<std::string>{"pack.a", "pack.b"})
            .AddData("courseTracks", std::vector<Tonvale::Models::CourseTrack>{Tonvale::Models::CourseTrack(51), Tonvale::Models::CourseTrack(61),
                                                                               Tonvale::Models::CourseTrack(71)})
            .AddData("PlayId", std::string("course.1"))
            .AddData("pubKey", tests::TestRsaKey::Shared().PublicXml());
        return bag;
    }

    // Album 9 of the four charts, a challenge album of the thumbs.
    std::shared_ptr<VodiVoza::UI::SceneParameters> AlbumBag() {
        // The album has to be in the user's list before the scene opens, since a play of an album
        // the user lacks ends in an alert. This write to the user is also why the method is not
        // const, unlike CourseBag.
        user->Albums = nodes::Records<Tonvale::Models::Album>(
            R"([{"pk": 9, "type": 1, "finger": 0, "difficulty": 3, "mapCount": 4, "mapPk1": 51, "mapPk2": 61, "mapPk3": 71,
                 "mapPk4": 81, "hiddenCoverMapPks": [], "hiddenModeMapPks": [], "isTemporary": false}])",
            nodes::Album);
        user->UserAlbums = nodes::Records<Tonvale::Models::UserAlbum>(R"([{"AlbumPk": 9, "totalScore": 2000}])", nodes::UserAlbum);
        auto bag = VodiVoza::UI::SceneParameters::Create();
        // The chart ids repeat mapPk1 to mapPk4 in their order, and albumID is the pk of the
        // record above; change them together.
        bag->AddData("playType", PlayType::REZI_ALBUM)
            .AddData("gameMode", Tonvale::GameMode::NONE)
            .AddData("albumMapIDs", std::vector<int32_t>{51, 61, 71, 81})
            .AddData("albumID", 9)
            .AddData("lunaticMode", false)
            .AddData("restrictionMode", Tonvale::RestrictionMode::NONE)
            .AddData("pubKey", tests::TestRsaKey::Shared().PublicXml());
        return bag;
    }

    // Puts the score into the current logic before Exit is started, so that the end is built from
    // it. The exit needs further frames to finish, so the caller must step the host afterwards, as
    // NextStage and Reached do.
    static void EndStage(SceneGamePlay& scene, IngameEndState endState, double score) {
        scene.IngameNotePanel->IngameLogic()->Score = score;
        VodiVoza::LoomTaskExtension::Run(scene.Exit(endState, false), VodiVoza::LoomTaskLevel::LEVEL_1);
    }
    // Ends the current stage and steps until the next one plays on a new logic.
    bool NextStage(SceneGamePlay& scene, IngameEndState endState, double score) {
        // Holding the old logic keeps its address in use, so the next stage's logic cannot be
        // created at the same address and pass for the old one.
        const std::shared_ptr<Tonvale::IngameLogic> before = scene.IngameNotePanel->IngameLogic();
        const int32_t stage = scene.StageNum;
        EndStage(scene, endState, score);
        // All three must hold in the same frame: the stage number has gone up by one, for example
        // from 0 to 1, the scene is loaded, and the panel no longer holds the old logic.
        return StepUntil([&] { return scene.StageNum == stage + 1 && scene.loaded && scene.IngameNotePanel->IngameLogic() != before; });
    }

    template <class T>
    T* Reached() {
        // Stays null if the scene does not come up before StepUntil gives up, so callers check the
        // result before using it.
        T* reached = nullptr;
        StepUntil([&] {
            reached = Current<T>();
            return reached != nullptr;
        });
        return reached;
    }

    // Counts by path alone, whatever the method, over all the requests the server lists.
    size_t Posted(const std::string& path) const {
        size_t count = 0;
        for (const auto& request : server.Requests())
            if (request.Path == path) ++count;
        return count;
    }
    // A refusal of a compressed end, with the server's message.
    static tests::ScriptedReply Refused() {
        tests::ScriptedReply reply = apitest::CompressedReply(json::object(), {{"message", "server text"}});
        reply.Status = 400;
        return reply;
    }
    // The last run end as the server decrypts it.
    json SentBody() const { return json::parse(playendtest::DecryptedBody(server.LastRequest())); }
};

template <class T>
T BagValue(const VodiVoza::UI::SceneParameters& bag, const char* key) {
    // A failed read is recorded but does not end the test, as ASSERT cannot be used in a function
    // that returns a value. The caller then gets a zero, false, null or empty value.
    T value{};
    EXPECT_TRUE(bag.GetData(key, value)) << key;
    return value;
}

}  // namespace playsceneruns
