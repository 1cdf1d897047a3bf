/*
 * Builds the preview rows by copying a template and loads them in batches through the shared
 * MultiTask runner. Setup waits for the runner to be idle, fills it with up to MaxLoadCount row
 * setups, runs them and goes on with the next tracks. SelectTrackItem walks the rows collected so
 * far, so a selection made before a row exists does not reach it.
 */
#include "features/shop/preview/ControlPreviewTrackScroll.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/ScrollRect.h"
#include "features/shop/preview/ControlPreviewTrackItem.h"
#include "frame/tasks/MultiTask.h"

namespace Tonvale::UI {

engine::Task<void> ControlPreviewTrackScroll::Setup(std::vector<Models::Track> trackList, PreviewTrackType previewTrackType,
                                                    std::function<void(ControlPreviewTrackItem&)> actionSelectItem) {
    engine::Ref<ControlPreviewTrackItem> itemTemplate =
        previewTrackType == PreviewTrackType::SUBSCRIPTION ? SubscriptionTrackItemTemplate : TrackItemTemplate;
    if (!itemTemplate || !ScrollTrack || !ScrollTrack->content) co_return;
    engine::Ref<ControlPreviewTrackScroll> self = this;
    // The batch runner is shared: another screen's batch ends before this one is filled.
    co_await engine::WaitWhile([] { return VodiVoza::MultiTask::IsTaskRunning(); });
    int batched = 0;
    for (const Models::Track& track : trackList) {
        // Checked on each pass because the batch run below suspends, and the list or its template
        // may be gone afterwards.
        if (!self || !itemTemplate || !ScrollTrack) co_return;
        engine::Ref<engine::GameObject> object = engine::Instantiate(itemTemplate->GetGameObject(), &ScrollTrack->content->GetGameObject());
        object->SetActive(true);
        object->GetTransform().SetLocalScale(engine::Vector3::One());
        engine::Ref<ControlPreviewTrackItem> row = object->GetComponent<ControlPreviewTrackItem>();
        if (!row) continue;
        ControlPreviewTrackItemList.push_back(row);
        VodiVoza::MultiTask::AddTask(row->Setup(track, actionSelectItem));
        // With 12 tracks, rows 1 to 5 and 6 to 10 run here and the last 2 run after the loop; with
        // 10, nothing is left for that last run.
        if (++batched < MaxLoadCount) continue;
        batched = 0;
        co_await VodiVoza::MultiTask::RunMultiTask();
    }
    if (self && batched > 0) co_await VodiVoza::MultiTask::RunMultiTask();
}

void ControlPreviewTrackScroll::SelectTrackItem(const Models::Track& track) {
    for (const engine::Ref<ControlPreviewTrackItem>& row : ControlPreviewTrackItemList)
        if (row) row->SetSelectedUI(row->CurrentTrack && row->CurrentTrack->TrackID == track.TrackID);
}

}  // namespace Tonvale::UI
