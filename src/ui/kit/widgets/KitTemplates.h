#pragma once

#include <cstdint>
#include <string_view>

#include "engine/render/Color.h"
#include "engine/render/Vector.h"
#include "ui/kit/theme/Theme.h"

namespace engine {
class GameObject;
class Image;
class InputField;
class ScrollRect;
class TemplateRegistry;
class Toggle;
}  // namespace engine

namespace Tonvale::UI {

class CButton;
class CRichText;

// The toolkit's own templates, for the scene-wide objects that the root places on its canvas.
inline constexpr std::string_view kTouchManagerTemplate = "prefab/ui/TouchManager";
inline constexpr std::string_view kTouchItemTemplate = "prefab/ui/TouchItem";
inline constexpr std::string_view kLoadingTemplate = "prefab/ui/ControlLoading";

// A stretched touch manager with its burst template (hidden) and the parent of its pool.
void BuildTouchManager(engine::GameObject& root);
// One touch burst: the particles of "particles/touch_burst" drawn on the canvas.
void BuildTouchItem(engine::GameObject& root);
// The counted loading overlay: a dimming cover that takes the touches, with a spinner (BASIC) and a
// small corner mark (SIMPLE); hidden until its first show.
void BuildControlLoading(engine::GameObject& root);

void RegisterTemplates(engine::TemplateRegistry& registry);

// A UI child of `parent` at `position` (anchored) with `size`, for template builders.
engine::GameObject& Child(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size);
// A centred text child of `fontSize` that takes no taps.
CRichText& ChildText(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                     int32_t fontSize);
// Makes the text show the localisation key's text each time it is enabled, in the language of that moment;
// an empty key leaves the text as it is.
CRichText& Localized(CRichText& text, std::string_view key);
// Lets the text shrink from its own size down to `smallest` until it fits its box, as a longer language needs.
CRichText& SizedToFit(CRichText& text, int32_t smallest);
// A centred text child in a role of the type scale, in `colour`, that takes no taps.
CRichText& ChildText(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size, TextRole role,
                     engine::Color colour = Palette::Text);
// A button child in a style of the theme with its label (one line, shrinking to fit) from the localisation table.
CButton& ChildButton(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                     const char* labelKey, ButtonStyle style);
// A button child of the theme's frame tinted with `color`, with its label (shrinking to fit) from the localisation table.
CButton& ChildButton(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                     const char* labelKey, engine::Color color);
// A button child in a style of the theme that shows the picture `iconKey` and no label.
CButton& ChildIconButton(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                         std::string_view iconKey, ButtonStyle style);
// A caption child from the localisation table, in `role` and the theme's caption colour, that takes no taps.
CRichText& ChildCaption(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size, const char* labelKey,
                        TextRole role = TextRole::Label);
// A tab child with its label from the localisation table; the open tab is the one not interactable.
CButton& ChildTab(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size, const char* labelKey);
// A check box child of `size` (its box, and its mark while on).
engine::Toggle& ChildCheckBox(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size);
// A panel child in a style of the theme.
engine::Image& ChildPanel(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size, PanelStyle style);
// A picture child of the content folder by key, kept to its own shape, that takes no taps.
engine::Image& ChildIcon(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size, std::string_view key,
                         engine::Color colour = engine::Color::White());
// A mark child that starts hidden: a picture of the content by key, tinted, that takes no taps; a frame
// or badge stretches to the mark's size, any other picture keeps its shape.
engine::Image& ChildMark(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size, std::string_view picture,
                         engine::Color colour);
// A vertical scroll view child over a sunken panel that clips its content; the content, held at the
// top, grows with what is put in it.
engine::ScrollRect& ChildScrollView(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size);
// A light one-line input field child (hidden characters for a password).
engine::InputField& ChildInputField(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                                    bool password);

}  // namespace Tonvale::UI
