#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Font;
}

// What the widgets need of the frame's localisation, fonts and sound, each behind one call so that the
// widgets do not depend on how those are built.
namespace Tonvale::UI::KitServices {

// The localised text of `key` in the current language.
std::string LocalizedText(std::string_view key);
// The font of a language code ("en", "jp"; every other code has the Korean font); null when not loaded.
std::shared_ptr<engine::Font> FontOfLanguage(std::string_view languageCode);
// The font of the current language of the localisation.
std::shared_ptr<engine::Font> FontOfCurrentLanguage();
// Plays a built-in sound effect at pitch 1 from its start.
void PlaySfx(const std::string& path);

}  // namespace Tonvale::UI::KitServices
