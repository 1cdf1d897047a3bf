#include "frame/localisation/FontManager.h"

#include <utility>

#include "engine/render/Font.h"
#include "frame/localisation/L.h"
#include "frame/tasks/LoomTask.h"

namespace Tonvale {

namespace {

// The system font of a font key's language; the engine picks the files from the installed fonts.
std::string_view LanguageOfFontKey(std::string_view key) {
    if (key == FontManager::FONT_KEY_EN) return "en";
    if (key == FontManager::FONT_KEY_JP) return "jp";
    return "ko";
}

// One font load: it calls back in a later frame, as a content load does.
engine::Task<void> LoadFont(std::string key, std::shared_ptr<int> pending) {
    co_await engine::NextFrame();
    if (FontManager* manager = FontManager::Instance.Get())
        if (auto font = engine::Font::ForLanguage(LanguageOfFontKey(key))) manager->AddFont(std::move(font), key);
    --*pending;
}

}  // namespace

void FontManager::Awake() { Instance = this; }

void FontManager::OnDestroy() {
    if (Instance.Get() == this) Instance = {};
}

engine::Task<void> FontManager::InitFontAsync() {
    auto pending = std::make_shared<int>(3);
    for (std::string_view key : {FONT_KEY_KO, FONT_KEY_EN, FONT_KEY_JP})
        VodiVoza::LoomTaskExtension::Run(LoadFont(std::string(key), pending), VodiVoza::LoomTaskLevel::LEVEL_0);
    // A named awaiter: g++ 12 frees a capturing temporary inside co_await twice.
    engine::WaitUntil allLoaded([pending] { return *pending <= 0; });
    co_await allLoaded;
}

std::string FontManager::GetFontKeyFromLanguage(std::string_view code) {
    if (code == L::LANGUAGE_CODE_EN) return std::string(FONT_KEY_EN);
    if (code == L::LANGUAGE_CODE_JP) return std::string(FONT_KEY_JP);
    return std::string(FONT_KEY_KO);
}

std::shared_ptr<engine::Font> FontManager::GetFontAsset(std::string_view key) const {
    auto it = fonts.find(key);
    return it == fonts.end() ? nullptr : it->second;
}

void FontManager::AddFont(std::shared_ptr<engine::Font> font, std::string key) {
    if (!font) return;
    fonts.emplace(std::move(key), std::move(font));
}

std::shared_ptr<engine::Font> FontManager::GetFontAssetToCurrentLanguage() const {
    return GetFontAsset(GetFontKeyFromLanguage(L::Language()));
}

}  // namespace Tonvale
