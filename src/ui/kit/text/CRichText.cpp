#include "ui/kit/text/CRichText.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "frame/localisation/FontManager.h"
#include "frame/localisation/L.h"
#include "ui/kit/text/NoBreakSpace.h"

namespace Tonvale::UI {

namespace {

// The enabled texts, which a language switch reaches; a disabled one takes the language when enabled.
std::vector<CRichText*> enabledTexts;

}  // namespace

void CRichText::RefreshAllToLanguage() {
    // A copy: setting a text may enable or disable others through layout callbacks.
    const std::vector<CRichText*> texts = enabledTexts;
    for (CRichText* text : texts) {
        if (std::find(enabledTexts.begin(), enabledTexts.end(), text) == enabledTexts.end()) continue;
        text->SetFontFromLocalization();
        text->SetTextFromLocalizationEntryKey();
    }
}

void CRichText::SetText(std::string value) {
    engine::Text::SetText(m_DisableWordWrap ? WithNoBreakSpaces(std::move(value)) : std::move(value));
}

void CRichText::SetFontIfUnavailable() {
    if (!font) SetFont("ko");
}

// Without a loaded font the text gets none, and the engine then draws it in the current language's
// system font.
void CRichText::SetFontFromLocalization() {
    if (!m_LocalizationFont) return;
    FontManager* fonts = FontManager::Instance.Get();
    font = fonts ? fonts->GetFontAssetToCurrentLanguage() : nullptr;
}

void CRichText::SetTextFromLocalizationEntryKey() {
    if (m_IsLocalizationEntry) SetText(L::Get(m_LocalizationEntryKey));
}

void CRichText::SetFont(std::string_view languageCode) {
    FontManager* fonts = FontManager::Instance.Get();
    font = fonts ? fonts->GetFontAsset(FontManager::GetFontKeyFromLanguage(languageCode)) : nullptr;
}

void CRichText::OnEnable() {
    SetFontIfUnavailable();
    SetFontFromLocalization();
    SetTextFromLocalizationEntryKey();
    engine::Text::OnEnable();
    enabledTexts.push_back(this);
}

void CRichText::OnDisable() {
    enabledTexts.erase(std::remove(enabledTexts.begin(), enabledTexts.end(), this), enabledTexts.end());
    engine::Text::OnDisable();
}

void CRichText::CopyFrom(const engine::Component& original) {
    engine::Text::CopyFrom(original);
    const auto& from = static_cast<const CRichText&>(original);
    m_LocalizationFont = from.m_LocalizationFont;
    m_DisableWordWrap = from.m_DisableWordWrap;
    m_IsLocalizationEntry = from.m_IsLocalizationEntry;
    m_LocalizationEntryKey = from.m_LocalizationEntryKey;
}

}  // namespace Tonvale::UI
