/*
 * Removes first and lower-cases second, so the letter changed is the one left in front.
 */
#include "frame/scenes/TemplateNames.h"

#include "engine/base/Strings.h"

namespace Tonvale {

std::string TemplateNameOf(std::string_view typeName, std::string_view removed) {
    return engine::strings::ToLowerFirstInvariant(engine::strings::Replace(typeName, removed, ""));
}

}  // namespace Tonvale
