#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/TestHost.h"
#include "engine/ui/Image.h"
#include "features/lobby/ControlEventPopup.h"
#include "features/lobby/SceneLogin2.h"
#include "frame/FrameTestKit.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"

namespace tutorialtest {

// The game's frame started up to its title scene, whose object holds the widgets a test builds.
class TutorialTest : public frametest::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        StartGame();
        scene = &Current<Tonvale::UI::SceneLogin2>()->GetGameObject();
    }

    static Tonvale::UI::ControlEventPopup& Spotlight() { return *Tonvale::UI::PopupManager::GetEventPopup(); }

    // A box with an image at a place of its parent.
    static engine::GameObject& Box(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                                   engine::Vector2 size = {80, 60}, engine::Color color = engine::Color::FromBytes(200, 120, 60)) {
        auto object = engine::GameObject::CreateUI(name, &parent);
        auto* rect = engine::RectTransformOf(*object);
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(position);
        object->AddComponent<engine::Image>().color = color;
        return *object;
    }
    static Tonvale::UI::CButton& ButtonBox(engine::GameObject& parent, const std::string& name, engine::Vector2 position) {
        return Box(parent, name, position).AddComponent<Tonvale::UI::CButton>();
    }

    // Starts `task` on the frame task runner; `ended` turns true when it has.
    static void Start(engine::Task<void> task, bool& ended) {
        ended = false;
        VodiVoza::LoomTask::RunTask(MarkEnded(std::move(task), &ended), VodiVoza::LoomTaskLevel::LEVEL_0);
    }
    // The yes/no question once it is open, after stepping up to `frames` frames.
    Tonvale::UI::PopupYesNo* WaitForQuestion(int frames = 30) {
        host.StepUntil([] { return Tonvale::UI::PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupYesNo>() != nullptr; }, frames);
        host.Step();
        return Tonvale::UI::PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupYesNo>();
    }
    static void Click(Tonvale::UI::CButton& button) { button.onClick.Invoke(); }

    // A clip of `length` seconds with `events` on the object, driven by an AnimationController.
    static AnimationController& ClipOn(engine::GameObject& object, const std::string& clipName, float length,
                                       std::vector<engine::AnimationEvent> events) {
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->name = clipName;
        clip->length = length;
        clip->events = std::move(events);
        clip->Finish();
        object.AddComponent<engine::Animation>().AddClip(clip, clipName);
        return object.AddComponent<AnimationController>();
    }
    static engine::AnimationEvent Event(float time, std::string function, int32_t argument = 0) {
        engine::AnimationEvent event;
        event.time = time;
        event.function = std::move(function);
        event.argument.intParameter = argument;
        return event;
    }

    engine::GameObject* scene = nullptr;

private:
    static engine::Task<void> MarkEnded(engine::Task<void> task, bool* ended) {
        co_await task;
        *ended = true;
    }
};

}  // namespace tutorialtest
