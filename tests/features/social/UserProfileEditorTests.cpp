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
#include "features/characters/ReverseBadgeHelper.h"
#include "features/social/ControlProfileConstellItem.h"
#include "features/social/ControlProfileItem.h"
#include "features/social/ControlUserProfileUI.h"
#include "features/social/PopupUserProfile2.h"
#include "features/story/CharacterViewHelper.h"
#include "features/story/ControlCharacterBase.h"
#include "frame/indicator/ControlProfileItemBase.h"
#include "frame/indicator/ControlUserProfile.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "models/account/UserProfile.h"
#include "models/characters/ConstellationCharacter.h"
#include "models/characters/UserConstellationCharacter.h"
#include "models/items/UserItem.h"
#include "net/ApiTestKit.h"
#include "net/User.h"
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

// The catalogue: three icons (the star applied, the moon owned, the sun not owned), a border, two titles (the
// second hides its name), a background, and three characters with their skins.
constexpr const char* kItems = R"([
    {"pk": 1, "key": "icon.star", "category": 401, "state": 1, "order": 2},
    {"pk": 2, "key": "icon.moon", "category": 401, "state": 1, "order": 1},
    {"pk": 3, "key": "icon.sun", "category": 401, "state": 1, "order": 0},
    {"pk": 4, "key": "iconborder.gold", "category": 402, "state": 1},
    {"pk": 5, "key": "title.hero", "category": 400, "state": 1, "order": 0},
    {"pk": 6, "key": "title.secret", "category": 400, "state": 1, "order": 1, "isNameHiddenInTitle": true},
    {"pk": 7, "key": "background.sky", "category": 403, "state": 1},
    {"pk": 10, "key": "rootcharacter.oruna", "category": 410, "state": 1, "rootCharacterKey": "rootcharacter.oruna", "order": 0},
    {"pk": 11, "key": "character.oruna", "category": 404, "state": 1, "rootCharacterKey": "rootcharacter.oruna"},
    {"pk": 12, "key": "character.oruna.summer", "category": 404, "state": 1, "rootCharacterKey": "rootcharacter.oruna"},
    {"pk": 20, "key": "rootcharacter.zuzu", "category": 410, "state": 1, "rootCharacterKey": "rootcharacter.zuzu", "order": 1},
    {"pk": 21, "key": "character.zuzu", "category": 404, "state": 1, "rootCharacterKey": "rootcharacter.zuzu"},
    {"pk": 30, "key": "rootcharacter.vizi", "category": 410, "state": 1, "rootCharacterKey": "rootcharacter.vizi", "order": 2},
    {"pk": 31, "key": "character.vizi", "category": 404, "state": 1, "rootCharacterKey": "rootcharacter.vizi"}])";
// Everything but the sun, and two of the three root characters.
constexpr const char* kHoldings = R"([{"pk": 1, "ItemPk": 1}, {"pk": 2, "ItemPk": 2}, {"pk": 4, "ItemPk": 4}, {"pk": 5, "ItemPk": 5},
    {"pk": 6, "ItemPk": 6}, {"pk": 7, "ItemPk": 7}, {"pk": 10, "ItemPk": 10}, {"pk": 11, "ItemPk": 11}, {"pk": 12, "ItemPk": 12},
    {"pk": 20, "ItemPk": 20}, {"pk": 21, "ItemPk": 21}])";
constexpr const char* kCharacters = R"([
    {"pk": 100, "rootCharacterKey": "rootcharacter.oruna", "defaultCharacterKey": "character.oruna", "state": 1, "belong": 0},
    {"pk": 200, "rootCharacterKey": "rootcharacter.zuzu", "defaultCharacterKey": "character.zuzu", "state": 1, "belong": 1},
    {"pk": 300, "rootCharacterKey": "rootcharacter.vizi", "defaultCharacterKey": "character.vizi", "state": 1, "belong": 2}])";
// Only oruna has a player record; zuzu's root item is owned without one.
constexpr const char* kMyCharacters = R"([{"pk": 1, "ConstellCharacterPk": 100, "characterKey": "character.oruna", "currentReverse": 3}])";

nlohmann::json ProfileReply() {
    return {{"userProfile", tests::nodes::UserProfile({{"UserPk", 77}, {"uid", 4242}, {"nickname", "nick"}})},
            {"friendState", 99},
            {"userPublicProfile", nlohmann::json::object()}};
}

class ProfileEditor : public apitest::ApiTest {
protected:
    void SetUp() override {
        ApiTest::SetUp();
        auto& registry = engine::TemplateRegistry::Main();
        for (const char* icon : {"profile_item.icon.star", "profile_item.icon.moon", "profile_item.icon.sun"})
            registry.Register(icon, [](engine::GameObject& root) {
                root.AddComponent<Tonvale::UI::ControlProfileItemIcon>();
                engine::GameObject::CreateUI("Picture", &root)->AddComponent<engine::Image>();
            });
        StartGame();
        SwitchTo<frametest::SceneAlpha>();
        user = SignedInUser();
        user->NickName = "nick";
        user->SetProfile(std::make_shared<Tonvale::Models::UserProfile>(77, "nick", "icon.star", "title.hero", "iconborder.gold",
                                                                        "background.sky", "character.oruna"));
        user->Items = tests::nodes::Records<Tonvale::Models::Item>(kItems, tests::nodes::Item);
        user->UserItems = tests::nodes::Records<Tonvale::Models::UserItem>(kHoldings, tests::nodes::Holding);
        user->ConstellationCharacters = tests::nodes::Records<Tonvale::Models::ConstellationCharacter>(kCharacters, tests::nodes::ConstellationCharacter);
        user->UserConstellationCharacters =
            tests::nodes::Records<Tonvale::Models::UserConstellationCharacter>(kMyCharacters, tests::nodes::UserConstellationCharacter);
        for (const char* path : {"sfx/sfx_deco_in", "sfx/sfx_noahmove", "sfx/sfx_prof_button_close"})
            VodiVoza::UI::SceneManager::GetSfxsPool()[path] = engine::AudioClip::FromSamples(std::vector<float>(4800, 0.1f), 1, 48000, path);
        server.On("GET", "/api/public/user/77/profile", apitest::Reply(ProfileReply()));
        server.On("POST", "/api/user/profile/update/", apitest::Reply(nlohmann::json::object()));

        // The home scene's character and background, which the popup copies.
        engine::Ref<engine::GameObject> view = engine::Build("HomeCharacter", [](engine::GameObject& root) {
            Tonvale::Story::CharacterViewHelper::BuildCharacterView(root, "character.oruna");
        });
        homeCharacter = view->GetComponentInChildren<Tonvale::UI::ControlCharacterBase>(true);
        ASSERT_TRUE(homeCharacter);
        homeCharacter->Setup("character.oruna", 0, false);
        homeBackground = &engine::GameObject::CreateUI("HomeBackground")->AddComponent<Tonvale::UI::ControlBackgroundGenerator>();
    }

    // Shows the editor as the home scene does; the refresh action counts its calls.
    void Show() {
        Tonvale::UI::PopupUserProfile2Args args(77, homeCharacter, homeBackground, [this] { ++opened; }, [this] { ++refreshed; });
        PopupManager::ShowPopup<PopupUserProfile2>(std::move(args), false, VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    }
    PopupUserProfile2* Popup() const { return PopupManager::GetPopupFromOpenPopup<PopupUserProfile2>(); }
    // Shows the editor and steps until its opening has ended.
    PopupUserProfile2& Opened() {
        Show();
        EXPECT_TRUE(StepUntil([&] { return Popup() && Popup()->PreventCount == 0 && opened == 1; }, 600));
        return *Popup();
    }
    bool RunToEnd(engine::Task<void> task, int frames = 600) {
        engine::TaskHandle handle = engine::Run(std::move(task));
        return StepUntil([&] { return handle.IsDone(); }, frames);
    }
    // The sounds playing now; the sources are stopped for the next look.
    std::vector<std::string> Played() {
        std::vector<std::string> played;
        for (auto& source : VodiVoza::UI::SceneManager::singleton->AudioSourceSfxs)
            if (source && source->IsPlaying() && source->Clip()) played.push_back(source->Clip()->name);
        VodiVoza::UI::SceneManager::StopAllSfx();
        return played;
    }
    static std::string PlacedIcon(const PopupUserProfile2& popup) {
        auto* placed = popup.UI->ControlUserProfile->ControlProfileItemIcon();
        return placed ? placed->GetGameObject().name : std::string();
    }
    static engine::Ref<ControlProfileItem> Entry(const std::vector<engine::Ref<ControlProfileItem>>& list, const std::string& key) {
        for (const auto& entry : list)
            if (entry && entry->GetGameObject().ActiveSelf() && entry->Item.Key == key) return entry;
        return {};
    }
    static float Alpha(const engine::Component& controller) {
        return controller.GetGameObject().GetComponent<engine::CanvasGroup>()->alpha;
    }

    std::shared_ptr<Tonvale::User> user;
    Tonvale::UI::ControlCharacterBase* homeCharacter = nullptr;
    Tonvale::UI::ControlBackgroundGenerator* homeBackground = nullptr;
    int opened = 0;
    int refreshed = 0;
};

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
    EXPECT_NE(popup.Character.Get(), static_cast<engine::Component*>(homeCharacter));
    EXPECT_EQ(popup.Character->GetGameObject().Parent(), &popup.RectCharacter->GetGameObject());
    EXPECT_EQ(Tonvale::Story::CharacterViewHelper::CharacterKey(*popup.Character), "character.oruna");
    EXPECT_TRUE(popup.Background);
    EXPECT_NE(popup.Background.Get(), homeBackground);
}

TEST_F(ProfileEditor, AFailedProfileRequestShowsItsMessageAndLeavesTheHomeAlone) {
    server.On("GET", "/api/public/user/77/profile", apitest::Reply(nlohmann::json{{"message", "profile closed"}}, 500));
    engine::GameObject* characterParent = homeCharacter->GetGameObject().Parent();
    const size_t backgroundChildren = homeBackground->GetGameObject().ChildCount();
    Show();
    ASSERT_TRUE(StepUntil([] { return PopupManager::IsPopupOpend<Tonvale::UI::PopupAlert>(); }, 600));
    auto* alert = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupAlert>();
    EXPECT_FALSE(Popup()->Character);
    alert->Close();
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
    popup.CTR_StellarItemList[0]->GetGameObject().SetActive(false);
    engine::TaskHandle same = engine::Run(popup.ClickButtonTab(Tab::CTR_USERPROFILE_TAB_HOME));
    EXPECT_TRUE(same.IsDone());
    host.Step(3);
    EXPECT_TRUE(Played().empty());
    EXPECT_EQ(popup.PreventCount, 0);
    EXPECT_FALSE(popup.CTR_StellarItemList[0]->GetGameObject().ActiveSelf()) << "the home tab was not loaded again";

    // Another tab plays its sound, blocks touches while it opens and shows its panel.
    engine::TaskHandle other = engine::Run(popup.ClickButtonTab(Tab::CTR_USERPROFILE_TAB_ICON));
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
    EXPECT_EQ(PlacedIcon(popup), "profile_item.icon.moon");
    EXPECT_TRUE(moon->RectSelected->GetGameObject().ActiveSelf());

    ASSERT_TRUE(RunToEnd(popup.ClickButtonTab(Tab::CTR_USERPROFILE_TAB_HOME)));
    EXPECT_EQ(PlacedIcon(popup), "profile_item.icon.star");
    ASSERT_TRUE(popup.ControlFlashImageIcon);
    EXPECT_EQ(&popup.ControlFlashImageIcon->GetGameObject(), popup.UI->ControlUserProfile->ControlProfileItemIcon()->GetGameObject().GetChild(0));
    EXPECT_EQ(popup.SelectedIconItem, moon) << "the selection stays";

    // Applied, the selection stays on the card when the tab is left.
    ASSERT_TRUE(RunToEnd(popup.ClickButtonTab(Tab::CTR_USERPROFILE_TAB_ICON)));
    ASSERT_TRUE(RunToEnd(popup.ClickButtonIconItem(moon)));
    ASSERT_TRUE(RunToEnd(popup.ClickButtonIconApply()));
    EXPECT_EQ(popup.UserIconKey, "icon.moon");
    EXPECT_EQ(user->Profile()->IconKey, "icon.moon");
    EXPECT_TRUE(moon->IsUse);
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(server.LastRequest().FormFields, (tests::TextPairs{{"iconKey", "icon.moon"}}));
    const engine::Ref<Tonvale::UI::ControlFlashImage> flash = popup.ControlFlashImageIcon;
    ASSERT_TRUE(RunToEnd(popup.ClickButtonTab(Tab::CTR_USERPROFILE_TAB_HOME)));
    EXPECT_EQ(PlacedIcon(popup), "profile_item.icon.moon");
    EXPECT_EQ(popup.ControlFlashImageIcon, flash) << "nothing was loaded again";
}

TEST_F(ProfileEditor, TheBackKeyWaitsForEveryBlockerAndTheChangeModePanel) {
    PopupUserProfile2& popup = Opened();
    popup.SetPreventTouch(true);
    PopupManager::CloseFirstPopup();
    host.Step(60);
    ASSERT_EQ(Popup(), &popup);
    popup.SetPreventTouch(false);

    popup.ClickButtonShowChangeMode();
    EXPECT_TRUE(popup.UI->RectChangeMode->GetGameObject().ActiveSelf());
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
    engine::Clock::SetFixed(engine::DateTime(2026, 1, 1, 12, 0, 0, engine::DateTimeKind::Utc));
    PopupUserProfile2& popup = Opened();
    engine::Ref<Tonvale::UI::CRichText> text = popup.UI->TextEndTimeIcon;
    popup.SetReaminTime(text, engine::DateTime(2026, 1, 2, 13, 4, 7, engine::DateTimeKind::Utc));
    ASSERT_TRUE(popup.isShowRemainTime);
    host.Step();
    EXPECT_EQ(text->text(), engine::Format(popup.remainTimeFormat, 1, 1, 4, 6));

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
    for (const auto& entry : popup.CTR_IconItemList) keys.push_back(entry->Item.Key);
    EXPECT_EQ(keys, (std::vector<std::string>{"icon.moon", "icon.star", "icon.sun"}));
    struct Case {
        const char* key;
        bool owned;
    };
    for (const Case& c : {Case{"icon.moon", true}, Case{"icon.star", true}, Case{"icon.sun", false}}) {
        SCOPED_TRACE(c.key);
        engine::Ref<ControlProfileItem> entry = Entry(popup.CTR_IconItemList, c.key);
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->Available, c.owned);
        EXPECT_EQ(entry->RectLock->GetGameObject().ActiveSelf(), !c.owned);
        EXPECT_EQ(entry->ImageDefaultFrame->GetGameObject().ActiveSelf(), c.owned);
        EXPECT_FALSE(entry->RectSelected->GetGameObject().ActiveSelf());
        EXPECT_FALSE(entry->RectIsUse->GetGameObject().ActiveSelf());
    }

    // Bought while the tab shows: a refresh takes the lock off and shows the frame.
    engine::Ref<ControlProfileItem> sun = Entry(popup.CTR_IconItemList, "icon.sun");
    user->UserItems = tests::nodes::Records<Tonvale::Models::UserItem>(R"([{"pk": 3, "ItemPk": 3}])", tests::nodes::Holding);
    sun->Refresh();
    EXPECT_TRUE(sun->Available);
    EXPECT_FALSE(sun->RectLock->GetGameObject().ActiveSelf());
    EXPECT_TRUE(sun->ImageDefaultFrame->GetGameObject().ActiveSelf());
}

TEST_F(ProfileEditor, ATitleThatHidesItsNameShowsAnEmptyTitleLine) {
    PopupUserProfile2& popup = Opened();
    ASSERT_TRUE(RunToEnd(popup.ClickButtonTab(Tab::CTR_USERPROFILE_TAB_TITLE)));
    auto* hero = dynamic_cast<Tonvale::UI::ControlProfileTitleItem2*>(Entry(popup.CTR_TitileItemList, "title.hero").Get());
    auto* secret = dynamic_cast<Tonvale::UI::ControlProfileTitleItem2*>(Entry(popup.CTR_TitileItemList, "title.secret").Get());
    ASSERT_TRUE(hero && secret);
    EXPECT_EQ(hero->TextTitle->text(), hero->Item.Name());
    EXPECT_FALSE(hero->TextTitle->text().empty());
    EXPECT_EQ(secret->TextTitle->text(), "");
}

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
    host.Step(10);
    EXPECT_EQ(oruna->CharacterSkinItemKey, "character.oruna.summer");
}

}  // namespace
