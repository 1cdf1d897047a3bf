/*
 * Runs the two download popups, one for a single track and one for all missing songs, against a
 * loopback HTTP server and the real cache files on disk. The fixture points the server hosts at
 * that loopback server and publishes a user with a small catalogue. Tests script the files with
 * Serve, open a popup, answer its questions through the real buttons and step frames until the
 * next popup is on top. They then compare the request count, the texts, the result flags and the
 * cached files. Popups stack, so a question or an alert hides the download popup from the lookup
 * of the current one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "net/downloads/ApiDownloadTrackMp3.h"
#include "features/songs/popups/PopupDownloadAllSong.h"
#include "features/songs/popups/PopupDownloadAssets.h"
#include "fixtures/LoopbackHttpServer.h"
#include "frame/FrameTestKit.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/localisation/L.h"
#include "frame/util/Global.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/Track.h"
#include "models/items/Item.h"
#include "models/items/UserItem.h"
#include "net/ServerHosts.h"
#include "net/User.h"
#include "platform/Files.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"
#include "tools/content/OggVorbisEncoder.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"

namespace {

using Tonvale::Api::ApiDownloadTrackMp3;
using Tonvale::UI::PopupAlert;
using Tonvale::UI::PopupDownloadAllSong;
using Tonvale::UI::PopupDownloadAllSongArgs;
using Tonvale::UI::PopupDownloadAssets;
using Tonvale::UI::PopupDownloadAssetsArgs;
using Tonvale::UI::PopupManager;
using Tonvale::UI::PopupYesNo;
using VodiVoza::UI::IndicatorFlags;

// Tells the client that the connection ends with the reply, so no idle connection is carried over
// from one download to the next.
const tests::TextPairs kDownloadClose{{"Connection", "close"}};

// Real Ogg Vorbis bytes for the server to send: 8000 samples at 8000 a second make one second of a
// quiet tone. The static local is encoded on first use and then shared by the tests, so the
// encoder runs once.
const std::string& DownloadOgg() {
    static const std::string bytes = [] {
        std::vector<float> samples(8000);
        for (size_t i = 0; i < samples.size(); ++i) samples[i] = 0.05f * static_cast<float>(std::sin(i * 0.3));
        const auto encoded = Tonvale::Tools::EncodeOggVorbis(samples, 1, 8000, 0.0f);
        return std::string(encoded.begin(), encoded.end());
    }();
    return bytes;
}

// Gives null both when no popup is open and when the top one is of another type. A popup that lies
// under a question or an alert is therefore not found here.
template <class T>
T* TopPopupOf() {
    return dynamic_cast<T*>(PopupManager::GetCurrentPopup());
}

// Packs 1 ("pack.a", held) and 2 ("pack.b", not held) and 3 ("pack.c", held); tracks 11 and 12 in pack
// 1, 21 in pack 2, 31 in pack 3, each with audio "t<id>.ogg".
class DownloadPopupTest : public frametest::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        StartGame();
        // The hosts are shared by the whole process, so TearDown has to reset them, or later tests
        // would be sent to a server that is gone.
        Tonvale::ServerHosts::Set(server.BaseUrl(), server.BaseUrl());
        auto user = std::make_shared<Tonvale::User>();
        user->Token = "token";
        // The items run c, b, a while the packs below run a, b, c. The expected download order,
        // t31 before t12, can therefore come only from the item list.
        user->Items = tests::nodes::Records<Tonvale::Models::Item>(
            R"([{"pk": 1, "key": "pack.c", "category": 50}, {"pk": 2, "key": "pack.b", "category": 50},
                {"pk": 3, "key": "pack.a", "category": 50}, {"pk": 4, "key": "track.11", "category": 0}])",
            tests::nodes::Item);
        // Holdings point at items through ItemPk. Item 2, "pack.b", has none, which is what keeps
        // pack 2 locked and t21 out of the list of missing tracks.
        user->UserItems = tests::nodes::Records<Tonvale::Models::UserItem>(
            R"([{"pk": 1, "ItemPk": 1}, {"pk": 3, "ItemPk": 3}, {"pk": 4, "ItemPk": 4}])", tests::nodes::Holding);
        user->Packs = tests::nodes::Records<Tonvale::Models::Pack>(
            R"([{"pk": 1, "packItemKey": "pack.a"}, {"pk": 2, "packItemKey": "pack.b"}, {"pk": 3, "packItemKey": "pack.c"}])",
            tests::nodes::Pack);
        // Track 12 stands before track 11, so a list sorted by id would differ from one in
        // catalogue order.
        user->Tracks = tests::nodes::Records<Tonvale::Models::Track>(
            R"([{"pk": 12, "PackPk": 1, "title": "twelve", "audioFileName": "t12.ogg"},
                {"pk": 11, "PackPk": 1, "title": "eleven", "audioFileName": "t11.ogg"},
                {"pk": 21, "PackPk": 2, "title": "twenty-one", "audioFileName": "t21.ogg"},
                {"pk": 31, "PackPk": 3, "title": "thirty-one", "audioFileName": "t31.ogg"}])",
            tests::nodes::Track);
        Tonvale::Global::SetUser(user);
    }
    void TearDown() override {
        Tonvale::ServerHosts::Reset();
        FrameTest::TearDown();
    }

    // Scripts the reply for one audio file. With a status other than 200 the body is the word
    // "gone", which must never end up in the cache as audio.
    void Serve(const std::string& name, int status = 200) {
        server.On("GET", "/audfiles/" + name, {status, status == 200 ? DownloadOgg() : "gone", "application/octet-stream", kDownloadClose});
    }
    std::shared_ptr<const Tonvale::Models::Track> TrackOf(int64_t id) const {
        // Returns a copy of the track, so the caller's pointer does not depend on the user's list.
        // An unknown id gives null.
        for (const auto& track : *Tonvale::Global::User()->Tracks)
            if (track.TrackID == id) return std::make_shared<const Tonvale::Models::Track>(track);
        return nullptr;
    }
    // Steps frames until a popup of this type is on top, then one frame more, and looks it up
    // again. A timeout marks the test as failed but does not stop it, and the result is then null,
    // so callers check it before use.
    template <class T>
    T* WaitForTop(int frames = 3000) {
        EXPECT_TRUE(host.StepUntil([] { return TopPopupOf<T>() != nullptr; }, frames));
        host.Step();
        return TopPopupOf<T>();
    }
    std::string AlertText() {
        PopupAlert* alert = TopPopupOf<PopupAlert>();
        // An empty string stands for "no alert on top", so a comparison fails with a readable
        // message instead of a crash.
        return alert && alert->TxtContent ? alert->TxtContent->GetText() : std::string();
    }
    // Waits for the yes/no question and presses one of its buttons. The assertion on null leaves
    // only this helper; the calling test goes on.
    void Answer(bool yes) {
        PopupYesNo* question = WaitForTop<PopupYesNo>();
        ASSERT_NE(question, nullptr);
        (yes ? question->ButtonYes : question->ButtonNo)->onClick.Invoke();
        host.Step(2);
    }
    void ConfirmAlert() {
        PopupAlert* alert = TopPopupOf<PopupAlert>();
        ASSERT_NE(alert, nullptr);
        alert->ButtonOk->onClick.Invoke();
        // Gives the alert time to close and the popup beneath it time to carry on.
        host.Step(2);
    }
    bool Closed() {
        return host.StepUntil([] { return PopupManager::Count() == 0; }, 200);
    }

    tests::LoopbackHttpServer server;
};

TEST_F(DownloadPopupTest, YesFetchesTheAudioShowsTheEndNoticeAndReportsSuccess) {
    Serve("t11.ogg");
    auto operation = PopupManager::ShowPopupAsync<PopupDownloadAssets>(PopupDownloadAssetsArgs(TrackOf(11), false), true,
                                                                       IndicatorFlags::DO_NOT_OVERRIDE);
    // The question lies on top at this point, so the download popup has to be fetched from the
    // open popups instead of the current one.
    PopupDownloadAssets* popup = WaitForTop<PopupYesNo>() ? PopupManager::GetPopupFromOpenPopup<PopupDownloadAssets>() : nullptr;
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(TopPopupOf<PopupYesNo>()->TxtContent->GetText(), Tonvale::L::Get("popup.download.single", "eleven"));
    EXPECT_FALSE(popup->ObjectSelect->ActiveSelf());
    EXPECT_TRUE(popup->ObjectDownload->ActiveSelf());
    EXPECT_EQ(popup->TextProgress->GetText(), Tonvale::L::Get("popup.download.message", 0, 1));
    // The popup finds the pack through the track: track 11 has PackPk 1.
    ASSERT_TRUE(popup->pack.has_value());
    EXPECT_EQ(popup->pack->PackID, 1);
    EXPECT_EQ(server.RequestCount(), 0u);  // nothing is fetched before the answer

    Answer(true);
    ASSERT_NE(WaitForTop<PopupAlert>(), nullptr);
    EXPECT_EQ(AlertText(), Tonvale::L::Get("popup.download.complete"));
    EXPECT_TRUE(popup->Result);
    EXPECT_TRUE(popup->IsDownloadSuccess);
    EXPECT_EQ(popup->TextProgress->GetText(), Tonvale::L::Get("popup.download.message", 0, 1));  // only the bar moves
    EXPECT_TRUE(std::filesystem::exists(ApiDownloadTrackMp3::CachePath("t11.ogg")));
    ConfirmAlert();
    ASSERT_TRUE(Closed());
    // The operation may finish some frames after the last popup is gone, so it gets its own wait.
    // From here on the popup is read through the operation, which still gives access to it after
    // closing.
    ASSERT_TRUE(host.StepUntil([&] { return operation.IsFinished(); }, 50));
    EXPECT_TRUE(operation.Popup()->IsDownloadSuccess);
}

TEST_F(DownloadPopupTest, NoClosesWithoutARequestAndWithoutSuccess) {
    Serve("t11.ogg");
    auto operation = PopupManager::ShowPopupAsync<PopupDownloadAssets>(PopupDownloadAssetsArgs(TrackOf(11), false), true,
                                                                       IndicatorFlags::DO_NOT_OVERRIDE);
    Answer(false);
    ASSERT_TRUE(Closed());
    ASSERT_TRUE(host.StepUntil([&] { return operation.IsFinished(); }, 50));
    ASSERT_NE(operation.Popup(), nullptr);
    // A "no" leaves both flags false, which differs from the failed download in the next test,
    // where Result is true.
    EXPECT_FALSE(operation.Popup()->Result);
    EXPECT_FALSE(operation.Popup()->IsDownloadSuccess);
    EXPECT_EQ(server.RequestCount(), 0u);
}

// A forced download asks nothing; one that fails shows the network alert and does not report success,
// so no play starts on audio that is not there.
TEST_F(DownloadPopupTest, AForcedDownloadThatFailsAlertsAndReportsNoSuccess) {
    Serve("t11.ogg", 404);
    auto operation = PopupManager::ShowPopupAsync<PopupDownloadAssets>(PopupDownloadAssetsArgs(TrackOf(11), true), true,
                                                                       IndicatorFlags::DO_NOT_OVERRIDE);
    ASSERT_NE(WaitForTop<PopupAlert>(), nullptr);
    // Exactly one request: a 404 is not tried again.
    EXPECT_EQ(server.RequestCount(), 1u);
    EXPECT_EQ(AlertText(), Tonvale::L::Get("scene.message.networkerror"));
    ConfirmAlert();
    ASSERT_TRUE(Closed());
    ASSERT_TRUE(host.StepUntil([&] { return operation.IsFinished(); }, 50));
    // Result is true even though the download failed, so a caller that wants to start a play has
    // to look at IsDownloadSuccess.
    EXPECT_TRUE(operation.Popup()->Result);
    EXPECT_FALSE(operation.Popup()->IsDownloadSuccess);
    EXPECT_FALSE(std::filesystem::exists(ApiDownloadTrackMp3::CachePath("t11.ogg")));
}

// The list: unlocked pack items in catalogue order (pack.c before pack.a), each pack's tracks in
// catalogue order, without the locked pack and without audio already on the device.
TEST_F(DownloadPopupTest, TheAllSongsRunFetchesWhatIsMissingInOrderAndSkipsAFailure) {
    // Puts t11 on the device before the list is built. Of the three tracks in held packs, this
    // leaves t31 and t12.
    ASSERT_TRUE(platform::Files::WriteAllText(ApiDownloadTrackMp3::CachePath("t11.ogg"), DownloadOgg()));
    Serve("t31.ogg");
    Serve("t12.ogg", 404);
    std::vector<std::string> listed;
    for (const auto& track : PopupDownloadAllSong::MissingTracks()) listed.push_back(track.AudioFileName);
    EXPECT_EQ(listed, (std::vector<std::string>{"t31.ogg", "t12.ogg"}));

    PopupManager::ShowPopup<PopupDownloadAllSong>(PopupDownloadAllSongArgs(), true, IndicatorFlags::DO_NOT_OVERRIDE);
    PopupDownloadAllSong* popup = WaitForTop<PopupDownloadAllSong>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->TextProgress->GetText(), "");
    EXPECT_FALSE(popup->ButtonCancel->GetGameObject().ActiveSelf());
    EXPECT_EQ(server.RequestCount(), 0u);  // nothing until Download

    popup->ButtonDownload->onClick.Invoke();
    // No frame is stepped after the click, so the cancel button and the total are already set
    // within the click itself.
    EXPECT_TRUE(popup->ButtonCancel->GetGameObject().ActiveSelf());
    EXPECT_EQ(popup->totalCount, 2);
    ASSERT_NE(WaitForTop<PopupAlert>(), nullptr);
    EXPECT_EQ(AlertText(), Tonvale::L::Get("popup.download.complete"));
    // The count covers files that are done with, not files that were stored: t31 arrived and t12
    // failed, and the text still says 2 of 2.
    EXPECT_EQ(popup->TextProgress->GetText(), Tonvale::L::Get("popup.download.message", 2, 2));
    EXPECT_EQ(server.RequestCount(), 2u);
    EXPECT_TRUE(std::filesystem::exists(ApiDownloadTrackMp3::CachePath("t31.ogg")));
    EXPECT_FALSE(std::filesystem::exists(ApiDownloadTrackMp3::CachePath("t12.ogg")));  // listed again next time
    ConfirmAlert();
    ASSERT_TRUE(Closed());
    std::vector<std::string> again;
    // The list follows the files on the device, so after the run only the failed t12 is left.
    for (const auto& track : PopupDownloadAllSong::MissingTracks()) again.push_back(track.AudioFileName);
    EXPECT_EQ(again, (std::vector<std::string>{"t12.ogg"}));
}

TEST_F(DownloadPopupTest, WithEverythingOnTheDeviceTheRunEndsAtOnce) {
    // These are the tracks of the held packs 1 and 3. t21 is not on the device either, but its
    // pack is locked, so it does not count as missing.
    for (const char* name : {"t11.ogg", "t12.ogg", "t31.ogg"})
        ASSERT_TRUE(platform::Files::WriteAllText(ApiDownloadTrackMp3::CachePath(name), DownloadOgg()));
    PopupManager::ShowPopup<PopupDownloadAllSong>(PopupDownloadAllSongArgs(), true, IndicatorFlags::DO_NOT_OVERRIDE);
    PopupDownloadAllSong* popup = WaitForTop<PopupDownloadAllSong>();
    ASSERT_NE(popup, nullptr);
    popup->ButtonDownload->onClick.Invoke();
    host.Step(2);
    ASSERT_NE(TopPopupOf<PopupAlert>(), nullptr);
    // With an empty list the run ends at 0 of 0, yet the end notice still appears and has to be
    // confirmed.
    EXPECT_EQ(popup->TextProgress->GetText(), Tonvale::L::Get("popup.download.message", 0, 0));
    ConfirmAlert();
    ASSERT_TRUE(Closed());
    EXPECT_EQ(server.RequestCount(), 0u);
}

// Cancel asks first: no goes on, yes drops the run. Close before any run asks too; the back key closes
// at once.
TEST_F(DownloadPopupTest, CancelAsksAndYesDropsTheRestOfTheRun) {
    Serve("t31.ogg");
    Serve("t11.ogg");
    Serve("t12.ogg");
    PopupManager::ShowPopup<PopupDownloadAllSong>(PopupDownloadAllSongArgs(), true, IndicatorFlags::DO_NOT_OVERRIDE);
    PopupDownloadAllSong* popup = WaitForTop<PopupDownloadAllSong>();
    ASSERT_NE(popup, nullptr);
    // Closing asks even though no run has started; the "no" leaves the popup as the only one open.
    popup->ButtonClose->onClick.Invoke();
    Answer(false);
    EXPECT_EQ(PopupManager::Count(), 1);

    popup->ButtonDownload->onClick.Invoke();
    // Pressed with no frame in between, so the run can be no further than its first file, t31.
    popup->ButtonCancel->onClick.Invoke();
    Answer(true);
    ASSERT_TRUE(Closed());
    // A run that was still alive would move on to t12 and t11 in these frames, and the checks
    // below would notice it.
    host.Step(200);
    // The first request may or may not have left before the cancel, so both zero and one are
    // right.
    EXPECT_LE(server.RequestCount(), 1u);  // the run stopped at its first file
    EXPECT_FALSE(std::filesystem::exists(ApiDownloadTrackMp3::CachePath("t11.ogg")));

    PopupManager::ShowPopup<PopupDownloadAllSong>(PopupDownloadAllSongArgs(), true, IndicatorFlags::DO_NOT_OVERRIDE);
    popup = WaitForTop<PopupDownloadAllSong>();
    ASSERT_NE(popup, nullptr);
    // No Answer follows here: closing this way puts up no question, so the count drops to zero by
    // itself.
    PopupManager::CloseFirstPopup();
    EXPECT_TRUE(Closed());
}

}  // namespace
