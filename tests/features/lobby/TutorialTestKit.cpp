/*
 * Brings a test up to the title scene and hands it the pieces a tutorial test is put together
 * from: boxes, buttons, animation clips with events, and a way to run a task and learn that it is
 * done. SetUp has to come first, because it starts the game and then takes the scene object that
 * widgets can be hung on. The button helper builds on the box helper, and the task starter wraps
 * the caller's task in a second one that raises the caller's flag at the end.
 */
#include "features/lobby/TutorialTestKit.h"

namespace tutorialtest {

void TutorialTest::SetUp() {
    FrameTest::SetUp();
    StartGame();
    scene = &Current<Tonvale::UI::SceneLogin2>()->GetGameObject();
}

Tonvale::UI::ControlEventPopup& TutorialTest::Spotlight() { return *Tonvale::UI::PopupManager::GetEventPopup(); }

engine::GameObject& TutorialTest::Box(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                                      engine::Vector2 size, engine::Color color) {
    auto object = engine::GameObject::CreateUI(name, &parent);
    auto* rect = engine::RectTransformOf(*object);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    object->AddComponent<engine::Image>().color = color;
    return *object;
}

Tonvale::UI::CButton& TutorialTest::ButtonBox(engine::GameObject& parent, const std::string& name, engine::Vector2 position) {
    // Takes the box's default size of 80 by 60, since only name and position are passed on.
    return Box(parent, name, position).AddComponent<Tonvale::UI::CButton>();
}

void TutorialTest::Start(engine::Task<void> task, bool& ended) {
    ended = false;
    // The wrapper holds a pointer to the caller's flag, so the flag must outlive the task. If the
    // task throws, the flag stays false.
    VodiVoza::LoomTask::RunTask(MarkEnded(std::move(task), &ended), VodiVoza::LoomTaskLevel::LEVEL_0);
}

Tonvale::UI::PopupYesNo* TutorialTest::WaitForQuestion(int frames) {
    host.StepUntil([] { return Tonvale::UI::PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupYesNo>() != nullptr; }, frames);
    // One more frame runs after the popup is found. The popup is then looked up afresh, so the
    // result is null if none is open by now.
    host.Step();
    return Tonvale::UI::PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupYesNo>();
}

void TutorialTest::Click(Tonvale::UI::CButton& button) { button.onClick.Invoke(); }

AnimationController& TutorialTest::ClipOn(engine::GameObject& object, const std::string& clipName, float length,
                                          std::vector<engine::AnimationEvent> events) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = clipName;
    clip->length = length;
    clip->events = std::move(events);
    clip->Finish();
    object.AddComponent<engine::Animation>().AddClip(clip, clipName);
    return object.AddComponent<AnimationController>();
}

engine::AnimationEvent TutorialTest::Event(float time, std::string function, int32_t argument) {
    engine::AnimationEvent event;
    event.time = time;
    event.function = std::move(function);
    event.argument.intParameter = argument;
    return event;
}

engine::Task<void> TutorialTest::MarkEnded(engine::Task<void> task, bool* ended) {
    co_await task;
    *ended = true;
}

}  // namespace tutorialtest
