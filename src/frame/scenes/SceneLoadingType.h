#pragma once

#include <cstdint>

namespace VodiVoza::UI {

// How a scene switch would present its loading; switches accept it and ignore it.
enum class SceneLoadingType : int32_t { NONE = 0, BACKGROUND = 1, CONSTELLATION = 2 };

}  // namespace VodiVoza::UI
