#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace engine {
class TaskHandle;
}

namespace Tonvale::UI {

class ControlScenePlayListUI;

// The steps the song-select scene and the ad-play list scene share over their common layout.
namespace PlayListSceneSteps {

// Starts the layout's slide clips, named `names` in order, at that speed, `interval` seconds apart;
// `clips`, when given, receives them.
engine::Task<void> StartUiClips(engine::Ref<ControlScenePlayListUI> ui, std::vector<std::string> names, float speed, float interval,
                                std::vector<engine::TaskHandle>* clips);
// The same, then waits until every clip has ended.
engine::Task<void> PlayUiClips(engine::Ref<ControlScenePlayListUI> ui, std::vector<std::string> names, float speed, float interval);
// The backdrop's particles of the shown look at ten times their speed (looping or not), or back at normal speed.
void SetParticlesFast(ControlScenePlayListUI* ui, bool lunatic, bool isLoop);
void SetParticlesNormalSpeed(ControlScenePlayListUI* ui, bool lunatic);
// Asks whether to switch to a mode the track has no chart in ("scene.playlist.notreleased" with the
// mode's title); true for yes.
engine::Task<bool> AskNotReleasedMode(int32_t mode);

}  // namespace PlayListSceneSteps

}  // namespace Tonvale::UI
