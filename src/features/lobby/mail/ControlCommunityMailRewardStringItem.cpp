/*
 * Fills one reward entry: the visible label gets the text as it is, the sizing label gets it
 * padded, so "5 Gems" becomes "05 Gems0" there, and the two flags switch the separator lines.
 */
#include "features/lobby/mail/ControlCommunityMailRewardStringItem.h"

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "ui/kit/text/CRichText.h"

namespace Tonvale::UI {

void ControlCommunityMailRewardStringItem::Setup(const std::string& text, bool lineLeft, bool lineRight) {
    if (TextSize) TextSize->SetText(engine::Format("0{0}0", text));
    if (TextReward) TextReward->SetText(text);
    if (RectLineLeft) RectLineLeft->GetGameObject().SetActive(lineLeft);
    if (RectLineRight) RectLineRight->GetGameObject().SetActive(lineRight);
}

}  // namespace Tonvale::UI
