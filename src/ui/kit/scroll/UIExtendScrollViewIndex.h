#pragma once

#include <cstdint>

#include "ui/kit/scroll/UIExtendScrollView.h"

namespace Tonvale::UI::Extend {

// Follows which item is at a reference point of the content, without snapping.
class UIExtendScrollViewIndex : public UIExtendScrollView {
public:
    int32_t index = 0;
    // Active items - 1.
    int32_t itemCount = 0;
    bool isDragging = false;
    // Where item 0 starts, and the pitch of the items (horizontal views).
    float IndexDistance = 0.0f;
    float ItemDistance = 0.0f;

    // The number of active items.
    int32_t getChildCount() const;
    void SetIndexPivot(float defalutDistance, float itemDistance);
    // Stops the movement and puts the content at item `index`.
    void SetPositionIndex(int32_t index);

    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

protected:
    void Update() override;
};

}  // namespace Tonvale::UI::Extend
