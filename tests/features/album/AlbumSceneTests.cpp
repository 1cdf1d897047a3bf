// The album scene end to end on a loopback server: its opening and return, the filter and sort popups,
// the album ranking and the album play option with its start.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/core/TestHost.h"
#include "engine/render/ScreenCapture.h"
#include "features/album/AlbumLineBoxes.h"
#include "features/album/list/ControlReziAlbumItem.h"
#include "features/album/scene/ControlReziAlbumCharacterDialogue.h"
#include "features/album/list/ControlReziAlbumInfo.h"
#include "features/album/list/ControlReziAlbumItemInfo.h"
#include "features/album/list/ControlReziAlbumListScrollView.h"
#include "features/album/list/ControlReziAlbumMapItem.h"
#include "features/album/scene/ControlReziAlbumFilterButton.h"
#include "features/album/scene/ControlReziAlbumRanking.h"
#include "features/album/scene/PopupReziAlbumItemFilter.h"
#include "features/album/scene/PopupReziAlbumPlayOption.h"
#include "features/album/scene/SceneReziAlbum.h"
#include "features/lobby/SceneLobby.h"
#include "features/settings/ControlPlayCustomizationShortCut.h"
#include "features/settings/ControlUserPlaySkin.h"
#include "features/settings/options/ControlPlayOptionWidgets.h"
#include "features/songs/SongWorld.h"
#include "frame/localisation/L.h"
#include "frame/popups/Indicator.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/scenes/SceneParameters.h"
#include "frame/settings/UserConfigs.h"
#include "models/album/Album.h"
#include "models/album/AlbumPlayConstraint.h"
#include "models/album/UserAlbum.h"
#include "models/play/GameMode.h"
#include "models/play/PlayType.h"
#include "models/play/RestrictionMode.h"
#include "net/ApiTestKit.h"
#include "net/ServerHosts.h"
#include "net/album/ApiGetAlbumRanking.h"
#include "ui/kit/settings/ControlOptionItems.h"
#include "play/options/PopupNoteSpeed2.h"
#include "play/options/PopupSuggestionOption.h"
#include "play/scene/PlaySceneKit.h"
#include "play/scene/SceneGamePlay.h"
#include "support/ParsedJson.h"
#include "support/RecordNodes.h"
#include "support/DrawnOrder.h"
#include "support/TestFolders.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/ControlPreventTouch.h"

namespace {

using Json = nlohmann::json;
using Tonvale::UserConfigs;
using Tonvale::UI::ControlOptionGameRestrictionMode;
using Tonvale::UI::ControlOptionNoteSpeed;
using Tonvale::UI::ControlReziAlbumRanking;
using Tonvale::UI::ControlReziAlbumRankingItem;
using Tonvale::UI::PopupManager;
using Tonvale::UI::PopupReziAlbumItemFilter;
using Tonvale::UI::PopupReziAlbumItemSort;
using Tonvale::UI::PopupReziAlbumPlayOption;
using Tonvale::UI::ReziAlbumFilterType;
using Tonvale::UI::ReziAlbumOrderType;
using Tonvale::UI::SceneReziAlbum;
using VodiVoza::UI::SceneManager;
namespace nodes = tests::nodes;

// Builds the shared, read-only list form in which the user record holds its data. A node is parsed
// first and a T is then constructed from it. No nodes give an empty list, not a null pointer.
// Since the vector is const, a test changes a list by putting a new one in its place.
template <class T>
Tonvale::Collection<T> AlbumList(const std::vector<Json>& nodesList) {
    std::vector<T> records;
    for (const Json& node : nodesList) records.emplace_back(tests::ParsedJson(node));
    return std::make_shared<const std::vector<T>>(std::move(records));
}

// Tracks 1 to 3 (charts 10, 20, 30) in pack 1, their files on the content host; the player "mira" holds
// 5 of "album.global". Albums: 7 a general album of the three charts, price 3; 8 a challenge album of
// charts 10 and 20, price 2. The player has a record of both.
class AlbumScene : public apitest::ApiTest {
protected:
    // The order matters: the base fixture and its server come first, the hosts must point at that
    // server before a scene asks for anything, and the world must be filled before Publish. The
    // user's own fields are set last, on the record that Publish returns.
    void SetUp() override {
        ApiTest::SetUp();
        playscene::RegisterPlaySkin();
        StartGame();
        // Both hosts get the same address, so the API calls and the audio and chart downloads all
        // land on the one scripted server.
        Tonvale::ServerHosts::Set(server.BaseUrl(), server.BaseUrl());
        UserConfigs::IsFirstPlayGame.SetValue(false);
        UserConfigs::ReziAlbumGuideFirst.SetValue(false);
        UserConfigs::Language.SetValue("en");
        world.AddPack(1, "pack.album", songworld::NormalPack, true, "ORIGINAL_CHARACTER", 1, false, "2024-01-01T00:00:00Z", 1);
        // A track's chart number is its own number times ten, so track 2 gives chart 20. The
        // albums below name their charts by these numbers.
        for (int track = 1; track <= 3; ++track) world.AddTrackWithModes(track, 1, "Album song " + std::to_string(track), {0});
        const tests::TextPairs close = playscene::kClose;
        // The song lasts 30 seconds and the preview one. The paths are the same for the three
        // tracks, so a single scripted file of a kind serves them all.
        server.On("GET", "/audfiles/audio.ogg", {200, playscene::OggSeconds(30), "application/octet-stream", close});
        server.On("GET", "/audfiles/preview.ogg", {200, playscene::OggSeconds(1), "application/octet-stream", close});
        server.On("GET", "/mapfiles/chart.bytes", {200, playscene::LateChart(5), "application/octet-stream", close});
        // Opening the scene asks for this path. The reply repeats the two records given to the
        // user further down, so the refresh leaves the player with the same albums as before the
        // request.
        server.On("GET", "/api/album", apitest::Reply({{"userAlbums", Json::array({nodes::UserAlbum({{"AlbumPk", 7}}), nodes::UserAlbum({{"AlbumPk", 8}})})},
                                                        {"unlockedUserAlbums", Json::array()}}));
        // From here on the tests work on the returned record. A test that publishes again gets its
        // record from that call and has to set the token, the money and the albums once more, as
        // the discount test does.
        user = world.Publish();
        user->Token = "tok";
        // RankingRows gives this same name to the player's own row, which is how the ranking finds
        // it.
        user->NickName = "mira";
        // Five covers either album, at a price of 3 or 2, so a start in these tests is not held up
        // by a lack of currency.
        SetMoney(5);
        user->Albums = AlbumList<Tonvale::Models::Album>({General(), Challenge()});
        user->UserAlbums = AlbumList<Tonvale::Models::UserAlbum>({nodes::UserAlbum({{"AlbumPk", 7}}), nodes::UserAlbum({{"AlbumPk", 8}})});
        // With no constraints the note speed is free. The fixed speed test replaces this list
        // before it opens the popup.
        user->AlbumPlayConstraints = AlbumList<Tonvale::Models::AlbumPlayConstraint>({});
    }
    // The hosts are static and outlive the fixture, so they are reset here; otherwise a later test
    // would go on calling the address of a server that has ended.
    void TearDown() override {
        Tonvale::ServerHosts::Reset();
        ApiTest::TearDown();
    }

    // Gives the node of album 7, with `more` laid over it. The lowest and the highest price are
    // both 3 by default, so no discount is shown unless a test sets them apart.
    static Json General(const Json& more = Json::object()) {
        Json node = nodes::Album({{"pk", 7}, {"albumKey", "album.seven"}, {"type", 0}, {"finger", 0}, {"difficulty", 3}, {"mapCount", 3},
                                  {"mapPk1", 10}, {"mapPk2", 20}, {"mapPk3", 30}, {"hiddenCoverMapPks", Json::array()},
                                  {"hiddenModeMapPks", Json::array()}, {"minPrice", 3}, {"maxPrice", 3}, {"isTemporary", false}});
        // A key in `more` replaces the default of that name and a new key is added. With
        // {"mapPk3", 40} the album keeps charts 10 and 20 and takes 40 as its third.
        node.update(more);
        return node;
    }
    // Type 1 makes this a challenge album where General has type 0; the scene's mode switch
    // divides the two by it. With a mapCount of 2 there is no mapPk3.
    static Json Challenge() {
        return nodes::Album({{"pk", 8}, {"albumKey", "album.eight"}, {"type", 1}, {"finger", 0}, {"difficulty", 10}, {"mapCount", 2},
                             {"mapPk1", 10}, {"mapPk2", 20}, {"hiddenCoverMapPks", Json::array()}, {"hiddenModeMapPks", Json::array()},
                             {"minPrice", 2}, {"maxPrice", 2}, {"isTemporary", false}});
    }
    // The album currency (item 900) in the catalogue, `amount` of it held.
    void SetMoney(int amount) {
        // The published lists are const, so both are copied, extended and put back whole. The
        // method appends without looking for an earlier entry: a second call on the same user
        // would leave item 900 and its holding there twice.
        std::vector<Tonvale::Models::Item> catalogue(user->Items->begin(), user->Items->end());
        catalogue.emplace_back(tests::ParsedJson(nodes::Item({{"pk", 900}, {"key", "album.global"}})));
        user->Items = std::make_shared<const std::vector<Tonvale::Models::Item>>(std::move(catalogue));
        std::vector<Tonvale::Models::UserItem> items(user->UserItems->begin(), user->UserItems->end());
        // ItemPk ties the holding to the catalogue entry added above. One without the other would
        // leave an item that nobody holds or a holding of an unknown item.
        items.emplace_back(tests::ParsedJson(nodes::Holding({{"pk", 900}, {"ItemPk", 900}, {"amount", amount}})));
        user->UserItems = std::make_shared<const std::vector<Tonvale::Models::UserItem>>(std::move(items));
    }
    // Keeps a picture of the screen for a person to look at.
    static void Shot(const std::string& name) {
        const std::string path = tests::TestFolders::Root() + "/" + name;
        // The picture in the test folder must succeed. The second copy is written when the
        // environment variable is set, and its result is not checked, so a bad folder there does
        // not fail a test.
        EXPECT_TRUE(engine::ScreenCapture::CaptureScreenshot(path));
        if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR")) engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/" + name);
    }
    // Returns a reference into the list that user->Albums holds at the time of the call, so it
    // must not be kept across a replacement of that list. An ID that is not in the list throws,
    // which ends the test at once with a failure.
    const Tonvale::Models::Album& AlbumOf(int id) const {
        for (const auto& album : *user->Albums)
            if (album.AlbumID == id) return album;
        throw std::runtime_error("no album");
    }
    // Compares the whole path, so a count of "/api/album" leaves out "/api/album/play/start" and
    // "/api/album/ranking/7". The method is not looked at. The count runs from the last
    // ClearRequests, or from the start of the test.
    std::size_t RequestsTo(const std::string& path) const {
        std::size_t count = 0;
        for (const auto& request : server.Requests())
            if (request.Path == path) ++count;
        return count;
    }
    template <class T>
    static T* Top() {
        // Null both when no popup is open and when the uppermost one is of another type. That lets
        // the same call serve as a waiting condition and as the way to fetch the popup. To find
        // one that lies under another, the tests use GetPopupFromOpenPopup.
        return dynamic_cast<T*>(PopupManager::GetCurrentPopup());
    }
    // Opens the scene with the parameters and steps until its opening has ended.
    SceneReziAlbum* Open(std::shared_ptr<VodiVoza::UI::SceneParameters> parameters = nullptr) {
        SceneManager::SceneTo<SceneReziAlbum>(parameters);
        // The scene is looked up anew at each step, because the change of scene happens while the
        // steps run. Being current is not enough: an album must be selected and the touch blocker
        // lifted, or the test would act in the middle of the opening.
        const bool ready = StepUntil([] {
            auto* scene = Current<SceneReziAlbum>();
            return scene && scene->currentAlbumItemInfo && !scene->ControlPreventTouch->IsPreventActive();
        });
        // A wait that runs out gives null, so callers assert on the result before they use it.
        return ready ? Current<SceneReziAlbum>() : nullptr;
    }
    // Opens the play option on its own, with `lunatic` as its lunatic action, and steps until it is ready.
    PopupReziAlbumPlayOption* OpenPlayOption(int albumID, std::function<void()> lunatic = nullptr) {
        // The album comes from the user's present list, so a test must change albums, constraints
        // and settings before this call. The lunatic action is moved into the arguments; without
        // one the popup gets an empty function.
        PopupManager::ShowPopup<PopupReziAlbumPlayOption>(
            Tonvale::UI::PopupReziAlbumPlayOptionArgs(AlbumOf(albumID), nullptr, std::move(lunatic)), false,
            VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
        // An EXPECT and not an ASSERT, since ASSERT needs a function that returns void. The
        // callers therefore check the returned pointer themselves.
        EXPECT_TRUE(StepUntil([] {
            auto* popup = PopupManager::GetPopupFromOpenPopup<PopupReziAlbumPlayOption>();
            return popup && !popup->ControlPreventTouch->IsPreventActive();
        }));
        return PopupManager::GetPopupFromOpenPopup<PopupReziAlbumPlayOption>();
    }

    songworld::World world;
    // The record returned by the last Publish. Tests alter it directly to set up a guest, other
    // albums or a constraint.
    std::shared_ptr<Tonvale::User> user;
};

// ---- Play option and start ----

TEST_F(AlbumScene, AStartSendsTheAlbumAndHandsItsChartsToARunningPlay) {
    // The key in this reply must turn up unchanged as "pubKey" in the parameters of the play.
    server.On("POST", "/api/album/play/start", apitest::Reply({{"publicKey", "<RSAKeyValue/>"}}));
    // The pattern and the lunatic mode are set before the popup opens and are expected below in
    // the play's parameters. Neither goes to the server: the form carries the album alone.
    UserConfigs::GameMode.SetValue(static_cast<int>(Tonvale::GameMode::MIRROR));
    UserConfigs::AlbumLunaticMode.SetValue(true);
    PopupReziAlbumPlayOption* popup = OpenPlayOption(7);
    ASSERT_NE(popup, nullptr);
    // The lowest and highest price are both 3, so the full price stands there and the discount box
    // stays hidden.
    EXPECT_EQ(popup->TextCost->GetText(), "3");
    EXPECT_FALSE(popup->RectCostDiscount->ActiveSelf());
    // Kept in a variable of its own because the popup is gone by the time the play has loaded,
    // while its parameters are examined after that.
    const auto param = popup->param;
    popup->ButtonPlay->onClick.Invoke();
    // Waits for `loaded` as well as for the scene, so the audio and the charts have been fetched
    // and read before the checks start.
    ASSERT_TRUE(StepUntil([] {
        auto* play = Current<Tonvale::UI::SceneGamePlay>();
        return play && play->loaded;
    }, 6000));
    // A local copy of the list, because `start` points into it and must stay valid for the checks
    // that follow. Should several starts match, the last one is kept.
    const auto starts = server.Requests();
    const tests::RecordedRequest* start = nullptr;
    for (const auto& request : starts)
        if (request.Path == "/api/album/play/start") start = &request;
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->Method, "POST");
    // The comparison is of the whole form, so an additional field would fail it just as a missing
    // one would.
    EXPECT_EQ(start->FormFields, (tests::TextPairs{{"AlbumPk", "7"}}));

    std::string pubKey;
    Tonvale::Models::PlayType playType{};
    Tonvale::GameMode gameMode{};
    std::vector<int32_t> mapIDs;
    bool lunatic = false;
    Tonvale::RestrictionMode restriction{};
    int32_t albumID = 0;
    // A key that is missing makes the chain false and ends the test here, before the default
    // values above could be mistaken for handed-on data.
    ASSERT_TRUE(param->GetData("pubKey", pubKey) && param->GetData("playType", playType) && param->GetData("gameMode", gameMode) &&
                param->GetData("albumMapIDs", mapIDs) && param->GetData("lunaticMode", lunatic) &&
                param->GetData("restrictionMode", restriction) && param->GetData("albumID", albumID));
    // Seven is the number of keys read above, so this shows that nothing further is handed to the
    // play.
    EXPECT_EQ(param->Count(), 7u);
    EXPECT_EQ(pubKey, "<RSAKeyValue/>");
    // This value and the restriction below are compared as plain numbers, so a renumbering of
    // either enum shows up here even where the names still match.
    EXPECT_EQ(static_cast<int>(playType), 10);
    EXPECT_EQ(gameMode, Tonvale::GameMode::MIRROR);
    // The order counts too: the charts are played as mapPk1, mapPk2 and mapPk3 name them.
    EXPECT_EQ(mapIDs, (std::vector<int32_t>{10, 20, 30}));
    EXPECT_TRUE(lunatic);
    EXPECT_EQ(static_cast<int>(restriction), 6);
    EXPECT_EQ(albumID, 7);
    EXPECT_EQ(Current<Tonvale::UI::SceneGamePlay>()->AlbumID, 7);
    EXPECT_EQ(PopupManager::GetPopupFromOpenPopup<PopupReziAlbumPlayOption>(), nullptr);
}

// The guest holds 5 of the currency and the album costs 3, so the question comes from being a
// guest and not from a lack of money.
TEST_F(AlbumScene, AGuestGetsTheItemLessQuestionAndNoRequestIsSent) {
    user->IsGuest = true;
    PopupReziAlbumPlayOption* popup = OpenPlayOption(7);
    ASSERT_NE(popup, nullptr);
    popup->ButtonPlay->onClick.Invoke();
    ASSERT_TRUE(StepUntil([] { return Top<Tonvale::UI::PopupYesNo>() != nullptr; }));
    // Some further steps give a request sent late the time to reach the server. Without them a
    // count of 0 might merely mean that it was read too early.
    host.Step(10);
    EXPECT_EQ(RequestsTo("/api/album/play/start"), 0u);
    // The question lies over the play option, so the popup has to be searched among the open ones;
    // Top would find the question instead.
    EXPECT_NE(PopupManager::GetPopupFromOpenPopup<PopupReziAlbumPlayOption>(), nullptr);
}

TEST_F(AlbumScene, AFailedOrKeylessStartAlertsReleasesTheBlockersAndMayBePressedAgain) {
    struct Case { const char* name; tests::ScriptedReply reply; std::string message; };
    // Two kinds of failure take the same way out. The first is an error status, whose server
    // message is shown; the second is a good reply with no publicKey, for which the game has a
    // text of its own.
    const Case cases[] = {
        {"refused", apitest::Reply(Json::object(), 400), "server text"},
        {"without its key", apitest::Reply(Json::object()), Tonvale::L::Get("rezi_album.playoption.startfailed")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.On("POST", "/api/album/play/start", c.reply);
        // The recorded requests carry over from one case to the next. Clearing them lets both
        // cases expect exactly 1 after the first press and 2 after the second.
        server.ClearRequests();
        PopupReziAlbumPlayOption* popup = OpenPlayOption(7);
        ASSERT_NE(popup, nullptr);
        popup->ButtonPlay->onClick.Invoke();
        ASSERT_TRUE(StepUntil([] { return Top<Tonvale::UI::PopupAlert>() != nullptr; }));
        EXPECT_EQ(Top<Tonvale::UI::PopupAlert>()->TxtContent->GetText(), c.message);
        // Checked while the alert is still open: the popup must have let go of its blocker by
        // then, or the player would be locked out once the alert closes.
        EXPECT_FALSE(popup->ControlPreventTouch->IsPreventActive());
        // The indicator may not have been created at all, in which case there is no blocker of its
        // own to look at.
        if (auto* bar = Tonvale::UI::Indicator::singleton.Get()) {
            EXPECT_FALSE(bar->IsPreventTouchAll);
        }
        Top<Tonvale::UI::PopupAlert>()->Close();
        ASSERT_TRUE(StepUntil([] { return Top<PopupReziAlbumPlayOption>() != nullptr; }));
        // The popup was opened without the album scene behind it, so this shows that a failed
        // start does not move the player there.
        EXPECT_EQ(Current<SceneReziAlbum>(), nullptr);
        EXPECT_EQ(RequestsTo("/api/album/play/start"), 1u);
        EXPECT_EQ(popup->param->Count(), 0u) << "no play is handed on without its key";
        popup->ButtonPlay->onClick.Invoke();
        // The second request proves that the button works again after the failure. Its alert is
        // awaited separately, since the reply comes later than the request and the alert must be
        // there before it can be closed.
        ASSERT_TRUE(StepUntil([this] { return RequestsTo("/api/album/play/start") == 2u; }));
        ASSERT_TRUE(StepUntil([] { return Top<Tonvale::UI::PopupAlert>() != nullptr; }));
        Top<Tonvale::UI::PopupAlert>()->Close();
        // OnClickBack does close the popup, unlike ClosePopup in the lunatic test. The wait for a
        // count of 0 lets the next case start with a popup of its own.
        popup->OnClickBack();
        ASSERT_TRUE(StepUntil([] { return PopupManager::Count() == 0; }));
    }
}

TEST_F(AlbumScene, AFixedSpeedShowsItsValueLeavesThePresetsShutAndOutlastsTheSavedSpeed) {
    // Speeds are held in thousandths: 5500 is shown as "X 5.5". The saved speed of 3000 would read
    // "X 3.0", so the text tells which of the two was used.
    user->AlbumPlayConstraints = AlbumList<Tonvale::Models::AlbumPlayConstraint>(
        {nodes::AlbumPlayConstraint({{"AlbumPk", 7}, {"conditionKey", "speed_fixed"}, {"conditionValue1", 5500}})});
    UserConfigs::NoteSpeed.SetValue(3000);
    PopupReziAlbumPlayOption* popup = OpenPlayOption(7);
    ASSERT_NE(popup, nullptr);
    ControlOptionNoteSpeed& speed = *popup->ControlOptionNoteSpeed;
    EXPECT_EQ(speed.TextSpeed->GetText(), "X 5.5");
    EXPECT_TRUE(speed.IsFixNoteSpeed);
    EXPECT_TRUE(speed.RectFix->ActiveSelf());
    popup->ButtonSuggestion->onClick.Invoke();
    // Nothing is expected to happen, so there is no condition to wait for. The steps give a preset
    // popup the time to open, and the count of 1 shows that none did.
    host.Step(20);
    EXPECT_EQ(PopupManager::Count(), 1);
    EXPECT_EQ(Top<PopupReziAlbumPlayOption>(), popup);
    // A later redraw (after the play customisation) keeps the album's speed over the saved one.
    UserConfigs::NoteSpeed.SetValue(4000);
    // Calls the refresh that the popup gave to the shortcut, which stands in for the return from
    // the customisation. Had it read the saved 4000, the text would be "X 4.0".
    popup->ControlPlayCustomizationShortCutDetail->actionRefresh();
    EXPECT_EQ(speed.TextSpeed->GetText(), "X 5.5");
}

TEST_F(AlbumScene, TheSpeedWidgetWritesTheSharedSettingAndThePresetsOpenWithoutAFixedSpeed) {
    UserConfigs::NoteSpeed.SetValue(3000);
    PopupReziAlbumPlayOption* popup = OpenPlayOption(7);
    ASSERT_NE(popup, nullptr);
    ControlOptionNoteSpeed& speed = *popup->ControlOptionNoteSpeed;
    EXPECT_EQ(speed.TextSpeed->GetText(), "X 3.0");
    EXPECT_FALSE(speed.RectFix->ActiveSelf());
    speed.ButtonChangeNoteSpeed->onClick.Invoke();
    ASSERT_TRUE(StepUntil([] { return Top<Tonvale::UI::PopupNoteSpeed2>() != nullptr; }));
    auto* chooser = Top<Tonvale::UI::PopupNoteSpeed2>();
    // The chooser fills itself after it has opened, so the wait is for its loaded flag and for the
    // item of the saved speed. A press before that would have no item to start from.
    ASSERT_TRUE(StepUntil([&] { return chooser->isLoad && chooser->currentSpeedItem && chooser->currentSpeedItem->Speed == 3000; }));
    // One press adds 100, so 3000 becomes 3100 and the widget later reads "X 3.1". The setting is
    // checked after OK.
    chooser->ButtonFast1->onClick.Invoke();
    ASSERT_TRUE(StepUntil([&] { return chooser->isLoad && chooser->currentSpeedItem && chooser->currentSpeedItem->Speed == 3100; }));
    chooser->ButtonOK->onClick.Invoke();
    // Waits for the popup to be on top again and for the new text together, because the text is
    // redrawn after the chooser has closed. The chooser itself is no longer touched from here on.
    ASSERT_TRUE(StepUntil([&] { return Top<PopupReziAlbumPlayOption>() == popup && speed.TextSpeed->GetText() == "X 3.1"; }));
    EXPECT_EQ(UserConfigs::NoteSpeed.Value(), 3100);

    // The counterpart of the fixed speed test: the same button that does nothing there opens the
    // presets here.
    popup->ButtonSuggestion->onClick.Invoke();
    ASSERT_TRUE(StepUntil([] { return Top<Tonvale::UI::PopupSuggestionOption>() != nullptr; }));
}

TEST_F(AlbumScene, TheAlbumRuleIsShownFixedTheHitSoundStaysFreeAndThePatternComesFromTheSetting) {
    // The two saved values are treated differently. RISK must give way to the album's own rule,
    // while RANDOM must appear as the chosen pattern.
    UserConfigs::RestrictionMode.SetValue(static_cast<int>(Tonvale::RestrictionMode::RISK));
    UserConfigs::GameMode.SetValue(static_cast<int>(Tonvale::GameMode::RANDOM));
    PopupReziAlbumPlayOption* popup = OpenPlayOption(7);
    ASSERT_NE(popup, nullptr);
    ControlOptionGameRestrictionMode& rule = *popup->ControlOptionGameRestrictionMode;
    EXPECT_EQ(rule.RestrictionMode, Tonvale::RestrictionMode::REZI_ALBUM);
    EXPECT_EQ(rule.currentPlayType, Tonvale::Models::PlayType::REZI_ALBUM);
    EXPECT_TRUE(rule.IsFixed);
    EXPECT_TRUE(rule.RectFixed->ActiveSelf());
    // An ASSERT, since the next line reads the sprite's name and a missing picture would otherwise
    // crash the run.
    ASSERT_NE(rule.ImageRestrictionMode->GetSprite(), nullptr);
    // Pictures are compared by name, so it does not matter whether the two calls yield the same
    // object.
    EXPECT_EQ(rule.ImageRestrictionMode->GetSprite()->Name(), Tonvale::UI::Theme::Picture("sprite/icon/rule_album")->Name());
    EXPECT_NE(rule.ImageButton->color, Tonvale::UI::Palette::Raised) << "the card takes the album rule's colour";
    // A tap on the fixed rule opens no chooser and leaves the saved rule alone.
    rule.ButtonChangeGameRestrictionMode->onClick.Invoke();
    host.Step(20);
    EXPECT_EQ(Top<PopupReziAlbumPlayOption>(), popup);
    EXPECT_EQ(UserConfigs::RestrictionMode.Value(), static_cast<int>(Tonvale::RestrictionMode::RISK));

    // The hit sound carries no fixed mark, so unlike the rule it remains the player's choice.
    EXPECT_FALSE(popup->ControlOptionCharming->isFixCharming);
    EXPECT_FALSE(popup->ControlOptionCharming->RectFix->ActiveSelf());
    EXPECT_EQ(popup->ControlOptionGamePatternMode->GameMode, Tonvale::GameMode::RANDOM);
    // These widgets lead to the customisation, and the popup redraws itself through actionRefresh
    // afterwards. An empty function here would leave old values on show when the player comes
    // back.
    for (auto* shortcut : {popup->ControlPlayCustomizationShortCutSticker.Get(), popup->ControlPlayCustomizationShortCutDetail.Get()})
        EXPECT_TRUE(static_cast<bool>(shortcut->actionRefresh));
    EXPECT_TRUE(static_cast<bool>(popup->ControlUserPlaySkin->actionRefresh));
}

TEST_F(AlbumScene, LunaticTwiceLeavesTheRunAndTheSettingAsTheyWereAndTheBackKeyIsIgnored) {
    UserConfigs::AlbumLunaticMode.SetValue(false);
    int actions = 0;
    // The popup keeps a flag of its own and leaves the setting to the action it was given, which
    // is why the action flips the setting here. Flag and setting must stay in step: false, true,
    // and false again after two presses.
    PopupReziAlbumPlayOption* popup = OpenPlayOption(7, [&actions] {
        ++actions;
        UserConfigs::AlbumLunaticMode.SetValue(!UserConfigs::AlbumLunaticMode.Value());
    });
    ASSERT_NE(popup, nullptr);
    popup->ButtonLunatic->onClick.Invoke();
    // Read without a step in between, so the flag has to change within the press itself and not at
    // the end of the effect.
    EXPECT_TRUE(popup->isAlbumLunaticMode);
    // The press blocks touches for a while. The second press waits for that to end, as a player's
    // would.
    ASSERT_TRUE(StepUntil([&] { return !popup->ControlPreventTouch->IsPreventActive(); }));
    popup->ButtonLunatic->onClick.Invoke();
    ASSERT_TRUE(StepUntil([&] { return !popup->ControlPreventTouch->IsPreventActive(); }));
    EXPECT_EQ(actions, 2);
    EXPECT_FALSE(popup->isAlbumLunaticMode);
    EXPECT_FALSE(UserConfigs::AlbumLunaticMode.Value());

    // The way of the back key. It must leave the popup open, hence the steps and the check that
    // the same object is still on top.
    popup->ClosePopup();
    host.Step(20);
    EXPECT_EQ(Top<PopupReziAlbumPlayOption>(), popup);
}

TEST_F(AlbumScene, TheDiscountShowsTheShareOffTheHighestPrice) {
    // Chart 30 is not owned: the ready price is 100 + 200 / 3 = 166 of 300, 44 % off.
    world.AddTrackWithModes(4, 2, "Not owned", {0}, 5, false);
    world.AddPack(2, "pack.other", songworld::NormalPack, false);
    // Publish comes after the new pack and track, so that the record includes them. What SetUp had
    // put on the earlier user is then set again as far as this test needs it.
    user = world.Publish();
    user->Token = "tok";
    SetMoney(500);
    user->Albums = AlbumList<Tonvale::Models::Album>({General({{"mapPk3", 40}, {"minPrice", 100}, {"maxPrice", 300}})});
    user->UserAlbums = AlbumList<Tonvale::Models::UserAlbum>({nodes::UserAlbum({{"AlbumPk", 7}})});
    PopupReziAlbumPlayOption* popup = OpenPlayOption(7);
    ASSERT_NE(popup, nullptr);
    // The share is cut down to a whole number: (300 - 166) / 300 is 44.67 %, and 44 is shown,
    // where rounding would give 45.
    EXPECT_EQ(PopupReziAlbumPlayOption::DiscountPercentage(AlbumOf(7)), 44);
    EXPECT_TRUE(popup->RectCostDiscount->ActiveSelf());
    EXPECT_EQ(popup->TextDiscount->GetText(), Tonvale::L::Get("scene.lanaalbum.discountpercentage", 44));
    EXPECT_EQ(popup->TextDiscountSecond->GetText(), popup->TextDiscount->GetText());
}

// ---- Filter and sort ----

TEST_F(AlbumScene, TheSortPopupSavesOnlyAChangedChoice) {
    // Two settings together make up one choice: an order type and a direction. Type 0 with upper
    // is DIFFICULTY_UPPER, the first button; type 1 without it is RATE_LOWER, the fourth.
    UserConfigs::AlbumSortOrderType.SetValue(0);
    UserConfigs::AlbumSortOrderUpper.SetValue(true);
    // OK closes the popup, so the test opens it a second time and must fetch a new pointer; the
    // old one is not used after that.
    auto open = [this] {
        PopupManager::ShowPopup<PopupReziAlbumItemSort>(Tonvale::UI::PopupReziAlbumItemSortArgs(), true, VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
        EXPECT_TRUE(StepUntil([] { return Top<PopupReziAlbumItemSort>() != nullptr; }));
        return Top<PopupReziAlbumItemSort>();
    };
    PopupReziAlbumItemSort* sort = open();
    ASSERT_NE(sort, nullptr);
    EXPECT_EQ(sort->currentFilterSort, ReziAlbumFilterType::DIFFICULTY_UPPER);
    // Another choice and then the opening one again saves nothing.
    sort->ControlReziAlbumFilterButtonSortList[3]->ButtonSelf->onClick.Invoke();
    sort->ControlReziAlbumFilterButtonSortList[0]->ButtonSelf->onClick.Invoke();
    sort->OnClickOK();
    EXPECT_FALSE(sort->IsChanged);
    EXPECT_EQ(UserConfigs::AlbumSortOrderType.Value(), 0);
    EXPECT_TRUE(UserConfigs::AlbumSortOrderUpper.Value());
    ASSERT_TRUE(StepUntil([] { return PopupManager::Count() == 0; }));

    sort = open();
    ASSERT_NE(sort, nullptr);
    // Taken from the newly opened popup. The button's type is asserted first, because the
    // expectations below depend on what stands at position 3.
    auto& rateLower = *sort->ControlReziAlbumFilterButtonSortList[3];
    ASSERT_EQ(rateLower.FilterType, ReziAlbumFilterType::RATE_LOWER);
    rateLower.ButtonSelf->onClick.Invoke();
    EXPECT_TRUE(rateLower.IsButtonOn);
    // The choice is exclusive: marking one button must take the mark from the one before it.
    EXPECT_FALSE(sort->ControlReziAlbumFilterButtonSortList[0]->IsButtonOn);
    sort->OnClickOK();
    EXPECT_TRUE(sort->IsChanged);
    EXPECT_EQ(UserConfigs::AlbumSortOrderType.Value(), 1);
    EXPECT_FALSE(UserConfigs::AlbumSortOrderUpper.Value());
    EXPECT_EQ(SceneReziAlbum::SortText(ReziAlbumOrderType::RATE, false), "RATE\u25BC");
}

// Starts from type 2 without upper, which stands for LAMP_LOWER, and ends on the first button.
// Both settings therefore have to change, and a popup that wrote just one of them would fail.
TEST_F(AlbumScene, TheSoundlessSortPopupMarksAndSavesAsTheSortPopup) {
    UserConfigs::AlbumSortOrderType.SetValue(2);
    UserConfigs::AlbumSortOrderUpper.SetValue(false);
    PopupManager::ShowPopup<Tonvale::UI::PopupReziAlbumFilter>(Tonvale::UI::PopupReziAlbumFilterArgs(), true, VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    ASSERT_TRUE(StepUntil([] { return Top<Tonvale::UI::PopupReziAlbumFilter>() != nullptr; }));
    auto* sort = Top<Tonvale::UI::PopupReziAlbumFilter>();
    EXPECT_EQ(sort->currentFilterSort, ReziAlbumFilterType::LAMP_LOWER);
    sort->ControlReziAlbumFilterButtonSortList[0]->ButtonSelf->onClick.Invoke();
    sort->OnClickOK();
    EXPECT_TRUE(sort->IsChanged);
    EXPECT_EQ(UserConfigs::AlbumSortOrderType.Value(), 0);
    EXPECT_TRUE(UserConfigs::AlbumSortOrderUpper.Value());
}

TEST_F(AlbumScene, TheFilterPopupWritesBothFingerSettingsByTheChoice) {
    struct Case { ReziAlbumFilterType choice; bool multi; bool thumb; };
    const Case cases[] = {{ReziAlbumFilterType::ALL_FINGER_MODE, true, true},
                          {ReziAlbumFilterType::THUMB_MODE, false, true},
                          {ReziAlbumFilterType::MULTIFINGER_MODE, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.choice));
        // Opened on another choice, so that every case is a change.
        const bool startThumb = c.choice == ReziAlbumFilterType::MULTIFINGER_MODE;
        UserConfigs::AlbumShowThumbMode.SetValue(startThumb);
        UserConfigs::AlbumShowMultiFingerMode.SetValue(!startThumb);
        PopupManager::ShowPopup<PopupReziAlbumItemFilter>(Tonvale::UI::PopupReziAlbumItemFilterArgs(), true, VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
        ASSERT_TRUE(StepUntil([] { return Top<PopupReziAlbumItemFilter>() != nullptr; }));
        PopupReziAlbumItemFilter* filter = Top<PopupReziAlbumItemFilter>();
        // The button is found by its type, so the test does not depend on the order of the list.
        for (auto& button : filter->ControlReziAlbumFilterButtonModeList)
            if (button->FilterType == c.choice) button->ButtonSelf->onClick.Invoke();
        filter->OnClickOK();
        EXPECT_TRUE(filter->IsChanged);
        EXPECT_EQ(UserConfigs::AlbumShowMultiFingerMode.Value(), c.multi);
        EXPECT_EQ(UserConfigs::AlbumShowThumbMode.Value(), c.thumb);
        ASSERT_TRUE(StepUntil([] { return PopupManager::Count() == 0; }));
    }
}

TEST_F(AlbumScene, TheFilterPopupMarksTheChoiceTheSettingsStandForAndOKOnItWritesNothing) {
    // The reverse reading of the same two settings: both on is the choice for all, and one alone
    // is that mode. The popup has to mark the matching button when it opens.
    struct Case { bool thumb; bool multi; ReziAlbumFilterType marked; };
    const Case cases[] = {{true, true, ReziAlbumFilterType::ALL_FINGER_MODE},
                          {false, true, ReziAlbumFilterType::MULTIFINGER_MODE},
                          {true, false, ReziAlbumFilterType::THUMB_MODE}};
    for (const Case& c : cases) {
        UserConfigs::AlbumShowThumbMode.SetValue(c.thumb);
        UserConfigs::AlbumShowMultiFingerMode.SetValue(c.multi);
        PopupManager::ShowPopup<PopupReziAlbumItemFilter>(Tonvale::UI::PopupReziAlbumItemFilterArgs(), true, VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
        ASSERT_TRUE(StepUntil([] { return Top<PopupReziAlbumItemFilter>() != nullptr; }));
        PopupReziAlbumItemFilter* filter = Top<PopupReziAlbumItemFilter>();
        EXPECT_EQ(filter->currentFilterMode, c.marked);
        filter->OnClickOK();
        // The opening choice was confirmed untouched, so no change may be reported and both
        // settings must read as they did before.
        EXPECT_FALSE(filter->IsChanged);
        EXPECT_EQ(UserConfigs::AlbumShowThumbMode.Value(), c.thumb);
        EXPECT_EQ(UserConfigs::AlbumShowMultiFingerMode.Value(), c.multi);
        ASSERT_TRUE(StepUntil([] { return PopupManager::Count() == 0; }));
    }
}

// ---- Ranking ----

Json RankingRows(int count, const std::string& ownAt = "", int score = 5000) {
    Json rows = Json::array();
    for (int i = 0; i < count; ++i) {
        const std::string name = "player" + std::to_string(i);
        // Scores fall by one from row to row: with 5000 the rows get 5000, 4999, 4998 and so on,
        // which keeps them in ranking order. The row whose made-up name equals `ownAt` gets the
        // player's name instead.
        rows.push_back(nodes::AlbumRanking({{"nickname", name == ownAt ? "mira" : name}, {"totalScore", score - i}, {"UserPk", 100 + i}}));
    }
    return rows;
}

TEST_F(AlbumScene, TheRankingRowsCountFromTheirListsStartIndexAndTheSameAlbumOpensWithoutARequest) {
    // Three rows with the player at index 1 and a score of 4999. The last score is set to 0 to
    // bring in the case where the score is left blank.
    Json mySeason = RankingRows(3, "player1");
    mySeason[2]["totalScore"] = 0;
    server.On("GET", "/api/album/ranking/7",
              apitest::Reply({{"topSeasonRankings", RankingRows(4)}, {"topLegacyRankings", RankingRows(2)}, {"mySeasonRankings", mySeason},
                              {"myLegacyRankings", RankingRows(2, "player0")}, {"mySeasonRankingIndex", 42}, {"mySeasonStartIndex", 41},
                              {"myLegacyRankingIndex", 10000}, {"myLegacyStartIndex", 9999}}));
    // The general list, so that the selection stays on album 7 while its ranking is open.
    UserConfigs::AlbumShowChallengeMode.SetValue(false);
    SceneReziAlbum* scene = Open();
    // Guards against a null scene, since this line runs before the null check: without a scene the
    // value is 0, which is not 7, and the test ends here.
    ASSERT_EQ(scene ? scene->currentAlbumItemInfo->Album->AlbumID : 0, 7);
    ASSERT_NE(scene, nullptr);
    ControlReziAlbumRanking& ranking = *scene->ControlReziAlbumRanking;
    // Runs the loading to its end, so the request has been answered and the panel is open before
    // the lists are switched.
    ASSERT_TRUE(RunTask(ranking.SetupAsync(AlbumOf(7))));
    ASSERT_TRUE(ranking.IsRankingOpen);
    const auto request = server.Requests();
    EXPECT_EQ(RequestsTo("/api/album/ranking/7"), 1u);

    ranking.OnClickButtonMy();
    host.Step(5);
    EXPECT_EQ(ranking.TargetRow(), 1) << "the own row is found by nickname";
    std::vector<std::string> ranks;
    std::vector<std::string> scores;
    // The list of row objects may include some that are hidden or hold no ranking. Those are
    // skipped, as their texts say nothing about the data shown.
    for (auto& row : ranking.RankingItemList)
        if (row->GetGameObject().ActiveSelf() && row->Ranking) {
            ranks.push_back(row->TextRank->GetText());
            scores.push_back(row->TextScore->GetText());
        }
    ASSERT_GE(ranks.size(), 3u);
    // A row in the player's own list shows start index + row + 1. With a start of 41, row 0 is 42
    // (41 + 0 + 1) and row 1 is 43.
    EXPECT_EQ(ControlReziAlbumRankingItem::RankText(0, true, 41), "42");
    EXPECT_EQ(ControlReziAlbumRankingItem::RankText(1, true, 41), "43");
    EXPECT_NE(std::find(ranks.begin(), ranks.end(), "42"), ranks.end());
    EXPECT_NE(std::find(ranks.begin(), ranks.end(), "43"), ranks.end());
    EXPECT_NE(std::find(scores.begin(), scores.end(), ""), scores.end()) << "a total score of 0 shows nothing";
    // The player's 4999, written with a thousands separator.
    EXPECT_NE(std::find(scores.begin(), scores.end(), "4,999"), scores.end());

    ranking.OnClickButtonLegacy();
    host.Step(5);
    EXPECT_EQ(ranking.StartIndex(), 9999);
    // The last rank shown in an own list is 10,000. Row 1 from 9999 gives 10,001 and becomes a
    // dash, while row 0 gives 10,000 and is still written out.
    EXPECT_EQ(ControlReziAlbumRankingItem::RankText(1, true, 9999), "-") << "rank 10,001 is past the last shown";
    EXPECT_EQ(ControlReziAlbumRankingItem::RankText(0, true, 9999), "10000");
    // With the second argument false the limit does not apply: row 10001 simply becomes place
    // 10002.
    EXPECT_EQ(ControlReziAlbumRankingItem::RankText(10001, false, 0), "10002") << "the top list shows its place";

    ranking.HideRanking();
    // The panel keeps the album and its lists when it is hidden, so the second setup has what it
    // needs and the request count stays at 1.
    ASSERT_TRUE(RunTask(ranking.SetupAsync(AlbumOf(7))));
    EXPECT_TRUE(ranking.IsRankingOpen);
    EXPECT_EQ(RequestsTo("/api/album/ranking/7"), 1u) << "the held album opens again without a request";
}

// Checks the request object by itself, without a scene or a panel. The album's ID is part of the
// path, and the token is the one passed in.
TEST_F(AlbumScene, TheRankingRequestIsAGetOfTheAlbumWithTheToken) {
    ExpectShapes({{"ranking", apitest::Make<Tonvale::Api::ApiGetAlbumRanking>(7, std::string("tok")), "GET", "/api/album/ranking/7", {}, "tok", 30}});
}

TEST_F(AlbumScene, AFailedRankingAlertsHidesThePanelAndAsksAgainNextTime) {
    server.On("GET", "/api/album/ranking/7", apitest::Reply(Json::object(), 400));
    SceneReziAlbum* scene = Open();
    ASSERT_NE(scene, nullptr);
    ControlReziAlbumRanking& ranking = *scene->ControlReziAlbumRanking;
    // Started without waiting for the end, since the alert comes up on the way and the test itself
    // has to close it.
    VodiVoza::LoomTaskExtension::Run(ranking.SetupAsync(AlbumOf(7)), VodiVoza::LoomTaskLevel::LEVEL_0);
    ASSERT_TRUE(StepUntil([] { return Top<Tonvale::UI::PopupAlert>() != nullptr; }));
    EXPECT_EQ(Top<Tonvale::UI::PopupAlert>()->TxtContent->GetText(), "server text");
    EXPECT_FALSE(ranking.IsRankingOpen);
    // The empty album is what makes the next setup ask the server. Were it kept after a failure,
    // the panel would take the album for loaded and open with nothing to show.
    EXPECT_FALSE(ranking.currentAlbum.has_value());
    Top<Tonvale::UI::PopupAlert>()->Close();
    host.Step(5);
    VodiVoza::LoomTaskExtension::Run(ranking.SetupAsync(AlbumOf(7)), VodiVoza::LoomTaskLevel::LEVEL_0);
    // The same album is asked for a second time, in contrast to the ranking that was held after a
    // good reply.
    ASSERT_TRUE(StepUntil([this] { return RequestsTo("/api/album/ranking/7") == 2u; }));
}

// ---- The scene ----

TEST_F(AlbumScene, AnAlbumIDOpensItsKindAndTheReturnOfAPlayReopensItWithoutAskingForTheAlbums) {
    // The saved mode and target both point to the general album 7, the opposite of the parameter.
    // Album 8 in challenge mode can therefore come from nothing but the parameter.
    UserConfigs::AlbumShowChallengeMode.SetValue(false);
    UserConfigs::AlbumListTargetID.SetValue(7);
    auto parameters = VodiVoza::UI::SceneParameters::Create();
    parameters->AddData("albumID", 8);
    SceneReziAlbum* scene = Open(parameters);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(RequestsTo("/api/album"), 1u);
    EXPECT_TRUE(scene->isAlbumModeChallenge);
    EXPECT_EQ(scene->currentAlbumItemInfo->Album->AlbumID, 8);
    // The opened album is also saved as the target, and the two later openings in this test rely
    // on that.
    EXPECT_EQ(UserConfigs::AlbumListTargetID.Value(), 8);

    // Leaves the album scene first, so that the next opening starts from another scene, as it does
    // after a play.
    SceneManager::SceneTo<Tonvale::UI::SceneLobby>();
    ASSERT_TRUE(StepUntil([] { return Current<Tonvale::UI::SceneLobby>() != nullptr; }));
    auto back = VodiVoza::UI::SceneParameters::Create();
    // This flag makes the opening skip the request for the albums. No albumID is given, so album 8
    // has to come from the saved target.
    back->AddData("isNotUpdateInit", true);
    scene = Open(back);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(RequestsTo("/api/album"), 1u) << "the play end already stored the records";
    EXPECT_EQ(scene->currentAlbumItemInfo->Album->AlbumID, 8);

    auto unknown = VodiVoza::UI::SceneParameters::Create();
    unknown->AddData("albumID", 99);
    scene = Open(unknown);
    ASSERT_NE(scene, nullptr);
    // Without the flag the albums are requested again, which brings the count from 1 to 2. Album
    // 99 is not among them, so the saved target decides.
    EXPECT_EQ(RequestsTo("/api/album"), 2u);
    EXPECT_EQ(scene->currentAlbumItemInfo->Album->AlbumID, 8) << "an unknown album keeps the saved one";
}

// Goes to the scene directly and not through Open, which waits for a selected album; with the
// request refused, none is ever selected.
TEST_F(AlbumScene, AFailedAlbumRequestAlertsAndLeavesToTheLobby) {
    server.On("GET", "/api/album", apitest::Reply(Json::object(), 400));
    SceneManager::SceneTo<SceneReziAlbum>();
    ASSERT_TRUE(StepUntil([] { return Top<Tonvale::UI::PopupAlert>() != nullptr; }));
    EXPECT_EQ(Top<Tonvale::UI::PopupAlert>()->TxtContent->GetText(), "server text");
    // The way to the lobby is checked after the alert has been closed by hand.
    Top<Tonvale::UI::PopupAlert>()->Close();
    ASSERT_TRUE(StepUntil([] { return Current<Tonvale::UI::SceneLobby>() != nullptr; }));
}

TEST_F(AlbumScene, TheSceneHeaderSwitchesAndLunaticStateFollowTheSettings) {
    // The settings are written before the opening, because the header, the selection and the price
    // are drawn from them. Album 8 is the one challenge album, so it is selected and its price of
    // 2 shown.
    UserConfigs::AlbumShowChallengeMode.SetValue(true);
    UserConfigs::AlbumSortOrderType.SetValue(1);
    UserConfigs::AlbumSortOrderUpper.SetValue(false);
    UserConfigs::AlbumLunaticMode.SetValue(false);
    SceneReziAlbum* scene = Open();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->TextSort->GetText(), "RATE\u25BC");
    EXPECT_EQ(scene->TextAlbumModeTitle->GetText(), Tonvale::L::Get("scene.lanaalbum.challengealbum"));
    EXPECT_EQ(scene->currentAlbumItemInfo->Album->AlbumID, 8);
    EXPECT_EQ(scene->TextCost->GetText(), "2");

    scene->ButtonChangeAlbumModeList[0]->onClick.Invoke();
    host.Step(5);
    EXPECT_FALSE(UserConfigs::AlbumShowChallengeMode.Value());
    EXPECT_EQ(scene->TextAlbumModeTitle->GetText(), Tonvale::L::Get("scene.lanaalbum.generalalbum"));
    // The title and the setting change within a few steps, but the selection follows when the list
    // has been rebuilt, hence a wait in place of a fixed number of steps.
    ASSERT_TRUE(StepUntil([&] { return scene->currentAlbumItemInfo->Album->AlbumID == 7; }));

    scene->ButtonLunatic->onClick.Invoke();
    // The setting is written within the press, while the blocker stays up until the effect is
    // over. Here the scene writes it, without an action from outside.
    EXPECT_TRUE(UserConfigs::AlbumLunaticMode.Value());
    EXPECT_TRUE(scene->ControlPreventTouch->IsPreventActive());
    ASSERT_TRUE(StepUntil([&] { return !scene->ControlPreventTouch->IsPreventActive(); }));

    // Ready with no selection only logs.
    scene->currentAlbumItemInfo.reset();
    scene->OnClickReady();
    host.Step(5);
    EXPECT_EQ(PopupManager::Count(), 0);
}

TEST_F(AlbumScene, ALobbyToPlayWalkThroughDetailsPreviewRankingAndThePlayOption) {
    // The legacy lists are left out of this reply and the legacy rank is -1, so the panel must
    // also open for a player and an album without legacy data.
    server.On("GET", "/api/album/ranking/7", apitest::Reply({{"topSeasonRankings", RankingRows(5, "player2")}, {"mySeasonRankings", RankingRows(1)},
                                                              {"mySeasonRankingIndex", 3}, {"mySeasonStartIndex", 2},
                                                              {"myLegacyRankingIndex", -1}, {"myLegacyStartIndex", 0}}));
    server.On("POST", "/api/album/play/start", apitest::Reply({{"publicKey", "<RSAKeyValue/>"}}));
    // The saved mode is the wrong one for album 7, so the scene has to switch to the general list
    // on account of the parameter.
    UserConfigs::AlbumShowChallengeMode.SetValue(true);
    SceneManager::SceneTo<Tonvale::UI::SceneLobby>();
    ASSERT_TRUE(StepUntil([] { return Current<Tonvale::UI::SceneLobby>() != nullptr; }));
    auto parameters = VodiVoza::UI::SceneParameters::Create();
    parameters->AddData("albumID", 7);
    SceneReziAlbum* scene = Open(parameters);
    ASSERT_NE(scene, nullptr);
    EXPECT_FALSE(scene->isAlbumModeChallenge);
    ASSERT_EQ(scene->currentAlbumItemInfo->Album->AlbumID, 7);
    // The details show the album's three charts.
    ASSERT_TRUE(StepUntil([&] { return scene->ControlReziAlbumInfo->ControlReziAlbumMapItemList[2]->MapID() == 30; }));
    EXPECT_FALSE(scene->ControlReziAlbumInfo->ControlReziAlbumMapItemList[3]->GetGameObject().ActiveSelf());

    auto& chart = *scene->ControlReziAlbumInfo->ControlReziAlbumMapItemList[0];
    chart.ButtonPlayPreview->onClick.Invoke();
    // A preview is fetched before it plays, and touches are blocked meanwhile. Waiting for both
    // keeps the second tap from falling into the loading.
    ASSERT_TRUE(StepUntil([&] { return SceneManager::IsPreviewPlaying() && !scene->ControlPreventTouch->IsPreventActive(); }));
    EXPECT_EQ(scene->currentSelectAlbumItem.Get(), &chart);
    // The same button stops a running preview, and the scene forgets the selected chart along with
    // it.
    chart.ButtonPlayPreview->onClick.Invoke();
    host.Step(2);
    EXPECT_FALSE(SceneManager::IsPreviewPlaying());
    EXPECT_EQ(scene->currentSelectAlbumItem.Get(), nullptr);

    scene->ButtonRanking->onClick.Invoke();
    ASSERT_TRUE(StepUntil([&] { return scene->ControlReziAlbumRanking->IsRankingOpen; }));
    // The steps let the panel finish its movement, so that the picture shows it at rest.
    host.Step(20);
    Shot("album-scene-ranking.png");
    scene->ControlReziAlbumRanking->ButtonClose->onClick.Invoke();
    host.Step(30);
    Shot("album-scene.png");

    scene->ButtonReady->onClick.Invoke();
    // The same readiness check as in OpenPlayOption, but here the popup comes from the scene's own
    // button, with the arguments the scene gives it.
    ASSERT_TRUE(StepUntil([] {
        auto* popup = PopupManager::GetPopupFromOpenPopup<PopupReziAlbumPlayOption>();
        return popup && !popup->ControlPreventTouch->IsPreventActive();
    }));
    auto* popup = PopupManager::GetPopupFromOpenPopup<PopupReziAlbumPlayOption>();
    host.Step(20);
    Shot("album-play-option.png");
    popup->ButtonPlay->onClick.Invoke();
    ASSERT_TRUE(StepUntil([] {
        auto* play = Current<Tonvale::UI::SceneGamePlay>();
        return play && play->loaded;
    }, 6000));
    EXPECT_EQ(Current<Tonvale::UI::SceneGamePlay>()->AlbumID, 7);
    EXPECT_EQ(RequestsTo("/api/album/play/start"), 1u);
}

// ---- The list and the host's lines ----

// A list of one album shows it once: each other shown card of it lies under the main card, drawn over it;
// a tap on the main card reaches the album's row under it, which readies the album.
TEST_F(AlbumScene, AListOfOneAlbumShowsItOnceAndItsCardTakesTheTap) {
    // A fixed surface makes the boxes compared below the same on every machine. The empty handler
    // on the next line ignores requests for another resolution, which keeps that size.
    engine::Screen::SetSurface(1920, 1080, 96.0f);
    engine::Screen::SetResolutionHandler([](int32_t, int32_t, engine::FullScreenMode) {});
    UserConfigs::AlbumShowChallengeMode.SetValue(false);
    SceneReziAlbum* scene = Open();
    ASSERT_NE(scene, nullptr);
    host.Step(30);
    const Tonvale::UI::ControlReziAlbumItem& main = *scene->ControlReziAlbumListScrollView->MainControlReziAlbumItem;
    ASSERT_TRUE(main.Album);
    EXPECT_EQ(main.Album->AlbumID, 7);
    // The drawn objects with their places in the drawing order; a higher place is drawn later and
    // so lies on top.
    const std::vector<tests::DrawnObject> drawn = tests::DrawnObjects(host.Recorder(), scene->GetGameObject());
    // Gives the span of drawing places that a card and its children take up together. Both results
    // are reset on entry, so one card's values do not leak into the next. If nothing of the card
    // was drawn, `first` stays at SIZE_MAX and the result is false.
    const auto extent = [&](const engine::GameObject& card, std::size_t& first, std::size_t& last) {
        first = SIZE_MAX, last = 0;
        for (const tests::DrawnObject& entry : drawn)
            if (tests::IsUnder(*entry.object, card)) first = std::min(first, entry.first), last = std::max(last, entry.last);
        return first != SIZE_MAX;
    };
    std::size_t mainFirst = 0, mainLast = 0;
    ASSERT_TRUE(extent(main.GetGameObject(), mainFirst, mainLast)) << "the main card is drawn";
    const engine::Rect mainBox = tests::DrawnBounds(host.Recorder(), main.GetGameObject());
    int others = 0;
    for (const auto* card : scene->GetGameObject().GetComponentsInChildren<Tonvale::UI::ControlReziAlbumItem>()) {
        std::size_t first = 0, last = 0;
        // Leaves out the main card itself, hidden or empty cards, cards of another album and cards
        // that drew nothing. What remains are the cards that could show album 7 a second time.
        if (card == &main || !card->GetGameObject().ActiveInHierarchy() || !card->Album || card->Album->AlbumID != 7 ||
            !extent(card->GetGameObject(), first, last))
            continue;
        ++others;
        const engine::Rect box = tests::DrawnBounds(host.Recorder(), card->GetGameObject());
        // The list's row may exist as long as its box lies within the main card's box.
        EXPECT_TRUE(tests::Within(box, mainBox)) << tests::PathOf(card->GetGameObject()) << " shows the album a second time";
        // Compares the first thing drawn of the main card with the last of the other. If the main
        // card took places 50 to 60, the row would have to end at 49 or earlier.
        EXPECT_GT(mainFirst, last) << "the main card is drawn over " << tests::PathOf(card->GetGameObject());
    }
    EXPECT_EQ(others, 1) << "the list's own row of the album lies under the main card";
    // A real tap at a point on the screen and not a call of the button, so it goes through the
    // overlap: the main card must let it pass to the row beneath.
    host.Tap(engine::TestHost::ScreenCentre(main.GetGameObject()));
    EXPECT_TRUE(StepUntil([] {
        auto* popup = PopupManager::GetPopupFromOpenPopup<PopupReziAlbumPlayOption>();
        return popup && !popup->ControlPreventTouch->IsPreventActive();
    })) << "the tap readies the album";
}

// Every line the host may say on the album list and on the play option stands whole in its box once typed,
// in every language: none loses its first line above the box.
TEST_F(AlbumScene, EveryLineOfTheHostStandsWholeInItsBox) {
    engine::Screen::SetSurface(1920, 1080, 96.0f);
    engine::Screen::SetResolutionHandler([](int32_t, int32_t, engine::FullScreenMode) {});
    SceneReziAlbum* scene = Open();
    ASSERT_NE(scene, nullptr);
    // Runs with the scene alone on show. The name picks the set of lines to be checked,
    // "albumlist" here and "ready" for the dialogue of the play option.
    albumlines::ExpectEveryLineStandsWholeInItsBox(host, *scene->ControlReziAlbumCharacterDialogue, "albumlist");
    // Opened over the scene that is already there, so the second round has the layout a player
    // would see.
    PopupReziAlbumPlayOption* popup = OpenPlayOption(7);
    ASSERT_NE(popup, nullptr);
    albumlines::ExpectEveryLineStandsWholeInItsBox(host, *popup->ControlReziAlbumCharacterDialogue, "ready");
}

}  // namespace
