/*
 * Runs one comment's life, from setup to release. Setup stores the row data and the callback, then
 * waits for the text's layout; the per-frame check does nothing until that wait has set the slide
 * flag.
 */
#include "play/field/actions/ControlSlideCommentItem.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/kit/screen/RectRebuildLayout.h"

namespace Tonvale::UI {

engine::Task<void> ControlSlideCommentItem::SetupComment(std::string comment, int32_t index, int32_t countIndex,
                                                        engine::Ref<engine::RectTransform> rectParent,
                                                        std::function<void(int32_t)> actionReset) {
    engine::Ref<ControlSlideCommentItem> self(this);
    GetGameObject().SetActive(true);
    ActionReset = std::move(actionReset);
    RectParent = rectParent;
    itemIndex = index;
    itemCountIndex = countIndex;
    if (TextSelf) {
        TextSelf->SetText(std::move(comment));
        TextSelf->fontSize = engine::Random::Range(MinFontSize, MaxFontSize);
    }
    // The text and font size are set before the rebuild, so the layout measures the final text.
    // The component may be gone when the wait ends, hence the test of `self`.
    if (RebuildLayout) co_await RebuildLayout->RebuildAsync();
    if (self) isSlide = true;
}

void ControlSlideCommentItem::Update() {
    if (!isSlide || !RectTextRightPivot || !RectParent) return;
    if (RectTextRightPivot->Position().x >= -RectParent->Position().x) return;
    isSlide = false;
    // The object goes inactive before the callback, so the receiver already sees this item as
    // free.
    GetGameObject().SetActive(false);
    if (ActionReset) ActionReset(itemIndex);
}

}  // namespace Tonvale::UI
