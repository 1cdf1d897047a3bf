#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace engine {
class Font;
}

namespace Tonvale {

// The scene component that holds the text font of each language by font key.
class FontManager : public engine::Component {
public:
    static constexpr std::string_view FONT_KEY_KO = "tmp_font_asset_ko";
    static constexpr std::string_view FONT_KEY_EN = "tmp_font_asset_en";
    static constexpr std::string_view FONT_KEY_JP = "tmp_font_asset_jp";

    static inline engine::Ref<FontManager> Instance;

    // Loads the three fonts, each in a LEVEL_0 task, and ends when all three have called back.
    engine::Task<void> InitFontAsync();
    // "en" and "jp" have fonts of their own; Korean and both Chinese share the Korean one.
    static std::string GetFontKeyFromLanguage(std::string_view code);
    // The registered font, or null.
    std::shared_ptr<engine::Font> GetFontAsset(std::string_view key) const;
    // Registers the font unless its key is already taken.
    void AddFont(std::shared_ptr<engine::Font> font, std::string key);
    // The font of L's current language.
    std::shared_ptr<engine::Font> GetFontAssetToCurrentLanguage() const;

    static void Reset() { Instance = {}; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::map<std::string, std::shared_ptr<engine::Font>, std::less<>> fonts;
};

}  // namespace Tonvale
