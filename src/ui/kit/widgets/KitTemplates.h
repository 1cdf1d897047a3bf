#pragma once

#include <cstdint>
#include <string_view>

#include "engine/render/Color.h"
#include "engine/render/Vector.h"

namespace engine {
class GameObject;
class InputField;
class ScrollRect;
class TemplateRegistry;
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
// A button child of that colour with its label (size 26, shrinking to fit) from the localisation table.
CButton& ChildButton(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                     const char* labelKey, engine::Color color);
// A vertical scroll view child over a faint backing that clips its content; the content, held at the
// top, grows with what is put in it.
engine::ScrollRect& ChildScrollView(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size);
// A light one-line input field child (hidden characters for a password).
engine::InputField& ChildInputField(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                                    bool password);

}  // namespace Tonvale::UI
