#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/reactive/ReactiveProperty.h"

namespace engine {
class AudioClip;
class Component;
class GameObject;
class Image;
class RawImage;
class Sprite;
}  // namespace engine

namespace Tonvale::UI {
class ITrackPlayList;
}

namespace Tonvale::UI::LabCards {

// Shows or hides a part of a card; nothing for a part the template lacks.
void Show(const engine::Ref<engine::GameObject>& object, bool shown);
template <class Part>
void Show(const engine::Ref<Part>& part, bool shown) {
    if (part) Show(engine::Ref<engine::GameObject>(part->GetGameObject()), shown);
}
// Asks with the yes/no dialog; true for yes.
engine::Task<bool> AskYesNo(std::string text);

// Downloads a track cover and shows it; a card gone meanwhile sets nothing. A failed download empties
// the cover with `clearOnFailure`, else leaves its picture.
engine::Task<void> LoadCover(engine::Ref<engine::Component> card, engine::Ref<engine::RawImage> cover, std::string fileName,
                             bool clearOnFailure);
// Downloads a track's preview audio; null when it failed or the card is gone.
engine::Task<std::shared_ptr<engine::AudioClip>> LoadPreview(engine::Ref<engine::Component> card, std::string fileName);
// The preview source left without a clip.
void ClearPreview();

// The play-or-pause preview of a card: on, it shows the pause picture, downloads the track's preview and
// plays it while still on; off, it shows the play picture and clears the preview it started.
class PreviewSwitch {
public:
    engine::ReactiveProperty<bool> isPlaying{false};

    // Follows `isPlaying` for `card`, whose preview file `fileName` names at each switch-on.
    void Bind(engine::Component& card, engine::Ref<engine::Image> imagePlay, std::shared_ptr<engine::Sprite> spritePlay,
              std::shared_ptr<engine::Sprite> spritePause, std::function<std::string()> fileName);
    // The preview button: every preview of the owner's list stops, then this one turns the other way; the
    // music resumes when it turned off.
    void Toggle(ITrackPlayList* list);
    // A card disabled or gone: off, and the music resumes.
    void Stop();

private:
    bool started = false;
};

}  // namespace Tonvale::UI::LabCards
