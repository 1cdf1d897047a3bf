#pragma once

#include <memory>
#include <vector>

namespace Tonvale::Models {
class ToastTopMessageInfo;
}

namespace Tonvale::UI {

// The queue of top banners, shown one at a time in arrival order. The banner views are not built yet:
// requests are queued and logged, and stay queued until the views take them.
class ToastTopMessageManager {
public:
    // Appends a banner request to the queue.
    static void AddAndShowToastTopMessage(std::shared_ptr<Models::ToastTopMessageInfo> info);

    // The queue; the banner on screen, when there is one, is the first entry.
    static const std::vector<std::shared_ptr<Models::ToastTopMessageInfo>>& ToastTopMessageInfoList() {
        return toastTopMessageInfoList;
    }

    static void Reset() { toastTopMessageInfoList.clear(); }

private:
    static inline std::vector<std::shared_ptr<Models::ToastTopMessageInfo>> toastTopMessageInfoList;
};

}  // namespace Tonvale::UI
