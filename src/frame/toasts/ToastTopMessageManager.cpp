/*
 * Shows top banners one at a time from a static queue. The request that finds the queue empty
 * starts a task that looks up the view for the front entry, fills it, waits for it to show and
 * hide, then drops the entry and starts a task for the next. An entry stays at the front while its
 * banner is up, so a non-empty queue also means that a showing is already under way.
 */
#include "frame/toasts/ToastTopMessageManager.h"

#include "engine/core/GameObject.h"
#include "frame/tasks/LoomTask.h"
#include "frame/toasts/ControlToastTopMessageBase.h"
#include "frame/util/Log.h"
#include "models/notices/ToastTopMessageInfo.h"

namespace Tonvale::UI {

void ToastTopMessageManager::Awake() {
    Instance = this;
    for (auto& [type, view] : ToastTopMessageViews)
        if (view) view->GetGameObject().SetActive(false);
}

void ToastTopMessageManager::OnDestroy() {
    // A manager destroyed after a newer one awoke must leave the newer one registered.
    if (Instance.Get() == this) Instance = {};
}

void ToastTopMessageManager::AddAndShowToastTopMessage(std::shared_ptr<Models::ToastTopMessageInfo> info) {
    if (!info) return;
    Log::Trace("top message ({0}): {1}", static_cast<int32_t>(info->ToastTopMessageType), info->Message);
    toastTopMessageInfoList.push_back(std::move(info));
    if (toastTopMessageInfoList.size() == 1)
        VodiVoza::LoomTaskExtension::Run(ShowToastTopMessage(), VodiVoza::LoomTaskLevel::LEVEL_0);
}

ControlToastTopMessageBase* ToastTopMessageManager::FindView(Models::ToastTopMessageType type) const {
    for (const auto& [kind, view] : ToastTopMessageViews)
        if (kind == type) return view.Get();
    return nullptr;
}

engine::Task<void> ToastTopMessageManager::ShowToastTopMessage() {
    if (toastTopMessageInfoList.empty()) co_return;
    // The copied pointer keeps the entry alive across the waits below, even if Reset clears the
    // queue meanwhile.
    const std::shared_ptr<Models::ToastTopMessageInfo> entry = toastTopMessageInfoList.front();
    ToastTopMessageManager* manager = Instance.Get();
    if (!manager) co_return;
    engine::Ref<ControlToastTopMessageBase> view = manager->FindView(entry->ToastTopMessageType);
    if (!view) {
        // The entry leaves the queue, or no later banner could be shown.
        Log::Error("프리팹이 없습니다 {0}", static_cast<int32_t>(entry->ToastTopMessageType));
        ShowNextToastTopMessage(entry);
        co_return;
    }
    view->InitToastTopMessage(*entry);
    co_await view->ShowToastTopMessage();
    // The view may have gone while its banner showed, so the reference is tested again.
    if (view) co_await view->HideToastTopMessage();
    ShowNextToastTopMessage(entry);
}

// Entries are compared by pointer, so a task left from before a reset cannot drop an entry queued
// after it.
void ToastTopMessageManager::ShowNextToastTopMessage(const std::shared_ptr<Models::ToastTopMessageInfo>& shown) {
    // A reset while the banner showed has emptied the queue already.
    if (toastTopMessageInfoList.empty() || toastTopMessageInfoList.front() != shown) return;
    toastTopMessageInfoList.erase(toastTopMessageInfoList.begin());
    if (!toastTopMessageInfoList.empty())
        VodiVoza::LoomTaskExtension::Run(ShowToastTopMessage(), VodiVoza::LoomTaskLevel::LEVEL_0);
}

}  // namespace Tonvale::UI
