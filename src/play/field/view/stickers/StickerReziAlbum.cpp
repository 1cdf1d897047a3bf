/*
 * Drives the character between two states. Idle sets a start pose and runs an endless sequence;
 * Fail stops that sequence, sets the miss pose and schedules Idle through a delayed call. Both
 * kill the sequence and any pending delay before doing anything to the pivots, so the two states
 * do not animate the same parts at once. Awake and SetSticker enter the idle, and a missed note
 * enters the fail pose.
 */
#include "play/field/view/stickers/StickerReziAlbum.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TweenShortcuts.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"

namespace Tonvale::UI {

namespace {

// A pivot that is not set is skipped, here and in the helpers below, so a character may lack
// parts.
void ReziTurn(const engine::Ref<engine::RectTransform>& pivot, engine::Vector3 euler) {
    if (pivot) pivot->SetLocalEulerAngles(euler);
}

void ReziPlace(const engine::Ref<engine::RectTransform>& pivot, engine::Vector3 position) {
    if (pivot) pivot->SetLocalPosition(position);
}

engine::Vector3 ReziScaled(engine::Vector3 v, float factor) { return {v.x * factor, v.y * factor, v.z * factor}; }

// One beat of the idle loop: the arm, the hand and the head pivots to their beat pose and back to rest.
void ReziBeat(engine::Sequence& sequence, StickerReziAlbum& rezi, float start, float duration, float arm, float hand,
              float headFactor) {
    // The front head and the face move by the full offset and the back head by half. With the
    // default -2 in y, factor 1 gives -2 and -1, and factor 0.5 gives -1 and -0.5.
    const engine::Vector3 front = ReziScaled(rezi.vectorHeadDown, headFactor);
    const engine::Vector3 back = ReziScaled(rezi.vectorHeadDown, headFactor * 0.5f);
    const auto insert = [&](float at, const engine::Ref<engine::RectTransform>& pivot, auto&& make) {
        if (pivot) sequence.Insert(at, make(*pivot).SetEase(engine::Ease::Linear));
    };
    // Phase 0 goes to the beat pose; in phase 1 k is 0, so every target becomes zero, the rest
    // pose. A beat therefore takes twice its duration: the first runs from 0 to 0.3 s, the second
    // from 0.4 to 0.8 s.
    for (int phase = 0; phase < 2; ++phase) {
        const float at = start + duration * static_cast<float>(phase);
        const float k = phase == 0 ? 1.0f : 0.0f;
        insert(at, rezi.PivotLeftArm, [&](engine::RectTransform& p) { return engine::tweens::LocalRotate(p, {0.0f, 0.0f, arm * k}, duration); });
        insert(at, rezi.PivotLeftHand, [&](engine::RectTransform& p) { return engine::tweens::LocalRotate(p, {0.0f, 0.0f, hand * k}, duration); });
        insert(at, rezi.PivotFrontHead, [&](engine::RectTransform& p) { return engine::tweens::LocalMove(p, ReziScaled(front, k), duration); });
        insert(at, rezi.PivotFace, [&](engine::RectTransform& p) { return engine::tweens::LocalMove(p, ReziScaled(front, k), duration); });
        insert(at, rezi.PivotBackHead, [&](engine::RectTransform& p) { return engine::tweens::LocalMove(p, ReziScaled(back, k), duration); });
    }
}

}  // namespace

void StickerReziAlbum::Awake() { Idle(); }

// The idle loop has no end of its own and a return to idle may be pending, so both are stopped
// with the component.
void StickerReziAlbum::OnDestroy() {
    seqRezi.Kill();
    failDelay.Kill();
}

void StickerReziAlbum::SetSticker(std::optional<Models::StickerInfo> /*info*/, ControlGamePlayUI& /*ui*/) { Idle(); }

// Changes only the alpha and keeps each part's tint, where the base version would also set the
// colour to white.
void StickerReziAlbum::SetStickerAlpha(float value) {
    for (const auto& part : ImageReziParts)
        if (part) part->color.a = value;
}

void StickerReziAlbum::ActionNoteMiss(const ControlIngameNotePanel::NoteMissEventArgs& /*e*/) { Fail(); }

void StickerReziAlbum::ShowFace(const std::shared_ptr<engine::Sprite>& face) {
    if (ImageFace) ImageFace->SetSprite(face);
}

void StickerReziAlbum::Idle() {
    failing = false;
    // Idle can also be called while a fail pose is pending; a delay left running would later
    // restart the loop midway.
    failDelay.Kill();
    seqRezi.Kill();
    ShowFace(SpriteIdleFace);
    const engine::Vector3 zero{0.0f, 0.0f, 0.0f};
    ReziTurn(RectBackHeadNeckRoation, zero);
    ReziTurn(PivotLeftArm, zero);
    ReziTurn(PivotLeftHand, zero);
    // These two begin at the pose on which the loop ends, so a restart shows no jump.
    ReziTurn(PivotBackHeadRotation, vectorHeadRotation);
    ReziTurn(PivotRightArm, vectorRightArmRotation);
    for (const auto* pivot : {&PivotBackHead, &PivotFrontHead, &PivotFace}) ReziPlace(*pivot, zero);
    if (ParticleIdle) {
        ParticleIdle->GetGameObject().SetActive(true);
        ParticleIdle->Play();
    }

    seqRezi = engine::tweens::NewSequence();
    ReziBeat(seqRezi, *this, 0.0f, FirstBeatDuration, -4.0f, -15.0f, 1.0f);
    ReziBeat(seqRezi, *this, SecondBeatStart, SecondBeatDuration, -2.0f, -7.0f, 0.5f);
    for (const auto& [pivot, pose] : {std::pair{PivotBackHeadRotation, vectorHeadRotation}, std::pair{PivotRightArm, vectorRightArmRotation}}) {
        if (!pivot) continue;
        // Swings from the pose to its negative and back, for the head from 3 to -3 degrees in 0.5
        // s and to 3 again over Duration. That makes the loop 1.5 s long, with the beats done by
        // 0.8 s.
        seqRezi.Insert(0.0f, engine::tweens::LocalRotate(*pivot, ReziScaled(pose, -1.0f), 0.5f).SetEase(engine::Ease::OutQuad));
        seqRezi.Insert(0.5f, engine::tweens::LocalRotate(*pivot, pose, Duration).SetEase(engine::Ease::OutQuad));
    }
    // A loop count of -1 repeats without end, so the sequence runs until something kills it.
    seqRezi.SetLoops(-1, engine::LoopType::Restart).SetAutoKill(false).SetTarget(*this);
}

void StickerReziAlbum::Fail() {
    // The loop has to stop first, or its tweens would write over the miss pose set below.
    seqRezi.Kill();
    // Each miss replaces the pending return: misses at 0 s and 0.6 s bring the idle back at 1.6 s,
    // not at 1 s.
    failDelay.Kill();
    failing = true;
    ShowFace(SpriteMissFace);
    ReziTurn(RectBackHeadNeckRoation, vectorMissHeadRotation);
    ReziTurn(PivotFrontHead, vectorMissHeadRotation);
    ReziTurn(PivotBackHeadRotation, {0.0f, 0.0f, 0.0f});
    ReziTurn(PivotRightArm, vectorMissRightArm);
    ReziTurn(PivotLeftArm, vectorMissLeftArm);
    ReziTurn(PivotLeftHand, vectorMissLeftHand);
    // The loop may have been stopped in mid-beat, so the moved pivots are put back to their rest
    // position.
    for (const auto* pivot : {&PivotBackHead, &PivotFrontHead, &PivotFace}) ReziPlace(*pivot, {0.0f, 0.0f, 0.0f});
    if (ParticleIdle) ParticleIdle->GetGameObject().SetActive(false);
    if (ParticleMiss) {
        ParticleMiss->GetGameObject().SetActive(true);
        ParticleMiss->Play();
    }
    engine::Ref<StickerReziAlbum> self = this;
    failDelay = engine::tweens::DelayedCall(Duration, [self] {
                    if (self) self->Idle();
                }).SetTarget(*this);
}

}  // namespace Tonvale::UI
