#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subscription.h"
#include "models/catalogue/Track.h"

class AnimationController;

namespace engine {
class GameObject;
class Image;
class RawImage;
}  // namespace engine

namespace Tonvale::UI {

class CRichText;
class ControlGameLoadingProgress;

// The play-loading screen of the scene manager: the track's cover, title and artist, a bar with its
// percentage and, for album plays, the stage strip. It stays while the play scene replaces the scene
// that started the play; the play scene feeds its progress and closes it.
class ControlGamePlayLoading : public engine::Component {
public:
    enum class AnimationType : int32_t { CTR_GAMEPLAYLOADING_ON = 0, CTR_GAMEPLAYLOADING_OFF = 1 };
    static constexpr std::string_view LoadingSfx = "sfx/sfx_playloading";

    // 0 to 1; the bar fills to it and the text shows its whole percent.
    float Progress() const { return progress.Value(); }
    void Progress(float value) { progress.SetValue(value); }

    // The one-track screen: shown once the cover is loaded, ends when the appearance has played.
    engine::Task<void> SetLoading(Models::Track track);
    // The album screen of stage `currentIndex`, with the stage strip.
    engine::Task<void> SetLoading(std::vector<Models::Track> trackList, int32_t currentIndex, int32_t albumID);
    // Prepares the album screen without sound or appearance; PlayAnimationLoading shows it later.
    engine::Task<void> SetLoadingWait(std::vector<Models::Track> trackList, int32_t currentIndex, int32_t albumID);
    engine::Task<void> PlayAnimationLoading();
    // Plays the disappearance, hides the screen and frees the covers and preview clips of the play caches.
    engine::Task<void> CloseLoading();
    // Frees every cover texture and preview clip of the play caches and empties both.
    static void ClearAllCoverAndPreviewAudioClip();

    // The screen's tree: the tiled and the centred cover, the bar, the texts, the strip and the clips.
    static void BuildTemplate(engine::GameObject& root);
    static std::string_view ClipName(AnimationType type);

    engine::Ref<engine::RawImage> ImageBG;
    engine::Ref<engine::RawImage> ImageCenter;
    engine::Ref<engine::Image> ImageLoadingFill;
    engine::Ref<CRichText> TextTitle;
    engine::Ref<CRichText> TextArtist;
    engine::Ref<CRichText> TextPercent;
    engine::Ref<::AnimationController> AnimationController;
    engine::Ref<UI::ControlGameLoadingProgress> ControlGameLoadingProgress;

    engine::ReactiveProperty<float> progress{0.0f};

protected:
    // Binds the bar and the percentage to the progress.
    void Awake() override;

private:
    // Step 1 of every setup: progress 0, the appearance posed at its first frame, the texts.
    void ResetLoading(const Models::Track& track);
    // The cached cover on both images, tiled.
    void ShowCover(const Models::Track& track);
    // Steps 1 to 3 of an album screen; false when the screen went meanwhile.
    engine::Task<bool> PrepareAlbumLoading(std::vector<Models::Track> trackList, int32_t currentIndex, int32_t albumID);
    // The sound, the strip sliding in and the appearance played to its end.
    engine::Task<void> PlayAppearance(bool withStrip);

    engine::Subscriptions subscriptions;
};

}  // namespace Tonvale::UI
