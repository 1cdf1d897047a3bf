/*
 * Shows the combo number, its label and the grade sprite of the last hit, and pops them with one
 * shared sequence. PlayCombo puts the objects and sprite in place before it starts the animation.
 * Miss leaves just the grade showing, and HideAllUi hides all three until a later hit turns them
 * on again. The sequence lives in the base's seqCombo, which the base kills on destruction.
 */
#include "play/field/view/hud/ControlIngameComboScaleAnimation.h"

#include "engine/anim/TweenShortcuts.h"
#include "engine/anim/UiTweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "ui/kit/text/ImageToNumber.h"

namespace Tonvale::UI {

namespace {

// An index outside the list gives a null sprite instead of a read past the end. This also covers
// an empty list, where "last index" works out as -1.
std::shared_ptr<engine::Sprite> ComboSpriteAt(const std::vector<std::shared_ptr<engine::Sprite>>& sprites, int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= sprites.size()) return nullptr;
    return sprites[static_cast<size_t>(index)];
}

void ShowComboObject(engine::Component* component, bool shown) {
    if (component) component->GetGameObject().SetActive(shown);
}

}  // namespace

void ControlIngameComboScaleAnimation::PlayCombo(int32_t combo, const IngameLogicConfig::GradeConfig& gradeConfig,
                                                 int32_t gradeIndex, bool positive) {
    (void)gradeConfig;
    // Mirrors the grade order: with five early sprites, index 0 becomes 4 and index 1 becomes 3.
    // The early list gives the count even when a late sprite is picked below.
    if (isFoolsDayEvent) gradeIndex = static_cast<int32_t>(SpriteGradesEarly.size()) - 1 - gradeIndex;
    ShowComboObject(ImageGrade.Get(), true);
    if (ComboNumber && !ComboNumber->GetGameObject().ActiveSelf()) {
        ShowComboObject(ImageComboLabel.Get(), true);
        ShowComboObject(ComboNumber.Get(), true);
    }
    if (ImageGrade) ImageGrade->SetSprite(ComboSpriteAt(positive ? SpriteGradesLate : SpriteGradesEarly, gradeIndex));
    if (ComboNumber) ComboNumber->Value = combo;
    ShowComboObject(ImageComboLabel.Get(), true);
    ComboAnimation();
}

void ControlIngameComboScaleAnimation::ComboAnimation() {
    // The first hit finds no active sequence and goes on to build one. Later hits end here,
    // whether the pop was restarted or left running because under 0.06 s had passed.
    if (RestartPopSequence(seqCombo, AnimationInterval) || !ImageComboLabel || !ImageGrade || !ComboNumber) return;
    engine::Image& label = *ImageComboLabel;
    engine::Image& grade = *ImageGrade;
    engine::Transform& number = ComboNumber->GetTransform();
    seqCombo = engine::tweens::NewSequence();
    // The starting pose is a step of the sequence, so it is set when the pop plays, not when it is
    // built. The callback holds plain references, so the three objects must live as long as the
    // sequence can run.
    seqCombo.AppendCallback([&label, &grade, &number] {
        label.GetTransform().SetLocalScale({1.5f, 1.5f, 1.5f});
        label.color = engine::Color{1.0f, 1.0f, 1.0f, 0.2f};
        grade.GetTransform().SetLocalScale({1.5f, 1.5f, 1.5f});
        engine::Vector3 position = number.LocalPosition();
        position.y = 40.0f;
        number.SetLocalPosition(position);
    });
    // Join runs the other tweens beside this one: in about 0.117 s the scales fall from 1.5 to 1,
    // the label's alpha rises from 0.2 to 1 and the number moves from y 40 to 60.
    seqCombo.Append(engine::tweens::Scale(label.GetTransform(), 1.0f, MaxDuration));
    seqCombo.Join(engine::tweens::Scale(grade.GetTransform(), 1.0f, MaxDuration));
    seqCombo.Join(engine::tweens::ColorTo(label, engine::Color::White(), MaxDuration));
    seqCombo.Join(engine::tweens::LocalMoveY(number, 60.0f, MaxDuration));
    // Without auto-kill the finished sequence stays active, which RestartPopSequence needs in
    // order to play it again.
    seqCombo.SetAutoKill(false).SetTarget(*this);
}

void ControlIngameComboScaleAnimation::Miss() {
    ShowComboObject(ImageGrade.Get(), true);
    // The fools' day case takes the first early sprite, in keeping with the mirrored order in
    // PlayCombo.
    if (ImageGrade)
        ImageGrade->SetSprite(isFoolsDayEvent ? ComboSpriteAt(SpriteGradesEarly, 0)
                                              : ComboSpriteAt(SpriteGradesEarly, static_cast<int32_t>(SpriteGradesEarly.size()) - 1));
    ShowComboObject(ComboNumber.Get(), false);
    ShowComboObject(ImageComboLabel.Get(), false);
}

void ControlIngameComboScaleAnimation::HideAllUi() {
    if (ComboNumber) ComboNumber->Value = 0;
    ShowComboObject(ImageGrade.Get(), false);
    ShowComboObject(ImageComboLabel.Get(), false);
    ShowComboObject(ComboNumber.Get(), false);
}

}  // namespace Tonvale::UI
