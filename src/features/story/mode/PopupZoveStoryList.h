#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"

namespace engine {
class GameObject;
class ToggleGroup;
}  // namespace engine

namespace Tonvale::UI {

class CButton;
class ControlZoveStoryListPartItem;
class ControlZoveStoryListStageItem;
class PopupZoveStoryList;

struct PopupZoveStoryListArgs : VodiVoza::IPopupArgs<PopupZoveStoryList> {};

// The replay list of the first chapter's stories: on the left its opening, its parts and its ending; on
// the right the stories of the selected one, each playable once reached and with a bookmark. Replaying
// records nothing as shown.
class PopupZoveStoryList : public Popup, public VodiVoza::IPopupSetupAsync<PopupZoveStoryList> {
public:
    static constexpr std::string_view TypeName = "PopupZoveStoryList";
    // The back button waits this long after the opening.
    static constexpr float BackDelaySeconds = 1.0f;

    std::string PopupTitle() const override { return "zove_storylist"; }
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupZoveStoryList>> popupArgs) override;

    void SetupParts();
    void SetupStages();
    void SetupOpeningStages();
    void SetupEndingStages();
    // The back button: only after the first second, which then counts again.
    void OnClickBack();

    engine::Ref<CButton> ButtonOk, ButtonBack;
    engine::Ref<engine::GameObject> RectPartParent, RectStageParent;
    // "Choose a chapter on the left": shown until the right column lists a left entry's stories.
    engine::Ref<engine::GameObject> RectPickHint;
    engine::Ref<engine::ToggleGroup> PartToggleGroup;
    engine::Ref<UI::ControlZoveStoryListPartItem> ControlZoveStoryListPartItem;
    engine::Ref<UI::ControlZoveStoryListStageItem> ControlZoveStoryListStageItem;
    std::vector<engine::Ref<UI::ControlZoveStoryListPartItem>> ControlZoveStoryListPartItemList;
    std::vector<engine::Ref<UI::ControlZoveStoryListStageItem>> ControlZoveStoryListStageItemList;
    int64_t selectedZoveChapterID = 0;
    int64_t selectedZovePartID = 0;
    engine::TaskHandle IEnumeratorSetupPart, IEnumeratorSetupStage;

protected:
    void Awake() override;

private:
    engine::Task<void> SetupPartsAsync();
    engine::Task<void> SetupStagesAsync();
    engine::Task<void> SetupOpeningStagesAsync();
    engine::Task<void> SetupEndingStagesAsync();
    // Grows the right column to at least `count` entries and hides those past it.
    void EnsureStageItems(std::size_t count);
    void RestartStages(engine::Task<void> task);
};

}  // namespace Tonvale::UI
