// The theme's sheet: the palette, the type scale, the button styles in their states, the panels and the
// other controls, built with the kit's builders as a template builds them and captured for docs/look.md.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/UiTestKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestHost.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "support/TestFolders.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/KitTemplates.h"

using namespace engine;
using namespace Tonvale::UI;

namespace {

struct Swatch {
    const char* name;
    Color colour;
};

// The order here is the order on the sheet, left to right. Fifteen chips at 80 apart fill the row
// from -600 to 590; with the ground ending at 640, another one would not fit.
const Swatch kSwatches[] = {{"Ink", Palette::Ink},       {"Night", Palette::Night}, {"Deep", Palette::Deep},   {"Raised", Palette::Raised},
                            {"Line", Palette::Line},     {"Mist", Palette::Mist},   {"Text", Palette::Text},   {"Faint", Palette::Faint},
                            {"Tide", Palette::Tide},     {"Bloom", Palette::Bloom}, {"Gold", Palette::Gold},   {"Mint", Palette::Mint},
                            {"Sky", Palette::Sky},       {"Ember", Palette::Ember}, {"Danger", Palette::Danger}};

// Lays out the whole sheet in SetUp and keeps pointers to the buttons whose colours the test
// measures later.
class ThemeSheet : public ::testing::Test {
protected:
    void SetUp() override {
        canvas = &uikit::MakeCanvas();
        // Made first so that it lies behind everything else; it covers the full 1280 x 720.
        ChildPanel("Ground", *canvas, {0, 0}, {1280, 720}, PanelStyle::Popup).color = Palette::Night;
        float x = -600;
        for (const Swatch& swatch : kSwatches) {
            GameObject& chip = ChildPanel(swatch.name, *canvas, {x + 34, 300}, {72, 48}, PanelStyle::Card).GetGameObject();
            // The card style gives the chip its shape; its colour is then replaced by the one on
            // show.
            chip.GetComponent<Image>()->color = swatch.colour;
            ChildText("Name", *canvas, {x + 34, 262}, {80, 22}, TextRole::Caption, Palette::Mist).SetText(swatch.name);
            x += 80;
        }
        // The numbers in these labels are written by hand, while the drawn size comes from
        // Theme::FontSize. A change to the type scale needs both.
        const std::pair<TextRole, const char*> roles[] = {{TextRole::Display, "Display 56"}, {TextRole::Title, "Title 36"},
                                                          {TextRole::Heading, "Heading 28"}, {TextRole::Body, "Body 22"},
                                                          {TextRole::Label, "Label 18"},     {TextRole::Caption, "Caption 15"}};
        float y = 200;
        for (const auto& [role, text] : roles) {
            CRichText& line = ChildText(text, *canvas, {-440, y}, {380, Theme::FontSize(role) * 1.5f}, role);
            line.alignment = TextAnchor::MiddleLeft;
            line.SetText(text);
            // The step shrinks with the font, so large and small lines keep a similar gap.
            y -= Theme::FontSize(role) * 1.2f + Spacing::M;
        }
        // The test picks buttons by their place in this list: 0 is Primary, 3 is Danger and 4 is
        // Gold. Insert new styles at the end or change those numbers too.
        const std::pair<ButtonStyle, const char*> styles[] = {{ButtonStyle::Primary, "Primary"}, {ButtonStyle::Secondary, "Secondary"},
                                                              {ButtonStyle::Quiet, "Quiet"},     {ButtonStyle::Danger, "Danger"},
                                                              {ButtonStyle::Gold, "Gold"},       {ButtonStyle::Play, "Play"}};
        y = 190;
        for (const auto& [style, name] : styles) {
            CButton& button = ChildButton(name, *canvas, {-60, y}, {200, 56}, "", style);
            // Turned off before the text is set, so that the style's name is drawn as written and
            // not taken for a key.
            button.GetGameObject().GetComponentInChildren<CRichText>()->m_IsLocalizationEntry = false;
            button.GetGameObject().GetComponentInChildren<CRichText>()->SetText(name);
            buttons.push_back(&button);
            // 56 of button and 12 of gap.
            y -= 68;
        }
        // Built like any primary button; the test holds a touch on it to bring out the pressed
        // state.
        pressed = &ChildButton("Pressed", *canvas, {170, 190}, {200, 56}, "", ButtonStyle::Primary);
        disabled = &ChildButton("Disabled", *canvas, {170, 122}, {200, 56}, "", ButtonStyle::Primary);
        disabled->SetInteractable(false);
        for (auto [button, text] : {std::pair{pressed, "Pressed"}, std::pair{disabled, "Disabled"}}) {
            auto* label = button->GetGameObject().GetComponentInChildren<CRichText>();
            label->m_IsLocalizationEntry = false;
            label->SetText(text);
        }
        const std::pair<PanelStyle, const char*> panels[] = {{PanelStyle::Screen, "Screen"}, {PanelStyle::Card, "Card"}, {PanelStyle::Inset, "Inset"},
                                                             {PanelStyle::Bar, "Bar"},       {PanelStyle::Glass, "Glass"}};
        x = 304;
        // Panels 68 wide at steps of 76, which leaves 8 between them.
        for (const auto& [style, name] : panels) {
            ChildPanel(name, *canvas, {x, 160}, {68, 90}, style);
            ChildText("Name", *canvas, {x, 100}, {76, 22}, TextRole::Caption, Palette::Mist).SetText(name);
            x += 76;
        }
        // Tabs, a check box, a slider, list rows, a badge and a field.
        const ControlLook tabOn = Theme::Look(ControlPart::TabOn), tabOff = Theme::Look(ControlPart::TabOff);
        Theme::ApplyFrame(uikit::MakeImage(*canvas, "TabOn", {250, 20}, {150, 44}), tabOn);
        Theme::ApplyFrame(uikit::MakeImage(*canvas, "TabOff", {410, 20}, {150, 44}), tabOff);
        // The labels come after their frames and so are drawn over them. Their colour is taken
        // from the tab's look, as an open and a closed tab may differ in it.
        ChildText("TabOnLabel", *canvas, {250, 20}, {150, 44}, TextRole::Label, tabOn.text).SetText("Open tab");
        ChildText("TabOffLabel", *canvas, {410, 20}, {150, 44}, TextRole::Label, tabOff.text).SetText("Other tab");
        Image& box = uikit::MakeImage(*canvas, "ToggleBox", {530, 20}, {44, 44});
        Theme::ApplyFrame(box, Theme::Look(ControlPart::ToggleBox));
        Image& mark = uikit::MakeImage(box.GetGameObject(), "Mark", {0, 0}, {34, 34});
        mark.SetSprite(Theme::Picture(Theme::Look(ControlPart::ToggleMark).frame));
        mark.color = Theme::Look(ControlPart::ToggleMark).fill;
        Image& track = uikit::MakeImage(*canvas, "SliderTrack", {380, -60}, {400, 20});
        Theme::ApplyFrame(track, Theme::Look(ControlPart::SliderTrack));
        // The track runs from -200 to 200 about its centre. A fill 280 wide centred at -60 covers
        // -200 to 80, or 70 percent, and the handle sits at 80 on its end. Move the two together.
        Image& fill = uikit::MakeImage(track.GetGameObject(), "Fill", {-60, 0}, {280, 20});
        Theme::ApplyFrame(fill, Theme::Look(ControlPart::SliderFill));
        Image& handle = uikit::MakeImage(track.GetGameObject(), "Handle", {80, 0}, {36, 36});
        handle.SetSprite(Theme::Picture(Theme::Look(ControlPart::SliderHandle).frame));
        Image& row = uikit::MakeImage(*canvas, "Row", {380, -140}, {400, 60});
        Theme::ApplyFrame(row, Theme::Look(ControlPart::Row));
        Image& chosen = uikit::MakeImage(*canvas, "RowChosen", {380, -212}, {400, 60});
        Theme::ApplyFrame(chosen, Theme::Look(ControlPart::Row));
        // A chosen row is the plain row with a ring of the same size over it, not a frame of its
        // own.
        Theme::ApplyFrame(uikit::MakeImage(chosen.GetGameObject(), "Ring", {0, 0}, {400, 60}), Theme::Look(ControlPart::RowSelected));
        ChildText("RowLabel", row.GetGameObject(), {0, 0}, {380, 60}, TextRole::Body).SetText("A list row");
        ChildText("RowChosenLabel", chosen.GetGameObject(), {0, 0}, {380, 60}, TextRole::Body).SetText("The chosen row");
        Image& badge = uikit::MakeImage(*canvas, "Badge", {590, -140}, {28, 28});
        Theme::ApplyFrame(badge, Theme::Look(ControlPart::Badge));
        ChildText("Count", badge.GetGameObject(), {0, 0}, {28, 28}, TextRole::Caption).SetText("3");
        Image& field = uikit::MakeImage(*canvas, "Field", {380, -290}, {400, 56});
        Theme::ApplyFrame(field, Theme::Look(ControlPart::Field));
        CRichText& fieldText = ChildText("FieldText", field.GetGameObject(), {0, 0}, {370, 56}, TextRole::Body, Theme::Look(ControlPart::Field).text);
        fieldText.alignment = TextAnchor::MiddleLeft;
        fieldText.SetText("A text field");
        ChildIcon("Icon", *canvas, {-600, -300}, {56, 56}, "sprite/icon/home_freeplay", Palette::Sky);
        // Runs one frame on the finished sheet before a test asks for screen positions.
        host.Step();
    }

    // Beside the label, halfway up.
    static Color CentreColour(const Texture& shot, const GameObject& object) {
        // 16 in from the left edge keeps clear of the centred label: a button that starts at 480
        // and is 200 wide is read at 496. Half the height avoids the lighter and darker ends of
        // the frame's shading.
        const Rect rect = TestHost::ScreenRect(object);
        return shot.GetPixel(static_cast<int32_t>(rect.x + 16), static_cast<int32_t>(rect.y + rect.height / 2));
    }

    TestHost host;
    GameObject* canvas = nullptr;
    // In the order of the styles list; the canvas owns the objects, these are plain pointers.
    std::vector<CButton*> buttons;
    CButton* pressed = nullptr;
    CButton* disabled = nullptr;
};

TEST_F(ThemeSheet, EveryLookHasItsPictureAndEveryStateShows) {
    for (std::string_view key : Theme::FrameKeys()) {
        SCOPED_TRACE(key);
        // The picture is used without a null check; one that could not be found is recognised by
        // its placeholder mark.
        EXPECT_FALSE(Theme::Picture(key)->IsPlaceholder());
    }
    // The touch stays down through the two frames and the capture; it is lifted only after the
    // picture is taken, with the same finger number, 3.
    host.PressTouch(TestHost::ScreenCentre(pressed->GetGameObject()), 3);
    host.Step(2);
    const std::string path = tests::TestFolders::Root() + "/look-sheet.png";
    // The colours below are read back from this file, so the test stops here if it cannot be
    // written.
    ASSERT_TRUE(ScreenCapture::CaptureScreenshot(path));
    // An extra copy for whoever sets the variable. Its result is not checked, so a bad folder does
    // not fail the test.
    if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR")) ScreenCapture::CaptureScreenshot(std::string(keep) + "/look-sheet.png");
    host.ReleaseTouch(TestHost::ScreenCentre(pressed->GetGameObject()), 3);
    auto shot = Texture::Load(path);
    ASSERT_TRUE(shot);
    // The primary button in its three states: pressed and disabled are darker than at rest, disabled the darkest.
    const Color normal = CentreColour(*shot, buttons[0]->GetGameObject());
    const Color down = CentreColour(*shot, pressed->GetGameObject());
    const Color off = CentreColour(*shot, disabled->GetGameObject());
    EXPECT_NEAR(normal.b, Palette::Tide.b, 0.1f);
    // Blue stands for brightness here: pressed must lose more than 0.1 against the button at rest,
    // and disabled must be lower still.
    EXPECT_LT(down.b, normal.b - 0.1f);
    EXPECT_LT(off.b, down.b);
    // Each style draws its own colour, shaded by its frame's light from above by at most a tenth.
    const Color danger = CentreColour(*shot, buttons[3]->GetGameObject());
    const Color gold = CentreColour(*shot, buttons[4]->GetGameObject());
    EXPECT_NEAR(danger.r, Palette::Danger.r, 0.1f);
    EXPECT_NEAR(danger.g, Palette::Danger.g, 0.1f);
    EXPECT_NEAR(gold.r, Palette::Gold.r, 0.1f);
    EXPECT_NEAR(gold.g, Palette::Gold.g, 0.1f);
    EXPECT_NEAR(gold.b, Palette::Gold.b, 0.1f);
}

}  // namespace

namespace {

// The pictures of the content: the icons, the item and currency icons, the ranks, the judgement words
// and the title's logo, each at its own shape in a cell; for docs/look.md.
TEST(ThemePictures, ASheetOfThePicturesShowsEachOneDrawn) {
    // This test has no fixture, so it makes its own host, ahead of the canvas.
    TestHost host;
    GameObject& canvas = uikit::MakeCanvas();
    ChildPanel("Ground", canvas, {0, 0}, {1280, 720}, PanelStyle::Popup).color = Palette::Night;
    // Keys are collected from the folders, so a new .svg joins the sheet by itself. A file
    // home_freeplay.svg in sprite/icon becomes "sprite/icon/home_freeplay". Subfolders are not
    // searched.
    std::vector<std::string> keys;
    for (const char* folder : {"sprite/icon", "sprite/itemicon", "sprite/rank", "sprite/gacha"})
        for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(TONVALE_CONTENT_DIR) / folder))
            if (entry.path().extension() == ".svg") keys.push_back(std::string(folder) + "/" + entry.path().stem().string());
    // A directory is listed in no fixed order; sorting gives each picture the same cell on every
    // machine.
    std::sort(keys.begin(), keys.end());
    int index = 0;
    for (const std::string& key : keys) {
        // Twenty to a row, 63 apart. Picture 45 falls in column 5 of row 2, at x = -600 + 315 =
        // -285 and y = 310 - 132 = 178.
        const float x = -600.0f + static_cast<float>(index % 20) * 63.0f;
        // Eight rows, 160 pictures, fit above the judgement words: row 7 is centred at -152, while
        // row 8 would be at -218 and run into the words at -230.
        const float y = 310.0f - static_cast<float>(index / 20) * 66.0f;
        // Icons of this folder are tinted with the text colour; the others get white, which leaves
        // their own colours as they are.
        const bool mono = key.starts_with("sprite/icon/");
        Image& icon = ChildIcon(key.c_str(), canvas, {x, y}, {52, 52}, key, mono ? Palette::Text : Color::White());
        // Does not stop the loop, so one run names every picture that lacks its file.
        EXPECT_FALSE(icon.GetSprite()->IsPlaceholder()) << key;
        ++index;
    }
    const char* words[] = {"sprite/play/judge_perfect", "sprite/play/judge_great", "sprite/play/judge_good", "sprite/play/judge_miss",
                           "sprite/play/judge_fast", "sprite/play/judge_slow"};
    float x = -520;
    for (const char* word : words) {
        ChildIcon(word, canvas, {x, -230}, {190, 50}, word);
        // Words 190 wide with a gap of 10; the six span -615 to 575.
        x += 200;
    }
    // The words end at -255 and the logo, 86 high, starts at -257, so there is no room to move it
    // up.
    ChildIcon("Logo", canvas, {-330, -300}, {300, 86}, "sprite/title/logo");
    ChildIcon("Digits", canvas, {200, -300}, {400, 56}, "sprite/play/combo_digits");
    // Lets a frame run with all the pictures in place before the capture.
    host.Step();
    const std::string path = tests::TestFolders::Root() + "/look-pictures.png";
    ASSERT_TRUE(ScreenCapture::CaptureScreenshot(path));
    if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR")) ScreenCapture::CaptureScreenshot(std::string(keep) + "/look-pictures.png");
}

}  // namespace
