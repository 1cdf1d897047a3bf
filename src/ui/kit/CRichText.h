#pragma once

#include "engine/ui/Text.h"

namespace Tonvale::UI {

// The game's text component: a text in the font of the current language. Only the font choice is
// here so far; its text is set with SetText.
class CRichText : public engine::Text {
public:
    // Takes the current language's font from the FontManager; keeps its font when there is none.
    void ApplyLanguageFont();

protected:
    void OnEnable() override;
};

}  // namespace Tonvale::UI
