/*
 * Tests the profile part of the bar: the ratings, nickname and level it writes, the icon, border
 * and title it places, and what a tap on it opens. A profile set on the current user starts the
 * loads at once, and `isPrifleItemLoading` stays true until they have ended, so most tests publish
 * a profile and step until that flag falls. Decorations are templates named "profile_item." plus
 * the item's key; simple ones are registered for the keys the user owns. Single loads are also run
 * directly as tasks, to reach the failing paths and the game's own decorations.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Logger.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "features/lobby/signin/PopupLogin2.h"
#include "features/lobby/SceneLobby.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Global.h"
#include "net/User.h"
#include "features/social/PopupUserProfile2.h"
#include "frame/indicator/ControlProfileItemBase.h"
#include "frame/indicator/ControlProfileItemTitle.h"
#include "frame/indicator/ControlUserProfile.h"
#include "frame/indicator/IndicatorTestKit.h"
#include "frame/popups/PopupManager.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"

namespace {

using indicatortest::IndicatorTest;
using Tonvale::UI::ControlUserProfile;
using Tonvale::UI::PopupManager;

// The signed-in user's profile with the given members replaced.
std::shared_ptr<Tonvale::Models::UserProfile> ProfileWith(const nlohmann::json& fields) {
    // The fields are merged at the JSON level, so callers write JSON keys such as "iconKey" and
    // not the member names such as IconKey. Whatever is not given keeps the value of the test's
    // standard profile.
    return std::make_shared<Tonvale::Models::UserProfile>(tests::ParsedJson(tests::nodes::UserProfile(fields)));
}

// Registers stand-alone decorations for the fixture's items and holds on to the part that draws
// the profile.
class ProfilePart : public IndicatorTest {
protected:
    void SetUp() override {
        // Registration comes before the base SetUp, because that starts the game and steps a
        // frame, and a load begun there must already find its template.
        auto& registry = engine::TemplateRegistry::Main();
        for (const char* icon : {"profile_item.icon.star", "profile_item.icon.moon"})
            registry.Register(icon, [](engine::GameObject& root) { root.AddComponent<Tonvale::UI::ControlProfileItemIcon>(); });
        registry.Register("profile_item.iconborder.gold",
                          [](engine::GameObject& root) { root.AddComponent<Tonvale::UI::ControlProfileItemIconBorder>(); });
        for (const char* title : {"profile_item.title.hero", "profile_item.title.secret"})
            registry.Register(title, [](engine::GameObject& root) {
                // The title gets a text child of its own, since InitItem writes the item's name
                // into TextTitle and the tests read it from there.
                auto& item = root.AddComponent<Tonvale::UI::ControlProfileItemTitle>();
                item.TextTitle = &engine::GameObject::CreateUI("Text", &root)->AddComponent<Tonvale::UI::CRichText>();
            });
        IndicatorTest::SetUp();
        drawing = profilePart->ControlUserProfile.Get();
        ASSERT_TRUE(drawing);
    }

    // Publishes a profile and steps until its loads have ended.
    void Publish(std::shared_ptr<Tonvale::Models::UserProfile> profile) {
        // SetProfile raises the loading flag before it returns, so waiting for the flag to fall
        // cannot end too early.
        user->SetProfile(std::move(profile));
        host.Step();
        ASSERT_TRUE(host.StepUntil([&] { return !profilePart->isPrifleItemLoading; }, 60));
        host.Step();
    }
    // An empty name stands for an empty place, so a comparison with a missing decoration fails
    // with a readable message instead of following a null pointer.
    std::string PlacedName(Tonvale::UI::ControlProfileItemBase* placed) const {
        return placed ? placed->GetGameObject().name : std::string();
    }
    // Returns false when the task has not ended within 60 frames. A result is returned because an
    // ASSERT, as in Publish, works only in functions that return nothing; callers wrap this one in
    // EXPECT_TRUE.
    bool RunToEnd(engine::Task<void> task) {
        bool ended = false;
        auto handle = engine::Run(indicatortest::MarkEnd(std::move(task), ended));
        return host.StepUntil([&] { return ended; }, 60);
    }

    ControlUserProfile* drawing = nullptr;
};

TEST_F(ProfilePart, RatingsNicknameAndLevelFollowTheProfile) {
    Publish(ProfileWith({{"thumbAstralRating", 7.5}, {"multiAstralRating", 12.25}, {"showThumbRating", 1}, {"showMultiRating", 0},
                         {"iconKey", "icon.star"}, {"iconBorderKey", "iconborder.gold"}, {"titleKey", "title.hero"}}));
    EXPECT_EQ(drawing->TextThumbAstralRating->text(), "07.50");
    // The multi rating is hidden by its 0 flag, yet its text is still written; the flags govern
    // only whether the ratings are visible.
    EXPECT_EQ(drawing->TextMultiAstralRating->text(), "12.25");
    EXPECT_TRUE(drawing->RectThumbAstralRating->GetGameObject().ActiveSelf());
    EXPECT_FALSE(drawing->RectMultiAstralRating->GetGameObject().ActiveSelf());
    EXPECT_EQ(drawing->TextNickname->text(), "mira");
    EXPECT_EQ(drawing->TextPerformerLevel->text(), "<size=11>Lv</size>0");
    EXPECT_EQ(PlacedName(drawing->ControlProfileItemIcon()), "profile_item.icon.star");
    EXPECT_EQ(PlacedName(drawing->ControlProfileItemBorder()), "profile_item.iconborder.gold");
    EXPECT_EQ(PlacedName(drawing->ControlProfileItemTitle()), "profile_item.title.hero");
    EXPECT_TRUE(drawing->ControlProfileItemIcon()->GetGameObject().IsChildOf(drawing->RectIcon->GetGameObject()));

    struct Case {
        float value;
        const char* text;
    };
    // Ratings have two decimals and at least two digits before the point: 7.5 gives "07.50", 3.256
    // rounds up to "03.26", and 123.4 keeps all three digits as "123.40".
    for (const Case& c : {Case{7.5f, "07.50"}, Case{0.0f, "00.00"}, Case{3.256f, "03.26"}, Case{123.4f, "123.40"}}) {
        drawing->SetMultiAstralRating(c.value);
        EXPECT_EQ(drawing->TextMultiAstralRating->text(), c.text);
    }

    // A scene switch takes the templates away.
    SwitchTo<frametest::SceneBeta>();
    // Only the decorations go. The drawing itself belongs to the bar and outlives the scene, so
    // its pointer is still good here.
    EXPECT_EQ(drawing->ControlProfileItemIcon(), nullptr);
    EXPECT_EQ(drawing->ControlProfileItemTitle(), nullptr);
}

TEST_F(ProfilePart, ANewIconReplacesTheOldOnlyWhenPlaced) {
    Publish(ProfileWith({{"iconKey", "icon.star"}}));
    // Held as a Ref and not as a raw pointer, because a Ref turns false once its object is
    // destroyed, and that is what is checked further down.
    engine::Ref<Tonvale::UI::ControlProfileItemBase> old = drawing->ControlProfileItemIcon();
    ASSERT_TRUE(old);

    // The current profile is cloned and the clone published, so the change arrives as a new object
    // with just the icon key different.
    auto changed = user->Profile()->GetClone();
    changed->IconKey = "icon.moon";
    user->SetProfile(changed);
    EXPECT_TRUE(profilePart->isPrifleItemLoading);
    EXPECT_EQ(drawing->ControlProfileItemIcon(), old.Get());  // still the old one while the new loads
    ASSERT_TRUE(host.StepUntil([&] { return !profilePart->isPrifleItemLoading; }, 60));
    host.Step();
    EXPECT_EQ(PlacedName(drawing->ControlProfileItemIcon()), "profile_item.icon.moon");
    EXPECT_FALSE(old);  // destroyed once the new one stood

    // A missing template keeps the picture there is.
    std::vector<std::string> errors;
    engine::Logger::SetSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    // A copy of an owned item with another key. Passing the item itself skips the search by key,
    // so the load gets as far as the template and fails there.
    Tonvale::Models::Item missing = (*user->Items)[0];
    missing.Key = "sticker.lost";
    EXPECT_TRUE(RunToEnd(drawing->LoadIcon(missing, nullptr)));
    bool called = false;
    // Passing a key fails one step earlier, at the search among the user's items. The callback
    // must run even so, or a caller that counts finished loads would wait forever.
    EXPECT_TRUE(RunToEnd(drawing->LoadBorder(std::string("border.unknown"), [&] { called = true; })));
    engine::Logger::SetSink({});
    // Neither failure touched the icon: the moon placed before is still there.
    EXPECT_EQ(PlacedName(drawing->ControlProfileItemIcon()), "profile_item.icon.moon");
    EXPECT_NE(std::find(errors.begin(), errors.end(), "아이콘이 없습니다. profile_item.sticker.lost"), errors.end());
    EXPECT_NE(std::find(errors.begin(), errors.end(), "해당 아이템이 없습니다 : border.unknown"), errors.end());
    EXPECT_TRUE(called);
}

// None of the three keys belongs to an item the user has, so every place stays empty. The loading
// flag must fall all the same, or anything waiting for it, as Publish does, would never get past
// it.
TEST_F(ProfilePart, WithoutProfileItemsTheBadgeLoadsStillEndTheLoading) {
    user->SetProfile(ProfileWith({{"iconKey", "icon.none"}, {"iconBorderKey", "iconborder.none"}, {"titleKey", "title.none"},
                                  {"thumbAquaLevel", 0}, {"multiAquaLevel", 4}}));
    EXPECT_TRUE(profilePart->isPrifleItemLoading);
    ASSERT_TRUE(host.StepUntil([&] { return !profilePart->isPrifleItemLoading; }, 60));
    EXPECT_EQ(drawing->ControlProfileItemIcon(), nullptr);
    EXPECT_EQ(drawing->ControlProfileItemBorder(), nullptr);
    EXPECT_EQ(drawing->ControlProfileItemTitle(), nullptr);
}

TEST_F(ProfilePart, TitlesShowTheItemsNameUnlessHidden) {
    Publish(ProfileWith({{"titleKey", "title.hero"}}));
    auto* title = static_cast<Tonvale::UI::ControlProfileItemTitle*>(drawing->ControlProfileItemTitle());
    ASSERT_TRUE(title);
    // Points into the fixture user's item list. It stays good after the guest becomes current
    // below, because `user` still holds that list.
    const Tonvale::Models::Item* hero = Tonvale::FirstOf(user->Items, [](const Tonvale::Models::Item& item) { return item.Key == "title.hero"; });
    EXPECT_EQ(title->TextTitle->text(), hero->Name());
    EXPECT_FALSE(title->TextTitle->text().empty());

    EXPECT_TRUE(RunToEnd(drawing->LoadTitle(std::string("title.secret"), nullptr)));
    // Fetched again because a load puts a new object in the place and destroys the old one, which
    // leaves the earlier pointer dangling.
    title = static_cast<Tonvale::UI::ControlProfileItemTitle*>(drawing->ControlProfileItemTitle());
    // title.secret carries isNameHiddenInTitle, so its title is placed as usual but its text stays
    // empty.
    EXPECT_EQ(title->TextTitle->text(), "");

    Tonvale::Global::SetUser(SignedInUser(true));
    // The hero title's name is not hidden, so the empty text expected here goes with the guest who
    // is now current.
    title->InitItem(*hero);
    EXPECT_EQ(title->TextTitle->text(), "");
}

// The game's own decorations: the item's picture from the content, filling the place it is put in.
TEST_F(ProfilePart, ShippedDecorationsShowTheirPicturesInTheirPlaces) {
    // Gives an empty string when the decoration, its image or its sprite is missing, so it can be
    // asked again each frame while things are still loading.
    const auto pictureOf = [](Tonvale::UI::ControlProfileItemBase* placed) -> std::string {
        auto* image = placed ? placed->GetGameObject().GetComponentInChildren<engine::Image>() : nullptr;
        return image && image->GetSprite() ? image->GetSprite()->Name() : std::string();
    };
    // Makes an item for a key the user does not own by copying the first one and changing its key.
    // Passed as an item, it needs no entry in the user's list.
    const auto itemOf = [&](const char* key) {
        Tonvale::Models::Item item = (*user->Items)[0];
        item.Key = key;
        return item;
    };
    std::vector<std::string> warnings;
    engine::Logger::SetSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
    });
    // None of these keys is registered in SetUp, so the templates have to come from the game
    // itself.
    EXPECT_TRUE(RunToEnd(drawing->LoadIcon(itemOf("icon.sample_moon"), nullptr)));
    EXPECT_TRUE(RunToEnd(drawing->LoadBorder(itemOf("iconborder.sample_wave"), nullptr)));
    Tonvale::Models::Item title = itemOf("title.sample_tide_reader");
    EXPECT_TRUE(RunToEnd(drawing->LoadTitle(title, nullptr)));
    // Until loaded, a decoration shows the transparent picture.
    const auto loaded = [&](Tonvale::UI::ControlProfileItemBase* placed) { return pictureOf(placed).find("profile_image.") != std::string::npos; };
    ASSERT_TRUE(host.StepUntil([&] {
        return loaded(drawing->ControlProfileItemIcon()) && loaded(drawing->ControlProfileItemBorder()) && loaded(drawing->ControlProfileItemTitle());
    }, 60));

    struct Case {
        Tonvale::UI::ControlProfileItemBase* placed;
        engine::RectTransform* place;
        const char* picture;
    };
    // The table is filled after the wait, so it holds the decorations that now stand in their
    // places.
    for (const Case& c : {Case{drawing->ControlProfileItemIcon(), drawing->RectIcon.Get(), "profile_image.icon.sample_moon"},
                          Case{drawing->ControlProfileItemBorder(), drawing->RectBorder.Get(), "profile_image.iconborder.sample_wave"},
                          Case{drawing->ControlProfileItemTitle(), drawing->RectTitle.Get(), "profile_image.title.sample_tide_reader"}}) {
        ASSERT_TRUE(c.placed) << c.picture;
        EXPECT_NE(pictureOf(c.placed).find(c.picture), std::string::npos) << pictureOf(c.placed);
        // The top bar's places turn about their left or top right, not their middle.
        engine::Vector3 placed[4];
        engine::Vector3 place[4];
        // World corners are compared instead of sizes or positions, because they take in pivot,
        // anchors and scale together: a decoration of the right size set off by the place's pivot
        // would fail here.
        engine::RectTransformOf(c.placed->GetGameObject())->GetWorldCorners(placed);
        c.place->GetWorldCorners(place);
        for (int corner = 0; corner < 4; ++corner) {
            EXPECT_NEAR(placed[corner].x, place[corner].x, 0.01f) << c.picture << " corner " << corner;
            EXPECT_NEAR(placed[corner].y, place[corner].y, 0.01f) << c.picture << " corner " << corner;
        }
    }
    auto* placedTitle = static_cast<Tonvale::UI::ControlProfileItemTitle*>(drawing->ControlProfileItemTitle());
    ASSERT_TRUE(placedTitle->TextTitle);
    EXPECT_EQ(placedTitle->TextTitle->text(), title.Name());

    // An item the content has no picture for shows its kind's default.
    EXPECT_TRUE(RunToEnd(drawing->LoadIcon(itemOf("icon.unpictured"), nullptr)));
    ASSERT_TRUE(host.StepUntil([&] { return loaded(drawing->ControlProfileItemIcon()); }, 60));
    engine::Logger::SetSink({});
    // The object keeps the name of the key that was asked for; only the picture falls back to the
    // default, and a warning names both.
    EXPECT_EQ(PlacedName(drawing->ControlProfileItemIcon()), "profile_item.icon.unpictured");
    EXPECT_NE(pictureOf(drawing->ControlProfileItemIcon()).find("profile_image.icon.default"), std::string::npos);
    EXPECT_NE(std::find(warnings.begin(), warnings.end(), "no profile picture for icon.unpictured; showing icon.default"), warnings.end());
}

TEST_F(ProfilePart, AGuestSeesNoRatingsAndGetsTheLogin) {
    auto guest = SignedInUser(true);
    Tonvale::Global::SetUser(guest);
    // The profile asks for both ratings to be shown, so it is the guest that keeps them hidden.
    // The guest is made current first, since the bar follows the current user's profile.
    guest->SetProfile(ProfileWith({{"showThumbRating", 1}, {"showMultiRating", 1}}));
    host.Step(3);
    EXPECT_FALSE(profilePart->ShowThumbAstralRating);
    EXPECT_FALSE(profilePart->ShowMultiAstralRating);
    EXPECT_FALSE(drawing->RectThumbAstralRating->GetGameObject().ActiveSelf());
    EXPECT_FALSE(drawing->RectMultiAstralRating->GetGameObject().ActiveSelf());
    TapObject(*profilePart->RectUserProfile);
    host.Step(3);
    // The tap does reach the part, but for a guest it leads to the login instead of the profile.
    EXPECT_TRUE(PopupManager::IsPopupOpend<Tonvale::UI::PopupLogin2>());
    EXPECT_FALSE(PopupManager::IsPopupOpend<Tonvale::UI::PopupUserProfile2>());
}

// Taps three times: on a probe scene, on the home scene while it is not ready, and on the home
// scene once it is. Only the last may open the profile.
TEST_F(ProfilePart, ATapOpensTheOwnProfileOnlyOnTheReadyHomeScene) {
    Publish(ProfileWith({}));
    TapObject(*profilePart->RectUserProfile);  // the probe scene is not the home scene
    host.Step(3);
    EXPECT_EQ(PopupManager::Count(), 0);

    // The home scene's once-only steps are done, so its opening opens no popup.
    Tonvale::UserConfigs::FirstPrologue2.SetValue(false);
    Tonvale::UserConfigs::IsFirstSync.SetValue(false);
    Tonvale::UserConfigs::IsFirstLobby.SetValue(false);
    Tonvale::Global::User()->NoticeShown = true;
    SwitchTo<Tonvale::UI::SceneLobby>();
    auto* lobby = Current<Tonvale::UI::SceneLobby>();
    ASSERT_TRUE(lobby);
    ASSERT_TRUE(host.StepUntil([&] { return lobby->LobbyReady; }, 300));
    // Asks for every part of the bar again after the change of scene, so the profile is there to
    // be tapped.
    Tonvale::UI::Indicator::SetIndicatorFlags(VodiVoza::UI::IndicatorFlags::ALL);
    host.Step();
    // Set back by hand, so the two taps below differ in nothing but this flag.
    lobby->LobbyReady = false;
    TapObject(*profilePart->RectUserProfile);
    host.Step(3);
    EXPECT_EQ(PopupManager::Count(), 0);

    lobby->LobbyReady = true;
    TapObject(*profilePart->RectUserProfile);
    // The home scene's corner groups leave before the profile opens.
    EXPECT_TRUE(host.StepUntil([] { return PopupManager::IsPopupOpend<Tonvale::UI::PopupUserProfile2>(); }, 120));
}

// Covers two ways to bring back decorations that were cleared: showing the part again through the
// flags, and running the bar's refresh task. Neither publishes a profile, so both work from the
// one the user already has.
TEST_F(ProfilePart, ShowingTheProfileAgainReloadsIt) {
    Publish(ProfileWith({{"iconKey", "icon.star"}}));
    Tonvale::UI::Indicator::ClearProfileItems();
    EXPECT_EQ(drawing->ControlProfileItemIcon(), nullptr);
    // These flags come first so that ALL then counts as showing the profile anew.
    Tonvale::UI::Indicator::SetIndicatorFlags(VodiVoza::UI::IndicatorFlags::VISIBLE_RECT_LEFT_TOP_INDICATOR);
    Tonvale::UI::Indicator::SetIndicatorFlags(VodiVoza::UI::IndicatorFlags::ALL);
    ASSERT_TRUE(host.StepUntil([&] { return drawing->ControlProfileItemIcon() != nullptr; }, 60));
    EXPECT_EQ(PlacedName(drawing->ControlProfileItemIcon()), "profile_item.icon.star");

    // The bar's own refresh task waits for the loads.
    ASSERT_TRUE(host.StepUntil([&] { return !profilePart->isPrifleItemLoading; }, 60));
    Tonvale::UI::Indicator::ClearProfileItems();
    EXPECT_TRUE(RunToEnd(Tonvale::UI::Indicator::RefreshProfile()));
    // No frame is stepped after the task, so the icon must already be in place when RefreshProfile
    // ends.
    EXPECT_EQ(PlacedName(drawing->ControlProfileItemIcon()), "profile_item.icon.star");
}

}  // namespace
