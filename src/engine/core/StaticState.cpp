#include "engine/StaticState.h"

#include "engine/Animation.h"
#include "engine/Animator.h"
#include "engine/Application.h"
#include "engine/AudioMixer.h"
#include "engine/Clock.h"
#include "engine/Content.h"
#include "engine/Input.h"
#include "engine/InputActions.h"
#include "engine/Logger.h"
#include "engine/ParticleSystem.h"
#include "engine/Observable.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/Screen.h"
#include "engine/SkeletonFigure.h"
#include "engine/SoundBanks.h"
#include "engine/Task.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/TimelinePlayer.h"
#include "engine/UiEffects.h"
#include "engine/Tween.h"
#include "engine/World.h"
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
    Application::Reset();
    Logger::Reset();
}

}  // namespace engine
