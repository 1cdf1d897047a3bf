/*
 * Runs comments leftwards in rows: ShowComment picks a row, takes an item, hangs it under the
 * row's rect and starts its coroutine, while Update slides the rects and so carries the items
 * along. SlideItemCount ties it together, as it steers the choice of row, the queueing, the
 * sliding and the wait for the end. A count rises in ShowComment, falls when the callback handed
 * to the item reaches ResetItem, and is zeroed by HideAllComment. InitRows sizes the counts and
 * must run before ChooseRow.
 */
#include "play/field/actions/ControlSlideCommentEffect.h"

#include <algorithm>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "frame/popups/Indicator.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Util.h"
#include "play/field/actions/ControlSlideCommentItem.h"

namespace Tonvale::UI {

// ShowComment calls this for the first comment. The flag and the counts are set before the early
// return, so rows work even without an indicator to align with, and the alignment is not tried
// again.
void ControlSlideCommentEffect::InitRows() {
    isInit = true;
    SlideItemCount.assign(RectSlideList.size(), 0);
    SlideSpeedList.assign(RectSlideList.size(), 0.0f);
    Indicator* indicator = Indicator::singleton.Get();
    if (!RectGrid || !indicator || !indicator->RectRight) return;
    engine::Vector3 position = RectGrid->Position();
    position.x = indicator->RectRight->Position().x;
    RectGrid->SetPosition(position);
}

// Draws at random among the rows with the fewest comments: counts of 2, 1 and 1 leave rows 1 and
// 2. There must be at least one row, since the minimum is dereferenced; ShowComment ensures this.
int32_t ControlSlideCommentEffect::ChooseRow() const {
    const int32_t fewest = *std::min_element(SlideItemCount.begin(), SlideItemCount.end());
    std::vector<int32_t> rows;
    for (size_t row = 0; row < SlideItemCount.size(); ++row)
        if (SlideItemCount[row] == fewest) rows.push_back(static_cast<int32_t>(row));
    return rows[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(rows.size())))];
}

// Copies the template only when no listed item is inactive. The copy is deactivated at once, as an
// inactive item is what counts as idle here.
ControlSlideCommentItem* ControlSlideCommentEffect::TakeItem() {
    for (const auto& item : ControlSlideCommentItemList)
        if (item && !item->GetGameObject().ActiveSelf()) return item.Get();
    if (!ControlSlideCommentItemTemplate) return nullptr;
    engine::Ref<engine::GameObject> copy = engine::Instantiate(ControlSlideCommentItemTemplate->GetGameObject(), &GetGameObject());
    if (!copy) return nullptr;
    copy->SetActive(false);
    auto* item = copy->GetComponent<ControlSlideCommentItem>();
    if (item) ControlSlideCommentItemList.emplace_back(item);
    return item;
}

void ControlSlideCommentEffect::ShowComment(const std::string& text) {
    // The same row number indexes both lists, so every row needs its own start pivot.
    if (RectSlideList.empty() || RectStartPivotList.size() < RectSlideList.size()) return;
    if (!isInit) InitRows();
    const int32_t row = ChooseRow();
    const auto index = static_cast<size_t>(row);
    const int32_t n = ++SlideItemCount[index];
    ControlSlideCommentItem* item = TakeItem();
    if (!item) return;
    engine::RectTransform* start = RectStartPivotList[index].Get();
    // A reused item still has the scale and position of its last showing, so both are reset under
    // the new row.
    item->GetGameObject().SetParent(&RectSlideList[index]->GetGameObject(), false);
    item->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    item->GetTransform().SetLocalPosition({});
    engine::Vector3 position = start->Position();
    // The speed belongs to the whole row, so it is drawn only when the row was empty; a later draw
    // would change comments already sliding. A width of 1000 gives 400 to 500 units a second.
    if (n < 2) {
        SlideSpeedList[index] = Util::convertedWidth / engine::Random::Range(2.0f, 2.5f);
    } else {
        // Queue behind the row's previous comment, never starting left of the row's start.
        for (const auto& other : ControlSlideCommentItemList) {
            // Looks for the active item just ahead in the same row: for the third comment n is 3,
            // so the one with index 2.
            if (!other || other.Get() == item || !other->GetGameObject().ActiveSelf() || other->itemIndex != row ||
                other->itemCountIndex != n - 1)
                continue;
            if (other->RectTextRightPivot && other->RectTextRightPivot->Position().x >= position.x)
                position = other->RectTextRightPivot->Position();
            break;
        }
    }
    item->GetTransform().SetPosition(position);
    // The item's coroutine may call back after this object is gone, so the callback holds a Ref
    // and not a bare pointer.
    engine::Ref<ControlSlideCommentEffect> self(this);
    // Named, not a temporary: the compiler destroys temporary coroutine arguments twice.
    std::function<void(int32_t)> reset = [self](int32_t resetRow) {
        if (self) self->ResetItem(resetRow);
    };
    VodiVoza::LoomTaskExtension::Run(item->SetupComment(text, row, n, RectGrid, reset), VodiVoza::LoomTaskLevel::LEVEL_0);
}

void ControlSlideCommentEffect::ResetItem(int32_t row) {
    if (row < 0 || static_cast<size_t>(row) >= SlideItemCount.size()) return;
    auto& count = SlideItemCount[static_cast<size_t>(row)];
    // HideAllComment may have zeroed the counts before a callback arrives, so the count is kept
    // from going negative.
    count = std::max(0, count - 1);
}

void ControlSlideCommentEffect::Update() {
    const float delta = engine::Time::DeltaTime();
    for (size_t row = 0; row < SlideItemCount.size() && row < RectSlideList.size(); ++row) {
        // An empty row stays where it stopped. That offset does not shift the next comment, which
        // gets a world position after it is parented.
        if (SlideItemCount[row] <= 0 || !RectSlideList[row]) continue;
        engine::Vector2 position = RectSlideList[row]->AnchoredPosition();
        position.x -= SlideSpeedList[row] * delta;
        RectSlideList[row]->SetAnchoredPosition(position);
    }
}

// Deactivating the items makes them idle for TakeItem, and zeroing the counts stops the rows and
// lets WaitForCompletion end.
void ControlSlideCommentEffect::HideAllComment() {
    for (const auto& item : ControlSlideCommentItemList)
        if (item) item->GetGameObject().SetActive(false);
    std::fill(SlideItemCount.begin(), SlideItemCount.end(), 0);
}

// Disabling this component stops Update and with it the rows. The items are disabled but not
// deactivated, so TakeItem does not mistake a paused one for idle.
void ControlSlideCommentEffect::SetPause(bool isPause) {
    SetEnabled(!isPause);
    for (const auto& item : ControlSlideCommentItemList)
        if (item) item->SetEnabled(!isPause);
}

bool ControlSlideCommentEffect::GetSlideIsMove() const {
    return std::any_of(SlideItemCount.begin(), SlideItemCount.end(), [](int32_t count) { return count >= 1; });
}

engine::Task<void> ControlSlideCommentEffect::WaitForCompletion() {
    engine::Ref<ControlSlideCommentEffect> self(this);
    // Also true once the object is destroyed, so a waiting caller is released and does not hang.
    engine::WaitUntil noComment([self] { return !self || !self->GetSlideIsMove(); });
    co_await noComment;
}

}  // namespace Tonvale::UI
