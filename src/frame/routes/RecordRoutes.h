#pragma once

// What records ask of the frame: the signed-in user, the localisation tables and the player's settings.
// Records include the engine, the platform and other records only; these entries are their one way into
// the frame, defined in RecordRoutes.cpp.

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace engine {
struct FormatArg;
}

namespace Tonvale {
class User;
}

namespace Tonvale::Routes {

// The signed-in user, or none.
std::shared_ptr<User> CurrentUser();
// The localised text of `key` filled with `args`, with the localisation's rule for a missing key.
std::string LocalisedText(std::string_view key, std::span<const engine::FormatArg> args);
// `text` with its localisation tags replaced by their texts.
std::string TranslatedText(std::string_view text);
// The language code the player chose in the settings.
std::string SettingsLanguage();

}  // namespace Tonvale::Routes
