/*
 * Eases the shown score towards its target with the same helper as the rate, and writes the text
 * only when SetScoreUIText is called.
 */
#include "play/field/view/hud/ControlIngameScore.h"

#include "engine/base/Format.h"
#include "engine/ui/Text.h"
#include "play/field/view/hud/ControlIngameRate.h"

namespace Tonvale::UI {

void ControlIngameScore::ChangeScoreValue(float destinationScore, bool useAnimation) {
    currentScore = destinationScore;
    if (!useAnimation) {
        animatingScore = currentScore;
        return;
    }
    scoreTween = EaseHudValue(*this, animatingScore, currentScore, ScoreAnimatingDuration);
}

void ControlIngameScore::SetScoreUIText() {
    if (!TextScore) return;
    // The # placeholders print no digit for zero, hence the separate "0"; 12345 gives 12,345.
    TextScore->SetText(animatingScore == 0.0f ? std::string("0") : engine::Format("{0:#,###}", animatingScore));
}

}  // namespace Tonvale::UI
