#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/anim/Sequence.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "models/items/RewardItem.h"
#include "models/items/RewardState.h"

namespace engine {
class RectTransform;
}

namespace Tonvale::UI {

class CButton;
class CImage;
class CRichText;
class ControlItem;

// One row of a mission list: title, progress text and bar, reward slots, and the receive and move
// buttons. A row draws its mission from User, claims its reward, presents it and tells its owner to redraw.
class ControlMissionItem : public engine::Component {
public:
    static constexpr engine::Color ColorComplete{1.0f, 1.0f, 1.0f, 0.5f};

    virtual void InitUI() = 0;
    virtual void SetupUI() = 0;
    virtual void MoveToMissions() = 0;
    virtual void SetupItems() = 0;
    virtual bool IsUserMissionComplete() const = 0;

    // SetupUI, then SetupItems.
    void RefreshUI();
    // The stamp lands: transparent at twice its size, opaque and at 0.9 in 0.1 s, then at 1 in 0.1 s.
    void ShowCompleteAnimation();

    engine::Ref<engine::RectTransform> RectMain;
    engine::Ref<CRichText> TextTitle;
    engine::Ref<CRichText> TextProgress;
    engine::Ref<CImage> ImageBG;
    engine::Ref<CButton> ButtonGetReward;
    engine::Ref<CRichText> TextGetReward;
    engine::Ref<CButton> ButtonMove;
    engine::Ref<engine::RectTransform> RectCompleted;
    engine::Ref<CImage> ImageCompleteMark;
    engine::Ref<CImage> ImageProgress;
    engine::Ref<CImage> ImageProgressBack;
    engine::Ref<engine::RectTransform> RectItemScrollParent;
    // The reward-slot template.
    engine::Ref<ControlItem> ControlItemTemplate;

    // The slots made so far, in order; reused from one drawing to the next.
    std::vector<engine::Ref<ControlItem>> controlitemList;
    // A claim of this row is under way.
    bool isProgressing = false;
    // The owner's redraw, after a claim has been presented.
    std::function<void()> actionRefresh;
    // The mission became completed in the last claim or set-up; the stamp animation clears it.
    bool isNowMissionCompleted = false;

protected:
    // InitUI, then the move button's click goes to MoveToMissions.
    void Awake() override;

    // Shows or hides a part of the row; a part the template lacks is skipped.
    static void ShowPart(engine::Component* part, bool on) {
        if (part) part->GetGameObject().SetActive(on);
    }
    // Slot i, made from the template under the slot parent when missing, shown.
    ControlItem* SlotAt(size_t index);
    // Hides the slots from `count` on.
    void HideSlotsFrom(size_t count);
    // Starts slot i's drawing of the reward in the state, on the frame runner.
    void ShowReward(size_t index, Models::RewardItem reward, Models::RewardState state);
    // "({0}/{1})" and the bar's fill shown / goal.
    void DrawProgress(int64_t shown, int64_t goal);
    // In the finished tint (the background, title and slots at ColorComplete, the bar at half alpha), or
    // opaque white.
    void ApplyTint(bool completed);
    // The receive button's label: "word.receive" when claimable, else "word.completed" at half alpha.
    void DrawReceiveLabel(bool claimable);

    engine::Sequence stampSequence;
};

}  // namespace Tonvale::UI
