/*
 * Runs a spin panel with an entrance, overlapping left and right spins, and an exit. Each spin
 * takes an item from a pool, scales it for SpinDuration, then closes it with a particle burst and
 * returns it to the pool. The entrance, exit and spin tweens are kept in tweenList, so a pause can
 * hold them and destruction can kill them; each entry is erased when its animation ends. Per-side
 * counters decide when the ready images appear and disappear.
 */
#include "play/field/actions/ControlQuelvinPanel.h"

#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Sequence.h"
#include "engine/anim/TweenShortcuts.h"
#include "engine/anim/UiTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "frame/scenes/SceneManager.h"
#include "frame/settings/UserConfigs.h"
#include "play/field/ControlIngameNotePanel.h"
#include "play/field/actions/ControlQuelvinSpinItem.h"
#include "play/field/actions/IngameActionSteps.h"
#include "play/field/screen/ControlGamePlayUI.h"
#include "ui/kit/deco/Rotate.h"

namespace Tonvale::UI {

namespace {

constexpr engine::Color QuelvinWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color QuelvinClear{1.0f, 1.0f, 1.0f, 0.0f};

void ShowQuelvinPart(engine::Component* part, bool show) {
    if (part) part->GetGameObject().SetActive(show);
}

}  // namespace

void ControlQuelvinPanel::Awake() {
    const float sync = UserConfigs::Sync.Value();
    // Accepts a user offset only between -SpinDuration and 0, both excluded, so the sound falls
    // inside the spin. With a SpinDuration of 1, an offset of -0.1 would sound at 0.9; an offset
    // of 0 or more leaves the member's present value.
    if (sync > -SpinDuration && sync < 0.0f) RotationSoundSync = sync;
    ShowQuelvinPart(ImageLeftSpinReady.Get(), false);
    ShowQuelvinPart(ImageRightSpinReady.Get(), false);
    // Fills the pool ahead of the first spin; the items are made inactive because that is how
    // GetSpinItem recognises a free one.
    for (int32_t i = 0; i < DefaultSpinItemCount; ++i)
        if (ControlQuelvinSpinItem* item = CreateSpinItem()) item->GetGameObject().SetActive(false);
    if (VodiVoza::UI::SceneManager::isNaorw && RectResolution) RectResolution->SetLocalPosition({0.0f, NaorwPostionY, 0.0f});
}

void ControlQuelvinPanel::OnDestroy() {
    // Spin callbacks hold this panel and iterators into tweenList, so the tweens must be killed
    // before the list is emptied.
    for (const auto& tween : tweenList) tween.Kill();
    tweenList.clear();
}

// Returns the entry's own iterator, which a std::list keeps valid while other entries come and go.
// That lets overlapping animations finish in any order, provided each iterator is erased just
// once.
std::list<engine::Tween>::iterator ControlQuelvinPanel::Register(const engine::Tween& tween) {
    tweenList.push_back(tween);
    return std::prev(tweenList.end());
}

ControlQuelvinSpinItem* ControlQuelvinPanel::CreateSpinItem() {
    if (!ControlQuelvinSpinItemTemplate || !RectSpinItemParent) return nullptr;
    engine::Ref<engine::GameObject> copy =
        engine::Instantiate(ControlQuelvinSpinItemTemplate->GetGameObject(), &RectSpinItemParent->GetGameObject());
    if (!copy) return nullptr;
    copy->SetAsFirstSibling();
    copy->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    auto* item = copy->GetComponent<ControlQuelvinSpinItem>();
    // The new item joins the pool only if the copy carries the component; otherwise the caller
    // gets null.
    if (item) ControlQuelvinSpinItemList.emplace_back(item);
    return item;
}

ControlQuelvinSpinItem* ControlQuelvinPanel::GetSpinItem() {
    for (const auto& item : ControlQuelvinSpinItemList) {
        // Being inactive is the pool's only mark of a free item, so an item must be switched off
        // to be reused. Empty references are passed over.
        if (!item || item->GetGameObject().ActiveSelf()) continue;
        item->GetGameObject().SetAsFirstSibling();
        return item.Get();
    }
    // The pool grows when all its items are busy, so the default count is a starting size and not
    // a limit.
    return CreateSpinItem();
}

engine::Task<void> ControlQuelvinPanel::IngameAction(engine::Ref<ControlIngameNotePanel> notePanel, int32_t paramB) {
    // Comes before the switch, so a spin step also works when no SHOW step preceded it, and even
    // an unknown step activates the object.
    GetGameObject().SetActive(true);
    switch (static_cast<Quelvin_Panel>(paramB)) {
        case Quelvin_Panel::SHOW_QUELVIN_PANEL: co_await ShowQuelvinPanel(notePanel); break;
        case Quelvin_Panel::TRIGGER_SPIN_LEFT: SpinEffect(false); break;
        case Quelvin_Panel::TRIGGER_SPIN_RIGHT: SpinEffect(true); break;
        case Quelvin_Panel::HIDE: co_await HideQuelvinPanel(); break;
        default: break;
    }
}

engine::Task<void> ControlQuelvinPanel::ShowQuelvinPanel(engine::Ref<ControlIngameNotePanel> notePanel) {
    engine::Ref<ControlQuelvinPanel> self(this);
    ControlGamePlayUI* ui = notePanel ? notePanel->controlGamePlayUI.Get() : nullptr;
    if (ui && ui->RectViewportBack) GetGameObject().SetParent(&ui->RectViewportBack->GetGameObject(), false);
    GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    // One check up front for all the parts, because the loops and callbacks below use them without
    // testing. The object has already been moved and rescaled when this returns early.
    if (!RectResolution || !RectMain || !ImageJudgeLine || !ImageArrowLeft || !ImageArrowRight || !ImageDecoRangeLeft ||
        !ImageDecoRangeRight)
        co_return;
    RectResolution->GetGameObject().SetActive(true);
    RectMain->SetLocalScale({2.0f, 2.0f, 2.0f});
    engine::Image* arrows[] = {ImageArrowLeft.Get(), ImageArrowRight.Get()};
    engine::Image* ranges[] = {ImageDecoRangeLeft.Get(), ImageDecoRangeRight.Get()};
    // Side 0 is the left one and starts at a negative x; side 1 mirrors it. Arrows and ranges stay
    // hidden until their turn in the sequence.
    for (int side = 0; side < 2; ++side) {
        arrows[side]->GetGameObject().SetActive(false);
        arrows[side]->GetTransform().SetLocalPosition({side == 0 ? -ArrowStartDistance : ArrowStartDistance, 0.0f, 0.0f});
        ranges[side]->GetGameObject().SetActive(false);
        ranges[side]->GetRectTransform()->SetSizeDelta(RangeStartSizeDelta);
    }
    // An earlier hide leaves these images at alpha 0, so a repeated show must make them opaque
    // again.
    for (engine::Image* image : {ImageJudgeLine.Get(), arrows[0], arrows[1], ranges[0], ranges[1]}) image->color = QuelvinWhite;
    const auto ease = engine::Ease::OutCubic;
    engine::Sequence sequence = engine::tweens::NewSequence();
    // Three stages: the main rect shrinks from 2 to 1 during the first second, the arrows slide in
    // from 1.1 to 1.4 s, and the ranges resize from 1.4 to 1.7 s. Each callback activates its
    // parts just as their tweens begin.
    sequence.Insert(0.0f, engine::tweens::Scale(*RectMain, 1.0f, 1.0f).SetEase(ease))
        .InsertCallback(1.1f, [arrows] {
            for (engine::Image* arrow : arrows) arrow->GetGameObject().SetActive(true);
        })
        .Insert(1.1f, engine::tweens::LocalMoveX(arrows[0]->GetTransform(), -ArrowDefaultDistance, 0.3f).SetEase(ease))
        .Insert(1.1f, engine::tweens::LocalMoveX(arrows[1]->GetTransform(), ArrowDefaultDistance, 0.3f).SetEase(ease))
        .InsertCallback(1.4f, [ranges] {
            for (engine::Image* range : ranges) range->GetGameObject().SetActive(true);
        })
        .Insert(1.4f, engine::tweens::SizeDelta(*ranges[0]->GetRectTransform(), RangeDefaultSizeDelta, 0.3f).SetEase(ease))
        .Insert(1.4f, engine::tweens::SizeDelta(*ranges[1]->GetRectTransform(), RangeDefaultSizeDelta, 0.3f).SetEase(ease))
        .SetTarget(*this);
    auto registered = Register(sequence.AsTween());
    co_await sequence.WaitForCompletion();
    // OnDestroy has already emptied the list if the panel went away during the wait, so the
    // iterator may be used only while self holds.
    if (self) tweenList.erase(registered);
}

void ControlQuelvinPanel::ShowSpinReady(engine::Image* ready) {
    if (!ready) return;
    // The image starts clear and at 1.05 size, then settles to full opacity and size 1 within 0.2
    // s.
    ready->color = QuelvinClear;
    ready->GetGameObject().SetActive(true);
    ready->GetTransform().SetLocalScale({1.05f, 1.05f, 1.05f});
    engine::tweens::NewSequence()
        .Insert(0.0f, engine::tweens::ColorTo(*ready, QuelvinWhite, 0.2f))
        .Insert(0.0f, engine::tweens::Scale(ready->GetTransform(), 1.0f, 0.2f))
        .SetTarget(*ready);
}

void ControlQuelvinPanel::SpinEffect(bool isRight) {
    int32_t& count = isRight ? currentRightCount : currentLeftCount;
    // Tested before the increment, so only the first of several overlapping spins brings up the
    // ready image. Two right spins take the count 0, 1, 2; their closings take it to 1 and then 0,
    // and only the last one hides the image.
    if (count == 0) ShowSpinReady(isRight ? ImageRightSpinReady.Get() : ImageLeftSpinReady.Get());
    ++count;
    ControlQuelvinSpinItem* item = GetSpinItem();
    if (!item) return;
    item->InitSpinItem(isRight);
    auto scale = Register(engine::tweens::Scale(item->GetTransform(), 1.0f, SpinDuration).SetEase(engine::Ease::Linear));
    // The item could be destroyed before the spin ends; CloseSpin then receives null and still
    // updates the count and the particles.
    engine::Ref<ControlQuelvinSpinItem> mark(item);
    // The closing callback has to erase its own list entry, but that iterator exists only after
    // the sequence is built and registered. The shared cell is captured now and filled at the end
    // of this method.
    auto sequence = std::make_shared<std::list<engine::Tween>::iterator>();
    engine::Sequence closing = engine::tweens::NewSequence();
    closing
        .InsertCallback(RotationSoundSync + SpinDuration,
                        [isRight] {
                            VodiVoza::UI::SceneManager::PlaySfx(isRight ? "sfx/sfx_quelvin_right" : "sfx/sfx_quelvin_left");
                        })
        .InsertCallback(SpinDuration,
                        [this, isRight, mark, scale, sequence] {
                            CloseSpin(isRight, mark.Get());
                            tweenList.erase(*sequence);
                            tweenList.erase(scale);
                        })
        .SetTarget(*this);
    *sequence = Register(closing.AsTween());
}

void ControlQuelvinPanel::CloseSpin(bool isRight, ControlQuelvinSpinItem* item) {
    // Switching the item off also returns it to the pool for the next spin.
    if (item) item->GetGameObject().SetActive(false);
    int32_t& count = isRight ? currentRightCount : currentLeftCount;
    --count;
    if (count == 0) ShowQuelvinPart(isRight ? ImageRightSpinReady.Get() : ImageLeftSpinReady.Get(), false);
    SpinParticleBurst(isRight);
}

void ControlQuelvinPanel::SpinParticleBurst(bool isRight) {
    engine::RectTransform* shine = isRight ? RectShineRight.Get() : RectShineLeft.Get();
    // Moves this side's shine behind all its siblings in order, so it becomes the last one.
    if (shine) shine->GetGameObject().SetAsLastSibling();
    for (engine::ParticleSystem* system : {isRight ? ParticleSpinRight.Get() : ParticleSpinLeft.Get(),
                                           isRight ? ParticleShineRight.Get() : ParticleShineLeft.Get()})
        if (system) system->Play();
    // The opposite side is stopped, so when left and right spins close in turn, the latest burst
    // takes over.
    for (engine::ParticleSystem* system : {isRight ? ParticleSpinLeft.Get() : ParticleSpinRight.Get(),
                                           isRight ? ParticleShineLeft.Get() : ParticleShineRight.Get()})
        if (system) system->Stop();
}

// Fades the line, arrows and ranges over 0.5 s while the arrows move out to ArrowEndDistance. The
// objects stay active with clear colours, and spins already running are left to close by
// themselves.
engine::Task<void> ControlQuelvinPanel::HideQuelvinPanel() {
    engine::Ref<ControlQuelvinPanel> self(this);
    if (!ImageJudgeLine || !ImageArrowLeft || !ImageArrowRight || !ImageDecoRangeLeft || !ImageDecoRangeRight) co_return;
    const auto ease = engine::Ease::InCubic;
    engine::Sequence sequence = engine::tweens::NewSequence();
    for (engine::Image* image :
         {ImageJudgeLine.Get(), ImageDecoRangeLeft.Get(), ImageDecoRangeRight.Get(), ImageArrowLeft.Get(), ImageArrowRight.Get()})
        sequence.Insert(0.0f, engine::tweens::ColorTo(*image, QuelvinClear, 0.5f).SetEase(ease));
    sequence.Insert(0.0f, engine::tweens::LocalMoveX(ImageArrowRight->GetTransform(), ArrowEndDistance, 0.5f).SetEase(ease))
        .Insert(0.0f, engine::tweens::LocalMoveX(ImageArrowLeft->GetTransform(), -ArrowEndDistance, 0.5f).SetEase(ease))
        .SetTarget(*this);
    // Registered like the entrance, so a pause in the middle of the exit holds it and destruction
    // kills it.
    auto registered = Register(sequence.AsTween());
    co_await sequence.WaitForCompletion();
    if (self) tweenList.erase(registered);
}

void ControlQuelvinPanel::StopAction() {
    // Zero speed freezes the particles in place without ending their playback, so resuming needs
    // only the speed back.
    for (const auto& system : AllParticleList)
        if (system) system->simulationSpeed = 0.0f;
    // A spin's scale tween and its closing sequence are both listed, so the sound and the closing
    // shift by the length of the pause along with the scaling.
    for (const auto& tween : tweenList) tween.Pause();
    // The pool holds idle items too, so PauseSpin here and StartSpin on resume also reach items
    // that are not spinning.
    for (const auto& item : ControlQuelvinSpinItemList)
        if (item) item->PauseSpin();
    for (Rotate* rotate : {RotateLeft.Get(), RotateRight.Get()})
        if (rotate) rotate->SetEnabled(false);
}

// Mirrors StopAction part by part. It may also run at the start of a play with nothing paused, so
// it sets fixed values and does not depend on a saved state.
void ControlQuelvinPanel::PlayAgain() {
    for (const auto& system : AllParticleList)
        if (system) system->simulationSpeed = ParticleSimulationSpeed;
    for (const auto& tween : tweenList) tween.Play();
    for (const auto& item : ControlQuelvinSpinItemList)
        if (item) item->StartSpin();
    for (Rotate* rotate : {RotateLeft.Get(), RotateRight.Get()})
        if (rotate) rotate->SetEnabled(true);
}

}  // namespace Tonvale::UI
