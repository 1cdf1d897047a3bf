#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "ui/kit/tutorial/ControlHomeTutorial.h"
#include "frame/popups/IndicatorFlags.h"

namespace engine {
class GameObject;
}

namespace Tonvale::UI {

// The lab's animated walk-through. At moments its animation chooses it lifts the start-research or the
// mission button above its dim layer and waits until the scene says the player used it. Before 4.4 s its
// skip jumps to 4.4 s; after, it asks and ends the tutorial.
class ControlRozezuzTutorial : public ControlHomeTutorial {
public:
    enum class RozezuzRect : int32_t { NOTCOMPLETE = 0, BUTTONSTART = 1 };
    static constexpr float SkipTime = 4.4f;
    static constexpr std::string_view clipName = "CTR_LABTUTORIAL";

    engine::Task<void> Skip() override;
    // Shows the skip button, then pauses.
    void Pause() override;
    // The flags restored at the end; also clears ClickNext.
    void SetupIndicator(VodiVoza::UI::IndicatorFlags flags) override;

    // Lifts the chosen area above the dim layer and waits for ClickNext.
    void RectFrontMoveUI(RozezuzRect rect);
    // Puts the lifted area back under its parent at its place.
    void ResetButton();
    bool IsShowing() const;
    // Plays the walk-through from its start.
    void Show();

    engine::Ref<engine::GameObject> RectFront;
    engine::Ref<engine::GameObject> RectNotComplete;
    engine::Ref<engine::GameObject> RectStart;
    // Set by the scene when the player has done what the lifted button asks.
    bool ClickNext = false;
    engine::Ref<engine::GameObject> RectLastButton;
    engine::Ref<engine::GameObject> TransformLastParent;
    int32_t LastTransformIndex = 0;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    engine::Task<void> WaitNext();
    void SetButtonsShown(bool next, bool skip);
};

}  // namespace Tonvale::UI
