/*
 * Logs each top banner request and appends it to the shared queue, ignoring null.
 */
#include "frame/popups/ToastTopMessageManager.h"

#include "frame/util/Log.h"
#include "models/notices/ToastTopMessageInfo.h"

namespace Tonvale::UI {

void ToastTopMessageManager::AddAndShowToastTopMessage(std::shared_ptr<Models::ToastTopMessageInfo> info) {
    if (!info) return;
    Log::Trace("top message ({0}): {1}", static_cast<int32_t>(info->ToastTopMessageType), info->Message);
    // Moved last, because the log line still reads it.
    toastTopMessageInfoList.push_back(std::move(info));
}

}  // namespace Tonvale::UI
