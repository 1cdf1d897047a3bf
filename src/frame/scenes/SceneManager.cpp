/*
 * Runs the current scene and what surrounds it: switches scenes, passes the top bar its flags,
 * answers the back key, refreshes the user when a server timer runs out, and plays music, previews
 * and effects. Awake publishes the object as `singleton`, through which the static methods reach
 * the audio sources, the camera and the canvas scaler. `currentScene` is what the frame update,
 * the flags and the back key all go by. Coroutines keep Refs across their waits, since a scene, a
 * source or the manager itself can be destroyed in the meantime.
 */
#include "frame/scenes/SceneManager.h"
#include "frame/routes/Routes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "engine/anim/Tween.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBanks.h"
#include "engine/base/Content.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Logger.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "net/downloads/ApiDownloadTrackMp3.h"
#include "frame/data/PlayPoolingHelper.h"
#include "frame/data/PoolManager.h"
#include "frame/localisation/L.h"
#include "frame/popups/Indicator.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/scenes/SceneNotFoundException.h"
#include "frame/scenes/TemplateNames.h"
#include "frame/settings/UserConfigs.h"
#include "frame/tasks/MultiTask.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "frame/util/Util.h"
#include "models/missions/UserMission.h"
#include "models/shop/MembershipType.h"
#include "models/shop/UserMembershipRecord.h"
#include "net/User.h"

namespace VodiVoza::UI {

namespace {

// Only 0 (and anything below it) mutes: the smallest positive float still plays.
void ApplyVolume(engine::AudioSource* source, float volume) {
    if (!source) return;
    source->SetVolume(volume);
    // Written both ways, so raising the volume from 0 also takes the mute off again.
    source->SetMute(volume < std::numeric_limits<float>::denorm_min());
}

}  // namespace

SceneManager::UserTimerClock SceneManager::missionTimerClock{};
SceneManager::UserTimerClock SceneManager::membershipTimerClock{};
engine::Ref<SceneManager> SceneManager::singleton;
engine::ReactiveProperty<engine::Ref<Scene>> SceneManager::currentScene;
engine::ReactiveProperty<UI::IndicatorFlags> SceneManager::indicatorFlags{UI::IndicatorFlags::NONE};
engine::Ref<engine::GameObject> SceneManager::PortalRoot;
engine::Ref<engine::GameObject> SceneManager::BackRoot;
engine::Ref<Tonvale::UI::ControlIngameBackground> SceneManager::ControlIngameBackground;

// ---- Creation and start ----

void SceneManager::Awake() {
    // Set first: the flags subscription below calls its handler at once, and that handler may look
    // up the canvas scaler through `singleton`.
    singleton = this;

    gamePlayInputEscape = std::make_unique<GamePlayInputEscape>();
    // `canceled` arrives when the key is let go, so holding the key down counts as one press.
    AddSubscription(gamePlayInputEscape->Escape().escape().canceled.Subscribe(
        [this](const engine::InputAction::CallbackContext& context) { InputActionEscape(context); }));
    gamePlayInputEscape->Escape().Enable();

    BackRoot = engine::GameObject::FindWithTag("BackRoot");
    PortalRoot = engine::GameObject::FindWithTag("PortalParent");
    currentEventSystem = engine::EventSystem::Current();

    LoomTask::Init();
    MultiTask::Init();

    // Delivers NONE at once, so the top bar must already exist.
    AddSubscription(indicatorFlags.Subscribe([](UI::IndicatorFlags value) { SetIndicatorFlags(value); }));

    AddSubscription(Tonvale::UserConfigs::PlayBgm.OnDataChangedAsObservable().Subscribe(
        [this](float volume) { ApplyVolume(AudioSourceBGM.Get(), volume); }));
    // The subscription reports later changes only, so the stored volume is applied once by hand.
    // Without this the source would keep its template volume until the player touches the setting.
    ApplyVolume(AudioSourceBGM.Get(), Tonvale::UserConfigs::PlayBgm.Value());
    // The looping effect follows changes only; one-shot effects read "Sfx" each time they play.
    AddSubscription(Tonvale::UserConfigs::Sfx.OnDataChangedAsObservable().Subscribe(
        [this](float volume) { ApplyVolume(AudioSourceSfxLoop.Get(), volume); }));
    AddSubscription(Tonvale::UserConfigs::GameSound.OnDataChangedAsObservable().Subscribe(
        [this](float volume) { ApplyVolume(AudioSourcePreview.Get(), volume); }));
    ApplyVolume(AudioSourcePreview.Get(), Tonvale::UserConfigs::GameSound.Value());
}

void SceneManager::Start() { Tonvale::Routes::SceneToStart(); }

void SceneManager::Update() {
    Scene* scene = GetCurrentScene();
    if (!scene) return;
    const UI::IndicatorFlags flags = scene->IndicatorFlags();
    // Compared with the scene's own last answer, not with what the bar shows now. Flags put on the
    // bar by something else therefore stay until the scene's answer changes.
    if (flags != prevIndicatorFlags) {
        IndicatorFlags(flags);
        prevIndicatorFlags = flags;
    }
    // Reached only with a current scene, so the user timers stand still while there is none.
    CountDownUserTimers(engine::Time::DeltaTime());
}

void SceneManager::OnApplicationFocus(bool focused) {
    if (!focused) {
        Tonvale::Routes::OnApplicationPause(true);
        isApplicationPaused = true;
        return;
    }
    Tonvale::Routes::OnApplicationPause(false);
    // Starts the audio clock check only on a return from a real loss of focus, and not while an
    // earlier check still runs, so two checks can't both reset the audio.
    if (isApplicationPaused && !IsCheckDspTime && IsCanCheckDspTime)
        LoomTaskExtension::Run(CheckDspTimeAsync(), LoomTaskLevel::LEVEL_0);
    isApplicationPaused = false;
}

// ---- Timers that refresh the user ----

namespace {

// The seconds counted against a list of timers, this frame included; a new list from the server
// starts again from 0.
template <class T>
double Tick(SceneManager::UserTimerClock& clock, const std::shared_ptr<const std::vector<T>>& list, float elapsedTime) {
    // Two handles belong to the same list when neither orders before the other. This compares
    // ownership, not addresses, so a new list that happens to reuse the memory of a freed one is
    // still seen as new.
    const bool sameList = !clock.list.owner_before(list) && !list.owner_before(clock.list);
    // Replacing the whole clock also drops its sums and its `summedAt` mark, which belonged to the
    // old list.
    if (!sameList) clock = {list, 0.0};
    clock.elapsed += elapsedTime;
    return clock.elapsed;
}

// Sums up the list's timers once for the frames that follow: the least remaining seconds of those that
// count (`counts`) apart from the stale ones, and of the stale ones. An unreadable time counts as run out.
template <class T, class Id, class Counts>
void SumUpTimers(SceneManager::UserTimerClock& clock, const std::vector<T>& list, const std::vector<Id>& stale, Id T::*id,
                 Counts counts, uint64_t staleChanges) {
    constexpr double kNever = std::numeric_limits<double>::infinity();
    // Infinity means that no timer of this kind exists: less any elapsed time it stays above 0, so
    // it never reads as run out.
    clock.soonestAnew = kNever;
    clock.soonestStale = kNever;
    for (const T& timer : list) {
        if (!counts(timer)) continue;
        // NaN fails every comparison, so std::min would pass over it; minus infinity makes the
        // timer read as run out at once.
        const double remaining = std::isnan(timer.RemainingTime) ? -kNever : timer.RemainingTime;
        // For example, remaining times of 30, 12 and 50 with the 12 listed as stale give
        // soonestAnew 30 and soonestStale 12.
        double& soonest = std::find(stale.begin(), stale.end(), timer.*id) != stale.end() ? clock.soonestStale : clock.soonestAnew;
        soonest = std::min(soonest, remaining);
    }
    // Marks which version of the stale lists the sums were made with; CountDownUserTimers compares
    // it to know when to sum again.
    clock.summedAt = staleChanges;
}

}  // namespace

// True before the first refresh has ended, then again once UserRefreshRetrySeconds have passed
// since the last one ended. Unscaled time keeps the gap the same when the game's time scale
// changes.
bool SceneManager::MayRefreshUser() {
    return !lastUserRefreshEnd || engine::Time::UnscaledTimeAsDouble() - *lastUserRefreshEnd >= UserRefreshRetrySeconds;
}

// Takes the user by value, so this coroutine shares ownership and the object outlives the wait
// even if the global user is replaced.
engine::Task<void> SceneManager::RefreshUserFromTimers(std::shared_ptr<Tonvale::User> user) {
    engine::Task<void> refresh = user->RefreshUserData();
    co_await refresh;
    // Taken after the answer, so a slow request does not use up part of the retry gap.
    lastUserRefreshEnd = engine::Time::UnscaledTimeAsDouble();
    // The timers the answer left run out (a list it did not replace keeps its clock) are retried only after the gap.
    staleMissionTimers.clear();
    staleMembershipTimers.clear();
    if (const auto& missions = user->UserMissions()) {
        // A tick of 0 seconds adds nothing to the count, but it starts the clock at 0 if the
        // answer brought a new list. The remaining times below are thus measured against the right
        // list.
        const double elapsed = Tick(missionTimerClock, missions, 0.0f);
        for (const auto& mission : *missions)
            if (mission.RemainingTime - elapsed < 0.0) staleMissionTimers.push_back(mission.UserMissionID);
    }
    if (const auto& memberships = user->UserMembershipRecords) {
        const double elapsed = Tick(membershipTimerClock, memberships, 0.0f);
        // The same filter as in CountDownUserTimers: records of other membership types don't
        // trigger a refresh there, so they need no entry here.
        for (const auto& membership : *memberships)
            if (membership.MembershipType == Tonvale::Models::MembershipType::VOVIRE && membership.RemainingTime - elapsed < 0.0)
                staleMembershipTimers.push_back(membership.UserMembershipRecordID);
    }
    // Makes the sums of both clocks out of date, so the next countdown sorts the timers by the new
    // stale lists. Otherwise a timer already known to be stale would go on counting as newly run
    // out and skip the gap.
    ++staleTimerChanges;
}

// Adds the frame time to one clock per list and compares it with that list's sums, instead of
// lowering each timer. With a timer of 90 seconds, 90 minus 90.0 is not below 0 yet, but 90 minus
// 90.1 is, and a refresh starts.
void SceneManager::CountDownUserTimers(float elapsedTime) {
    const std::shared_ptr<Tonvale::User> user = Tonvale::Global::User();
    // Guests have nothing to refresh, and while a refresh is under way the counting pauses, so the
    // timer that caused it does not ask for another one in the next frame.
    if (!user || user->IsGuest || user->IsUserDataRefreshing) return;
    // A timer that runs out anew refreshes at once; one still run out after its refresh waits for the gap.
    bool expiredAnew = false;
    bool expiredStill = false;
    const auto expire = [&](const UserTimerClock& clock) {
        expiredAnew = expiredAnew || clock.soonestAnew - clock.elapsed < 0.0;
        expiredStill = expiredStill || clock.soonestStale - clock.elapsed < 0.0;
    };
    if (const auto& missions = user->UserMissions()) {
        Tick(missionTimerClock, missions, elapsedTime);
        // The list is walked only when its sums are out of date, after a new list or a finished
        // refresh; in the other frames two subtractions are enough.
        if (missionTimerClock.summedAt != staleTimerChanges)
            SumUpTimers(missionTimerClock, *missions, staleMissionTimers, &Tonvale::Models::UserMission::UserMissionID,
                        [](const Tonvale::Models::UserMission&) { return true; }, staleTimerChanges);
        expire(missionTimerClock);
    }
    if (const auto& memberships = user->UserMembershipRecords) {
        Tick(membershipTimerClock, memberships, elapsedTime);
        if (membershipTimerClock.summedAt != staleTimerChanges)
            SumUpTimers(membershipTimerClock, *memberships, staleMembershipTimers,
                        &Tonvale::Models::UserMembershipRecord::UserMembershipRecordID,
                        [](const Tonvale::Models::UserMembershipRecord& membership) {
                            return membership.MembershipType == Tonvale::Models::MembershipType::VOVIRE;
                        },
                        staleTimerChanges);
        expire(membershipTimerClock);
    }
    // A newly run out timer goes through at once. The gap is asked about only when nothing but
    // stale timers have run out.
    if (!expiredAnew && !(expiredStill && MayRefreshUser())) return;
    LoomTaskExtension::Run(RefreshUserFromTimers(user), LoomTaskLevel::LEVEL_0);
}

void SceneManager::OnDestroy() {
    if (gamePlayInputEscape) gamePlayInputEscape->Dispose();
    // Cleared only when it still points here, so an old manager that is destroyed late does not
    // unhook the one that has taken its place.
    if (singleton.Get() == this) singleton = {};
}

// This state outlives the manager object, so a fresh start in the same process has to put it back
// by hand; otherwise old flags, clocks and stale timers would carry over.
void SceneManager::Reset() {
    singleton = {};
    currentScene = engine::ReactiveProperty<engine::Ref<Scene>>();
    prevIndicatorFlags = UI::IndicatorFlags::NONE;
    forceSceneIndicatorFlags = UI::IndicatorFlags::NONE;
    isForceIndicator = false;
    indicatorFlags = engine::ReactiveProperty<UI::IndicatorFlags>(UI::IndicatorFlags::NONE);
    PortalRoot = {};
    BackRoot = {};
    ControlIngameBackground = {};
    isNaorw = false;
    loaded = false;
    preventInputEscape = false;
    IsCheckDspTime = false;
    IsCanCheckDspTime = false;
    lane = 0;
    missionTimerClock = {};
    membershipTimerClock = {};
    lastUserRefreshEnd.reset();
    staleMissionTimers.clear();
    staleMembershipTimers.clear();
}

// ---- Scene switching ----

std::string SceneManager::GetTemplateName(std::string_view typeName) { return Tonvale::TemplateNameOf(typeName, "Scene"); }

// For the name "Home" this gives "prefab/scene/SCENE.Home" from the resources and
// "Assets/res/prefab/scene/SCENE.Home.prefab" otherwise. SwitchScene looks the first form up in
// the template registry and loads the second through the content system.
std::string SceneManager::GetTemplateKey(std::string_view templateName, bool fromResources) {
    std::string key = fromResources ? "prefab/scene/SCENE." : "Assets/res/prefab/scene/SCENE.";
    key += templateName;
    if (!fromResources) key += ".prefab";
    return key;
}

void SceneManager::AddSceneRect(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().Stretch();
}

// Replaces the current scene. The old one stays in place until the new template is built and
// `pick` has found its scene, so a failed load throws SceneNotFoundException with the old scene
// still current. RefreshAndClear has run by then, however: the pools are empty and forced flags
// are gone even after a failure. The parameters are shared, which keeps them alive through the
// waits; null stands for an empty bag.
engine::Task<void> SceneManager::SwitchScene(std::string templateName, ScenePicker pick,
                                             std::shared_ptr<const ISceneParameters> sceneParameters,
                                             bool fromResources) {
    RefreshAndClear();

    const std::string key = GetTemplateKey(templateName, fromResources);
    engine::Ref<engine::GameObject> instance;
    if (fromResources) {
        instance = engine::TemplateRegistry::Main().Instantiate(key);
    } else {
        auto operation = engine::Content::InstantiateAsync(key, nullptr, false);
        co_await operation.Wait();
        instance = operation.Result();
    }

    Scene* scene = instance ? pick(*instance) : nullptr;
    // Read after the wait and not before it, as the manager may have been destroyed while the
    // template loaded.
    SceneManager* manager = singleton.Get();
    if (!scene || !manager) {
        // A template without the scene would otherwise stay behind as a stray root object.
        if (instance) engine::DestroyImmediate(instance.Get());
        if (!manager) throw SceneNotFoundException("scene not found: no scene manager for " + key);
        throw SceneNotFoundException("scene not found: " + key);
    }
    // From here on the scene is held by a Ref, so its destruction inside the old scene's OnClose
    // can be noticed; the raw pointer would dangle.
    engine::Ref<Scene> next = scene;

    Place(*instance, manager->GetGameObject());
    if (!sceneParameters) sceneParameters = SceneParameters::Empty();

    // The old scene's objects must be gone before the new scene's OnInit.
    if (engine::Ref<Scene> old = currentScene.Value()) {
        old->OnClose();
        // `old` is tested again because OnClose may already have destroyed the scene.
        if (old) engine::DestroyImmediate(&old->GetGameObject());
    }
    // Comes after the old scene's destruction, since its assets count as used for as long as its
    // objects exist.
    engine::Content::UnloadUnusedAssets();

    // OnClose may have taken the new scene down with it (by switching again).
    if (!next) co_return;
    // Set before OnInit, so code called from there already finds the new scene as the current one.
    // Observers of `currentScene` therefore hear of a scene that is not initialised yet.
    currentScene.SetValue(next);
    next->OnInit(*sceneParameters);
    // Whoever awaits the switch goes on one frame later, not in the frame that ran OnInit.
    co_await engine::NextFrame();
}

// Clears what belongs to the outgoing scene before the next one loads: the looping effect, the
// forced flags, the bar's profile items and the pooled objects. Music is left alone and plays on
// across the switch.
void SceneManager::RefreshAndClear() {
    if (SceneManager* manager = singleton.Get())
        if (engine::AudioSource* loop = manager->AudioSourceSfxLoop.Get()) loop->Pause();
    // Must precede the bar's refresh below, which would otherwise still find the flags forced by
    // the old scene.
    SetForceSceneIndicator(false, UI::IndicatorFlags::NONE);
    isForceIndicator = false;
    if (Tonvale::UI::Indicator* bar = Tonvale::UI::Indicator::singleton.Get()) bar->RefreshIndicatorSetting();
    Tonvale::UI::Indicator::ClearProfileItems();
    PoolManager::ClearAllPool();
}

void SceneManager::Place(engine::GameObject& scene, engine::GameObject& manager) {
    scene.SetParent(&manager, false);
    auto* rect = dynamic_cast<engine::RectTransform*>(&scene.GetTransform());
    // An object with a plain transform is only given its new parent; there is no rectangle to lay
    // out.
    if (!rect) return;
    rect->SetAnchoredPosition3D({0.0f, 0.0f, 0.0f});
    // Anchors at the parent's corners with offsets of 0 make the rectangle exactly as large as its
    // parent. Offsets are measured from the anchors, so they are set after them.
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetOffsetMin({0.0f, 0.0f});
    rect->SetOffsetMax({0.0f, 0.0f});
    rect->SetLocalScale({1.0f, 1.0f, 1.0f});
}

void SceneManager::RefreshCurrentScene() {
    if (Scene* scene = GetCurrentScene()) scene->RefreshScene();
}

// ---- Indicator flags ----

UI::IndicatorFlags SceneManager::sceneIndicatorFlags() {
    // Forced flags win over the scene's own. With neither a force nor a scene the last stored
    // flags are used, which are NONE after RefreshAndClear.
    if (isForceIndicator) return forceSceneIndicatorFlags;
    if (Scene* scene = GetCurrentScene()) return scene->IndicatorFlags();
    return forceSceneIndicatorFlags;
}

void SceneManager::SetIndicatorFlags(UI::IndicatorFlags flags) {
    Tonvale::UI::Indicator::SetIndicatorFlags(flags);
    // With `isNaorw` set, each change of flags also writes the canvas scaler's reference
    // resolution again from the converted size in Util.
    if (!isNaorw) return;
    if (engine::CanvasScaler* scaler = MainCanvasScaler())
        scaler->referenceResolution = {Tonvale::Util::convertedWidth, Tonvale::Util::convertedHeight};
}

// Goes straight to the bar and leaves the `indicatorFlags` property as it was, so its subscribers
// are not told.
void SceneManager::ResetIndicatorFlags() { SetIndicatorFlags(sceneIndicatorFlags()); }

void SceneManager::SetForceSceneIndicator(bool onOff, UI::IndicatorFlags flags) {
    // Only stores the choice. The bar follows when the flags are next worked out, for instance by
    // ResetIndicatorFlags.
    forceSceneIndicatorFlags = flags;
    isForceIndicator = onOff;
}

engine::Camera* SceneManager::UICamera() {
    SceneManager* manager = singleton.Get();
    return manager ? manager->UICam.Get() : nullptr;
}

engine::CanvasScaler* SceneManager::MainCanvasScaler() {
    SceneManager* manager = singleton.Get();
    return manager ? manager->Scaler.Get() : nullptr;
}

// ---- Routing and access ----

void SceneManager::MoveToSceneFromSceneRoot(Tonvale::SceneRoot sceneRoot) { Tonvale::Routes::SceneToSceneRoot(sceneRoot); }

// A missing user and a guest are treated alike: both are refused, and the login popup appears only
// if the caller wants it.
bool SceneManager::CheckSceneAccessibility(bool showPopup) {
    const std::shared_ptr<Tonvale::User> user = Tonvale::Global::User();
    if (user && !user->IsGuest) return true;
    if (showPopup) Tonvale::Routes::ShowLoginPopup();
    return false;
}

void SceneManager::SetCheatManager() {
    // The cheat manager is built on test servers only, and needs both its template and the UI
    // canvas as parent.
    if (!Tonvale::Util::IsTestServer() || !CheatManager || !UICan) return;
    CheatManagerClone = engine::BuildObject("CheatManager", CheatManager, &UICan->GetGameObject());
    if (auto* rect = engine::RectTransformOf(*CheatManagerClone)) {
        rect->SetLocalScale({1.0f, 1.0f, 1.0f});
        rect->SetOffsetMin({0.0f, 0.0f});
        rect->SetOffsetMax({0.0f, 0.0f});
    }
}

// ---- Back key ----

void SceneManager::InputActionEscape(const engine::InputAction::CallbackContext& context) {
    if (!context.canceled() || preventInputEscape) return;
    // The order decides who gets the key: an open popup lies over the scene and closes first, the
    // home scene then offers to quit, and only after that is the scene itself asked.
    if (Tonvale::UI::PopupManager::Count() > 0) {
        Tonvale::UI::PopupManager::CloseFirstPopup();
        return;
    }
    if (Tonvale::Routes::IsHomeSceneCurrent()) {
        LoomTaskExtension::Run(CloseGameAsync(), LoomTaskLevel::LEVEL_0);
        return;
    }
    // Every other scene answers the back key itself; most do nothing with it.
    if (Scene* scene = GetCurrentScene()) scene->OnBackKey();
}

engine::Task<void> SceneManager::CloseGameAsync() {
    auto question = Tonvale::UI::PopupManager::ShowPopupAsync<Tonvale::UI::PopupYesNo>(
        Tonvale::UI::PopupYesNoArgs(Tonvale::L::Get("scene.home.exit")), true, UI::IndicatorFlags::DO_NOT_OVERRIDE);
    co_await question;
    const Tonvale::UI::PopupYesNo* answer = question.Popup();
    // The game quits only on an explicit yes; a popup that is gone or was closed without one
    // leaves it running.
    if (answer && answer->Result) engine::Application::Quit();
}

// ---- Sound ----

namespace {

// The same threshold as in ApplyVolume, so effects are skipped at exactly the setting that mutes
// the looping source.
bool SfxIsOff() { return Tonvale::UserConfigs::Sfx.Value() < std::numeric_limits<float>::denorm_min(); }

void StartBgm(SceneManager& manager, engine::AudioSource& bgm, std::shared_ptr<engine::AudioClip> clip,
              std::string name) {
    // Setting the clip also rewinds the source to 0.
    bgm.SetClip(std::move(clip));
    ApplyVolume(&bgm, Tonvale::UserConfigs::PlayBgm.Value());
    bgm.SetLoop(true);
    bgm.Play();
    // The name is kept even when the clip is missing. PlayBGM also asks whether the source is
    // playing, so a failed path is tried again on the next call.
    manager.prevBgm = std::move(name);
}

// A one-shot effect on `source`; an empty clip leaves the source silent.
void StartSfx(engine::AudioSource& source, std::shared_ptr<engine::AudioClip> clip, float volume, float pitch,
              float startTime = 0.0f) {
    source.SetClip(std::move(clip));
    source.SetVolume(volume);
    // Set for each effect, because pool sources are reused and would otherwise keep the pitch of
    // the one before.
    source.SetPitch(pitch);
    // Comes after SetClip, which rewinds the source and would undo the start position.
    if (startTime > 0.0f) source.SetTime(startTime);
    source.SetLoop(false);
    source.Play();
}

float LengthOf(const std::shared_ptr<engine::AudioClip>& clip) { return clip ? clip->Length() : 0.0f; }

void Pause(engine::AudioSource* source, bool pause) {
    if (!source) return;
    if (pause)
        source->Pause();
    else
        source->UnPause();
}

engine::AudioSource* Bgm() {
    SceneManager* manager = SceneManager::singleton.Get();
    return manager ? manager->AudioSourceBGM.Get() : nullptr;
}

engine::AudioSource* Preview() {
    SceneManager* manager = SceneManager::singleton.Get();
    return manager ? manager->AudioSourcePreview.Get() : nullptr;
}

engine::AudioSource* SfxLoop() {
    SceneManager* manager = SceneManager::singleton.Get();
    return manager ? manager->AudioSourceSfxLoop.Get() : nullptr;
}

// The pool source that the next effect takes.
engine::AudioSource* NextSfxSource() {
    // The index moves before the source is read, so GetAudioSourceSfx goes on returning the newest
    // effect's source until the next effect starts.
    SceneManager::UpdateSfxAudioSourceIndex();
    return SceneManager::GetAudioSourceSfx();
}

void SaveAndStop(SceneManager& manager, engine::AudioSource* source) {
    if (!source) return;
    // The position is read while the source still plays. A source that is silent or paused gets no
    // entry and so is not started by ReplayResetPauseAudio.
    if (source->IsPlaying()) manager.ResetPauseAudioSource.emplace_back(source, source->Time());
    source->Stop();
}

}  // namespace

void SceneManager::PlayBGM(const std::string& path) {
    SceneManager* manager = singleton.Get();
    if (!manager) return;
    // Music and preview take turns. The preview is paused even when the asked track is already
    // playing and nothing else happens.
    SetPreviewPause(true);
    engine::AudioSource* bgm = manager->AudioSourceBGM.Get();
    // The same path is ignored only while it is really playing; after a pause or stop it starts
    // again from the beginning.
    if (!bgm || (path == manager->prevBgm && bgm->IsPlaying())) return;
    StartBgm(*manager, *bgm, GetClipBGM(path), path);
}

void SceneManager::PlayBGMClip(std::shared_ptr<engine::AudioClip> clip) {
    SceneManager* manager = singleton.Get();
    if (!manager) return;
    SetPreviewPause(true);
    engine::AudioSource* bgm = manager->AudioSourceBGM.Get();
    if (!bgm || !clip || clip->name == manager->prevBgm) return;
    // Copied first, because the clip is moved away in the call below.
    std::string name = clip->name;
    StartBgm(*manager, *bgm, std::move(clip), std::move(name));
}

std::shared_ptr<engine::AudioClip> SceneManager::GetClipBGM(const std::string& path) {
    auto clip = engine::Content::LoadResource<engine::AudioClip>(path);
    if (!clip) Tonvale::Log::Error("해당 사운드가 없습니다" + path);
    return clip;
}

// Fades the music to `value` over `delay` seconds, which is the length of the fade and not a pause
// before it. The wait lasts as long even without a music source. The faded volume holds until a
// new track starts or the setting changes, as both apply the stored volume again.
engine::Task<void> SceneManager::SetBgmFade(float value, float delay) {
    if (engine::AudioSource* bgm = Bgm()) {
        // The tween outlives this block, so its callbacks hold a Ref and do nothing once the
        // source is gone.
        engine::Ref<engine::AudioSource> source = bgm;
        engine::tweens::To<float>([source] { return source ? source->Volume() : 0.0f; },
                                  [source](float volume) {
                                      if (source) source->SetVolume(volume);
                                  },
                                  value, delay)
            .SetEase(engine::Ease::Linear)
            .SetTarget(*bgm);
    }
    co_await engine::Delay(delay);
}

void SceneManager::InitBGMTime() {
    if (engine::AudioSource* bgm = Bgm()) bgm->SetTime(0.0f);
}

void SceneManager::SetBgmPause(bool pause) { Pause(Bgm(), pause); }

bool SceneManager::GetBGMState() { return IsBGMPlaying(); }

bool SceneManager::IsBGMPlaying() {
    engine::AudioSource* bgm = Bgm();
    return bgm && bgm->IsPlaying();
}

void SceneManager::PlayPreview(std::shared_ptr<engine::AudioClip> audioClip) {
    SetBgmPause(true);
    engine::AudioSource* preview = Preview();
    if (!preview) return;
    preview->SetClip(std::move(audioClip));
    preview->SetLoop(true);
    preview->Play();
}

void SceneManager::SetPreviewPause(bool pause) { Pause(Preview(), pause); }

bool SceneManager::IsPreviewPlaying() {
    engine::AudioSource* preview = Preview();
    return preview && preview->IsPlaying();
}

// Downloads a track and loops it as the preview. With `pause` set nothing is requested; that case
// and a failed request both end by taking the clip off the preview source.
engine::Task<void> SceneManager::LoadTrackAudio(std::string filename, bool pause) {
    if (!pause) {
        auto user = Tonvale::Global::User();
        // Without a user the request goes out with no token at all, not with an empty one.
        Tonvale::Api::ApiDownloadTrackMp3 request(std::move(filename), user ? std::optional<std::string>(user->Token) : std::nullopt);
        co_await request.Send();
        if (request.IsSucceed()) {
            PlayPreview(request.Audio);
            co_return;
        }
    }
    if (engine::AudioSource* preview = Preview()) preview->SetClip(nullptr);
}

void SceneManager::PlaySfx(const std::string& path, float pitch, float startTime) {
    if (!singleton || SfxIsOff()) return;
    engine::AudioSource* source = NextSfxSource();
    auto clip = GetCilp(path);
    if (!source) return;
    // A start at or past the end plays from the beginning.
    const float start = startTime < LengthOf(clip) ? startTime : 0.0f;
    StartSfx(*source, std::move(clip), Tonvale::UserConfigs::Sfx.Value(), pitch, start);
}

// Plays an effect unless the same path was started a short while ago. The path stays on the guard
// list for DuplicateSfxTimeMuliply times the clip's length, and repeats in that span are dropped,
// not queued.
void SceneManager::PlaySfxNotDuplicate(const std::string& path, float pitch, float startTime) {
    SceneManager* manager = singleton.Get();
    if (!manager || SfxIsOff()) return;
    auto& guarded = manager->lastSfxPathDuplicateList;
    if (std::find(guarded.begin(), guarded.end(), path) != guarded.end()) return;
    guarded.push_back(path);
    PlaySfx(path, pitch, startTime);
    // A path without a clip counts as 0 s long: it may start again from the next frame on.
    const float length = LengthOf(GetCilp(path));
    // The call comes later, so it owns a copy of the path and looks the manager up again, which
    // may be gone or replaced by then.
    engine::tweens::DelayedCall(DuplicateSfxTimeMuliply * length, [path] {
        SceneManager* owner = singleton.Get();
        if (!owner) return;
        auto& list = owner->lastSfxPathDuplicateList;
        if (auto it = std::find(list.begin(), list.end(), path); it != list.end()) list.erase(it);
    });
}

void SceneManager::PlaySfxInstant(std::shared_ptr<engine::AudioClip> audioClip) {
    if (!singleton || SfxIsOff()) return;
    if (engine::AudioSource* source = NextSfxSource())
        StartSfx(*source, std::move(audioClip), Tonvale::UserConfigs::Sfx.Value(), 1.0f);
}

void SceneManager::PlaySfxInstant(const std::string& path) {
    if (!singleton || SfxIsOff()) return;
    // Loads directly, past the `sfxs` cache, so an effect played only this way remains unknown to
    // PlayCharming.
    PlaySfxInstant(engine::Content::LoadResource<engine::AudioClip>(path));
}

engine::Task<void> SceneManager::PlaySfxAsync(std::string path, float pitch, float random) {
    if (!singleton || SfxIsOff()) co_return;
    engine::Ref<engine::AudioSource> source = NextSfxSource();
    auto clip = GetCilp(path);
    if (!clip) {
        Tonvale::Log::Error("해당 효과음이 없습니다 = {0}", path);
        co_return;
    }
    if (!source) co_return;
    StartSfx(*source, clip, Tonvale::UserConfigs::Sfx.Value(), pitch);
    // `random` shortens the wait, not the sound: for a clip of 3 seconds and a value of 0.5 the
    // caller goes on at 2.5 seconds while the rest plays out.
    const float end = clip->Length() - random;
    // The wait also ends when the source is taken by another effect or stopped, which would never
    // reach the end.
    while (source && source->Clip() == clip && source->IsPlaying() && source->Time() < end)
        co_await engine::NextFrame();
}

engine::Task<void> SceneManager::PlaySfxAsync(std::shared_ptr<engine::AudioClip> audioClip, float pitch) {
    if (!singleton || SfxIsOff() || !audioClip) co_return;
    engine::AudioSource* source = NextSfxSource();
    if (!source) co_return;
    StartSfx(*source, std::move(audioClip), Tonvale::UserConfigs::Sfx.Value(), pitch);
    for (;;) {
        engine::AudioSource* current = GetAudioSourceSfx();
        if (!current || !current->IsPlaying() || current->Time() >= LengthOf(current->Clip())) break;
        co_await engine::NextFrame();
    }
}

void SceneManager::PlayAudioClip(std::shared_ptr<engine::AudioClip> clip) {
    if (!clip || !singleton) return;
    engine::AudioSource* source = NextSfxSource();
    // Plays at full volume whatever the Sfx setting is, and hands the source back the pitch it
    // already had.
    if (source) StartSfx(*source, std::move(clip), 1.0f, source->Pitch());
}

void SceneManager::PlayCharming(const std::string& path) {
    SceneManager* manager = singleton.Get();
    if (!manager) return;
    auto cached = manager->sfxs.find(path);
    // Plays only what is already in the cache. A path that GetCilp has not fetched before stays
    // silent and is not loaded here.
    if (cached == manager->sfxs.end()) return;
    auto clip = cached->second;
    engine::AudioSource* source = NextSfxSource();
    if (source) StartSfx(*source, std::move(clip), 1.0f, source->Pitch());
}

void SceneManager::StopAllSfx() {
    SceneManager* manager = singleton.Get();
    if (!manager) return;
    // Covers the pool of one-shot sources; the looping effect has its own source and plays on.
    for (auto& source : manager->AudioSourceSfxs)
        if (source) source->Stop();
}

void SceneManager::StopSfx(const std::string& path) {
    SceneManager* manager = singleton.Get();
    if (!manager) return;
    auto clip = GetCilp(path);
    if (!clip) return;
    // Clips are compared by name, not by pointer, because PlaySfxInstant loads past the cache and
    // may hold another object for the same sound.
    for (auto& source : manager->AudioSourceSfxs)
        if (source && source->IsPlaying() && source->Clip() && source->Clip()->name == clip->name) source->Stop();
}

engine::AudioSource* SceneManager::GetAudioSourceSfx() {
    SceneManager* manager = singleton.Get();
    if (!manager) return nullptr;
    // A negative index becomes a huge unsigned number, so the one range test below catches both
    // ends.
    const auto index = static_cast<std::size_t>(manager->audioSourceIndex);
    return index < manager->AudioSourceSfxs.size() ? manager->AudioSourceSfxs[index].Get() : nullptr;
}

void SceneManager::UpdateSfxAudioSourceIndex() {
    SceneManager* manager = singleton.Get();
    // An empty pool must return here, or the remainder below would divide by 0.
    if (!manager || manager->AudioSourceSfxs.empty()) return;
    const auto count = static_cast<int32_t>(manager->AudioSourceSfxs.size());
    // Goes round the pool: with 8 sources, index 7 is followed by 0. When all are busy, the next
    // effect cuts off the one started longest ago.
    manager->audioSourceIndex = (manager->audioSourceIndex + 1) % count;
}

std::shared_ptr<engine::AudioClip> SceneManager::GetCilp(const std::string& path) {
    SceneManager* manager = singleton.Get();
    if (!manager) return engine::Content::LoadResource<engine::AudioClip>(path);
    if (auto cached = manager->sfxs.find(path); cached != manager->sfxs.end()) return cached->second;
    // A path without a clip is cached as empty, so it is not looked for again.
    auto clip = engine::Content::LoadResource<engine::AudioClip>(path);
    manager->sfxs.emplace(path, clip);
    return clip;
}

std::map<std::string, std::shared_ptr<engine::AudioClip>, std::less<>>& SceneManager::GetSfxsPool() {
    if (SceneManager* manager = singleton.Get()) return manager->sfxs;
    static std::map<std::string, std::shared_ptr<engine::AudioClip>, std::less<>> none;
    // Emptied on each call, so entries that a caller wrote into this stand-alone map don't show up
    // for the next one.
    none.clear();
    return none;
}

void SceneManager::PlaySfxLoop(const std::string& path, float pitch) {
    engine::AudioSource* loop = SfxLoop();
    if (!loop) return;
    loop->SetClip(GetCilp(path));
    // Unlike a one-shot, the loop starts even when effects are off, only muted. Raising the
    // setting later makes it audible through the subscription made in Awake.
    ApplyVolume(loop, Tonvale::UserConfigs::Sfx.Value());
    loop->SetPitch(pitch);
    loop->SetLoop(true);
    loop->Play();
}

void SceneManager::SetSfxLoopPause(bool pause) { Pause(SfxLoop(), pause); }

bool SceneManager::IsSfxLoopPlaying() {
    engine::AudioSource* loop = SfxLoop();
    return loop && loop->IsPlaying();
}

std::string SceneManager::GetSfxLoopPath() {
    engine::AudioSource* loop = SfxLoop();
    if (!loop || !loop->Clip()) return {};
    // Looks the path up backwards, by the clip object itself. `singleton` needs no test here,
    // since SfxLoop found a source through it. A looping clip that is not in the cache gives an
    // empty string.
    for (const auto& [path, clip] : singleton->sfxs)
        if (clip == loop->Clip()) return path;
    return {};
}

// Checks after a return to the app whether the audio clock still runs. If it moves on by more than
// DspTimeAdvance within DspTimeCheckSeconds, nothing is done; if it stands still for that long,
// the audio system is reset. IsCheckDspTime is up throughout and keeps OnApplicationFocus from
// starting a second check.
engine::Task<void> SceneManager::CheckDspTimeAsync() {
    engine::Ref<SceneManager> self = this;
    // The single-precision constant, compared as a double as the clock is.
    constexpr double advance = static_cast<double>(DspTimeAdvance);
    IsCheckDspTime = true;
    const double start = engine::AudioSettings::DspTime();
    float elapsed = 0.0f;
    co_await engine::NextFrame();
    for (;;) {
        elapsed += engine::Time::DeltaTime();
        if (engine::AudioSettings::DspTime() - start > advance) {
            IsCheckDspTime = false;
            co_return;
        }
        if (elapsed >= DspTimeCheckSeconds) break;
        co_await engine::NextFrame();
    }
    // The waits above may have outlived the manager, so the Ref is tested before the member call.
    if (!(engine::AudioSettings::DspTime() - start > advance) && self) self->ResetAudioSetting();
    IsCheckDspTime = false;
}

// The order matters: what plays is noted and stopped before the audio system restarts with its
// present configuration, and started again only afterwards. The sound banks run on their own mixer
// and are suspended and woken separately.
void SceneManager::ResetAudioSetting() {
    AllPlayingSoundPause();
    engine::AudioSettings::Reset(engine::AudioSettings::GetConfiguration());
    ReplayResetPauseAudio();
    engine::SoundBanks::Suspend();
    engine::SoundBanks::WakeUp();
}

void SceneManager::AllPlayingSoundPause() {
    SceneManager* manager = singleton.Get();
    if (!manager) return;
    // Entries from an earlier reset would otherwise be replayed along with the new ones.
    manager->ResetPauseAudioSource.clear();
    SaveAndStop(*manager, manager->AudioSourceBGM.Get());
    SaveAndStop(*manager, manager->AudioSourcePreview.Get());
    // One-shot effects are stopped without being noted, so they don't come back after the reset.
    for (auto& source : manager->AudioSourceSfxs)
        if (source) source->Stop();
    SaveAndStop(*manager, manager->AudioSourceSfxLoop.Get());
}

void SceneManager::ReplayResetPauseAudio() {
    SceneManager* manager = singleton.Get();
    if (!manager) return;
    // A copy: the preview's reload may start playing (and so touch the manager) before this returns.
    const auto saved = manager->ResetPauseAudioSource;
    for (const auto& [source, time] : saved) {
        if (!source) continue;
        // The preview goes through PlayPoolingHelper with its present clip instead of being
        // restarted here, so its saved position is not used.
        if (source == manager->AudioSourcePreview) {
            LoomTaskExtension::Run(Tonvale::PlayPoolingHelper::ReLoadAudioPreview(source->Clip()),
                                   LoomTaskLevel::LEVEL_0);
            continue;
        }
        source->SetTime(time);
        source->Play();
    }
}

}  // namespace VodiVoza::UI
