#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace engine {
class RectTransform;
}

namespace Tonvale::UI {

class ControlSlideCommentItem;

// Comments that slide from right to left in rows; each row's first comment sets the row's speed and later
// ones queue behind the comment before them. Needs at least one row.
class ControlSlideCommentEffect : public engine::Component {
public:
    // Puts `text` in the emptiest row (one of them at random) and lets it slide.
    void ShowComment(const std::string& text);
    // Frees every comment and empties every row.
    void HideAllComment();
    // Freezes or continues every row and every comment where it is.
    void SetPause(bool isPause);
    // Any row still has a comment.
    bool GetSlideIsMove() const;
    // Ends once no row has a comment.
    engine::Task<void> WaitForCompletion();

    // Per row: its start marker and its moving container, in the same order.
    std::vector<engine::Ref<engine::RectTransform>> RectStartPivotList;
    std::vector<engine::Ref<engine::RectTransform>> RectSlideList;
    engine::Ref<engine::RectTransform> RectGrid;
    engine::Ref<ControlSlideCommentItem> ControlSlideCommentItemTemplate;
    // Every comment made so far; an inactive one is free.
    std::vector<engine::Ref<ControlSlideCommentItem>> ControlSlideCommentItemList;
    // Per row: comments sliding now (and the running number of the next), and its speed in canvas units a second.
    std::vector<int32_t> SlideItemCount;
    std::vector<float> SlideSpeedList;
    bool isInit = false;

protected:
    // Moves each row that has comments to the left.
    void Update() override;

private:
    void InitRows();
    int32_t ChooseRow() const;
    ControlSlideCommentItem* TakeItem();
    void ResetItem(int32_t row);
};

}  // namespace Tonvale::UI
