/*
 * Poses and animates the plain banner and the character banner. In both, Setup puts the banner in
 * its hidden pose, transparent and far below, and FadeInAnimation brings it from there to y 0, so
 * Setup comes first. Each fade kills the running sequence and builds a new one, so two fades never
 * drive the same picture at once.
 */
#include "features/gacha/banner/ControlGachaMainBanner.h"

#include "engine/anim/TweenShortcuts.h"
#include "engine/anim/UiTweens.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "features/gacha/banner/BannerParts.h"
#include "features/story/characters/CharacterViewHelper.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Util.h"
#include "ui/kit/text/CRichText.h"

namespace Tonvale::UI {

using Story::CharacterViewHelper;

// ---- Default ----

void ControlGachaMainBannerDefault::KillCurrentSequence() { seq.Kill(); }

// The kill comes first because a running sequence would go on writing over the pose set here.
void ControlGachaMainBannerDefault::Setup() {
    KillCurrentSequence();
    if (ImageBG) ImageBG->color = Util::ColorTransparentWhite;
    if (RectSelf) RectSelf->SetLocalPosition({0.0f, FadeOutMovePostionY, 0.0f});
}

void ControlGachaMainBannerDefault::FadeInAnimation() {
    KillCurrentSequence();
    seq = Banner::NewSequence(*this);
    if (ImageBG) {
        ImageBG->color = Util::ColorTransparentWhite;
        seq.Insert(0.0f, engine::tweens::Fade(*ImageBG, 1.0f, FadeDuration));
    }
    // Inserted at 0 like the fade, so both run together for 1 s. The move starts from wherever the
    // block stands, which is y -1000 right after Setup.
    if (RectSelf) seq.Insert(0.0f, engine::tweens::LocalMoveY(*RectSelf, 0.0f, FadeDuration));
}

void ControlGachaMainBannerDefault::FadeOutAnimation() {
    KillCurrentSequence();
    seq = Banner::NewSequence(*this);
    if (ImageBG) {
        // Starts from full white even if a fade-in was cut short, while the block sinks from its
        // current height.
        ImageBG->color = engine::Color::White();
        seq.Insert(0.0f, engine::tweens::Fade(*ImageBG, 0.0f, FadeDuration));
    }
    if (RectSelf) seq.Insert(0.0f, engine::tweens::LocalMoveY(*RectSelf, FadeOutMovePostionY, FadeDuration));
}

// ---- Character ----

void ControlGachaMainBannerCharacter::KillCurrentSequence() { seq.Kill(); }

void ControlGachaMainBannerCharacter::Setup() {
    if (ControlCharacterBase) CharacterViewHelper::Setup(*ControlCharacterBase, "", 0, false);
    for (const auto& image : ImageList) {
        if (!image) continue;
        // Only the alpha is cleared, so a tinted picture keeps its own colour for the fade back
        // in.
        engine::Color colour = image->color;
        colour.a = 0.0f;
        image->color = colour;
    }
    if (RectUI) RectUI->SetLocalPosition({0.0f, FadeOutMovePostionY, 0.0f});
    if (ControlCharacterBase) CharacterViewHelper::SetCharacterAndDecorationColor(*ControlCharacterBase, Util::ColorTransparentWhite);
    SetExpireDate();
}

void ControlGachaMainBannerCharacter::SetExpireDate() {
    // HasGacha is asked first because CurrentGacha reads the optional directly and needs a value
    // there.
    if (!HasGacha() || !CurrentGacha().IsTemporary) return;
    const std::string text = engine::Format("{0} ~ {1}", Util::GetDateTimeString(CurrentGacha().OpenDate, false),
                                            Util::GetDateTimeString(CurrentGacha().CloseDate, true));
    if (TextDate) TextDate->SetText(text);
    if (TextDateTrick) TextDateTrick->SetText(text);
}

void ControlGachaMainBannerCharacter::FadeInAnimation() {
    KillCurrentSequence();
    seq = Banner::NewSequence(*this);
    for (const auto& image : ImageList)
        if (image) seq.Insert(0.0f, engine::tweens::Fade(*image, 1.0f, FadeDuration));
    if (RectUI) seq.Insert(0.0f, engine::tweens::LocalMoveY(*RectUI, 0.0f, FadeDuration));
    // The character's fade runs as a task of its own, outside seq, so KillCurrentSequence does not
    // reach it.
    if (ControlCharacterBase)
        VodiVoza::LoomTaskExtension::Run(CharacterViewHelper::FadeShowCharacterAndDecoration(ControlCharacterBase, engine::Color::White(), 0.3f, 1.0f));
}

void ControlGachaMainBannerCharacter::FadeOutAnimation() {
    KillCurrentSequence();
    seq = Banner::NewSequence(*this);
    // The pictures fade from the alpha they have now, so a fade-in that is interrupted turns round
    // without a jump.
    for (const auto& image : ImageList)
        if (image) seq.Insert(0.0f, engine::tweens::Fade(*image, 0.0f, FadeDuration));
    if (RectUI) seq.Insert(0.0f, engine::tweens::LocalMoveY(*RectUI, FadeOutMovePostionY, FadeDuration));
    // Uses the same 0.5 s as the pictures and the block, so that all of them are given equal time
    // to go.
    if (ControlCharacterBase)
        VodiVoza::LoomTaskExtension::Run(Banner::TintCharacter(ControlCharacterBase, Util::ColorTransparentWhite, FadeDuration));
}

}  // namespace Tonvale::UI
