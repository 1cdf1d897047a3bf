/*
 * Fills the two columns of the replay list. The left column is built from the selected chapter's
 * parts, and the right one from whichever of the three stage setups ran last. Both columns reuse
 * their entries: a list grows when more rows are needed, and rows past the count are hidden. Each
 * column has its own task handle, so a new fill replaces the one before it. The selected ids must
 * be set before a setup starts, because the tasks read them.
 */
#include "features/story/mode/PopupZoveStoryList.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "features/story/mode/StoryModeHelper.h"
#include "features/story/mode/ControlZoveStoryListItems.h"
#include "frame/util/CONSTANTS.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

using Helper::StoryModeHelper;

namespace {

// An empty Ref comes back when the template, the parent or the clone is missing, and callers stop
// growing their list on it. Position and scale are reset so that the row doesn't keep the
// template's own placement. It is activated so that it shows even if the template is kept
// inactive.
template <class T>
engine::Ref<T> NewEntry(const engine::Ref<T>& original, engine::GameObject* parent) {
    if (!original || !parent) return {};
    engine::Ref<engine::GameObject> made = engine::Instantiate(original->GetGameObject(), parent);
    if (!made) return {};
    made->GetTransform().SetLocalPosition(engine::Vector3::Zero());
    made->GetTransform().SetLocalScale(engine::Vector3::One());
    made->SetActive(true);
    return engine::Ref<T>(made->GetComponent<T>());
}

}  // namespace

void PopupZoveStoryList::Awake() {
    if (ButtonOk) AddSubscription(ListenTo(*ButtonOk, ButtonOk->onClick, [this] { Close(); }));
    if (ButtonBack) AddSubscription(ListenTo(*ButtonBack, ButtonBack->onClick, [this] { OnClickBack(); }));
}

void PopupZoveStoryList::OnClickBack() {
    // A press at 0.6 is dropped, while one at 1.0 passes and starts the wait over.
    if (time < BackDelaySeconds) return;
    time = 0.0f;
    Close();
}

engine::Task<void> PopupZoveStoryList::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupZoveStoryList>>) {
    selectedZoveChapterID = CONSTANTS::ZOVE_INITIUM_CHAPTER_ID;
    SetupParts();
    // No left entry is selected yet, so the right column stays as it is.
    SetupStages();
    co_return;
}

void PopupZoveStoryList::SetupParts() {
    IEnumeratorSetupPart.Stop();
    IEnumeratorSetupPart = StartTask(SetupPartsAsync());
}

void PopupZoveStoryList::RestartStages(engine::Task<void> task) {
    IEnumeratorSetupStage.Stop();
    IEnumeratorSetupStage = StartTask(std::move(task));
}

void PopupZoveStoryList::SetupStages() { RestartStages(SetupStagesAsync()); }
void PopupZoveStoryList::SetupOpeningStages() { RestartStages(SetupOpeningStagesAsync()); }
void PopupZoveStoryList::SetupEndingStages() { RestartStages(SetupEndingStagesAsync()); }

engine::Task<void> PopupZoveStoryList::SetupPartsAsync() {
    const auto chapter = StoryModeHelper::ChapterByID(selectedZoveChapterID);
    if (!chapter) co_return;
    const std::vector<Models::ZovePart> parts = StoryModeHelper::PartsOfPack(chapter->PackID);
    // The two extra rows are the opening at index 0 and the ending after the last part. Five parts
    // need seven rows: opening 0, parts 1 to 5, ending 6.
    const std::size_t count = parts.size() + 2;
    while (ControlZoveStoryListPartItemList.size() < count) {
        engine::Ref<UI::ControlZoveStoryListPartItem> made = NewEntry(ControlZoveStoryListPartItem, RectPartParent.Get());
        // Without this exit the loop would never end when no row can be made.
        if (!made) break;
        ControlZoveStoryListPartItemList.push_back(made);
    }
    for (std::size_t i = 0; i < ControlZoveStoryListPartItemList.size(); ++i)
        if (auto& entry = ControlZoveStoryListPartItemList[i]) entry->GetGameObject().SetActive(i < count);
    // The indexing below needs the full count, as the ending's index would otherwise lie past the
    // end of the list.
    if (ControlZoveStoryListPartItemList.size() < count) co_return;
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (auto& entry = ControlZoveStoryListPartItemList[i + 1]) entry->Setup(parts[i].ID, this);
    if (auto& opening = ControlZoveStoryListPartItemList.front()) opening->SetupOpening(chapter->ID, this);
    if (auto& ending = ControlZoveStoryListPartItemList[parts.size() + 1]) ending->SetupEnding(chapter->ID, this);
}

void PopupZoveStoryList::EnsureStageItems(std::size_t count) {
    if (RectPickHint) RectPickHint->SetActive(count == 0);
    while (ControlZoveStoryListStageItemList.size() < count) {
        engine::Ref<UI::ControlZoveStoryListStageItem> made = NewEntry(ControlZoveStoryListStageItem, RectStageParent.Get());
        if (!made) break;
        ControlZoveStoryListStageItemList.push_back(made);
    }
    for (std::size_t i = 0; i < ControlZoveStoryListStageItemList.size(); ++i)
        if (auto& entry = ControlZoveStoryListStageItemList[i]) entry->GetGameObject().SetActive(i < count);
}

engine::Task<void> PopupZoveStoryList::SetupStagesAsync() {
    const auto part = StoryModeHelper::PartByID(selectedZovePartID);
    if (!part) co_return;
    const std::vector<Models::ZoveStage> stages = StoryModeHelper::StagesOfTrack(part->TrackID);
    // Leaving before EnsureStageItems keeps the rows and the hint as they were.
    if (stages.empty()) co_return;
    const std::size_t count = stages.size() + 2;
    EnsureStageItems(count);
    if (ControlZoveStoryListStageItemList.size() < count) co_return;
    // Numbers passed to the rows start at 1. A part with Order 1 and four stages gets its prologue
    // in row 0, stages (2, 1) to (2, 4) in rows 1 to 4 and its epilogue as (2, 5) in row 5.
    const int32_t p = part->Order + 1;
    for (std::size_t i = 0; i < stages.size(); ++i)
        if (auto& entry = ControlZoveStoryListStageItemList[i + 1]) entry->Setup(stages[i].ID, p, static_cast<int32_t>(i + 1));
    if (auto& prologue = ControlZoveStoryListStageItemList.front()) prologue->SetupPrologue(p, part->ID);
    if (auto& epilogue = ControlZoveStoryListStageItemList[stages.size() + 1])
        epilogue->SetupEpilogue(p, static_cast<int32_t>(stages.size() + 1), part->ID);
}

engine::Task<void> PopupZoveStoryList::SetupOpeningStagesAsync() {
    // Rows left from a longer part stay in the list, but hidden.
    EnsureStageItems(1);
    if (ControlZoveStoryListStageItemList.empty()) co_return;
    if (auto& entry = ControlZoveStoryListStageItemList.front()) entry->SetupOpening(0);
}

engine::Task<void> PopupZoveStoryList::SetupEndingStagesAsync() {
    EnsureStageItems(1);
    if (ControlZoveStoryListStageItemList.empty()) co_return;
    const auto chapter = StoryModeHelper::ChapterByID(selectedZoveChapterID);
    const int32_t parts = chapter ? static_cast<int32_t>(StoryModeHelper::PartsOfPack(chapter->PackID).size()) : 0;
    // The ending is numbered one past the last part, so 6 for five parts, while the opening uses
    // 0.
    if (auto& entry = ControlZoveStoryListStageItemList.front()) entry->SetupEnding(parts + 1);
}

}  // namespace Tonvale::UI
