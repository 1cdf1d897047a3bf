/*
 * Turns a recycled list row into either a pack title or a track. Setup reads the record and
 * decides which: a pack without a track is a title, and any record with a track becomes a track
 * row, whose thumbnail loads in a task.
 */
#include "features/shop/music/ControlShopTrackPreviewItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "features/shop/music/ShopTrackPreview.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

namespace {

void PreviewRowShow(const engine::Ref<engine::RectTransform>& rect, bool shown) {
    if (rect) rect->GetGameObject().SetActive(shown);
}

}  // namespace

void ControlShopTrackPreviewItem::Awake() {
    if (!ButtonSelect) return;
    AddSubscription(ButtonSelect->OnClickAsObservable().Subscribe([this](const engine::Unit&) {
        VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_tab");
        if (actionSelect) actionSelect(*this);
    }));
}

void ControlShopTrackPreviewItem::Setup(const std::shared_ptr<ControlPlayListScrollItemInfoBase>& itemInfoBase, int32_t index) {
    // A null or foreign record gives a null pointer here, which leaves both the pack and the track
    // empty.
    const auto* record = dynamic_cast<const Models::ShopTrackPreview*>(itemInfoBase.get());
    CurrentPack = record ? record->Pack : std::nullopt;
    CurrentTrack = record ? record->Track : std::nullopt;
    Index = index;
    if (CurrentPack && !CurrentTrack) {
        IsPackTitle = true;
        PreviewRowShow(RectTrackPreview, false);
        PreviewRowShow(RectPackTitle, true);
        for (CRichText* text : {TextPackTitle.Get(), TextPackTitle2.Get()})
            if (text) text->SetText(CurrentPack->Title());
        return;
    }
    if (CurrentTrack) StartTask(SetupTrackAsync(*CurrentTrack));
}

engine::Task<void> ControlShopTrackPreviewItem::SetupTrackAsync(Models::Track track) {
    // Rows are reused, so one that last showed a title has to drop the flag and swap its two
    // halves back.
    IsPackTitle = false;
    PreviewRowShow(RectTrackPreview, true);
    PreviewRowShow(RectPackTitle, false);
    SetTrackTexts(track);
    co_await LoadThumbnailAsync(std::move(track), engine::Ref<engine::Component>(this));
}

void ControlShopTrackPreviewItem::SetCurrentTrackPreviewKey(const std::string& key) {
    // A row without a track is unselected whatever the key is.
    SetUISelect(CurrentTrack && CurrentTrack->TrackItemKey == key);
}

}  // namespace Tonvale::UI
