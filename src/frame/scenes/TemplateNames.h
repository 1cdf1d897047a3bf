#pragma once

#include <string>
#include <string_view>

namespace Tonvale {

// A template name from a class name: every occurrence of `removed` goes, and the first remaining
// character is lower-cased with invariant rules ("SceneLobby" without "Scene" gives "lobby").
std::string TemplateNameOf(std::string_view typeName, std::string_view removed);

}  // namespace Tonvale
