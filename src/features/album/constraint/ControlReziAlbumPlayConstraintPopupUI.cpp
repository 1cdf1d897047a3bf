/*
 * Fills the template rows with an album's constraints, hides the spare rows and fits the
 * background to the result. Without constraints the whole object is deactivated, and nothing here
 * activates it again. Constraints beyond the number of rows are not shown.
 */
#include "features/album/constraint/ControlReziAlbumPlayConstraintPopupUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Task.h"
#include "features/album/ReziAlbumHelper.h"
#include "features/album/constraint/ControlReziAlbumPlayConstraintItem.h"
#include "models/album/Album.h"
#include "models/album/AlbumPlayConstraint.h"
#include "ui/kit/screen/RectRebuildLayout.h"

namespace Tonvale::UI {

engine::Task<void> ControlReziAlbumPlayConstraintPopupUI::Setup(Models::Album album) {
    const std::vector<Models::AlbumPlayConstraint> constraints = Helper::ReziAlbumHelper::GetAlbumPlayConstraintList(album);
    if (constraints.empty()) {
        GetGameObject().SetActive(false);
        co_return;
    }
    engine::Ref<ControlReziAlbumPlayConstraintPopupUI> self(this);
    for (size_t i = 0; i < ControlReziAlbumPlayConstraintItemList.size(); ++i) {
        ControlReziAlbumPlayConstraintItem* row = ControlReziAlbumPlayConstraintItemList[i].Get();
        if (row == nullptr) continue;
        if (i < constraints.size())
            row->Setup(constraints[i]);
        else
            row->HideItem();
    }
    // The rebuild has to follow the showing and hiding of rows, as the height read below depends
    // on it.
    if (RectRebuildLayout) {
        auto rebuild = RectRebuildLayout->RebuildAsync();
        co_await rebuild;
    }
    // Only the height changes: a layout 180 high gives a background of 230.
    if (self && self->RectBG && self->RectLayout)
        self->RectBG->SetSizeDelta({self->RectBG->SizeDelta().x, self->RectLayout->Height() + AddHeight});
}

}  // namespace Tonvale::UI
