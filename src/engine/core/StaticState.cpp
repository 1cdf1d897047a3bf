/*
 * Puts the engine's process-wide state back to its start-up values by calling each subsystem's own
 * reset in a fixed order, where later entries must still work while earlier ones shut down.
 */
#include "engine/core/StaticState.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonFigure.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/anim/Tween.h"
#include "engine/anim/UiEffects.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/SoundBanks.h"
#include "engine/base/Content.h"
#include "engine/base/Preferences.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Logger.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Task.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputActions.h"
#include "engine/reactive/Observable.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/UiState.h"

namespace engine {

void ResetStaticState() {
    Clock::Reset();
    Random::Reset();
    // Objects first: their destroy hooks may still read the rest.
    World::Reset();
    // Banks first: they free mixer voices.
    SoundBanks::Reset();
    AudioMixer::Reset();
    Animation::Reset();
    Animator::Reset();
    TimelinePlayer::Reset();
    SkeletonFigure::Reset();
    ParticleSystem::Reset();
    UiEffectBase::Reset();
    TweenManager::Reset();
    // Stops the tasks that are still live, including those no component owns. Their frames are
    // destroyed and their end callbacks run here, so what those callbacks use should be reset
    // further down.
    TaskScheduler::Reset();
    ReactiveFrame::Reset();
    Content::Reset();
    ResetUiState();
    TemplateRegistry::Main().Clear();
    Time::Reset();
    InputSystem::Reset();
    Input::Reset();
    Preferences::Reset();
    Screen::Reset();
    QualitySettings::Reset();
    Application::Reset();
    // Stays last because earlier steps can still log: a task end callback that throws during the
    // scheduler's reset is reported through Logger::Error.
    Logger::Reset();
}

}  // namespace engine
