#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"

namespace engine {
class Image;
class Selectable;
class Sprite;
class Text;
class Toggle;
struct ColorBlock;
}  // namespace engine

namespace Tonvale::UI {

// The game's one visual language: every template takes its colours, type sizes, spacing, corner radii
// and control looks from here, and its pictures by key from the content folder. docs/look.md shows it.

// Colours by role. The night tones make the ground, the lighter ones what stands on it; the bright
// ones are kept for what a player acts on or wins.
struct Palette {
    static constexpr engine::Color Ink = engine::Color::FromBytes(7, 9, 26);              // deepest ground, behind a scene
    static constexpr engine::Color Night = engine::Color::FromBytes(14, 18, 48);          // a scene's ground
    static constexpr engine::Color Deep = engine::Color::FromBytes(24, 30, 72);           // panels
    static constexpr engine::Color Raised = engine::Color::FromBytes(38, 47, 104);        // controls and cards on a panel
    static constexpr engine::Color Line = engine::Color::FromBytes(70, 84, 160);          // outlines and dividers
    static constexpr engine::Color Mist = engine::Color::FromBytes(160, 168, 214);        // secondary text
    static constexpr engine::Color Text = engine::Color::FromBytes(243, 245, 255);        // text
    static constexpr engine::Color TextOnLight = engine::Color::FromBytes(22, 26, 58);    // text on a light control
    static constexpr engine::Color Faint = engine::Color::FromBytes(104, 112, 156);       // disabled text
    static constexpr engine::Color Tide = engine::Color::FromBytes(76, 125, 255);         // the main action
    static constexpr engine::Color Bloom = engine::Color::FromBytes(255, 92, 158);        // what is selected, the accent
    static constexpr engine::Color Gold = engine::Color::FromBytes(255, 203, 82);         // rewards, currencies, the best grade
    static constexpr engine::Color Mint = engine::Color::FromBytes(79, 224, 166);         // success, gauges
    static constexpr engine::Color Sky = engine::Color::FromBytes(79, 210, 255);          // information, the play's light
    static constexpr engine::Color Ember = engine::Color::FromBytes(255, 122, 69);        // warnings, late
    static constexpr engine::Color Danger = engine::Color::FromBytes(255, 79, 109);       // refusals, badges, misses
    static constexpr engine::Color Scrim = engine::Color::FromBytes(4, 6, 18, 190);       // the cover behind a popup
};

// The type scale, in canvas units of the 1280 × 720 reference.
enum class TextRole {
    Display,   // 56: a screen's one big word (a grade, the logo line)
    Title,     // 36: a popup's or screen's title
    Heading,   // 28: a panel's heading, a big number
    Body,      // 22: running text and button labels
    Label,     // 18: captions beside numbers, small buttons
    Caption,   // 15: fine print, badges, version lines
};

// Spacing steps and corner radii, in canvas units; the radii are drawn into the frame pictures.
struct Spacing {
    static constexpr float XS = 4.0f;
    static constexpr float S = 8.0f;
    static constexpr float M = 16.0f;
    static constexpr float L = 24.0f;
    static constexpr float XL = 32.0f;
    static constexpr float XXL = 48.0f;
};
struct Radius {
    static constexpr float Small = 8.0f;    // "sprite/ui/frame_small": chips, badges, slots
    static constexpr float Medium = 14.0f;  // "sprite/ui/frame": buttons, cards, rows
    static constexpr float Large = 22.0f;   // "sprite/ui/frame_large": panels and popups
};

// The looks of the controls. Each is a nine-sliced frame picture tinted with a colour, whose states
// (normal, pressed, selected, disabled) multiply that tint.
enum class ButtonStyle {
    Primary,    // the one action a screen leads to (OK, start)
    Secondary,  // other actions
    Quiet,      // back, close, cancel: a frame of lines only
    Danger,     // an action that removes or refuses
    Gold,       // an action that spends or claims
    Play,       // the play button
};
enum class PanelStyle {
    Screen,  // a large panel on a scene's ground
    Card,    // a card or row on a panel
    Inset,   // a sunken area: lists, fields, gauges' tracks
    Popup,   // a popup's frame
    Bar,     // the top bar's parts
    Glass,   // a translucent panel over pictures (the play screen, the title)
};

// The parts of the other controls, each in its states.
enum class ControlPart {
    TabOn,         // the open tab
    TabOff,        // a tab that may be opened
    ToggleBox,     // a check box or switch's ground
    ToggleMark,    // its mark, shown while on
    SliderTrack,   // a slider's or gauge's track
    SliderFill,    // its fill
    SliderHandle,  // its handle
    Row,           // a list row
    RowSelected,   // the chosen list row's ring, over the row
    Field,         // a text input
    Badge,         // a count or a new mark on a button
    Divider,       // a line between groups
};

struct ControlLook {
    std::string_view frame;  // the frame picture's key
    engine::Color fill;      // its tint
    engine::Color text;      // the label's colour
};

class Theme {
public:
    static int32_t FontSize(TextRole role);
    // The height of one line of the role in any of the game's fonts: a text's box is at least this tall.
    static float LineHeight(TextRole role);
    // Titles, headings and the display size are bold.
    static bool IsBold(TextRole role);

    static ControlLook Look(ButtonStyle style);
    static ControlLook Look(PanelStyle style);
    static ControlLook Look(ControlPart part);
    // The tints of a control's states, multiplying its look's fill.
    static engine::ColorBlock StateColors();

    // Gives `image` the look's frame, sliced, tinted with its fill.
    static void ApplyFrame(engine::Image& image, const ControlLook& look);
    static void ApplyPanel(engine::Image& image, PanelStyle style);
    // A reward slot's tile. The slot's states tint its ground white, so the tile is a picture in its own
    // colours rather than a tinted frame.
    static void ApplyItemSlot(engine::Image& image);
    // The frame, the state colours and, with a label, its colour and size.
    static void ApplyButton(engine::Selectable& button, engine::Image& image, engine::Text* label, ButtonStyle style);
    static void ApplyText(engine::Text& text, TextRole role, engine::Color colour = Palette::Text);
    // A tab: the open one is not interactable and shows TabOn's look, the others TabOff's.
    static void ApplyTab(engine::Selectable& tab, engine::Image& image, engine::Text* label);
    // A check box: its ground and its mark, shown while it is on.
    static void ApplyToggle(engine::Toggle& toggle, engine::Image& box, engine::Image& mark);
    // A slider or gauge: its track, its fill in `fill` and, when it has one, its handle.
    static void ApplySlider(engine::Image& track, engine::Image& fillImage, engine::Image* handle, engine::Color fill = Palette::Tide);

    // A picture of the content folder by key ("sprite/icon/home_freeplay"); the placeholder, logged once,
    // when the content has none.
    static std::shared_ptr<engine::Sprite> Picture(std::string_view key);
    // Every picture key the theme's looks name.
    static std::span<const std::string_view> FrameKeys();
    // Every key Picture was asked for since the last reset, sorted; a test builds every template and
    // checks that each names a picture of the content.
    static std::vector<std::string> PicturesAsked();
    static void Reset();
};

}  // namespace Tonvale::UI
