#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/core/Templates.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/ReactiveProperty.h"
#include "frame/input/GamePlayInputEscape.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/scenes/Scene.h"
#include "frame/scenes/SceneLoadingType.h"
#include "frame/scenes/SceneParameters.h"
#include "frame/scenes/SceneRoot.h"
#include "frame/tasks/LoomTask.h"

namespace engine {
class AudioClip;
class AudioMixer;
class AudioSource;
class Camera;
class Canvas;
class CanvasScaler;
class EventSystem;
class GameObject;
class Sprite;
}  // namespace engine

namespace Tonvale {
class User;
}

namespace Tonvale::Models {
class Track;
}

namespace Tonvale::UI {
class ControlBackgroundLoading;
class ControlGamePlayLoading;
class ControlIngameBackground;
class ControlLoading;
enum class LoadingType : int32_t;
}  // namespace Tonvale::UI

namespace VodiVoza::UI {

// The backbone of the client: one instance lives for the whole run on the root UI object. It opens
// the start-up scene, switches full-screen scenes with their parameter bag, and keeps the flags of the
// top bar. Exactly one scene is alive at a time, as a child of the manager's object.
class SceneManager : public engine::Component {
public:
    // ---- Scene switching ----

    // Starts SceneToAsync<T> on the frame task runner at LEVEL_2 and returns at once.
    template <class T>
    static void SceneTo(std::shared_ptr<const ISceneParameters> sceneParameters = nullptr,
                        SceneLoadingType loadingType = SceneLoadingType::NONE, bool fromResources = true) {
        VodiVoza::LoomTaskExtension::Run(SceneToAsync<T>(std::move(sceneParameters), loadingType, fromResources),
                                         VodiVoza::LoomTaskLevel::LEVEL_2);
    }
    // The switch as a task. A missing template, or one without a T, raises SceneNotFoundException and
    // leaves the old scene current. `loadingType` is accepted and ignored.
    template <class T>
    static engine::Task<void> SceneToAsync(std::shared_ptr<const ISceneParameters> sceneParameters,
                                           SceneLoadingType /*loadingType*/, bool fromResources) {
        return SwitchScene(GetTemplateName(T::TypeName), &PickScene<T>, std::move(sceneParameters), fromResources);
    }
    template <class T>
    static bool IsCurrentSceneVisited() {
        return dynamic_cast<T*>(GetCurrentScene()) != nullptr;
    }
    // The current scene; null before the first switch.
    static Scene* GetCurrentScene() { return currentScene.Value().Get(); }
    // The current scene now and after every switch.
    static engine::Observable<engine::Ref<Scene>> OnSceneChangedObservable() { return currentScene.AsObservable(); }
    static void RefreshCurrentScene();

    // ---- Indicator flags ----

    // The bar's current flags; writing them applies them when they changed.
    static UI::IndicatorFlags IndicatorFlags() { return indicatorFlags.Value(); }
    static void IndicatorFlags(UI::IndicatorFlags value) { indicatorFlags.SetValue(value); }
    static engine::Observable<UI::IndicatorFlags> IndicatorFlagsAsObservable() { return indicatorFlags.AsObservable(); }
    // Hands the flags to the bar; on a narrow screen it also sets the canvas's reference resolution.
    static void SetIndicatorFlags(UI::IndicatorFlags indicatorFlags);
    static void ResetIndicatorFlags();
    // Stores forced flags; they apply at the next reset of the bar, until the next scene switch.
    static void SetForceSceneIndicator(bool onOff, UI::IndicatorFlags indicatorFlags);

    static engine::Camera* UICamera();
    static engine::CanvasScaler* MainCanvasScaler();

    // ---- Routing and access ----

    // Switches to the scene that the value names; NONE, SCENE_SHOP and any value without a scene do nothing.
    static void MoveToSceneFromSceneRoot(Tonvale::SceneRoot sceneRoot);
    // True for a signed-in user who is not a guest; otherwise false, after offering the sign-in popup
    // (without waiting for it) when `showPopup` is set.
    static bool CheckSceneAccessibility(bool showPopup);
    // The test-server cheat panel under the main canvas; nothing on any other server.
    void SetCheatManager();

    // ---- Timers that refresh the user ----

    // A timer that runs out starts a refresh in that frame. One that had run out already when the last
    // refresh it started ended (the server sent no new value) waits this long after that end, so a server
    // that keeps answering expired timers is not asked again every frame.
    static constexpr double UserRefreshRetrySeconds = 30.0;
    // Frame time counted against each list of timers since the server sent it; the timers' own values
    // stay as the server sent them.
    struct UserTimerClock {
        std::weak_ptr<const void> list;
        double elapsed = 0.0;
        // The least remaining seconds of the list's timers that had not run out when the last refresh
        // ended, and of those that had; summed up again when the list or the stale timers change.
        double soonestAnew = 0.0;
        double soonestStale = 0.0;
        uint64_t summedAt = 0;
    };
    static UserTimerClock missionTimerClock;
    static UserTimerClock membershipTimerClock;
    // Unscaled time at which the last refresh started by the timers ended; empty before the first.
    static inline std::optional<double> lastUserRefreshEnd;
    // The missions (by UserMissionID) and memberships (by UserMembershipRecordID) whose timers had run
    // out when that refresh ended.
    static inline std::vector<int64_t> staleMissionTimers;
    static inline std::vector<int32_t> staleMembershipTimers;
    // Moves whenever the stale timers are written; never 0.
    static inline uint64_t staleTimerChanges = 1;

    // ---- Back key ----

    static void SetPreventInputEscape(bool onOff) { preventInputEscape = onOff; }
    static bool GetPreventInputEscape() { return preventInputEscape; }
    // Back navigation on each release of the escape action.
    void InputActionEscape(const engine::InputAction::CallbackContext& context);
    // The quit question of the home scene.
    static engine::Task<void> CloseGameAsync();

    // ---- Sound: BGM and preview ----

    // Pauses the preview; restarts the BGM with the clip at `path` unless that path already plays.
    static void PlayBGM(const std::string& path);
    // The same with a clip; a clip named as the last BGM is never restarted, even when stopped.
    static void PlayBGMClip(std::shared_ptr<engine::AudioClip> clip);
    // The built-in clip at `path`; null, with an error line, when there is none.
    static std::shared_ptr<engine::AudioClip> GetClipBGM(const std::string& path);
    // Moves the BGM volume linearly to `value` over `delay` seconds and ends after them.
    static engine::Task<void> SetBgmFade(float value, float delay);
    static void InitBGMTime();
    static void SetBgmPause(bool pause);
    static bool GetBGMState();
    static bool IsBGMPlaying();
    // Pauses the BGM and loops `audioClip` on the preview source from its start.
    static void PlayPreview(std::shared_ptr<engine::AudioClip> audioClip);
    static void SetPreviewPause(bool pause);
    static bool IsPreviewPlaying();
    // Downloads the track audio and plays it as the preview; with `pause`, or when the download fails,
    // the preview source is left without a clip.
    static engine::Task<void> LoadTrackAudio(std::string filename, bool pause);

    // ---- Sound: pooled effects ----
    // The effects that read "Sfx" play nothing while it is 0.

    // One-shot on the next pool source; `startTime` applies when it lies inside the clip.
    static void PlaySfx(const std::string& path, float pitch = 1.0f, float startTime = 0.0f);
    // PlaySfx, unless the same path started less than DuplicateSfxTimeMuliply of its length ago.
    static void PlaySfxNotDuplicate(const std::string& path, float pitch = 1.0f, float startTime = 0.0f);
    static void PlaySfxInstant(std::shared_ptr<engine::AudioClip> audioClip);
    // Loads the clip afresh; it is not cached.
    static void PlaySfxInstant(const std::string& path);
    // Plays the cached clip of `path` and ends `random` seconds before it has played out.
    static engine::Task<void> PlaySfxAsync(std::string path, float pitch = 1.0f, float random = 0.0f);
    // Plays the clip and ends once the pool's current source has played it out.
    static engine::Task<void> PlaySfxAsync(std::shared_ptr<engine::AudioClip> audioClip, float pitch = 1.0f);
    // At volume 1, whatever the setting; the source keeps its pitch.
    static void PlayAudioClip(std::shared_ptr<engine::AudioClip> clip);
    // At volume 1, and only for a path already in the cache.
    static void PlayCharming(const std::string& path);
    static void StopAllSfx();
    // Stops every pool source playing a clip of the same name as the clip of `path`.
    static void StopSfx(const std::string& path);
    static engine::AudioSource* GetAudioSourceSfx();
    static void UpdateSfxAudioSourceIndex();
    // The cached clip of `path`, or the clip loaded now and cached (empty when there is none).
    static std::shared_ptr<engine::AudioClip> GetCilp(const std::string& path);
    // The clip cache itself; empty without a manager.
    static std::map<std::string, std::shared_ptr<engine::AudioClip>, std::less<>>& GetSfxsPool();

    // ---- Sound: looping effect ----

    static void PlaySfxLoop(const std::string& path, float pitch = 1.0f);
    static void SetSfxLoopPause(bool pause);
    static bool IsSfxLoopPlaying();
    // The cache key of the loop's clip; "" without a clip or for a clip not in the cache.
    static std::string GetSfxLoopPath();

    // ---- Sound: recovery of a stalled audio clock ----

    // Watches the audio clock for half a second of frames and resets the output when it stood still.
    engine::Task<void> CheckDspTimeAsync();
    // Saves what plays, restarts the output with its own configuration and resumes what was saved.
    void ResetAudioSetting();
    // Saves the BGM, preview and loop sources that play, with their positions, and stops all sound.
    static void AllPlayingSoundPause();
    // Resumes what AllPlayingSoundPause saved; the preview is reloaded and replayed from its start.
    static void ReplayResetPauseAudio();

    // Fraction of a clip's length during which the same path may not start again.
    static constexpr float DuplicateSfxTimeMuliply = 0.3f;
    // How far the audio clock must move for the output to count as working.
    static constexpr float DspTimeAdvance = 0.01f;
    // Frame time within which it must move.
    static constexpr float DspTimeCheckSeconds = 0.5f;

    // ---- Loading overlays ----
    // Without a manager or the overlay, nothing happens and the tasks end at once.

    // Counts the spinner on (nested) or off; an "on" shows the spinner's look of `type`.
    static void SetLoading(bool onOff, Tonvale::UI::LoadingType type, bool force = false);
    // Whether the spinner shows.
    static bool IsLoading();
    // The background loading screen with a text over an optional picture.
    static void SetBackgroundLoading(std::string description, std::shared_ptr<engine::Sprite> spriteBG);
    // Ends once the background has gone; its closing clip may still run.
    static engine::Task<void> BackgroundLoadingClose();
    // Shows the play-loading screen and waits for its setup for one track, or for a stage of an album.
    static engine::Task<void> GamePlayLoading(Tonvale::Models::Track track);
    static engine::Task<void> GamePlayLoading(std::vector<Tonvale::Models::Track> trackList, int32_t currentIndex,
                                              int32_t albumID);
    // Waits for the screen's waiting view of an album stage; does not show the screen.
    static engine::Task<void> GamePlayLoadingWait(std::vector<Tonvale::Models::Track> trackList, int32_t currentIndex,
                                                  int32_t albumID);
    static engine::Task<void> GamePlayLoaidngAnimation();
    static engine::Task<void> GamePlayLoadingOff();

    // ---- Helpers ----

    // The class name without every "Scene", its first character lower-cased: SceneInit gives "init".
    static std::string GetTemplateName(std::string_view typeName);
    // "prefab/scene/SCENE.{0}" from built-in resources, "Assets/res/prefab/scene/SCENE.{0}.prefab"
    // from addressable content.
    static std::string GetTemplateKey(std::string_view templateName, bool fromResources);
    // Registers a scene class's template under its derived key; the builder fills the scene's object,
    // which already carries a RectTransform and the scene component.
    template <class T>
    static void RegisterSceneTemplate(engine::TemplateRegistry& registry,
                                      std::function<void(engine::GameObject&, T&)> fill = {}) {
        registry.Register(GetTemplateKey(GetTemplateName(T::TypeName), true), [fill](engine::GameObject& root) {
            T& scene = AddSceneComponents<T>(root);
            if (fill) fill(root, scene);
        });
    }

    // ---- Static state ----
    // The members of class type are defined in SceneManager.cpp, so a unit that reads this header does not
    // build and destroy them itself.

    static engine::Ref<SceneManager> singleton;
    static engine::ReactiveProperty<engine::Ref<Scene>> currentScene;
    static inline UI::IndicatorFlags prevIndicatorFlags = UI::IndicatorFlags::NONE;
    static inline UI::IndicatorFlags forceSceneIndicatorFlags = UI::IndicatorFlags::NONE;
    static inline bool isForceIndicator = false;
    static engine::ReactiveProperty<UI::IndicatorFlags> indicatorFlags;
    static engine::Ref<engine::GameObject> PortalRoot;
    static engine::Ref<engine::GameObject> BackRoot;
    static engine::Ref<Tonvale::UI::ControlIngameBackground> ControlIngameBackground;
    static inline bool isNaorw = false;
    static inline bool loaded = false;
    static inline bool preventInputEscape = false;
    static inline bool IsCheckDspTime = false;
    static inline bool IsCanCheckDspTime = false;
    static inline int32_t lane = 0;

    // Back to the state before the manager was created.
    static void Reset();

    // ---- Fields set by the manager's template ----

    std::unique_ptr<GamePlayInputEscape> gamePlayInputEscape;
    // The cheat panel of test-server builds, and its instance; never made in this client.
    std::shared_ptr<const engine::TemplateBuilder> CheatManager;
    engine::Ref<engine::GameObject> CheatManagerClone;
    engine::Ref<engine::Camera> UICam;
    engine::Ref<engine::Canvas> UICan;
    engine::Ref<engine::CanvasScaler> Scaler;
    // The engine's current UI event system, taken at creation.
    engine::EventSystem* currentEventSystem = nullptr;
    engine::Ref<Tonvale::UI::ControlLoading> ControlLoading;
    engine::Ref<Tonvale::UI::ControlBackgroundLoading> ControlBackLoading;
    engine::Ref<Tonvale::UI::ControlGamePlayLoading> ControlGamePlayLoading;
    bool isApplicationPaused = false;

    std::string prevBgm;
    engine::Ref<engine::AudioSource> AudioSourceBGM;
    engine::Ref<engine::AudioSource> AudioSourcePreview;
    int32_t audioSourceIndex = 0;
    std::vector<engine::Ref<engine::AudioSource>> AudioSourceSfxs;
    engine::Ref<engine::AudioSource> AudioSourceSfxLoop;
    // The engine's mixer is one static output, so the template has nothing to set here.
    engine::AudioMixer* AudioMixer = nullptr;
    std::map<std::string, std::shared_ptr<engine::AudioClip>, std::less<>> sfxs;
    std::vector<std::string> lastSfxPathDuplicateList;
    // Sources saved while the output is reset, with their positions, in the order they were saved.
    std::vector<std::pair<engine::Ref<engine::AudioSource>, float>> ResetPauseAudioSource;

protected:
    void Awake() override;
    void Start() override;
    // Pushes the current scene's flags to the bar when its answer changed, and counts down the user's
    // mission and membership timers.
    void Update() override;
    // Tells the socket layer of the pause; back in focus after a loss, checks the audio clock.
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;

private:
    using ScenePicker = Scene* (*)(engine::GameObject&);

    template <class T>
    static Scene* PickScene(engine::GameObject& object) {
        return object.GetComponent<T>();
    }
    template <class T>
    static T& AddSceneComponents(engine::GameObject& root) {
        AddSceneRect(root);
        return root.AddComponent<T>();
    }
    static void AddSceneRect(engine::GameObject& root);

    static engine::Task<void> SwitchScene(std::string templateName, ScenePicker pick,
                                          std::shared_ptr<const ISceneParameters> sceneParameters, bool fromResources);
    // Clears what belongs to the old scene: the looping effect, forced flags, the bar's settings, pools.
    static void RefreshAndClear();
    static void Place(engine::GameObject& scene, engine::GameObject& manager);
    static UI::IndicatorFlags sceneIndicatorFlags();
    // One frame of the mission and membership countdowns.
    static void CountDownUserTimers(float elapsedTime);
    static bool MayRefreshUser();
    static engine::Task<void> RefreshUserFromTimers(std::shared_ptr<Tonvale::User> user);
};

// Shows the basic loading view while it lives; the view counts its shows, and a task stopped part-way
// hides it all the same.
class LoadingShown {
public:
    LoadingShown();
    ~LoadingShown();
    LoadingShown(const LoadingShown&) = delete;
    LoadingShown& operator=(const LoadingShown&) = delete;
};

}  // namespace VodiVoza::UI
