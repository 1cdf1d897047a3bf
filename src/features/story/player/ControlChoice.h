#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "features/story/assets/ControlStoryAsset.h"

namespace engine {
class ScrollRect;
class VerticalLayoutGroup;
}  // namespace engine

namespace Tonvale::UI {

class ControlChoiceButton;
class PopupStory2;

// A story choice: "choice" rows create it hidden, add a button per option, then wait for the player's
// pick, which sends the story to the picked "choicevisit" label; the widget then goes.
class ControlChoice : public ControlStoryAsset {
public:
    engine::Ref<engine::ScrollRect> ScrollViewButton;
    engine::Ref<engine::VerticalLayoutGroup> LayoutGroup;
    // The button templates: 0 the "normal" button, 1 the "choice_pixel" one.
    std::vector<engine::Ref<ControlChoiceButton>> ControlChoiceButtonList;
    int32_t ChoiceButtonCount = 0;

    bool IsChoice() const { return isChoice; }
    const std::string& ChoiceVisitKey() const { return choiceVisitKey; }
    // Takes the pick of a button; only the first counts.
    void Pick(std::string visitKey);

    // Hides the buttons, then runs the base action.
    engine::Task<void> AssetAction(ControlScriptItem2 row) override;
    // One button of the row's style, labelled with the row's text, after the buttons before it.
    void AddButton(const ControlScriptItem2& row);
    // Shows the buttons, waits for the pick, sends the story to its label and removes the widget.
    engine::Task<void> ReadyChoice(PopupStory2& story, ControlScriptItem2 row);
    // Ends once a button has been picked.
    engine::Task<void> WaitChoice();
    ControlChoiceButton* GetChoiceButton(const ControlScriptItem2& row) const;
    // "normal" 0, "choice_pixel" 1, any other word 0.
    static int32_t GetChoiceButtonType(std::string_view style);

private:
    void ShowButtons(bool on);

    bool isChoice = false;
    std::string choiceVisitKey;
};

}  // namespace Tonvale::UI
