#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Text.h"

namespace Tonvale::UI {

// The game's text: it takes the font of the current language and can fill itself from a localisation
// key each time it is shown, so that texts follow a change of language.
class CRichText : public engine::Text {
public:
    // On enable, replace the font by the font of the current language.
    bool m_LocalizationFont = true;
    // Every text set is stored with its spaces made non-breaking.
    bool m_DisableWordWrap = false;
    // On enable, set the text from m_LocalizationEntryKey.
    bool m_IsLocalizationEntry = false;
    std::string m_LocalizationEntryKey;

    const std::string& text() const { return GetText(); }
    void SetText(std::string value) override;

    // Every shown text takes the current language's font and, when it has a key, its text again: the
    // language switch calls it once the tables are read in the new language.
    static void RefreshAllToLanguage();

    // Without a font: the Korean one.
    void SetFontIfUnavailable();
    void SetFontFromLocalization();
    void SetTextFromLocalizationEntryKey();
    void SetFont(std::string_view languageCode);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void CopyFrom(const engine::Component& original) override;
};

}  // namespace Tonvale::UI
