/*
 * Shows message toasts on pooled items and skill toasts on clones that live for one showing. The
 * static methods reach the manager through Instance and look it up again after waits, because it
 * can disappear meanwhile. Both kinds share CurrentToastItemCount, which drives the touch blocker,
 * so each BeginToastOnScreen needs exactly one EndToastOnScreen. Guard objects inside the showing
 * tasks keep that pairing even when a task is stopped halfway. Skill toasts take two steps: a
 * SetToast... call loads and queues one, and a Show... call plays it.
 */
#include "frame/toasts/ToastMessageManager.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "frame/scenes/SceneManager.h"
#include "frame/toasts/ControlToastAsset.h"
#include "frame/toasts/ControlToastItem.h"
#include "frame/toasts/ControlToastSkillItem.h"
#include "frame/util/Global.h"
#include "models/account/UserProfile.h"
#include "models/characters/Skill.h"
#include "models/characters/SkillTriggered.h"
#include "net/User.h"

namespace Tonvale::UI {

namespace {

constexpr std::string_view kToastAssetKeyFormat = "toastasset.{0}";
constexpr std::string_view kToastAssetOptionFormat = "{0}_{1}";

// The picture of the user's chosen skin, with the option when there is one.
std::string ToastSkillAssetKey(int32_t option) {
    const std::shared_ptr<User> user = Global::User();
    // Without a user or profile the skin is empty and the key is just "toastasset.".
    const std::string skin = user && user->Profile() ? user->Profile()->CharacterSkinKey : std::string();
    std::string key = engine::Format(kToastAssetKeyFormat, skin);
    // Skin "a" with option 2 gives "toastasset.a_2"; with option 0 it stays "toastasset.a".
    if (option != 0) key = engine::Format(kToastAssetOptionFormat, key, option);
    return key;
}

}  // namespace

void ToastMessageManager::Awake() {
    Instance = this;
    if (ImagePreventTouch) ImagePreventTouch->SetEnabled(false);
}

void ToastMessageManager::OnDestroy() {
    // A newer manager may already have taken over Instance, and it must not be cleared by the
    // older one going away.
    if (Instance.Get() == this) Instance = {};
}

void ToastMessageManager::SetPreventTouch(bool isOn) {
    ToastMessageManager* manager = Instance.Get();
    if (manager && manager->ImagePreventTouch) manager->ImagePreventTouch->SetEnabled(isOn);
}

void ToastMessageManager::AddMessage(ToastMessage message) {
    // Without a manager the message is dropped, not kept for a later one.
    if (ToastMessageManager* manager = Instance.Get()) manager->MessageQueue.push_back(std::move(message));
}

engine::Task<void> ToastMessageManager::ShowToastMessage() {
    while (true) {
        // Read again in each round, since the manager may have gone while the last toast was
        // playing.
        ToastMessageManager* manager = Instance.Get();
        if (!manager || manager->MessageQueue.empty()) co_return;
        // Taken out before it plays, so the queue may grow during the wait and a stopped run does
        // not leave this message to be shown twice.
        ToastMessage message = std::move(manager->MessageQueue.front());
        manager->MessageQueue.pop_front();
        if (message.PlaySFX_ON) VodiVoza::UI::SceneManager::PlaySfx(message.PlaySFX, 1.0f, 0.0f);
        switch (message.MessageType) {
            // Queued number toasts go through the float version; ToastMessageInt is reached only
            // by calling it directly.
            case ToastMessageType::ARROW_VALUE: co_await ToastMessageFloat(std::move(message)); break;
            case ToastMessageType::ARROW_TEXT: co_await ToastMessageText(std::move(message)); break;
            case ToastMessageType::NORMAL: co_await ToastMessageNormal(std::move(message)); break;
            default: break;
        }
    }
}

void ToastMessageManager::BeginToastOnScreen() {
    SetPreventTouch(true);
    if (ToastMessageManager* manager = Instance.Get()) ++manager->CurrentToastItemCount;
}

void ToastMessageManager::EndToastOnScreen() {
    ToastMessageManager* manager = Instance.Get();
    if (!manager) return;
    --manager->CurrentToastItemCount;
    // With two overlapping toasts the first end lowers the count from 2 to 1 and taps stay
    // blocked; the second reaches 0 and frees them.
    if (manager->CurrentToastItemCount < 1) SetPreventTouch(false);
}

// A message toast's item: taken off the screen and back into the pool when the showing task ends
// without having done it itself.
class ToastMessageManager::ShownToast {
public:
    explicit ShownToast(engine::Ref<ControlToastItem> item) : item(std::move(item)) {}
    // A copy would hand the same item back a second time, so copying is ruled out.
    ShownToast(const ShownToast&) = delete;
    ShownToast& operator=(const ShownToast&) = delete;
    ~ShownToast() {
        // An inactive item means ToastEnqueue has already run for it. Running it again would lower
        // the count twice and put the item into the pool twice, where two toasts could then share
        // it.
        if (item && item->GetGameObject().ActiveSelf()) ToastEnqueue(*item);
    }

private:
    engine::Ref<ControlToastItem> item;
};

// The skill toasts' share of the count, and the item being played, destroyed when its task ends early.
class ToastMessageManager::ShownSkillToast {
public:
    // Counts one toast for the life of this object, however many items pass through `playing`.
    ShownSkillToast() { BeginToastOnScreen(); }
    ShownSkillToast(const ShownSkillToast&) = delete;
    ShownSkillToast& operator=(const ShownSkillToast&) = delete;
    ~ShownSkillToast() {
        // Set only while an item is being played; the showing task empties it after a normal end.
        if (playing) engine::Destroy(&playing->GetGameObject());
        EndToastOnScreen();
    }

    engine::Ref<ControlToastSkillItem> playing;
};

// Counts only when an item was obtained. The caller must then hold it in a ShownToast, which does
// the matching end.
engine::Ref<ControlToastItem> ToastMessageManager::TakeToastItem() {
    ToastMessageManager* manager = Instance.Get();
    engine::Ref<ControlToastItem> item = manager ? manager->GetToast() : engine::Ref<ControlToastItem>();
    if (item) BeginToastOnScreen();
    return item;
}

engine::Task<void> ToastMessageManager::ToastMessageNormal(ToastMessage message) {
    engine::Ref<ControlToastItem> item = TakeToastItem();
    if (!item) co_return;
    // Lives in the coroutine's frame, so its destructor runs both at the normal end and when the
    // task is destroyed while waiting.
    const ShownToast shown(item);
    co_await item->ToastMessageNormal(std::move(message.Title), message.Delay);
}

engine::Task<void> ToastMessageManager::ToastMessageText(ToastMessage message) {
    engine::Ref<ControlToastItem> item = TakeToastItem();
    if (!item) co_return;
    const ShownToast shown(item);
    co_await item->ToastMessageText(std::move(message.Title), std::move(message.BeforeText), std::move(message.AfterText),
                                    message.Delay);
}

engine::Task<void> ToastMessageManager::ToastMessageFloat(ToastMessage message) {
    engine::Ref<ControlToastItem> item = TakeToastItem();
    if (!item) co_return;
    const ShownToast shown(item);
    co_await item->ToastMessageFloat(std::move(message.Title), std::move(message.BeforeText), std::move(message.AfterText),
                                     message.BeforeFloat, message.AfterFloat, std::move(message.DecimalPoint),
                                     message.Delay);
}

// Reads the integer pair and passes no DecimalPoint, unlike the float version.
engine::Task<void> ToastMessageManager::ToastMessageInt(ToastMessage message) {
    engine::Ref<ControlToastItem> item = TakeToastItem();
    if (!item) co_return;
    const ShownToast shown(item);
    co_await item->ToastMessageInt(std::move(message.Title), std::move(message.BeforeText), std::move(message.AfterText),
                                   message.BeforeInt, message.AfterInt, message.Delay);
}

engine::Ref<ControlToastItem> ToastMessageManager::GetToast() {
    while (!ToastQueue.empty()) {
        engine::Ref<ControlToastItem> item = ToastQueue.front();
        ToastQueue.pop_front();
        // An item destroyed while in the pool leaves an empty reference; it is discarded and the
        // next one tried.
        if (!item) continue;
        item->GetGameObject().SetActive(true);
        return item;
    }
    if (!ToastItemTemplate) return {};
    // The clone is not put into ToastQueue here. It joins the pool when its first toast ends, so
    // the pool grows to the number of toasts that overlapped.
    engine::Ref<engine::GameObject> clone = engine::Instantiate(ToastItemTemplate->GetGameObject(), &GetGameObject());
    clone->SetActive(true);
    clone->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    clone->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    if (engine::RectTransform* rect = engine::RectTransformOf(*clone)) {
        rect->SetOffsetMin({0.0f, 0.5f});
        rect->SetOffsetMax({1.0f, 0.5f});
    }
    return clone->GetComponent<ControlToastItem>();
}

void ToastMessageManager::ToastEnqueue(ControlToastItem& item) {
    // Deactivating comes first because ShownToast reads the active flag to tell whether this has
    // been done.
    item.GetGameObject().SetActive(false);
    EndToastOnScreen();
    if (ToastMessageManager* manager = Instance.Get()) manager->ToastQueue.push_back(&item);
}

engine::Task<void> ToastMessageManager::SetToastSkillMessage(Models::SkillTriggered skillTriggered) {
    const std::shared_ptr<User> user = Global::User();
    if (!user || !skillTriggered.skillItemKey) co_return;
    // Refers into the by-value parameter, which the task keeps for its whole life.
    const std::string& key = *skillTriggered.skillItemKey;
    const Models::Skill* skill =
        FirstOf(user->Skills, [&key](const Models::Skill& candidate) { return candidate.SkillItemKey == key; });
    if (!skill) co_return;
    // The skill is copied into the called task, so the pointer into the user's list is not needed
    // during the loading.
    co_await SetToastCharacterSkillMessage(*skill, skillTriggered.option);
}

engine::Task<void> ToastMessageManager::SetToastCharacterSkillMessage(Models::Skill skill, int32_t option) {
    ToastMessageManager* manager = Instance.Get();
    if (!manager || !manager->ToastSkillItemTemplate) co_return;
    engine::Ref<engine::GameObject> clone =
        engine::Instantiate(manager->ToastSkillItemTemplate->GetGameObject(), &manager->GetGameObject());
    clone->SetActive(true);
    clone->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    clone->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    engine::RectTransform* managerRect = engine::RectTransformOf(manager->GetGameObject());
    // Gives the clone the manager's current width and height, as the template is built without a
    // size.
    if (engine::RectTransform* rect = engine::RectTransformOf(*clone); rect && managerRect)
        rect->SetSizeDelta({managerRect->Width(), managerRect->Height()});
    engine::Ref<ControlToastSkillItem> item = clone->GetComponent<ControlToastSkillItem>();
    if (!item) {
        engine::Destroy(clone.Get());
        co_return;
    }
    co_await item->ToastSetup(ToastSkillAssetKey(option), skill.GetTitle(), skill.GetEffectDescription());
    // Loading takes time, and the item or the manager may be gone by the end of it, so both are
    // checked anew.
    if (!item) co_return;
    manager = Instance.Get();
    // A toast without a picture is destroyed here and never queued, so the queue count covers
    // prepared toasts only.
    if (!manager || !item->toastAsset) {
        engine::Destroy(&item->GetGameObject());
        co_return;
    }
    // Queued after loading: when two preparations overlap, the one that finishes first plays
    // first.
    manager->ToastSkillItemQueue.push_back(item);
}

int32_t ToastMessageManager::GetToastSkillQueueCount() {
    ToastMessageManager* manager = Instance.Get();
    return manager ? static_cast<int32_t>(manager->ToastSkillItemQueue.size()) : 0;
}

engine::Task<void> ToastMessageManager::PlayToastSkillItem(engine::Ref<ControlToastSkillItem> item) {
    if (!item) co_return;
    co_await item->ToastPlay();
    // The item may have been destroyed during the animation, hence the second test.
    if (item) engine::Destroy(&item->GetGameObject());
}

engine::Task<void> ToastMessageManager::ShowToastSkillMessage() {
    ToastMessageManager* manager = Instance.Get();
    // Checked before the guard is made, so an empty queue does not switch the blocker on.
    if (!manager || manager->ToastSkillItemQueue.empty()) co_return;
    ShownSkillToast shown;
    // From here until `playing` is emptied, stopping this task makes the guard destroy the item,
    // which is no longer in the queue.
    shown.playing = manager->ToastSkillItemQueue.front();
    manager->ToastSkillItemQueue.pop_front();
    co_await PlayToastSkillItem(shown.playing);
    shown.playing = {};
}

engine::Task<void> ToastMessageManager::ShowAllToastSkillMessage() {
    if (!Instance) co_return;
    // One guard spans the whole loop, so taps stay blocked between two toasts instead of being
    // freed for a moment.
    ShownSkillToast shown;
    while (true) {
        ToastMessageManager* manager = Instance.Get();
        // The queue is looked at again after each toast, so one prepared during the run is played
        // too.
        if (!manager || manager->ToastSkillItemQueue.empty()) break;
        shown.playing = manager->ToastSkillItemQueue.front();
        manager->ToastSkillItemQueue.pop_front();
        co_await PlayToastSkillItem(shown.playing);
        shown.playing = {};
    }
}

}  // namespace Tonvale::UI
