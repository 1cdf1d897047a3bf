/*
 * Fills a plain track row, passes taps on to its owner and slides the row in. SetupAsync sets
 * texts and the unselected look before it waits for the thumbnail, so the row is readable while
 * the picture loads.
 */
#include "features/shop/music/ControlShopMusicTrackItem.h"

#include "engine/anim/Tween.h"
#include "engine/anim/UiTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "frame/scenes/SceneManager.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

void ControlShopMusicTrackItem::Awake() {
    if (!ButtonSelect) return;
    AddSubscription(ButtonSelect->OnClickAsObservable().Subscribe([this](const engine::Unit&) {
        VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_tab");
        if (actionSelect) actionSelect(*this);
    }));
}

engine::Task<void> ControlShopMusicTrackItem::SetupAsync(Models::Track track) {
    CurrentTrack = track;
    SetTrackTexts(track);
    SetUISelect(false);
    co_await LoadThumbnailAsync(std::move(track), engine::Ref<engine::Component>(this));
}

void ControlShopMusicTrackItem::AnimationMove(float delay) {
    // Ends a slide still running from an earlier call, as two tweens would otherwise both write
    // the row's x.
    sequence.Kill();
    if (!RectMainRoot) return;
    engine::Vector2 place = RectMainRoot->AnchoredPosition();
    // Just x is replaced; y stays where the row was placed.
    place.x = SlideFromX;
    RectMainRoot->SetAnchoredPosition(place);
    sequence = engine::tweens::NewSequence();
    sequence.SetTarget(*this);
    sequence.Insert(delay, engine::tweens::AnchorPosX(*RectMainRoot, 0.0f, SlideSeconds));
}

}  // namespace Tonvale::UI
