// The collection scene and its popups on a loopback server: the dress room's apply button and dress
// request, the reverse-ready and reverse-reward popups, the favourite songs with their previews, and the
// scene's opening, representative, reverse step, story and favourite-song flows, with a look at it.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "features/characters/CollectionHelper.h"
#include "features/characters/SceneCollection.h"
#include "features/characters/collection/ControlCollectionCharacter.h"
#include "features/characters/collection/ControlCollectionInfo.h"
#include "features/characters/collection/ControlCollectionReverse.h"
#include "features/characters/collection/ControlCollectionScroll.h"
#include "features/characters/collection/ControlCollectionStoryItems.h"
#include "features/characters/collection/ControlReverseRewardItem.h"
#include "features/characters/PopupDressRoom.h"
#include "features/characters/PopupFavoriteSong.h"
#include "features/characters/PopupReverseReady.h"
#include "features/characters/PopupReverseReward.h"
#include "features/gacha/PopupReward3.h"
#include "features/gacha/items/ItemHelper.h"
#include "features/lobby/SceneLobby.h"
#include "features/songs/ScenePlayList.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/scenes/SceneManager.h"
#include "frame/scenes/SceneParameters.h"
#include "frame/settings/UserConfigs.h"
#include "models/account/UserProfile.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/Track.h"
#include "models/characters/CharacterAwaken.h"
#include "models/characters/CharacterCostSystem.h"
#include "models/characters/CharacterFavoriteSong.h"
#include "models/characters/CharacterLevelSystem.h"
#include "models/characters/CharacterRewardSystem.h"
#include "models/characters/CharacterStory.h"
#include "models/characters/ConstellationCharacter.h"
#include "models/characters/UserCharacterAwaken.h"
#include "models/characters/UserConstellationCharacter.h"
#include "models/items/Item.h"
#include "models/items/UserItem.h"
#include "net/ApiTestKit.h"
#include "net/ServerHosts.h"
#include "net/User.h"
#include "play/field/PlaySoundKit.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"
#include "support/TestFolders.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/ControlPreventTouch.h"

// Named apart from the other tests of this folder, which may share its batch.
namespace collection_screen {

namespace nodes = tests::nodes;
using namespace Tonvale;
using Json = nlohmann::json;
using UI::PopupManager;
using VodiVoza::UI::IndicatorFlags;
using VodiVoza::UI::SceneManager;

constexpr IndicatorFlags kFlags = IndicatorFlags::DO_NOT_OVERRIDE;

std::string TextOf(const engine::Ref<UI::CRichText>& text) { return text ? text->GetText() : std::string("<none>"); }

// oruna (1) is owned in "character.oruna" at awakening 0, reverse 1, with 250 exp of [100, 300, 600];
// zove (2) is owned and is the representative; zuzu (3) is not owned. oruna's skins: the base one and
// "party" owned, "summer" not, the hidden "secret" not owned and the hidden "gala" owned. The next
// reverse step costs 5 "characterpiece.oruna", of which the player holds 9. oruna's favourite tracks are
// 40 and 41, each with its own preview on the content host.
class CollectionScreen : public apitest::ApiTest {
protected:
    // The base set-up comes first, since the server and the signed-in user are needed below. The
    // player's records are in place before a test opens a popup or scene, and a test that needs
    // another state swaps single collections afterwards.
    void SetUp() override {
        ApiTest::SetUp();
        engine::Screen::SetSurface(1280, 720, 96.0f);
        engine::Screen::SetResolutionHandler([](int32_t, int32_t, engine::FullScreenMode) {});
        StartGame();
        // Both hosts point at the loopback server, so API calls and preview downloads end up in
        // the same request log that RequestsTo counts. TearDown undoes this.
        ServerHosts::Set(server.BaseUrl(), server.BaseUrl());
        UserConfigs::Language.SetValue("en");
        user = SignedInUser();
        user->Token = "tok";
        user->SetProfile(std::make_shared<Models::UserProfile>(77, "nick", "icon", "title", "border", "background", "character.zove"));
        // The skins of oruna cover the listing rules between them: shown and held, shown and not
        // held, hidden and held, hidden and not held. Item 16 adds a skin with state 0 that is
        // held all the same, so that release and ownership can be told apart.
        user->Items = nodes::Records<Models::Item>(R"([
            {"pk": 1, "key": "character.oruna", "category": 404, "rootCharacterKey": "rootcharacter.oruna", "state": 1, "order": 0},
            {"pk": 2, "key": "rootcharacter.oruna", "category": 410, "rootCharacterKey": "rootcharacter.oruna", "state": 1},
            {"pk": 3, "key": "character.zove", "category": 404, "rootCharacterKey": "rootcharacter.zove", "state": 1},
            {"pk": 4, "key": "rootcharacter.zove", "category": 410, "rootCharacterKey": "rootcharacter.zove", "state": 1},
            {"pk": 5, "key": "character.zuzu", "category": 404, "rootCharacterKey": "rootcharacter.zuzu", "state": 1},
            {"pk": 6, "key": "rootcharacter.zuzu", "category": 410, "rootCharacterKey": "rootcharacter.zuzu", "state": 1},
            {"pk": 11, "key": "character.oruna.party", "category": 404, "rootCharacterKey": "rootcharacter.oruna", "state": 1, "order": 1},
            {"pk": 12, "key": "character.oruna.summer", "category": 404, "rootCharacterKey": "rootcharacter.oruna", "state": 1, "order": 2},
            {"pk": 13, "key": "character.oruna.secret", "category": 404, "rootCharacterKey": "rootcharacter.oruna", "state": 1, "order": 3, "isHidden": true},
            {"pk": 14, "key": "character.oruna.gala", "category": 404, "rootCharacterKey": "rootcharacter.oruna", "state": 1, "order": 4, "isHidden": true},
            {"pk": 15, "key": "character.zuzu.ribbon", "category": 404, "rootCharacterKey": "rootcharacter.zuzu", "state": 1, "order": 1},
            {"pk": 16, "key": "character.oruna.draft", "category": 404, "rootCharacterKey": "rootcharacter.oruna", "state": 0, "order": 5},
            {"pk": 20, "key": "characterpiece.oruna", "category": 0, "state": 1},
            {"pk": 30, "key": "fragment", "category": 0, "state": 1}])", nodes::Item);
        // Pairs of item pk and amount. What is left out matters as much: without 12 and 13
        // "summer" and "secret" are not owned, without 5 and 6 zuzu is not owned although her
        // ribbon skin (15) is, and without 30 the player has no fragments.
        Hold({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {11, 1}, {14, 1}, {15, 1}, {16, 1}, {20, 9}});
        user->Packs = nodes::Records<Models::Pack>(R"([{"pk": 1, "title": "Starter", "packItemKey": "pack.starter"}])", nodes::Pack);
        user->Tracks = nodes::Records<Models::Track>(R"([
            {"pk": 40, "title": "Lantern Tide", "PackPk": 1, "coverFileName": "c40.png", "audioPreviewFileName": "p40.ogg"},
            {"pk": 41, "title": "Harbour Lights", "PackPk": 1, "coverFileName": "c41.png", "audioPreviewFileName": "p41.ogg"}])", nodes::Track);
        // The order of TrackPks is the order of the popup's list, so 40 is the track selected on
        // opening.
        user->CharacterFavoriteSongs =
            nodes::Records<Models::CharacterFavoriteSong>(R"([{"pk": 1, "rootCharacterKey": "rootcharacter.oruna", "TrackPks": [40, 41]}])",
                                                          nodes::CharacterFavoriteSong);
        // vizi has state 0 and must not appear in the scene's list, even when a scene parameter
        // asks for her by pk 4.
        user->ConstellationCharacters = nodes::Records<Models::ConstellationCharacter>(R"([
            {"pk": 1, "rootCharacterKey": "rootcharacter.oruna", "defaultCharacterKey": "character.oruna", "releasedAwaken": 0, "order": 0, "element": 3},
            {"pk": 2, "rootCharacterKey": "rootcharacter.zove", "defaultCharacterKey": "character.zove", "releasedAwaken": 0, "order": 1, "element": 1},
            {"pk": 3, "rootCharacterKey": "rootcharacter.zuzu", "defaultCharacterKey": "character.zuzu", "releasedAwaken": 0, "order": 2, "element": 2},
            {"pk": 4, "rootCharacterKey": "rootcharacter.vizi", "defaultCharacterKey": "character.vizi", "state": 0, "order": 3}])",
            nodes::ConstellationCharacter);
        // oruna and zove share the level and cost tables and differ in the reward table. zuzu has
        // no awakening here.
        user->CharacterAwakens = nodes::Records<Models::CharacterAwaken>(R"([
            {"pk": 10, "rootCharacterKey": "rootcharacter.oruna", "awakenNum": 0, "releasedReverse": 5, "ConstellCharacterPk": 1,
             "CharacterLevelSystemPk": 100, "CharacterCostSystemPk": 200, "CharacterRewardSystemPk": 300},
            {"pk": 20, "rootCharacterKey": "rootcharacter.zove", "awakenNum": 0, "releasedReverse": 5, "ConstellCharacterPk": 2,
             "CharacterLevelSystemPk": 100, "CharacterCostSystemPk": 200, "CharacterRewardSystemPk": 301}])", nodes::CharacterAwaken);
        // The thresholds are the same for steps 0 to 2, so an exp value means the same level in
        // each: 250 passes 100 but not 300 and gives level 1 of 3, while 600 gives 3 of 3.
        user->CharacterLevelSystems = nodes::Records<Models::CharacterLevelSystem>(
            R"([{"pk": 100, "levelExps0": [100, 300, 600], "levelExps1": [100, 300, 600], "levelExps2": [100, 300, 600]}])", nodes::CharacterLevelSystem);
        // costsN is the price of reaching step N. From step 0 the player pays costs1, which the 9
        // pieces cover; from step 1 costs2, which also asks for 20 fragments.
        user->CharacterCostSystems = nodes::Records<Models::CharacterCostSystem>(
            R"([{"pk": 200, "costs1": [{"key": "characterpiece.oruna", "amount": 5}], "costs2": [{"key": "characterpiece.oruna", "amount": 5}, {"key": "fragment", "amount": 20}]}])",
            nodes::CharacterCostSystem);
        // The amounts rise by 10 with the step, so the amount alone tells which step's rewards a
        // popup shows.
        user->CharacterRewardSystems = nodes::Records<Models::CharacterRewardSystem>(R"([
            {"pk": 300, "rewardsForShow1": [{"key": "fragment", "value": 10}], "rewardsForShow2": [{"key": "fragment", "value": 20}],
             "rewardsForShow3": [{"key": "fragment", "value": 30}], "rewardsForShow4": [{"key": "fragment", "value": 40}],
             "rewardsForShow5": [{"key": "fragment", "value": 50}]},
            {"pk": 301, "rewardsForShow1": [{"key": "fragment", "value": 10}]}])", nodes::CharacterRewardSystem);
        SetOruna(1, 250);
        Texts("item.name.character.oruna,Oruna\nitem.name.character.oruna.party,Party Oruna\nitem.name.character.oruna.summer,Summer Oruna\n"
              "item.name.character.oruna.gala,Gala Oruna\nitem.name.character.zuzu,Zuzu\nitem.name.character.zuzu.ribbon,Ribbon Zuzu\n"
              "character.zuzu,Zuzu\n");
        // A short real Ogg Vorbis file as each preview.
        std::ifstream file(std::string(TONVALE_CONTENT_DIR) + "/sfx/sfx_tick.ogg", std::ios::binary);
        // Reads the whole file as raw bytes. The popup plays what it downloads, so the body has to
        // be real audio and not a placeholder text.
        const std::string preview((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        // Tells the client that the connection ends with this reply, so that it is not kept open
        // for another request.
        const tests::TextPairs close{{"Connection", "close"}};
        server.On("GET", "/audfiles/p40.ogg", {200, preview, "application/octet-stream", close});
        server.On("GET", "/audfiles/p41.ogg", {200, preview, "application/octet-stream", close});
    }
    // The hosts are put back before the base tear-down, in the reverse order of SetUp.
    void TearDown() override {
        ServerHosts::Reset();
        ApiTest::TearDown();
    }

    // Replaces everything the player holds, so a caller lists the complete holdings and not just
    // the change. The item's pk also serves as the pk of the holding, so an item should be listed
    // once.
    void Hold(std::vector<std::pair<int, int>> holdings) {
        std::vector<Models::UserItem> items;
        for (const auto& [item, amount] : holdings)
            items.emplace_back(tests::ParsedJson(nodes::Holding({{"pk", item}, {"ItemPk", item}, {"amount", amount}})));
        user->UserItems = std::make_shared<const std::vector<Models::UserItem>>(std::move(items));
    }
    // oruna's reverse step and her exp in it.
    void SetOruna(int32_t reverse, int32_t exp) {
        // Doubled braces are literal braces to Format, and {0} is the reverse step. zove is
        // written again at step 0 because the whole collection is replaced.
        user->UserConstellationCharacters = nodes::Records<Models::UserConstellationCharacter>(
            engine::Format(R"([{{"pk": 1, "ConstellCharacterPk": 1, "characterKey": "character.oruna", "currentAwaken": 0, "currentReverse": {0}}},
                               {{"pk": 2, "ConstellCharacterPk": 2, "characterKey": "character.zove", "currentAwaken": 0, "currentReverse": 0}}])",
                           reverse).c_str(),
            nodes::UserConstellationCharacter);
        // The exp is stored under a member named after the step, so {0} is part of the name here:
        // SetOruna(1, 250) writes "currentExp1": 250 and SetOruna(0, 600) writes "currentExp0":
        // 600. The formatted string is a temporary that lives until the end of the statement,
        // which is long enough for the c_str() passed to Records.
        user->UserCharacterAwakens = nodes::Records<Models::UserCharacterAwaken>(
            engine::Format(R"([{{"pk": 1, "CharacterAwakenPk": 10, "currentExp{0}": {1}}}, {{"pk": 2, "CharacterAwakenPk": 20}}])", reverse, exp).c_str(),
            nodes::UserCharacterAwaken);
    }
    // Takes just the data rows, each ended by a line break, and puts the header line in front. The
    // table is a named string because Add receives a pointer into it.
    static void Texts(const std::string& rows) {
        const std::string table = "key,en\n" + rows;
        L::Add({reinterpret_cast<const uint8_t*>(table.data()), table.size()});
    }
    // The key must belong to one of the player's items, as the result of the lookup is
    // dereferenced directly.
    const Models::Item& ItemOf(const std::string& key) const { return *user->ItemOfKey(key); }

    // Shows the popup and steps until its set-up has ended.
    template <class T, class A>
    UI::PopupAsyncOperation<T> Open(A args) {
        // A popup that does not come up is recorded by EXPECT, since ASSERT cannot be used in a
        // function that returns a value. The operation is returned in that case too, with a null
        // Popup(), which is why the tests check the popup before they use it.
        auto operation = PopupManager::ShowPopupAsync<T>(std::move(args), true, kFlags);
        EXPECT_TRUE(StepUntil([operation] { return operation.Popup() != nullptr; }));
        return operation;
    }
    // Gives null both when no popup is open and when the top one has another type, so it serves to
    // wait for a popup as well as to check that none was opened. A popup that lies under another
    // one is not found.
    template <class T>
    static T* Top() {
        return dynamic_cast<T*>(PopupManager::GetCurrentPopup());
    }
    // Steps until the question is on top, then answers it.
    void Answer(bool yes) {
        // A failed ASSERT leaves just this helper, not the test that called it. The test goes on
        // and normally fails at its next wait.
        ASSERT_TRUE(StepUntil([] { return Top<UI::PopupYesNo>() != nullptr; }));
        UI::PopupYesNo* ask = Top<UI::PopupYesNo>();
        (yes ? ask->ButtonYes : ask->ButtonNo)->onClick.Invoke();
    }
    // Counts requests by exact path, whatever their method, over the whole life of the server's
    // log. The numbers are totals since the start of the test and not since the last call.
    std::size_t RequestsTo(const std::string& path) const {
        std::size_t count = 0;
        for (const auto& request : server.Requests())
            if (request.Path == path) ++count;
        return count;
    }
    // Looks at active entries only, so a skin that the popup does not show gives null. The pointer
    // belongs to the popup's list and must not be used after the popup has gone.
    UI::ControlConstellDressRoomItem* Entry(UI::PopupDressRoom& popup, const std::string& key) {
        for (const auto& entry : popup.DressRoomItemList)
            if (entry && entry->GetGameObject().ActiveSelf() && entry->Item.Key == key) return entry.Get();
        return nullptr;
    }
    // Without parameters the scene picks its character itself, which is the representative, zove
    // in SetUp.
    UI::SceneCollection* OpenScene(std::shared_ptr<VodiVoza::UI::SceneParameters> parameters = nullptr) {
        SceneManager::SceneTo<UI::SceneCollection>(parameters);
        // Being the current scene is not enough: it must also have finished loading and lifted its
        // touch block, so that a test starts from a scene at rest.
        const bool ready = StepUntil([] {
            auto* scene = Current<UI::SceneCollection>();
            return scene && !scene->IsLoading() && !scene->ControlPreventTouch->IsPreventActive();
        });
        // Null after a timeout, which callers turn into a failure with ASSERT_NE.
        return ready ? Current<UI::SceneCollection>() : nullptr;
    }
    // Captures into the test folder, and the return value tells whether that worked. If
    // TONVALE_SCREENSHOT_DIR is set, a second copy goes there for a person to look at; a failure
    // of that copy does not fail the test.
    static bool Shot(const std::string& name) {
        const std::string path = tests::TestFolders::Root() + "/" + name;
        if (!engine::ScreenCapture::CaptureScreenshot(path)) return false;
        if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR")) engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/" + name);
        return true;
    }

    std::shared_ptr<User> user;
};

// ---- Dress room ----

TEST_F(CollectionScreen, TheApplyButtonFollowsTheSelectedSkin) {
    // The expected text is a std::string because it comes from the localisation at run time.
    struct Case {
        const char* name;
        const char* opened;
        const char* selected;
        std::string text;
        bool enabled;
    };
    // Built inside the test, after SetUp, because the texts and items must be loaded first. For
    // the skin that is not owned, the expected label and state come from ItemHelper, so this case
    // checks that the button agrees with the helper. The ribbon case needs a held skin of a
    // character who is not held.
    const Case cases[] = {
        {"worn and owned", "oruna", "character.oruna", L::Get("word.used"), false},
        {"not owned", "oruna", "character.oruna.summer", ItemHelper::GetIsGetItemDescriptionString(ItemOf("character.oruna.summer")),
         ItemHelper::IsCanMoveObtainTarget(ItemOf("character.oruna.summer"))},
        {"owned, character owned", "oruna", "character.oruna.party", L::Get("word.apply"), true},
        {"owned, character not owned", "zuzu", "character.zuzu.ribbon", L::Get("word.cannotapply"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto operation = Open<UI::PopupDressRoom>(UI::PopupDressRoomArgs(c.opened));
        UI::PopupDressRoom* popup = operation.Popup();
        ASSERT_NE(popup, nullptr);
        UI::ControlConstellDressRoomItem* entry = Entry(*popup, c.selected);
        ASSERT_NE(entry, nullptr);
        // Invoking onClick runs the button's handler directly, without a pointer event or a hit
        // test.
        entry->ButtonSelf->onClick.Invoke();
        EXPECT_TRUE(popup->ButtonDressRoomApply->GetGameObject().ActiveSelf());
        EXPECT_EQ(TextOf(popup->TextApply), c.text);
        EXPECT_EQ(popup->ButtonDressRoomApply->Interactable(), c.enabled);
        EXPECT_EQ(TextOf(popup->TextSkinName), ItemOf(c.selected).Name());
        EXPECT_TRUE(entry->RectSelected->GetGameObject().ActiveSelf());
        // Leaves through the back button and waits for the end, so that the next case does not
        // open over this popup. Selecting a skin without applying it must leave IsApply false.
        popup->ButtonDressRoomBack->onClick.Invoke();
        ASSERT_TRUE(StepUntil([operation] { return operation.IsFinished(); }));
        EXPECT_FALSE(operation.Popup()->IsApply);
    }
}

// Compares the exact list of active entries, so an extra skin fails as well as a missing one or a
// wrong order.
TEST_F(CollectionScreen, AHiddenSkinIsListedOnlyWhenOwnedAndCountsInBothNumbers) {
    // The name is given in capitals on purpose: the popup must still find "rootcharacter.oruna",
    // as the check of RootCharacterKey below shows.
    auto operation = Open<UI::PopupDressRoom>(UI::PopupDressRoomArgs("ORUNA"));
    UI::PopupDressRoom* popup = operation.Popup();
    ASSERT_NE(popup, nullptr);
    std::vector<std::string> shown;
    for (const auto& entry : popup->DressRoomItemList)
        if (entry->GetGameObject().ActiveSelf()) shown.push_back(entry->Item.Key);
    // Unreleased skins are not listed either, owned or not.
    EXPECT_EQ(shown, (std::vector<std::string>{"character.oruna", "character.oruna.party", "character.oruna.summer", "character.oruna.gala"}));
    // 3 of 4: the base skin, "party" and "gala" are owned, and "summer" is the fourth one listed.
    // "gala" is hidden but owned and so counts in both numbers; "secret" and the unreleased
    // "draft" count in neither.
    EXPECT_EQ(TextOf(popup->TextCount), L::Get("scene.constellation.dresscount", 3, 4));
    EXPECT_EQ(popup->RootCharacterKey, "rootcharacter.oruna");
    // The worn skin selected itself and carries the worn mark; the one not owned carries the lock.
    ASSERT_TRUE(popup->SelectedDressRoomItem);
    EXPECT_EQ(popup->SelectedDressRoomItem->Item.Key, "character.oruna");
    EXPECT_TRUE(Entry(*popup, "character.oruna")->RectIsUse->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Entry(*popup, "character.oruna.party")->RectIsUse->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Entry(*popup, "character.oruna.summer")->RectLock->GetGameObject().ActiveSelf());
    // "gala" is hidden but held, so once it is listed it looks like an ordinary owned skin.
    EXPECT_FALSE(Entry(*popup, "character.oruna.gala")->RectLock->GetGameObject().ActiveSelf());
}

TEST_F(CollectionScreen, WithoutAWornEntryNothingIsSelectedAndTheApplyButtonStaysHidden) {
    // zuzu is not owned: her default skin is worn but not held, so no entry carries the mark.
    auto operation = Open<UI::PopupDressRoom>(UI::PopupDressRoomArgs("zuzu"));
    UI::PopupDressRoom* popup = operation.Popup();
    ASSERT_NE(popup, nullptr);
    // Her ribbon skin is held, so the list does contain an owned entry. Owning a skin is therefore
    // not enough to have it selected on opening.
    EXPECT_FALSE(popup->SelectedDressRoomItem);
    EXPECT_FALSE(popup->ButtonDressRoomApply->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Entry(*popup, "character.zuzu")->RectIsUse->GetGameObject().ActiveSelf());
}

TEST_F(CollectionScreen, ApplyingAnOwnedSkinDressesTheCharacterAndTheProfileFollows) {
    // SetUp makes zove the representative. Here the profile wears oruna's skin, so that dressing
    // her has a profile to change.
    user->SetProfile(std::make_shared<Models::UserProfile>(77, "nick", "icon", "title", "border", "background", "character.oruna"));
    // The 1 in the path is the pk of oruna's constellation character, not that of an item. The
    // reply returns her with the new skin and reports that the profile changed as well.
    server.On("POST", "/api/constellation/1/skin/dress",
              apitest::Reply({{"isProfileChanged", true},
                              {"userConstellCharacter", nodes::UserConstellationCharacter({{"pk", 1}, {"ConstellCharacterPk", 1},
                                                                                           {"characterKey", "character.oruna.party"}, {"currentAwaken", 0}, {"currentReverse", 1}})}}));
    auto operation = Open<UI::PopupDressRoom>(UI::PopupDressRoomArgs("oruna"));
    UI::PopupDressRoom* popup = operation.Popup();
    ASSERT_NE(popup, nullptr);
    // The worn skin: the button is off, and a forced apply ends without a request.
    ASSERT_TRUE(RunTask(popup->ClickButtonApply()));
    EXPECT_EQ(RequestsTo("/api/constellation/1/skin/dress"), 0u);

    Entry(*popup, "character.oruna.party")->ButtonSelf->onClick.Invoke();
    popup->ButtonDressRoomApply->onClick.Invoke();
    // No question is asked in between: the click alone sends the request, and a successful reply
    // closes the popup.
    ASSERT_TRUE(StepUntil([operation] { return operation.IsFinished(); }));
    EXPECT_TRUE(operation.Popup()->IsApply);
    // Reading the last request after the popup has ended also shows that no other request followed
    // the dress call.
    const tests::RecordedRequest dress = server.LastRequest();
    EXPECT_EQ(dress.Path, "/api/constellation/1/skin/dress");
    // Compares the complete list of form fields, so an additional field would fail too.
    EXPECT_EQ(dress.FormFields, (tests::TextPairs{{"characterKey", "character.oruna.party"}}));
    EXPECT_EQ(user->Profile()->CharacterSkinKey, "character.oruna.party");
}

TEST_F(CollectionScreen, AFailedDressKeepsThePopupOpenWithTheServersMessage) {
    // A refusal with status 400 whose body still has the usual shape, so that the message can be
    // taken from it.
    server.On("POST", "/api/constellation/1/skin/dress", tests::ScriptedReply{400, R"({"state": 1, "message": "Not today.", "data": {}})", "application/json"});
    auto operation = Open<UI::PopupDressRoom>(UI::PopupDressRoomArgs("oruna"));
    UI::PopupDressRoom* popup = operation.Popup();
    ASSERT_NE(popup, nullptr);
    Entry(*popup, "character.oruna.party")->ButtonSelf->onClick.Invoke();
    popup->ButtonDressRoomApply->onClick.Invoke();
    ASSERT_TRUE(StepUntil([] { return Top<UI::PopupAlert>() != nullptr; }));
    // Searches for the message instead of comparing the whole text, so the alert may put words of
    // its own around it.
    EXPECT_NE(TextOf(Top<UI::PopupAlert>()->TxtContent).find("Not today."), std::string::npos);
    // The dress room stays open under the alert with the chosen skin still selected, so the player
    // can try again without choosing anew. The profile keeps the skin from SetUp.
    EXPECT_FALSE(operation.IsFinished());
    EXPECT_FALSE(popup->IsApply);
    EXPECT_EQ(popup->SelectedDressRoomItem->Item.Key, "character.oruna.party");
    EXPECT_EQ(user->Profile()->CharacterSkinKey, "character.zove");
}

TEST_F(CollectionScreen, AnUnknownCharacterShowsTheLocalisedAlertOverAnEmptyPopup) {
    struct Case {
        const char* language;
        std::string expected;
    };
    // The English text is written out here, while the Korean case expects the popup's own
    // constant.
    const Case cases[] = {{"en", "There is no such character. The input is wrong."},
                          {"ko", std::string(UI::PopupDressRoom::MissingCharacterLog)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // The language is switched and its texts are reloaded before the popup opens, as the alert
        // takes its text while the popup is being set up.
        UserConfigs::Language.SetValue(c.language);
        L::SetLanguage(c.language);
        ASSERT_TRUE(RunTask(L::RefreshLocalizationAsync()));
        auto operation = Open<UI::PopupDressRoom>(UI::PopupDressRoomArgs("nobody"));
        ASSERT_TRUE(StepUntil([] { return Top<UI::PopupAlert>() != nullptr; }));
        // The top popup is the alert; the dress room lies beneath it and is reached through the
        // operation.
        EXPECT_EQ(TextOf(Top<UI::PopupAlert>()->TxtContent), c.expected);
        EXPECT_TRUE(operation.Popup()->DressRoomItemList.empty());
        // Closes the alert and the dress room together. If the alert stayed, the wait in the next
        // case would be met by the old alert with its text in the old language.
        PopupManager::CloseAllPopup();
        ASSERT_TRUE(StepUntil([operation] { return operation.IsFinished(); }));
        EXPECT_FALSE(operation.Popup()->IsApply);
    }
}

// ---- Reverse popups ----

TEST_F(CollectionScreen, AStepWhoseExpIsShortShowsItInTheNotEnoughColourAndStillListsItsCosts) {
    // Uses the state from SetUp: oruna at reverse step 1 with 250 exp in it.
    auto operation = Open<UI::PopupReverseReady>(UI::PopupReverseReadyArgs("rootcharacter.oruna"));
    UI::PopupReverseReady* popup = operation.Popup();
    ASSERT_NE(popup, nullptr);
    // 250 exp reaches the first threshold (100) but not the second (300), so one level of three is
    // done.
    EXPECT_EQ(TextOf(popup->TextLevel), "1/3");
    EXPECT_EQ(popup->TextLevel->color, popup->colorNotEnough);
    EXPECT_FALSE(popup->ButtonReverse->Interactable());
    EXPECT_FLOAT_EQ(popup->TextReverse->color.a, 0.3f);
    // The popup compares the step she is on with the one she would reach, here 1 and 2.
    EXPECT_EQ(TextOf(popup->TextBeforeStep), L::Get("word.step", 1));
    EXPECT_EQ(TextOf(popup->TextAfterStep), L::Get("word.step", 2));
    // The level before the step is the full length of the table, 3, although she has reached just
    // level 1. The new step starts again at level 0.
    EXPECT_EQ(TextOf(popup->TextBeforeLevel), "Lv 3 " + L::Get("character.oruna"));
    EXPECT_EQ(TextOf(popup->TextAfterLevel), "Lv 0 " + L::Get("character.oruna"));
    // The costs of step 2: 5 pieces held (9, capped), 20 fragments short (none held).
    ASSERT_EQ(popup->CostItemList.size(), 2u);
    // The held amount is capped at the price: 9 pieces against a price of 5 read "5/5" and not
    // "9/5".
    EXPECT_EQ(TextOf(popup->CostItemList[0]->TextAmount), "5/5");
    EXPECT_EQ(popup->CostItemList[0]->TextAmount->color, engine::Color::White());
    EXPECT_EQ(TextOf(popup->CostItemList[1]->TextAmount), "0/20");
    EXPECT_EQ(popup->CostItemList[1]->TextAmount->color, popup->CostItemList[1]->colorNotEnough);
    // Counts the active marks instead of the list sizes, since a list may contain marks that are
    // switched off. The number of lit marks equals the step: 1 before and 2 after.
    int32_t before = 0, after = 0;
    for (const auto& mark : popup->BeforeMarkList) before += mark->GetGameObject().ActiveSelf() ? 1 : 0;
    for (const auto& mark : popup->AfterMarkList) after += mark->GetGameObject().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 2);
    // A forced start of a step that is not ready asks nothing.
    ASSERT_TRUE(RunTask(popup->ReverseAsync()));
    EXPECT_EQ(Top<UI::PopupYesNo>(), nullptr);
}

TEST_F(CollectionScreen, NoSendsNothingAndYesTakesTheStep) {
    // Step 0 with full exp. The next price is then costs1, 5 pieces out of the 9 held, so the
    // missing fragments do not matter and the button is on.
    SetOruna(0, 600);
    server.On("POST", "/api/constellation/1/reverse",
              apitest::Reply({{"userConstellCharacter", nodes::UserConstellationCharacter({{"pk", 1}, {"ConstellCharacterPk", 1},
                                                                                           {"characterKey", "character.oruna"}, {"currentAwaken", 0}, {"currentReverse", 1}})}}));
    auto operation = Open<UI::PopupReverseReady>(UI::PopupReverseReadyArgs("rootcharacter.oruna"));
    UI::PopupReverseReady* popup = operation.Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(TextOf(popup->TextLevel), "3/3");
    EXPECT_EQ(popup->TextLevel->color, engine::Color::White());
    ASSERT_TRUE(popup->ButtonReverse->Interactable());

    popup->ButtonReverse->onClick.Invoke();
    Answer(false);
    // Lets half a second of game time pass, so that a request sent in spite of the No would be in
    // the log before the count.
    host.StepSeconds(0.5);
    EXPECT_EQ(RequestsTo("/api/constellation/1/reverse"), 0u);
    EXPECT_FALSE(operation.IsFinished());
    EXPECT_FALSE(popup->IsReversed);

    // The same popup is used a second time, which also shows that a No leaves the button working.
    popup->ButtonReverse->onClick.Invoke();
    Answer(true);
    ASSERT_TRUE(StepUntil([operation] { return operation.IsFinished(); }));
    EXPECT_TRUE(operation.Popup()->IsReversed);
    EXPECT_EQ(RequestsTo("/api/constellation/1/reverse"), 1u);
    // Looks up the record in the user's collection and not in the popup, because the reply has to
    // reach the shared data that the other screens read.
    const Models::UserConstellationCharacter* oruna = FirstOf(user->UserConstellationCharacters, [](const auto& c) { return c.ID == 1; });
    ASSERT_NE(oruna, nullptr);
    EXPECT_EQ(oruna->CurrentReverse, 1);
}

TEST_F(CollectionScreen, TheRewardListHasARowForEveryReleasedStep) {
    auto operation = Open<UI::PopupReverseReward>(UI::PopupReverseRewardArgs("rootcharacter.oruna"));
    UI::PopupReverseReward* popup = operation.Popup();
    ASSERT_NE(popup, nullptr);
    // Awakening 10 has releasedReverse 5 and its reward table has five lists. That oruna stands at
    // step 1 does not shorten the list.
    EXPECT_EQ(popup->RewardItemList.size(), 5u);
    for (const auto& row : popup->RewardItemList) EXPECT_TRUE(row->GetGameObject().ActiveSelf());
    popup->ButtonClose->onClick.Invoke();
    EXPECT_TRUE(StepUntil([operation] { return operation.IsFinished(); }));
}

// ---- Favourite songs ----

TEST_F(CollectionScreen, OpeningSelectsTheFirstTrackAndPlaysItsPreviewOnce) {
    // Music must be playing first, or the later check that the popup silenced it would prove
    // nothing.
    SceneManager::PlayBGM("bgm/lobby");
    auto operation = Open<UI::PopupFavoriteSong>(UI::PopupFavoriteSongArgs(1, "Go?"));
    UI::PopupFavoriteSong* popup = operation.Popup();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->FavoriteMusicItemList.size(), 2u);
    EXPECT_EQ(popup->SelectedTrackID, 40);
    // Compares the objects themselves, so the selected entry has to be the one in the list and not
    // a copy with the same track.
    EXPECT_EQ(popup->SelectFavoriteItem.Get(), popup->FavoriteMusicItemList[0].Get());
    EXPECT_EQ(TextOf(popup->TextTrackTitle), "Lantern Tide");
    EXPECT_EQ(popup->ImageButtonOk->color, UI::Theme::Look(UI::ButtonStyle::Primary).fill) << "the OK lit as a main button";
    EXPECT_TRUE(popup->FavoriteMusicItemList[0]->ImageSelected->Enabled());
    EXPECT_FALSE(popup->FavoriteMusicItemList[1]->ImageSelected->Enabled());
    // One request for the preview, although opening both fills the list and selects its first
    // entry.
    EXPECT_EQ(RequestsTo("/audfiles/p40.ogg"), 1u);
    EXPECT_TRUE(SceneManager::IsPreviewPlaying());
    EXPECT_FALSE(SceneManager::IsBGMPlaying());
    EXPECT_FALSE(SceneManager::IsLoading());

    // The same entry again downloads nothing; another one downloads its own preview.
    popup->FavoriteMusicItemList[0]->ButtonSelf->onClick.Invoke();
    // Gives a second download time to show up before the count is checked again.
    host.StepSeconds(0.5);
    EXPECT_EQ(RequestsTo("/audfiles/p40.ogg"), 1u);
    popup->FavoriteMusicItemList[1]->ButtonSelf->onClick.Invoke();
    // The request is sent some steps after the click, so the test waits for it, while the
    // selection is checked as soon as the request is seen.
    ASSERT_TRUE(StepUntil([this] { return RequestsTo("/audfiles/p41.ogg") == 1u; }));
    EXPECT_EQ(popup->SelectedTrackID, 41);
    EXPECT_TRUE(popup->FavoriteMusicItemList[1]->ImageSelected->Enabled());
    EXPECT_FALSE(popup->FavoriteMusicItemList[0]->ImageSelected->Enabled());
}

TEST_F(CollectionScreen, EveryWayOutGivesTheMusicBackAndStopsThePreview) {
    struct Case {
        const char* name;
        bool confirmed;
    };
    const Case cases[] = {{"back button", false}, {"back key", false}, {"confirmed", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Started anew for each case, so that the check at the end does not depend on what the
        // case before left playing.
        SceneManager::PlayBGM("bgm/lobby");
        auto operation = Open<UI::PopupFavoriteSong>(UI::PopupFavoriteSongArgs(1, "Go?"));
        UI::PopupFavoriteSong* popup = operation.Popup();
        ASSERT_NE(popup, nullptr);
        // An ASSERT, because without a running preview the check that it stopped would pass for no
        // reason.
        ASSERT_TRUE(SceneManager::IsPreviewPlaying());
        if (std::string(c.name) == "back button") {
            popup->ButtonBack->onClick.Invoke();
        } else if (std::string(c.name) == "back key") {
            // Calls ClosePopup directly, without sending a key through the input.
            popup->ClosePopup();
        } else {
            // A declined question keeps the popup and its preview.
            popup->ButtonOk->onClick.Invoke();
            Answer(false);
            host.StepSeconds(0.3);
            // The No must leave both the popup and the sound as they were, and the second click
            // then has to ask the question again.
            ASSERT_FALSE(operation.IsFinished());
            EXPECT_TRUE(SceneManager::IsPreviewPlaying());
            popup->ButtonOk->onClick.Invoke();
            Answer(true);
        }
        ASSERT_TRUE(StepUntil([operation] { return operation.IsFinished(); }));
        // Result alone tells the caller whether the player confirmed. The selected track stays 40
        // on each way out, so a caller must not take a track ID for a confirmation.
        EXPECT_EQ(operation.Popup()->Result, c.confirmed);
        EXPECT_EQ(operation.Popup()->SelectedTrackID, 40);
        EXPECT_FALSE(SceneManager::IsPreviewPlaying());
        EXPECT_TRUE(SceneManager::IsBGMPlaying());
    }
}

TEST_F(CollectionScreen, AnEmptyFavouriteListShowsNoneAndOkDoesNothing) {
    // Keeps the record for oruna and empties its track list, so this is the case of a character
    // without songs and not that of a missing record.
    user->CharacterFavoriteSongs = nodes::Records<Models::CharacterFavoriteSong>(
        R"([{"pk": 1, "rootCharacterKey": "rootcharacter.oruna", "TrackPks": []}])", nodes::CharacterFavoriteSong);
    // Taken before the popup opens, so the comparison at the end covers the opening as well as the
    // click on OK.
    const std::size_t requests = server.RequestCount();
    auto operation = Open<UI::PopupFavoriteSong>(UI::PopupFavoriteSongArgs(1, "Go?"));
    UI::PopupFavoriteSong* popup = operation.Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->FavoriteMusicItemList.empty());
    // -1 stands for no selected track, and the grey OK button goes with it.
    EXPECT_EQ(popup->SelectedTrackID, -1);
    EXPECT_EQ(popup->ImageButtonOk->color, (engine::Color{0.5f, 0.5f, 0.5f, 1.0f}));
    EXPECT_FALSE(SceneManager::IsLoading());
    // The handler is invoked although the button looks switched off, so it has to check the
    // selection itself.
    popup->ButtonOk->onClick.Invoke();
    host.StepSeconds(0.3);
    EXPECT_EQ(Top<UI::PopupYesNo>(), nullptr);
    EXPECT_FALSE(operation.IsFinished());
    EXPECT_EQ(server.RequestCount(), requests);
}

// ---- Scene ----

TEST_F(CollectionScreen, TheSceneOpensOnTheCharacterAskedForOrOnTheRepresentative) {
    struct Case {
        const char* name;
        int64_t constellationID;  // -1: no parameter
        int64_t selected;
        float scroll;
    };
    // Listed, taller than the list's view: oruna, zove, zuzu and three more not owned (vizi is not
    // released); zove is the representative.
    std::vector<Models::ConstellationCharacter> characters(user->ConstellationCharacters->begin(), user->ConstellationCharacters->end());
    // The orders 15 to 17 place the three after zuzu, whose order is 2, so the positions of the
    // first three in the list stay 0, 1 and 2.
    for (int pk : {5, 6, 7})
        characters.emplace_back(tests::ParsedJson(nodes::ConstellationCharacter(
            {{"pk", pk}, {"rootCharacterKey", "rootcharacter.extra" + std::to_string(pk)}, {"defaultCharacterKey", "character.extra" + std::to_string(pk)},
             {"state", 1}, {"order", 10 + pk}})));
    user->ConstellationCharacters = std::make_shared<const std::vector<Models::ConstellationCharacter>>(std::move(characters));
    // The list has 6 entries and the expected position is 1 - index / 6, where 1 is the top: zuzu
    // at index 2 gives about 0.67 and zove at index 1 about 0.83. Asking for the unreleased vizi
    // falls back to the first entry, oruna, and not to the representative, who is chosen just when
    // there is no parameter.
    const Case cases[] = {{"asked for zuzu", 3, 3, 1.0f - 2.0f / 6.0f},
                          {"asked for oruna", 1, 1, 1.0f},
                          {"unreleased asked for", 4, 1, 1.0f},
                          {"no parameter", -1, 2, 1.0f - 1.0f / 6.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Stays null for -1, so the scene gets no parameters at all instead of a set without the
        // ID.
        std::shared_ptr<VodiVoza::UI::SceneParameters> parameters;
        if (c.constellationID >= 0) {
            parameters = VodiVoza::UI::SceneParameters::Create();
            parameters->AddData("constellationID", c.constellationID);
        }
        UI::SceneCollection* scene = OpenScene(parameters);
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->constellationCharacterList.size(), 6u);
        ASSERT_TRUE(scene->ControlCollectionCharacter->ConstellationCharacter);
        EXPECT_EQ(scene->ControlCollectionCharacter->ConstellationCharacter->ID, c.selected);
        // Neighbouring entries are 1/6, about 0.17, apart, so a tolerance of 0.02 still tells them
        // apart.
        EXPECT_NEAR(scene->ControlCollectionScroll->ScrollCharacterList->VerticalNormalizedPosition(), c.scroll, 0.02f);
        // The lit sprite belongs to zove (2), whose skin the profile wears.
        EXPECT_EQ(scene->ImageRepresentative->GetSprite(), c.selected == 2 ? scene->SpirteRepresentative : scene->SpriteNotRepresentative);
        // The reverse area shows for an owned character with steps left.
        EXPECT_EQ(scene->RectReverseReady->GetGameObject().ActiveSelf(), c.selected != 3);
        // Goes to another scene first. Otherwise the scene of this case would still be current
        // when the next one waits for its own.
        SceneManager::SceneTo<frametest::SceneAlpha>();
        ASSERT_TRUE(StepUntil([] { return Current<frametest::SceneAlpha>() != nullptr; }));
    }
}

TEST_F(CollectionScreen, TheRepresentativeButtonSendsOnlyForAnotherCharacter) {
    // The reply has no data of its own, so the new skin in the profile must come from the
    // character that was sent.
    server.On("POST", "/api/user/profile/update/", apitest::Reply(Json::object()));
    UI::SceneCollection* scene = OpenScene();
    ASSERT_NE(scene, nullptr);
    // Opened without parameters, the scene shows zove, who is the representative already, so the
    // click must send nothing.
    scene->ButtonRepresentative->onClick.Invoke();
    host.StepSeconds(0.5);
    EXPECT_EQ(RequestsTo("/api/user/profile/update/"), 0u);

    // Entry 0 is oruna, who has the lowest order.
    scene->ControlCollectionScroll->controlCollectionScollItemList[0]->ButtonSelf->onClick.Invoke();
    // Waits for the touch block as well as for the new character, so that the next click does not
    // fall into the change.
    ASSERT_TRUE(StepUntil([scene] { return scene->ControlCollectionCharacter->ConstellationCharacter->ID == 1 && !scene->ControlPreventTouch->IsPreventActive(); }));
    scene->ButtonRepresentative->onClick.Invoke();
    ASSERT_TRUE(StepUntil([this] { return user->Profile()->CharacterSkinKey == "character.oruna"; }));
    const tests::RecordedRequest request = server.LastRequest();
    EXPECT_EQ(request.Path, "/api/user/profile/update/");
    EXPECT_EQ(request.Field("characterKey"), "character.oruna");
    // The picture may change some steps after the profile, so it is waited for.
    ASSERT_TRUE(StepUntil([scene] { return scene->ImageRepresentative->GetSprite() == scene->SpirteRepresentative; }));
}

TEST_F(CollectionScreen, AfterAReverseStepTheRewardsOfThatStepShowThenThePanelsRefresh) {
    // Full exp at step 1, so that the exp does not stop the step to 2.
    SetOruna(1, 600);
    // Hold replaces everything, so the pieces and characters are listed again next to the 50
    // fragments, of which costs2 takes 20.
    Hold({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {20, 9}, {30, 50}});
    server.On("POST", "/api/constellation/1/reverse",
              apitest::Reply({{"userConstellCharacter", nodes::UserConstellationCharacter({{"pk", 1}, {"ConstellCharacterPk", 1},
                                                                                           {"characterKey", "character.oruna"}, {"currentAwaken", 0}, {"currentReverse", 2}})}}));
    auto parameters = VodiVoza::UI::SceneParameters::Create();
    parameters->AddData("constellationID", int64_t{1});
    UI::SceneCollection* scene = OpenScene(parameters);
    ASSERT_NE(scene, nullptr);
    scene->ButtonReverseReady->onClick.Invoke();
    ASSERT_TRUE(StepUntil([] { return Top<UI::PopupReverseReady>() != nullptr; }));
    // Waits for the button separately, because the popup can be on top before its set-up has
    // switched the button on. The first wait also makes sure that Top is not null here.
    ASSERT_TRUE(StepUntil([] { return Top<UI::PopupReverseReady>()->ButtonReverse->Interactable(); }));
    Top<UI::PopupReverseReady>()->ButtonReverse->onClick.Invoke();
    Answer(true);
    ASSERT_TRUE(StepUntil([] { return Top<UI::PopupReward3>() != nullptr; }));
    // The reward popup opens after the animation, over the blocked scene: list index 2 - 1.
    EXPECT_TRUE(scene->ControlPreventTouch->IsPreventActive());
    // A reference into the popup's own list, so it must not be used after the popup is closed
    // below.
    const auto& shown = Top<UI::PopupReward3>()->RewardItemList;
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].Key(), "fragment");
    // 20 is the amount of rewardsForShow2, the step just reached. 10 or 30 would mean that the
    // list was read one place off.
    EXPECT_EQ(shown[0].Value, 20);
    PopupManager::ClosePopup(Top<UI::PopupReward3>());
    // The scene waits for the reward popup to close before it refreshes its panels and lifts the
    // block.
    ASSERT_TRUE(StepUntil([scene] { return !scene->ControlPreventTouch->IsPreventActive(); }));
    EXPECT_EQ(scene->ControlCollectionReverse->currentConstellationCharacter->ID, 1);
    // At step 2 of 5 released ones there are steps left, so the reverse area stays.
    EXPECT_TRUE(scene->RectReverseReady->GetGameObject().ActiveSelf());
}

TEST_F(CollectionScreen, AStoryTapDuringADialogueIsRefusedAndChangesNothing) {
    // The story belongs to zove, on whom the scene opens without parameters, and asks for
    // awakening 0 and reverse 0, which she has.
    user->CharacterStories = nodes::Records<Models::CharacterStory>(
        R"([{"pk": 1, "order": 1, "rootCharacterKey": "rootcharacter.zove", "storyKey": "zove.story.1", "state": 1, "goalAwaken": 0, "goalReverse": 0,
             "ConstellCharacterPk": 2, "hasStoryItem": false}])",
        nodes::CharacterStory);
    playsound::CacheSfx({"sfx/sfx_keyboard_f", "sfx/sfx_cons_story"});
    UI::SceneCollection* scene = OpenScene();
    ASSERT_NE(scene, nullptr);
    // The tabs are indexed by the enum, so its values have to match the order of the buttons.
    scene->ControlCollectionInfo->ButtonTabList[static_cast<size_t>(UI::CollectionTabType::STORY)]->onClick.Invoke();
    ASSERT_TRUE(StepUntil([scene] { return !scene->ControlCollectionInfo->controlCollectionStoryItemList.empty(); }));
    ASSERT_FALSE(scene->ControlCollectionInfo->controlCollectionStoryItemList.empty());
    UI::ControlCollectionStoryItem& entry = *scene->ControlCollectionInfo->controlCollectionStoryItemList[0];
    ASSERT_TRUE(entry.CurrentCharacterStory);
    // A copy, so that the story can still be asked about if the list assigns its entries anew
    // after the tap.
    const Models::CharacterStory story = *entry.CurrentCharacterStory;
    ASSERT_TRUE(Helper::CollectionHelper::IsConstellationStoryNotRead(story));

    // Sets the flag directly, which stands in for a running dialogue without having to play one.
    scene->ControlCollectionCharacter->IsDialogProgressing = true;
    // Reading the sounds also clears them, so this call drops what opening the scene and the tab
    // has played, and the next one returns just what the tap caused.
    playsound::PlayedSfx();
    scene->OnClickStoryItem(entry);
    // The exact list shows that the refusal sound played once and the story sound did not.
    EXPECT_EQ(playsound::PlayedSfx(), std::vector<std::string>{"sfx/sfx_keyboard_f"});
    // Time for a story panel or a touch block to appear, in case the refused tap had started
    // something after all.
    host.StepSeconds(0.5);
    EXPECT_TRUE(Helper::CollectionHelper::IsConstellationStoryNotRead(story));
    EXPECT_FALSE(scene->ControlCollectionStory->RectMain->GetGameObject().ActiveSelf());
    EXPECT_FALSE(scene->ControlPreventTouch->IsPreventActive());

    // The same entry with the flag off shows that the dialogue alone was the reason for the
    // refusal.
    scene->ControlCollectionCharacter->IsDialogProgressing = false;
    scene->OnClickStoryItem(entry);
    const std::vector<std::string> played = playsound::PlayedSfx();
    EXPECT_NE(std::find(played.begin(), played.end(), "sfx/sfx_cons_story"), played.end());
    EXPECT_EQ(std::find(played.begin(), played.end(), "sfx/sfx_keyboard_f"), played.end());
    // Checked without stepping, so the story has to count as read from the tap on and not from the
    // end of the panel's opening.
    EXPECT_FALSE(Helper::CollectionHelper::IsConstellationStoryNotRead(story));
    ASSERT_TRUE(StepUntil([scene] { return scene->ControlCollectionStory->RectMain->GetGameObject().ActiveSelf() && !scene->ControlPreventTouch->IsPreventActive(); }));
}

TEST_F(CollectionScreen, ConfirmingAFavouriteLeavesForTheSongListOnThatTrack) {
    auto parameters = VodiVoza::UI::SceneParameters::Create();
    parameters->AddData("constellationID", int64_t{1});
    UI::SceneCollection* scene = OpenScene(parameters);
    ASSERT_NE(scene, nullptr);
    scene->ButtonFavoriteSong->onClick.Invoke();
    // Waits until the first track is selected and loading has ended, so that the close does not
    // interrupt the preview download.
    ASSERT_TRUE(StepUntil([] {
        auto* popup = Top<UI::PopupFavoriteSong>();
        return popup && popup->SelectedTrackID == 40 && !SceneManager::IsLoading();
    }));
    // Closing without confirming stays in the scene.
    Top<UI::PopupFavoriteSong>()->ButtonBack->onClick.Invoke();
    // Time for a change of scene to begin, if the close had wrongly started one.
    host.StepSeconds(0.5);
    EXPECT_NE(Current<UI::SceneCollection>(), nullptr);

    scene->ButtonFavoriteSong->onClick.Invoke();
    ASSERT_TRUE(StepUntil([] {
        auto* popup = Top<UI::PopupFavoriteSong>();
        return popup && popup->SelectedTrackID == 40 && !SceneManager::IsLoading();
    }));
    // Picks the second track, because 40 is selected on opening and could not show that the
    // player's choice is what gets passed on.
    Top<UI::PopupFavoriteSong>()->FavoriteMusicItemList[1]->ButtonSelf->onClick.Invoke();
    ASSERT_TRUE(StepUntil([] { return Top<UI::PopupFavoriteSong>()->SelectedTrackID == 41; }));
    Top<UI::PopupFavoriteSong>()->ButtonOk->onClick.Invoke();
    Answer(true);
    ASSERT_TRUE(StepUntil([] { return Current<UI::ScenePlayList>() != nullptr; }));
    // The song list receives the track as its target, so the choice has to survive the change of
    // scene.
    EXPECT_EQ(Current<UI::ScenePlayList>()->targetTrackID, 41);
}

TEST_F(CollectionScreen, TheCollectionSceneLooksFinished) {
    auto parameters = VodiVoza::UI::SceneParameters::Create();
    parameters->AddData("constellationID", int64_t{1});
    UI::SceneCollection* scene = OpenScene(parameters);
    ASSERT_NE(scene, nullptr);
    // Lets the opening settle, so that the picture and the text checks do not catch it halfway.
    host.StepSeconds(1.0);
    ASSERT_TRUE(Shot("collection-scene-1280x720.png"));
    // Goes through the texts under the scene and skips those that are off or empty, since these
    // are not visible. The others must not begin with "None " and must fit their box at 1280x720.
    // The checks are EXPECTs that print the object's name and text, so one run reports each text
    // that fails.
    for (const auto* text : scene->GetGameObject().GetComponentsInChildren<engine::Text>()) {
        if (!text->IsActiveAndEnabled() || text->GetText().empty()) continue;
        EXPECT_FALSE(text->GetText().starts_with("None ")) << text->GetGameObject().name << " " << text->GetText();
        EXPECT_TRUE(text->Fits()) << text->GetGameObject().name << " '" << text->GetText() << "'";
    }
}

TEST_F(CollectionScreen, TheBackButtonAndTheBackKeyLeadHome) {
    // Both ways end in the lobby, so the second pass opens the scene anew from there.
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "back key" : "back button");
        UI::SceneCollection* scene = OpenScene();
        ASSERT_NE(scene, nullptr);
        if (byKey)
            host.TapKey(engine::KeyCode::Escape);
        else
            scene->ButtonBack->onClick.Invoke();
        // Waits for the lobby to be the current scene, which also makes sure that the collection
        // is no longer current when the next pass starts.
        ASSERT_TRUE(StepUntil([] { return Current<UI::SceneLobby>() != nullptr; }));
    }
}

}  // namespace collection_screen
