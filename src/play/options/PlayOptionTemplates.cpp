/*
 * Builds the object trees of the option popups in code. Each popup builder adds children and
 * components under a root and stores them in the popup's fields, and RegisterTemplates ties it to
 * its popup type. The large option popup starts from BuildOptionLayout, which returns the parts
 * through a struct, and then adds its own track row, mode selector, ready button and friend room,
 * with the touch blocker at the end. The order of building matters, because later siblings lie
 * over earlier ones. The small choosers share the panel, scroll and button helpers.
 */
#include "play/options/PlayOptionTemplates.h"

#include "features/social/PlayWithFriendHelper.h"

#include <string>
#include <tuple>
#include <string_view>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/course/ControlAstralBonusUI.h"
#include "features/settings/ControlPlayCustomizationShortCut.h"
#include "features/settings/ControlUserPlaySkin.h"
#include "features/settings/PlayOptionWidgetsHelper.h"
#include "features/settings/options/ControlPlayOptionWidgets.h"
#include "features/songs/ControlPlayEventToggle.h"
#include "features/songs/ControlPlayListDifficultyMode.h"
#include "features/songs/ControlPlayListDifficultyModeItem.h"
#include "features/songs/ControlPlayListItem.h"
#include "features/songs/ControlPlayListReady.h"
#include "features/songs/PlayListHelper.h"
#include "features/songs/astral/AstralTemplates.h"
#include "features/songs/astral/ControlAstralBoost.h"
#include "features/songs/widgets/ControlLunaticIcon.h"
#include "features/songs/widgets/ControlPlayListBG.h"
#include "frame/popups/PopupManager.h"
#include "ui/kit/settings/ControlOptionItems.h"
#include "play/options/PopupGlobalPlayOption2.h"
#include "play/options/PopupModeSelect.h"
#include "play/options/PopupNoteSkin.h"
#include "play/options/PopupNoteSpeed2.h"
#include "play/options/PopupSuggestionOption.h"
#include "ui/kit/scroll/ControlInfinitieScrollView.h"
#include "ui/kit/scroll/UIExtendInfiniteScrollView.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/ControlPreventTouch.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::PlayOptions {

using namespace Tonvale::UI;

namespace {

const engine::Color kOptionButton = Palette::Raised;
const engine::Color kOptionMark = Palette::Gold;

// The mark of a fixed option: a lock at the widget's corner.
constexpr std::string_view kOptionFixMark = "sprite/icon/lock";

}  // namespace

// Makes a child with an Image and returns the image, through which callers reach the object to add
// a button or further children. Positions in these builders are laid out around the parent's
// middle: a pair of buttons at x -120 and 120 stands evenly on both sides.
engine::Image& OptionImage(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                           engine::Color color) {
    auto& image = Child(name, parent, position, size).AddComponent<engine::Image>();
    image.color = color;
    return image;
}

engine::Text& OptionText(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                         int32_t fontSize) {
    auto& text = Child(name, parent, position, size).AddComponent<engine::Text>();
    text.alignment = engine::TextAnchor::MiddleCenter;
    text.fontSize = fontSize;
    text.color = Palette::Text;
    // Pointer hits pass through the text to what lies beneath it, such as the button it labels.
    text.raycastTarget = false;
    return text;
}

namespace {

// A localised text that shrinks to fit its box.
CRichText& OptionLabel(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size, TextRole role,
                       std::string_view key) {
    return SizedToFit(Localized(ChildText(name, parent, position, size, role), key), Theme::FontSize(TextRole::Caption) - 3);
}

// A button marked with a symbol, the same in every language.
engine::Button& OptionSymbolButton(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                                   std::string_view symbol) {
    // The empty key keeps OptionButton from adding its own label, so the one made here is the only
    // \"Label\" under the button. The symbol is set directly and does not go through the
    // localisation table.
    engine::Button& button = OptionButton(name, parent, position, size, "");
    engine::Text& text = OptionText("Label", button.GetGameObject(), {0, 0}, size, Theme::FontSize(TextRole::Body));
    text.fontStyle = engine::FontStyle::Bold;
    text.SetText(std::string(symbol));
    return button;
}

}  // namespace

// Puts the image, the button and the optional label on one object tree. The image has to exist
// first, because the theme styles the button together with it. An empty `labelKey` gives a bare
// button, which callers use when they add pictures or texts of their own. The child's name
// \"Label\" is relied on by BuildSuggestionOption, which finds it by that name to move it.
engine::Button& OptionButton(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                             std::string_view labelKey) {
    engine::Image& image = OptionImage(name, parent, position, size, kOptionButton);
    auto& button = image.GetGameObject().AddComponent<engine::Button>();
    Theme::ApplyButton(button, image, nullptr, ButtonStyle::Secondary);
    if (!labelKey.empty()) {
        // The box is narrower than the button by Spacing::S in all, so half of that stays free on
        // each side of the centred label.
        CRichText& label = OptionLabel("Label", image.GetGameObject(), {0, 0}, {size.x - Spacing::S, size.y}, TextRole::Body, labelKey);
        label.fontStyle = engine::FontStyle::Bold;
    }
    return button;
}

engine::GameObject& OptionMark(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                               std::string_view picture, engine::Color color) {
    // The object is returned, not the image, because marks are kept by their owners as things to
    // show or hide.
    return ChildMark(name, parent, position, size, picture, color).GetGameObject();
}

// A chooser's button from the localisation table.
engine::Button& OptionWordButton(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                                 const char* labelKey, ButtonStyle style) {
    return ChildButton(name, parent, position, size, labelKey, style);
}

::AnimationController& OptionAnimated(engine::GameObject& object, const std::vector<std::string>& names, std::string_view type,
                                      std::string_view property, float from, float to) {
    // Each name gets a clip with the same single curve, from `from` at 0 to `to` at 0.2 seconds.
    // The empty path points the curve at this object itself. One clip can serve for opening and
    // closing, since PlaySlide can run it backwards with speed -1.
    auto& animation = object.AddComponent<engine::Animation>();
    // Doubled braces in the pattern come out as single ones in the JSON, while {0} to {4} are
    // filled in. For \"localScale.y\" from 0 to 1 the keys become 0 at time 0 and 1 at time 0.2.
    // The names go in unescaped, so they must not contain quotes or backslashes.
    for (const std::string& name : names)
        animation.AddClip(engine::AnimationClip::FromJson(engine::Format(
            R"({{"name": "{0}", "length": 0.2, "curves": [{{"path": "", "type": "{1}", "property": "{2}", "keys": [[0, {3}], [0.2, {4}]]}}]}})",
            name, type, property, from, to)));
    auto& controller = object.AddComponent<::AnimationController>();
    // The controller plays clips through this Animation, so the link must be set before anything
    // asks it to play.
    controller.animationSelf = &animation;
    return controller;
}

namespace {

// The chooser's frame: its open clip scales it in.
engine::GameObject& ChooserPanel(engine::GameObject& root, engine::Vector2 size, engine::Ref<::AnimationController>& controller) {
    // Frame for the pattern, restriction, note speed and note skin choosers. All four use the same
    // clip name, so a rename here must be matched wherever that clip is played. `controller` is
    // the popup's own field, filled through the reference.
    engine::GameObject& panel = ChildPanel("Panel", root, {0, 0}, size, PanelStyle::Popup).GetGameObject();
    controller = &OptionAnimated(panel, {"CTR_NOTESKIN_OPEN"}, "Transform", "localScale.y", 0.0f, 1.0f);
    return panel;
}

engine::ScrollRect& ChooserScroll(engine::GameObject& panel, engine::Vector2 position, engine::Vector2 size,
                                  engine::GameObject*& content) {
    // The view clips its children to its rectangle and scrolls up and down only. The content
    // starts at the size of the view; a caller with more entries than fit has to enlarge it.
    // `content` is handed out as well, because the entries must be parented to it and not to the
    // view.
    engine::GameObject& view = Child("ScrollItem", panel, position, size);
    view.AddComponent<engine::RectMask2D>();
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.horizontal = false;
    content = &Child("Content", view, {0, 0}, size);
    scroll.content = engine::RectTransformOf(*content);
    return scroll;
}

// One entry of a mode list with its three marks.
template <class Item>
Item& ModeItem(engine::GameObject& content, int32_t place, const char* labelKey, std::string_view icon) {
    // Rows step down by 70 from y 110: places 0 to 3 lie at 110, 40, -30 and -100. With a height
    // of 60 this leaves gaps of 10, and four rows span 140 to -130, inside a view 300 high. `Item`
    // can be any component with the four fields set below.
    const std::string name = "Item" + std::to_string(place);
    engine::Button& button = OptionWordButton(name.c_str(), content, {0, 110.0f - 70.0f * static_cast<float>(place)}, {360, 60}, labelKey,
                                              ButtonStyle::Secondary);
    ChildIcon("Icon", button.GetGameObject(), {-140, 0}, {36, 36}, icon, Palette::Sky);
    auto& item = button.GetGameObject().AddComponent<Item>();
    item.ButtonSelf = &button;
    // The marks lie at separate spots, so a row can show that it is in use, selected and locked at
    // the same time.
    item.RectUsed = &OptionMark("RectUsed", button.GetGameObject(), {-170, 22}, {14, 14}, "sprite/ui/badge", Palette::Mint);
    item.RectSelected = &OptionMark("RectSelected", button.GetGameObject(), {158, 0}, {30, 30}, "sprite/ui/check", Palette::Mint);
    item.RectLock = &OptionMark("RectLock", button.GetGameObject(), {124, 0}, {24, 24});
    return item;
}

template <class Popup>
void ChooserButtons(engine::GameObject& panel, Popup& popup) {
    // Works for any popup type with these four fields. The heights suit a panel 540 high, whose
    // lower edge is at -270; the note speed and note skin choosers have other panel sizes and
    // place their own buttons.
    popup.ButtonBack = &OptionWordButton("ButtonBack", panel, {-120, -230}, {200, 60}, "popup.globalplayoption.back", ButtonStyle::Quiet);
    popup.ButtonOK = &OptionWordButton("ButtonOK", panel, {120, -230}, {200, 60}, "popup.globalplayoption.ok", ButtonStyle::Primary);
    // Title and description get no words here, so they stay empty until the popup sets them.
    popup.TextTitle = &OptionText("TextTitle", panel, {0, 220}, {560, 40}, Theme::FontSize(TextRole::Heading));
    popup.TextTitle->fontStyle = engine::FontStyle::Bold;
    popup.TextDescription = &OptionText("TextDescription", panel, {0, 180}, {560, 40}, Theme::FontSize(TextRole::Label));
    popup.TextDescription->color = Palette::Mist;
}

// The rule sets' words and pictures, in the chooser's order.
struct RuleLook {
    // Ties a rule to its label and picture, so that a row cannot show the words of one rule and
    // pick another.
    RestrictionMode mode;
    const char* labelKey;
    std::string_view icon;
};
// The position in this table sets the row and the place in RestrictionModeItemList. A fifth entry
// would also need the loop limit in BuildRestrictionModeSelect raised, and its row would be
// centred at 110 - 280 = -170, below the view's edge at -150.
constexpr RuleLook kRuleLooks[] = {{RestrictionMode::NONE, "popup.globalplayoption.none", PlayOptionWidgetsHelper::RestrictionModeIcons[0]},
                                   {RestrictionMode::RISK, "popup.globalplayoption.risk", PlayOptionWidgetsHelper::RestrictionModeIcons[1]},
                                   {RestrictionMode::ALL_COMBO, "popup.globalplayoption.allcombo", PlayOptionWidgetsHelper::RestrictionModeIcons[2]},
                                   {RestrictionMode::ALL_PERFECT, "popup.globalplayoption.allperfect", PlayOptionWidgetsHelper::RestrictionModeIcons[3]}};

void BuildPatternModeSelect(engine::GameObject& root, PopupPatternModeSelect& popup) {
    engine::GameObject& panel = ChooserPanel(root, {640, 540}, popup.AnimationController);
    // ChooserScroll fills this in, so it can be dereferenced only after that call.
    engine::GameObject* content = nullptr;
    popup.ScrollItem = &ChooserScroll(panel, {0, -10}, {400, 300}, content);
    // Each line keeps a mode with its own label and picture. The loop below reads it by position,
    // so the order here is the order on screen, and its limit of 3 must follow any change in the
    // number of lines.
    const std::tuple<GameMode, const char*, std::string_view> modes[] = {
        {GameMode::NONE, "popup.globalplayoption.none", PlayOptionWidgetsHelper::PatternModeIcons[0]},
        {GameMode::MIRROR, "popup.globalplayoption.mirror", PlayOptionWidgetsHelper::PatternModeIcons[1]},
        {GameMode::RANDOM, "popup.globalplayoption.random", PlayOptionWidgetsHelper::PatternModeIcons[2]}};
    for (int32_t i = 0; i < 3; ++i) {
        auto& item = ModeItem<ControlGameModeItem>(*content, i, std::get<1>(modes[i]), std::get<2>(modes[i]));
        item.GameMode = std::get<0>(modes[i]);
        // Entries are added in row order, so an index into the list is also the row number from
        // the top.
        popup.GameModeItemList.emplace_back(&item);
    }
    ChooserButtons(panel, popup);
}

void BuildRestrictionModeSelect(engine::GameObject& root, PopupRestrictionModeSelect& popup) {
    engine::GameObject& panel = ChooserPanel(root, {640, 540}, popup.AnimationController);
    engine::GameObject* content = nullptr;
    popup.ScrollItem = &ChooserScroll(panel, {0, -10}, {400, 300}, content);
    for (int32_t i = 0; i < 4; ++i) {
        auto& item = ModeItem<ControlRestrictionModeItem>(*content, i, kRuleLooks[i].labelKey, kRuleLooks[i].icon);
        item.RestrictionMode = kRuleLooks[i].mode;
        popup.RestrictionModeItemList.emplace_back(&item);
    }
    ChooserButtons(panel, popup);
    // A child of the panel and not of the scroll content, so it neither scrolls nor gets clipped:
    // at x 250 it lies outside the view, which ends at 200. Its height is close to the second row,
    // RISK, which is at 40 in the content and at 30 in the panel, as the view sits 10 lower.
    popup.RectMissionGeneralRisk = &OptionMark("RectMissionGeneralRisk", panel, {250, 40}, {26, 26}, "sprite/icon/home_mission", Palette::Gold);
}

// Fills one entry of the speed wheel on an object that comes without a rectangle, so that is added
// and sized before anything else. The image comes before the button because the theme styles both
// together. The speed's text is left empty for the popup.
void BuildNoteSpeedItem(engine::GameObject& object) {
    object.AddComponent<engine::RectTransform>().SetSizeDelta({120, 80});
    engine::Image& image = object.AddComponent<engine::Image>();
    auto& item = object.AddComponent<ControlNoteSpeedItem>();
    item.ButtonSelf = &object.AddComponent<engine::Button>();
    Theme::ApplyButton(*item.ButtonSelf, image, nullptr, ButtonStyle::Secondary);
    item.TextSpeed = &OptionText("TextSpeed", object, {0, 0}, {120, 80}, Theme::FontSize(TextRole::Heading));
    item.TextSpeed->fontStyle = engine::FontStyle::Bold;
}

void BuildNoteSpeed(engine::GameObject& root, PopupNoteSpeed2& popup) {
    engine::GameObject& panel = ChooserPanel(root, {900, 480}, popup.AnimationController);
    // The wheel is a sideways scroll view in three parts: the masked window, the content that
    // moves inside it, and a facade that the popup holds.
    engine::GameObject& wheel = Child("scrollview", panel, {0, 40}, {600, 100});
    wheel.AddComponent<engine::RectMask2D>();
    auto& view = wheel.AddComponent<Extend::UIExtendInfiniteScrollView>();
    view.vertical = false;
    view.horizontal = true;
    view.inertia = false;
    auto& content = *engine::RectTransformOf(Child("Content", wheel, {0, 0}, {0, 0}));
    // Both x anchors are 0 and the y anchors run from 0 to 1, so the content hangs on the left
    // edge and is as tall as the window. Its width starts at 0, so it has to be sized when the
    // entries are known.
    content.SetAnchorMin({0, 0});
    content.SetAnchorMax({0, 1});
    view.content = &content;
    auto& facade = wheel.AddComponent<Extend::ControlInfinitieScrollView>();
    // The facade has to know the view before the popup uses it, since the popup is given the
    // facade and not the view.
    facade.infiniteScrollView = &view;
    popup.scrollview = &facade;
    // The entry is made once as a pattern and switched off, so that the pattern itself does not
    // show in the panel. It is parented to the panel, which leaves the wheel's content empty.
    engine::Ref<engine::GameObject> item = engine::Build("ControlNoteSpeedItem", BuildNoteSpeedItem, &panel);
    item->SetActive(false);
    popup.ItemTemplate = item;
    // The step buttons mirror each other around the wheel: the double arrows at 330 to either
    // side, the single ones at 200. They carry symbols, so they need no translation.
    popup.ButtonSlow5 = &OptionSymbolButton("ButtonSlow5", panel, {-330, -80}, {110, 60}, "<<");
    popup.ButtonSlow1 = &OptionSymbolButton("ButtonSlow1", panel, {-200, -80}, {110, 60}, "<");
    popup.ButtonFast1 = &OptionSymbolButton("ButtonFast1", panel, {200, -80}, {110, 60}, ">");
    popup.ButtonFast5 = &OptionSymbolButton("ButtonFast5", panel, {330, -80}, {110, 60}, ">>");
    popup.ButtonBack = &OptionWordButton("ButtonBack", panel, {-120, -190}, {200, 60}, "popup.globalplayoption.back", ButtonStyle::Quiet);
    popup.ButtonOK = &OptionWordButton("ButtonOK", panel, {120, -190}, {200, 60}, "popup.globalplayoption.ok", ButtonStyle::Primary);
    ChildCaption("Caption", panel, {0, 150}, {600, 36}, "caption.notespeed", TextRole::Heading);
}

// Fills one skin entry: picture, name, apply text and two corner marks. The card is made first so
// that it lies behind the picture; it is 132 by 112 against 120 by 100, which leaves a rim of 6
// all round.
void BuildNoteSkinItem(engine::GameObject& object) {
    object.AddComponent<engine::RectTransform>().SetSizeDelta({140, 160});
    auto& item = object.AddComponent<ControlNoteSkinItem>();
    ChildPanel("Card", object, {0, 20}, {132, 112}, PanelStyle::Card);
    item.ImageSelf = &OptionImage("ImageSelf", object, {0, 20}, {120, 100}, engine::Color::White());
    // Skin pictures may have any proportions, so they are fitted into the box without being
    // stretched.
    item.ImageSelf->preserveAspect = true;
    item.TextName = &OptionText("TextName", object, {0, -50}, {140, 30}, Theme::FontSize(TextRole::Label));
    item.TextApply = &OptionText("TextApply", object, {0, -72}, {140, 20}, Theme::FontSize(TextRole::Caption));
    item.TextApply->color = Palette::Mint;
    item.ButtonSelf = &object.AddComponent<engine::Button>();
    // The entry's object has no image of its own, so the button uses the skin's picture as its
    // graphic, and pressing or disabling it tints that picture.
    item.ButtonSelf->targetGraphic = item.ImageSelf;
    item.ButtonSelf->colors = Theme::StateColors();
    item.RectSelected = &OptionMark("RectSelected", object, {55, 65}, {26, 26}, "sprite/ui/check", Palette::Mint);
    item.RectLock = &OptionMark("RectLock", object, {-55, 65}, {22, 22});
}

// A bare strip for one line of skins. At 760 wide it has room for five entries of 140, which take
// 700; a sixth would need 840.
void BuildNoteSkinRow(engine::GameObject& object) { object.AddComponent<engine::RectTransform>().SetSizeDelta({760, 170}); }

void BuildNoteSkin(engine::GameObject& root, PopupNoteSkin& popup) {
    engine::GameObject& panel = ChooserPanel(root, {900, 600}, popup.AnimationController);
    engine::GameObject* content = nullptr;
    popup.ScrollItem = &ChooserScroll(panel, {0, 20}, {800, 420}, content);
    popup.RectContent = content;
    // Row and entry are two separate patterns, both switched off and parented to the panel. The
    // scroll content therefore starts empty, and the popup gets it in RectContent as the place for
    // the rows.
    engine::Ref<engine::GameObject> row = engine::Build("Row", BuildNoteSkinRow, &panel);
    row->SetActive(false);
    popup.RowTemplate = row;
    engine::Ref<engine::GameObject> item = engine::Build("ControlNoteSkinItem", BuildNoteSkinItem, &panel);
    item->SetActive(false);
    popup.ItemTemplate = item;
    popup.ButtonBack = &OptionWordButton("ButtonBack", panel, {-120, -250}, {200, 60}, "popup.globalplayoption.back", ButtonStyle::Quiet);
    popup.ButtonOK = &OptionWordButton("ButtonOK", panel, {120, -250}, {200, 60}, "popup.globalplayoption.ok", ButtonStyle::Primary);
}

// Uses a plain panel instead of ChooserPanel, so this popup gets no opening clip and no controller
// from here.
void BuildSuggestionOption(engine::GameObject& root, PopupSuggestionOption& popup) {
    engine::GameObject& panel = ChildPanel("Panel", root, {0, 0}, {720, 440}, PanelStyle::Popup).GetGameObject();
    ChildCaption("Title", panel, {0, 180}, {600, 44}, "popup.globalplayoption.presets", TextRole::Title).color = Palette::Text;
    for (int32_t i = 0; i < 3; ++i) {
        // The buttons lie at x -220, 0 and 220, with gaps of 20 between widths of 200. Object
        // names count from 0 and label keys from 1, so ButtonSuggestion0 shows preset1.
        engine::Button& preset = OptionButton(("ButtonSuggestion" + std::to_string(i)).c_str(), panel,
                                              {-220.0f + 220.0f * static_cast<float>(i), 10}, {200, 200},
                                              "popup.suggestionoption.preset" + std::to_string(i + 1));
        ChildIcon("Icon", preset.GetGameObject(), {0, 40}, {64, 64}, "sprite/icon/preset", Palette::Sky);
        // The label starts in the middle of the button, under the icon, so it is moved down 40
        // while the icon sits 40 up. The search depends on the name that OptionButton gives its
        // label.
        if (auto* label = preset.GetGameObject().Find("Label")) engine::RectTransformOf(*label)->SetAnchoredPosition({0, -40});
        // The list order is the preset order, left to right, so the index tells which preset was
        // chosen.
        popup.ButtonSuggestionList.emplace_back(&preset);
    }
    popup.ButtonBack = &OptionWordButton("ButtonBack", panel, {0, -170}, {200, 60}, "popup.globalplayoption.back", ButtonStyle::Quiet);
}

// ---- The option popup ----

void BuildOptionWidgets(engine::GameObject& right, OptionLayout& popup) {
    // The helper builds the widgets under `right` and returns them in a struct of its own. They
    // are copied to the layout field by field, because some names differ:
    // ControlOptionGamePatternMode becomes ControlOptionPatternMode here.
    const PlayOptionWidgets widgets = PlayOptionWidgetsHelper::Build(right);
    popup.ControlOptionNoteSpeed = widgets.ControlOptionNoteSpeed;
    popup.ControlOptionPatternMode = widgets.ControlOptionGamePatternMode;
    popup.ControlOptionGameRestictionMode = widgets.ControlOptionGameRestrictionMode;
    popup.ControlOptionCharming = widgets.ControlOptionCharming;
    popup.ControlUserPlaySkin = widgets.ControlUserPlaySkin;
    popup.ControlPlayCustomizationShortCutSticker = widgets.ControlPlayCustomizationShortCutSticker;
    popup.ControlPlayCustomizationShortCutDetail = widgets.ControlPlayCustomizationShortCutDetail;
}

void BuildOptionSelector(engine::GameObject& left, PopupGlobalPlayOption2& popup) {
    engine::GameObject& bar = ChildPanel("ControlPlayListDifficultyMode", left, {0, 120}, {460, 56}, PanelStyle::Inset).GetGameObject();
    auto& selector = bar.AddComponent<ControlPlayListDifficultyMode>();
    // Made before the mode buttons so that it lies beneath them. At 98 by 46 it shows 3 around a
    // button of 92 by 40, as a frame for the selected one.
    engine::Image& marker = ChildIcon("SelectionMarker", bar, {0, 0}, {98, 46}, "sprite/ui/frame_small", Palette::Bloom);
    marker.preserveAspect = false;
    // Slicing keeps the frame's corners in shape while its middle stretches; keeping the aspect
    // would leave the frame smaller than the size asked for.
    marker.type = engine::Image::Type::Sliced;
    selector.SelectionMarker = &marker.GetTransform();
    selector.SelectionMarker->GetGameObject().SetActive(true);
    // Both lists take the same place in the bar, so their buttons would cover each other if both
    // were shown.
    engine::GameObject& thumb = Child("ThumbList", bar, {30, 0}, {400, 50});
    engine::GameObject& multi = Child("MultiList", bar, {30, 0}, {400, 50});
    selector.ObjectThumbList = &thumb;
    selector.ObjectMultiList = &multi;
    // One list of items covers both groups, so the selector can go through all modes without
    // asking which group holds them.
    BuildModeItems(thumb, multi, selector.ControlPlayListDifficultyModeItemList);
    engine::Button& change = OptionButton("ButtonChangeMode", bar, {-205, 0}, {44, 44}, "");
    selector.ButtonChangeMode = &change;
    selector.ImageThumb = &OptionImage("ImageThumb", change.GetGameObject(), {-10, 0}, {14, 24}, engine::Color::White());
    selector.ImageMulti = &OptionImage("ImageMulti", change.GetGameObject(), {10, 0}, {14, 24}, engine::Color::White());
    // The handle starts at x -10, right under the thumb picture, which has the same x. The multi
    // picture is at 10.
    selector.FingerModeHandle = &OptionImage("FingerModeHandle", change.GetGameObject(), {-10, -18}, {14, 4}, kOptionMark)
                                     .GetGameObject()
                                     .GetTransform();
    // The friend's markers sit on the bar's upper edge, one for the difficulty and one, at x -205,
    // above the change button. They are kept as transforms, so the selector can move them.
    selector.FriendDifficultyMarker = &OptionMark("FriendDifficultyMarker", bar, {0, 24}, {12, 12}, "sprite/ui/badge", Palette::Mint).GetTransform();
    selector.FriendFingerModeMarker = &OptionMark("FriendFingerModeMarker", bar, {-205, 24}, {12, 12}, "sprite/ui/badge", Palette::Mint).GetTransform();
    popup.ControlPlayListDifficultyMode = &selector;
}

// Builds the play button with its lunatic overlay, its title picture, its two marks and its cost
// slots. The layers are added from back to front: button image, overlay, then title and marks. The
// event toggle is made here too, but under `right`, so hiding the button does not hide it.
void BuildOptionReady(engine::GameObject& right, PopupGlobalPlayOption2& popup) {
    engine::Image& image = OptionImage("ControlPlayListReady", right, {120, -200}, {260, 90}, engine::Color::White());
    engine::GameObject& object = image.GetGameObject();
    auto& ready = object.AddComponent<ControlPlayListReady>();
    ready.ButtonReady = &object.AddComponent<engine::Button>();
    Theme::ApplyButton(*ready.ButtonReady, image, nullptr, ButtonStyle::Play);
    ready.ImageReady = &image;
    // The lunatic look lies over the button's light; the word is a picture over both.
    ready.ImageLunatic = &OptionImage("ImageLunatic", object, {0, 0}, {260, 90}, engine::Color::FromBytes(255, 255, 255, 0));
    // The frame is applied with the same fully transparent white as the image, so the overlay
    // stays invisible until its alpha is raised.
    Theme::ApplyFrame(*ready.ImageLunatic, {"sprite/songs/ready_lunatic", engine::Color::FromBytes(255, 255, 255, 0), Palette::Text});
    ready.ImageLunatic->raycastTarget = false;
    ready.SpriteReady = Theme::Picture("sprite/songs/title_ready");
    ready.SpriteUnlock = Theme::Picture("sprite/songs/title_unlock");
    ready.SpritePlay = Theme::Picture("sprite/songs/title_play");
    ready.ImageReadyTitle = &OptionImage("ImageReadyTitle", object, {0, 4}, {160, 40}, engine::Color::White());
    ready.ImageReadyTitle->SetSprite(ready.SpritePlay);
    // The sprite must be set first, because the native size is taken from it and replaces the 160
    // by 40 given above. A later change of title picture needs the same call again if the sizes
    // differ.
    ready.ImageReadyTitle->SetNativeSize();
    ready.ImageReadyTitle->raycastTarget = false;
    ready.ObjectAdMark = &OptionMark("ObjectAdMark", object, {-110, 35}, {26, 26}, "sprite/itemicon/itemicon_advertisement", engine::Color::White());
    ready.ObjectCancel = &OptionMark("ObjectCancel", object, {110, 35}, {24, 24}, "sprite/icon/close", Palette::Text);
    ready.ObjectCostGroup = &BuildCostSlots(object, ready.CostSlots);
    ready.ControlPlayEventToggle = &BuildEventToggle(right);
    popup.ControlPlayListReady = &ready;
}

// Built first, so that it lies under every other part.
void BuildOptionBackdrop(engine::GameObject& root, ControlPopupGlobalPlayOption2UI& ui) {
    engine::Image& backdrop = OptionImage("ControlPlayListBG", root, {0, 0}, {1280, 720}, Palette::Night);
    // The 1280 by 720 from above is only a starting size; stretching makes the backdrop cover the
    // root on screens of other proportions.
    engine::RectTransformOf(backdrop.GetGameObject())->Stretch();
    backdrop.raycastTarget = false;
    auto& bg = backdrop.GetGameObject().AddComponent<ControlPlayListBG>();
    // Each look ends on its own ground: the night's red for the default looks, lunatic's for lunatic's,
    // nothing once closed; a look that ended on lunatic's red for every clip left the popup a red field.
    using Look = ControlPlayListBG::AnimationLunaticType;
    auto& animation = backdrop.GetGameObject().AddComponent<engine::Animation>();
    // Only the red channel is animated, so these two numbers are the whole difference between the
    // two grounds; green and blue stay as Palette::Night has them.
    const float night = Palette::Night.r, lunatic = 0.5f;
    // Each switch starts at the red on which the other look ends: lunatic goes from night to 0.5,
    // and the default goes from 0.5 back to night. Opening clips rise from 0 and closing clips
    // fall to 0, which avoids a jump when clips follow each other.
    const std::tuple<Look, float, float> looks[] = {{Look::CTR_PLAYLISTBG_DEFALUT, lunatic, night},   {Look::CTR_PLAYLISTBG_LUNATIC, night, lunatic},
                                                    {Look::CTR_PLAYLISTBG_DEFALUT_OPEN, 0.0f, night}, {Look::CTR_PLAYLISTBG_LUNATIC_OPEN, 0.0f, lunatic},
                                                    {Look::CTR_PLAYLISTBG_DEFALUT_CLOSE, night, 0.0f}, {Look::CTR_PLAYLISTBG_LUNATIC_CLOSE, lunatic, 0.0f}};
    // Names come from ControlPlayListBG::ClipName, so the clips keep the names that the
    // component's enum stands for. A look missing from the table would have no clip to play.
    for (const auto& [look, from, to] : looks)
        animation.AddClip(engine::AnimationClip::FromJson(engine::Format(
            R"({{"name": "{0}", "length": 0.2, "curves": [{{"path": "", "type": "Image", "property": "color.r", "keys": [[0, {1}], [0.2, {2}]]}}]}})",
            ControlPlayListBG::ClipName(look), from, to)));
    bg.AnimationController = &backdrop.GetGameObject().AddComponent<::AnimationController>();
    bg.AnimationController->animationSelf = &animation;
    bg.ParticleDefault = &Child("ParticleDefault", backdrop.GetGameObject(), {0, 0}, {1, 1}).AddComponent<engine::ParticleSystem>();
    bg.ParticleLunatic = &Child("ParticleLunatic", backdrop.GetGameObject(), {0, 0}, {1, 1}).AddComponent<engine::ParticleSystem>();
    ui.ControlPlayListBG = &bg;
}

void BuildOptionLunaticIcon(engine::GameObject& right, ControlPopupGlobalPlayOption2UI& ui) {
    engine::Button& lunatic = OptionButton("ControlLunaticIcon", right, {230, 150}, {64, 56}, "");
    // Replaces the themed colour after OptionButton has set it. The red of 120 / 255 is about
    // 0.47, the value at which the clips below start, so the first frame does not jump.
    lunatic.GetGameObject().GetComponent<engine::Image>()->color = engine::Color::FromBytes(120, 40, 80, 255);
    ChildIcon("Icon", lunatic.GetGameObject(), {0, 0}, {40, 40}, "sprite/icon/lunatic", Palette::Text);
    auto& icon = lunatic.GetGameObject().AddComponent<ControlLunaticIcon>();
    icon.Button = &lunatic;
    using Type = ControlLunaticIcon::AnimationLunaticType;
    // The clips act on the button's own Image, so the controller has to sit on the same object as
    // that image and not on the icon child.
    icon.AnimationController = &OptionAnimated(lunatic.GetGameObject(),
                                               {ControlLunaticIcon::ClipName(Type::SCENE_LANAALBUM_LUNATIC_ICON_ON),
                                                ControlLunaticIcon::ClipName(Type::SCENE_LANAALBUM_LUNATIC_ICON_OFF)},
                                               "Image", "color.r", 0.47f, 0.95f);
    icon.ObjectShine = &OptionMark("ObjectShine", lunatic.GetGameObject(), {24, 22}, {16, 16}, "sprite/icon/new", Palette::Gold);
    ui.ControlLunaticIcon = &icon;
}

void BuildOptionTrackRow(engine::GameObject& left, ControlPopupGlobalPlayOption2UI& ui) {
    // The row holds title and artist on the left, the level on the right and the lock between
    // them. Only the parts set here are filled in; its texts stay empty until a track is shown.
    engine::GameObject& row = ChildPanel("ControlPlayListItem", left, {0, 220}, {460, 84}, PanelStyle::Card).GetGameObject();
    auto& item = row.AddComponent<ControlPlayListItem>();
    item.TextTitle = &OptionText("Title", row, {-40, 12}, {320, 34}, 24);
    item.TextTitle->fontStyle = engine::FontStyle::Bold;
    item.TextArtist = &OptionText("Artist", row, {-40, -18}, {320, 26}, 16);
    item.TextArtist->color = Palette::Mist;
    ChildCaption("LevelCaption", row, {180, 22}, {90, 20}, "caption.level", TextRole::Caption);
    item.TextLevel = &OptionText("Level", row, {180, -8}, {90, 44}, 28);
    item.TextLevel->fontStyle = engine::FontStyle::Bold;
    item.ObjectLock = &OptionMark("Lock", row, {130, 0}, {22, 22}, "sprite/icon/lock", Palette::Danger);
    ui.ControlPlayListItem = &item;
    // A course shows its astral bonus in the track row's place.
    engine::GameObject& bonus = ChildPanel("ControlAstralBonusUI", left, {0, 220}, {460, 84}, PanelStyle::Card).GetGameObject();
    ui.ControlAstralBonusUI = &bonus.AddComponent<ControlAstralBonusUI>();
    // Row and bonus have the same place and size, and the bonus is the later sibling, so it would
    // cover the row if it were left on. Showing it means hiding the row.
    bonus.SetActive(false);
}

// A friend room's parts: both cards, the emoticons, the covers over the options while ready and over the
// customisation shortcuts; shown only in a room.
void BuildOptionFriendRoom(engine::GameObject& root, engine::GameObject& left, engine::GameObject& right, PopupGlobalPlayOption2& popup) {
    engine::GameObject& room = Child("ObjectPlayWithFriend", root, {0, 0}, {1280, 720});
    popup.ObjectsPlayWithFriend.push_back(&room);
    // The cards along the top, left of the top bar.
    PlayWithFriendHelper::BuildPlayerCard(room, "ControlPlayWithFriendPlayListUserMe", {-420, 300}, popup.ControlPlayWithFriendPlayListUserMe);
    PlayWithFriendHelper::BuildPlayerCard(room, "ControlPlayWithFriendPlayListUserFriend", {-180, 300}, popup.ControlPlayWithFriendPlayListUserFriend);
    // The cards are made at full size by the helper and then scaled to three quarters. A card
    // without an object is skipped.
    for (const auto* card : {&popup.ControlPlayWithFriendPlayListUserMe, &popup.ControlPlayWithFriendPlayListUserFriend})
        if (engine::GameObject* object = PlayWithFriendHelper::CardObject(*card)) object->GetTransform().SetLocalScale({0.75f, 0.75f, 1.0f});
    // The emoticon list hangs on the root and not on `room`, so hiding the room would not hide it.
    // That is why it goes into ObjectsPlayWithFriend as an entry of its own and is switched off
    // separately at the end.
    PlayWithFriendHelper::BuildEmoticonList(root, {-580, -290}, popup.ControlEmoticonList);
    engine::GameObject* emoticons = PlayWithFriendHelper::EmoticonListObject(popup.ControlEmoticonList);
    if (emoticons) popup.ObjectsPlayWithFriend.push_back(emoticons);
    // Each side gets a half-transparent cover of its own, so the choices stay readable beneath it.
    // They lie over the options because this runs after both sides have been filled; parts added
    // to a side later would lie above its cover.
    for (engine::GameObject* side : {&left, &right}) {
        engine::Image& cover = OptionImage("ObjectReadyCover", *side, {0, 40}, {540, 520}, Palette::Deep.WithAlpha(0.6f));
        popup.ObjectsReadyCover.push_back(&cover.GetGameObject());
        cover.GetGameObject().SetActive(false);
    }
    // Kept apart from the two ready covers, since it hides just the shortcuts strip and can be
    // switched on without them.
    engine::Image& shortcuts = OptionImage("ObjectCustomizationCover", right, {120, -108}, {240, 64}, Palette::Deep.WithAlpha(0.6f));
    popup.ObjectCustomizationCover = &shortcuts.GetGameObject();
    shortcuts.GetGameObject().SetActive(false);
    room.SetActive(false);
    if (emoticons) emoticons->SetActive(false);
}

// Puts the whole popup together, and the order is part of the result. The layout comes first, as
// it makes both sides and the backdrop; its parts are then handed to the popup. The room follows
// the ready button so that its covers lie on top, and the blocker comes last to lie over
// everything.
void BuildGlobalPlayOption(engine::GameObject& root, PopupGlobalPlayOption2& popup) {
    OptionLayout layout = BuildOptionLayout(root);
    ControlPopupGlobalPlayOption2UI& ui = *layout.UI;
    TakeOptionLayout(layout, popup);
    BuildOptionTrackRow(*layout.Left, ui);
    BuildOptionSelector(*layout.Left, popup);
    BuildOptionReady(*layout.Right, popup);
    BuildOptionFriendRoom(root, *layout.Left, *layout.Right, popup);
    BuildOptionBlocker(root, ui);
}

}  // namespace

// The frame that an option popup starts from: backdrop, two sides, back button, option widgets and
// boost. The struct only refers to objects that live under `root`, so it can be copied but must
// not be used after the root is gone. The caller still adds its own parts and then
// BuildOptionBlocker.
OptionLayout BuildOptionLayout(engine::GameObject& root) {
    OptionLayout layout;
    auto& ui = root.AddComponent<ControlPopupGlobalPlayOption2UI>();
    layout.UI = &ui;
    BuildOptionBackdrop(root, ui);
    engine::GameObject& left = Child("Left", root, {-320, 0}, {520, 600});
    engine::GameObject& right = Child("SCENE_PLAYLIST_RIGHT", root, {320, 0}, {560, 600});
    engine::GameObject& back = Child("CTR_BACKBUTTON", root, {-580, 300}, {100, 80});
    layout.Left = &left;
    layout.Right = &right;
    // The order here fixes the indexes that PlaySlide takes: 0 is the right side, 1 the back
    // button. Each gets one clip that widens it from nothing to full width in 0.2 seconds, and the
    // clip's name comes from the same enum value that picks the object.
    for (const auto type : {PopupGlobalPlayOption2::AnimationUIType::SCENE_PLAYLIST_RIGHT, PopupGlobalPlayOption2::AnimationUIType::CTR_BACKBUTTON})
        ui.AnimationUiContorller.emplace_back(&OptionAnimated(type == PopupGlobalPlayOption2::AnimationUIType::CTR_BACKBUTTON ? back : right,
                                                              {PopupGlobalPlayOption2::AnimationUIName(type)}, "Transform",
                                                              "localScale.x", 0.0f, 1.0f));
    BuildOptionLunaticIcon(right, ui);
    ui.RectCharacter = &Child("RectCharacter", left, {0, -120}, {400, 400});
    BuildOptionWidgets(right, layout);
    // The presets button belongs to the shared layout, so every popup built on it has one; its
    // icon is added as a child at the left end.
    ui.ButtonSuggestionOption = &OptionWordButton("ButtonSuggestionOption", right, {-150, -164}, {230, 40}, "popup.globalplayoption.presets",
                                                  ButtonStyle::Quiet);
    ChildIcon("Icon", ui.ButtonSuggestionOption->GetGameObject(), {-90, 0}, {24, 24}, "sprite/icon/preset", Palette::Mist);
    layout.ControlAstralBoost = &BuildControlAstralBoost(right);
    ui.ButtonBack = &ChildIconButton("ButtonBack", back, {0, 0}, {64, 56}, "sprite/icon/back", ButtonStyle::Quiet);
    return layout;
}

// Covers the whole root with an image of alpha 1 out of 255, practically invisible but still there
// to catch touches. It has to be built after all other parts, or those added later would lie above
// it and stay touchable. It starts switched off, so the popup can be used until it is needed.
void BuildOptionBlocker(engine::GameObject& root, ControlPopupGlobalPlayOption2UI& ui) {
    engine::Image& blocker = OptionImage("ControlPreventTouch", root, {0, 0}, {1280, 720}, engine::Color::FromBytes(0, 0, 0, 1));
    engine::RectTransformOf(blocker.GetGameObject())->Stretch();
    ui.ControlPreventTouch = &blocker.GetGameObject().AddComponent<ControlPreventTouch>();
    blocker.GetGameObject().SetActive(false);
}

// Makes one button per mode and puts it under `thumb` or `multi`, as PlayListHelper sorts it.
// `items` is appended to in mode order across both groups, so if it was empty before, items[mode]
// is the button of that mode.
void BuildModeItems(engine::GameObject& thumb, engine::GameObject& multi, std::vector<engine::Ref<ControlPlayListDifficultyModeItem>>& items) {
    // Each group counts its own places. The first button of either group is therefore at x -150,
    // the next at -50, then 50 and 150, no matter how the modes alternate between the groups.
    int32_t places[2] = {0, 0};
    // TrackMaxMode is itself a mode, so the loop includes it.
    for (int32_t mode = 0; mode <= PlayListHelper::TrackMaxMode; ++mode) {
        const bool isThumb = PlayListHelper::IsThumbByMode(mode);
        int32_t& place = places[isThumb ? 0 : 1];
        engine::Button& button = OptionButton(("Mode" + std::to_string(mode)).c_str(), isThumb ? thumb : multi,
                                              {-150.0f + 100.0f * static_cast<float>(place++), 0}, {92, 40}, "");
        button.GetGameObject().GetComponent<engine::Image>()->color = Palette::Raised;
        auto& item = button.GetGameObject().AddComponent<ControlPlayListDifficultyModeItem>();
        item.Button = &button;
        item.Image = &OptionImage("Image", button.GetGameObject(), {0, -16}, {84, 4}, engine::Color::White());
        item.Image->raycastTarget = false;
        item.TextTitle = &OptionText("Title", button.GetGameObject(), {0, 2}, {92, 30}, 16);
        item.TextTitle->fontStyle = engine::FontStyle::Bold;
        // The two locks have separate corners, level above and purchase below, so a mode can show
        // both reasons at once.
        item.ObjectLockLevel = &OptionMark("LockLevel", button.GetGameObject(), {36, 12}, {14, 14});
        item.ObjectLockUnPurchased = &OptionMark("LockUnPurchased", button.GetGameObject(), {36, -12}, {14, 14}, kOptionFixMark, Palette::Danger);
        items.emplace_back(&item);
    }
}

// Makes three slots for prices below the ready button, at x -80, 0 and 80 with gaps of 4. The
// group reaches from -48 to -72, just under the button's lower edge at -45. Slots are appended to
// `slots`, so the vector should come in empty.
engine::GameObject& BuildCostSlots(engine::GameObject& parent, std::vector<ControlPlayListReady::CostSlot>& slots) {
    engine::GameObject& costs = Child("ObjectCostGroup", parent, {0, -60}, {260, 24});
    for (int32_t i = 0; i < 3; ++i) {
        engine::GameObject& slot = Child(("Cost" + std::to_string(i)).c_str(), costs, {-80.0f + 80.0f * static_cast<float>(i), 0}, {76, 24});
        engine::Image& icon = OptionImage("Icon", slot, {-26, 0}, {22, 22}, engine::Color::White());
        icon.preserveAspect = true;
        slots.push_back({&slot, &icon, &OptionText("Amount", slot, {10, 0}, {50, 24}, 16)});
        // Off until a price fills it, so a play that costs less than three kinds of item shows no
        // empty slots.
        slot.SetActive(false);
    }
    return costs;
}

ControlPlayEventToggle& BuildEventToggle(engine::GameObject& right) {
    engine::Image& toggleImage = ChildPanel("ControlPlayEventToggle", right, {-140, -250}, {200, 56}, PanelStyle::Card);
    engine::GameObject& toggleObject = toggleImage.GetGameObject();
    auto& toggle = toggleObject.AddComponent<ControlPlayEventToggle>();
    toggle.ObjectMain = &toggleObject;
    // The on and off marks lie at the same spot, so showing one has to go with hiding the other.
    toggle.ObjectOn = &OptionMark("ObjectOn", toggleObject, {-60, 0}, {28, 28}, "sprite/ui/check", Palette::Mint);
    toggle.ObjectOff = &OptionMark("ObjectOff", toggleObject, {-60, 0}, {28, 28}, "sprite/ui/frame_small", Palette::Faint);
    toggle.ObjectPointBonus = &OptionMark("ObjectPointBonus", toggleObject, {60, 20}, {24, 24}, "sprite/icon/new", Palette::Gold);
    toggle.ButtonToggle = &toggleObject.AddComponent<engine::Button>();
    // The panel's image is the button's graphic, so the state colours tint the whole card and not
    // just a mark.
    toggle.ButtonToggle->targetGraphic = &toggleImage;
    toggle.ButtonToggle->colors = Theme::StateColors();
    CRichText& caption = ChildCaption("Caption", toggleObject, {14, 0}, {120, 40}, "popup.globalplayoption.eventplay", TextRole::Label);
    caption.color = Palette::Text;
    // Off until an event in its play phase gives it the stored choice.
    toggle.ObjectOff->SetActive(true);
    return toggle;
}

// Each popup type is paired with the builder that takes it as second parameter, so a new popup
// needs a builder and a line here. Just the large option popup names indicator flags, which ask
// for the currency display; the others go with the default.
void RegisterTemplates(engine::TemplateRegistry& registry) {
    PopupManager::RegisterPopupTemplate<PopupGlobalPlayOption2>(registry, BuildGlobalPlayOption,
                                                                VodiVoza::UI::IndicatorFlags::VISIBLE_CURRENCY_ALL_INDICATOR);
    PopupManager::RegisterPopupTemplate<PopupPatternModeSelect>(registry, BuildPatternModeSelect);
    PopupManager::RegisterPopupTemplate<PopupRestrictionModeSelect>(registry, BuildRestrictionModeSelect);
    PopupManager::RegisterPopupTemplate<PopupNoteSpeed2>(registry, BuildNoteSpeed);
    PopupManager::RegisterPopupTemplate<PopupNoteSkin>(registry, BuildNoteSkin);
    PopupManager::RegisterPopupTemplate<PopupSuggestionOption>(registry, BuildSuggestionOption);
}

}  // namespace Tonvale::PlayOptions
