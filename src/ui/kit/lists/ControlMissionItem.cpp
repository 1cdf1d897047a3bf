/*
 * Draws the pieces of a mission row: reward slots, progress, tint, receive label and completion
 * stamp. Slots are copied from a template on demand, kept in controlitemList and hidden rather
 * than destroyed, so a redraw shows the slots it needs and calls HideSlotsFrom with their number.
 * Most UI references are checked before use, so a row without one of these elements skips that
 * part.
 */
#include "ui/kit/lists/ControlMissionItem.h"

#include <algorithm>
#include <utility>

#include "engine/anim/Ease.h"
#include "engine/anim/TweenShortcuts.h"
#include "engine/anim/UiTweens.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/reactive/Observable.h"
#include "frame/localisation/L.h"
#include "frame/tasks/LoomTask.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"

namespace Tonvale::UI {

namespace {

engine::Color MissionRowAlpha(engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}

}  // namespace

void ControlMissionItem::Awake() {
    InitUI();
    // ButtonMove is read after InitUI has run, so a button assigned there is wired too.
    if (ButtonMove) AddSubscription(ButtonMove->OnClickAsObservable().Subscribe([this](const engine::Unit&) { MoveToMissions(); }));
}

void ControlMissionItem::RefreshUI() {
    SetupUI();
    SetupItems();
}

ControlItem* ControlMissionItem::SlotAt(size_t index) {
    // Fills the list up to `index`: asking for slot 2 of an empty list makes three copies, though
    // only the requested one is activated here.
    while (controlitemList.size() <= index) {
        if (!ControlItemTemplate || !RectItemScrollParent) return nullptr;
        engine::Ref<engine::GameObject> copy = engine::Instantiate(ControlItemTemplate->GetGameObject(), &RectItemScrollParent->GetGameObject());
        if (!copy) return nullptr;
        if (auto* rect = engine::RectTransformOf(*copy)) {
            rect->SetAnchoredPosition({0.0f, 0.0f});
            rect->SetLocalScale({1.0f, 1.0f, 1.0f});
        }
        controlitemList.emplace_back(copy->GetComponent<ControlItem>());
    }
    ControlItem* slot = controlitemList[index].Get();
    if (slot) slot->GetGameObject().SetActive(true);
    return slot;
}

void ControlMissionItem::HideSlotsFrom(size_t count) {
    for (size_t i = count; i < controlitemList.size(); ++i)
        if (controlitemList[i]) controlitemList[i]->GetGameObject().SetActive(false);
}

void ControlMissionItem::ShowReward(size_t index, Models::RewardItem reward, Models::RewardState state) {
    ControlItem* slot = SlotAt(index);
    // The slot is made or shown before its setup task starts, and nothing here waits for the
    // task's result.
    if (slot) VodiVoza::LoomTaskExtension::Run(slot->SetupAsync(std::move(reward), state, nullptr), VodiVoza::LoomTaskLevel::LEVEL_0);
}

void ControlMissionItem::DrawProgress(int64_t shown, int64_t goal) {
    if (TextProgress) TextProgress->SetText(engine::Format("({0}/{1})", shown, goal));
    // The casts come before the division, since 3 / 4 in integers would be 0 instead of 0.75. A
    // goal of zero or less gives an empty bar.
    if (ImageProgress) ImageProgress->SetFillAmount(goal > 0 ? static_cast<float>(shown) / static_cast<float>(goal) : 0.0f);
}

void ControlMissionItem::ApplyTint(bool completed) {
    // The row background and reward pictures take the whole tint; the title and slot backgrounds
    // take only its alpha and keep their own colour. Slots created after this call are not
    // covered, so it belongs after the slots are made.
    const engine::Color tint = completed ? ColorComplete : engine::Color::White();
    if (ImageBG) ImageBG->color = tint;
    if (TextTitle) TextTitle->color = MissionRowAlpha(TextTitle->color, tint.a);
    for (const auto& slot : controlitemList) {
        if (!slot) continue;
        if (slot->ImageBackground) slot->ImageBackground->color = MissionRowAlpha(slot->ImageBackground->color, tint.a);
        if (slot->ImageRewardItem) slot->ImageRewardItem->color = tint;
    }
    // The bar dims to half by its own rule, whatever alpha ColorComplete has.
    const float barAlpha = completed ? 0.5f : 1.0f;
    if (ImageProgress) ImageProgress->color = MissionRowAlpha(ImageProgress->color, barAlpha);
    if (ImageProgressBack) ImageProgressBack->color = MissionRowAlpha(ImageProgressBack->color, barAlpha);
}

void ControlMissionItem::DrawReceiveLabel(bool claimable) {
    if (!TextGetReward) return;
    TextGetReward->SetText(L::Get(claimable ? "word.receive" : "word.completed"));
    TextGetReward->color = MissionRowAlpha(TextGetReward->color, claimable ? 1.0f : 0.5f);
}

void ControlMissionItem::ShowCompleteAnimation() {
    // Cleared before the mark is checked, so the flag is used up even in a row without a mark.
    isNowMissionCompleted = false;
    if (!ImageCompleteMark) return;
    engine::Image& mark = *ImageCompleteMark;
    mark.color = engine::Color{1.0f, 1.0f, 1.0f, 0.0f};
    engine::Transform& transform = mark.GetGameObject().GetTransform();
    transform.SetLocalScale({2.0f, 2.0f, 2.0f});
    // Ends a stamp still running, which would otherwise go on changing the same mark.
    stampSequence.Kill();
    stampSequence = engine::tweens::NewSequence();
    stampSequence.Append(engine::tweens::ColorTo(mark, engine::Color::White(), 0.1f));
    // Join runs the shrink from 2 to 0.9 alongside the fade; the Insert at 0.1 then settles it at
    // 1, so the stamp takes 0.2 seconds in all.
    stampSequence.Join(engine::tweens::Scale(transform, 0.9f, 0.1f).SetEase(engine::Ease::InCubic));
    stampSequence.Insert(0.1f, engine::tweens::Scale(transform, 1.0f, 0.1f).SetEase(engine::Ease::InCubic));
}

}  // namespace Tonvale::UI
