/*
 * Turns style and role enums into concrete looks and writes them onto the engine widgets a
 * template hands over. A Look overload gives a frame key, a fill and a text colour; the Apply
 * functions fetch that look, set sprite, tint and state colours, and leave a control's behaviour
 * alone. Sprites come through Picture, which first notes the key in a process-wide set that
 * PicturesAsked copies out and Reset empties. That set is the only state here that changes between
 * calls.
 */
#include "ui/kit/theme/Theme.h"

#include <array>
#include <cmath>
#include <set>
#include <string>

#include "engine/base/Content.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Tonvale::UI {

namespace {

// The frame pictures: white, so that a look's tint gives their colour; their slices are in the files.
constexpr std::string_view kFrame = "sprite/ui/frame";
constexpr std::string_view kFrameLarge = "sprite/ui/frame_large";
constexpr std::string_view kFrameSmall = "sprite/ui/frame_small";
constexpr std::string_view kFrameLine = "sprite/ui/frame_line";
constexpr std::string_view kFrameInset = "sprite/ui/frame_inset";
constexpr std::string_view kFrameGlass = "sprite/ui/frame_glass";
constexpr std::string_view kFramePill = "sprite/ui/frame_pill";
constexpr std::string_view kFramePlay = "sprite/ui/frame_play";
constexpr std::string_view kCheck = "sprite/ui/check";
constexpr std::string_view kKnob = "sprite/ui/knob";
constexpr std::string_view kBadge = "sprite/ui/badge";
constexpr std::string_view kDivider = "sprite/ui/divider";

// FrameKeys hands out this list as it stands, so a new frame constant has to be added here by
// hand. The count is spelled out too: set too low it fails to compile, set too high it compiles
// and leaves an empty key at the end.
constexpr std::array<std::string_view, 12> kFrameKeys = {kFrame,      kFrameLarge, kFrameSmall, kFrameLine, kFrameInset, kFrameGlass,
                                                         kFramePill,  kFramePlay,  kCheck,      kKnob,      kBadge,      kDivider};

// The set is built on the first call, so it is ready even if another file's static initialiser
// asks for a picture. std::less<> lets a string_view be looked up without first building a string,
// and the ordered set is what makes PicturesAsked sorted.
std::set<std::string, std::less<>>& Asked() {
    static std::set<std::string, std::less<>> asked;
    return asked;
}

}  // namespace

int32_t Theme::FontSize(TextRole role) {
    switch (role) {
    case TextRole::Display: return 56;
    case TextRole::Title: return 36;
    case TextRole::Heading: return 28;
    case TextRole::Body: return 22;
    case TextRole::Label: return 18;
    case TextRole::Caption: return 15;
    }
    // Reached only by a value outside the enumerators, such as a cast integer; it then gets the
    // Body size.
    return 22;
}

// Rounds up so that a box of this height is not a fraction too short: Body gives 22 × 1.45 = 31.9,
// so 32, and Caption 15 × 1.45 = 21.75, so 22.
float Theme::LineHeight(TextRole role) {
    // The tallest of the fonts (the CJK ones) spans 1.45 of its size from ascent to descent.
    return std::ceil(static_cast<float>(FontSize(role)) * 1.45f);
}

bool Theme::IsBold(TextRole role) { return role == TextRole::Display || role == TextRole::Title || role == TextRole::Heading; }

ControlLook Theme::Look(ButtonStyle style) {
    switch (style) {
    case ButtonStyle::Primary: return {kFrame, Palette::Tide, Palette::Text};
    case ButtonStyle::Secondary: return {kFrame, Palette::Raised, Palette::Text};
    case ButtonStyle::Quiet: return {kFrameLine, Palette::Mist, Palette::Text};
    case ButtonStyle::Danger: return {kFrame, Palette::Danger, Palette::Text};
    case ButtonStyle::Gold: return {kFrame, Palette::Gold, Palette::TextOnLight};
    // White as a multiplying tint changes nothing, so the play picture keeps its own colours,
    // unlike the frames around it.
    case ButtonStyle::Play: return {kFramePlay, engine::Color::White(), Palette::Text};
    }
    return {kFrame, Palette::Raised, Palette::Text};
}

ControlLook Theme::Look(PanelStyle style) {
    switch (style) {
    case PanelStyle::Screen: return {kFrameLarge, Palette::Deep.WithAlpha(0.92f), Palette::Text};
    case PanelStyle::Card: return {kFrame, Palette::Raised, Palette::Text};
    case PanelStyle::Inset: return {kFrameInset, Palette::Ink.WithAlpha(0.72f), Palette::Text};
    case PanelStyle::Popup: return {kFrameLarge, Palette::Deep, Palette::Text};
    case PanelStyle::Bar: return {kFrameSmall, Palette::Ink.WithAlpha(0.78f), Palette::Text};
    case PanelStyle::Glass: return {kFrameGlass, Palette::Night.WithAlpha(0.62f), Palette::Text};
    }
    // An unknown value falls back to the same look as Popup.
    return {kFrameLarge, Palette::Deep, Palette::Text};
}

ControlLook Theme::Look(ControlPart part) {
    switch (part) {
    case ControlPart::TabOn: return {kFramePill, Palette::Bloom, Palette::Text};
    case ControlPart::TabOff: return {kFramePill, Palette::Raised, Palette::Mist};
    case ControlPart::ToggleBox: return {kFrameSmall, Palette::Raised, Palette::Text};
    case ControlPart::ToggleMark: return {kCheck, Palette::Mint, Palette::Text};
    case ControlPart::SliderTrack: return {kFramePill, Palette::Ink.WithAlpha(0.8f), Palette::Text};
    case ControlPart::SliderFill: return {kFramePill, Palette::Tide, Palette::Text};
    case ControlPart::SliderHandle: return {kKnob, Palette::Text, Palette::Text};
    case ControlPart::Row: return {kFrame, Palette::Raised.WithAlpha(0.9f), Palette::Text};
    case ControlPart::RowSelected: return {kFrameLine, Palette::Bloom, Palette::Text};
    case ControlPart::Field: return {kFrameSmall, Palette::Text, Palette::TextOnLight};
    case ControlPart::Badge: return {kBadge, Palette::Danger, Palette::Text};
    case ControlPart::Divider: return {kDivider, Palette::Line, Palette::Text};
    }
    return {kFrame, Palette::Raised, Palette::Text};
}

// These are factors, not final colours: white leaves a fill as it is. A pressed Primary button
// turns Tide (76, 125, 255) into about (53, 91, 214). The disabled entry also lowers alpha, to 150
// of 255, so the control fades as well as greys.
engine::ColorBlock Theme::StateColors() {
    engine::ColorBlock colors;
    colors.normalColor = engine::Color::White();
    colors.highlightedColor = engine::Color::FromBytes(236, 240, 255);
    colors.pressedColor = engine::Color::FromBytes(178, 186, 214);
    colors.selectedColor = engine::Color::White();
    colors.disabledColor = engine::Color::FromBytes(128, 132, 150, 150);
    return colors;
}

// Overwrites the image's colour, so a caller that wants another tint must set it afterwards, as
// ApplySlider does. Whether the image takes touches is left unchanged.
void Theme::ApplyFrame(engine::Image& image, const ControlLook& look) {
    image.SetSprite(Picture(look.frame));
    image.type = engine::Image::Type::Sliced;
    image.color = look.fill;
}

void Theme::ApplyPanel(engine::Image& image, PanelStyle style) { ApplyFrame(image, Look(style)); }

// ApplyFrame reads only the frame and the fill; the text colour merely completes the look.
void Theme::ApplyItemSlot(engine::Image& image) { ApplyFrame(image, {"sprite/ui/item_slot", engine::Color::White(), Palette::Text}); }

// Sets the label's colour and weight but not its font size. ApplyText writes all three, so calling
// it on the same label afterwards replaces the colour and weight chosen here.
void Theme::ApplyButton(engine::Selectable& button, engine::Image& image, engine::Text* label, ButtonStyle style) {
    const ControlLook look = Look(style);
    ApplyFrame(image, look);
    button.targetGraphic = &image;
    button.colors = StateColors();
    if (label) {
        label->color = look.text;
        label->fontStyle = engine::FontStyle::Bold;
    }
}

void Theme::ApplyText(engine::Text& text, TextRole role, engine::Color colour) {
    text.fontSize = FontSize(role);
    text.fontStyle = IsBold(role) ? engine::FontStyle::Bold : engine::FontStyle::Normal;
    text.color = colour;
}

void Theme::ApplyTab(engine::Selectable& tab, engine::Image& image, engine::Text* label) {
    const ControlLook on = Look(ControlPart::TabOn);
    const ControlLook off = Look(ControlPart::TabOff);
    image.SetSprite(Picture(on.frame));
    image.type = engine::Image::Type::Sliced;
    // The tab's state colours below hold whole fills instead of factors, so the image must stay
    // white. Tinted with the closed fill, it would multiply the open tab's colour into a much
    // darker one.
    image.color = engine::Color::White();
    tab.targetGraphic = &image;
    engine::ColorBlock colors = StateColors();
    colors.normalColor = off.fill;
    // Slightly brighter than the closed fill: Raised (38, 47, 104) becomes about (44, 54, 120).
    colors.highlightedColor = off.fill * 1.15f;
    colors.pressedColor = Palette::Line;
    colors.selectedColor = off.fill;
    // The open tab is the one that is not interactable, so the disabled state is what shows the
    // open look.
    colors.disabledColor = on.fill;
    tab.colors = colors;
    if (label) {
        label->color = on.text;
        label->fontStyle = engine::FontStyle::Bold;
    }
}

void Theme::ApplyToggle(engine::Toggle& toggle, engine::Image& box, engine::Image& mark) {
    ApplyFrame(box, Look(ControlPart::ToggleBox));
    const ControlLook look = Look(ControlPart::ToggleMark);
    // The mark is an icon, not a stretchable frame, so it skips ApplyFrame and its slicing and
    // keeps its proportions.
    mark.SetSprite(Picture(look.frame));
    mark.preserveAspect = true;
    mark.color = look.fill;
    // Touches go through the mark to the box beneath, which is also the graphic the state colours
    // tint.
    mark.raycastTarget = false;
    toggle.targetGraphic = &box;
    toggle.graphic = &mark;
    toggle.colors = StateColors();
}

void Theme::ApplySlider(engine::Image& track, engine::Image& fillImage, engine::Image* handle, engine::Color fill) {
    ApplyFrame(track, Look(ControlPart::SliderTrack));
    ApplyFrame(fillImage, Look(ControlPart::SliderFill));
    // Has to follow ApplyFrame, which has just written the SliderFill look's own tint.
    fillImage.color = fill;
    fillImage.raycastTarget = false;
    // A gauge has no handle; its track and fill are finished by this point.
    if (!handle) return;
    const ControlLook look = Look(ControlPart::SliderHandle);
    handle->SetSprite(Picture(look.frame));
    handle->preserveAspect = true;
    handle->color = look.fill;
}

std::shared_ptr<engine::Sprite> Theme::Picture(std::string_view key) {
    // Noted before the load, so a key whose picture is absent is still reported by PicturesAsked.
    // The lookup comes first so that a repeated key does not build a string.
    if (!Asked().contains(key)) Asked().emplace(key);
    if (auto sprite = engine::Content::LoadResource<engine::Sprite>(key)) return sprite;
    return engine::Sprite::Placeholder(key);
}

// The span views a constant with static lifetime, so callers may keep it.
std::span<const std::string_view> Theme::FrameKeys() { return kFrameKeys; }

// Returns copies, so a list taken earlier survives Reset and does not grow with later requests.
std::vector<std::string> Theme::PicturesAsked() { return {Asked().begin(), Asked().end()}; }

void Theme::Reset() { Asked().clear(); }

}  // namespace Tonvale::UI
