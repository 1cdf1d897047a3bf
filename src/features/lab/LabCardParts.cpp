/*
 * Gives the lab's cards their shared behaviour: yes/no questions, cover and audio downloads, and a
 * play-or-pause switch. The downloads take the card as a Ref and test it after the wait, since the
 * card may be gone by then. PreviewSwitch is driven by isPlaying: Toggle and Stop set it and see
 * to the music, and the subscription made by Bind changes the picture, downloads and plays. The
 * preview source is shared through SceneManager, so cards must take turns on it.
 */
#include "features/lab/LabCardParts.h"

#include <functional>
#include <optional>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "features/shop/ITrackPlayList.h"
#include "engine/core/GameObject.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/scenes/SceneManager.h"
#include "frame/util/Global.h"
#include "net/User.h"
#include "net/downloads/ApiDownloadImageV2.h"
#include "net/downloads/ApiDownloadTrackMp3.h"

namespace Tonvale::UI::LabCards {

namespace {

std::optional<std::string> LabToken() {
    const auto user = Global::User();
    return user ? std::optional<std::string>(user->Token) : std::nullopt;
}

}  // namespace

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

engine::Task<bool> AskYesNo(std::string text) {
    auto question = PopupManager::ShowPopupAsync<PopupYesNo>(PopupYesNoArgs(std::move(text)), true,
                                                             VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    co_await question;
    co_return question.Popup() && question.Popup()->Result;
}

engine::Task<void> LoadCover(engine::Ref<engine::Component> card, engine::Ref<engine::RawImage> cover, std::string fileName,
                             bool clearOnFailure) {
    Api::ApiDownloadImageV2 download(std::move(fileName), LabToken());
    co_await download.Send();
    if (!card || !cover) co_return;
    if (download.IsSucceed()) {
        cover->texture = download.Texture;
    } else if (clearOnFailure) {
        cover->texture = nullptr;
    }
}

engine::Task<std::shared_ptr<engine::AudioClip>> LoadPreview(engine::Ref<engine::Component> card, std::string fileName) {
    Api::ApiDownloadTrackMp3 download(std::move(fileName), LabToken());
    co_await download.Send();
    if (!card || !download.IsSucceed()) co_return nullptr;
    co_return download.Audio;
}

void ClearPreview() {
    auto* manager = VodiVoza::UI::SceneManager::singleton.Get();
    if (manager && manager->AudioSourcePreview) manager->AudioSourcePreview->SetClip(nullptr);
}

// The subscription keeps a raw `this`, while just the card is checked through a Ref, so the switch
// must live as long as the card, for example as its member, and must not move.
void PreviewSwitch::Bind(engine::Component& card, engine::Ref<engine::Image> imagePlay, std::shared_ptr<engine::Sprite> spritePlay,
                         std::shared_ptr<engine::Sprite> spritePause, std::function<std::string()> fileName) {
    engine::Ref<engine::Component> self(card);
    card.AddSubscription(isPlaying.Subscribe([this, self, imagePlay, spritePlay, spritePause, fileName](const bool& on) {
        if (!self) return;
        if (imagePlay) imagePlay->SetSprite(on ? spritePause : spritePlay);
        if (!on) {
            // `started` keeps a card that played nothing from emptying the shared source while
            // another card uses it.
            if (started) ClearPreview();
            started = false;
            return;
        }
        started = true;
        self->StartTask([](engine::Ref<engine::Component> owner, PreviewSwitch* preview, std::string file) -> engine::Task<void> {
            auto clip = co_await LoadPreview(owner, std::move(file));
            // The player may have switched off during the download; the late clip is then dropped.
            if (!owner || !preview->isPlaying.Value()) co_return;
            if (clip)
                VodiVoza::UI::SceneManager::PlayPreview(std::move(clip));
            else
                ClearPreview();
        }(self, this, fileName ? fileName() : std::string()));
    }));
}

void PreviewSwitch::Toggle(ITrackPlayList* list) {
    // Read before the list is reset, because that can switch this card off too. If it was playing,
    // wasPlaying stays true, isPlaying ends false and the music resumes; read later, the same tap
    // could start it again.
    const bool wasPlaying = isPlaying.Value();
    if (list) list->SetTracksStatusDefault();
    isPlaying.SetValue(!wasPlaying);
    if (wasPlaying) VodiVoza::UI::SceneManager::SetBgmPause(false);
}

void PreviewSwitch::Stop() {
    isPlaying.SetValue(false);
    VodiVoza::UI::SceneManager::SetBgmPause(false);
}

}  // namespace Tonvale::UI::LabCards
