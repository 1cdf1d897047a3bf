/*
 * Plays a music show on a fixed stage: pressing the play button resets everything, fixes the
 * moment the music counts from, then starts the music and the cue sequences in the order the sign
 * of sync asks for. CueTime turns a time in the music into a position in a sequence being built,
 * so groups built at different moments share one timeline. The action sequence triggers the later
 * cues, and the finale stops the running ones before it rearranges the stage. The cue groups stay
 * in member handles, which lets Reset and OnDestroy stop them.
 */
#include "features/events/PopupCrazy.h"

#include <algorithm>
#include <functional>

#include "engine/anim/Ease.h"
#include "engine/anim/Sequence.h"
#include "engine/anim/TweenShortcuts.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/reactive/Observable.h"
#include "frame/scenes/SceneManager.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"

namespace Tonvale::UI {

namespace {

// Entry i belongs to RectCharacters[i], as in kFinaleCharacterX. The fourth character waits far to
// the left at x -1400 and slides to -423 in the finale, which leaves y alone.
constexpr std::array<engine::Vector2, 4> kCharacterPlaces{{{-450, -330}, {0, -206}, {425, -330}, {-1400, -330}}};
// The horizontal anchors of the four backgrounds, before the show and after its finale.
constexpr std::array<engine::Vector2, 4> kBackgroundSplit{{{0.0f, 0.0f}, {0.0f, 0.33f}, {0.33f, 0.66f}, {0.66f, 1.0f}}};
// The first background opens from zero width to 40 percent of the parent, and the other three take
// 20 percent each. Neighbours share an edge in both tables, so no gap shows before or after.
constexpr std::array<engine::Vector2, 4> kFinaleSplit{{{0.0f, 0.4f}, {0.4f, 0.6f}, {0.6f, 0.8f}, {0.8f, 1.0f}}};
constexpr std::array<float, 4> kFinaleCharacterX{0.0f, 258.0f, 500.0f, -423.0f};
constexpr float kFinaleSeconds = 0.2f;
constexpr float kSakuraSeconds = 0.2f;
constexpr float kPopSeconds = 0.03f;
// Less than kPopSeconds, so the return begins before the stretch has ended and the whole pop lasts
// 0.02 + 0.03 = 0.05 seconds.
constexpr float kPopBackAt = 0.02f;
constexpr float kPopBase = 2048.0f;
constexpr float kShakeSeconds = 0.01f;

void SetActive(const engine::Ref<CImage>& image, bool on) {
    if (image) image->GetGameObject().SetActive(on);
}

// The vertical anchors are put at 0 and 1 whatever they were before, so only the horizontal span
// varies.
void SetHorizontalAnchors(engine::RectTransform& rect, engine::Vector2 span) {
    rect.SetAnchorMin({span.x, 0.0f});
    rect.SetAnchorMax({span.y, 1.0f});
}

// Empties the handle after killing, so a second call on the same handle does nothing.
void Kill(engine::Tween& group) {
    if (group) group.Kill();
    group = engine::Tween();
}

}  // namespace

void PopupCrazy::Awake() {
    if (ButtonPlay) AddSubscription(ButtonPlay->OnClickAsObservable().Subscribe([this](const engine::Unit&) { PlayShow(); }));
}

// The callbacks in these groups capture a bare this, so they must be stopped before the popup
// goes.
void PopupCrazy::OnDestroy() {
    StopGroups();
    Kill(showStart);
    Popup::OnDestroy();
}

engine::Task<void> PopupCrazy::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupCrazy>>) {
    VodiVoza::UI::SceneManager::SetBgmPause(true);
    Reset();
    co_return;
}

void PopupCrazy::Reset() {
    if (ButtonPlay) ButtonPlay->GetGameObject().SetActive(true);
    for (size_t i = 0; i < RectCharacters.size(); ++i)
        if (RectCharacters[i]) RectCharacters[i]->SetLocalPosition({kCharacterPlaces[i].x, kCharacterPlaces[i].y, 0.0f});
    for (size_t i = 0; i < ImageBG.size(); ++i)
        if (ImageBG[i]) SetHorizontalAnchors(*ImageBG[i], kBackgroundSplit[i]);
    SetActive(Sakura, true);
    SetActive(SakuraWave, false);
    if (AnimationMain) AnimationMain->AnimationInit(0.0f, std::string(ClipName), -1.0f);
    // StopGroups does not cover showStart, so it is killed separately: a pending delayed call
    // would otherwise start the music or the cues on the stage just reset.
    StopGroups();
    Kill(showStart);
    if (AudioSource) AudioSource->Stop();
    showStarted = false;
    PlaceEarly();
}

// Reset and the finale both kill the sakura and early groups before calling this; a live tween
// would move these pictures again on its next update.
void PopupCrazy::PlaceEarly() {
    if (Early) {
        Early->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        Early->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    }
    if (SakuraWave) SakuraWave->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
}

void PopupCrazy::StopGroups() {
    for (engine::Tween* group : {&faceGroup, &popGroup, &actionGroup, &earlyGroup, &sakuraGroup, &ggonGroup}) Kill(*group);
}

void PopupCrazy::PlayShow() {
    Reset();
    if (ButtonPlay) ButtonPlay->GetGameObject().SetActive(false);
    if (AnimationMain) AnimationMain->AnimationInit(0.0f, std::string(ClipName), 1.0f);
    // Stays true past the finale, until the next Reset.
    showStarted = true;
    // Set before either branch, because CueTime measures from it. With sync 2 the music is due two
    // seconds from now; with sync -2 it is due at once.
    musicStartsAt = engine::Time::TimeSinceStartAsDouble() + (sync > 0.0f ? sync : 0.0f);
    // The later half waits |sync| seconds, so that every cue fires its Duration after the music starts.
    if (sync < 0.0f) {
        StartMusic();
        showStart = engine::tweens::DelayedCall(-sync, [this] { BuildCueGroups(); }).SetTarget(GetGameObject());
    } else {
        // The groups start first and count the wait in: with sync 2, a cue at 3 seconds is
        // inserted at 5.
        BuildCueGroups();
        showStart = engine::tweens::DelayedCall(sync, [this] { StartMusic(); }).SetTarget(GetGameObject());
    }
}

float PopupCrazy::CueTime(float duration) const {
    const double at = static_cast<double>(duration) - (engine::Time::TimeSinceStartAsDouble() - musicStartsAt);
    return at > 0.0 ? static_cast<float>(at) : 0.0f;
}

// The clip comes from Music, then from MusicPath, and failing both from whatever the audio source
// already holds; with none of them the show goes on without sound.
void PopupCrazy::StartMusic() {
    if (!AudioSource) return;
    if (!Music && !MusicPath.empty()) Music = VodiVoza::UI::SceneManager::GetClipBGM(MusicPath);
    if (Music && AudioSource->Clip() != Music) AudioSource->SetClip(Music);
    if (AudioSource->Clip()) AudioSource->Play();
}

void PopupCrazy::BuildCueGroups() {
    if (!VoskCrazyList.empty() || !VoskFaceList.empty()) {
        auto face = engine::tweens::NewSequence();
        float end = 0.0f;
        for (size_t i = 0; i < VoskCrazyList.size(); ++i) {
            const int32_t height = VoskCrazyList[i].Height;
            end = std::max(end, CueTime(VoskCrazyList[i].Duration));
            face.InsertCallback(CueTime(VoskCrazyList[i].Duration), [this, height] { Pop(height); });
            // Tested after the insert, so Test 0 keeps exactly one pop, while a negative value or
            // one past the list keeps them all.
            if (static_cast<int32_t>(i) == Test) break;
        }
        // The entry's position is also the index of its sprite, so this list and SpriteVoskFace
        // have to keep the same order.
        for (size_t i = 0; i < VoskFaceList.size(); ++i) {
            end = std::max(end, CueTime(VoskFaceList[i].Duration));
            face.InsertCallback(CueTime(VoskFaceList[i].Duration), [this, i] { ShowFace(i); });
        }
        // A group with no length plays once: looping it would never leave its frame.
        if (end > 0.0f) face.SetLoops(-1);
        face.SetTarget(GetGameObject());
        faceGroup = face.AsTween();
    }
    if (!ActionList.empty()) {
        auto action = engine::tweens::NewSequence();
        // Position picks the cue and Duration only its moment: entry 0 is SakuraCue, 1 is EarlyCue
        // and 2 is FinaleCue. Further entries are ignored.
        for (size_t i = 0; i < ActionList.size() && i < 3; ++i) {
            std::function<void()> cue;
            if (i == 0) cue = [this] { SakuraCue(); };
            else if (i == 1) cue = [this] { EarlyCue(); };
            else cue = [this] { FinaleCue(); };
            action.InsertCallback(CueTime(ActionList[i].Duration), std::move(cue));
        }
        action.SetTarget(GetGameObject());
        actionGroup = action.AsTween();
    }
}

// The height is added to a fixed base: a cue with height 100 gives a size delta of 2048 by 2148.
void PopupCrazy::Pop(int32_t height) {
    if (Vosk)
        if (engine::RectTransform* rect = engine::RectTransformOf(Vosk->GetGameObject()))
            rect->SetSizeDelta({kPopBase, static_cast<float>(height) + kPopBase});
    if (!VoskPivot) return;
    // A pop still running is dropped so that two do not scale the pivot at once; the new one ends
    // at scale 1 whatever scale it starts from.
    Kill(popGroup);
    auto pop = engine::tweens::NewSequence();
    pop.Insert(0.0f, engine::tweens::Scale(*VoskPivot, engine::Vector3{0.98f, 1.02f, 1.0f}, kPopSeconds));
    pop.Insert(kPopBackAt, engine::tweens::Scale(*VoskPivot, engine::Vector3{1.0f, 1.0f, 1.0f}, kPopSeconds));
    pop.SetTarget(GetGameObject());
    popGroup = pop.AsTween();
}

void PopupCrazy::ShowFace(size_t index) {
    if (Vosk && index < SpriteVoskFace.size()) Vosk->SetSprite(SpriteVoskFace[index]);
}

void PopupCrazy::SakuraCue() {
    SetActive(Sakura, false);
    SetActive(SakuraWave, true);
    // The pictures have been swapped by now, even when there are no sizes to play.
    if (!SakuraWave || SakuraSizeList.empty()) return;
    Kill(sakuraGroup);
    auto sakura = engine::tweens::NewSequence();
    for (const SakuraSize& cue : SakuraSizeList)
        sakura.Insert(CueTime(cue.Duration),
                      engine::tweens::Scale(SakuraWave->GetTransform(), engine::Vector3{cue.Size.x, cue.Size.y, 1.0f}, kSakuraSeconds));
    sakura.SetLoops(-1).SetTarget(GetGameObject());
    sakuraGroup = sakura.AsTween();
}

void PopupCrazy::EarlyCue() {
    if (!Early || EarlyRotationList.empty()) return;
    Kill(earlyGroup);
    auto early = engine::tweens::NewSequence();
    engine::Transform& transform = Early->GetTransform();
    // Turn and move share one start and one length, so the picture reaches its position as the
    // turn ends.
    for (const EarlyRotaion& cue : EarlyRotationList) {
        early.Insert(CueTime(cue.Duration), engine::tweens::LocalRotate(transform, {0.0f, 0.0f, cue.Rotation}, cue.RotateDuration,
                                                                        engine::RotateMode::FastBeyond360));
        early.Insert(CueTime(cue.Duration),
                     engine::tweens::LocalMove(transform, {cue.Position.x, cue.Position.y, 0.0f}, cue.RotateDuration));
    }
    early.SetTarget(GetGameObject());
    earlyGroup = early.AsTween();
}

void PopupCrazy::FinaleCue() {
    // This runs as a callback of actionGroup, which is not in the list. The listed groups must be
    // dead before the pictures are restored below, or their tweens would overwrite the restored
    // values.
    for (engine::Tween* group : {&sakuraGroup, &faceGroup, &popGroup, &earlyGroup}) Kill(*group);
    SetActive(Sakura, true);
    SetActive(SakuraWave, false);
    PlaceEarly();
    for (size_t i = 0; i < ImageBG.size(); ++i) {
        if (!ImageBG[i]) continue;
        engine::Ref<engine::RectTransform> rect = ImageBG[i];
        const engine::Vector2 span = kFinaleSplit[i];
        // The getters and setters hold a Ref and test it, so a background destroyed midway is
        // passed over.
        engine::tweens::To<engine::Vector2>([rect] { return rect ? rect->AnchorMin() : engine::Vector2{}; },
                                            [rect](engine::Vector2 value) { if (rect) rect->SetAnchorMin(value); },
                                            {span.x, 0.0f}, kFinaleSeconds)
            .SetTarget(*rect);
        engine::tweens::To<engine::Vector2>([rect] { return rect ? rect->AnchorMax() : engine::Vector2{}; },
                                            [rect](engine::Vector2 value) { if (rect) rect->SetAnchorMax(value); },
                                            {span.y, 1.0f}, kFinaleSeconds)
            .SetTarget(*rect);
    }
    for (size_t i = 0; i < RectCharacters.size(); ++i)
        if (RectCharacters[i]) engine::tweens::LocalMoveX(*RectCharacters[i], kFinaleCharacterX[i], kFinaleSeconds);
    if (!ggon) return;
    Kill(ggonGroup);
    engine::Transform& shake = ggon->GetTransform();
    auto group = engine::tweens::NewSequence();
    group.Insert(0.0f, engine::tweens::LocalRotate(shake, {0.0f, 0.0f, -30.0f}, 0.0f));
    // Swings from -30 to -20 degrees and back, 0.01 seconds each way; the zero-length rotation
    // above sets the angle from which the loop begins.
    group.Insert(0.0f, engine::tweens::LocalRotate(shake, {0.0f, 0.0f, -20.0f}, kShakeSeconds));
    group.Insert(kShakeSeconds, engine::tweens::LocalRotate(shake, {0.0f, 0.0f, -30.0f}, kShakeSeconds));
    group.SetLoops(-1).SetTarget(GetGameObject());
    ggonGroup = group.AsTween();
}

}  // namespace Tonvale::UI
