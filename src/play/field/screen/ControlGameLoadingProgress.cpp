/*
 * Lays out the stage strip of an album play and slides it in and out. SetupProgressAsync parks the
 * strip at its start height, fills the marks, waits for their covers and only then activates the
 * object. The two animation methods move RectMain between that height and 0, so setup has to come
 * before the fade-in.
 */
#include "play/field/screen/ControlGameLoadingProgress.h"

#include <memory>

#include "engine/anim/TweenShortcuts.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "frame/routes/Routes.h"
#include "frame/tasks/MultiTask.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "models/album/Album.h"
#include "net/User.h"
#include "play/field/screen/ControlGameLoadingProgressItem.h"

namespace Tonvale::UI {

namespace {

// The result points into the user's own album list and is valid only while that list lives. It is
// null without a user, without a list or when no album has the ID.
const Models::Album* LoadingStripAlbum(int32_t albumID) {
    const std::shared_ptr<User> user = Global::User();
    if (user && user->Albums)
        for (const Models::Album& album : *user->Albums)
            if (album.AlbumID == albumID) return &album;
    return nullptr;
}

}  // namespace

engine::Task<void> ControlGameLoadingProgress::SetupProgressAsync(std::vector<Models::Track> trackList, int32_t currentIndex,
                                                                  int32_t albumID) {
    engine::Ref<ControlGameLoadingProgress> self = this;
    if (RectMain) RectMain->SetLocalPosition({0.0f, startPositionY, 0.0f});
    // The user stays alive while the strip reads the album: the covers load after the lookup.
    const std::shared_ptr<User> user = Global::User();
    const Models::Album* album = LoadingStripAlbum(albumID);
    if (!album) Log::Error("album {0} is not in the catalogue: every stage cover is shown", albumID);

    const int32_t count = static_cast<int32_t>(trackList.size());
    for (size_t i = 0; i < ControlGameLoadingProgressItems.size(); ++i) {
        ControlGameLoadingProgressItem* item = ControlGameLoadingProgressItems[i].Get();
        if (!item) continue;
        const int32_t index = static_cast<int32_t>(i);
        if (index >= count) {
            item->GetGameObject().SetActive(false);
            continue;
        }
        item->GetGameObject().SetActive(true);
        // Only stages still ahead can be hidden: at index 2 a hidden stage 3 gets the hidden
        // picture, while a hidden stage 1 shows its cover.
        if (album && Routes::IsMapAlbumHidden(*album, index) && index > currentIndex)
            item->SetHidden();
        else
            VodiVoza::MultiTask::AddTask(item->SetCoverAsync(trackList[i]));
        item->SetProgress(index <= currentIndex);
        item->SetCurrentPosition(index == currentIndex);
    }
    if (RectBG) {
        const engine::Vector2 size = RectBG->SizeDelta();
        // Five stages give 5 * 110 + 120 = 670 units.
        RectBG->SetSizeDelta({static_cast<float>(count) * itemWidth + defaultWidth, size.y});
    }
    // The line spans the gaps between stages, hence count - 1: index 2 of 5 fills 2 / 4 = 0.5.
    // Index 0 is handled apart, which also keeps a one-stage album from dividing 0 by 0.
    if (ImageProgress)
        ImageProgress->SetFillAmount(currentIndex == 0 ? 0.0f
                                                       : static_cast<float>(currentIndex) / static_cast<float>(count - 1));
    co_await VodiVoza::MultiTask::RunMultiTask();
    if (self) GetGameObject().SetActive(true);
}

void ControlGameLoadingProgress::AnimationFadeIn() {
    if (RectMain) engine::tweens::LocalMoveY(*RectMain, 0.0f, animationDuration);
}

void ControlGameLoadingProgress::AnimationFadeOut() {
    if (RectMain) engine::tweens::LocalMoveY(*RectMain, startPositionY, animationDuration);
}

}  // namespace Tonvale::UI
