// The frame's answers to the records' questions.
#include "frame/routes/RecordRoutes.h"

#include "frame/localisation/L.h"
#include "frame/localisation/LocalizationHelper.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Global.h"

namespace Tonvale::Routes {

std::shared_ptr<User> CurrentUser() { return Global::User(); }

// The key and the arguments are borrowed views, but the result is a string of its own that may
// outlive them.
std::string LocalisedText(std::string_view key, std::span<const engine::FormatArg> args) { return L::GetArgs(key, args); }

std::string TranslatedText(std::string_view text) { return LocalizationHelper::TranslateString(text); }

// Read afresh on each call, so a changed setting shows in the next one.
std::string SettingsLanguage() { return UserConfigs::Language.Value(); }

}  // namespace Tonvale::Routes
