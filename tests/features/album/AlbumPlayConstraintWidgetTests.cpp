/*
 * Builds constraint rows, the in-play panel, the versus bar and the play option list by hand from
 * bare rects, then drives them through their own methods and reads back texts, active flags,
 * alphas and parents. Rows are set up from constraint records first and given play values
 * afterwards; the panel does the same for its rows, with a presentation task in between that has
 * to finish before the values appear. Tasks and layout move on only while the test host is
 * stepped. One test also renders a frame to a file and checks the colours of single pixels in it.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "support/ParsedJson.h"
#include "engine/UiTestKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Task.h"
#include "engine/core/TestHost.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Slider.h"
#include "features/album/constraint/ControlReziAlbumIngamePlayConstraint.h"
#include "features/album/constraint/ControlReziAlbumPlayConstraintItem.h"
#include "features/album/constraint/ControlReziAlbumPlayConstraintPopupUI.h"
#include "features/album/constraint/PopupAlbumPlayConstraintDetail.h"
#include "frame/assets/ControlAddressableImageLoader.h"
#include "frame/util/Global.h"
#include "frame/util/Util.h"
#include "models/album/Album.h"
#include "models/album/AlbumPlayConstraint.h"
#include "models/json/JsonReader.h"
#include "net/User.h"
#include "play/field/screen/ControlReziAlbumVersusHp.h"
#include "support/RecordNodes.h"
#include "support/TestFolders.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CImage.h"

namespace Tonvale::UI {
namespace {

using Json = nlohmann::json;

// Makes a constraint the way the game gets one, by parsing a record. Fields not named here keep
// the defaults of the record helper, and b stays 0 for conditions that use one value.
Models::AlbumPlayConstraint WidgetConstraint(const char* key, int a, int b = 0) {
    return Models::AlbumPlayConstraint(tests::ParsedJson(
        tests::nodes::AlbumPlayConstraint({{"conditionKey", key}, {"conditionValue1", a}, {"conditionValue2", b}})));
}

// Holds the host and a canvas for tests that need no running game. The members are initialised in
// the order they are declared, so the host already exists when the canvas is made; keep that
// order.
class ConstraintWidgets : public ::testing::Test {
protected:
    // A row with its icon, alert marker and value text.
    ControlReziAlbumPlayConstraintItem& MakeRow(engine::GameObject& parent, const char* name, engine::Vector2 at) {
        engine::GameObject& object = uikit::MakeRect(parent, name, at, {120, 120});
        object.AddComponent<engine::Image>().color = engine::Color::FromBytes(40, 60, 120, 255);
        auto& row = object.AddComponent<ControlReziAlbumPlayConstraintItem>();
        engine::GameObject& icon = uikit::MakeRect(object, "Icon", {0, 10}, {80, 80});
        auto& loader = icon.AddComponent<ControlAddressableImageLoader>();
        // The loader and its image sit on the same object. The panel tests reach the icon's alpha
        // through this link, so a row made without it could not be checked for fading.
        loader.ImageSelf = &icon.AddComponent<CImage>();
        row.ImageLoader = &loader;
        engine::GameObject& alert = uikit::MakeRect(object, "Alert", {50, 50}, {24, 24});
        alert.AddComponent<engine::Image>().color = engine::Color::Red();
        row.RectAlert = &uikit::RectOf(alert);
        row.RectSelf = &uikit::RectOf(object);
        row.TextValue = &uikit::MakeRect(object, "Value", {0, -45}, {120, 30}).AddComponent<CRichText>();
        return row;
    }
    // Reads the marker's own flag, so the answer does not depend on whether the row or one of its
    // parents is active.
    static bool AlertShown(const ControlReziAlbumPlayConstraintItem& row) { return row.RectAlert->GetGameObject().ActiveSelf(); }
    static std::string Value(const ControlReziAlbumPlayConstraintItem& row) { return row.TextValue->GetText(); }

    engine::TestHost host;
    engine::GameObject* canvas = &uikit::MakeCanvas();
};

TEST_F(ConstraintWidgets, ACounterRowCountsDownAndKeepsItsAlertOnceShown) {
    ControlReziAlbumPlayConstraintItem& row = MakeRow(*canvas, "Row", {});
    row.Setup(WidgetConstraint("miss_count", 15));
    EXPECT_EQ(Value(row), "15");
    EXPECT_FALSE(AlertShown(row));
    // The first play value changes the text from the bare limit to remaining/limit, here 15 to
    // 15/15. A full allowance of 15 does not alert yet, while 10 left does.
    row.SetIngameValue(15);
    EXPECT_EQ(Value(row), "15/15");
    EXPECT_FALSE(AlertShown(row));
    row.SetIngameValue(10);
    EXPECT_EQ(Value(row), "10/15");
    EXPECT_TRUE(AlertShown(row));
    row.SetIngameValue(12);
    EXPECT_TRUE(AlertShown(row)) << "the marker is never hidden again";

    // The same row is set up again with its marker still on from the miss counter, so this also
    // shows that Setup clears the marker. Only play values leave it standing.
    row.Setup(WidgetConstraint("great_under_count", 8));
    EXPECT_FALSE(AlertShown(row));
    row.SetIngameValue(8);
    EXPECT_EQ(Value(row), "8/8");
    EXPECT_TRUE(AlertShown(row)) << "a small allowance alerts from the start";
}

TEST_F(ConstraintWidgets, TheRateRowShowsItsThresholdAndAlertsWhileBelowIt) {
    ControlReziAlbumPlayConstraintItem& row = MakeRow(*canvas, "Row", {});
    row.Setup(WidgetConstraint("rate_over", 983000));
    EXPECT_EQ(Value(row), "98");
    // One millionth under the threshold alerts and exactly 983000 does not, so reaching the
    // threshold counts as meeting it. Unlike a counter's marker, this one goes off again when the
    // rate recovers.
    row.SetIngameValue(982999);
    EXPECT_EQ(Value(row), "98.30%");
    EXPECT_TRUE(AlertShown(row));
    row.SetIngameValue(983000);
    EXPECT_FALSE(AlertShown(row));

    for (const char* key : {"speed_fixed", "unrecovery", "double_notes"}) {
        SCOPED_TRACE(key);
        row.Setup(WidgetConstraint(key, 7500));
        // The text is compared with what Setup wrote and not with a fixed string, because the
        // point is that a play value leaves it alone, whatever each key shows.
        const std::string before = Value(row);
        row.SetIngameValue(3);
        EXPECT_EQ(Value(row), before) << "only counters and the rate follow the play";
        EXPECT_FALSE(AlertShown(row));
    }
    row.HideItem();
    EXPECT_FALSE(row.GetGameObject().ActiveSelf());
}

// The sideways shift starts where a bubble would come within 150 of the canvas edge: 1280 / 2 -
// 150 = 490. At exactly 490 or -490 it stays centred; one unit further it moves 150 inwards. The
// vertical offset is half the height plus 20, so 100 / 2 + 20 = 70, negative for rows above the
// centre. A row at y = 0 counts as the lower half.
TEST_F(ConstraintWidgets, TheTooltipPivotStaysOnScreenAndHangsBelowRowsInTheUpperHalf) {
    struct Case {
        engine::Vector3 tooltip;
        engine::Vector3 pivot;
    };
    // A canvas 1280 wide and a bubble 100 high.
    const Case cases[] = {
        {{-600, 100, 0}, {150, -70, 0}}, {{-491, -100, 0}, {150, 70, 0}}, {{-490, 0, 0}, {0, 70, 0}},
        {{0, 1, 0}, {0, -70, 0}},        {{490, -1, 0}, {0, 70, 0}},      {{491, 200, 0}, {-150, -70, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tooltip.x << "," << c.tooltip.y);
        const engine::Vector3 pivot = PopupAlbumPlayConstraintDetail::GetTooltipPivotPosition(c.tooltip, 100, 1280);
        EXPECT_FLOAT_EQ(pivot.x, c.pivot.x);
        EXPECT_FLOAT_EQ(pivot.y, c.pivot.y);
        EXPECT_FLOAT_EQ(pivot.z, 0.0f);
    }
}

// An in-play panel of three rows in a grid in the centre band, and three final slots at the top left.
class IngamePanel : public ConstraintWidgets {
protected:
    // The canvas comes from the base fixture's member initialisers, so it is ready here without a
    // call to the base SetUp.
    void SetUp() override {
        engine::GameObject& root = uikit::MakeRect(*canvas, "Constraints", {}, {1280, 720});
        panel = &root.AddComponent<ControlReziAlbumIngamePlayConstraint>();
        engine::GameObject& center = uikit::MakeRect(root, "RectCenter", {}, {0, 150});
        center.AddComponent<engine::Image>().color = engine::Color::FromBytes(10, 10, 30, 200);
        panel->RectCenter = &uikit::RectOf(center);
        engine::GameObject& grid = uikit::MakeRect(root, "Grid", {0, 40}, {600, 140});
        panel->GridLayoutGroup = &grid.AddComponent<engine::GridLayoutGroup>();
        for (int i = 0; i < 3; ++i) {
            // Index i ties together a row, its description container, its description text and its
            // final slot, so the lists have to grow in step. The rows start at x = -150, 0 and 150
            // inside the grid.
            panel->ControlReziAlbumPlayConstraintItemList.push_back(&MakeRow(grid, "Row", {-150.0f + 150.0f * i, 0}));
            engine::GameObject& container = uikit::MakeRect(root, "Description", {-150.0f + 150.0f * i, -80}, {140, 40});
            panel->RectDescriptionList.push_back(&uikit::RectOf(container));
            panel->TextDescriptionList.push_back(&uikit::MakeRect(container, "Text", {}, {140, 40}).AddComponent<CRichText>());
            // The slots hang from the root and not from the grid, at x = -560, -430 and -300, so a
            // row has to change its parent to reach its slot.
            panel->RectUI.push_back(&uikit::RectOf(uikit::MakeRect(root, "Slot", {-560.0f + 130.0f * i, 280}, {120, 120})));
        }
    }
    ControlReziAlbumPlayConstraintItem& Row(int i) { return *panel->ControlReziAlbumPlayConstraintItemList[static_cast<size_t>(i)]; }
    // Runs the presentation to its end, within 600 steps. A failed ASSERT in a helper returns from
    // the helper only, so the calling test goes on to its own checks.
    void Present() {
        engine::TaskHandle shown = panel->StartTask(panel->AnimationPlayConstraint());
        ASSERT_TRUE(host.StepUntil([&] { return shown.IsDone(); }, 600));
    }

    ControlReziAlbumIngamePlayConstraint* panel = nullptr;
};

TEST_F(IngamePanel, ThePresentationSettlesTheRowsInTheirSlotsWithTheirStartValues) {
    panel->Setup({WidgetConstraint("miss_count", 15), WidgetConstraint("rate_over", 983000)});
    EXPECT_EQ(panel->itemIndex, 2);
    // Setup links each counter or rate constraint to the row that shows it. A kind the album lacks
    // keeps an empty link, as the great counter does here.
    EXPECT_EQ(panel->MissItem.Get(), &Row(0));
    EXPECT_EQ(panel->RateItem.Get(), &Row(1));
    EXPECT_FALSE(panel->GreatItem);
    EXPECT_EQ(Value(Row(0)), "") << "values stay empty until the presentation ends";
    // Icons and descriptions begin fully transparent. After the presentation the icons are opaque,
    // while the descriptions are back at 0.
    EXPECT_FLOAT_EQ(Row(0).ImageLoader->ImageSelf->color.a, 0.0f);
    EXPECT_FLOAT_EQ(panel->TextDescriptionList[0]->color.a, 0.0f);
    EXPECT_FALSE(Row(2).GetGameObject().ActiveSelf());
    EXPECT_FALSE(panel->RectDescriptionList[2]->GetGameObject().ActiveSelf());

    Present();
    EXPECT_EQ(Row(0).GetGameObject().Parent(), &panel->RectUI[0]->GetGameObject());
    EXPECT_EQ(Row(1).GetGameObject().Parent(), &panel->RectUI[1]->GetGameObject());
    // Local x = 0 is measured from the new parent, so the row stands in the middle of its slot and
    // no longer at its place in the grid.
    EXPECT_FLOAT_EQ(Row(0).GetTransform().LocalPosition().x, 0.0f);
    EXPECT_FALSE(panel->GridLayoutGroup->Enabled());
    EXPECT_FALSE(panel->RectCenter->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(Row(0).ImageLoader->ImageSelf->color.a, 1.0f);
    EXPECT_FLOAT_EQ(panel->TextDescriptionList[0]->color.a, 0.0f) << "the descriptions fade out again";
    EXPECT_EQ(Value(Row(0)), "15/15");
    EXPECT_EQ(Value(Row(1)), "98.30%");

    // The counter comes down one at a time, as misses do in play. At 10 the marker goes on, and
    // the 11 that follows does not take it off.
    for (int remaining = 14; remaining >= 10; --remaining) panel->SetMissItem(remaining);
    EXPECT_EQ(Value(Row(0)), "10/15");
    EXPECT_TRUE(AlertShown(Row(0)));
    panel->SetMissItem(11);
    EXPECT_TRUE(AlertShown(Row(0)));
    panel->SetRateItem(990000);
    EXPECT_FALSE(AlertShown(Row(1)));
    // Neither kind has a row here, so both calls must pass without touching the others: the miss
    // row still reads 11/15.
    panel->SetGreatItem(1);
    panel->SetGoodItem(1);
    EXPECT_EQ(Value(Row(0)), "11/15") << "counters the album lacks change nothing";
}

TEST_F(IngamePanel, MoreConstraintsThanRowsShowTheFirstRows) {
    panel->Setup({WidgetConstraint("miss_count", 15), WidgetConstraint("unrecovery", 0), WidgetConstraint("speed_fixed", 7500),
                  WidgetConstraint("good_under_count", 20)});
    // itemIndex counts all the constraints given, 4, and not the 3 rows there are, so it must not
    // be used as a row index without a bound.
    EXPECT_EQ(panel->itemIndex, 4);
    EXPECT_FALSE(panel->GoodItem) << "the fourth has no row";
    Present();
    EXPECT_EQ(Value(Row(0)), "15/15");
    EXPECT_EQ(Value(Row(2)), "") << "in play a handicap row shows its icon only";
    EXPECT_EQ(Row(2).GetGameObject().Parent(), &panel->RectUI[2]->GetGameObject());
}

// A slider whose fill covers its share from the left in `color`.
engine::Slider& VersusSlider(engine::GameObject& parent, const char* name, engine::Vector2 at, engine::Color color) {
    auto& background = uikit::MakeImage(parent, name, at, {500, 30});
    background.color = engine::Color::FromBytes(30, 30, 30, 255);
    auto& slider = background.GetGameObject().AddComponent<engine::Slider>();
    auto& fillArea = uikit::MakeRect(background.GetGameObject(), "Fill Area", {}, {});
    // The fill area takes the whole background, which makes the slider's value a share of the full
    // 500 width.
    uikit::RectOf(fillArea).Stretch();
    auto& fill = uikit::MakeImage(fillArea, "Fill", {}, {});
    fill.color = color;
    slider.fillRect = fill.GetRectTransform();
    // With no size of its own, the fill is exactly as wide as its anchors span. Any extra width
    // would move its edge away from the slider's value and upset the pixel checks.
    fill.GetRectTransform()->SetSizeDelta({});
    return slider;
}

TEST_F(IngamePanel, ScreenshotOfThePanelInPlayAndTheVersusBar) {
    panel->Setup({WidgetConstraint("miss_count", 15), WidgetConstraint("rate_over", 983000), WidgetConstraint("speed_fixed", 7500)});
    Present();
    // 9 is below the 10 at which a limit of 15 alerts, so the marker is on for the pixel check
    // further down.
    panel->SetMissItem(9);

    engine::GameObject& barRoot = uikit::MakeRect(*canvas, "VersusHp", {0, -250}, {1100, 120});
    auto& bar = barRoot.AddComponent<ControlReziAlbumVersusHp>();
    bar.SliderHpMy = &VersusSlider(barRoot, "SliderMy", {-260, 0}, engine::Color::FromBytes(60, 140, 255, 255));
    bar.SliderHpRezi = &VersusSlider(barRoot, "SliderRezi", {260, 0}, engine::Color::FromBytes(240, 70, 90, 255));
    const auto side = [&](const char* name, engine::Vector2 at, engine::Color color) {
        auto& image = uikit::MakeImage(barRoot, name, at, {70, 70});
        image.color = color;
        return image.GetRectTransform();
    };
    bar.RectMy = side("My", {-560, 0}, engine::Color::FromBytes(60, 140, 255, 255));
    bar.RectRezi = side("Rezi", {560, 0}, engine::Color::FromBytes(240, 70, 90, 255));
    bar.RectGlowMy = side("GlowMy", {-560, 50}, engine::Color::White());
    bar.RectGlowRezi = side("GlowRezi", {560, 50}, engine::Color::White());
    // Called once the sliders, sides and glows are all linked, and before the first hit is sent.
    bar.InitOption();
    ControlIngameNotePanel::NoteHitEventArgs best;
    for (int i = 0; i < 30; ++i) bar.SetHpHitEvent(best);
    EXPECT_FLOAT_EQ(bar.SliderHpMy->Value(), 0.65f);
    host.Step(3);

    const std::string path = tests::TestFolders::Root() + "/album-constraints-versus.png";
    ASSERT_TRUE(engine::ScreenCapture::CaptureScreenshot(path));
    // For a person to look at: TONVALE_SCREENSHOT_DIR=folder keeps a copy.
    if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR"))
        engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/album-constraints-versus.png");
    auto shot = engine::Texture::Load(path);
    ASSERT_TRUE(shot);
    // Takes the pixel at a share fx of the object's width and half its height, from its rectangle
    // on screen, so the checks follow the layout instead of fixed coordinates.
    const auto colourAt = [&](const engine::GameObject& object, float fx) {
        const engine::Rect rect = engine::TestHost::ScreenRect(object);
        return shot->GetPixel(static_cast<int32_t>(rect.x + rect.width * fx), static_cast<int32_t>(rect.y + rect.height * 0.5f));
    };
    const engine::Color alert = colourAt(Row(0).RectAlert->GetGameObject(), 0.5f);
    EXPECT_GT(alert.r, 0.9f) << "the miss row's alert marker, in its final slot";
    EXPECT_LT(alert.g, 0.1f);
    // Both sliders are sampled at 0.6 of their width, between the two shares. The player's 0.65
    // covers that point in blue; the host's 0.35 leaves it bare, showing the background's red of
    // 30/255, about 0.12, where a fill would give 240/255, about 0.94.
    const engine::Color mine = colourAt(bar.SliderHpMy->GetGameObject(), 0.6f);
    EXPECT_GT(mine.b, 0.9f) << "the player's share fills 65 percent of its slider";
    const engine::Color theirs = colourAt(bar.SliderHpRezi->GetGameObject(), 0.6f);
    EXPECT_LT(theirs.r, 0.2f) << "the host's share fills only 35 percent";
}

TEST_F(ConstraintWidgets, ThePlayOptionListHidesItselfWithoutConstraintsAndFitsItsRows) {
    auto user = std::make_shared<User>();
    Global::SetUser(user);
    // The list gets just the album in Setup and takes the constraints from the global user, so
    // they have to be there before it runs.
    user->AlbumPlayConstraints = std::make_shared<const std::vector<Models::AlbumPlayConstraint>>(
        std::vector<Models::AlbumPlayConstraint>{WidgetConstraint("miss_count", 15)});
    engine::GameObject& root = uikit::MakeRect(*canvas, "List", {}, {600, 300});
    auto& list = root.AddComponent<ControlReziAlbumPlayConstraintPopupUI>();
    list.RectBG = &uikit::RectOf(uikit::MakeRect(root, "BG", {}, {600, 10}));
    list.RectLayout = &uikit::RectOf(uikit::MakeRect(root, "Layout", {}, {600, 120}));
    for (int i = 0; i < 2; ++i) list.ControlReziAlbumPlayConstraintItemList.push_back(&MakeRow(*list.RectLayout->GetGameObject().Parent(), "Row", {}));

    const Models::Album album(tests::ParsedJson(tests::nodes::Album({{"pk", 1}})));
    engine::TaskHandle setup = list.StartTask(list.Setup(album));
    ASSERT_TRUE(host.StepUntil([&] { return setup.IsDone(); }, 10));
    EXPECT_TRUE(root.ActiveSelf());
    EXPECT_EQ(Value(*list.ControlReziAlbumPlayConstraintItemList[0]), "15");
    // One constraint for two rows: the row left over is hidden instead of showing empty.
    EXPECT_FALSE(list.ControlReziAlbumPlayConstraintItemList[1]->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(list.RectBG->SizeDelta().x, 600.0f);
    // The background started 10 high and ends at 170, which is the layout's 120 plus 50. Its width
    // stays as it was.
    EXPECT_FLOAT_EQ(list.RectBG->SizeDelta().y, 170.0f);

    const Models::Album without(tests::ParsedJson(tests::nodes::Album({{"pk", 2}})));
    engine::TaskHandle hidden = list.StartTask(list.Setup(without));
    // An album without constraints finishes within a single step and turns off the root itself,
    // not just the rows.
    host.Step();
    EXPECT_TRUE(hidden.IsDone());
    EXPECT_FALSE(root.ActiveSelf());
}

}  // namespace
}  // namespace Tonvale::UI
