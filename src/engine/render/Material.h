#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Vector.h"

namespace engine {

// What a graphic's texture coordinates go through: uv * scale + offset. Share one, or take a copy
// to change it for one graphic alone.
struct Material {
    std::string name;
    Vector2 mainTextureOffset;
    Vector2 mainTextureScale{1.0f, 1.0f};
    // Named shader values that content sets for its shaders; the renderer itself reads none of them.
    std::map<std::string, float, std::less<>> floats;

    void SetFloat(std::string_view property, float value) { floats.insert_or_assign(std::string(property), value); }
    // 0 for a value never set.
    float GetFloat(std::string_view property) const {
        auto it = floats.find(property);
        return it == floats.end() ? 0.0f : it->second;
    }

    static std::shared_ptr<Material> Copy(const std::shared_ptr<Material>& original) {
        return std::make_shared<Material>(original ? *original : Material{});
    }
};

}  // namespace engine
