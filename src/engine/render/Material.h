#pragma once

#include <memory>
#include <string>

#include "engine/render/Vector.h"

namespace engine {

// What a graphic's texture coordinates go through: uv * scale + offset. Share one, or take a copy
// to change it for one graphic alone.
struct Material {
    std::string name;
    Vector2 mainTextureOffset;
    Vector2 mainTextureScale{1.0f, 1.0f};

    static std::shared_ptr<Material> Copy(const std::shared_ptr<Material>& original) {
        return std::make_shared<Material>(original ? *original : Material{});
    }
};

}  // namespace engine
