/*
 * Lays out the play-option cards on a panel and passes later calls on to them. Build creates each
 * card, puts its widget component on the same object as the button, and returns a struct of
 * handles. The other functions take such handles, skip empty ones and forward to the widget. The
 * helper keeps no state of its own: whatever is shown or fixed lives in the widgets.
 */
#include "features/settings/PlayOptionWidgetsHelper.h"

#include <string>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/Vector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "features/settings/ControlPlayCustomizationShortCut.h"
#include "features/settings/ControlUserPlaySkin.h"
#include "features/settings/PopupPlayCustomize.h"
#include "features/settings/options/ControlPlayOptionWidgets.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/ControlLoading.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::UI {

namespace {

// Size of the four grid cards. Build places their centres 250 apart across and 90 apart down,
// which leaves gaps of 20 and 14; a change here has to go with those positions.
constexpr engine::Vector2 kWidget{230, 76};

// A card that takes taps, with its caption from the localisation table at the top left.
engine::Button& WidgetCard(const char* name, engine::GameObject& parent, engine::Vector2 position, const char* captionKey) {
    auto& image = Child(name, parent, position, kWidget).AddComponent<engine::Image>();
    image.color = Palette::Raised;
    auto& button = image.GetGameObject().AddComponent<engine::Button>();
    Theme::ApplyButton(button, image, nullptr, ButtonStyle::Secondary);
    // The caption's centre is at 76 / 2 - 14 = 24 and it is 20 high, so it spans y 14 to 34, 4
    // below the card's top edge at 38.
    CRichText& caption = ChildCaption("Caption", image.GetGameObject(), {0, kWidget.y / 2 - 14}, {kWidget.x - Spacing::M, 20}, captionKey,
                                      TextRole::Caption);
    // The text box is centred on the card, so it is the alignment that brings the words to the
    // left.
    caption.alignment = engine::TextAnchor::MiddleLeft;
    return button;
}

// The lock of a fixed widget, at the card's top right.
engine::GameObject& FixMark(const char* name, engine::Button& card) {
    // At x 100 and 18 wide it ends at 109, inside the card's right edge at 115, and its y of 24
    // puts it level with the caption.
    return ChildMark(name, card.GetGameObject(), {100, 24}, {18, 18}, "sprite/icon/lock", Palette::Gold).GetGameObject();
}

// A picture that takes taps.
engine::GameObject& ShortcutFrame(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size, CButton*& button) {
    // Returns the object and hands the button back through the reference parameter, which is
    // overwritten in every case. The button is a CButton here, the type the skin and shortcut
    // widgets are given.
    auto& image = Child(name, parent, position, size).AddComponent<engine::Image>();
    button = &image.GetGameObject().AddComponent<CButton>();
    Theme::ApplyButton(*button, image, nullptr, ButtonStyle::Secondary);
    return image.GetGameObject();
}

}  // namespace

// Fills all seven handles, so empty ones come only from a struct that was not built here. Each
// call makes a new set of objects on the parent.
PlayOptionWidgets PlayOptionWidgetsHelper::Build(engine::GameObject& parent) {
    PlayOptionWidgets widgets;
    engine::Button& speedButton = WidgetCard("ControlOptionNoteSpeed", parent, {-150, 70}, "caption.notespeed");
    auto& speed = speedButton.GetGameObject().AddComponent<ControlOptionNoteSpeed>();
    speed.ButtonChangeNoteSpeed = &speedButton;
    ChildIcon("Icon", speedButton.GetGameObject(), {-80, -8}, {40, 40}, "sprite/icon/speed", Palette::Sky);
    // The text spans x from -56 to 104, which clears the icon ending at -60.
    speed.TextSpeed = &ChildText("TextSpeed", speedButton.GetGameObject(), {24, -8}, {160, 48}, TextRole::Heading);
    speed.RectFix = &FixMark("RectFix", speedButton);
    widgets.ControlOptionNoteSpeed = &speed;

    engine::Button& patternButton = WidgetCard("ControlOptionGamePatternMode", parent, {100, 70}, "caption.pattern");
    auto& pattern = patternButton.GetGameObject().AddComponent<ControlOptionGamePatternMode>();
    pattern.ButtonChangeGamePatternMode = &patternButton;
    pattern.ImageGamePatternModeIcon = &ChildIcon("Icon", patternButton.GetGameObject(), {0, -8}, {44, 44}, PatternModeIcons[0], Palette::Sky);
    // Loaded in table order, so a mode's value is also the index of its sprite: 2 gives the random
    // picture.
    for (std::string_view icon : PatternModeIcons) pattern.SpriteGamePatternModeList.push_back(Theme::Picture(icon));
    pattern.RectFix = &FixMark("RectFix", patternButton);
    widgets.ControlOptionGamePatternMode = &pattern;

    engine::Button& ruleButton = WidgetCard("ControlOptionGameRestrictionMode", parent, {-150, -20}, "caption.rule");
    auto& rule = ruleButton.GetGameObject().AddComponent<ControlOptionGameRestrictionMode>();
    rule.ButtonChangeGameRestrictionMode = &ruleButton;
    // WidgetCard returns only the button, so the card's image is fetched from the object again;
    // the widget needs it to colour the card.
    rule.ImageButton = ruleButton.GetGameObject().GetComponent<engine::Image>();
    rule.ImageRestrictionMode = &ChildIcon("Icon", ruleButton.GetGameObject(), {0, -8}, {44, 44}, RestrictionModeIcons[0], Palette::Text);
    // This list and the colour list below share one index and must stay the same length, eight.
    // Index 5, for instance, pairs the dark-area picture with the Ink colour, and the unused 4
    // repeats the picture and colour of 0.
    for (std::string_view icon : RestrictionModeIcons) rule.SpriteRestrictionModeList.push_back(Theme::Picture(icon));
    // The card takes the rule's colour: the stricter the rule, the warmer.
    rule.ColorToRestrictionModeList = {Palette::Raised,           Palette::Ember, Palette::Tide,
                                       Palette::Bloom,            Palette::Raised, Palette::Ink,
                                       Palette::Gold.WithAlpha(0.6f), Palette::Mint.WithAlpha(0.6f)};
    rule.RectFixed = &FixMark("RectFixed", ruleButton);
    engine::Image& shine = ChildIcon("RectShine", ruleButton.GetGameObject(), {0, 0}, kWidget, "sprite/ui/frame_line", Palette::Gold);
    // The outline has to match the card's 230 by 76 whatever the sprite's own ratio; slicing then
    // stretches the edges without distorting the corners.
    shine.preserveAspect = false;
    shine.type = engine::Image::Type::Sliced;
    // Hidden until the widget turns it on through RectShine.
    shine.GetGameObject().SetActive(false);
    rule.RectShine = &shine.GetGameObject();
    widgets.ControlOptionGameRestrictionMode = &rule;

    engine::Button& charmingButton = WidgetCard("ControlOptionCharming", parent, {100, -20}, "caption.hitsound");
    auto& charming = charmingButton.GetGameObject().AddComponent<ControlOptionCharming>();
    charming.ButtonChangeCharming = &charmingButton;
    charming.ImageCharming = &ChildIcon("ImageCharming", charmingButton.GetGameObject(), {-80, -8}, {40, 40}, "sprite/icon/hitsound", Palette::Sky);
    // A sound's name takes two lines, smaller where it is long.
    charming.TextName = &SizedToFit(ChildText("TextName", charmingButton.GetGameObject(), {24, -8}, {160, 52}, TextRole::Label),
                                    Theme::FontSize(TextRole::Caption) - 3);
    charming.RectFix = &FixMark("RectFix", charmingButton);
    // Built last, so the loading sign lies over the icon and the name.
    charming.ControlLoading = engine::Build("ControlLoading", BuildControlLoading, &charmingButton.GetGameObject())->GetComponent<ControlLoading>();
    widgets.ControlOptionCharming = &charming;

    // Null only until ShortcutFrame sets it on the next line.
    CButton* skinButton = nullptr;
    engine::GameObject& skinObject = ShortcutFrame("ControlUserPlaySkin", parent, {-150, -108}, {230, 60}, skinButton);
    auto& skin = skinObject.AddComponent<ControlUserPlaySkin>();
    skin.ButtonChangePlaySkin = skinButton;
    skin.ImagePlaySkinNote = &Child("ImagePlaySkinNote", skinObject, {-80, 0}, {48, 16}).AddComponent<CImage>();
    // Gives the preview a note picture from the start, before SetPlaySkinUIAsync or
    // RefreshPlaySkin has run.
    skin.ImagePlaySkinNote->SetSprite(Theme::Picture("sprite/play/note_odd"));
    ChildCaption("Caption", skinObject, {30, 0}, {140, 40}, "popup.playcustomize.playskin", TextRole::Label).color = Palette::Text;
    widgets.ControlUserPlaySkin = &skin;
    // The two shortcuts differ only in these values, so one loop builds both.
    const std::tuple<const char*, PopupPlayCustomize::PanelSettingType, std::string_view, const char*> shortcuts[] = {
        {"ShortCutSticker", PopupPlayCustomize::PanelSettingType::STICKER, "sprite/icon/sticker", "popup.playcustomize.sticker"},
        {"ShortCutDetail", PopupPlayCustomize::PanelSettingType::DETAIL, "sprite/icon/field", "popup.playcustomize.detail"}};
    for (const auto& [name, type, icon, caption] : shortcuts) {
        // Decides both the place and the handle that is filled. Centres at 60 and 180 with a width
        // of 112 leave 8 between the two frames.
        const bool sticker = type == PopupPlayCustomize::PanelSettingType::STICKER;
        CButton* button = nullptr;
        engine::GameObject& object = ShortcutFrame(name, parent, {sticker ? 60.0f : 180.0f, -108}, {112, 60}, button);
        auto& shortcut = object.AddComponent<ControlPlayCustomizationShortCut>();
        shortcut.ButtonSelf = button;
        ChildIcon("Icon", object, {-32, 0}, {32, 32}, icon, Palette::Sky);
        ChildCaption("Caption", object, {18, 0}, {70, 40}, caption, TextRole::Caption).color = Palette::Text;
        // Tells the shortcut which panel of the customise popup it stands for.
        shortcut.SettingType = type;
        (sticker ? widgets.ControlPlayCustomizationShortCutSticker : widgets.ControlPlayCustomizationShortCutDetail) = &shortcut;
    }
    return widgets;
}

// The same action goes to all three widgets, so it must not depend on which of them runs it.
void PlayOptionWidgetsHelper::SetRefreshAction(const PlayOptionWidgets& widgets, const std::function<void()>& action) {
    if (widgets.ControlUserPlaySkin) widgets.ControlUserPlaySkin->SetActionRefresh(action);
    // Get() turns the handles into plain pointers, so one loop with one null check serves both
    // shortcuts.
    for (auto* shortcut : {widgets.ControlPlayCustomizationShortCutSticker.Get(), widgets.ControlPlayCustomizationShortCutDetail.Get()})
        if (shortcut) shortcut->SetAction(action);
}

void PlayOptionWidgetsHelper::SetNoteSpeedUI(const engine::Ref<ControlOptionNoteSpeed>& widget) {
    if (widget) widget->SetUI();
}

// The number is in thousandths, so 4500 stands for 4.5. Only true is ever passed to
// SetFixNoteSpeed here: the helper has no call that releases the speed again.
void PlayOptionWidgetsHelper::SetFixedNoteSpeed(const engine::Ref<ControlOptionNoteSpeed>& widget, int32_t noteSpeed) {
    if (!widget) return;
    widget->SetSpeedText(noteSpeed);
    widget->SetFixNoteSpeed(true);
}

// A missing widget answers false, the same as one whose speed is not fixed.
bool PlayOptionWidgetsHelper::IsFixNoteSpeed(const engine::Ref<ControlOptionNoteSpeed>& widget) { return widget && widget->IsFixNoteSpeed; }

void PlayOptionWidgetsHelper::SetPatternModeUI(const engine::Ref<ControlOptionGamePatternMode>& widget, GameMode gameMode) {
    if (widget) widget->SetUI(gameMode);
}

GameMode PlayOptionWidgetsHelper::GetPatternMode(const engine::Ref<ControlOptionGamePatternMode>& widget) {
    // NONE is also a mode a widget can show, so a caller cannot tell that case from a missing
    // widget.
    return widget ? widget->GameMode : GameMode::NONE;
}

void PlayOptionWidgetsHelper::SetFixedRestrictionMode(const engine::Ref<ControlOptionGameRestrictionMode>& widget,
                                                      RestrictionMode restrictionMode, Models::PlayType playType) {
    if (!widget) return;
    // Both calls are needed: one locks the card, the other shows the rule it is locked to. As with
    // the speed, the helper offers no release.
    widget->SetFixed(true);
    widget->SetUI(restrictionMode, playType);
}

// Unlike the fixed speed and rule, this works both ways: false lifts the fix.
void PlayOptionWidgetsHelper::SetCharmingFix(const engine::Ref<ControlOptionCharming>& widget, bool value) {
    if (widget) widget->SetFix(value);
}

// The handle is taken by value so that the coroutine owns its copy while suspended; a reference
// could outlive the caller's handle.
engine::Task<void> PlayOptionWidgetsHelper::SetupCharmingAsync(engine::Ref<ControlOptionCharming> widget) {
    // An empty handle still yields a task that completes, so the caller can await it without
    // checking first.
    if (!widget) co_return;
    // The inner task is held in a local, which keeps it alive in the coroutine's frame for the
    // whole wait. The widget is not touched after the wait, so it needs no second check.
    auto setup = widget->SetupAsync();
    co_await setup;
}

// By value for the same reason as in SetupCharmingAsync: the handle must last across the wait.
engine::Task<void> PlayOptionWidgetsHelper::SetPlaySkinUIAsync(engine::Ref<ControlUserPlaySkin> widget) {
    if (!widget) co_return;
    auto setup = widget->SetUIAsync();
    co_await setup;
}

// The plain counterpart of SetPlaySkinUIAsync: it returns nothing to await.
void PlayOptionWidgetsHelper::RefreshPlaySkin(const engine::Ref<ControlUserPlaySkin>& widget) {
    if (widget) widget->RefreshUI();
}

}  // namespace Tonvale::UI
