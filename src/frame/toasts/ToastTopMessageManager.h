#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "models/notices/ToastTopMessageType.h"

namespace Tonvale::Models {
class ToastTopMessageInfo;
}

namespace Tonvale::UI {

class ControlToastTopMessageBase;

// The banners that slide down from the top, queued and shown one at a time in arrival order, each on
// the view of its kind.
class ToastTopMessageManager : public engine::Component {
public:
    // The manager the engine created last; empty before that.
    static inline engine::Ref<ToastTopMessageManager> Instance;

    // The view that shows each kind.
    std::vector<std::pair<Models::ToastTopMessageType, engine::Ref<ControlToastTopMessageBase>>> ToastTopMessageViews;

    // Appends a banner request; the first of an empty queue starts the showing.
    static void AddAndShowToastTopMessage(std::shared_ptr<Models::ToastTopMessageInfo> info);
    // Shows the first banner of the queue, then starts the next. Without a manager the queue waits.
    static engine::Task<void> ShowToastTopMessage();

    // The queue; the banner on screen, when there is one, is the first entry.
    static const std::vector<std::shared_ptr<Models::ToastTopMessageInfo>>& ToastTopMessageInfoList() {
        return toastTopMessageInfoList;
    }

    static void Reset() {
        toastTopMessageInfoList.clear();
        Instance = {};
    }

protected:
    // Records the instance and hides every view.
    void Awake() override;
    void OnDestroy() override;

private:
    ControlToastTopMessageBase* FindView(Models::ToastTopMessageType type) const;
    // Drops the entry that was shown (or could not be) and starts the next one.
    static void ShowNextToastTopMessage(const std::shared_ptr<Models::ToastTopMessageInfo>& shown);

    static inline std::vector<std::shared_ptr<Models::ToastTopMessageInfo>> toastTopMessageInfoList;
};

}  // namespace Tonvale::UI
