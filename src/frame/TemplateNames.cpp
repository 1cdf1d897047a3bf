#include "frame/TemplateNames.h"

#include "engine/Strings.h"

namespace Tonvale {

std::string TemplateNameOf(std::string_view typeName, std::string_view removed) {
    std::string name;
    name.reserve(typeName.size());
    for (std::size_t i = 0; i < typeName.size();) {
        if (!removed.empty() && typeName.substr(i, removed.size()) == removed) {
            i += removed.size();
            continue;
        }
        name += typeName[i++];
    }
    return engine::strings::ToLowerFirstInvariant(name);
}

}  // namespace Tonvale
