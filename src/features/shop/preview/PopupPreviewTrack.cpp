/*
 * Runs the track preview from opening to closing. SetupAsync copies the arguments, builds the
 * rows, selects the first track and plays the opening; row presses then go through
 * OnClickScrollItem, and the back button through OnClickClosePopup to CloseAsync. Touches are
 * blocked during each of these sequences. After a wait the coroutines test a reference to the
 * popup before touching members, because it may have been destroyed meanwhile.
 */
#include "features/shop/preview/PopupPreviewTrack.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "features/shop/preview/ControlPreviewTrackCover.h"
#include "features/shop/preview/ControlPreviewTrackItem.h"
#include "features/shop/preview/ControlPreviewTrackLevel.h"
#include "features/shop/preview/ControlPreviewTrackScroll.h"
#include "frame/data/PlayPoolingHelper.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/ControlPreventTouch.h"
#include "ui/kit/widgets/LoadingType.h"

namespace Tonvale::UI {

using VodiVoza::UI::SceneManager;

// The index is the slot in AnimationControllerList and follows PreviewTrackAnimationType: slot 3
// gives CTR_BACKBUTTON. A slot beyond the named ones falls back to its number, so 5 gives "5".
std::string PopupPreviewTrack::AnimationClipName(size_t index) {
    switch (index) {
        case 0: return "CTR_PREVIEW_TRACK_LEVEL";
        case 1: return "CTR_PREVIEW_TRACK_SCROLL";
        case 2: return "CTR_PREVIEW_TRACK_COVER";
        case 3: return "CTR_BACKBUTTON";
        case 4: return "UI_BACKGROUND";
        default: return std::to_string(index);
    }
}

void PopupPreviewTrack::Awake() {
    if (ButtonBack) AddSubscription(ButtonBack->OnClickAsObservable().Subscribe([this](engine::Unit) { OnClickClosePopup(); }));
}

void PopupPreviewTrack::SetPreventTouch(bool on) {
    if (CtrPreventTouch) CtrPreventTouch->SetPreventTouch(on);
}

engine::Task<void> PopupPreviewTrack::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupPreviewTrack>> popupArgs) {
    engine::Ref<PopupPreviewTrack> self(*this);
    // Arguments of another type, or none, give null here; the track list then keeps what it held,
    // which is nothing on a fresh popup, and the popup closes.
    const auto* args = dynamic_cast<const PopupPreviewTrackArgs*>(popupArgs.get());
    SetPreventTouch(true);
    if (args) {
        if (TextTitle) TextTitle->SetText(args->Title);
        trackList = args->TrackList;
        type = args->PreviewTrackType;
    }
    if (trackList.empty()) {
        // Closed once the opening has ended: the manager ignores a close while it opens a popup.
        StartTask(CloseNextFrame());
        co_return;
    }
    // Puts the parts in their hidden pose before the loading starts, so they do not stand open
    // while rows and cover are fetched.
    for (size_t i = 0; i < AnimationControllerList.size(); ++i)
        if (AnimationControllerList[i]) AnimationControllerList[i]->AnimationInit(0.0f, AnimationClipName(i), -1.0f);
    SetLoading(true);
    if (CtrPreviewTrackScroll) {
        auto rows = CtrPreviewTrackScroll->Setup(trackList, type, [this](ControlPreviewTrackItem& item) { OnClickScrollItem(item); });
        co_await rows;
        if (!self) co_return;
    }
    // The list is known not to be empty here, which front() requires.
    auto first = SetUIByTrack(trackList.front());
    co_await first;
    if (!self) co_return;
    SetLoading(false);
    auto opening = PlayAnimations(1.0f);
    co_await opening;
    if (self) SetPreventTouch(false);
}

// Plays the parts' clips together, forwards for 1 and backwards for -1, and ends when the last has
// ended.
engine::Task<void> PopupPreviewTrack::PlayAnimations(float speed) {
    // Not the shared batch: the row list may be filling it while a close starts.
    std::vector<engine::Task<void>> plays;
    for (size_t i = 0; i < AnimationControllerList.size(); ++i)
        if (AnimationControllerList[i]) plays.push_back(AnimationControllerList[i]->ForcePlay(speed, AnimationClipName(i), true, {}));
    engine::WhenAll all(std::move(plays));
    co_await all;
}

// Passes on changes only, so the popup lowers just the overlay it raised itself, and a repeated
// call does nothing.
void PopupPreviewTrack::SetLoading(bool on) {
    if (isLoadingShown == on) return;
    isLoadingShown = on;
    SceneManager::SetLoading(on, LoadingType::SIMPLE);
}

void PopupPreviewTrack::OnDestroy() {
    // A close during the set-up leaves no overlay behind.
    SetLoading(false);
    Popup::OnDestroy();
}

engine::Task<void> PopupPreviewTrack::SetUIByTrack(Models::Track track) {
    engine::Ref<PopupPreviewTrack> self(*this);
    // Set before the wait for the cover, so CurrentTrack() already names the new track while its
    // picture loads.
    currentTrack = track;
    if (CtrPreviewTrackCover) {
        auto cover = CtrPreviewTrackCover->Setup(track);
        co_await cover;
        if (!self) co_return;
    }
    SceneManager::SetBgmPause(true);
    // Started without waiting for it: the row and the level are updated while the audio still
    // loads.
    VodiVoza::LoomTaskExtension::Run(PlayPoolingHelper::LoadAudioPreview(track), VodiVoza::LoomTaskLevel::LEVEL_0);
    if (CtrPreviewTrackScroll) CtrPreviewTrackScroll->SelectTrackItem(track);
    if (CtrPreviewTrackLevel) CtrPreviewTrackLevel->SetUILevel(track);
}

// Pressing the selected row clears the selection, so a third press on it selects it and plays it
// again.
void PopupPreviewTrack::OnClickScrollItem(ControlPreviewTrackItem& item) {
    if (!item.CurrentTrack) return;
    if (currentTrack && currentTrack->TrackID == item.CurrentTrack->TrackID) {
        currentTrack.reset();
        item.SetSelectedUI(false);
        StopPreview();
        return;
    }
    // The track is passed by value, so the coroutine does not depend on the row staying alive.
    StartTask(SelectOther(*item.CurrentTrack));
}

engine::Task<void> PopupPreviewTrack::SelectOther(Models::Track track) {
    engine::Ref<PopupPreviewTrack> self(*this);
    SetPreventTouch(true);
    auto select = SetUIByTrack(std::move(track));
    co_await select;
    if (self) SetPreventTouch(false);
}

// The counterpart of the pause in SetUIByTrack: the preview stops and the background music goes
// on.
void PopupPreviewTrack::StopPreview() {
    SceneManager::SetPreviewPause(true);
    SceneManager::SetBgmPause(false);
}

void PopupPreviewTrack::OnClickClosePopup() {
    // Set by the first press and not reset, so further presses cannot start a second closing.
    if (isCanClose) return;
    isCanClose = true;
    StartTask(CloseAsync());
}

engine::Task<void> PopupPreviewTrack::CloseAsync() {
    engine::Ref<PopupPreviewTrack> self(*this);
    SetPreventTouch(true);
    auto closing = PlayAnimations(-1.0f);
    co_await closing;
    if (!self) co_return;
    // Only after the closing animation, so the preview is heard until the popup has faded.
    StopPreview();
    Close();
}

engine::Task<void> PopupPreviewTrack::CloseNextFrame() {
    co_await engine::NextFrame();
    Close();
}

}  // namespace Tonvale::UI
