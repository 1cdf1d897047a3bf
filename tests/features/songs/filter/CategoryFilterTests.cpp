/*
 * Exercises the song list's category filter at three levels: the flat list of entries, one entry
 * drawn alone with its tags, and the whole panel with its tabs and carousel. The tests share a
 * small catalogue of packs and tracks, which has to be published before a list is built or an
 * entry is drawn, because both read the published state rather than taking it as arguments. For
 * the panel, a stored key selects the starting entry, tabs and entries are tapped by calling their
 * click actions directly, and two callbacks record what was applied and how often the panel
 * closed. Opening and scrolling take time, so those tests step the host before they read the
 * result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/UiTestKit.h"
#include "engine/core/Templates.h"
#include "engine/core/TestHost.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/songs/PlayListFilterSubCategoryInfo.h"
#include "features/songs/SongListKit.h"
#include "features/songs/SongWorld.h"
#include "features/songs/filter/ControlPlayListFilter.h"
#include "features/songs/filter/ControlPlayListFilterMainCategory.h"
#include "features/songs/filter/ControlPlayListFilterSubCategory.h"
#include "features/songs/filter/ControlPlayListFilterSubCategoryItem.h"
#include "models/catalogue/UserSuperBonusTrack.h"
#include "models/events/CompetitionTeam.h"
#include "models/events/TeamCompetitionEventInfo.h"
#include "models/events/UserTeamCompetitionEvent.h"
#include "ui/kit/scroll/ControlInfinitieScrollView.h"
#include "ui/kit/scroll/UIExtendInfiniteScrollView.h"

namespace {

using songworld::World;
using Tonvale::PlayListFilterSubCategoryInfo;
using Tonvale::PlayListMainCategoryType;
using Tonvale::UI::ControlPlayListFilter;
using Tonvale::UI::ControlPlayListFilterSubCategory;
using Tonvale::UI::ControlPlayListFilterSubCategoryItem;
using Category = PlayListMainCategoryType;

// Holds the catalogue behind all the tests here. SetUp only fills the world; each test, or the
// panel's Build, calls Publish itself, which leaves room to add further packs first, as the team
// tag test does with pack 7.
class CategoryFilter : public ::testing::Test {
protected:
    void SetUp() override {
        // The last argument is the order within a category. Pack 1 is added first with order 2 and
        // pack 2 second with order 1, so a list that merely kept the order of adding would put
        // pack.oruna before pack.first and fail.
        world.AddPack(1, "pack.oruna", songworld::NormalPack, true, "ORIGINAL_CHARACTER", 1, false, "2024-01-01T00:00:00Z", 2);
        world.AddPack(2, "pack.first", songworld::NormalPack, true, "ORIGINAL_CHARACTER", 1, false, "2024-01-01T00:00:00Z", 1);
        world.AddPack(3, "pack.gone", songworld::NormalPack, true, "PREMIUM_MUSIC", 0);  // not released
        world.AddPack(4, "pack.collab", songworld::NormalPack, false, "COLLABORATION");
        // 29 and 31 days before the world's clock.
        world.AddPack(5, "pack.fresh", songworld::NormalPack, true, "PREMIUM_MUSIC", 1, false, "2025-03-17T08:00:00Z");
        // The clock implied by these dates is 2025-04-15T08:00:00Z: 17 March plus 29 days and 15
        // March plus 31 days both land there. The two packs thus sit one day either side of a 30
        // day limit.
        world.AddPack(6, "pack.aged", songworld::NormalPack, true, "PREMIUM_MUSIC", 1, false, "2025-03-15T08:00:00Z");
        // This is the only track of pack.collab, and its final false leaves it locked, which makes
        // that pack the locked example. Track 10 below takes the default and keeps pack.oruna
        // open.
        world.AddTrackWithModes(40, 4, "collab", {0}, 5, false);
        world.AddTrackWithModes(10, 1, "oruna", {0});
    }
    // Builds the list anew on each call, so the keys reflect what is published at that moment, in
    // list order.
    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        for (const auto& info : ControlPlayListFilterSubCategory::BuildSubCategoryInfoList()) keys.push_back(info->FilterKey);
        return keys;
    }
    // One entry drawn on its own.
    ControlPlayListFilterSubCategoryItem& DrawEntry(Category category, const std::string& key) {
        // Each call makes its own canvas and entry, so a test can draw the same key again after
        // changing the user and see tags worked out from the new state, not left over from an
        // earlier draw.
        engine::GameObject& canvas = uikit::MakeCanvas();
        ControlPlayListFilterSubCategoryItem* item = nullptr;
        // Build runs this callback before it returns, which is why the captured pointer can be
        // used right after it.
        engine::Build("Entry", [&item](engine::GameObject& object) {
            object.AddComponent<engine::RectTransform>();
            item = &object.AddComponent<ControlPlayListFilterSubCategoryItem>();
            item->TextTitle = &uikit::MakeRect(object, "Title", {}, {10, 10}).AddComponent<engine::Text>();
            item->ImageIcon = &uikit::MakeImage(object, "Icon", {}, {10, 10});
            item->ObjectTagLock = &uikit::MakeRect(object, "Lock", {}, {1, 1});
            item->ObjectTagPack = &uikit::MakeRect(object, "Pack", {}, {1, 1});
            item->ObjectTagNew = &uikit::MakeRect(object, "New", {}, {1, 1});
            item->ObjectTagAd = &uikit::MakeRect(object, "Ad", {}, {1, 1});
            item->ObjectTagTeamBonus = &uikit::MakeRect(object, "TeamBonus", {}, {1, 1});
            item->ObjectTagSuperBonus = &uikit::MakeRect(object, "SuperBonus", {}, {1, 1});
        }, &canvas);
        // Setup comes last because the title, icon and six tag objects must be in place before it
        // shows or hides them. Callers read the tags straight away, without stepping a frame.
        item->Setup(std::make_shared<PlayListFilterSubCategoryInfo>(category, key, 0), 3);
        return *item;
    }

    engine::TestHost host;
    World world;
};

// Traced through SetUp: ALL comes first, then pack.first and pack.oruna by their order, the two
// premium packs, and pack.collab. The unreleased pack.gone is left out, and four fixed entries
// close the list, ten in total.
TEST_F(CategoryFilter, TheListHoldsAllThenReleasedPacksByCategoryAndOrderThenTheFixedEntries) {
    world.Publish();
    EXPECT_EQ(Keys(), (std::vector<std::string>{"ALL", "pack.first", "pack.oruna", "pack.fresh", "pack.aged", "pack.collab",
                                                "MEMBERSHIP", "SINGLE", "ADPLAY", "FAVORITES"}));
    const auto list = ControlPlayListFilterSubCategory::BuildSubCategoryInfoList();
    // Order is the position in the finished list, 0 to 9, and not the order number given to the
    // pack.
    for (std::size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i]->Order, static_cast<int32_t>(i));
    EXPECT_EQ(list[8]->PlayListMainCategoryType, Category::AD_PLAY);  // before FAVORITE despite its value
    EXPECT_EQ(list[9]->PlayListMainCategoryType, Category::FAVORITE);
}

TEST_F(CategoryFilter, APackReleasedTwentyNineDaysAgoIsNewAndThirtyOneDaysAgoIsNot) {
    world.Publish();
    EXPECT_TRUE(DrawEntry(Category::PREMIUM_MUSIC, "pack.fresh").ObjectTagNew->ActiveSelf());
    EXPECT_FALSE(DrawEntry(Category::PREMIUM_MUSIC, "pack.aged").ObjectTagNew->ActiveSelf());
    EXPECT_TRUE(DrawEntry(Category::PREMIUM_MUSIC, "pack.aged").ObjectTagPack->ActiveSelf());
    EXPECT_FALSE(DrawEntry(Category::ALL, "ALL").ObjectTagPack->ActiveSelf());
}

TEST_F(CategoryFilter, AnEntryIsLockedWhenNoReleasedTrackOfItsPackIsUnlocked) {
    world.Publish();
    auto& locked = DrawEntry(Category::COLLABORATION, "pack.collab");
    EXPECT_TRUE(locked.ObjectTagLock->ActiveSelf());
    EXPECT_EQ(locked.TextTitle->color, locked.colorTitleLock);
    auto& open = DrawEntry(Category::ORIGINAL_CHARACTER, "pack.oruna");
    EXPECT_FALSE(open.ObjectTagLock->ActiveSelf());
    // The key "x" names no pack, yet these categories stay unlocked: for them the category
    // decides, not a search for an unlocked track.
    for (Category always : {Category::ALL, Category::FAVORITE, Category::AD_PLAY})
        EXPECT_FALSE(DrawEntry(always, "x").ObjectTagLock->ActiveSelf());
    EXPECT_TRUE(DrawEntry(Category::MEMBERSHIP, "MEMBERSHIP").ObjectTagLock->ActiveSelf());  // no membership
    EXPECT_FALSE(DrawEntry(Category::FAVORITE, "FAVORITES").ObjectTagAd->ActiveSelf());
}

// Tracks 10, 40 and 70 belong to packs 1, 4 and 7, one for each way an entry can earn a tag. The
// user's data is then built up step by step, and all six entries are redrawn after each step.
TEST_F(CategoryFilter, TeamTagsMarkSuperBonusBeforeTeamBonusOnlyWhileTheCompetitionRunsForASignedInPlayer) {
    world.AddPack(7, "pack.single", songworld::SinglePack, true, "SINGLE");
    world.AddTrackWithModes(70, 7, "single", {0});
    auto user = world.Publish();
    const struct Case {
        Category category;
        const char* key;
        bool super, team;
    } cases[] = {{Category::ORIGINAL_CHARACTER, "pack.oruna", true, false},  // its track is a super bonus and a bonus
                 {Category::COLLABORATION, "pack.collab", false, true},
                 {Category::SINGLE, "SINGLE", false, true},  // found by its filter category
                 {Category::ORIGINAL_CHARACTER, "pack.first", false, false},
                 {Category::ALL, "ALL", false, false},
                 {Category::MEMBERSHIP, "MEMBERSHIP", false, false}};
    // With running false every entry must be bare; with running true each case's own flags apply.
    // An entry never shows both tags: pack.oruna qualifies for both through track 10 and shows
    // only the super bonus.
    const auto expectTags = [&](bool running) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.key);
            auto& entry = DrawEntry(c.category, c.key);
            EXPECT_EQ(entry.ObjectTagSuperBonus->ActiveSelf(), running && c.super);
            EXPECT_EQ(entry.ObjectTagTeamBonus->ActiveSelf(), running && c.team);
            // No track is in the ad-play rotation yet, so no entry carries the ad tag.
            EXPECT_FALSE(entry.ObjectTagAd->ActiveSelf());
        }
    };
    // The selected team's key 7 has to match the pk of the team below, since the bonus tracks are
    // listed on the team and not on the user. The super bonus expires on 1 May 2025, after the
    // world's clock, so it still counts.
    user->UserTeamCompetitionEvent = std::make_shared<Tonvale::Models::UserTeamCompetitionEvent>(
        tests::ParsedJson(tests::nodes::UserTeamCompetitionEvent({{"selectedTeamPk", 7}})));
    user->CompetitionTeams = std::make_shared<const std::vector<Tonvale::Models::CompetitionTeam>>(std::vector<Tonvale::Models::CompetitionTeam>{
        Tonvale::Models::CompetitionTeam(tests::ParsedJson(tests::nodes::CompetitionTeam({{"pk", 7}, {"bonusTrackPks", {10, 40, 70}}})))});
    user->UserSuperBonusTracks = std::make_shared<const std::vector<Tonvale::Models::UserSuperBonusTrack>>(std::vector<Tonvale::Models::UserSuperBonusTrack>{
        Tonvale::Models::UserSuperBonusTrack(tests::ParsedJson(tests::nodes::UserSuperBonusTrack({{"TrackPk", 10}, {"expireDate", "2025-05-01T00:00:00Z"}})))});
    expectTags(false);  // no event state yet
    // A record parsed from an empty object is enough for the competition to count as running here.
    // Before it is set, the team and bonus records alone produce no tags.
    user->TeamCompetitionEventInfo = std::make_shared<Tonvale::Models::TeamCompetitionEventInfo>(tests::ParsedJson("{}"));
    expectTags(true);
    // Only the guest flag changes, so the tags vanish even though the event, team and bonus
    // records are all still present.
    user->IsGuest = true;
    expectTags(false);
}

// The panel over a carousel on a canvas, as the scene's template holds it.
class FilterPanel : public CategoryFilter {
protected:
    // Wires the panel by hand and calls Init last, once the carousel, tabs and row template are
    // connected. The starting category passed is ALL whatever the key, so tests choose their start
    // by key alone.
    void Build(const std::string& key) {
        world.Publish();
        engine::GameObject& canvas = uikit::MakeCanvas();
        engine::Build("Filter", [this](engine::GameObject& object) {
            object.AddComponent<engine::RectTransform>();
            panel = &object.AddComponent<ControlPlayListFilter>();
            panel->ObjectRoot = &object;
            engine::GameObject& list = songworld::MakeVerticalList(object, "Carousel", {300, 500}, true);
            sub = &list.AddComponent<ControlPlayListFilterSubCategory>();
            sub->ControlInfinitieScrollView = list.GetComponent<Tonvale::UI::Extend::ControlInfinitieScrollView>();
            panel->ControlPlayListFilterSubCategory = sub;
            panel->ObjectEmptyFavorite = &uikit::MakeRect(object, "EmptyFavorite", {}, {1, 1});
            auto& tabs = uikit::MakeRect(object, "Tabs", {}, {100, 400});
            main = &tabs.AddComponent<Tonvale::UI::ControlPlayListFilterMainCategory>();
            // A tab's index is also its category value, so tab 0 is ALL and tab 2 is
            // PREMIUM_MUSIC, which the tab test relies on. The tabs run downwards in steps of 40,
            // from 150 to -130.
            for (int i = 0; i < 8; ++i) {
                auto& tabObject = uikit::MakeRect(tabs, "Tab" + std::to_string(i), {0, 150.0f - 40.0f * static_cast<float>(i)}, {100, 40});
                auto& tab = tabObject.AddComponent<Tonvale::UI::ControlPlayListFilterMainCategoryItem>();
                tab.CategoryType = static_cast<Category>(i);
                tab.TextTitle = &uikit::MakeRect(tabObject, "Title", {}, {10, 10}).AddComponent<engine::Text>();
                main->ControlPlayListFilterMainCategoryItemList.push_back(&tab);
            }
            main->SelectedMarker = &uikit::MakeRect(tabs, "Marker", {}, {100, 40}).GetTransform();
            panel->ControlPlayListFilterMainCategory = main;
        }, &canvas);
        // The row has no title or tag objects, so panel tests look only at a row's info and click
        // action. It is switched off below because it serves as the template for the carousel's
        // rows, not as a row itself.
        engine::Ref<engine::GameObject> entry = engine::Build("Entry", [](engine::GameObject& row) {
            row.AddComponent<engine::RectTransform>().SetSizeDelta({300, 100});
            row.AddComponent<ControlPlayListFilterSubCategoryItem>();
        }, &canvas);
        entry->SetActive(false);
        sub->ItemTemplate = entry->GetComponent<ControlPlayListFilterSubCategoryItem>();
        // The callback's parameter hides the member of the same name, hence the explicit this->
        // when recording.
        panel->Init(Category::ALL, key, [this](Category category, std::string applied) { this->applied.push_back({category, applied}); },
                    [this] { ++closes; });
    }

    ControlPlayListFilter* panel = nullptr;
    ControlPlayListFilterSubCategory* sub = nullptr;
    Tonvale::UI::ControlPlayListFilterMainCategory* main = nullptr;
    std::vector<std::pair<Category, std::string>> applied;
    int closes = 0;
};

// pack.gone exists in the catalogue but not in the built list, so its key finds no entry and the
// panel falls back to the first one. Falling back must not report a filter change.
TEST_F(FilterPanel, AStoredKeyOfAPackNoLongerReleasedStartsOnAllAndNothingIsAppliedWhileClosed) {
    Build("pack.gone");
    ASSERT_TRUE(sub->CurrentPlayListFilterSubCategoryInfo);
    EXPECT_EQ(sub->CurrentPlayListFilterSubCategoryInfo->FilterKey, "ALL");
    EXPECT_TRUE(applied.empty());
    panel->ClosePlayListFilter();  // not open yet
    EXPECT_EQ(closes, 0);
}

TEST_F(FilterPanel, EmptyFavouritesHoldThePanelOpenAndTappingTheAppliedEntryCloses) {
    Build("FAVORITES");
    engine::TaskHandle open = engine::Run(panel->DoOpenCategory());
    host.Step();
    // This has to hold before the close below is tried: a panel that is not open ignores closing
    // too, and the check for zero closes would then pass for the wrong reason.
    ASSERT_TRUE(panel->IsCategoryOpen);
    panel->ShowEmptyFavoriteTrack();
    EXPECT_TRUE(panel->isTrackEmpty);
    EXPECT_TRUE(panel->ObjectEmptyFavorite->ActiveSelf());
    panel->ClosePlayListFilter();
    EXPECT_EQ(closes, 0);
    // Clearing the flag lifts the hold, and setting the current key makes FAVORITES the applied
    // entry, so tapping it means closing rather than choosing a new filter.
    panel->isTrackEmpty = false;
    panel->CurrentFilterKey = "FAVORITES";
    ControlPlayListFilterSubCategoryItem* shown = nullptr;
    // The carousel's items may be empty or carry no info yet, so both are tested before the key is
    // compared.
    for (const auto& item : sub->controlScrollItemList)
        if (item && item->CurrentPlayListFilterSubCategoryInfo && item->CurrentPlayListFilterSubCategoryInfo->FilterKey == "FAVORITES")
            shown = item.Get();
    ASSERT_NE(shown, nullptr);
    shown->actionOnClickItem(*shown);
    EXPECT_EQ(closes, 1);
}

TEST_F(FilterPanel, TheHighlightedTabDoesNothingAndAnotherTabHighlightsItsCategory) {
    Build("ALL");
    engine::TaskHandle open = engine::Run(panel->DoOpenCategory());
    host.Step();
    ASSERT_TRUE(panel->IsCategoryOpen);
    // Gives the opened panel time to settle on its highlighted tab before the marker and colours
    // are read.
    host.StepSeconds(0.2);
    EXPECT_EQ(main->lastSelectedItem.Get(), main->ControlPlayListFilterMainCategoryItemList[0].Get());
    EXPECT_EQ(main->ControlPlayListFilterMainCategoryItemList[0]->TextTitle->color, main->colorSelected);

    auto& allTab = *main->ControlPlayListFilterMainCategoryItemList[0];
    allTab.actionOnClick(allTab);  // already highlighted
    // Read without stepping, so even a scroll that had only just begun would be caught.
    EXPECT_FALSE(panel->isScrollMove);
    EXPECT_EQ(panel->CurrentPlayListMainCategoryType, Category::ALL);

    auto& premium = *main->ControlPlayListFilterMainCategoryItemList[2];
    premium.actionOnClick(premium);
    // The category changes at the tap itself, while the highlight and the applied filter are
    // checked only after the scroll has had time to end.
    EXPECT_EQ(panel->CurrentPlayListMainCategoryType, Category::PREMIUM_MUSIC);
    // ALL is at 0, pack.first at 1 and pack.oruna at 2, so the first premium entry, pack.fresh, is
    // at 3.
    EXPECT_EQ(sub->GetTopSubItemIndexByMainCategory(Category::PREMIUM_MUSIC), 3);
    host.StepSeconds(0.5);
    EXPECT_FALSE(panel->isScrollMove);
    EXPECT_EQ(main->lastSelectedItem.Get(), &premium);
    EXPECT_EQ(premium.TextTitle->color, main->colorSelected);
    EXPECT_EQ(allTab.TextTitle->color, main->colorUnselected);
    ASSERT_FALSE(applied.empty());  // the carousel's rest applies the category's first entry
    // Only the last report is compared, so earlier ones made on the way do not matter.
    EXPECT_EQ(applied.back(), std::make_pair(Category::PREMIUM_MUSIC, std::string("pack.fresh")));
    EXPECT_EQ(panel->CurrentFilterKey, "pack.fresh");
}

}  // namespace
