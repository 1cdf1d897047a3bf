/*
 * Turns the language setting into the list index that subclasses use. The match is exact: "KO"
 * gives 0.
 */
#include "ui/kit/text/ControlUILanguageBase.h"

#include <string>

#include "frame/settings/UserConfigs.h"

namespace Tonvale::UI {

int32_t ControlUILanguageBase::GetIndexBylanguageCode() const {
    const std::string code = UserConfigs::Language.Value();
    if (code == "ko") return 1;
    if (code == "jp") return 2;
    return 0;
}

}  // namespace Tonvale::UI
