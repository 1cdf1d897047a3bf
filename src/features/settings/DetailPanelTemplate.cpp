/*
 * Builds the detail settings panel in code: a group with four tabs, a page of controls for each
 * tab, and a developer group on the last page. BuildDetailPanelControls adds the
 * ControlPanelDetailSettingUI component, and the helpers above it make the widgets whose addresses
 * go into that component's fields. The code makes, places and themes objects but attaches no click
 * or change handlers. Parents have to be made before their children, and lists such as
 * ButtonOptionUI and RectOptionUI are filled in page order, so that one index means the same page
 * in each of them.
 */
#include "features/settings/DetailPanelTemplate.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>
#include <string_view>
#include <tuple>

#include "engine/anim/Animation.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "features/settings/ControlPanelDetailSetting.h"
#include "features/settings/ControlPanelDetailSettingUI.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/KitTemplates.h"
#include "ui/kit/theme/Theme.h"

namespace Tonvale::UI {

namespace {

// Base of the buttons, sliders and toggles below. It hands back the image rather than the object,
// and callers reach the object through GetGameObject() to add the control beside the image.
engine::Image& DetailImage(const char* name, engine::GameObject& parent, engine::Vector2 at, engine::Vector2 size, engine::Color color) {
    engine::Image& image = Child(name, parent, at, size).AddComponent<engine::Image>();
    image.color = color;
    return image;
}

// A button with its label; the caller fills the label.
CButton& DetailButtonFace(const char* name, engine::GameObject& parent, engine::Vector2 at, engine::Vector2 size, CRichText*& label) {
    engine::Image& face = DetailImage(name, parent, at, size, engine::Color::White());
    auto& button = face.GetGameObject().AddComponent<CButton>();
    // The label is 8 units narrower than the face, which keeps the text off the edges: a tab 96
    // wide gets a label 88 wide.
    label = &ChildText("Label", face.GetGameObject(), {0, 0}, {size.x - 8, size.y}, 18);
    Theme::ApplyButton(button, face, label, ButtonStyle::Secondary);
    return button;
}

// A player's button, labelled by a localisation key.
CButton& DetailButton(const char* name, engine::GameObject& parent, engine::Vector2 at, engine::Vector2 size, std::string_view labelKey) {
    CRichText* label = nullptr;
    CButton& button = DetailButtonFace(name, parent, at, size, label);
    // A translation can be longer than the button, so the localised label goes through SizedToFit;
    // the developer labels, whose words are fixed, do without it.
    SizedToFit(Localized(*label, labelKey), 10);
    return button;
}

// A button of the developer group, which store builds do not show, labelled by its own words.
CButton& DeveloperButton(const char* name, engine::GameObject& parent, engine::Vector2 at, engine::Vector2 size, std::string_view words) {
    CRichText* label = nullptr;
    CButton& button = DetailButtonFace(name, parent, at, size, label);
    label->SetText(std::string(words));
    return button;
}

// A titled slider row with its value label on the right.
engine::Slider& DetailSlider(const char* name, engine::GameObject& page, float y, std::string_view titleKey, engine::Ref<CRichText>& label) {
    // Positions are centres, so the title covers x -205 to -55, the track -50 to 130 and the value
    // label 140 to 200. Widening one part means moving its neighbours.
    SizedToFit(Localized(ChildText("Title", page, {-130, y}, {150, 36}, 18), titleKey), 10);
    engine::Image& track = DetailImage(name, page, {40, y}, {180, 20}, engine::Color::White());
    auto& slider = track.GetGameObject().AddComponent<engine::Slider>();
    engine::Image& fill = DetailImage("Fill", track.GetGameObject(), {0, 0}, {180, 20}, engine::Color::White());
    // The fill follows the size of the track from here on, not the 180 by 20 it was made with.
    engine::RectTransformOf(fill.GetGameObject())->Stretch();
    Theme::ApplySlider(track, fill, nullptr);
    slider.fillRect = engine::RectTransformOf(fill.GetGameObject());
    slider.targetGraphic = &track;
    // The label stays without text here. Writing it through the parameter means that one call
    // fills two fields of the UI component, the slider's and its value label's.
    label = &ChildText("Value", page, {170, y}, {60, 36}, 18);
    return slider;
}

// A toggle with its title beside it; the caller fills the title.
engine::Toggle& DetailToggleFace(const char* name, engine::GameObject& page, engine::Vector2 at, CRichText*& title) {
    engine::Image& box = DetailImage(name, page, at, {36, 36}, engine::Color::White());
    auto& toggle = box.GetGameObject().AddComponent<engine::Toggle>();
    // The mark is 28 wide in a box of 36, which leaves a border of 4 on each side.
    engine::Image& mark = DetailImage("Check", box.GetGameObject(), {0, 0}, {28, 28}, engine::Color::White());
    Theme::ApplyToggle(toggle, box, mark);
    // The title's centre lies 100 to the right of the box. For a box at x -180 the title covers
    // -155 to -5, which ends just before the second column's box, centred on 20, begins at 2.
    title = &ChildText("Title", page, {at.x + 100, at.y}, {150, 36}, 16);
    return toggle;
}

// A player's toggle, titled by a localisation key.
engine::Toggle& DetailToggle(const char* name, engine::GameObject& page, engine::Vector2 at, std::string_view titleKey) {
    CRichText* title = nullptr;
    engine::Toggle& toggle = DetailToggleFace(name, page, at, title);
    SizedToFit(Localized(*title, titleKey), 10);
    return toggle;
}

// A toggle of the developer group, titled by its own words (none for a bare check box).
engine::Toggle& DeveloperToggle(const char* name, engine::GameObject& page, engine::Vector2 at, std::string_view words) {
    CRichText* title = nullptr;
    engine::Toggle& toggle = DetailToggleFace(name, page, at, title);
    // Empty words still make the title object, so a bare check box has the same children as a
    // titled one.
    title->SetText(std::string(words));
    return toggle;
}

// The developer group's cheat list button and its two sub-groups: the exhibition sticker slots, and the
// graphics quality.
void BuildDetailCheatGroups(::ControlPanelDetailSettingUI& ui, engine::GameObject& cheat) {
    // The buttons are 110 wide and 120 apart, which leaves gaps of 10; the two check boxes stand
    // in a column to their right.
    ui.ButtonCheatManager = &DeveloperButton("ButtonCheatManager", cheat, {-150, -100}, {110, 32}, "CHEATS");
    ui.ButtonCheat1 = &DeveloperButton("ButtonCheat1", cheat, {-30, -100}, {110, 32}, "STICKERS");
    ui.ButtonCheat2 = &DeveloperButton("ButtonCheat2", cheat, {90, -100}, {110, 32}, "GRAPHICS");
    ui.ButtonDeveloperScene = &DeveloperButton("ButtonDeveloperScene", cheat, {-150, -140}, {110, 32}, "TOOLS");
    ui.ToggleCheat1 = &DeveloperToggle("ToggleCheat1", cheat, {180, -100}, "");
    ui.ToggleCheat2 = &DeveloperToggle("ToggleCheat2", cheat, {180, -140}, "");
    // Both sub-groups start closed.
    ui.ToggleCheat1->SetIsOnWithoutNotify(false);
    // The off state matches the SetActive(false) that RectCheat1 and RectCheat2 get below. Change
    // them together, or a check box will disagree with its sub-group from the start.
    ui.ToggleCheat2->SetIsOnWithoutNotify(false);
    // Both sub-groups get the same place and size, so if the two are active at once they lie over
    // each other.
    engine::GameObject& stickers = Child("RectCheat1", cheat, {0, -200}, {420, 80});
    ui.RectCheat1 = engine::RectTransformOf(stickers);
    ui.ButtonSaveUserStickerFestival = &DeveloperButton("ButtonSaveUserStickerFestival", stickers, {-150, 0}, {100, 32}, "SAVE");
    // The slots stand at x -50, 10, 70 and 130. Object names count from 0 and labels from 1, so
    // the list's entry 0 is the button that reads "1".
    for (int i = 0; i < 4; ++i)
        ui.ButtonLoadUserStickerFestival.emplace_back(&DeveloperButton(engine::Format("ButtonLoadUserStickerFestival{0}", i).c_str(), stickers,
                                                                    {-50.0f + 60.0f * static_cast<float>(i), 0}, {52, 32},
                                                                    std::to_string(i + 1)));
    stickers.SetActive(false);
    engine::GameObject& graphics = Child("RectCheat2", cheat, {0, -200}, {420, 80});
    ui.RectCheat2 = engine::RectTransformOf(graphics);
    ui.ToggleVsync = &DeveloperToggle("ToggleVsync", graphics, {-190, 20}, "VSYNC");
    ui.ToggleFullscreen = &DeveloperToggle("ToggleFullscreen", graphics, {-190, -20}, "FULL");
    ui.ToggleAnisotropicFiltering = &DeveloperToggle("ToggleAnisotropicFiltering", graphics, {-60, -20}, "ANISO");
    // Each entry holds the addresses of two fields, the text used both as object name and as
    // label, and the x position. The loop writes the new controls through those addresses, so a
    // further choice needs just one more entry and a free place.
    const std::tuple<engine::Ref<CButton>*, engine::Ref<engine::Toggle>*, const char*, float> samples[] = {
        {&ui.ButtonAntiAliasingNone, &ui.ToggleAntiAliasingNone, "AA 0", -40.0f},
        {&ui.ButtonAntiAliasingX2, &ui.ToggleAntiAliasingX2, "AA 2", 60.0f},
        {&ui.ButtonAntiAliasingX4, &ui.ToggleAntiAliasingX4, "AA 4", 160.0f}};
    for (const auto& [button, toggle, label, x] : samples) {
        *button = &DeveloperButton(label, graphics, {x, 20}, {80, 32}, label);
        // Shows the choice; the button takes the tap.
        engine::Toggle& mark = DeveloperToggle("Toggle", (*button)->GetGameObject(), {30, 0}, "");
        mark.SetInteractable(false);
        // DetailToggleFace adds the toggle to the object that already carries the box image, so
        // this lookup finds that image.
        mark.GetGameObject().GetComponent<engine::Image>()->raycastTarget = false;
        *toggle = &mark;
    }
    graphics.SetActive(false);
}

}  // namespace

// Call it once for a panel: each call adds another UI component and another full set of children,
// and points panel.UI at the newest.
void BuildDetailPanelControls(ControlPanelDetailSetting& panel) {
    engine::GameObject& root = panel.GetGameObject();
    auto& ui = root.AddComponent<::ControlPanelDetailSettingUI>();
    // The link is set while the component's fields are still empty, so they should not be read
    // through panel.UI until this function has returned.
    panel.UI = &ui;

    engine::GameObject& group = Child("CTR_SETTING_OPTIONUIROOT", root, {0, 0}, {440, 580});
    auto& animation = group.AddComponent<engine::Animation>();
    // The clip's one curve takes localScale.x from 0 at the start to 1 at 0.25, which is also the
    // clip's length, so the group unfolds sideways while its height stays the same.
    animation.AddClip(engine::AnimationClip::FromJson(
        R"({"name": "CTR_SETTING_OPTIONUIROOT", "length": 0.25, "curves": [{"path": "", "type": "Transform", "property": "localScale.x", "keys": [[0, 0], [0.25, 1]]}]})"));
    auto& controller = group.AddComponent<::AnimationController>();
    // The controller gets its animation by this reference, so the animation is made first.
    controller.animationSelf = &animation;
    ui.AnimationUiContorller.emplace_back(&controller);
    ui.RectOptionUiRoot = engine::RectTransformOf(group);

    // A page's tab is marked by the accent chip under it; each page has its own picture beside its title.
    ui.SpriteButtonOn = Theme::Picture("sprite/ui/chip_on");
    // The two pictures are just kept here. The chips made in the loop below get no sprite in this
    // function, because which one fits depends on the open page.
    ui.SpriteButtonOff = Theme::Picture("sprite/ui/chip_off");
    constexpr std::string_view kPageNames[] = {"popup.livecontrol.panel", "popup.livecontrol.sound", "popup.livecontrol.visual",
                                               "popup.livecontrol.altitude"};
    // Runs parallel to kPageNames, in page order: geometry, sound, visual effects, play options.
    // To move a page, change both arrays and the pages[] indices further down.
    constexpr std::string_view kPageIcons[] = {"sprite/icon/field", "sprite/icon/hitsound", "sprite/icon/customize", "sprite/icon/settings"};
    for (int i = 0; i < 4; ++i) {
        // The tab centres come out at x -156, -52, 52 and 156. At 96 wide they leave gaps of 8 and
        // reach from -204 to 204, inside the group's 440.
        const engine::Vector2 at{-156.0f + 104.0f * static_cast<float>(i), 250};
        CButton& button = DetailButton(engine::Format("ButtonOptionUI{0}", i).c_str(), group, at, {96, 44}, kPageNames[i]);
        ui.ButtonOptionUI.emplace_back(&button);
        // The chip is 6 high and centred at y -27, so it covers -30 to -24, just under the tab's
        // lower edge at -22.
        CImage& bg = Child("ImageOptionUiBG", button.GetGameObject(), {0, -27}, {80, 6}).AddComponent<CImage>();
        bg.type = engine::Image::Type::Sliced;
        // The chip is a child of the button but mere decoration, so it takes no part in finding
        // what was tapped.
        bg.raycastTarget = false;
        ui.ImageOptionUiBG.emplace_back(&bg);
        ui.SpriteOptionUi.push_back(Theme::Picture(kPageIcons[i]));
    }
    // The icon gets no sprite and the title beside it no text here, since both change with the
    // open page; SpriteOptionUi holds the icons by page index.
    CImage& icon = Child("ImageCurrentOptionIcon", group, {-190, 200}, {32, 32}).AddComponent<CImage>();
    icon.preserveAspect = true;
    icon.color = Palette::Sky;
    icon.raycastTarget = false;
    ui.ImageCurrentOptionIcon = &icon;
    ui.LabelCurrentOptionTitle = &ChildText("LabelCurrentOptionTitle", group, {0, 200}, {320, 40}, 22);

    // Local shortcuts to the page objects, used while the controls are placed; the lasting
    // references are those in RectOptionUI.
    std::vector<engine::GameObject*> pages;
    for (int i = 0; i < 4; ++i) {
        // A page covers y -220 to 180. That is the room between the title row, whose lower edge is
        // at 180, and the hide button, whose upper edge is at -240. No page is switched off here.
        engine::GameObject& page = Child(engine::Format("RectOptionUI{0}", i).c_str(), group, {0, -20}, {420, 400});
        ui.RectOptionUI.emplace_back(engine::RectTransformOf(page));
        pages.push_back(&page);
    }
    // Panel geometry and play options.
    engine::GameObject& geometry = *pages[0];
    // Slider rows are 50 apart. No range or starting value is set in this function, so the sliders
    // have to be given both before they show a setting.
    ui.SliderPanelWidth = &DetailSlider("SliderPanelWidth", geometry, 160, "popup.livecontrol.width", ui.LabelPanelWidthValue);
    ui.SliderVisualGradeLine = &DetailSlider("SliderVisualGradeLine", geometry, 110, "popup.livecontrol.gradeline", ui.LabelVisualGradeLineValue);
    ui.SliderSystemGradeLine = &DetailSlider("SliderSystemGradeLine", geometry, 60, "popup.livecontrol.judgeline", ui.LabelSystemGradeLineValue);
    ui.ButtonPanelReset = &DetailButton("ButtonPanelReset", geometry, {120, 10}, {140, 40}, "popup.livecontrol.reset");
    ui.LabelNoteSpeed = &ChildText("LabelNoteSpeed", geometry, {-130, -40}, {120, 40}, 20);
    ui.ButtonNoteSpeed = &DetailButton("ButtonNoteSpeed", geometry, {20, -40}, {140, 40}, "popup.livecontrol.speed");
    ui.ButtonSync = &DetailButton("ButtonSync", geometry, {-100, -100}, {160, 40}, "popup.livecontrol.sync");
    ui.ButtonTutorial = &DetailButton("ButtonTutorial", geometry, {100, -100}, {160, 40}, "popup.livecontrol.tutorial");
    // The track covers y -160 to -140 and so stays clear of the sync and tutorial buttons, which
    // end at -120.
    ui.SliderPanelPosition = &DetailSlider("SliderPanelPosition", geometry, -150, "popup.livecontrol.position", ui.LabelPanelPostion);
    // Sound.
    engine::GameObject& sound = *pages[1];
    ui.SliderGameSound = &DetailSlider("SliderGameSound", sound, 160, "popup.livecontrol.music", ui.LabelGameSoundValue);
    ui.SliderPlaySe = &DetailSlider("SliderPlaySe", sound, 110, "popup.livecontrol.hitsound", ui.LabelPlaySE);
    ui.SliderVibrate = &DetailSlider("SliderVibrate", sound, 60, "popup.livecontrol.vibrate", ui.LabelVibrateValue);
    ui.SliderVibrateLong = &DetailSlider("SliderVibrateLong", sound, 10, "popup.livecontrol.vibratehold", ui.LabelVibrateLongValue);
    ui.ButtonSoundReset = &DetailButton("ButtonSoundReset", sound, {120, -40}, {140, 40}, "popup.livecontrol.reset");
    // Visual effects.
    engine::GameObject& visual = *pages[2];
    ui.SliderPanelBaseAlpah = &DetailSlider("SliderPanelBaseAlpah", visual, 160, "popup.livecontrol.panelalpha", ui.LabelPanelBaseAlpahValue);
    // Each entry names the field to fill, the object's name and the localisation key of the title.
    // The order of the entries decides their places on the page.
    const std::tuple<engine::Ref<engine::Toggle>*, const char*, const char*> effects[] = {
        {&ui.TogglePanelLaser, "LASER", "popup.livecontrol.laser"},
        {&ui.TogglePanelLight, "LANE LIGHT", "popup.livecontrol.lanelight"},
        {&ui.ToggleHitEffect, "HIT EFFECT", "popup.livecontrol.hiteffect"},
        {&ui.ToggleBackgroundEffect, "BACKGROUND", "popup.livecontrol.background"},
        {&ui.TogglePanelAstralline, "LINE", "popup.livecontrol.line"},
        {&ui.ToggleFancyEffect, "PULSE", "popup.livecontrol.pulse"}};
    for (size_t i = 0; i < std::size(effects); ++i) {
        // Two columns, filled row by row: an even index goes left and an odd one right, and the
        // whole-number division i / 2 gives the row. For i = 3 that is x 20 and y 100 - 50 * 1 =
        // 50. The first row starts at 100 to leave room for the slider at 160.
        const engine::Vector2 at{i % 2 == 0 ? -180.0f : 20.0f, 100.0f - 50.0f * static_cast<float>(i / 2)};
        const auto& [toggle, name, key] = effects[i];
        *toggle = &DetailToggle(name, visual, at, key);
    }
    // Play options and the developer group.
    engine::GameObject& options = *pages[3];
    const std::tuple<engine::Ref<engine::Toggle>*, const char*, const char*> plays[] = {
        {&ui.ToggleShowPlusMinus, "PLUS MINUS", "popup.livecontrol.plusminus"},
        {&ui.ToggleShowPageSpeed, "PAGE SPEED", "popup.livecontrol.pagespeed"},
        {&ui.ToggleSideTouch, "SIDE TOUCH", "popup.livecontrol.sidetouch"},
        {&ui.ToggleTouchEffect, "TOUCH EFFECT", "popup.livecontrol.toucheffect"},
        {&ui.ToggleIngameAction, "ACTION", "popup.livecontrol.action"}};
    for (size_t i = 0; i < std::size(plays); ++i) {
        // The same grid as on the visual page, but starting at 160, as no slider stands above it.
        const engine::Vector2 at{i % 2 == 0 ? -180.0f : 20.0f, 160.0f - 50.0f * static_cast<float>(i / 2)};
        const auto& [toggle, name, key] = plays[i];
        *toggle = &DetailToggle(name, options, at, key);
    }
    // The five toggles above end with i = 4 at x -180 and y 160 - 50 * 2 = 60, and this one takes
    // the free cell beside it. A sixth entry in plays would land on this same spot.
    ui.TogglePanelVertical = &DetailToggle("TogglePanelVertical", options, {20, 60}, "popup.livecontrol.vertical");
    ui.ButtonKeyboardSetting = &DetailButton("ButtonKeyboardSetting", options, {-100, 10}, {160, 40}, "popup.livecontrol.keyboard");
    // As a child of the options page, the developer group can be seen only while that page is
    // active too.
    engine::GameObject& cheat = Child("RectCheat", options, {0, -110}, {420, 160});
    ui.RectCheat = engine::RectTransformOf(cheat);
    const std::pair<engine::Ref<engine::Toggle>*, const char*> developer[] = {{&ui.ToggleAuto, "AUTO"},
                                                                              {&ui.ToggleArcade, "ARCADE"},
                                                                              {&ui.ToggleIsTouchPanel, "TOUCH PANEL"},
                                                                              {&ui.ToggleAutoClear, "AUTO CLEAR"},
                                                                              {&ui.ToggleSaveResultToCSV, "CSV"}};
    for (size_t i = 0; i < std::size(developer); ++i) {
        // Rows are 40 apart here. The last toggle, i = 4, lands at x -180 and y 60 - 40 * 2 = -20,
        // above the time scale row at -60.
        const engine::Vector2 at{i % 2 == 0 ? -180.0f : 20.0f, 60.0f - 40.0f * static_cast<float>(i / 2)};
        *developer[i].first = &DeveloperToggle(developer[i].second, cheat, at, developer[i].second);
    }
    ui.ButtonTimeScale = &DeveloperButton("ButtonTimeScale", cheat, {120, -60}, {120, 36}, "TIME");
    ui.LabelTimeScale = &ChildText("LabelTimeScale", cheat, {-40, -60}, {160, 36}, 16);
    BuildDetailCheatGroups(ui, cheat);
    // The group starts hidden with everything in it and appears once RectCheat is activated. The
    // sub-groups keep their own closed state when that happens.
    cheat.SetActive(false);

    // The hide button folds away with the panel's controls; the show button stands outside them, so it
    // stays while they are hidden, and is itself hidden until then.
    ui.ButtonHideUI = &DetailButton("ButtonHideUI", group, {170, -260}, {90, 40}, "popup.livecontrol.hideui");
    // The group sits at {0, 0} in the root, so the same offset puts this button exactly where the
    // hide button is.
    ui.ButtonShowUI = &DetailButton("ButtonShowUI", root, {170, -260}, {90, 40}, "popup.livecontrol.showui");
}

}  // namespace Tonvale::UI
