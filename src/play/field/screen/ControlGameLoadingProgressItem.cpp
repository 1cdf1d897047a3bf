/*
 * Draws one stage mark by writing to its images and marker, skipping whichever reference is unset.
 */
#include "play/field/screen/ControlGameLoadingProgressItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "frame/data/PlayPoolingHelper.h"
#include "frame/routes/Routes.h"

namespace Tonvale::UI {

void ControlGameLoadingProgressItem::SetHidden() {
    if (ImageCover) ImageCover->texture = SpriteHidden ? SpriteHidden->GetTexture() : nullptr;
}

// The track is taken by value because its file name is needed again after the wait.
engine::Task<void> ControlGameLoadingProgressItem::SetCoverAsync(Models::Track track) {
    engine::Ref<ControlGameLoadingProgressItem> self = this;
    co_await PlayPoolingHelper::LoadCover(track.CoverFileName);
    // The texture is read from the cache that LoadCover has just filled, so the load must finish
    // first; the mark may be gone by then, hence the self test.
    if (self && ImageCover) ImageCover->texture = PlayPoolingHelper::GetCoverTexture2D(track.CoverFileName);
}

void ControlGameLoadingProgressItem::SetProgress(bool value) {
    if (ImageProgressState)
        ImageProgressState->color = Routes::AlbumProgressColor(value);
}

void ControlGameLoadingProgressItem::SetCurrentPosition(bool value) {
    if (RectCurentPosition) RectCurentPosition->GetGameObject().SetActive(value);
}

}  // namespace Tonvale::UI
