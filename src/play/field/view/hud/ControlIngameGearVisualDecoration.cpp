/*
 * Puts a gear's sprites on the images of the play field and takes some of the image sizes from
 * those sprites. Build attaches the component and creates the grade line and its glow, but leaves
 * the side lines and corner decorations unset. SetGearVisualDecoration then goes through the
 * images and passes over those that are null, so a field may carry just some of them.
 */
#include "play/field/view/hud/ControlIngameGearVisualDecoration.h"

#include <memory>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "frame/settings/UserConfigs.h"
#include "play/field/view/hud/ControlIngameGear.h"

namespace Tonvale::UI {

namespace {

// A sprite's size in pixels: its bounds × 100.
engine::Vector2 GearSpritePixels(const engine::Sprite& sprite) {
    const engine::Vector2 bounds = sprite.Bounds();
    return {bounds.x * 100.0f, bounds.y * 100.0f};
}

// Changes just the chosen axes and keeps the current size delta on the other. Without a rect or a
// sprite the size stays as it was. Bounds of 0.5 by 0.25 give 50 by 25 pixels.
void SetGearImageSize(engine::Image& image, const std::shared_ptr<engine::Sprite>& sprite, bool width, bool height) {
    engine::RectTransform* rect = engine::RectTransformOf(image.GetGameObject());
    if (!rect || !sprite) return;
    const engine::Vector2 pixels = GearSpritePixels(*sprite);
    engine::Vector2 size = rect->SizeDelta();
    if (width) size.x = pixels.x;
    if (height) size.y = pixels.y;
    rect->SetSizeDelta(size);
}

void SetGearSideLine(engine::Image* image, const std::shared_ptr<engine::Sprite>& sprite) {
    if (!image) return;
    if (!sprite) {
        image->SetEnabled(false);
        return;
    }
    // Needed when an earlier gear had no such line and left the image disabled.
    image->SetEnabled(true);
    image->SetSprite(sprite);
    // Only the width follows the sprite; the line's height stays as the field laid it out.
    SetGearImageSize(*image, sprite, true, false);
}

}  // namespace

ControlIngameGearVisualDecoration& ControlIngameGearVisualDecoration::Build(engine::GameObject& field, engine::Image& panelImage,
                                                                            engine::RectTransform& gradeLine) {
    auto& decoration = field.AddComponent<ControlIngameGearVisualDecoration>();
    decoration.ImageNotePanel = &panelImage;
    // The pairs hold the addresses of the reference fields, so the loop can fill each field with
    // the image it creates.
    for (auto [image, name] : {std::pair{&decoration.ImageGradeLineEffect, "ImageGradeLineEffect"},
                               std::pair{&decoration.ImageGradeLine, "ImageGradeLine"}}) {
        engine::Ref<engine::GameObject> object = engine::GameObject::CreateUI(name, &gradeLine.GetGameObject());
        engine::RectTransform& line = *engine::RectTransformOf(*object);
        // The anchors span the parent's width at its bottom edge, so a width delta of 0 means full
        // width. The height of 6 holds until a gear's sprite replaces it.
        line.SetAnchorMin({0.0f, 0.0f});
        line.SetAnchorMax({1.0f, 0.0f});
        line.SetSizeDelta({0.0f, 6.0f});
        *image = &object->AddComponent<engine::Image>();
        (*image)->raycastTarget = false;
    }
    return decoration;
}

void ControlIngameGearVisualDecoration::SetGearVisualDecoration(const ControlIngameGear& gear) {
    if (ImageNotePanel) {
        ImageNotePanel->SetSprite(gear.SpritePanel);
        // The setting counts in percent: 50 gives an alpha of 0.5.
        const int32_t alpha = UserConfigs::PanelBaseAlpah.Value();
        if (alpha < 1)
            ImageNotePanel->SetEnabled(false);
        else
            ImageNotePanel->color = engine::Color{1.0f, 1.0f, 1.0f, static_cast<float>(alpha) / 100.0f};
    }
    SetGearSideLine(ImageLeftLine.Get(), gear.SpriteLeftLine);
    SetGearSideLine(ImageRightLine.Get(), gear.SpriteRightLine);
    for (auto [image, sprite] : {std::pair{ImageGradeLine.Get(), &gear.SpriteGradeLine},
                                 std::pair{ImageGradeLineEffect.Get(), &gear.SpriteGradeLineEffect}}) {
        if (!image) continue;
        image->SetSprite(*sprite);
        // Height only, because a width taken from the sprite would upset the full-width stretch
        // that Build set through the anchors.
        SetGearImageSize(*image, *sprite, false, true);
    }
    for (auto [image, sprite] : {std::pair{ImageSquareDecoLeft.Get(), &gear.SpriteSquareDecoLeft},
                                 std::pair{ImageSquareDecoRight.Get(), &gear.SpriteSquareDecoRight}}) {
        if (!image) continue;
        image->SetSprite(*sprite);
        // The corner decorations take both width and height from their sprites.
        SetGearImageSize(*image, *sprite, true, true);
    }
}

}  // namespace Tonvale::UI
