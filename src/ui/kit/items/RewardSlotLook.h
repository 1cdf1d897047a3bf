#pragma once

#include "engine/render/Vector.h"

namespace engine {
class GameObject;
}

namespace Tonvale::UI {

class ControlItem;

// What tells one reward slot card from another; the defaults make the card with a fitted picture, a
// caption amount and the claimed check.
struct RewardSlotLook {
    // The side of a slot whose object comes without a size.
    float side = 84.0f;
    // A tap on the slot opens its tooltip.
    bool tappable = true;
    // The picture fitted into the card's inner square; else a box of the card's size holding an icon of
    // ControlItem::MaxSize.
    bool fittedPicture = true;
    // The amount bold on a dark strip; else a caption.
    bool amountOnStrip = false;
    // The height of the amount's centre over the card's bottom edge.
    float amountLift = 12.0f;
    // The check shown once the reward is claimed.
    bool completeMark = true;
    // The lock mark in the top right corner.
    bool lockMark = false;
};

// A reward slot on `object`, square of its side or of `look.side`: the item's picture over a card, its
// amount and the marks of `look`.
ControlItem& BuildRewardSlot(engine::GameObject& object, const RewardSlotLook& look = {});
// The same on a new child "ControlItem" of `parent`, `side` square at `position`.
ControlItem& AddRewardSlot(engine::GameObject& parent, engine::Vector2 position, float side, const RewardSlotLook& look = {});

}  // namespace Tonvale::UI
