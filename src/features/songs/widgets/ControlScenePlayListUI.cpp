/*
 * Moves the backdrop and the lunatic icon into or out of the lunatic look, with one method for
 * each direction. Both start their sound, gather the animations of the parts that are present and
 * then wait for them as a group.
 */
#include "features/songs/widgets/ControlScenePlayListUI.h"

#include <vector>

#include "features/songs/widgets/ControlLunaticIcon.h"
#include "features/songs/widgets/ControlPlayListBG.h"
#include "frame/scenes/SceneManager.h"

namespace Tonvale::UI {

engine::Task<void> ControlScenePlayListUI::AnimationLunaticOn() {
    VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_lunatic_on");
    std::vector<engine::Task<void>> both;
    // A missing part is left out; with neither present the group is empty.
    if (ControlPlayListBG) both.push_back(ControlPlayListBG->AnimationBGLunatic());
    if (ControlLunaticIcon) both.push_back(ControlLunaticIcon->AnimationLunaticOn());
    engine::WhenAll all(std::move(both));
    co_await all;
}

engine::Task<void> ControlScenePlayListUI::AnimationLunaticOff() {
    VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_lunatic_off");
    std::vector<engine::Task<void>> both;
    if (ControlPlayListBG) both.push_back(ControlPlayListBG->AnimationBGDefault());
    if (ControlLunaticIcon) both.push_back(ControlLunaticIcon->AnimationLunaticOff());
    engine::WhenAll all(std::move(both));
    co_await all;
}

}  // namespace Tonvale::UI
