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
#include "ui/kit/tutorial/ControlEventPopup.h"
#include "features/lobby/signin/SceneLogin2.h"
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
    void SetUp() override;

    static Tonvale::UI::ControlEventPopup& Spotlight();

    // A box with an image at a place of its parent.
    static engine::GameObject& Box(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                                   engine::Vector2 size = {80, 60}, engine::Color color = engine::Color::FromBytes(200, 120, 60));
    static Tonvale::UI::CButton& ButtonBox(engine::GameObject& parent, const std::string& name, engine::Vector2 position);

    // Starts `task` on the frame task runner; `ended` turns true when it has.
    static void Start(engine::Task<void> task, bool& ended);
    // The yes/no question once it is open, after stepping up to `frames` frames.
    Tonvale::UI::PopupYesNo* WaitForQuestion(int frames = 30);
    static void Click(Tonvale::UI::CButton& button);

    // A clip of `length` seconds with `events` on the object, driven by an AnimationController.
    static AnimationController& ClipOn(engine::GameObject& object, const std::string& clipName, float length,
                                       std::vector<engine::AnimationEvent> events);
    static engine::AnimationEvent Event(float time, std::string function, int32_t argument = 0);

    engine::GameObject* scene = nullptr;

private:
    static engine::Task<void> MarkEnded(engine::Task<void> task, bool* ended);
};

}  // namespace tutorialtest
