/*
 * Puts the current language's font on the text each time it is enabled, before the base class
 * enables; with no manager or no language font, the font it has stays.
 */
#include "ui/kit/CRichText.h"

#include "frame/FontManager.h"

namespace Tonvale::UI {

void CRichText::ApplyLanguageFont() {
    FontManager* fonts = FontManager::Instance.Get();
    if (!fonts) return;
    if (auto languageFont = fonts->GetFontAssetToCurrentLanguage()) font = std::move(languageFont);
}

void CRichText::OnEnable() {
    ApplyLanguageFont();
    engine::Text::OnEnable();
}

}  // namespace Tonvale::UI
