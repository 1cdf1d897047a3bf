/*
 * Draws one album into a fixed set of template widgets. SetUIWithAlbum copies the album into
 * currentAlbum and then runs the private steps, which dereference it without a check and so must
 * not run earlier. Rows are reused between albums: each list fills as many entries as it has data
 * for and hides the rest.
 */
#include "features/album/list/ControlReziAlbumInfo.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "features/album/ReziAlbumHelper.h"
#include "features/album/constraint/ControlReziAlbumPlayConstraintItem.h"
#include "features/album/list/ControlReziAlbumLamp.h"
#include "features/album/list/ControlReziAlbumMapItem.h"
#include "frame/tasks/LoomTask.h"
#include "models/album/AlbumOpenCondition.h"
#include "models/album/AlbumPlayConstraint.h"
#include "models/album/UserAlbum.h"
#include "ui/kit/text/CRichText.h"

namespace Tonvale::UI {

using Helper::ReziAlbumHelper;

void ControlReziAlbumInfo::SetUIWithAlbum(const Models::Album& album) {
    currentAlbum = album;
    SetUIProgress();
    SetUIMapList();
    SetUILamp();
    SertUIPlayConstraint();
    SetUILock();
}

// Reaches just the rows present in the list at the time of the call, so the list must be filled
// first.
void ControlReziAlbumInfo::SetActionMapItemList(std::function<void(ControlReziAlbumMapItem&)> action) {
    for (const engine::Ref<ControlReziAlbumMapItem>& row : ControlReziAlbumMapItemList)
        if (row) row->SetPreviewAction(action);
}

// Turns the chart count and the recorded progress into step dots, a fill amount and a position
// marker.
void ControlReziAlbumInfo::SetUIProgress() {
    const int32_t n = currentAlbum->MapCount;
    for (std::size_t i = 0; i < RectProgressStepList.size(); ++i)
        if (RectProgressStepList[i]) RectProgressStepList[i]->GetGameObject().SetActive(static_cast<int32_t>(i) < n);
    // The strip grows by one gap beyond the default width: 4 charts give 300 / 3 + 300 = 400, 2
    // charts give 600. The check for more than one chart avoids dividing by zero, and the width
    // then stays as it was.
    if (n > 1 && RectProgressLayout)
        RectProgressLayout->SetSizeDelta({DefaultProgressWidth / static_cast<float>(n - 1) + DefaultProgressWidth, RectProgressLayout->SizeDelta().y});
    // Colours the first `cleared` steps as active and the others up to the chart count as
    // disabled.
    const auto stepColour = [this, n](int32_t cleared) {
        for (std::size_t i = 0; i < ImageProgressStepList.size() && static_cast<int32_t>(i) < n; ++i)
            if (ImageProgressStepList[i])
                ImageProgressStepList[i]->color = static_cast<int32_t>(i) < cleared ? ReziAlbumHelper::ColorProgressActive : ReziAlbumHelper::ColorProgressDisabled;
    };
    const Models::UserAlbum* record = ReziAlbumHelper::GetUserAlbum(*currentAlbum);
    // An album without a record shows an empty bar, and the markers are switched off because a
    // previous album may have left one on.
    if (!record) {
        if (ImageProgress) ImageProgress->SetFillAmount(0.0f);
        stepColour(0);
        for (const engine::Ref<engine::RectTransform>& marker : RectCurrentPosition)
            if (marker) marker->GetGameObject().SetActive(false);
        return;
    }
    const int32_t p = record->Progress;
    float fill = 0.0f;
    // The bar spans the gaps between steps, so with 4 charts progress 1 fills 0, progress 2 a
    // third and progress 4 the whole. A single chart has no gap and uses the progress itself, 0 or
    // 1.
    if (p != 0) fill = n == 1 ? static_cast<float>(p) : static_cast<float>(p - 1) / static_cast<float>(n - 1);
    if (ImageProgress) ImageProgress->SetFillAmount(fill);
    stepColour(p);
    // The marker sits on the last step reached, index p - 1. With progress 0 no index matches, and
    // a finished run shows none.
    for (std::size_t i = 0; i < RectCurrentPosition.size(); ++i)
        if (RectCurrentPosition[i]) RectCurrentPosition[i]->GetGameObject().SetActive(p != n && static_cast<int32_t>(i) == p - 1);
}

void ControlReziAlbumInfo::SetUIMapList() {
    for (std::size_t i = 0; i < ControlReziAlbumMapItemList.size(); ++i) {
        const engine::Ref<ControlReziAlbumMapItem>& row = ControlReziAlbumMapItemList[i];
        if (!row) continue;
        if (i < currentAlbum->MapIDList.size())
            VodiVoza::LoomTaskExtension::Run(row->SetupAsync(*currentAlbum, static_cast<int32_t>(i)), VodiVoza::LoomTaskLevel::LEVEL_0);
        else
            row->HideItem();
    }
    // Returns the list to its start, so the scroll offset of the album shown before is not kept.
    if (ScrollTrackList) ScrollTrackList->SetHorizontalNormalizedPosition(0.0f);
}

void ControlReziAlbumInfo::SetUILamp() {
    if (ControlReziAlbumLampItem) ControlReziAlbumLampItem->Setup(*currentAlbum);
}

void ControlReziAlbumInfo::SertUIPlayConstraint() {
    const std::vector<Models::AlbumPlayConstraint> constraints = ReziAlbumHelper::GetAlbumPlayConstraintList(*currentAlbum);
    for (std::size_t i = 0; i < ControlReziAlbumPlayConstraintItemList.size(); ++i) {
        const engine::Ref<ControlReziAlbumPlayConstraintItem>& row = ControlReziAlbumPlayConstraintItemList[i];
        if (!row) continue;
        // Constraints beyond the number of rows are not drawn.
        if (i < constraints.size())
            row->Setup(constraints[i]);
        else
            row->HideItem();
    }
}

void ControlReziAlbumInfo::SetUILock() {
    if (ReziAlbumHelper::IsCanPlay(*currentAlbum)) {
        if (RectLock) RectLock->GetGameObject().SetActive(false);
        return;
    }
    if (RectLock) RectLock->GetGameObject().SetActive(true);
    const std::vector<Models::AlbumOpenCondition> conditions = ReziAlbumHelper::GetAlbumOpenCondiotnList(*currentAlbum);
    for (std::size_t i = 0; i < TextOpenConditionList.size(); ++i) {
        const engine::Ref<CRichText>& text = TextOpenConditionList[i];
        if (!text) continue;
        // Lines without a condition are hidden, as they may hold text from another album.
        text->GetGameObject().SetActive(i < conditions.size());
        if (i < conditions.size()) text->SetText(ReziAlbumHelper::GetAlbumOpenConditionString(conditions[i]));
    }
}

}  // namespace Tonvale::UI
