#include "engine/core/Host.h"

#include <cstdint>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/anim/Tween.h"
#include "engine/audio/AudioMixer.h"
#include "engine/base/Preferences.h"
#include "engine/core/Application.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputActions.h"
#include "engine/reactive/Observable.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {

struct FramePoll {
    int32_t id;
    std::function<void()> poll;
};

// Never destroyed, so that a service which ends during the program's exit can still unsubscribe.
std::vector<FramePoll>& FramePolls() {
    static auto* polls = new std::vector<FramePoll>();
    return *polls;
}

// By index, since a poll may add or end polls while it runs.
void RunFramePolls() {
    auto& polls = FramePolls();
    for (std::size_t i = 0; i < polls.size(); ++i) {
        auto poll = polls[i].poll;
        poll();
    }
}

}  // namespace

Subscription Host::AddFramePoll(std::function<void()> poll) {
    static int32_t nextId = 0;
    int32_t id = nextId++;
    FramePolls().push_back({id, std::move(poll)});
    return Subscription([id] {
        auto& polls = FramePolls();
        std::erase_if(polls, [id](const FramePoll& entry) { return entry.id == id; });
    });
}

void Host::Frame(double realSeconds) {
    Time::BeginFrame(realSeconds);
    Input::BeginFrame();
    PollEvents();
    InputSystem::Update();
    RunFramePolls();
    EventSystem::Process();

    while (Time::NextFixedStep()) {
        Time::BeginFixedStep();
        World::RunFixedUpdate();
        TweenManager::RunFixedUpdate();
        Time::EndFixedStep();
    }
    World::RunUpdate();
    TweenManager::RunUpdate();
    TaskScheduler::Pump();
    ReactiveFrame::Tick();
    Animation::UpdateAll(Time::DeltaTime());
    Animator::UpdateAll(Time::DeltaTime());
    TimelinePlayer::UpdateAll(Time::DeltaTime());
    World::RunLateUpdate();
    World::RunEndOfFrame();
    TaskScheduler::PumpEndOfFrame();
    World::RunDeferredDestroys();
    // The frame's setting writes, in one transaction; it syncs nothing (the store checkpoints off the frame).
    Preferences::Commit();
    // After the frame has set its sources; mixes here only without a device or under a test host.
    AudioMixer::OnFrame(realSeconds);
    // The end-of-frame layout: whatever the frame changed is laid out once, before it is drawn.
    Canvas::ForceUpdateCanvases();
    Render();
}

void Host::Shutdown() {
    if (shutDown) return;
    shutDown = true;
    World::SendApplicationQuit();
    World::DestroyAll();
    TaskScheduler::StopAll();
    Preferences::Flush();
}

void Host::NotifyPause(bool paused) {
    World::SendApplicationPause(paused);
    // The game may be ended in the background without another frame.
    if (paused) Preferences::Flush();
}

void Host::NotifyFocus(bool focused) {
    Application::SetFocused(focused);
    World::SendApplicationFocus(focused);
}

}  // namespace engine
