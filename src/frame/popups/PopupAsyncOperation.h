#pragma once

#include <memory>
#include <utility>

#include "engine/core/Task.h"
#include "frame/popups/PopupReceiver.h"

namespace Tonvale::UI {

// The awaitable handle of one opened popup: a task that awaits it goes on once the popup has closed
// (or its show ended without one), then reads Popup() for the answer. Copies share one operation.
template <class T>
class PopupAsyncOperation : public engine::CustomYieldInstruction {
public:
    PopupAsyncOperation(engine::Task<void> showTask, std::shared_ptr<PopupReceiver<T>> popupReceiver)
        : state(std::make_shared<State>(std::move(showTask), std::move(popupReceiver))) {}

    bool KeepWaiting() const override { return !state->isFinished; }
    bool IsFinished() const { return state->isFinished; }
    // Null until the popup's setup has ended, and for a show that found no popup.
    T* Popup() const { return state->popupReceiver->Popup(); }

    // Waits for the show task, then marks the operation finished; a stopped or failed show finishes it too.
    engine::Task<void> Run() const { return RunCore(state); }

private:
    struct State {
        State(engine::Task<void> task, std::shared_ptr<PopupReceiver<T>> receiver)
            : showTask(std::move(task)), popupReceiver(std::move(receiver)) {}
        engine::Task<void> showTask;
        std::shared_ptr<PopupReceiver<T>> popupReceiver;
        bool isFinished = false;
    };
    struct FinishOnExit {
        std::shared_ptr<State> state;
        ~FinishOnExit() { state->isFinished = true; }
    };

    static engine::Task<void> RunCore(std::shared_ptr<State> state) {
        // The show's frame belongs to this frame, so a stop ends both at once.
        engine::Task<void> show = std::move(state->showTask);
        FinishOnExit finish{state};
        co_await show;
    }

    std::shared_ptr<State> state;
};

}  // namespace Tonvale::UI
