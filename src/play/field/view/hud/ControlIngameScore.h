#pragma once

#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace Tonvale::UI {

// The running score of the HUD: a target value and a shown value that eases towards it.
class ControlIngameScore : public engine::Component {
public:
    // Sets the target; with animation the shown value eases there over ScoreAnimatingDuration (a running
    // ease is left to run), without it the shown value jumps.
    void ChangeScoreValue(float destinationScore, bool useAnimation);
    float GetScore() const { return currentScore; }
    // Writes "0", or the shown value with thousands separators and no decimals.
    void SetScoreUIText();

    engine::Ref<engine::Text> TextScore;
    float animatingScore = 0.0f;
    float currentScore = 0.0f;
    float ScoreAnimatingDuration = 0.5f;

private:
    engine::Tween scoreTween;
};

}  // namespace Tonvale::UI
