/*
 * Fills a panel with the candidate songs of one stage and runs its way in and out. Open holds the
 * panel at the start of its clip, SetupAsync loads an item for each candidate and plays the clip
 * once they have reported back, and close plays it backwards and hides the panel. Items stay in
 * StageItems between stages and are switched off rather than destroyed. SetupAsync and close both
 * turn ImageBlindLoading on first and off last.
 */
#include "features/story/mode/ControlZoveStageMission.h"

#include <memory>

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "features/story/mode/ControlZoveStageItem.h"
#include "features/story/mode/SceneZoveStageSelect.h"
#include "frame/localisation/L.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

void ControlZoveStageMission::Awake() {
    if (ButtonBack) AddSubscription(ListenTo(*ButtonBack, ButtonBack->onClick, [this] { StartTask(close()); }));
}

void ControlZoveStageMission::Open() {
    if (RectMain) RectMain->GetGameObject().SetActive(true);
    // The last argument of 0.0f holds the clip at its first frame; SetupAsync starts it with 1.0f
    // once the items are ready.
    if (Animation) Animation->AnimationInit(0.0f, std::string(clipName), 0.0f);
}

std::vector<ControlZoveStageItem*> ControlZoveStageMission::ShownItems() const {
    std::vector<ControlZoveStageItem*> shown;
    // Items left over from a stage with more candidates are inactive, so they are passed over.
    for (const auto& item : StageItems)
        if (item && item->GetGameObject().ActiveSelf()) shown.push_back(item.Get());
    return shown;
}

engine::Task<void> ControlZoveStageMission::SetupAsync(UI::SceneZoveStageSelect& scene, Models::ZoveStage stage) {
    // The panel can be destroyed during a wait, so self is tested after each one before a member
    // is touched.
    engine::Ref<ControlZoveStageMission> self(*this);
    if (ImageBlindLoading) ImageBlindLoading->GetGameObject().SetActive(true);
    if (RectScroll) RectScroll->GetGameObject().SetActive(true);
    // Each callback shares ownership of the counter, so an item that finishes after this coroutine
    // has ended still has a valid number to raise.
    auto loaded = std::make_shared<std::size_t>(0);
    std::size_t expected = 0;
    if (TextTitle) TextTitle->SetText(L::Get("popup.noahstage.missiontitle", stage.VeziraDovova, stage.Price));

    for (const auto& item : StageItems)
        if (item) item->GetGameObject().SetActive(false);
    const std::vector<int64_t>& candidates = stage.CurationList();
    engine::GameObject* parent = horizonParent ? &horizonParent->GetGameObject() : nullptr;
    // Only the shortfall is created: with 3 items and 5 candidates the loop adds 2. Without a
    // prefab or parent, the fill below makes do with the items there are.
    while (StageItems.size() < candidates.size() && prefabStageItem && parent) {
        engine::Ref<engine::GameObject> object = engine::Instantiate(prefabStageItem->GetGameObject(), parent);
        auto* item = object ? object->GetComponent<ControlZoveStageItem>() : nullptr;
        // The list would not grow without the component, so going on would repeat this step
        // forever.
        if (!item) break;
        object->GetTransform().SetLocalPosition({0, 0, 0});
        object->GetTransform().SetLocalScale({1, 1, 1});
        object->GetTransform().SetLocalEulerAngles({0, 0, 0});
        StageItems.emplace_back(*item);
    }
    engine::Ref<UI::SceneZoveStageSelect> owner(scene);
    for (std::size_t i = 0; i < candidates.size() && i < StageItems.size(); ++i) {
        ControlZoveStageItem* item = StageItems[i].Get();
        if (!item) continue;
        // Only items that are really started are counted; the wait below ends when each of them
        // has called back.
        ++expected;
        item->GetGameObject().SetActive(true);
        item->StartTask(item->SetupAsync(*owner, candidates[i], stage.ID, [loaded] { ++*loaded; }));
    }
    while (self && *loaded < expected) co_await engine::NextFrame();
    if (!self) co_return;

    if (Animation) Animation->AnimationInit(0.0f, std::string(clipName), 1.0f);
    if (horizonParent) {
        auto& rows = *engine::RectTransformOf(horizonParent->GetGameObject());
        rows.SetLocalPosition({0, 0, 0});
        // The row's width is read next, so the layout must already reflect the items just switched
        // on.
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rows);
        // A short row stands centred in the panel.
        const engine::RectTransform* panel = engine::RectTransformOf(GetGameObject());
        // The row's width includes its left padding, which is added back to keep the result
        // stable. With a panel of 1000 and a row of 640 that has 40 of padding, free is 400 and
        // the padding becomes 200; a second pass gives 1000 - 800 + 200, again 400.
        const float free = (panel ? panel->Rect().width : 0.0f) - rows.Rect().width + horizonParent->padding.left;
        if (free > 0.0f) horizonParent->padding.left = static_cast<float>(static_cast<int32_t>(free) / 2);
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rows);
    }
    while (self && self->Animation && self->Animation->IsPlaying()) co_await engine::NextFrame();
    if (self && ImageBlindLoading) ImageBlindLoading->GetGameObject().SetActive(false);
}

engine::Task<void> ControlZoveStageMission::close() {
    engine::Ref<ControlZoveStageMission> self(*this);
    if (ImageBlindLoading) ImageBlindLoading->GetGameObject().SetActive(true);
    if (engine::Ref<::AnimationController> animation = Animation) {
        auto backwards = animation->ForcePlay(-1.0f, std::string(clipName), true, nullptr);
        // The panel stays active until the backward clip has ended, as hiding it earlier would cut
        // the clip off.
        co_await backwards;
    }
    if (!self) co_return;
    if (RectMain) RectMain->GetGameObject().SetActive(false);
    if (ImageBlindLoading) ImageBlindLoading->GetGameObject().SetActive(false);
    if (RectScroll) RectScroll->GetGameObject().SetActive(false);
}

}  // namespace Tonvale::UI
