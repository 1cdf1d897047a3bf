/*
 * Drives the two columns of a story list. A left entry works out whether it is unlocked and, when
 * its toggle goes on, has the popup fill the right column for its kind. The setups of a right
 * entry all end in Show, which stores the part and stage order that pick both the story to play
 * and the bookmark key. Bookmarks are one saved list common to the right entries, so an entry
 * reads it afresh before using or changing it.
 */
#include "features/story/mode/ControlZoveStoryListItems.h"

#include <algorithm>
#include <optional>

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "features/story/player/PopupStory2.h"
#include "features/story/mode/StoryModeHelper.h"
#include "features/story/mode/PopupZoveStoryList.h"
#include "frame/data/BinaryHelper.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Log.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/text/SlidingRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

using Helper::StoryModeHelper;

// ---- Left entries ----

void ControlZoveStoryListPartItem::Setup(int64_t id, PopupZoveStoryList* popup) {
    partID = id;
    popupZoveStoryList = popup;
    const auto part = StoryModeHelper::PartByID(id);
    const auto progress = StoryModeHelper::UserPartOf(id);
    // A part that can't be found, or one without a progress record, counts as locked.
    enabled = part && progress && progress->State != Models::UserZovePartState::LOCKED;
    // Order counts from zero while the title keys count from one: a part with Order 0 takes the
    // key that ends in "1.title".
    title = part ? L::Get(engine::Format("zove.{0}{1}.title", StoryModeHelper::PackPrefix, part->Order + 1)) : std::string();
    Bind(popup ? popup->PartToggleGroup.Get() : nullptr, Kind::PART);
}

void ControlZoveStoryListPartItem::SetupOpening(int64_t id, PopupZoveStoryList* popup) {
    chapterID = id;
    popupZoveStoryList = popup;
    const auto progress = StoryModeHelper::UserChapterOf(id);
    // The opening is available as soon as the chapter is no longer locked, while the ending needs
    // the chapter to be complete.
    enabled = progress && progress->State != Models::UserZoveChapterState::LOCKED;
    title = L::Get("zove.initium-0.title");
    Bind(popup ? popup->PartToggleGroup.Get() : nullptr, Kind::OPENING);
}

void ControlZoveStoryListPartItem::SetupEnding(int64_t id, PopupZoveStoryList* popup) {
    chapterID = id;
    popupZoveStoryList = popup;
    const auto progress = StoryModeHelper::UserChapterOf(id);
    enabled = progress && progress->State == Models::UserZoveChapterState::COMPLETE;
    title = L::Get("zove.initium-6.title");
    Bind(popup ? popup->PartToggleGroup.Get() : nullptr, Kind::ENDING);
}

// Callers set enabled and title beforehand, because ApplyLook reads both at the end.
void ControlZoveStoryListPartItem::Bind(engine::ToggleGroup* group, Kind kind) {
    if (!ToggleSelect) return;
    // The former listener goes first, so an entry that is set up again answers once per change and
    // with its new kind.
    iDisposableOnclick.Dispose();
    // Switched off without notice, so that a reset does not pass for the player's choice.
    ToggleSelect->SetIsOnWithoutNotify(false);
    ToggleSelect->SetGroup(group);
    iDisposableOnclick = ListenTo(*ToggleSelect, ToggleSelect->onValueChanged, [this, kind](bool isOn) {
        if (isOn) OnSelected(kind);
        else OnUnselected(kind);
    });
    ApplyLook();
}

// The look of an entry that is not selected. It also gives an unlocked entry back the taps that
// selecting it took away.
void ControlZoveStoryListPartItem::ApplyLook() {
    if (ToggleSelect) ToggleSelect->SetInteractable(enabled);
    if (!TextTitle) return;
    TextTitle->SetText(enabled ? title : Locked);
    TextTitle->color = enabled ? UNSELECTED_COLOR : INACTIVE_COLOR;
}

void ControlZoveStoryListPartItem::OnSelected(Kind kind) {
    if (kind == Kind::PART) Selected();
    else if (kind == Kind::OPENING) SelectedOpening();
    else SelectedEnding();
}

void ControlZoveStoryListPartItem::OnUnselected(Kind kind) {
    if (kind == Kind::PART) UnSelected();
    else if (kind == Kind::OPENING) UnselectedOpening();
    else UnselectedEnding();
}

void ControlZoveStoryListPartItem::Selected() {
    if (TextTitle) TextTitle->color = SELECTED_COLOR;
    // A selected entry takes no taps, so its switch-off has to come from the toggle group or from
    // code, and that change leads to UnSelected.
    if (ToggleSelect) ToggleSelect->SetInteractable(false);
    if (SlidingTitle) SlidingTitle->SetEnable();
    if (!popupZoveStoryList) return;
    // SetupStages takes no argument, so the chosen part is handed over through this field before
    // the call.
    popupZoveStoryList->selectedZovePartID = partID;
    popupZoveStoryList->SetupStages();
}

void ControlZoveStoryListPartItem::UnSelected() {
    ApplyLook();
    if (SlidingTitle) SlidingTitle->SetDisable();
}

void ControlZoveStoryListPartItem::SelectedOpening() {
    if (TextTitle) TextTitle->color = SELECTED_COLOR;
    if (ToggleSelect) ToggleSelect->SetInteractable(false);
    if (popupZoveStoryList) popupZoveStoryList->SetupOpeningStages();
}

void ControlZoveStoryListPartItem::UnselectedOpening() { ApplyLook(); }

void ControlZoveStoryListPartItem::SelectedEnding() {
    if (TextTitle) TextTitle->color = SELECTED_COLOR;
    if (ToggleSelect) ToggleSelect->SetInteractable(false);
    if (popupZoveStoryList) popupZoveStoryList->SetupEndingStages();
}

void ControlZoveStoryListPartItem::UnselectedEnding() { ApplyLook(); }

// ---- Right entries ----

void ControlZoveStoryListStageItem::Awake() {
    // These listeners are made once and outlast every later setup, so a change of the toggle made
    // by Show can reach ActionBookMark too.
    if (ButtonPlay) AddSubscription(ListenTo(*ButtonPlay, ButtonPlay->onClick, [this] { Play(); }));
    if (ToggleBookMark)
        AddSubscription(ListenTo(*ToggleBookMark, ToggleBookMark->onValueChanged, [this](bool isOn) { ActionBookMark(isOn); }));
}

void ControlZoveStoryListStageItem::Setup(int64_t id, int32_t part, int32_t stage) {
    stageID = id;
    const auto progress = StoryModeHelper::UserStageOf(id);
    // A stage without a progress record is not playable. For stage 3 the title reads "Stage 3.".
    Show(progress && progress->State == Models::ZoveState::COMPLETED, engine::Format("Stage {0}.", stage), part, stage);
}

void ControlZoveStoryListStageItem::SetupPrologue(int32_t part, int64_t id) {
    partID = id;
    const auto progress = StoryModeHelper::UserPartOf(id);
    // The prologue takes stage order 0, so in part 2 its bookmark key is "2-0". It opens with the
    // part, whereas the epilogue waits for the part to be complete.
    Show(progress && progress->State != Models::UserZovePartState::LOCKED, L::Get("popup.noahstorylist.prologue"), part, 0);
}

void ControlZoveStoryListStageItem::SetupEpilogue(int32_t part, int32_t stage, int64_t id) {
    partID = id;
    const auto progress = StoryModeHelper::UserPartOf(id);
    Show(progress && progress->State == Models::UserZovePartState::COMPLETE, L::Get("popup.noahstorylist.epilogue"), part, stage);
}

// Opening and ending are playable without a progress check. Both use stage order 0, as a prologue
// does, so only the part number passed in keeps their stories and bookmarks apart.
void ControlZoveStoryListStageItem::SetupOpening(int32_t part) { Show(true, "Prologue", part, 0); }

void ControlZoveStoryListStageItem::SetupEnding(int32_t part) { Show(true, "Epilogue", part, 0); }

void ControlZoveStoryListStageItem::Show(bool isPlayable, const std::string& text, int32_t part, int32_t stage) {
    playable = isPlayable;
    if (TextTitle) {
        TextTitle->SetText(isPlayable ? text : Locked);
        TextTitle->color = isPlayable ? ACTIVE_COLOR : INACTIVE_COLOR;
    }
    if (ButtonPlay) ButtonPlay->SetInteractable(isPlayable);
    if (ToggleBookMark) ToggleBookMark->SetInteractable(isPlayable);
    // Both orders must be stored before the toggle is set below: the key is built from them, and a
    // listener called by SetIsOn would otherwise work on the entry's previous story.
    partOrder = part;
    stageOrder = stage;
    ReadBookMarks();
    if (ToggleBookMark) ToggleBookMark->SetIsOn(std::find(bookMarks.begin(), bookMarks.end(), BookMarkKey()) != bookMarks.end());
}

std::string ControlZoveStoryListStageItem::BookMarkKey() const { return engine::Format("{0}-{1}", partOrder, stageOrder); }

void ControlZoveStoryListStageItem::ReadBookMarks() {
    // With no list to load, the one in memory stays as it is.
    if (auto saved = UserConfigs::LoadList(UserConfigs::ZoveBookMark)) bookMarks = std::move(*saved);
}

void ControlZoveStoryListStageItem::Play() {
    // The story is found by pack key and stage order; partID and stageID play no part here.
    const std::string packKey = StoryModeHelper::StoryPackKey(partOrder);
    Log::Debug(engine::Format("zove : {0} part : {1} stage : {2}", StoryModeHelper::Preposition, packKey, stageOrder));
    PopupManager::ShowPopup<PopupStory2>(PopupStory2Args(std::string(StoryModeHelper::Preposition), packKey, stageOrder, false, true),
                                         true, VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
}

void ControlZoveStoryListStageItem::ActionBookMark(bool isOn) {
    // Each entry holds its own copy of the list. Without this read, marking one story and then
    // another would save the second entry's older copy and lose the first mark.
    ReadBookMarks();
    const std::string key = BookMarkKey();
    const auto found = std::find(bookMarks.begin(), bookMarks.end(), key);
    // Nothing is written when the list already agrees with the toggle, as after Show sets it from
    // that same list. Past this point an entry to be removed is sure to be in the list, so the
    // erase below is valid.
    if (isOn == (found != bookMarks.end())) return;
    if (isOn) bookMarks.push_back(key);
    else bookMarks.erase(found);
    bool written = false;
    auto text = Helper::BinaryHelper::CollectionToBinary(bookMarks, written);
    // The text is taken and saved only when the conversion reports success; otherwise the saved
    // list stays untouched.
    if (written) UserConfigs::ZoveBookMark.SetValue(std::move(*text));
}

}  // namespace Tonvale::UI
