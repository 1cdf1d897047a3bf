#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Sprite;
struct Material;
}  // namespace engine

namespace Tonvale::UI {

// A number of up to five digits drawn from a strip of the ten digits 0 to 9; leading zeros are hidden
// (so 0 shows nothing). A layout on the parent places the digits side by side.
class ImageToNumber : public engine::Component {
public:
    static constexpr int32_t DigitCount = 5;

    // A horizontal strip of the digits 0 to 9, each a tenth of its width.
    std::shared_ptr<engine::Sprite> TargetSprite;
    int32_t Value = 0;
    // Size of one digit.
    float Width = 0.0f;
    float Height = 0.0f;
    // By decimal position: 0 is the units.
    std::array<engine::Ref<engine::Image>, DigitCount> images;
    std::array<std::shared_ptr<engine::Material>, DigitCount> materials;

    void ResetSprite(std::shared_ptr<engine::Sprite> sprite);
    // Shows the digit of `value` (already divided down to position `pos`) or hides the position for 0.
    void SetNumber(int32_t value, int32_t pos);

    static engine::Image& CreateImage(const std::string& name, engine::RectTransform& parent,
                                      std::shared_ptr<engine::Sprite> sprite);
    static engine::RectTransform& CreateRectTransform(const std::string& name, engine::RectTransform& parent);

protected:
    void Awake() override;
    void LateUpdate() override;
};

}  // namespace Tonvale::UI
