#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace engine {
class AudioSource;
class Button;
class Component;
class GameObject;
class Texture;
}  // namespace engine

namespace Tonvale::Models {
class Track;
}

namespace Tonvale::UI {

class ControlCharacterBase;
class ControlPopupGlobalPlayOption2UI;

// The steps the pre-play option popups share: the player's character, the track preview, the slide
// animations of their layout, and the audio and cover a play start needs.
namespace PlayOptionSteps {

inline constexpr const char* DefaultCharacterKey = "character.oruna";

// Runs `action` on each click of `button` (none: nothing) while `owner` lives.
void ListenClick(engine::Component& owner, engine::Button* button, std::function<void()> action);

// The character of the profile's skin ("character.oruna" without one), under `anchor` at scale one and
// position zero, set up and transparent white; none when it did not load or `owner` ended meanwhile.
engine::Task<engine::Ref<ControlCharacterBase>> LoadCharacter(engine::Ref<engine::Component> owner, engine::Ref<engine::GameObject> anchor);
// Downloads the preview file and plays it on `source` from 0 in a loop, or clears the source's clip.
engine::Task<void> PlayPreview(engine::Ref<engine::AudioSource> source, std::string fileName);
// The lunatic switch's look: its sound, then the backdrop's and the icon's animations for `on` with
// `others`, waited for together.
engine::Task<void> SwitchLunaticLook(engine::Ref<ControlPopupGlobalPlayOption2UI> ui, bool on, std::vector<engine::Task<void>> others);
// Plays slide animation `index` of the layout, named `clip`, forwards (speed 1) or backwards (-1).
engine::Task<void> PlaySlide(engine::Ref<ControlPopupGlobalPlayOption2UI> ui, std::size_t index, std::string clip, float speed);
// The audio is on the device, or the player let it be fetched and it arrived; false leaves the start.
engine::Task<bool> AudioReady(std::shared_ptr<const Models::Track> track, bool forceDownload = false);
// The cover; a failed download gives no texture and the play starts without it.
engine::Task<std::shared_ptr<engine::Texture>> DownloadCover(std::shared_ptr<const Models::Track> track);

}  // namespace PlayOptionSteps

}  // namespace Tonvale::UI
