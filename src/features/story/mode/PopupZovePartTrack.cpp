/*
 * Presents the song of a story part: SetupAsync checks the arguments and starts
 * ZovePartTrackAnimation, which loads cover and preview, slides the cover in and waits for a tap.
 * The tap only sets BackClick; the coroutine then switches the sound back, slides the cover out
 * and closes the popup. A failed download does not stop the show.
 */
#include "features/story/mode/PopupZovePartTrack.h"

#include "engine/anim/TweenShortcuts.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Strings.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "frame/localisation/L.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "models/catalogue/Track.h"
#include "net/User.h"
#include "net/downloads/ApiDownloadImageV2.h"
#include "net/downloads/ApiDownloadTrackMp3.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

using VodiVoza::UI::SceneManager;

void PopupZovePartTrack::Awake() {
    Popup::Awake();
    if (ButtonBackground)
        AddSubscription(ListenTo(*ButtonBackground, ButtonBackground->onClick, [this] {
            BackClick = true;
            ButtonBackground->SetInteractable(false);
        }));
}

engine::Task<void> PopupZovePartTrack::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupZovePartTrack>> popupArgs) {
    if (ButtonBackground) ButtonBackground->SetInteractable(false);
    auto args = std::dynamic_pointer_cast<const PopupZovePartTrackArgs>(popupArgs);
    if (!args) {
        // Without arguments of the expected type there is nothing to show, so the popup closes at
        // once.
        Close();
        co_return;
    }
    // Started as a task of its own, so SetupAsync returns without waiting for the downloads or the
    // player's tap.
    StartTask(ZovePartTrackAnimation(std::move(args)));
}

engine::Task<void> PopupZovePartTrack::ZovePartTrackAnimation(std::shared_ptr<const PopupZovePartTrackArgs> args) {
    engine::Ref<PopupZovePartTrack> self(*this);
    // The reference stays valid across the waits because this coroutine owns a share of args.
    const Models::ZovePart& part = args->zovePart;
    const auto user = Global::User();
    const int64_t trackID = part.TrackID;
    const Models::Track* found = user ? FirstOf(user->Tracks, [trackID](const Models::Track& t) { return t.TrackID == trackID; }) : nullptr;
    // The track is copied, since the pointer leads into the user's list, which may change while
    // the downloads are awaited.
    const std::optional<Models::Track> track = found ? std::optional<Models::Track>(*found) : std::nullopt;
    // The text marks a line break as a backslash followed by the letter n; each such pair becomes
    // a real line break.
    const auto lines = [](const std::string& text) { return engine::strings::Replace(text, "\\n", "\n"); };
    if (TextTitle) TextTitle->SetText(L::Get("popup.noahparttrack.complete", track ? track->Title : std::string()));
    if (TextTrackTitle) TextTrackTitle->SetText(part.Title);
    if (TextTrackArtist) TextTrackArtist->SetText(part.Artist);
    if (TextTrackDescription) TextTrackDescription->SetText(lines(part.Comment));

    // When the track is not found, both downloads are skipped and the part's texts are shown
    // without them.
    if (track && user) {
        Api::ApiDownloadImageV2 download(track->CoverFileName, std::optional<std::string>(user->Token));
        co_await download.Send();
        if (!self) co_return;
        if (RawImageCover && download.IsSucceed()) {
            RawImageCover->texture = download.Texture;
            RawImageCover->GetGameObject().SetActive(true);
        }
        // Awaited before anything moves, so the preview has started or failed by the time the
        // cover slides in.
        auto preview = LoadAudioAsync(track->AudioPreviewFileName);
        co_await preview;
        if (!self) co_return;
    }

    // The scene's icon stays hidden for the length of the show and is turned on again just before
    // Close.
    if (args->RectChapterIcon) args->RectChapterIcon->GetGameObject().SetActive(false);
    if (RectCover && RectStartPivot && RectEndPivot) {
        RectCover->GetGameObject().SetActive(true);
        // The cover is placed on the start pivot first, as the tween changes only x and the height
        // comes from here.
        RectCover->SetPosition(RectStartPivot->Position());
        engine::tweens::MoveX(*RectCover, RectEndPivot->Position().x, CoverSeconds).SetEase(CurveEase).SetTarget(*RectCover);
    }
    if (engine::Ref<::AnimationController> animation = AnimationTitle) {
        // The title's clip decides when taps are let in; the cover's slide runs beside it and is
        // not awaited.
        animation->AnimationInit(0.0f, std::string(OpenClip), 1.0f);
        while (animation && animation->IsPlaying()) co_await engine::NextFrame();
    }
    if (!self) co_return;
    if (ButtonBackground) ButtonBackground->SetInteractable(true);
    while (self && !self->BackClick) co_await engine::NextFrame();
    if (!self) co_return;

    // The sound changes over at the tap, before the closing clip, not after it.
    SceneManager::SetBgmPause(false);
    SceneManager::SetPreviewPause(true);
    if (RectCover && RectStartPivot)
        engine::tweens::MoveX(*RectCover, RectStartPivot->Position().x, CoverSeconds).SetEase(CurveEase).SetTarget(*RectCover);
    if (engine::Ref<::AnimationController> animation = AnimationTitle) {
        auto close = animation->ForcePlay(1.0f, std::string(CloseClip), true, nullptr);
        // Only the clip is awaited, so it sets how long the cover's way back can be seen.
        co_await close;
    }
    if (!self) co_return;
    if (args->RectChapterIcon) args->RectChapterIcon->GetGameObject().SetActive(true);
    Close();
}

// The name is taken by value so that it outlives the wait, and no member is touched afterwards, so
// no self check is needed.
engine::Task<void> PopupZovePartTrack::LoadAudioAsync(std::string filename) {
    const auto user = Global::User();
    Api::ApiDownloadTrackMp3 download(std::move(filename), user ? std::optional<std::string>(user->Token) : std::nullopt);
    co_await download.Send();
    if (download.IsSucceed() && download.Audio) {
        SceneManager::PlayPreview(download.Audio);
        co_return;
    }
    // Reached when the download fails or brings no audio. prevBgm is emptied and the music source
    // loses its clip, each only if the object is there.
    if (SceneManager* manager = SceneManager::singleton.Get()) {
        manager->prevBgm.clear();
        if (manager->AudioSourceBGM) manager->AudioSourceBGM->SetClip(nullptr);
    }
}

}  // namespace Tonvale::UI
