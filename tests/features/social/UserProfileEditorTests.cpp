/*
 * Drives the profile editor popup of signed-in user 77 against scripted server replies and checks
 * what it shows, sends and leaves behind. The fixture fills the user's collections from small JSON
 * catalogues, builds a home character and background for the popup to copy, and counts the popup's
 * opened and refresh callbacks. A test usually opens the editor, runs a click handler as a task
 * while stepping frames until it ends, then reads the popup's fields, the user model, the recorded
 * requests, the analytics events and the sounds. Requests, events and playing sounds carry over
 * from one step to the next, so tests clear them just before the action they measure. Replies that
 * the opening needs have to be registered before the popup is shown.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/anim/UiEffects.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/core/TestHost.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/base/Format.h"
#include "engine/render/Sprite.h"
#include "engine/ui/LayoutGroup.h"
#include "features/characters/PopupDressRoom.h"
#include "features/characters/ReverseBadgeHelper.h"
#include "features/social/ControlProfileConstellItem.h"
#include "features/social/ControlProfileItem.h"
#include "features/social/ControlUserProfileUI.h"
#include "features/social/PopupUserProfile2.h"
#include "features/story/characters/CharacterViewHelper.h"
#include "features/story/characters/ControlCharacterBase.h"
#include "frame/indicator/ControlProfileItemBase.h"
#include "frame/indicator/ControlUserProfile.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/localisation/L.h"
#include "frame/scenes/SceneManager.h"
#include "frame/services/AmplitudeManager.h"
#include "models/account/UserProfile.h"
#include "models/characters/ConstellationCharacter.h"
#include "models/characters/Skill.h"
#include "models/characters/UserConstellationCharacter.h"
#include "models/items/UserItem.h"
#include "net/ApiTestKit.h"
#include "net/User.h"
#include "platform/services/DeviceServices.h"
#include "platform/services/FakeAnalyticsService.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"
#include "ui/kit/effects/ControlFlashImage.h"
#include "ui/kit/interactive/ControlBackgroundGenerator.h"
#include "ui/kit/interactive/ControlCopyUID.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"

namespace {

using Tonvale::UI::ControlProfileItem;
using Tonvale::UI::PopupManager;
using Tonvale::UI::PopupUserProfile2;
using Tab = PopupUserProfile2::AnimationTabType;

// The catalogue: three icons (the star applied, the moon owned, the sun not owned), borders (gold applied; one
// timed, one hidden, one not released), two titles (the second hides its name), two backgrounds, and characters
// with their skins: zove has no constellation entry, nia's skin is hidden and not owned, old is not released.
constexpr const char* kItems = R"([
    {"pk": 1, "key": "icon.star", "category": 401, "state": 1, "order": 2},
    {"pk": 2, "key": "icon.moon", "category": 401, "state": 1, "order": 1},
    {"pk": 3, "key": "icon.sun", "category": 401, "state": 1, "order": 0},
    {"pk": 4, "key": "iconborder.gold", "category": 402, "state": 1, "order": 3},
    {"pk": 5, "key": "title.hero", "category": 400, "state": 1, "order": 0},
    {"pk": 6, "key": "title.secret", "category": 400, "state": 1, "order": 1, "isNameHiddenInTitle": true},
    {"pk": 7, "key": "background.sky", "category": 403, "state": 1},
    {"pk": 10, "key": "rootcharacter.oruna", "category": 410, "state": 1, "rootCharacterKey": "rootcharacter.oruna", "order": 0},
    {"pk": 11, "key": "character.oruna", "category": 404, "state": 1, "rootCharacterKey": "rootcharacter.oruna"},
    {"pk": 12, "key": "character.oruna.summer", "category": 404, "state": 1, "rootCharacterKey": "rootcharacter.oruna"},
    {"pk": 20, "key": "rootcharacter.zuzu", "category": 410, "state": 1, "rootCharacterKey": "rootcharacter.zuzu", "order": 1},
    {"pk": 21, "key": "character.zuzu", "category": 404, "state": 1, "rootCharacterKey": "rootcharacter.zuzu"},
    {"pk": 30, "key": "rootcharacter.vizi", "category": 410, "state": 1, "rootCharacterKey": "rootcharacter.vizi", "order": 2},
    {"pk": 31, "key": "character.vizi", "category": 404, "state": 1, "rootCharacterKey": "rootcharacter.vizi"},
    {"pk": 50, "key": "iconborder.silver", "category": 402, "state": 1, "order": 1},
    {"pk": 51, "key": "iconborder.bronze", "category": 402, "state": 1, "order": 0},
    {"pk": 52, "key": "iconborder.hidden", "category": 402, "state": 1, "order": 2, "isHidden": true},
    {"pk": 53, "key": "iconborder.secret", "category": 402, "state": 1, "order": 5, "isHidden": true},
    {"pk": 54, "key": "iconborder.retired", "category": 402, "state": 0, "order": 0},
    {"pk": 55, "key": "background.sea", "category": 403, "state": 1},
    {"pk": 56, "key": "character.oruna_party", "category": 404, "state": 1, "rootCharacterKey": "rootcharacter.oruna"},
    {"pk": 60, "key": "rootcharacter.zove", "category": 410, "state": 1, "rootCharacterKey": "rootcharacter.zove", "order": 3},
    {"pk": 61, "key": "character.zove", "category": 404, "state": 1, "rootCharacterKey": "rootcharacter.zove"},
    {"pk": 70, "key": "rootcharacter.nia", "category": 410, "state": 1, "rootCharacterKey": "rootcharacter.nia", "order": 4},
    {"pk": 71, "key": "character.nia", "category": 404, "state": 1, "rootCharacterKey": "rootcharacter.nia", "isHidden": true},
    {"pk": 80, "key": "rootcharacter.old", "category": 410, "state": 0, "rootCharacterKey": "rootcharacter.old", "order": 5},
    {"pk": 81, "key": "character.old", "category": 404, "state": 1, "rootCharacterKey": "rootcharacter.old"}])";
// Everything but the sun, the bronze and secret borders and nia; the silver border only until 2099-01-03.
constexpr const char* kHoldings = R"([{"pk": 1, "ItemPk": 1}, {"pk": 2, "ItemPk": 2}, {"pk": 4, "ItemPk": 4}, {"pk": 5, "ItemPk": 5},
    {"pk": 6, "ItemPk": 6}, {"pk": 7, "ItemPk": 7}, {"pk": 10, "ItemPk": 10}, {"pk": 11, "ItemPk": 11}, {"pk": 12, "ItemPk": 12},
    {"pk": 20, "ItemPk": 20}, {"pk": 21, "ItemPk": 21},
    {"pk": 50, "ItemPk": 50, "state": 1, "startDate": "2025-01-01T00:00:00Z", "endDate": "2099-01-03T13:04:07Z"},
    {"pk": 52, "ItemPk": 52}, {"pk": 54, "ItemPk": 54}, {"pk": 55, "ItemPk": 55}, {"pk": 56, "ItemPk": 56}, {"pk": 60, "ItemPk": 60}, {"pk": 61, "ItemPk": 61},
    {"pk": 80, "ItemPk": 80}, {"pk": 81, "ItemPk": 81}])";
// The "belong" number picks the group an icon sits in on the home tab, so zuzu with 1 is looked
// for under RectBelongs[1]. Oruna, zuzu and vizi make up the roster of three; nia, the one entry
// with state 0, is not among them. Vizi has an entry here but no holding at all, which makes her
// the unowned case of the roster and of the character tab.
constexpr const char* kCharacters = R"([
    {"pk": 100, "rootCharacterKey": "rootcharacter.oruna", "defaultCharacterKey": "character.oruna", "state": 1, "belong": 0},
    {"pk": 200, "rootCharacterKey": "rootcharacter.zuzu", "defaultCharacterKey": "character.zuzu", "state": 1, "belong": 1},
    {"pk": 300, "rootCharacterKey": "rootcharacter.vizi", "defaultCharacterKey": "character.vizi", "state": 1, "belong": 2},
    {"pk": 400, "rootCharacterKey": "rootcharacter.nia", "defaultCharacterKey": "character.nia", "state": 0, "belong": 3}])";
// Only oruna has a player record; zuzu's root item is owned without one.
constexpr const char* kMyCharacters = R"([{"pk": 1, "ConstellCharacterPk": 100, "characterKey": "character.oruna", "currentReverse": 3}])";

// The smallest reply the popup opens with. UserPk and uid differ on purpose of the checks: the
// copy field must show 4242, so a popup that showed the primary key 77 would fail. Tests of the
// play page take this object, replace its "userPublicProfile" node and register the route again
// before opening.
nlohmann::json ProfileReply() {
    return {{"userProfile", tests::nodes::UserProfile({{"UserPk", 77}, {"uid", 4242}, {"nickname", "nick"}})},
            {"friendState", 99},
            {"userPublicProfile", nlohmann::json::object()}};
}

// GoogleTest constructs a new fixture object for each test, so the two counters start at zero and
// the fake analytics service starts without events. The templates, the sound pool and the
// analytics service are reached through static calls instead and do not belong to the object,
// which is why SetUp puts them in place each time.
class ProfileEditor : public apitest::ApiTest {
protected:
    // The base SetUp runs first because the steps below use its server and its start and sign-in
    // helpers. After that the user's data, the routes and the home objects are prepared, but no
    // popup is shown yet, so a test can still replace a reply, a clip or the clock before it opens
    // the editor.
    void SetUp() override {
        ApiTest::SetUp();
        auto& registry = engine::TemplateRegistry::Main();
        // A template's name is "profile_item." followed by the item key, and PlacedIcon reads that
        // same name back from the object on the card. Adding an icon that a test wants to see on
        // the card therefore takes both an item in kItems and a name in this list.
        for (const char* icon : {"profile_item.icon.star", "profile_item.icon.moon", "profile_item.icon.sun"})
            registry.Register(icon, [](engine::GameObject& root) {
                // The card finds its placed icon through this component. The child added next
                // gives the icon a child 0, the position where the test about leaving the icon tab
                // expects the flash image.
                root.AddComponent<Tonvale::UI::ControlProfileItemIcon>();
                engine::GameObject::CreateUI("Picture", &root)->AddComponent<engine::Image>();
            });
        StartGame();
        SwitchTo<frametest::SceneAlpha>();
        user = SignedInUser();
        user->NickName = "nick";
        // These are the applied keys, and each of them has a holding in kHoldings. Tests count on
        // them as starting values: "icon.star" is what an unapplied selection falls back to, and
        // the keys are the "prevItem" values in the expected analytics events.
        user->SetProfile(std::make_shared<Tonvale::Models::UserProfile>(77, "nick", "icon.star", "title.hero", "iconborder.gold",
                                                                        "background.sky", "character.oruna"));
        // Each JSON record goes through a node builder before it becomes a model. The position in
        // the array matters as well as the keys: one test takes the summer skin with at(9), the
        // tenth record, so a new item placed before pk 12 would make it pick another one.
        user->Items = tests::nodes::Records<Tonvale::Models::Item>(kItems, tests::nodes::Item);
        user->UserItems = tests::nodes::Records<Tonvale::Models::UserItem>(kHoldings, tests::nodes::Holding);
        // Entries for characters and the player's own records are kept apart: zuzu is found in the
        // first collection but not in the second, which is how a character can be owned and still
        // show reverse 0.
        user->ConstellationCharacters = tests::nodes::Records<Tonvale::Models::ConstellationCharacter>(kCharacters, tests::nodes::ConstellationCharacter);
        user->UserConstellationCharacters =
            tests::nodes::Records<Tonvale::Models::UserConstellationCharacter>(kMyCharacters, tests::nodes::UserConstellationCharacter);
        // Played reports sounds by clip name, so each pooled clip is named after its path. A clip
        // has 4800 mono samples at 48000 per second, which is 0.1 seconds: long enough to be
        // caught right after a short action, but over before a long wait ends. Sounds that must be
        // heard after a wait need a longer clip.
        for (const char* path : {"sfx/sfx_deco_in", "sfx/sfx_noahmove", "sfx/sfx_prof_button_close", "sfx/sfx_scroll_con", "sfx/sfx_prof_card",
                                 "sfx/sfx_cons_close", "sfx/sfx_prof_card_touch", "sfx/sfx_prof_card_load", "sfx/sfx_prof_button", "sfx/sfx_open"})
            VodiVoza::UI::SceneManager::GetSfxsPool()[path] = engine::AudioClip::FromSamples(std::vector<float>(4800, 0.1f), 1, 48000, path);
        // Default replies for the opening, for applying an item and for changing the public mode.
        // A test that needs a refusal or other data registers the same method and path again, and
        // that later reply is the one its popup gets.
        server.On("GET", "/api/public/user/77/profile", apitest::Reply(ProfileReply()));
        server.On("POST", "/api/user/profile/update/", apitest::Reply(nlohmann::json::object()));
        server.On("POST", "/api/user/profile/publicrange/change", apitest::Reply(nlohmann::json::object()));
        // The service is a member of this fixture, so it has to be installed for each test;
        // otherwise events would go to a service that the current test does not look at.
        platform::DeviceServices::SetAnalytics(analytics);
        // The flag is static and outlives a single test, so initialisation is skipped when an
        // earlier test in the same process has already done it.
        if (!Tonvale::AmplitudeManager::isAmplitudeInitiated) Tonvale::AmplitudeManager::Init();
        Tonvale::AmplitudeManager::SetUser(true);

        // The home scene's character and background, which the popup copies.
        engine::Ref<engine::GameObject> view = engine::Build("HomeCharacter", [](engine::GameObject& root) {
            Tonvale::Story::CharacterViewHelper::BuildCharacterView(root, "character.oruna");
        });
        homeCharacter = view->GetComponentInChildren<Tonvale::UI::ControlCharacterBase>(true);
        ASSERT_TRUE(homeCharacter);
        // The home character starts in the same skin as the profile's character key. The failure
        // test later compares its CharacterKey with this value to show that the popup did not
        // touch it.
        homeCharacter->Setup("character.oruna", 0, false);
        homeBackground = &engine::GameObject::CreateUI("HomeBackground")->AddComponent<Tonvale::UI::ControlBackgroundGenerator>();
    }

    // Shows the editor as the home scene does; the refresh action counts its calls.
    void Show() {
        // The first callback counts finished openings and the second counts requests to refresh
        // the home scene. Both capture the fixture by pointer, so they write straight into its
        // counters. The 77 matches the user in the profile route; another number would ask for a
        // path with no reply registered here.
        Tonvale::UI::PopupUserProfile2Args args(77, homeCharacter, homeBackground, [this] { ++opened; }, [this] { ++refreshed; });
        PopupManager::ShowPopup<PopupUserProfile2>(std::move(args), false, VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    }
    // Looks the popup up afresh at each call and gives null while none is open. Tests use that
    // null to wait for the popup to appear and, later, to see that it has closed.
    PopupUserProfile2* Popup() const { return PopupManager::GetPopupFromOpenPopup<PopupUserProfile2>(); }
    // Shows the editor and steps until its opening has ended.
    PopupUserProfile2& Opened() {
        Show();
        // Both conditions are needed: the blocker count can only be read once the popup exists,
        // and the callback shows that the opening ran through instead of the count merely being
        // zero at the start. EXPECT is used because the ASSERT macros return without a value and
        // so cannot stand in a function that returns a reference.
        EXPECT_TRUE(StepUntil([&] { return Popup() && Popup()->PreventCount == 0 && opened == 1; }, 600));
        return *Popup();
    }
    // Starts the task and steps frames until it is done, giving false when the frame limit is
    // reached first. It does not close popups, so a task that waits on an alert would use up the
    // frames; RunConfirmed is the one for that case.
    bool RunToEnd(engine::Task<void> task, int frames = 600) {
        engine::TaskHandle handle = engine::Run(std::move(task));
        return StepUntil([&] { return handle.IsDone(); }, frames);
    }
    // Runs the task, closing the alert it opens on the way (its text kept in `alerted`).
    bool RunConfirmed(engine::Task<void> task) {
        // Emptied first so that a task which ends without an alert leaves "" behind and not the
        // text of an earlier one.
        alerted.clear();
        engine::TaskHandle handle = engine::Run(std::move(task));
        // Waits for whichever comes first, the end of the task or an alert. Waiting for the end
        // alone would not work, since the task goes on only after its alert has been closed.
        if (!StepUntil([&] { return handle.IsDone() || PopupManager::IsPopupOpend<Tonvale::UI::PopupAlert>(); })) return false;
        if (auto* alert = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupAlert>()) {
            // The text is copied before Close, because the alert may be gone once it is closed.
            alerted = alert->TxtContent->text();
            alert->Close();
        }
        return StepUntil([&] { return handle.IsDone(); });
    }
    // The sounds playing now; the sources are stopped for the next look.
    std::vector<std::string> Played() {
        // Reads the sources that are playing at this moment, in the order of the scene manager's
        // list, so a sound that has already run out is not reported. The order counts when a test
        // expects two names, such as the touch sound followed by the load sound.
        std::vector<std::string> played;
        for (auto& source : VodiVoza::UI::SceneManager::singleton->AudioSourceSfxs)
            if (source && source->IsPlaying() && source->Clip()) played.push_back(source->Clip()->name);
        // Stopping the sounds makes the next call report just what started since. Tests also call
        // Played and drop its result, purely to silence what the opening or a tab change left
        // playing.
        VodiVoza::UI::SceneManager::StopAllSfx();
        return played;
    }
    // Gives the template name of the icon on the card, for example "profile_item.icon.moon", or an
    // empty string while no icon is placed. It tells what is really shown, which can differ from
    // UserIconKey, the applied icon, while another one is only selected.
    static std::string PlacedIcon(const PopupUserProfile2& popup) {
        auto* placed = popup.UI->ControlUserProfile->ControlProfileItemIcon();
        return placed ? placed->GetGameObject().name : std::string();
    }
    // Inactive entries are passed over, so a key that is in the list but not on show counts as not
    // found. The result is then an empty reference, and callers assert on it before use when a
    // missing entry would be the failure they look for.
    static engine::Ref<ControlProfileItem> Entry(const std::vector<engine::Ref<ControlProfileItem>>& list, const std::string& key) {
        for (const auto& entry : list)
            if (entry && entry->GetGameObject().ActiveSelf() && entry->Item.Key == key) return entry;
        return {};
    }
    // The clips fade a panel through the CanvasGroup on its own object, so alpha 1 means shown and
    // 0 means hidden while the object itself stays active. A controller whose object has no
    // CanvasGroup cannot be passed here.
    static float Alpha(const engine::Component& controller) {
        return controller.GetGameObject().GetComponent<engine::CanvasGroup>()->alpha;
    }

    std::shared_ptr<Tonvale::User> user;
    std::shared_ptr<platform::FakeAnalyticsService> analytics = std::make_shared<platform::FakeAnalyticsService>();
    // Holds the text of the alert closed by the last RunConfirmed call, or nothing if that task
    // showed none.
    std::string alerted;
    // Plain pointers into the home objects built by SetUp; they do not keep those objects alive.
    // The popup gets both through its arguments, and tests compare against them to tell a copy
    // from the original.
    Tonvale::UI::ControlCharacterBase* homeCharacter = nullptr;
    Tonvale::UI::ControlBackgroundGenerator* homeBackground = nullptr;
    int opened = 0;
    // Goes up by one for an apply that succeeds and for a normal close. Tests therefore compare
    // exact values, so a refresh that came twice or without cause would show.
    int refreshed = 0;
};

// Looks at the popup twice: once as soon as it exists, when the blocker is still up, and once when
// the count has come down to zero. It uses Show instead of Opened because Opened would step past
// the first of these states.
TEST_F(ProfileEditor, OpensOnceTheCardAndEveryClipHaveEnded) {
    Show();
    ASSERT_TRUE(StepUntil([&] { return Popup() != nullptr; }, 60));
    PopupUserProfile2& popup = *Popup();
    // Until the profile has come and the card has loaded, the card is hidden and touches are blocked.
    EXPECT_GT(popup.PreventCount, 0);
    EXPECT_TRUE(popup.ImagePreventTouch->GetGameObject().ActiveSelf());
    EXPECT_FALSE(popup.UI->ControlUserProfile->GetGameObject().ActiveSelf());
    EXPECT_EQ(opened, 0);

    ASSERT_TRUE(StepUntil([&] { return popup.PreventCount == 0; }, 600));
    EXPECT_FALSE(popup.ImagePreventTouch->GetGameObject().ActiveSelf());
    EXPECT_TRUE(popup.UI->ControlUserProfile->GetGameObject().ActiveSelf());
    EXPECT_EQ(PlacedIcon(popup), "profile_item.icon.star");
    EXPECT_EQ(popup.UI->ControlUserProfile->TextNickname->text(), "nick");
    EXPECT_EQ(opened, 1);
    // A newly opened editor stands on the home tab. The tab arrays follow the tabs' numbers: index
    // 0 is home, 2 is background and 3 is icon, which is how the alpha and sprite checks pick
    // their elements.
    EXPECT_EQ(popup.CurrentTabType, Tab::CTR_USERPROFILE_TAB_HOME);
    EXPECT_EQ(popup.UserIconKey, "icon.star");
    EXPECT_EQ(popup.ControlCopyUID->TextContent->text(), "4242");
    // Every entry clip has played to its end: the tab column, the back button and the home panel show.
    for (const auto& controller : popup.AnimationUI) EXPECT_FLOAT_EQ(Alpha(*controller), 1.0f);
    EXPECT_FLOAT_EQ(Alpha(*popup.AnimationTabUI[0]), 1.0f);
    for (size_t i = 1; i < popup.AnimationTabUI.size(); ++i) EXPECT_FLOAT_EQ(Alpha(*popup.AnimationTabUI[i]), 0.0f);
    EXPECT_EQ(popup.UI->ImageButtonTab[0]->GetSprite(), popup.UI->SpriteTabButtonON);
    EXPECT_EQ(popup.UI->ImageButtonTab[3]->GetSprite(), popup.UI->SpriteTabButtonOff);
    // The popup shows its own copy of the home scene's character, set up with decorations on both.
    ASSERT_TRUE(popup.Character);
    // Comparing addresses proves that the popup made its own character. Equal keys alone would
    // not, since the home character wears the same skin.
    EXPECT_NE(popup.Character.Get(), static_cast<engine::Component*>(homeCharacter));
    EXPECT_EQ(popup.Character->GetGameObject().Parent(), &popup.RectCharacter->GetGameObject());
    EXPECT_EQ(Tonvale::Story::CharacterViewHelper::CharacterKey(*popup.Character), "character.oruna");
    EXPECT_TRUE(popup.Background);
    EXPECT_NE(popup.Background.Get(), homeBackground);
}

TEST_F(ProfileEditor, AFailedProfileRequestShowsItsMessageAndLeavesTheHomeAlone) {
    // Replaces the good reply from SetUp, and has to come before Show because the popup asks for
    // the profile while it opens.
    server.On("GET", "/api/public/user/77/profile", apitest::Reply(nlohmann::json{{"message", "profile closed"}}, 500));
    // The parent and the number of children are noted before the popup exists. Had the popup moved
    // the home character under itself or added something to the home background, these values
    // would no longer match at the end.
    engine::GameObject* characterParent = homeCharacter->GetGameObject().Parent();
    const size_t backgroundChildren = homeBackground->GetGameObject().ChildCount();
    Show();
    ASSERT_TRUE(StepUntil([] { return PopupManager::IsPopupOpend<Tonvale::UI::PopupAlert>(); }, 600));
    auto* alert = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupAlert>();
    EXPECT_FALSE(Popup()->Character);
    alert->Close();
    // Closing the alert is the only thing the test does here; the popup then closes on its own.
    // Neither callback may run on this path, unlike a close through the back key, which asks for
    // one refresh.
    ASSERT_TRUE(StepUntil([&] { return Popup() == nullptr; }, 120));
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(refreshed, 0);
    EXPECT_EQ(homeCharacter->GetGameObject().Parent(), characterParent);
    EXPECT_EQ(homeCharacter->CharacterKey, "character.oruna");
    EXPECT_EQ(homeBackground->GetGameObject().ChildCount(), backgroundChildren);
    EXPECT_EQ(user->Profile()->IconKey, "icon.star");
}

TEST_F(ProfileEditor, TappingTheShownTabDoesNothing) {
    PopupUserProfile2& popup = Opened();
    Played();
    const size_t roster = popup.CTR_StellarItemList.size();
    ASSERT_EQ(roster, 3u);
    // A marker for a second loading: the first roster icon is switched off by hand, and loading
    // the home tab again would switch it back on. If it is still off afterwards, the tap did no
    // work.
    popup.CTR_StellarItemList[0]->GetGameObject().SetActive(false);
    engine::TaskHandle same = engine::Run(popup.ClickButtonTab(Tab::CTR_USERPROFILE_TAB_HOME));
    // The task must be done as soon as it has been started, with no frame stepped in between. A
    // handler that waited even briefly before noticing that the tab is already shown would fail
    // here.
    EXPECT_TRUE(same.IsDone());
    host.Step(3);
    EXPECT_TRUE(Played().empty());
    EXPECT_EQ(popup.PreventCount, 0);
    EXPECT_FALSE(popup.CTR_StellarItemList[0]->GetGameObject().ActiveSelf()) << "the home tab was not loaded again";

    // Another tab plays its sound, blocks touches while it opens and shows its panel.
    engine::TaskHandle other = engine::Run(popup.ClickButtonTab(Tab::CTR_USERPROFILE_TAB_ICON));
    // Checked without stepping, so the blocker has to go up and the sound has to start before the
    // handler first waits. Otherwise a second tap could come in while the tab is opening.
    EXPECT_EQ(popup.PreventCount, 1);
    EXPECT_EQ(Played(), std::vector<std::string>{"sfx/sfx_deco_in"});
    ASSERT_TRUE(StepUntil([&] { return other.IsDone(); }));
    EXPECT_EQ(popup.PreventCount, 0);
    EXPECT_EQ(popup.CurrentTabType, Tab::CTR_USERPROFILE_TAB_ICON);
    EXPECT_FLOAT_EQ(Alpha(*popup.AnimationTabUI[3]), 1.0f);
    EXPECT_EQ(popup.UI->ImageButtonTab[3]->GetSprite(), popup.UI->SpriteTabButtonON);
}

TEST_F(ProfileEditor, LeavingTheIconTabPutsBackTheAppliedIconUnlessTheSelectionWasApplied) {
    PopupUserProfile2& popup = Opened();
    ASSERT_TRUE(RunToEnd(popup.ClickButtonTab(Tab::CTR_USERPROFILE_TAB_ICON)));
    engine::Ref<ControlProfileItem> moon = Entry(popup.CTR_IconItemList, "icon.moon");
    ASSERT_TRUE(moon);
    ASSERT_TRUE(RunToEnd(popup.ClickButtonIconItem(moon)));
    // The selection's task can end before the new icon has been loaded onto the card, hence the
    // extra wait. Selecting changes only the card; UserIconKey stays at the applied icon until an
    // apply succeeds.
    EXPECT_TRUE(StepUntil([&] { return PlacedIcon(popup) == "profile_item.icon.moon"; }));
    EXPECT_TRUE(moon->RectSelected->GetGameObject().ActiveSelf());

    ASSERT_TRUE(RunToEnd(popup.ClickButtonTab(Tab::CTR_USERPROFILE_TAB_HOME)));
    // No wait here, unlike after the selection: when the task of the tab change ends, the applied
    // icon must already be back on the card. With the moon selected but not applied, leaving the
    // tab takes the card from "profile_item.icon.moon" to "profile_item.icon.star".
    EXPECT_EQ(PlacedIcon(popup), "profile_item.icon.star");
    ASSERT_TRUE(popup.ControlFlashImageIcon);
    EXPECT_EQ(&popup.ControlFlashImageIcon->GetGameObject(), popup.UI->ControlUserProfile->ControlProfileItemIcon()->GetGameObject().GetChild(0));
    EXPECT_EQ(popup.SelectedIconItem, moon) << "the selection stays";

    // Applied, the selection stays on the card when the tab is left.
    ASSERT_TRUE(RunToEnd(popup.ClickButtonTab(Tab::CTR_USERPROFILE_TAB_ICON)));
    ASSERT_TRUE(RunToEnd(popup.ClickButtonIconItem(moon)));
    EXPECT_TRUE(StepUntil([&] { return PlacedIcon(popup) == "profile_item.icon.moon"; }));
    // RunConfirmed, because a successful apply also ends in an alert that has to be closed. The
    // four values checked next must move together: the popup's key, the profile's key, the entry's
    // in-use mark and the single refresh.
    ASSERT_TRUE(RunConfirmed(popup.ClickButtonIconApply()));
    EXPECT_EQ(popup.UserIconKey, "icon.moon");
    EXPECT_EQ(user->Profile()->IconKey, "icon.moon");
    EXPECT_TRUE(moon->IsUse);
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(server.LastRequest().FormFields, (tests::TextPairs{{"iconKey", "icon.moon"}}));
    // Keeping the reference makes it possible to see whether the icon was loaded anew. After a
    // reload the card would carry another flash object; the same reference after the tab change
    // means that the card was left as it was.
    const engine::Ref<Tonvale::UI::ControlFlashImage> flash = popup.ControlFlashImageIcon;
    ASSERT_TRUE(RunToEnd(popup.ClickButtonTab(Tab::CTR_USERPROFILE_TAB_HOME)));
    EXPECT_EQ(PlacedIcon(popup), "profile_item.icon.moon");
    EXPECT_EQ(popup.ControlFlashImageIcon, flash) << "nothing was loaded again";
}

// Checks two separate holds on the back key, the touch blocker and the change mode panel. In both
// cases the key is pressed, 60 frames pass, and the popup must still be the same object. Only when
// both holds are released does the same call close it and ask for the refresh.
TEST_F(ProfileEditor, TheBackKeyWaitsForEveryBlockerAndTheChangeModePanel) {
    PopupUserProfile2& popup = Opened();
    popup.SetPreventTouch(true);
    PopupManager::CloseFirstPopup();
    host.Step(60);
    ASSERT_EQ(Popup(), &popup);
    popup.SetPreventTouch(false);

    popup.ClickButtonShowChangeMode();
    EXPECT_TRUE(popup.UI->RectChangeMode->GetGameObject().ActiveSelf());
    // The panel's hold is counted in PreventCount without showing the blocking image. If the image
    // came up with it, it would cover the buttons that the player is meant to press in the panel.
    EXPECT_FALSE(popup.ImagePreventTouch->GetGameObject().ActiveSelf()) << "the panel holds the key without the blocker";
    PopupManager::CloseFirstPopup();
    host.Step(60);
    ASSERT_EQ(Popup(), &popup);
    EXPECT_EQ(refreshed, 0);

    popup.ClickButtonCloseChangeMode();
    PopupManager::CloseFirstPopup();
    ASSERT_TRUE(StepUntil([&] { return Popup() == nullptr; }, 300));
    EXPECT_EQ(refreshed, 1);
}

TEST_F(ProfileEditor, AnExpiredCountdownEmptiesItsTextForGood) {
    // The remaining time is worked out from the clock, so the clock is fixed to give known
    // numbers. The fixed time is shared by the whole process and therefore undone at the end of
    // the test.
    engine::Clock::SetFixed(engine::DateTime(2026, 1, 1, 12, 0, 0, engine::DateTimeKind::Utc));
    PopupUserProfile2& popup = Opened();
    engine::Ref<Tonvale::UI::CRichText> text = popup.UI->TextEndTimeIcon;
    // From 1 January 12:00:00 to 2 January 13:04:07 is 1 day, 1 hour, 4 minutes and 7 seconds. One
    // frame later a little under 7 seconds is left, and the part of a second is dropped, so the
    // text shows 1, 1, 4 and 6.
    popup.SetReaminTime(text, engine::DateTime(2026, 1, 2, 13, 4, 7, engine::DateTimeKind::Utc));
    ASSERT_TRUE(popup.isShowRemainTime);
    host.Step();
    EXPECT_EQ(text->text(), engine::Format(popup.remainTimeFormat, 1, 1, 4, 6));

    // Starts a second countdown of one second on the same text, replacing the one that had more
    // than a day left. After 0.5 seconds something is still shown; after 1.5 seconds it has run
    // out, so the text is cleared and the flag goes down.
    popup.SetReaminTime(text, engine::DateTime(2026, 1, 1, 12, 0, 1, engine::DateTimeKind::Utc));
    host.StepSeconds(0.5);
    EXPECT_FALSE(text->text().empty());
    host.StepSeconds(1.0);
    EXPECT_EQ(text->text(), "");
    EXPECT_FALSE(popup.isShowRemainTime);
    host.StepSeconds(2.0);
    EXPECT_EQ(text->text(), "");

    // An end already passed starts no countdown.
    text->SetText("kept");
    // The end lies an hour before the fixed clock. The text "kept" shows that the call returns
    // without writing, since both a started countdown and a clearing of the text would have
    // replaced it.
    popup.SetReaminTime(text, engine::DateTime(2026, 1, 1, 11, 0, 0, engine::DateTimeKind::Utc));
    host.Step(3);
    EXPECT_FALSE(popup.isShowRemainTime);
    EXPECT_EQ(text->text(), "kept");
    engine::Clock::Reset();
}

TEST_F(ProfileEditor, PreviewHidesTheInterfaceAndItsCloseBringsItBack) {
    PopupUserProfile2& popup = Opened();
    ASSERT_TRUE(RunToEnd(popup.ClickButtonTab(Tab::CTR_USERPROFILE_TAB_BACKGROUND)));
    auto& card = *popup.AnimationAloneUI[0];
    // The close button lives outside the faded panels, so it can be shown while everything around
    // it has alpha 0. It is the way back out of the preview.
    auto& close = popup.UI->ButtonClosePreviewBackground->GetGameObject();
    EXPECT_FALSE(close.ActiveSelf());
    ASSERT_TRUE(RunToEnd(popup.ClickButtonPreviewBackground()));
    EXPECT_FLOAT_EQ(Alpha(card), 0.0f);
    for (const auto& controller : popup.AnimationUI) EXPECT_FLOAT_EQ(Alpha(*controller), 0.0f);
    EXPECT_FLOAT_EQ(Alpha(*popup.AnimationTabUI[2]), 0.0f);
    EXPECT_TRUE(close.ActiveSelf());
    EXPECT_EQ(popup.PreventCount, 0);

    ASSERT_TRUE(RunToEnd(popup.ClickButtonClosePreviewBackground()));
    EXPECT_FALSE(close.ActiveSelf());
    // The task for leaving the preview can end while the entry clips are still running, so the
    // alphas are read only after another 30 frames. The button's state, in contrast, is checked as
    // soon as the task ends.
    host.Step(30);
    EXPECT_FLOAT_EQ(Alpha(card), 1.0f);
    for (const auto& controller : popup.AnimationUI) EXPECT_FLOAT_EQ(Alpha(*controller), 1.0f);
    EXPECT_FLOAT_EQ(Alpha(*popup.AnimationTabUI[2]), 1.0f);
    EXPECT_EQ(popup.PreventCount, 0);
}

// ---- The selectors ----

TEST_F(ProfileEditor, EntriesShowOwnershipByLockAndFrame) {
    PopupUserProfile2& popup = Opened();
    ASSERT_TRUE(RunToEnd(popup.ClickButtonTab(Tab::CTR_USERPROFILE_TAB_ICON)));
    // Owned first, each group by order; the unowned sun last.
    std::vector<std::string> keys;
    // The keys are taken from the whole list, with no filter for active entries. By order alone
    // the sun, with 0, would come first; ownership outranks order, which gives moon (1), star (2)
    // and then the sun.
    for (const auto& entry : popup.CTR_IconItemList) keys.push_back(entry->Item.Key);
    EXPECT_EQ(keys, (std::vector<std::string>{"icon.moon", "icon.star", "icon.sun"}));
    struct Case {
        const char* key;
        bool owned;
        bool applied;
    };
    for (const Case& c : {Case{"icon.moon", true, false}, Case{"icon.star", true, true}, Case{"icon.sun", false, false}}) {
        SCOPED_TRACE(c.key);
        engine::Ref<ControlProfileItem> entry = Entry(popup.CTR_IconItemList, c.key);
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->Available, c.owned);
        EXPECT_EQ(entry->RectLock->GetGameObject().ActiveSelf(), !c.owned);
        EXPECT_EQ(entry->ImageDefaultFrame->GetGameObject().ActiveSelf(), c.owned);
        // The applied icon opens the tab selected and in use.
        EXPECT_EQ(entry->RectSelected->GetGameObject().ActiveSelf(), c.applied);
        EXPECT_EQ(entry->RectIsUse->GetGameObject().ActiveSelf(), c.applied);
    }

    // Bought while the tab shows: a refresh takes the lock off and shows the frame.
    engine::Ref<ControlProfileItem> sun = Entry(popup.CTR_IconItemList, "icon.sun");
    // This replaces the whole collection, so from here on the sun is the one item held. Only the
    // sun's entry is refreshed and looked at, because the entry works out its ownership again in
    // Refresh and does not follow the collection by itself.
    user->UserItems = tests::nodes::Records<Tonvale::Models::UserItem>(R"([{"pk": 3, "ItemPk": 3}])", tests::nodes::Holding);
    sun->Refresh();
    EXPECT_TRUE(sun->Available);
    EXPECT_FALSE(sun->RectLock->GetGameObject().ActiveSelf());
    EXPECT_TRUE(sun->ImageDefaultFrame->GetGameObject().ActiveSelf());
}

TEST_F(ProfileEditor, ATitleThatHidesItsNameShowsAnEmptyTitleLine) {
    PopupUserProfile2& popup = Opened();
    ASSERT_TRUE(RunToEnd(popup.ClickButtonTab(Tab::CTR_USERPROFILE_TAB_TITLE)));
    // Title entries sit in a list of the common base type, so they are cast down to reach their
    // text. A missing entry and one of another type both give null, and the assertion below
    // catches either.
    auto* hero = dynamic_cast<Tonvale::UI::ControlProfileTitleItem2*>(Entry(popup.CTR_TitileItemList, "title.hero").Get());
    auto* secret = dynamic_cast<Tonvale::UI::ControlProfileTitleItem2*>(Entry(popup.CTR_TitileItemList, "title.secret").Get());
    ASSERT_TRUE(hero && secret);
    EXPECT_EQ(hero->TextTitle->text(), hero->Item.Name());
    // Guards the comparison above: if the name itself were empty, an entry without any text would
    // match it, and the empty line of the other title would prove nothing.
    EXPECT_FALSE(hero->TextTitle->text().empty());
    EXPECT_EQ(secret->TextTitle->text(), "");
}

// The reverse value and the grey effect both depend on the player's record and not on the root
// item alone. Zuzu shows the difference: her root item is held, yet without a record she gets
// reverse 0 and effect 1, just like vizi, who is not held. Oruna's 3 comes from "currentReverse"
// in kMyCharacters.
TEST_F(ProfileEditor, ARosterIconOfACharacterNotOwnedShowsReverseZeroUnderTheFullEffect) {
    PopupUserProfile2& popup = Opened();
    ASSERT_EQ(popup.CTR_StellarItemList.size(), 3u);
    struct Case {
        size_t index;
        int32_t reverse;
        float effect;
    };
    // Oruna is owned with her record; zuzu's root item is owned but there is no record; vizi has neither.
    for (const Case& c : {Case{0, 3, 0.0f}, Case{1, 0, 1.0f}, Case{2, 0, 1.0f}}) {
        SCOPED_TRACE(c.index);
        const auto& icon = popup.CTR_StellarItemList[c.index];
        EXPECT_EQ(Tonvale::Characters::ReverseBadgeHelper::Reverse(*icon->ControlReverseUI), c.reverse);
        EXPECT_FLOAT_EQ(icon->ImageEffect->effectFactor, c.effect);
    }
    // Each icon sits in the group of its character's belonging.
    EXPECT_EQ(popup.CTR_StellarItemList[1]->GetGameObject().Parent(), &popup.UI->RectBelongs[1]->GetGameObject());
}

TEST_F(ProfileEditor, ARefreshedCharacterEntryShowsItsNewSkinAtOnce) {
    PopupUserProfile2& popup = Opened();
    ASSERT_TRUE(RunToEnd(popup.ClickButtonTab(Tab::CTR_USERPROFILE_TAB_CHARACTER)));
    auto* oruna = dynamic_cast<Tonvale::UI::ControlProfileCharacterItem2*>(Entry(popup.CTR_CharacterItemList, "character.oruna").Get());
    ASSERT_TRUE(oruna);
    EXPECT_EQ(oruna->RootCharacterKey, "rootcharacter.oruna");
    // The name key is the skin key without its "character." prefix, so "character.oruna" gives
    // "oruna".
    EXPECT_EQ(oruna->CharacterNameKey, "oruna");
    EXPECT_EQ(oruna->CharacterSkinItemKey, "character.oruna");
    // Vizi, not owned, is locked.
    auto* vizi = Entry(popup.CTR_CharacterItemList, "character.vizi").Get();
    ASSERT_TRUE(vizi);
    EXPECT_TRUE(vizi->RectLock->GetGameObject().ActiveSelf());

    // The dress room put the summer skin on her.
    oruna->Item = user->Items->at(9);
    ASSERT_EQ(oruna->Item.Key, "character.oruna.summer");
    oruna->Refresh();
    EXPECT_EQ(oruna->CharacterSkinItemKey, "character.oruna.summer");
    EXPECT_EQ(oruna->RootCharacterKey, "rootcharacter.oruna");
    // Frames are stepped to show that nothing done later, by the entry or by the popup, puts the
    // old skin key back.
    host.Step(10);
    EXPECT_EQ(oruna->CharacterSkinItemKey, "character.oruna.summer");
}


// ---- The decoration tabs ----

namespace {

using EntryList = std::vector<engine::Ref<ControlProfileItem>>;

// Counts the visible entries marked as in use. The expected result is 1 before and after an apply,
// which covers both mistakes at once: the old entry keeping its mark gives 2, and a mark lost on
// both gives 0.
int InUse(const EntryList& list) {
    int count = 0;
    for (const auto& entry : list)
        if (entry && entry->GetGameObject().ActiveSelf() && entry->IsUse) ++count;
    return count;
}

// Lists the keys of the visible entries in display order, so one comparison checks order,
// filtering and absence together.
std::vector<std::string> Keys(const EntryList& list) {
    std::vector<std::string> keys;
    for (const auto& entry : list)
        if (entry && entry->GetGameObject().ActiveSelf()) keys.push_back(entry->Item.Key);
    return keys;
}

}  // namespace

// One walk through select and apply is run for the icon, border, title and background tabs, with
// the differences held in a table. All four run in the same popup, so each round also has to work
// after the one before it. The local name Popup stands for the class here and hides the fixture's
// Popup method, which is why the popup is held by reference.
TEST_F(ProfileEditor, ApplyingAnItemPostsItsOneFieldAndLeavesOneEntryInUse) {
    using Popup = PopupUserProfile2;
    using Profile = Tonvale::Models::UserProfile;
    // Pointers to members stand for the parts that differ between tabs: the list, the two
    // handlers, the button's label and the profile field. The strings give the applied key, the
    // key to be chosen, the form field and the analytics category. A mix-up between tabs, such as
    // a title sent as "iconKey", fails on the row concerned.
    struct Case {
        Tab tab;
        EntryList Popup::*list;
        engine::Task<void> (Popup::*select)(engine::Ref<ControlProfileItem>);
        engine::Task<void> (Popup::*apply)();
        engine::Ref<Tonvale::UI::CRichText> Tonvale::UI::ControlUserProfileUI::*label;
        std::string Profile::*field;
        const char* previous;
        const char* key;
        const char* formField;
        const char* category;
    };
    using View = Tonvale::UI::ControlUserProfileUI;
    // The chosen keys are all held by the player and differ from the applied ones, so each apply
    // goes through to the server. "iconborder.hidden" and "title.secret" also show that a hidden
    // border and a title with a hidden name can be applied like others. Characters are not in the
    // table; their entries are cast to a type of their own and tested separately.
    const Case cases[] = {
        {Tab::CTR_USERPROFILE_TAB_ICON, &Popup::CTR_IconItemList, &Popup::ClickButtonIconItem, &Popup::ClickButtonIconApply, &View::TextApplyIcon,
         &Profile::IconKey, "icon.star", "icon.moon", "iconKey", "icon"},
        {Tab::CTR_USERPROFILE_TAB_BORDER, &Popup::CTR_BorderItemList, &Popup::ClickButtonBorderItem, &Popup::ClickButtonBorderApply,
         &View::TextApplyBorder, &Profile::IconBorderKey, "iconborder.gold", "iconborder.hidden", "iconBorderKey", "border"},
        {Tab::CTR_USERPROFILE_TAB_TITLE, &Popup::CTR_TitileItemList, &Popup::ClickButtonTitleItem, &Popup::ClickButtonTitleApply, &View::TextApplyTitle,
         &Profile::TitleKey, "title.hero", "title.secret", "titleKey", "title"},
        {Tab::CTR_USERPROFILE_TAB_BACKGROUND, &Popup::CTR_BackgroundItemList, &Popup::ClickButtonBackgroundItem, &Popup::ClickButtonBackgroundApply,
         &View::TextApplyBackground, &Profile::BackgroundKey, "background.sky", "background.sea", "backgroundKey", "background"},
    };
    PopupUserProfile2& popup = Opened();
    // Keeps the expected number of refreshes through the whole loop. It is raised once per
    // successful apply, in the comparison itself, and checked again after the repeated apply,
    // which must not add to it.
    int refreshes = refreshed;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formField);
        ASSERT_TRUE(RunToEnd(popup.ClickButtonTab(c.tab)));
        const EntryList& list = popup.*c.list;
        EXPECT_EQ(InUse(list), 1) << "the applied item opens in use";
        // The parentheses around the member access are needed, because "->" and the call bind more
        // tightly than "->*" and would otherwise be applied to c.label.
        EXPECT_EQ((popup.UI->*c.label)->text(), Tonvale::L::Get("word.used"));
        engine::Ref<ControlProfileItem> entry = Entry(list, c.key);
        ASSERT_TRUE(entry);
        ASSERT_TRUE(RunToEnd((popup.*c.select)(entry)));
        EXPECT_EQ((popup.UI->*c.label)->text(), Tonvale::L::Get("word.apply"));

        // Opening a tab or choosing an entry may have left requests or events behind; both records
        // are emptied so that the counts of one below belong to the apply alone.
        server.ClearRequests();
        analytics->Events.clear();
        ASSERT_TRUE(RunConfirmed((popup.*c.apply)()));
        ASSERT_EQ(server.RequestCount(), 1u);
        EXPECT_EQ(server.LastRequest().Path, "/api/user/profile/update/");
        // The complete list of form fields is compared, so an update that sent the other profile
        // keys along with the changed one would fail.
        EXPECT_EQ(server.LastRequest().FormFields, (tests::TextPairs{{c.formField, c.key}}));
        ASSERT_EQ(analytics->Events.size(), 1u);
        EXPECT_EQ(analytics->Events.back().Name, "USER_PROFILE_CHANGE");
        // The event's properties are compared as text, so the order of the keys matters.
        // ordered_json keeps them as written, with "prevItem" before "currentItem"; the plain json
        // type would sort them by name and swap the two.
        EXPECT_EQ(analytics->Events.back().PropertiesJson,
                  nlohmann::ordered_json({{"category", c.category}, {"prevItem", c.previous}, {"currentItem", c.key}}).dump());
        EXPECT_EQ(alerted, Tonvale::L::Get("popup.userprofile.apply.success"));
        EXPECT_EQ(InUse(list), 1);
        EXPECT_TRUE(entry->IsUse);
        EXPECT_EQ((popup.UI->*c.label)->text(), Tonvale::L::Get("word.used"));
        EXPECT_EQ((*user->Profile()).*c.field, c.key);
        EXPECT_EQ(refreshed, ++refreshes);

        // The applied item again: only the sound.
        server.ClearRequests();
        Played();
        // RunToEnd is enough for this call and is itself a check: an alert would keep the task
        // waiting and use up the frames.
        ASSERT_TRUE(RunToEnd((popup.*c.apply)()));
        EXPECT_EQ(server.RequestCount(), 0u);
        EXPECT_EQ(Played(), std::vector<std::string>{"sfx/sfx_scroll_con"});
        EXPECT_EQ(refreshed, refreshes);
    }
}

TEST_F(ProfileEditor, AFailedApplyShowsTheServersMessageAndChangesNothing) {
    // The reply carries status 400 and a message, and that message must be shown to the player
    // word for word. The route is replaced for applying only, so the opening still succeeds.
    server.On("POST", "/api/user/profile/update/", tests::ScriptedReply{400, R"({"state": 0, "message": "not yours", "data": {}})", "application/json"});
    PopupUserProfile2& popup = Opened();
    ASSERT_TRUE(RunToEnd(popup.ClickButtonTab(Tab::CTR_USERPROFILE_TAB_ICON)));
    engine::Ref<ControlProfileItem> star = Entry(popup.CTR_IconItemList, "icon.star");
    engine::Ref<ControlProfileItem> moon = Entry(popup.CTR_IconItemList, "icon.moon");
    ASSERT_TRUE(RunToEnd(popup.ClickButtonIconItem(moon)));
    ASSERT_TRUE(RunConfirmed(popup.ClickButtonIconApply()));
    EXPECT_EQ(alerted, "not yours");
    // After a refusal the popup's key, the user's profile and the marks of both entries must agree
    // on the star. The label still offers to apply, so the player can try the moon again.
    EXPECT_EQ(popup.UserIconKey, "icon.star");
    EXPECT_EQ(user->Profile()->IconKey, "icon.star");
    EXPECT_TRUE(star->IsUse);
    EXPECT_FALSE(moon->IsUse);
    EXPECT_EQ(popup.UI->TextApplyIcon->text(), Tonvale::L::Get("word.apply"));
    EXPECT_EQ(refreshed, 0);
    host.Step(3);
    EXPECT_FALSE(VodiVoza::UI::SceneManager::IsLoading()) << "the overlay went with the reply";
}

// For borders: the retired one has state 0 and is left out although it is held, and the hidden one
// is listed because it is held. Silver (1), hidden (2) and gold (3) come first in that order, and
// bronze follows although its order is 0, because it is not held.
TEST_F(ProfileEditor, ListsShowOwnedFirstByOrderAndOnlyReleasedItemsHiddenOnesWhenOwned) {
    PopupUserProfile2& popup = Opened();
    ASSERT_TRUE(RunToEnd(popup.ClickButtonTab(Tab::CTR_USERPROFILE_TAB_BORDER)));
    // The retired border is owned but not released; the secret one is hidden and not owned.
    EXPECT_EQ(Keys(popup.CTR_BorderItemList),
              (std::vector<std::string>{"iconborder.silver", "iconborder.hidden", "iconborder.gold", "iconborder.bronze"}));

    ASSERT_TRUE(RunToEnd(popup.ClickButtonTab(Tab::CTR_USERPROFILE_TAB_CHARACTER)));
    // Nia's only skin is hidden and not owned, old is not released; zuzu, without a record, shows her default skin.
    EXPECT_EQ(Keys(popup.CTR_CharacterItemList),
              (std::vector<std::string>{"character.oruna", "character.zuzu", "character.vizi", "character.zove"}));
}

TEST_F(ProfileEditor, AnOwnedTimedItemCountsDownAndAPermanentOneShowsNoEnd) {
    // The silver border's holding ends on 2099-01-03 at 13:04:07, so the clock is set two days and
    // a little before that. The remaining time is then 2 days, 1 hour, 4 minutes and 7 seconds,
    // shown one frame later as 2, 1, 4 and 6.
    engine::Clock::SetFixed(engine::DateTime(2099, 1, 1, 12, 0, 0, engine::DateTimeKind::Utc));
    PopupUserProfile2& popup = Opened();
    ASSERT_TRUE(RunToEnd(popup.ClickButtonTab(Tab::CTR_USERPROFILE_TAB_BORDER)));
    auto& endTime = popup.UI->RectEndTimeBorder->GetGameObject();
    EXPECT_FALSE(endTime.ActiveSelf()) << "the applied gold border is permanent";
    EXPECT_FALSE(popup.isShowRemainTime);

    ASSERT_TRUE(RunToEnd(popup.ClickButtonBorderItem(Entry(popup.CTR_BorderItemList, "iconborder.silver"))));
    EXPECT_TRUE(endTime.ActiveSelf());
    ASSERT_TRUE(popup.isShowRemainTime);
    host.Step();
    EXPECT_EQ(popup.UI->TextEndTimeBorder->text(), engine::Format(popup.remainTimeFormat, 2, 1, 4, 6));

    // Going back to a permanent item has to stop the countdown as well as hide its panel; a
    // countdown left running would go on writing into a text that belongs to another item.
    ASSERT_TRUE(RunToEnd(popup.ClickButtonBorderItem(Entry(popup.CTR_BorderItemList, "iconborder.gold"))));
    EXPECT_FALSE(endTime.ActiveSelf());
    EXPECT_FALSE(popup.isShowRemainTime);
    engine::Clock::Reset();
}

// The sun is listed but not held, and selecting it is allowed: it gets the card sound, its name is
// shown, and the button turns grey with its own label. Pressing the grey button still answers,
// with an alert, and the server is not asked.
TEST_F(ProfileEditor, ALockedItemWithoutARouteIsGreyedAndItsApplySaysSoWithoutARequest) {
    PopupUserProfile2& popup = Opened();
    ASSERT_TRUE(RunToEnd(popup.ClickButtonTab(Tab::CTR_USERPROFILE_TAB_ICON)));
    engine::Ref<ControlProfileItem> sun = Entry(popup.CTR_IconItemList, "icon.sun");
    Played();
    ASSERT_TRUE(RunToEnd(popup.ClickButtonIconItem(sun)));
    EXPECT_EQ(Played(), std::vector<std::string>{"sfx/sfx_prof_card"});
    EXPECT_EQ(popup.UI->TextApplyIcon->text(), Tonvale::L::Get("popup.userprofile.cannotobtain"));
    EXPECT_EQ(popup.UI->ImageButtonApplyIcon->GetSprite(), popup.UI->SpriteButtonDisable);
    EXPECT_EQ(popup.UI->TextIconName->text(), sun->Item.Name());

    // Tapping the selected entry again does nothing.
    ASSERT_TRUE(RunToEnd(popup.ClickButtonIconItem(sun)));
    EXPECT_TRUE(Played().empty());

    server.ClearRequests();
    ASSERT_TRUE(RunConfirmed(popup.ClickButtonIconApply()));
    EXPECT_EQ(alerted, Tonvale::L::Get("global.notobtaindefault"));
    EXPECT_EQ(server.RequestCount(), 0u);
    EXPECT_EQ(popup.UserIconKey, "icon.star");
}

// ---- The character tab ----

TEST_F(ProfileEditor, ACharacterWithoutAConstellationEntryHasNoSkillNorDressRoom) {
    // The skill hangs on oruna's root item through "sourceItemKey". Its description is found under
    // "skill.effectdescription." followed by the condition key, here "play.none", so the text is
    // added under exactly that name before the popup opens.
    user->Skills = tests::nodes::Records<Tonvale::Models::Skill>(
        R"([{"pk": 91, "skillItemKey": "skill.oruna.stage", "isPassive": 1, "sourceItemKey": "rootcharacter.oruna", "conditionKey": "play.none"}])");
    const std::string texts = "key,en\nskill.effectdescription.play.none,+10% stars\n";
    Tonvale::L::Add({reinterpret_cast<const uint8_t*>(texts.data()), texts.size()});
    PopupUserProfile2& popup = Opened();
    ASSERT_TRUE(RunToEnd(popup.ClickButtonTab(Tab::CTR_USERPROFILE_TAB_CHARACTER)));
    // The applied oruna opens selected, with her dress room.
    ASSERT_TRUE(popup.SelectedCharacterItem);
    EXPECT_EQ(popup.SelectedCharacterItem->CharacterSkinItemKey, "character.oruna");
    EXPECT_TRUE(popup.SelectedCharacterItem->IsUse);
    EXPECT_TRUE(popup.UI->ButtonDressRoom->GetGameObject().ActiveSelf());
    EXPECT_EQ(popup.UI->TextCharacterName->text(), Tonvale::L::Get("character.oruna"));
    EXPECT_EQ(popup.UI->TextCharacterJob->text(), Tonvale::L::Get("profile.oruna.title"));
    ASSERT_TRUE(popup.UI->ImageElement->GetSprite());
    EXPECT_EQ(popup.UI->ImageElement->GetSprite()->Name(), "fire") << "her constellation entry's element";
    EXPECT_EQ(popup.UI->TextCharacterSkill->text(), "+10% stars");

    // The character handler takes entries of the character type, so the base reference from the
    // list is cast. The result is empty if the type does not fit, and the assertion reports that.
    auto zove = Entry(popup.CTR_CharacterItemList, "character.zove").As<Tonvale::UI::ControlProfileCharacterItem2>();
    ASSERT_TRUE(zove);
    Played();
    ASSERT_TRUE(RunToEnd(popup.ClickButtonCharacterItem(zove)));
    EXPECT_EQ(Played(), (std::vector<std::string>{"sfx/sfx_prof_card_touch", "sfx/sfx_prof_card_load"}));
    EXPECT_EQ(popup.UI->TextCharacterSkill->text(), Tonvale::L::Get("skill.effectdescription.none"));
    // Zove is held with root item and skin, so she can be chosen and offered for applying. With no
    // entry in kCharacters there is no character to dress, so the button must disappear even
    // though oruna's selection had shown it a moment ago.
    EXPECT_FALSE(popup.UI->ButtonDressRoom->GetGameObject().ActiveSelf());
    // Its element picture is the one its element text names.
    ASSERT_TRUE(popup.UI->ImageElement->GetSprite());
    EXPECT_EQ(popup.UI->ImageElement->GetSprite()->Name(), Tonvale::L::Get("profile.zove.element_path"));
    ASSERT_TRUE(popup.Character);
    EXPECT_EQ(Tonvale::Story::CharacterViewHelper::CharacterKey(*popup.Character), "character.zove");
    EXPECT_EQ(popup.UI->TextApplyCharacter->text(), Tonvale::L::Get("word.apply"));

    // Selected again: the touch sound only.
    ASSERT_TRUE(RunToEnd(popup.ClickButtonCharacterItem(zove)));
    EXPECT_EQ(Played(), std::vector<std::string>{"sfx/sfx_prof_card_touch"});
}

TEST_F(ProfileEditor, ApplyingACharacterPostsItsSkinAndTheAppliedOneOnlySounds) {
    PopupUserProfile2& popup = Opened();
    ASSERT_TRUE(RunToEnd(popup.ClickButtonTab(Tab::CTR_USERPROFILE_TAB_CHARACTER)));
    server.ClearRequests();
    Played();
    // Oruna is both applied and selected when the tab opens, so this apply has nothing to change:
    // no request and no alert, just the sound.
    ASSERT_TRUE(RunToEnd(popup.ClickButtonCharacterApply()));
    EXPECT_EQ(server.RequestCount(), 0u);
    EXPECT_EQ(Played(), std::vector<std::string>{"sfx/sfx_scroll_con"});

    // Zuzu's root item and skin are held while she has no record of her own, so applying must not
    // depend on such a record. What is sent is the key of the skin, not that of the root
    // character.
    auto zuzu = Entry(popup.CTR_CharacterItemList, "character.zuzu").As<Tonvale::UI::ControlProfileCharacterItem2>();
    ASSERT_TRUE(RunToEnd(popup.ClickButtonCharacterItem(zuzu)));
    analytics->Events.clear();
    ASSERT_TRUE(RunConfirmed(popup.ClickButtonCharacterApply()));
    EXPECT_EQ(server.LastRequest().FormFields, (tests::TextPairs{{"characterKey", "character.zuzu"}}));
    ASSERT_EQ(analytics->Events.size(), 1u);
    // Written out as text, so both the values and the order of the keys are fixed by this
    // comparison.
    EXPECT_EQ(analytics->Events.back().PropertiesJson, R"({"category":"character","prevItem":"character.oruna","currentItem":"character.zuzu"})");
    EXPECT_EQ(popup.UserCharacterSkinKey, "character.zuzu");
    EXPECT_EQ(user->Profile()->CharacterSkinKey, "character.zuzu");
    EXPECT_EQ(InUse(popup.CTR_CharacterItemList), 1);
    EXPECT_TRUE(zuzu->IsUse);
    EXPECT_EQ(popup.UI->TextApplyCharacter->text(), Tonvale::L::Get("word.used"));

    // Vizi's character is not owned: the obtain route, no request.
    auto vizi = Entry(popup.CTR_CharacterItemList, "character.vizi").As<Tonvale::UI::ControlProfileCharacterItem2>();
    ASSERT_TRUE(RunToEnd(popup.ClickButtonCharacterItem(vizi)));
    server.ClearRequests();
    ASSERT_TRUE(RunConfirmed(popup.ClickButtonCharacterApply()));
    EXPECT_EQ(alerted, Tonvale::L::Get("global.notobtaindefault"));
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(ProfileEditor, AfterTheDressRoomTheNewSkinOfTheProfilesCharacterCountsAsApplied) {
    PopupUserProfile2& popup = Opened();
    ASSERT_TRUE(RunToEnd(popup.ClickButtonTab(Tab::CTR_USERPROFILE_TAB_CHARACTER)));
    engine::Ref<Tonvale::UI::ControlProfileCharacterItem2> oruna = popup.SelectedCharacterItem;
    ASSERT_TRUE(oruna);
    // Run without waiting for its end, because the task stays open as long as the dress room does.
    // The test plays the player's part in the room and only then waits for the handle.
    engine::TaskHandle dressing = engine::Run(popup.ClickButtonDressRoom());
    ASSERT_TRUE(StepUntil([] { return PopupManager::IsPopupOpend<Tonvale::UI::PopupDressRoom>(); }));
    auto* room = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupDressRoom>();
    // The room is given the skin's name without its prefix, "oruna" for "character.oruna".
    EXPECT_EQ(room->characterSkinName, "oruna");
    // The player put the party skin on her: the dress room leaves it on her record.
    user->UserConstellationCharacters = tests::nodes::Records<Tonvale::Models::UserConstellationCharacter>(
        R"([{"pk": 1, "ConstellCharacterPk": 100, "characterKey": "character.oruna_party", "currentReverse": 3}])",
        tests::nodes::UserConstellationCharacter);
    // The order matters: the changed record and the IsApply flag have to be in place before Close,
    // because closing lets the waiting task go on and pick up the new skin.
    room->IsApply = true;
    room->Close();
    ASSERT_TRUE(StepUntil([&] { return dressing.IsDone(); }));
    EXPECT_EQ(oruna->CharacterSkinItemKey, "character.oruna_party");
    EXPECT_EQ(popup.UserCharacterSkinKey, "character.oruna_party");
    ASSERT_TRUE(popup.Character);
    EXPECT_EQ(Tonvale::Story::CharacterViewHelper::CharacterKey(*popup.Character), "character.oruna_party");
    EXPECT_EQ(popup.PreventCount, 0);

    server.ClearRequests();
    Played();
    // The popup's applied key has followed the new skin, so the entry still counts as the applied
    // one. If only the entry had changed, this would send a request for "character.oruna_party".
    ASSERT_TRUE(RunToEnd(popup.ClickButtonCharacterApply()));
    EXPECT_EQ(server.RequestCount(), 0u);
    EXPECT_EQ(Played(), std::vector<std::string>{"sfx/sfx_scroll_con"});
}

// ---- The home tab ----

TEST_F(ProfileEditor, ThePlayPageShowsThePublicModesCountsAndTheCourseBests) {
    nlohmann::json reply = ProfileReply();
    // The counts are chosen to tell the columns apart. For the multi rows the columns are SHard,
    // SHardPlus, Chaos and Cosmos, so 7 clears of SHard land first and 1 of Cosmos last, while
    // Chaos gives the third all-combo value and SHardPlus the second all-perfect value. Counts
    // that are not set read "0".
    reply["userPublicProfile"] = tests::nodes::UserPublicProfile({{"isThumb", false},         {"totalCntClearAchievement", 12}, {"totalCntClearSHard", 7},
                                                {"totalCntClearCosmos", 1}, {"totalCntAllComboChaos", 3},     {"totalCntAllPerfectSHardPlus", 2},
                                                {"totalCntClearNormal", 40}});
    // The three bests are shown in the order acc, thumb, multi, each put into its own localised
    // text. A best of 0 is shown as such and not left out.
    reply["darkAreaBestScores"] = {{"acc", 905000}, {"thumb", 0}, {"multi", 31000}};
    server.On("GET", "/api/public/user/77/profile", apitest::Reply(reply));
    PopupUserProfile2& popup = Opened();
    const auto& ui = *popup.UI;
    EXPECT_FALSE(ui.RectThumbPlay->GetGameObject().ActiveSelf());
    EXPECT_TRUE(ui.RectMultiPlay->GetGameObject().ActiveSelf());
    EXPECT_EQ(ui.TextTotalCntClearAchievement->text(), "12");
    // Turns a row of text components into plain strings, so that a whole row can be compared at
    // once and a failure shows all its values.
    const auto texts = [](const auto& row) {
        std::vector<std::string> values;
        for (const auto& text : row) values.push_back(text->text());
        return values;
    };
    EXPECT_EQ(texts(ui.TextMultiClears), (std::vector<std::string>{"7", "0", "0", "1"}));
    EXPECT_EQ(texts(ui.TextMultiAllCombos), (std::vector<std::string>{"0", "0", "3", "0"}));
    EXPECT_EQ(texts(ui.TextMultiAllPerfects), (std::vector<std::string>{"0", "2", "0", "0"}));
    // The row for the thumb mode is filled although its panel is hidden by isThumb being false.
    // Its first column is Normal, hence the 40.
    EXPECT_EQ(texts(ui.TextThumbClears), (std::vector<std::string>{"40", "0", "0", "0"}));
    EXPECT_EQ(texts(ui.TextDarkAreaBestScores),
              (std::vector<std::string>{Tonvale::L::Get("popup.userprofile.acc", "905000"), Tonvale::L::Get("popup.userprofile.thumb", "0"),
                                        Tonvale::L::Get("popup.userprofile.multi", "31000")}));
}

TEST_F(ProfileEditor, ChoosingThePublicModeSendsOnlyAChangeAndClosesThePanel) {
    nlohmann::json reply = ProfileReply();
    reply["userPublicProfile"] = tests::nodes::UserPublicProfile({{"isThumb", true}});
    server.On("GET", "/api/public/user/77/profile", apitest::Reply(reply));
    PopupUserProfile2& popup = Opened();
    auto& panel = popup.UI->RectChangeMode->GetGameObject();

    // The mode already public: nothing is sent, the panel closes and the back key works again.
    popup.ClickButtonShowChangeMode();
    EXPECT_TRUE(popup.UI->ImageThumbOn->Enabled());
    EXPECT_FALSE(popup.UI->ImageMultiOn->Enabled());
    server.ClearRequests();
    // The profile says thumb is public already, so choosing thumb again is no change. The panel's
    // hold on the back key must still be released, which the count of 0 shows.
    ASSERT_TRUE(RunToEnd(popup.ClickButtonThumbApply()));
    EXPECT_EQ(server.RequestCount(), 0u);
    EXPECT_FALSE(panel.ActiveSelf());
    EXPECT_EQ(popup.PreventCount, 0);

    // A refused change keeps the panel open and the back key held.
    server.On("POST", "/api/user/profile/publicrange/change", tests::ScriptedReply{400, R"({"state": 0, "message": "try later", "data": {}})", "application/json"});
    popup.ClickButtonShowChangeMode();
    ASSERT_TRUE(RunConfirmed(popup.ClickButtonMultiApply()));
    EXPECT_EQ(alerted, "try later");
    EXPECT_TRUE(panel.ActiveSelf());
    // The panel keeps its one hold after the refusal, so the player can choose again. The next
    // attempt in this test uses that same open panel and does not call ClickButtonShowChangeMode;
    // calling it would ask for a second hold.
    EXPECT_EQ(popup.PreventCount, 1);
    EXPECT_TRUE(popup.UI->RectThumbPlay->GetGameObject().ActiveSelf());

    server.On("POST", "/api/user/profile/publicrange/change", apitest::Reply(nlohmann::json::object()));
    server.ClearRequests();
    ASSERT_TRUE(RunToEnd(popup.ClickButtonMultiApply()));
    ASSERT_EQ(server.RequestCount(), 1u);
    // Multi is sent as isThumb "0", since the server knows the mode as a single flag. The page
    // behind the panel changes over only now that the change has been accepted; after the refusal
    // it still showed the thumb side.
    EXPECT_EQ(server.LastRequest().FormFields, (tests::TextPairs{{"isThumb", "0"}}));
    EXPECT_FALSE(panel.ActiveSelf());
    EXPECT_EQ(popup.PreventCount, 0);
    EXPECT_FALSE(popup.UI->RectThumbPlay->GetGameObject().ActiveSelf());
    EXPECT_TRUE(popup.UI->RectMultiPlay->GetGameObject().ActiveSelf());
}

TEST_F(ProfileEditor, TheNicknameButtonSitsAfterTheNicknameOnceItsLayoutIsDone) {
    PopupUserProfile2& popup = Opened();
    auto& nickname = popup.UI->ControlUserProfile->TextNickname->GetGameObject();
    // The fitter would size the rect to the text; the cases set the width themselves.
    nickname.GetComponent<engine::ContentSizeFitter>()->horizontalFit = engine::ContentSizeFitter::FitMode::Unconstrained;
    auto* button = engine::RectTransformOf(popup.UI->ButtonChangeNickName->GetGameObject());
    // The button stands 50 to the right of the nickname, and a nickname narrower than 150 is
    // treated as 150 wide. So widths 120, 149 and 150 all give 200, and 180 gives 230. The cases
    // at 149 and 150 hold the edge of that rule.
    struct Case {
        float width;
        float x;
    };
    for (const Case& c : {Case{120, 200}, Case{149, 200}, Case{150, 200}, Case{180, 230}}) {
        SCOPED_TRACE(c.width);
        engine::RectTransformOf(nickname)->SetSizeDelta({c.width, 30});
        ASSERT_TRUE(RunToEnd(popup.SetChangeNickNameButtonUI()));
        EXPECT_EQ(button->AnchoredPosition(), (engine::Vector2{c.x, 0}));
    }
}

// Checks that the home tab does not remember its page: the player leaves it on the stellar page
// and finds the play page on return. Going back to the play page is a page switch too, and the
// player's own switch has a sound, so the silence needs a check of its own.
TEST_F(ProfileEditor, TheHomeTabOpensAgainOnThePlayPageWithoutItsSound) {
    // Long enough to be still playing when the tab has opened.
    VodiVoza::UI::SceneManager::GetSfxsPool()["sfx/sfx_scroll_con"] =
        engine::AudioClip::FromSamples(std::vector<float>(480000, 0.1f), 1, 48000, "sfx/sfx_scroll_con");
    PopupUserProfile2& popup = Opened();
    const auto& ui = *popup.UI;
    Played();
    ASSERT_TRUE(RunToEnd(popup.ClickButtonReverseInfo()));
    EXPECT_EQ(Played(), std::vector<std::string>{"sfx/sfx_scroll_con"});
    EXPECT_TRUE(ui.RectHomeStellarInfo->GetGameObject().ActiveSelf());
    EXPECT_FALSE(ui.RectHomePlayInfo->GetGameObject().ActiveSelf());
    // The selection mark slides to the chosen page's button, so its position is read after a short
    // time and not right after the task.
    host.StepSeconds(0.2);
    EXPECT_FLOAT_EQ(ui.RectHomeSelected->LocalPosition().x, ui.RectStellarInfo->LocalPosition().x);

    ASSERT_TRUE(RunToEnd(popup.ClickButtonTab(Tab::CTR_USERPROFILE_TAB_ICON)));
    // The icon tab's own opening sound is stopped here, so that a sound found after the return can
    // only come from the home tab.
    Played();
    ASSERT_TRUE(RunToEnd(popup.ClickButtonTab(Tab::CTR_USERPROFILE_TAB_HOME)));
    EXPECT_TRUE(Played().empty()) << "the page switch of the home tab's loading is silent";
    EXPECT_TRUE(ui.RectHomePlayInfo->GetGameObject().ActiveSelf());
    EXPECT_FALSE(ui.RectHomeStellarInfo->GetGameObject().ActiveSelf());
    // The mark has to move back together with the page; otherwise the play page would be shown
    // with the other button marked.
    host.StepSeconds(0.2);
    EXPECT_FLOAT_EQ(ui.RectHomeSelected->LocalPosition().x, ui.RectPlayInfo->LocalPosition().x);
}

}  // namespace
