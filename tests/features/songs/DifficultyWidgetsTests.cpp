/*
 * Builds a mode selector and a difficulty mark by hand as small object trees under a test canvas,
 * drives them through their public calls and reads back texts, colours, active flags and
 * positions. The selector tests share a fixture whose world holds one track with four charts, and
 * a row made from that track is what the selector draws. A change to the user or the row reaches
 * the buttons only with a new draw, and a changed item list needs a row refresh before that. The
 * mark takes no row: its charts are made from parsed fields and handed straight to it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/UiTestKit.h"
#include "engine/core/Templates.h"
#include "engine/core/TestHost.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "features/songs/ControlDifficultyMark.h"
#include "features/songs/ControlPlayListDifficultyMode.h"
#include "features/songs/ControlPlayListDifficultyModeItem.h"
#include "features/songs/PlayListTrack.h"
#include "features/songs/SongWorld.h"

namespace {

using songworld::World;
using Tonvale::UI::ControlDifficultyMark;
using Tonvale::UI::ControlPlayListDifficultyMode;
using Tonvale::UI::ControlPlayListDifficultyModeItem;

// A selector with its eight buttons: modes 0, 1, 2, 6 in the thumb list, the others in the multi list.
ControlPlayListDifficultyMode& BuildSelector(engine::GameObject& canvas) {
    // The callback stores the component's address here and the function dereferences it after
    // Build returns, so the callback has to run inside Build. The returned reference owns nothing.
    ControlPlayListDifficultyMode* built = nullptr;
    engine::Build("ControlPlayListDifficultyMode", [&built](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        auto& selector = root.AddComponent<ControlPlayListDifficultyMode>();
        auto& thumb = uikit::MakeRect(root, "Thumb", {}, {400, 50});
        auto& multi = uikit::MakeRect(root, "Multi", {}, {400, 50});
        selector.ObjectThumbList = &thumb;
        selector.ObjectMultiList = &multi;
        // The modes are created in ascending order because the item list is later indexed by mode:
        // entry 5 has to be the button of mode 5, whichever list is its parent. The x of mode * 50
        // gives each button its own place, 300 for mode 6, so a marker on the wrong button fails a
        // position check.
        for (int mode = 0; mode < 8; ++mode) {
            const bool isThumb = mode == 0 || mode == 1 || mode == 2 || mode == 6;
            auto& button = uikit::MakeRect(isThumb ? thumb : multi, "Mode" + std::to_string(mode),
                                           {static_cast<float>(mode * 50), 0}, {40, 40});
            auto& item = button.AddComponent<ControlPlayListDifficultyModeItem>();
            item.Image = &button.AddComponent<engine::Image>();
            item.TextTitle = &uikit::MakeRect(button, "Title", {}, {40, 20}).AddComponent<engine::Text>();
            item.ObjectLockLevel = &uikit::MakeRect(button, "LockLevel", {}, {5, 5});
            item.ObjectLockUnPurchased = &uikit::MakeRect(button, "LockPurchase", {}, {5, 5});
            selector.ControlPlayListDifficultyModeItemList.emplace_back(&item);
        }
        selector.SelectionMarker = &uikit::MakeRect(root, "Selection", {}, {40, 40}).GetTransform();
        selector.FingerModeHandle = &uikit::MakeRect(root, "Handle", {}, {10, 10}).GetTransform();
        // The images sit at x -100 and 100, and the finger handle is expected at exactly these
        // places after its move. Whoever shifts an image here has to change the numbers in the
        // finger set test as well.
        selector.ImageThumb = &uikit::MakeImage(root, "ThumbImage", {-100, 0}, {10, 10});
        selector.ImageMulti = &uikit::MakeImage(root, "MultiImage", {100, 0}, {10, 10});
        selector.FriendDifficultyMarker = &uikit::MakeRect(root, "FriendMode", {}, {5, 5}).GetTransform();
        selector.FriendFingerModeMarker = &uikit::MakeRect(root, "FriendFinger", {}, {5, 5}).GetTransform();
        built = &selector;
    }, &canvas);
    return *built;
}

// The visible state of one button, copied out by value, so a look taken before a second draw keeps
// the old state. Here greyed speaks of the title's colour alone; the button image has a colour of
// its own.
struct ButtonLook {
    std::string title;
    bool greyed;
    bool levelMark;
    bool purchaseMark;
};

// The list is indexed without a range check, so mode must be 0 to 7. Grey means equal to the
// selector's own colorUnselected, which lets that colour change without touching the tests.
ButtonLook LookOf(const ControlPlayListDifficultyMode& selector, int mode) {
    const auto& item = *selector.ControlPlayListDifficultyModeItemList[static_cast<std::size_t>(mode)];
    return {item.TextTitle->GetText(), item.TextTitle->color == selector.colorUnselected, item.ObjectLockLevel->ActiveSelf(),
            item.ObjectLockUnPurchased->ActiveSelf()};
}

// Modes 0 and 6 are held, 1 and 5 are not, and 2, 3, 4 and 7 have no chart. The thumb set
// therefore offers a playable, an unplayable and an empty slot, and the multi set a locked and an
// empty one.
class DifficultySelector : public ::testing::Test {
protected:
    void SetUp() override {
        canvas = &uikit::MakeCanvas();
        selector = &BuildSelector(*canvas);
        world.AddPack(1, "pack.oruna");
        world.AddTrack(10, 1, "selector");
        world.AddMap(100, 10, 0, 3, true);
        world.AddMap(101, 10, 1, 6, false);  // locked HARD: unplayable, no lock type
        world.AddMap(105, 10, 5, 12, false);
        world.AddMap(106, 10, 6, 11, true);
        world.Publish();
        // The pointer shares ownership of the whole track list while pointing at its first
        // element: no track is copied, and the list lives at least as long as the pointer. It is
        // taken after Publish because it reads the published user's list.
        row = std::make_shared<Tonvale::PlayListTrack>(
            std::shared_ptr<const Tonvale::Models::Track>(world.user->Tracks, &(*world.user->Tracks)[0]));
    }

    // Members are constructed in this order and destroyed in reverse, so the host is there before
    // the world and the row and outlives both.
    engine::TestHost host;
    World world;
    engine::GameObject* canvas = nullptr;
    ControlPlayListDifficultyMode* selector = nullptr;
    std::shared_ptr<Tonvale::PlayListTrack> row;
};

// Three slots that are not playable look different. Mode 1 has a chart without its item: grey,
// with no mark. Mode 5 is grey with the level mark. Mode 2 has no chart: the title is a dash that
// is not grey, and the button image takes the unselected colour instead.
TEST_F(DifficultySelector, SongSelectGreysUnplayableChartsAndAnAdPlayOpensTheLowModes) {
    row->CurrentMode = 1;
    selector->SetUIFromPlayList(row);
    EXPECT_EQ(selector->CurrentMode(), 1);
    const auto hard = LookOf(*selector, 1);
    EXPECT_EQ(hard.title, "HARD");
    EXPECT_TRUE(hard.greyed);
    const auto chaos = LookOf(*selector, 5);
    EXPECT_TRUE(chaos.greyed);
    EXPECT_TRUE(chaos.levelMark);
    EXPECT_FALSE(chaos.purchaseMark);
    const auto none = LookOf(*selector, 2);
    EXPECT_EQ(none.title, "-");
    EXPECT_FALSE(none.greyed);
    EXPECT_EQ(selector->ControlPlayListDifficultyModeItemList[2]->Image->color, selector->colorUnselected);

    // The flag sits on the row, and the second draw brings it to the buttons. Mode 1 goes from
    // grey to open although its chart is still not held.
    row->SetAdTrack(true);
    selector->SetUIFromPlayList(row);
    const auto adHard = LookOf(*selector, 1);
    EXPECT_FALSE(adHard.greyed);
    EXPECT_FALSE(adHard.levelMark);
    EXPECT_FALSE(adHard.purchaseMark);
    EXPECT_TRUE(LookOf(*selector, 5).greyed);  // the high modes stay as they are
}

TEST_F(DifficultySelector, AFriendRoomGuestSeesOnlyTheHighModesLocked) {
    // An empty list takes every item away, the track's included. Refresh comes before the draw so
    // that the row works from the new list, and mode 5 then shows the purchase mark where the song
    // select test found the level mark.
    world.user->UserItems = std::make_shared<const std::vector<Tonvale::Models::UserItem>>();  // nothing held
    row->Refresh();
    selector->SetUIGuest(row);
    const auto chaos = LookOf(*selector, 5);
    EXPECT_TRUE(chaos.greyed);
    EXPECT_TRUE(chaos.purchaseMark);  // the track itself is not held
    const auto hard = LookOf(*selector, 1);
    EXPECT_FALSE(hard.greyed);
    EXPECT_FALSE(hard.levelMark);
    EXPECT_FALSE(hard.purchaseMark);
}

TEST_F(DifficultySelector, OutsideSongSelectOnlyALockedHighChartIsMarked) {
    // The mark is raised by hand first. Had it started hidden, a draw that clears the purchase
    // marks could not be told from one that leaves them alone.
    auto& purchase = *selector->ControlPlayListDifficultyModeItemList[1]->ObjectLockUnPurchased;
    purchase.SetActive(true);
    selector->SetUIFromNotPlayList(row);
    EXPECT_TRUE(LookOf(*selector, 5).greyed);
    EXPECT_TRUE(LookOf(*selector, 5).levelMark);
    EXPECT_FALSE(LookOf(*selector, 1).greyed);  // a locked HARD chart counts as open here
    EXPECT_FALSE(LookOf(*selector, 1).levelMark);
    EXPECT_TRUE(purchase.ActiveSelf());          // the purchase marks are left as they were
    EXPECT_EQ(LookOf(*selector, 3).title, "-");
    EXPECT_TRUE(LookOf(*selector, 3).greyed);    // no chart is a lock there
    // No row: the drawing stays.
    selector->SetUIFromNotPlayList(nullptr);
    EXPECT_TRUE(LookOf(*selector, 5).levelMark);
}

TEST_F(DifficultySelector, TheShownListAndTheKnobFollowTheFingerSetOfTheMode) {
    struct Case {
        int mode;
        bool thumb;
    };
    // The order 6, 5, 0 changes the finger set on each step, so the lists, the image colours and
    // the handle have to switch both ways. Mode 6 also shows that the set does not follow from the
    // size of the number.
    for (const Case c : {Case{6, true}, Case{5, false}, Case{0, true}}) {
        SCOPED_TRACE(c.mode);
        row->CurrentMode = c.mode;
        selector->SetUIFromPlayList(row);
        EXPECT_EQ(selector->ObjectThumbList->ActiveSelf(), c.thumb);
        EXPECT_EQ(selector->ObjectMultiList->ActiveSelf(), !c.thumb);
        EXPECT_EQ(selector->ImageThumb->color, c.thumb ? engine::Color::White() : selector->colorUnselected);
        const auto& button = selector->ControlPlayListDifficultyModeItemList[static_cast<std::size_t>(c.mode)]->GetGameObject();
        // Checked before any time passes: the selection marker has to be on the button as soon as
        // the draw returns, while the handle gets a quarter of a second to arrive.
        EXPECT_EQ(selector->SelectionMarker->Position().x, button.GetTransform().Position().x);
        host.StepSeconds(0.25);
        EXPECT_FLOAT_EQ(selector->FingerModeHandle->LocalPosition().x, c.thumb ? -100.0f : 100.0f);
    }
    // The friend's choice in the other finger set marks the finger switch instead of a button.
    selector->SetFreindSelectedMode(3);
    // The loop ended on mode 0, so the thumb list is shown. Mode 3 belongs to the other set and
    // its button is out of sight; mode 1 belongs to the shown set, and the markers swap.
    EXPECT_FALSE(selector->FriendDifficultyMarker->GetGameObject().ActiveSelf());
    EXPECT_TRUE(selector->FriendFingerModeMarker->GetGameObject().ActiveSelf());
    EXPECT_EQ(selector->FriendFingerModeMarker->Position().x, selector->ImageMulti->GetGameObject().GetTransform().Position().x);
    selector->SetFreindSelectedMode(1);
    EXPECT_TRUE(selector->FriendDifficultyMarker->GetGameObject().ActiveSelf());
    EXPECT_FALSE(selector->FriendFingerModeMarker->GetGameObject().ActiveSelf());

    // Course mode: everything open and white.
    selector->SetUIDarkArea(4);
    // No row is passed to this call. Mode 2 gets its name here although the fixture's track has no
    // chart for it and the song select draw gave it a dash.
    EXPECT_EQ(selector->CurrentMode(), 4);
    EXPECT_EQ(LookOf(*selector, 2).title, "HARD+");
    EXPECT_FALSE(LookOf(*selector, 1).greyed);
}

// A mark with the badges of two rule sets and of the modes 0 to 7 plus the extra badge.
ControlDifficultyMark& BuildMark(engine::GameObject& canvas, ControlDifficultyMark::MarkType type) {
    // The widths differ on purpose, so a centring sum that takes the wrong badge comes out wrong:
    // 21 for Lunatic, 30 for a rule badge, 41 to 49 for the badges 0 to 8 and 25 for the level.
    ControlDifficultyMark* built = nullptr;
    engine::Build("ControlDifficultyMark", [&](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        auto& mark = root.AddComponent<ControlDifficultyMark>();
        mark.markType = type;
        mark.LayoutGroup = &root.AddComponent<engine::HorizontalLayoutGroup>();
        mark.RectLunatic = &uikit::RectOf(uikit::MakeRect(root, "Lunatic", {}, {21, 10}));
        for (int i = 0; i < 3; ++i) mark.RectMode.emplace_back(&uikit::RectOf(uikit::MakeRect(root, "Rule" + std::to_string(i), {}, {30, 10})));
        for (int i = 0; i < 9; ++i)
            mark.RectDifficulty.emplace_back(&uikit::RectOf(uikit::MakeRect(root, "Mode" + std::to_string(i), {}, {41.0f + i, 10})));
        auto& level = uikit::MakeRect(root, "Level", {}, {25, 10});
        mark.RectLevel = &uikit::RectOf(level);
        mark.TextLevel = &level.AddComponent<engine::Text>();
        mark.ObjectHiddenMode = &uikit::MakeRect(root, "HiddenMode", {}, {1, 1});
        mark.ObjectHiddenDifficulty = &uikit::MakeRect(root, "HiddenDifficulty", {}, {1, 1});
        built = &mark;
    }, &canvas);
    return *built;
}

// State 1 keeps the chart released, so its level is shown as a number and not as a dash.
Tonvale::Models::Map MarkChart(int mode, int difficulty) {
    return Tonvale::Models::Map(tests::ParsedJson(tests::nodes::Map({{"mode", mode}, {"difficulty", difficulty}, {"state", 1}})));
}

TEST(DifficultyMark, BadgesLevelTextCentringAndCovers) {
    engine::TestHost host;
    World world;
    world.SetCaps(15, 15);
    world.Publish();
    auto& canvas = uikit::MakeCanvas();
    ControlDifficultyMark& mark = BuildMark(canvas, ControlDifficultyMark::MarkType::CENTER);

    struct Case {
        int mode, level;
        const char* text;
    };
    // With both caps at 15, a level of 15 or more reads as the cap with a plus, so 16 in mode 6
    // gives "15+". Modes 3 and 7 are multi finger and get the S in front. The inner loop wants
    // exactly one badge lit, which also catches a badge left over from the previous case.
    for (const Case c : {Case{0, 14, "14"}, Case{1, 15, "15+"}, Case{6, 16, "15+"}, Case{3, 15, "S15+"}, Case{7, 9, "S9"}}) {
        SCOPED_TRACE(c.mode);
        mark.SetMark(MarkChart(c.mode, c.level), false, Tonvale::RestrictionMode::NONE);
        EXPECT_EQ(mark.TextLevel->GetText(), c.text);
        for (int i = 0; i < 9; ++i) EXPECT_EQ(mark.RectDifficulty[static_cast<std::size_t>(i)]->GetGameObject().ActiveSelf(), i == c.mode) << i;
    }

    // Lunatic, the rule set ALL_COMBO (badge 1) and mode 2: -(10 + 2) - (15 + 2) - (21 + 2) - 12.
    mark.SetMark(MarkChart(2, 5), true, Tonvale::RestrictionMode::ALL_COMBO);
    EXPECT_TRUE(mark.RectLunatic->GetGameObject().ActiveSelf());
    EXPECT_TRUE(mark.RectMode[1]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(mark.RectMode[0]->GetGameObject().ActiveSelf());
    // Half widths are cut to whole numbers, 21 giving 10, 43 giving 21 and 25 giving 12. Each lit
    // badge adds 2 and the level adds none, so the sum is -64.
    EXPECT_FLOAT_EQ(mark.LayoutGroup->padding.left, -12.0f - 17.0f - 23.0f - 12.0f);
    // The modes 10 to 19 show the extra badge.
    mark.SetMark(MarkChart(12, 5), false, Tonvale::RestrictionMode::NONE);
    EXPECT_TRUE(mark.RectDifficulty[8]->GetGameObject().ActiveSelf());
    // Badge 8 is 49 wide, half of which is cut to 24. The lunatic and rule badges of the mark
    // before must no longer count, or the result would be lower than -38.
    EXPECT_FLOAT_EQ(mark.LayoutGroup->padding.left, -(24.0f + 2.0f) - 12.0f);

    mark.SetMark(MarkChart(1, 5), false, Tonvale::RestrictionMode::RISK);
    // The two covers are independent steps. Hiding the mode takes the difficulty badge away but
    // leaves the level readable; the second cover then removes the level too.
    mark.SetHiddenMode(true);
    EXPECT_TRUE(mark.ObjectHiddenMode->ActiveSelf());
    EXPECT_FALSE(mark.RectDifficulty[1]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(mark.RectMode[0]->GetGameObject().ActiveSelf());
    EXPECT_TRUE(mark.RectLevel->GetGameObject().ActiveSelf());
    mark.SetHiddenDifficulty(true);
    EXPECT_FALSE(mark.RectLevel->GetGameObject().ActiveSelf());
    // A new mark uncovers everything; LEFT has no padding.
    mark.markType = ControlDifficultyMark::MarkType::LEFT;
    // The CENTER mark before this one left a negative padding behind, so LEFT has to write zero
    // and not merely skip the sum.
    mark.SetMark(MarkChart(1, 5), false, Tonvale::RestrictionMode::NONE);
    EXPECT_FALSE(mark.ObjectHiddenMode->ActiveSelf());
    EXPECT_TRUE(mark.RectLevel->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(mark.LayoutGroup->padding.left, 0.0f);
}

}  // namespace
