/*
 * Draws a story character as a single picture picked from SpriteCharacters by emotion number, with
 * entry 0 as the fallback. Setup and Emotion both check the number with HasSprite before a picture
 * reaches ImageMain, the image that colour changes work on too. Show runs its fade as a task
 * tracked in currentCoroutine, which OnDestroy stops with the component.
 */
#include "features/story/characters/ControlCharacterImage.h"

#include <utility>

#include "engine/anim/UiTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "features/story/characters/ControlCharacterParts.h"
#include "frame/util/Log.h"

namespace Tonvale::UI {

engine::RectTransform* ControlCharacterImage::RectCharacter() const { return UI ? UI->RectCharacter.Get() : nullptr; }

void ControlCharacterImage::SetRectCharacter(engine::Ref<engine::RectTransform> rect) {
    if (UI) UI->RectCharacter = std::move(rect);
}

// True only for an index inside the list whose entry holds a picture, so negative numbers, numbers
// past the end and empty entries all lead callers to picture 0.
bool ControlCharacterImage::HasSprite(int32_t index) const {
    return index >= 0 && index < static_cast<int32_t>(SpriteCharacters.size()) && SpriteCharacters[index];
}

void ControlCharacterImage::Setup(std::string characterKey, int32_t emotion, bool showDecoration) {
    ControlCharacterBase::Setup(std::move(characterKey), emotion, showDecoration);
    if (!HasSprite(emotion)) emotion = 0;
    // With no pictures at all, even the fallback 0 fails this size test and the image keeps what
    // it had.
    if (ImageMain && emotion < static_cast<int32_t>(SpriteCharacters.size())) ImageMain->SetSprite(SpriteCharacters[emotion]);
    SetCharacterColor(normalColor);
    SetDecorationColor(normalColor);
}

engine::Task<void> ControlCharacterImage::Emotion(int32_t emotion) {
    if (!HasSprite(emotion)) emotion = 0;
    // After the fallback, the missing-image error in changeImage can only come from an empty entry
    // 0.
    co_await changeImage(emotion);
}

engine::Task<void> ControlCharacterImage::Pose(int32_t /*pose*/) { co_return; }

engine::Task<void> ControlCharacterImage::changeImage(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(SpriteCharacters.size())) co_return;
    if (!SpriteCharacters[index]) {
        Log::Error(MissingImage, GetGameObject().name, index);
        co_return;
    }
    if (ImageMain) ImageMain->SetSprite(SpriteCharacters[index]);
}

void ControlCharacterImage::SetCharacterColor(engine::Color color) {
    if (ImageMain) ImageMain->color = color;
}

engine::Color ControlCharacterImage::GetCharacterColor() const { return ImageMain ? ImageMain->color : engine::Color::White(); }

engine::Task<void> ControlCharacterImage::SetCharacterColorAsync(engine::Color color, float duration) {
    if (!ImageMain) co_return;
    auto fade = engine::tweens::ColorTo(*ImageMain, color, duration).SetTarget(*ImageMain);
    co_await fade.WaitForCompletion();
}

void ControlCharacterImage::Show() { StopAndRun(ShowCharacter()); }

void ControlCharacterImage::StopAndRun(engine::Task<void> task) {
    // The running task is stopped before its handle is overwritten, since afterwards nothing here
    // could stop it.
    if (currentCoroutine.IsValid()) currentCoroutine.Stop();
    currentCoroutine = StartTask(std::move(task));
}

engine::Task<void> ControlCharacterImage::ShowCharacter() {
    if (!ImageMain || ImageMain->GetGameObject().ActiveSelf()) co_return;
    ImageMain->GetGameObject().SetActive(true);
    co_await FadeCharacter(true, "");
}

void ControlCharacterImage::OnDestroy() {
    if (currentCoroutine.IsValid()) currentCoroutine.Stop();
    currentCoroutine = engine::TaskHandle();
}

}  // namespace Tonvale::UI
