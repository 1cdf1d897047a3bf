#pragma once

#include <functional>

#include "engine/reactive/Subscription.h"

namespace engine {

// Drives the frame: events, fixed steps, updates, tasks, late updates, end of frame, frees, render.
class Host {
public:
    virtual ~Host() = default;

    // Runs one whole frame that took `realSeconds` of the host's clock.
    void Frame(double realSeconds);
    // Ends the run: quit hooks, then every object and task goes.
    void Shutdown();

    // Adds a poll that every host runs once a frame, right after its events and before the updates
    // (network clients drive their sockets here); it runs until the subscription ends.
    static Subscription AddFramePoll(std::function<void()> poll);

protected:
    // Feeds this frame's window and input events.
    virtual void PollEvents() {}
    virtual void Render() {}

    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);

private:
    bool shutDown = false;
};

}  // namespace engine
