/*
 * Drives the play scene into starts that cannot succeed: each test scripts the server's replies
 * for the audio and chart files, opens a play, steps frames until an alert is open, and closes it
 * to see which screen follows. The replies, the open popups and the download cache outlive a
 * single pass of the loop, so each case scripts both files anew, closes the popups and deletes the
 * cached files at its end. The alert's text is compared before the popups are closed, as it is
 * read from the open popup.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "features/album/scene/SceneReziAlbum.h"
#include "features/lobby/SceneLobby.h"
#include "net/downloads/ApiDownloadCachedFile.h"
#include "features/songs/ScenePlayList.h"
#include "frame/FrameTestKit.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneParameters.h"
#include "frame/scenes/SceneRoot.h"
#include "frame/util/Global.h"
#include "models/catalogue/Map.h"
#include "models/catalogue/Track.h"
#include "net/ServerHosts.h"
#include "net/User.h"
#include "platform/net/HttpClient.h"
#include "models/play/GameMode.h"
#include "models/play/RestrictionMode.h"
#include "play/scene/PlaySceneInTheGame.h"
#include "play/scene/PlaySceneKit.h"
#include "play/scene/SceneGamePlay.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"
#include "ui/kit/text/CRichText.h"

namespace {

using Tonvale::UI::PopupAlert;
using Tonvale::UI::PopupManager;
using VodiVoza::UI::SceneManager;

// The play scene inside the running game: what happens when its downloads fail.
using PlaySceneInTheGame = playscene::InTheGame;

// A failed audio or chart download alerts, then leaves to the screen the play came from (the song list
// when it names none); the field never starts.
TEST_F(PlaySceneInTheGame, AFailedDownloadAlertsAndLeavesToTheScreenOfItsRoot) {
    struct Case {
        const char* name;
        bool audioFails;
        Tonvale::SceneRoot root;
        bool toLobby;
    };
    const Case cases[] = {{"audio, no root", true, Tonvale::SceneRoot::NONE, false},
                          {"chart, from the lobby", false, Tonvale::SceneRoot::SCENE_LOBBY, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One file fails per case and the other is served whole, so the alert has a single cause:
        // the first case answers the audio with 404 and an empty body and the chart with 200, the
        // second answers the audio with 200 and the chart with 500.
        server.On("GET", "/audfiles/song.ogg",
                  {c.audioFails ? 404 : 200, c.audioFails ? "" : playscene::OggSeconds(5), "audio/ogg", playscene::kClose});
        server.On("GET", "/mapfiles/song.bytes",
                  {c.audioFails ? 200 : 500, playscene::LateChart(3), "application/octet-stream", playscene::kClose});
        Play(c.root);
        ASSERT_TRUE(StepUntil([] { return PopupManager::GetPopupFromOpenPopup<PopupAlert>() != nullptr; }));
        // The play is still the current scene while the alert is open. The pointer is read only up
        // to the closing of the popups, because the scene is left after that.
        auto* scene = Current<Tonvale::UI::SceneGamePlay>();
        ASSERT_NE(scene, nullptr);
        EXPECT_FALSE(scene->loaded);
        EXPECT_FALSE(scene->IngameNotePanel->IsPlaying());
        EXPECT_EQ(PopupManager::GetPopupFromOpenPopup<PopupAlert>()->TxtContent->text(), Tonvale::L::Get("scene.message.networkerror"));
        PopupManager::CloseAllPopup();
        if (c.toLobby)
            EXPECT_TRUE(StepUntil([] { return SceneManager::IsCurrentSceneVisited<Tonvale::UI::SceneLobby>(); }));
        else
            EXPECT_TRUE(StepUntil([] { return SceneManager::IsCurrentSceneVisited<Tonvale::UI::ScenePlayList>(); }));
        // What one case downloaded is not the next one's cache.
        for (const char* file : {"song.ogg", "song.bytes"}) std::filesystem::remove(Tonvale::Api::ApiDownloadCachedFile::CachePath(file));
    }
}

// An album play of an album the player does not have: the wrong-entry alert, then the album scene.
TEST_F(PlaySceneInTheGame, AMissingAlbumAlertsAndLeavesToTheAlbums) {
    // Both files are served with 200 here, so a failed download cannot be what raises the alert.
    server.On("GET", "/audfiles/song.ogg", {200, playscene::OggSeconds(5), "audio/ogg", playscene::kClose});
    server.On("GET", "/mapfiles/song.bytes", {200, playscene::LateChart(3), "application/octet-stream", playscene::kClose});
    // The bag names album 3, and this test gives the user no such album; a chart list in the bag
    // does not make the entry valid.
    auto bag = VodiVoza::UI::SceneParameters::Create();
    bag->AddData("playType", Tonvale::Models::PlayType::REZI_ALBUM)
        .AddData("gameMode", Tonvale::GameMode::NONE)
        .AddData("albumMapIDs", std::vector<int32_t>{51})
        .AddData("albumID", 3)
        .AddData("restrictionMode", Tonvale::RestrictionMode::REZI_ALBUM);
    SceneManager::SceneTo<Tonvale::UI::SceneGamePlay>(bag);
    ASSERT_TRUE(StepUntil([] { return PopupManager::GetPopupFromOpenPopup<PopupAlert>() != nullptr; }));
    EXPECT_EQ(PopupManager::GetPopupFromOpenPopup<PopupAlert>()->TxtContent->text(), "잘못된 진입입니다.");
    auto* scene = Current<Tonvale::UI::SceneGamePlay>();
    ASSERT_NE(scene, nullptr);
    EXPECT_FALSE(scene->IngameNotePanel->IsPlaying());
    PopupManager::CloseAllPopup();
    EXPECT_TRUE(StepUntil([] { return SceneManager::IsCurrentSceneVisited<Tonvale::UI::SceneReziAlbum>(); }));
}

}  // namespace
