/*
 * Draws a number with one image per decimal position, all cut from the same digit strip. Awake
 * builds the images and their materials; LateUpdate then splits Value each frame and SetNumber
 * shifts each material to its digit. Without a rect no image is made, and SetNumber returns early.
 */
#include "ui/kit/text/ImageToNumber.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace Tonvale::UI {

void ImageToNumber::Awake() {
    engine::RectTransform* self = engine::RectTransformOf(GetGameObject());
    if (!self) return;
    // A template without its digit strip shows the placeholder (logged once) rather than blank boxes.
    if (!TargetSprite) TargetSprite = engine::Sprite::Placeholder(GetGameObject().name + ".TargetSprite");
    // Highest position first, so that the parent's layout puts it on the left.
    for (int32_t pos = DigitCount - 1; pos >= 0; --pos) {
        engine::Image& image = CreateImage("_image." + std::to_string(pos), *self, TargetSprite);
        // Each position needs its own material, since the digit is chosen by the texture offset:
        // with a shared one all positions would show the same digit.
        image.material = engine::Material::Copy(image.material);
        materials[pos] = image.material;
        auto* rect = image.GetRectTransform();
        rect->SetLocalPosition({});
        rect->SetSizeDelta({Width, Height});
        rect->SetAnchorMin({0.5f, 0.5f});
        rect->SetAnchorMax({0.5f, 0.5f});
        images[pos] = &image;
    }
}

// 407 passes 407, 40, 4, 0 and 0 to positions 0 to 4, which show 7, 0 and 4 and hide the last two.
// Digits beyond the fifth are dropped: 123456 shows 23456.
void ImageToNumber::LateUpdate() {
    int32_t v = Value;
    for (int32_t pos = 0; pos < DigitCount; ++pos) {
        SetNumber(v, pos);
        v /= 10;
    }
}

// Changes only images that exist already; TargetSprite keeps its value, so a call before Awake has
// no effect.
void ImageToNumber::ResetSprite(std::shared_ptr<engine::Sprite> sprite) {
    for (auto& image : images)
        if (image) image->SetSprite(sprite);
}

void ImageToNumber::SetNumber(int32_t value, int32_t pos) {
    if (pos < 0 || pos >= DigitCount || !images[pos]) return;
    engine::GameObject& object = images[pos]->GetGameObject();
    // Tests what is left of the number, not the digit: 40 still shows its 0.
    if (value == 0) {
        object.SetActive(false);
        return;
    }
    object.SetActive(true);
    if (!materials[pos]) return;
    // For 407 the digit is 7: the offset 0.7 and the scale 0.1 cut out the eighth tenth of the
    // strip.
    materials[pos]->mainTextureOffset = {static_cast<float>(value % 10) / 10.0f, 0.0f};
    materials[pos]->mainTextureScale = {0.1f, 1.0f};
}

engine::Image& ImageToNumber::CreateImage(const std::string& name, engine::RectTransform& parent,
                                          std::shared_ptr<engine::Sprite> sprite) {
    engine::RectTransform& rect = CreateRectTransform(name, parent);
    auto& image = rect.GetGameObject().AddComponent<engine::Image>();
    image.SetSprite(std::move(sprite));
    return image;
}

engine::RectTransform& ImageToNumber::CreateRectTransform(const std::string& name, engine::RectTransform& parent) {
    auto object = engine::GameObject::CreateUI(name, &parent.GetGameObject());
    auto* rect = engine::RectTransformOf(*object);
    rect->SetLocalScale(engine::Vector3::One());
    rect->SetLocalEulerAngles({});
    return *rect;
}

}  // namespace Tonvale::UI
