#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace engine {
class RectTransform;
}

namespace Tonvale::UI {

class CRichText;
class ControlToastAsset;

// One skill toast: a strip that opens across the screen over the character picture, with the skill's
// title and effect text. Made for one toast and destroyed after it has played.
class ControlToastSkillItem : public engine::Component {
public:
    static constexpr float ClosedMaskHeight = 20.0f;
    static constexpr float CharacterStartX = -100.0f;

    // The strip; a mask that reveals the character.
    engine::Ref<engine::RectTransform> RectImageMask;
    // Anchor of the character picture.
    engine::Ref<engine::RectTransform> RectCharacterPivot;
    engine::Ref<CRichText> TextSkillTitle;
    engine::Ref<CRichText> TextSkillDescription;
    // The placed picture; empty when its template gave nothing.
    engine::Ref<ControlToastAsset> toastAsset;

    // Loads and places the picture of `assetKey`, closes the strip and sets the texts. A key without an
    // instance (or without a picture on it) is logged and leaves toastAsset empty.
    engine::Task<void> ToastSetup(std::string assetKey, std::string title, std::string description);
    // Opens the strip, slides the character in, plays the sounds and closes the strip at SkillTime.
    engine::Task<void> ToastPlay();
};

}  // namespace Tonvale::UI
