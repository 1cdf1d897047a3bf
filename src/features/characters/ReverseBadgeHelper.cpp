/*
 * Builds the reverse badge and lets callers that hold it as a plain component set or read its
 * number. BuildReverseBadge makes the glow and the picture and fills the sprite list, and the
 * other two methods find the badge class again by a dynamic cast.
 */
#include "features/characters/ReverseBadgeHelper.h"

#include <iterator>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "features/characters/ControlReverseUI.h"
#include "models/characters/ReverseSlots.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::Characters {

namespace {

// Reverse 0 to 5: a plate of five pips, that many of them lit.
constexpr std::string_view kReversePictures[] = {"sprite/profile/reverse_0", "sprite/profile/reverse_1", "sprite/profile/reverse_2",
                                                 "sprite/profile/reverse_3", "sprite/profile/reverse_4", "sprite/profile/reverse_5"};
// The list position is the reverse number, so a change to the step count without a matching
// picture stops the build here.
static_assert(std::size(kReversePictures) == Models::ReverseStepCount);

}  // namespace

engine::Component& ReverseBadgeHelper::BuildReverseBadge(engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size) {
    engine::GameObject& object = UI::Child("ControlReverseUI", parent, position, size);
    auto& badge = object.AddComponent<UI::ControlReverseUI>();
    // The glow reaches past the picture on every side: a badge of 100 by 50 gets one of 130 by 80.
    // It starts hidden.
    engine::GameObject& glow = UI::Child("RectGlow", object, {0, 0}, {size.x * 1.3f, size.y * 1.6f});
    auto& glowImage = glow.AddComponent<engine::Image>();
    glowImage.raycastTarget = false;
    glowImage.SetSprite(UI::Theme::Picture("sprite/characters/reverse_glow"));
    glow.SetActive(false);
    badge.RectGlow = engine::RectTransformOf(glow);
    auto& image = UI::Child("ImageReverse", object, {0, 0}, size).AddComponent<engine::Image>();
    image.raycastTarget = false;
    image.preserveAspect = true;
    badge.ImageReverse = &image;
    // Pushed in order of reverse number, and before SetReverse, so that picture 0 is in the list
    // when the badge first shows it.
    for (std::string_view key : kReversePictures) badge.SpriteReverseList.push_back(UI::Theme::Picture(key));
    badge.SetReverse(0);
    return badge;
}

void ReverseBadgeHelper::SetReverse(engine::Component& badge, int32_t reverse) {
    if (auto* view = dynamic_cast<UI::ControlReverseUI*>(&badge)) view->SetReverse(reverse);
}

int32_t ReverseBadgeHelper::Reverse(const engine::Component& badge) {
    const auto* view = dynamic_cast<const UI::ControlReverseUI*>(&badge);
    return view ? view->CurrentReverse : -1;
}

}  // namespace Tonvale::Characters
