/*
 * Plays a timed show in which five bars stretch and fall back. The opening draws a delay, and one
 * sequence then holds the sound, the bar tweens, the change of face and the final hiding, all
 * shifted by that delay. A new attack, a disable or a destroy kills the running sequence.
 */
#include "play/field/view/stickers/StickerWrenmossAttack.h"

#include <string>

#include "engine/anim/UiTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "frame/scenes/SceneManager.h"

namespace Tonvale::UI {

void StickerWrenmossAttack::SetSticker(std::optional<Models::StickerInfo> /*info*/, ControlGamePlayUI& /*ui*/) {
    Models::StickerInfo placement;
    placement.Key = "Wrenmoss";
    SetSticker(placement);
    ResetBars(false);
}

void StickerWrenmossAttack::ResetBars(bool shown) {
    for (const auto& bar : RectWrenmoss) {
        if (!bar) continue;
        bar->SetSizeDelta({DefalutSize, DefalutSize});
        bar->GetGameObject().SetActive(shown);
    }
}

void StickerWrenmossAttack::WrenmossAttack() { WrenmossAttack(engine::Random::Range(StartMin, StartMax)); }

void StickerWrenmossAttack::WrenmossAttack(float t) {
    seqWrenmoss.Kill();
    ResetBars(true);
    if (ImageMain) ImageMain->SetSprite(SpriteDefalut);
    struct Stretch { float at; int bar; float height; float duration; };
    // Start times count from `t`. Bar 0 rises from 0.0 to 0.5, just when bar 1 starts, and its
    // last shrink ends at 6.9 + 0.3 = 7.2, when the bars are hidden.
    const Stretch stretches[] = {
        {0.0f, 0, MaxSize, 0.5f},     {0.5f, 1, MaxSize, 0.7f},     {1.2f, 2, MaxSize, 0.4f},     {1.6f, 3, MaxSize, 0.8f},
        {2.4f, 4, MaxSize, 0.4f},     {3.5f, 4, DefalutSize, 0.4f}, {3.9f, 3, DefalutSize, 0.8f}, {4.3f, 2, DefalutSize, 0.4f},
        {4.7f, 1, DefalutSize, 0.7f}, {5.4f, 0, 5450.0f, 0.4f},     {5.8f, 0, FaceSize, 0.2f},    {6.8f, 0, 5550.0f, 0.1f},
        {6.9f, 0, DefalutSize, 0.3f},
    };
    seqWrenmoss = engine::tweens::NewSequence();
    seqWrenmoss.InsertCallback(t, [] { VodiVoza::UI::SceneManager::PlaySfx(std::string(AttackSfx)); });
    for (const Stretch& s : stretches)
        if (RectWrenmoss[s.bar])
            seqWrenmoss.Insert(t + s.at, engine::tweens::SizeDelta(*RectWrenmoss[s.bar], {DefalutSize, s.height}, s.duration));
    // The callbacks run seconds later, so they hold a Ref and test it in case the sticker has
    // gone.
    engine::Ref<StickerWrenmossAttack> self = this;
    seqWrenmoss.InsertCallback(t + 6.2f, [self] {
        if (self && self->ImageMain) self->ImageMain->SetSprite(self->SpriteSmile);
    });
    seqWrenmoss.InsertCallback(t + 7.2f, [self] {
        if (self) self->ResetBars(false);
    });
    seqWrenmoss.SetTarget(*this);
}

void StickerWrenmossAttack::OnDisable() { seqWrenmoss.Kill(); seqWrenmoss = {}; }

void StickerWrenmossAttack::OnDestroy() { seqWrenmoss.Kill(); seqWrenmoss = {}; }

}  // namespace Tonvale::UI
