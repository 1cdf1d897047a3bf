#include "ui/kit/widgets/KitServices.h"

#include "engine/Font.h"
#include "frame/UserConfigs.h"

namespace Tonvale::UI::KitServices {

std::string LocalizedText(std::string_view key) { return "None " + std::string(key); }

std::shared_ptr<engine::Font> FontOfLanguage(std::string_view languageCode) {
    if (languageCode == "en" || languageCode == "jp") return engine::Font::ForLanguage(languageCode);
    return engine::Font::ForLanguage("ko");
}

std::shared_ptr<engine::Font> FontOfCurrentLanguage() { return FontOfLanguage(UserConfigs::Language.Value()); }

void PlaySfx(const std::string& /*path*/) {}

}  // namespace Tonvale::UI::KitServices
