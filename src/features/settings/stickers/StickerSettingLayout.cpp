/*
 * Builds the sticker panel's object tree in code and wires each part to the panel's fields. Build
 * makes the catalogue view first, then the editor with its drag frame, sliders, handles and layer
 * list. Some steps rely on fields set by earlier ones, so the order of the builder calls matters.
 * The other public functions fill the roots of the three templates that the panel clones: a
 * catalogue entry, a layer row and a touch target. Nothing here handles input; the builders create
 * objects, hide those that start hidden, and store references.
 */
#include "features/settings/stickers/StickerSettingLayout.h"

#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/Animation.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/render/Color.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "features/settings/stickers/ControlStickerOptions.h"
#include "features/settings/stickers/ControlStickerParts.h"
#include "features/settings/stickers/ControlStickerSetting.h"
#include "features/settings/stickers/ControlStickerSettingUI.h"
#include "play/field/view/ControlIngamePanel.h"
#include "ui/kit/deco/ImageFlicker.h"
#include "ui/kit/screen/RectRebuildLayout.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/KitTemplates.h"
#include "ui/kit/theme/Theme.h"

namespace Tonvale::UI {

namespace {


engine::Image& StickerLayoutImage(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                                  engine::Color color) {
    auto& image = Child(name, parent, position, size).AddComponent<engine::Image>();
    image.color = color;
    return image;
}

// A button in the theme labelled with the text of `labelKey` (none when empty).
CButton& StickerLayoutButton(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size, const char* labelKey) {
    CButton& button = ChildButton(name, parent, position, size, labelKey, ButtonStyle::Secondary);
    // The text is looked up among the children, so a button that has none is simply left as it is.
    if (auto* text = button.GetGameObject().GetComponentInChildren<CRichText>()) {
        text->fontSize = 20;
        SizedToFit(*text, 10);
    }
    return button;
}

// A button marked with a symbol, the same in every language.
CButton& StickerSymbolButton(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size, const char* symbol) {
    // Passing no label key keeps the symbol from being tied to a localised text.
    CButton& button = StickerLayoutButton(name, parent, position, size, "");
    if (auto* text = button.GetGameObject().GetComponentInChildren<CRichText>()) text->SetText(symbol);
    return button;
}

// A mark over an entry that takes no taps, hidden until shown: a picture of the content, tinted.
engine::RectTransform* StickerLayoutMark(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                                         std::string_view picture, engine::Color color) {
    return engine::RectTransformOf(ChildMark(name, parent, position, size, picture, color).GetGameObject());
}

engine::RectTransform& StickerLayoutStretched(engine::GameObject& parent, const char* name) {
    // Created with no size of its own, as Stretch then makes it fill the parent.
    engine::RectTransform& rect = *engine::RectTransformOf(Child(name, parent, {0, 0}, {0, 0}));
    rect.Stretch();
    return rect;
}

// A horizontal slider from 0 to 1 with its fill and handle, and its value label beside it.
engine::Slider& StickerLayoutSlider(const char* name, engine::GameObject& parent, float y, engine::Ref<CRichText>& label,
                                    engine::Ref<engine::Image>& background) {
    // The track spans x from -180 to 120 and the label from 125 to 205, so the two stand side by
    // side with a gap of 5.
    engine::Image& track = StickerLayoutImage(name, parent, {-30, y}, {300, 24}, engine::Color::White());
    // Handed back so that the caller can collect the tracks, which the panel keeps in a list.
    background = &track;
    auto& slider = track.GetGameObject().AddComponent<engine::Slider>();
    engine::GameObject& fillArea = StickerLayoutStretched(track.GetGameObject(), "Fill Area").GetGameObject();
    engine::Image& fill = StickerLayoutImage("Fill", fillArea, {0, 0}, {0, 0}, engine::Color::White());
    engine::RectTransformOf(fill.GetGameObject())->Stretch();
    // The slider moves the fill and the handle through these rectangles. Both sit in stretched
    // areas, so their travel follows the size of the track.
    slider.fillRect = engine::RectTransformOf(fill.GetGameObject());
    engine::GameObject& handleArea = StickerLayoutStretched(track.GetGameObject(), "Handle Slide Area").GetGameObject();
    engine::Image& handle = StickerLayoutImage("Handle", handleArea, {0, 0}, {36, 36}, engine::Color::White());
    Theme::ApplySlider(track, fill, &handle, Palette::Gold);
    // The handle lets touches through to the track, which carries the slider, so a drag begins
    // there wherever it lands.
    handle.raycastTarget = false;
    slider.handleRect = engine::RectTransformOf(handle.GetGameObject());
    slider.targetGraphic = &handle;
    label = &ChildText("Label", parent, {165, y}, {80, 36}, 22);
    return slider;
}

// A vertical section of the layer list that stacks its rows.
engine::RectTransform& StickerLayerSection(const char* name, engine::GameObject& content) {
    // The height starts at 0 because the fitter below takes it from the rows.
    engine::GameObject& section = Child(name, content, {0, 0}, {380, 0});
    auto& layout = section.AddComponent<engine::VerticalLayoutGroup>();
    layout.spacing = 4.0f;
    // The group places the rows but leaves their size alone, so they keep the 320 by 40 of their
    // template. Three rows with the spacing of 4 need 3 * 40 + 2 * 4 = 128 in height.
    layout.childControlWidth = layout.childControlHeight = false;
    layout.childForceExpandWidth = layout.childForceExpandHeight = false;
    auto& fitter = section.AddComponent<engine::ContentSizeFitter>();
    fitter.verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    return *engine::RectTransformOf(section);
}

// An option button with its icon, both tinted by the mode: white while it is off, the chosen colour while on.
CButton& StickerOptionButton(const char* name, engine::GameObject& parent, engine::Vector2 position, const char* labelKey,
                             std::string_view iconKey, engine::Ref<engine::Image>& face, engine::Ref<engine::Image>& icon) {
    CButton& button = StickerLayoutButton(name, parent, position, {90, 48}, labelKey);
    // The face is used unchecked on the next statement, so the button made above has to carry an
    // image.
    face = button.GetGameObject().GetComponent<engine::Image>();
    // The card-coloured chip under the tint, so the white label and icon read in both modes.
    face->SetSprite(Theme::Picture("sprite/ui/chip_off"));
    if (auto* text = button.GetGameObject().GetComponentInChildren<CRichText>()) {
        // Makes room for the icon: the text now spans x from -18 to 42, and the icon from -41 to
        // -19, both inside the button's half width of 45.
        engine::RectTransformOf(text->GetGameObject())->SetAnchoredPosition({12, 0});
        engine::RectTransformOf(text->GetGameObject())->SetSizeDelta({60, 48});
    }
    icon = &ChildIcon("Icon", button.GetGameObject(), {-30, 0}, {22, 22}, iconKey);
    return button;
}

// A handle of the sticker controller that the player drags: a themed face with its picture.
engine::GameObject& StickerHandle(const char* name, engine::GameObject& parent, engine::Vector2 position, std::string_view iconKey) {
    engine::Image& face = StickerLayoutImage(name, parent, position, {90, 90}, engine::Color::White());
    Theme::ApplyFrame(face, Theme::Look(ButtonStyle::Secondary));
    ChildIcon("Icon", face.GetGameObject(), {0, 0}, {54, 54}, iconKey, Palette::Gold);
    // Returns the object that has the face, so the caller's drag component sits on the same object
    // that receives the touch.
    return face.GetGameObject();
}

void BuildPanelMode(ControlStickerSetting& panel, engine::GameObject& root) {
    engine::GameObject& group = StickerLayoutStretched(root, "CTR_SETTING_STICKERITEM").GetGameObject();
    // The clip is named after entry 0 of AnimationUiTypeNames and its controller becomes the first
    // added here, which keeps the list and the names in step.
    panel.AnimationUiList.emplace_back(&StickerSettingLayout::FadeAnimated(group, ControlStickerSetting::AnimationUiTypeNames[0], 0.2f));
    for (int i = 0; i < 3; ++i) {
        // The presets stand at x = -160, -80 and 0, each 70 wide, with gaps of 10. They are
        // numbered 1 to 3 on screen but have the indices 0 to 2 in the lists.
        CButton& preset = StickerLayoutButton(engine::Format("ButtonPreset{0}", i).c_str(), group, {-160.0f + 80.0f * static_cast<float>(i), 255},
                                              {70, 48}, "");
        ChildText("Number", preset.GetGameObject(), {0, 0}, {70, 48}, 24).SetText(std::to_string(i + 1));
        // Both lists grow together, so one preset index finds the button and its image.
        panel.ButtonPresetList.emplace_back(&preset);
        panel.ImageButtonPresetList.emplace_back(preset.GetGameObject().GetComponent<engine::Image>());
    }
    // The chosen preset and a save that has something to save wear the accent chip.
    panel.SpritePresetSelected = Theme::Picture("sprite/ui/chip_on");
    panel.SpritePresetUnSelected = Theme::Picture("sprite/ui/chip_off");
    panel.SpriteCanSave = Theme::Picture("sprite/ui/chip_on");
    panel.SpriteCanNotSave = Theme::Picture("sprite/ui/chip_off");
    CButton& save = StickerLayoutButton("ButtonSavePreset", group, {160, 255}, {100, 48}, "popup.sticker.save");
    panel.ButtonSavePreset = &save;
    panel.ImageButtonSavePreset = save.GetGameObject().GetComponent<engine::Image>();
    panel.LabelUserUsed = &ChildText("LabelUserUsed", group, {0, 205}, {200, 36}, 22);
    panel.ButtonFilter = &StickerLayoutButton("ButtonFilter", group, {-160, 205}, {100, 40}, "popup.sticker.filter");
    panel.ButtonDeleteAllSlot = &StickerLayoutButton("ButtonDeleteAllSlot", group, {160, 205}, {100, 40}, "popup.sticker.clear");
    engine::ScrollRect& catalogue = ChildScrollView("ScrollSticker", group, {0, -35}, {420, 420});
    auto& grid = catalogue.content->GetGameObject().AddComponent<engine::GridLayoutGroup>();
    // Four columns need 4 * 96 + 3 * 8 = 408, which fits the 420 of the scroll view. A wider cell
    // or another column would have to be weighed against that width.
    grid.cellSize = {96, 96};
    grid.spacing = {8, 8};
    grid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 4;
    panel.scrollviewSticker = &catalogue;
    panel.ButtonHidePreviewAllUI = &StickerLayoutButton("ButtonHidePreviewAllUI", group, {175, -265}, {80, 40}, "popup.livecontrol.hideui");
    // Placed exactly over the hide button but parented to the root, so it can stay visible while
    // the group is hidden.
    panel.ButtonShowPreviewAllUI = &StickerLayoutButton("ButtonShowPreviewAllUI", root, {175, -265}, {80, 40}, "popup.livecontrol.showui");

    // This instance serves as the pattern that the catalogue copies for new entries. It is kept
    // inactive so it does not show up itself, which is why the copies are activated after cloning.
    // If the template is not registered, the field stays empty and no entries are created.
    engine::Ref<engine::GameObject> entry = engine::TemplateRegistry::Main().Instantiate(StickerSettingLayout::PreviewItemTemplate, &root);
    if (entry) {
        entry->SetActive(false);
        panel.TemplateStickerPreviewItem = entry->GetComponent<ControlStickerPreviewItem>();
    }
    engine::Ref<engine::GameObject> target = engine::TemplateRegistry::Main().Instantiate(StickerSettingLayout::AddButtonTemplate, &root);
    if (target) {
        target->SetActive(false);
        panel.TemplateControlStickerAddButton = target->GetComponent<ControlStickerAddButton>();
    }
}

void BuildSimpleOptions(ControlStickerSetting& panel, engine::GameObject& editor) {
    engine::GameObject& simple = Child("RectOptionSimple", editor, {0, 70}, {420, 220});
    panel.RectOptionSimple = engine::RectTransformOf(simple);
    auto& ui = simple.AddComponent<::ControlStickerSettingUI>();
    // BuildControllerOptions writes its delete and save buttons through this pointer, so the
    // simple options have to be built first.
    panel.UI = &ui;
    ui.RectStickerOption = engine::RectTransformOf(simple);
    // The tuples hold addresses of the fields, so the loop fills the component itself and not
    // copies. The rows are 55 apart, at 75, 20 and -35.
    for (const auto& [name, y, slider, label] :
         {std::tuple{"SliderStickerRotation", 75.0f, &ui.SliderStickerRotation, &ui.LabelStickerRotation},
          std::tuple{"SliderStickerScale", 20.0f, &ui.SliderStickerScale, &ui.LabelStickerScale},
          std::tuple{"SliderStickerAlpha", -35.0f, &ui.SliderStickerAlpha, &ui.LabelStickerAlpha}}) {
        engine::Ref<engine::Image> background;
        *slider = &StickerLayoutSlider(name, simple, y, *label, background);
        // The order in the list follows the tuples: rotation, scale, transparency.
        panel.ImageSimpleStickerOptionList.push_back(background);
    }
    // Sits on the row of the transparency slider, left of its track: it spans x from -210 to -190,
    // and the track begins at -180. The filled type lets part of the knob be drawn according to a
    // fill amount.
    auto& fill = Child("ImageOpacityFill", simple, {-200, -35}, {20, 20}).AddComponent<CImage>();
    fill.SetSprite(Theme::Picture("sprite/ui/knob"));
    fill.color = Palette::Gold;
    fill.type = engine::Image::Type::Filled;
    fill.raycastTarget = false;
    ui.ImageOpacityFill = &fill;
    panel.ButtonSimpleOptionDelete = &StickerLayoutButton("ButtonSimpleOptionDelete", simple, {-100, -90}, {140, 44}, "popup.sticker.delete");
    panel.ButtonSimpleOptionSave = &StickerLayoutButton("ButtonSimpleOptionSave", simple, {100, -90}, {140, 44}, "popup.sticker.save");
}

void BuildControllerOptions(ControlStickerSetting& panel, engine::GameObject& editor, engine::RectTransform& frame) {
    // Takes the same place and size as the simple options, so just one of the two should be
    // visible. This one is deactivated at the end and the simple one stays active.
    engine::GameObject& controller = Child("RectOptionController", editor, {0, 70}, {420, 220});
    panel.RectOptionController = engine::RectTransformOf(controller);
    engine::GameObject& rotation = StickerHandle("ControlStickerRotation", controller, {-140, 50}, "sprite/icon/retry");
    auto& rotate = rotation.AddComponent<ControlStickerRotation>();
    // The rotation handle works with the drag frame, which is why that frame is built before the
    // options.
    rotate.RectMain = &frame;
    panel.ControlStickerRotation = &rotate;
    engine::GameObject& scale = StickerHandle("ControlStickerScale", controller, {0, 50}, "sprite/icon/plus");
    panel.ControlStickerScale = &scale.AddComponent<ControlStickerScale>();
    engine::GameObject& opacity = StickerHandle("ControlStickerAlpha", controller, {140, 50}, "sprite/icon/eye");
    auto& fade = opacity.AddComponent<ControlStickerOpacity>();
    // The detail mark floats above the handle: it spans y from 55 to 85, while the handle ends at
    // 45.
    fade.RectOpacityDetail = StickerLayoutMark("RectOpacityDetail", opacity, {0, 70}, {90, 30}, "sprite/ui/frame_pill", Palette::Gold);
    panel.ControlStickerAlpha = &fade;
    panel.ButtonRevertStickerInfo = &StickerLayoutButton("ButtonRevertStickerInfo", controller, {-150, -40}, {110, 44}, "popup.sticker.revert");
    panel.ButtonHideOptionController = &StickerLayoutButton("ButtonHideOptionController", controller, {150, -40}, {110, 44}, "popup.sticker.close");
    panel.UI->ButtonStickerDelete = &StickerLayoutButton("ButtonStickerDelete", controller, {-100, -90}, {140, 44}, "popup.sticker.delete");
    panel.UI->ButtonStickerSave = &StickerLayoutButton("ButtonStickerSave", controller, {100, -90}, {140, 44}, "popup.sticker.save");
    controller.SetActive(false);
}

void BuildLayerOptions(ControlStickerSetting& panel, engine::GameObject& editor) {
    engine::GameObject& layer = Child("RectOptionLayer", editor, {0, -170}, {420, 240});
    panel.RectOptionLayer = engine::RectTransformOf(layer);
    panel.LabelStickerLayerCount = &ChildText("LabelStickerLayerCount", layer, {-120, 105}, {160, 30}, 20);
    panel.ButtonCloseOptionLayer = &StickerLayoutButton("ButtonCloseOptionLayer", layer, {170, 105}, {70, 30}, "popup.sticker.close");
    engine::ScrollRect& scroll = ChildScrollView("ScrollSlot", layer, {-40, -10}, {330, 190});
    auto& stack = scroll.content->GetGameObject().AddComponent<engine::VerticalLayoutGroup>();
    // The outer stack holds two sections that size themselves by their rows. Front is added first
    // and so stands above back.
    stack.spacing = 6.0f;
    stack.childControlWidth = stack.childControlHeight = false;
    stack.childForceExpandWidth = stack.childForceExpandHeight = false;
    panel.ScrollSlot = &scroll;
    panel.RectLayerViewFront = &StickerLayerSection("RectLayerViewFront", scroll.content->GetGameObject());
    panel.RectLayerViewBack = &StickerLayerSection("RectLayerViewBack", scroll.content->GetGameObject());
    auto& rebuild = scroll.content->GetGameObject().AddComponent<Tonvale::UI::RectRebuildLayout>();
    // Copies the two references as they are now, so both sections must exist before this point.
    rebuild.RectRebuild = {panel.RectLayerViewFront, panel.RectLayerViewBack};
    panel.RectRebuildLayout = &rebuild;
    // The rows are made in advance and start hidden under the front section. A row that cannot be
    // created is skipped, so the list may hold fewer than LayerRowCount and must be walked by its
    // own size.
    for (int i = 0; i < StickerSettingLayout::LayerRowCount; ++i) {
        engine::Ref<engine::GameObject> row = engine::TemplateRegistry::Main().Instantiate(StickerSettingLayout::LayerSlotTemplate,
                                                                                         &panel.RectLayerViewFront->GetGameObject());
        if (!row) continue;
        row->SetActive(false);
        panel.ControlUserStickerSlotList.emplace_back(row->GetComponent<ControlUserStickerSlot>());
    }
    // Pairs each object name with the panel field that receives the button, so a single loop can
    // create all four. The labels below run in the same order and must be changed together with
    // this table.
    const std::pair<const char*, engine::Ref<engine::Button> ControlStickerSetting::*> moves[] = {
        {"ButtonLayerTopFront", &ControlStickerSetting::ButtonLayerTopFront},
        {"ButtonLayerFornt", &ControlStickerSetting::ButtonLayerFornt},
        {"ButtonLayerBack", &ControlStickerSetting::ButtonLayerBack},
        {"ButtonLayerTopBack", &ControlStickerSetting::ButtonLayerTopBack}};
    const char* labels[] = {"++", "+", "-", "--"};
    for (size_t i = 0; i < std::size(moves); ++i)
        panel.*(moves[i].second) = &StickerSymbolButton(moves[i].first, layer, {175, 55.0f - 45.0f * static_cast<float>(i)}, {60, 38}, labels[i]);
    layer.SetActive(false);
}

// The drag frame over the preview field: its parent is the field's full size, centred as its sticker layers.
engine::RectTransform& BuildMoveFrame(ControlStickerSetting& panel) {
    // Without a preview field the frame goes under the panel itself, so the move image exists in
    // either case and the caller gets a valid rectangle.
    engine::GameObject* field = panel.ControlIngamePanelBase ? &panel.ControlIngamePanelBase->GetGameObject() : &panel.GetGameObject();
    engine::GameObject& area = StickerLayoutStretched(*field, "StickerMoveArea").GetGameObject();
    engine::Image& frame = StickerLayoutImage("ControlMoveImage", area, {0, 0}, panel.SizeDeltaMoveImage, engine::Color{1, 1, 1, 0});
    auto& flicker = frame.GetGameObject().AddComponent<::ImageFlicker>();
    flicker.FilckerSpeed = 6;
    flicker.FlickerRange = 0.6f;
    flicker.imageSelf = &frame;
    // The flicker works on the frame's own image, which is created with alpha 0. Disabled from the
    // start, it leaves the frame unseen until the panel enables it.
    flicker.SetEnabled(false);
    panel.TweenMoveImageAlpha = &flicker;
    auto& move = frame.GetGameObject().AddComponent<ControlMoveImage>();
    move.ImageSelf = &frame;
    move.RectMove = engine::RectTransformOf(frame.GetGameObject());
    panel.ControlMoveImage = &move;
    frame.GetGameObject().SetActive(false);
    return *move.RectMove;
}

void BuildEditorMode(ControlStickerSetting& panel, engine::GameObject& root) {
    engine::GameObject& editor = StickerLayoutStretched(root, "RectStickerEditor").GetGameObject();
    panel.RectStickerEditor = engine::RectTransformOf(editor);
    panel.AnimationStickerEditor = &StickerSettingLayout::FadeAnimated(editor, ControlStickerSetting::StickerEditorAnimationClip, 0.2f);
    panel.LabelSelectedStickerName = &ChildText("LabelSelectedStickerName", editor, {-20, 255}, {300, 40}, 26);
    panel.LabelSelectedStickerNameTrick = &ChildText("LabelSelectedStickerNameTrick", editor, {-20, 225}, {300, 24}, 16);
    panel.ButtonStickerTooltip = &StickerSymbolButton("ButtonStickerTooltip", editor, {180, 255}, {44, 44}, "?");
    panel.ButtonShowOptionController = &StickerOptionButton("ButtonShowOptionController", editor, {-160, 190}, "popup.sticker.handle",
                                                            "sprite/icon/customize", panel.ImageButtonOptionController, panel.ImageOptionControllerIcon);
    panel.ButtonShowOptionLayer = &StickerOptionButton("ButtonShowOptionLayer", editor, {-60, 190}, "popup.sticker.layer", "sprite/icon/sort",
                                                       panel.ImageButtonOptionLayer, panel.ImageOptionLayerIcon);
    panel.ButtonHideEditorUI = &StickerLayoutButton("ButtonHideEditorUI", editor, {170, 190}, {80, 44}, "popup.livecontrol.hideui");
    // Belongs to the root and not to the editor, so hiding the editor does not take away the
    // button that brings it back.
    panel.ButtonShowEditorUI = &StickerLayoutButton("ButtonShowEditorUI", root, {170, 190}, {80, 44}, "popup.livecontrol.showui");
    // Must come before the controller options, which pass this rectangle to the rotation handle.
    engine::RectTransform& frame = BuildMoveFrame(panel);
    BuildSimpleOptions(panel, editor);
    BuildControllerOptions(panel, editor, frame);
    BuildLayerOptions(panel, editor);
    // Filled last, because it copies references that the builders above have just set. The
    // controller is at index 2 and the layer options at index 3; the first two places have no
    // panel of their own, so readers of the list must expect null there.
    panel.RectStickerOptionList = {nullptr, nullptr, panel.RectOptionController, panel.RectOptionLayer};
}

}  // namespace

::AnimationController& StickerSettingLayout::FadeAnimated(engine::GameObject& object, std::string_view clipName, float length) {
    // The clip animates the alpha of a CanvasGroup, so the object needs one; a group already
    // present is used again.
    if (!object.GetComponent<engine::CanvasGroup>()) object.AddComponent<engine::CanvasGroup>();
    auto& animation = object.AddComponent<engine::Animation>();
    // Doubled braces come out as single ones, and the name and length are filled in. With a length
    // of 0.2 the keys become [0, 0] and [0.2, 1], so alpha goes from 0 to 1 in that time. The
    // empty path aims the curve at this object itself.
    animation.AddClip(engine::AnimationClip::FromJson(engine::Format(
        R"({{"name": "{0}", "length": {1}, "curves": [{{"path": "", "type": "CanvasGroup", "property": "alpha", "keys": [[0, 0], [{1}, 1]]}}]}})",
        clipName, length)));
    auto& controller = object.AddComponent<::AnimationController>();
    controller.animationSelf = &animation;
    return controller;
}

// The panel's ControlIngamePanelBase should be set before the call, as the drag frame is parented
// to it. The editor is created after the catalogue and therefore lies above it among the root's
// children.
void StickerSettingLayout::Build(ControlStickerSetting& panel) {
    engine::GameObject& root = panel.GetGameObject();
    BuildPanelMode(panel, root);
    BuildEditorMode(panel, root);
}

void StickerSettingLayout::BuildPreviewItem(engine::GameObject& root) {
    // The size equals the grid cell of the catalogue, so the entry's parts can be placed from its
    // centre within 48 to each side.
    root.AddComponent<engine::RectTransform>().SetSizeDelta({96, 96});
    Theme::ApplyItemSlot(root.AddComponent<engine::Image>());
    auto& entry = root.AddComponent<ControlStickerPreviewItem>();
    entry.ButtonSelf = &root.AddComponent<CButton>();
    engine::Image& picture = StickerLayoutImage("ImageItem", root, {0, 0}, {84, 84}, engine::Color::White());
    // The picture covers most of the entry and must not take the taps meant for the button on the
    // root.
    picture.raycastTarget = false;
    // A picture that is not square is fitted into the 84 by 84 box without distortion: one of 168
    // by 84 shows at 84 by 42.
    picture.preserveAspect = true;
    entry.ImageItem = &picture;
    entry.RectUsed = StickerLayoutMark("RectUsed", root, {34, 34}, {22, 22}, "sprite/icon/ok", Palette::Gold);
    entry.RectSelected = StickerLayoutMark("RectSelected", root, {0, -42}, {80, 6}, "sprite/ui/frame_pill", Palette::Bloom);
    // A locked sticker is dimmed under its lock.
    engine::Image& locked = StickerLayoutImage("RectLocked", root, {0, 0}, {96, 96}, engine::Color::FromBytes(0, 0, 0, 140));
    // The shade lets taps through as well, because tapping a locked sticker is what opens the
    // obtain popup.
    locked.raycastTarget = false;
    ChildIcon("Lock", locked.GetGameObject(), {0, 0}, {36, 36}, "sprite/icon/lock");
    locked.GetGameObject().SetActive(false);
    entry.RectLocked = locked.GetRectTransform();
}

void StickerSettingLayout::BuildLayerSlot(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().SetSizeDelta({320, 40});
    Theme::ApplyFrame(root.AddComponent<engine::Image>(), Theme::Look(ControlPart::Row));
    auto& row = root.AddComponent<ControlUserStickerSlot>();
    row.ButtonSlot = &root.AddComponent<CButton>();
    row.RectMain = engine::RectTransformOf(root);
    // The selection mark covers the whole row, so it is created before the picture and the number;
    // later children are drawn over earlier ones and stay readable.
    row.RectSelected = StickerLayoutMark("RectSelected", root, {0, 0}, {320, 40}, Theme::Look(ControlPart::RowSelected).frame,
                                         Theme::Look(ControlPart::RowSelected).fill);
    engine::Image& picture = StickerLayoutImage("ImageSlotItem", root, {-40, 0}, {36, 36}, engine::Color::White());
    picture.raycastTarget = false;
    picture.preserveAspect = true;
    row.ImageSlotItem = &picture;
    // The number spans x from -155 to -105, just inside the row's left edge at -160, and keeps
    // clear of the picture, which begins at -58.
    row.LabelNumber = &ChildText("LabelNumber", root, {-130, 0}, {50, 36}, 22);
}

void StickerSettingLayout::BuildAddButton(engine::GameObject& root) {
    // No size is given here, so whoever places a copy has to set it.
    root.AddComponent<engine::RectTransform>();
    // A fully transparent image gives the button an area to be touched without covering the
    // sticker beneath it.
    root.AddComponent<engine::Image>().color = engine::Color{1, 1, 1, 0};
    auto& target = root.AddComponent<ControlStickerAddButton>();
    target.ButtonSelf = &root.AddComponent<CButton>();
}

}  // namespace Tonvale::UI
