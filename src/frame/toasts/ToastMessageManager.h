#pragma once

#include <cstdint>
#include <deque>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "frame/toasts/ToastMessage.h"

namespace engine {
class Image;
}

namespace Tonvale::Models {
class Skill;
class SkillTriggered;
}  // namespace Tonvale::Models

namespace Tonvale::UI {

class ControlToastItem;
class ControlToastSkillItem;

// The toasts near the middle of the screen: message toasts shown directly (they may overlap) or one
// after another from a queue, on pooled items, and skill toasts prepared first and played in order.
// Taps are blocked while a toast of either kind shows.
class ToastMessageManager : public engine::Component {
public:
    // The manager the engine created last; empty before that.
    static inline engine::Ref<ToastMessageManager> Instance;

    // Enabled while toasts are on screen.
    engine::Ref<engine::Image> ImagePreventTouch;
    // Cloned when the pool is empty.
    engine::Ref<ControlToastItem> ToastItemTemplate;
    // The free toast items.
    std::deque<engine::Ref<ControlToastItem>> ToastQueue;
    // Messages waiting for ShowToastMessage.
    std::deque<ToastMessage> MessageQueue;
    // Toasts on screen, of either kind.
    int32_t CurrentToastItemCount = 0;
    // Prepared skill toasts, in preparation order.
    std::deque<engine::Ref<ControlToastSkillItem>> ToastSkillItemQueue;
    // Cloned for each skill toast.
    engine::Ref<ControlToastSkillItem> ToastSkillItemTemplate;

    static void SetPreventTouch(bool isOn);
    static void AddMessage(ToastMessage message);
    // Plays the queue until it is empty, each message after the previous one has gone; a message added
    // meanwhile is played by the same run.
    static engine::Task<void> ShowToastMessage();
    // Direct toasts, each on an item of its own.
    static engine::Task<void> ToastMessageNormal(ToastMessage message);
    static engine::Task<void> ToastMessageText(ToastMessage message);
    static engine::Task<void> ToastMessageFloat(ToastMessage message);
    static engine::Task<void> ToastMessageInt(ToastMessage message);
    // A free item, active; a clone of the template when the pool is empty.
    engine::Ref<ControlToastItem> GetToast();
    // Back into the pool; touches are unblocked when no toast is left on screen.
    static void ToastEnqueue(ControlToastItem& item);

    // Prepares the toast of the user's skill with the triggered key; nothing without such a skill.
    static engine::Task<void> SetToastSkillMessage(Models::SkillTriggered skillTriggered);
    // Prepares the toast of `skill` with the picture "toastasset.{skin}" ("_{option}" added unless 0).
    static engine::Task<void> SetToastCharacterSkillMessage(Models::Skill skill, int32_t option);
    static int32_t GetToastSkillQueueCount();
    // Plays the next prepared toast; nothing when none is prepared.
    static engine::Task<void> ShowToastSkillMessage();
    // Plays every prepared toast, one after another.
    static engine::Task<void> ShowAllToastSkillMessage();

    static void Reset() { Instance = {}; }

protected:
    // Records the instance and starts with the blocker off.
    void Awake() override;
    void OnDestroy() override;

private:
    // The shared count of toasts on screen: taps stay blocked until the last of either kind has gone.
    static void BeginToastOnScreen();
    static void EndToastOnScreen();
    // One toast counted on screen for the life of the task that shows it, so that a task stopped on the
    // way (every task is stopped on a 403 or 406 reply) still takes its toast off and unblocks the taps.
    class ShownToast;
    class ShownSkillToast;
    // Takes an item, counts it on screen and blocks touches; empty without a manager.
    static engine::Ref<ControlToastItem> TakeToastItem();
    static engine::Task<void> PlayToastSkillItem(engine::Ref<ControlToastSkillItem> item);
};

}  // namespace Tonvale::UI
