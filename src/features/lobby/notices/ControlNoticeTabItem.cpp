/*
 * Draws one notice tab and animates its highlight. Awake ties the toggle to OnToggle, which swaps
 * the sprite and plays the chosen animation, while Setup keeps its own copy of the notice for
 * RefreshUI to draw from.
 */
#include "features/lobby/notices/ControlNoticeTabItem.h"

#include "engine/anim/Ease.h"
#include "engine/anim/TweenShortcuts.h"
#include "engine/anim/UiTweens.h"
#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "features/lobby/notices/NoticeHelper.h"
#include "ui/kit/text/CRichText.h"

namespace Tonvale::UI {

void ControlNoticeTabItem::Awake() {
    if (self) self->onValueChanged.AddListener([this](bool on) { OnToggle(on); });
}

void ControlNoticeTabItem::OnToggle(bool on) {
    if (!ImageToggle) return;
    engine::Image& image = *ImageToggle;
    if (on) {
        switch (AnimType) {
            case Anim::HORIZONTAL_SCALE:
                // The axis is collapsed first so that the tween has a distance to cover; the other
                // axes stay at 1.
                image.GetTransform().SetLocalScale({0.0f, 1.0f, 1.0f});
                engine::tweens::Scale(image.GetTransform(), engine::Vector3{1.0f, 1.0f, 1.0f}, duration).SetEase(engine::Ease::InQuint);
                break;
            case Anim::VERTICAL_SCALE:
                image.GetTransform().SetLocalScale({1.0f, 0.0f, 1.0f});
                engine::tweens::Scale(image.GetTransform(), engine::Vector3{1.0f, 1.0f, 1.0f}, duration).SetEase(engine::Ease::InQuint);
                break;
            case Anim::TRANSPARENT:
                // Colour and opacity rise together from zero: halfway through, at 0.15 of the
                // default 0.3 seconds, each channel is at 0.5.
                image.color = engine::Color{0.0f, 0.0f, 0.0f, 0.0f};
                engine::tweens::ColorTo(image, engine::Color::White(), duration).SetEase(engine::Ease::Linear);
                break;
        }
    }
    // Runs for both states; switching off changes the sprite with no animation.
    image.SetSprite(on ? SpriteOn : SpriteOff);
}

void ControlNoticeTabItem::Setup(const Models::Notice& notice) {
    CurrentNotice = notice;
    RefreshUI();
}

// Does nothing before Setup. The alarm is looked up anew on each call, so calling this after
// SaveNoticeShown updates the mark.
void ControlNoticeTabItem::RefreshUI() {
    if (!CurrentNotice) return;
    if (TextTitle) TextTitle->SetText(CurrentNotice->Title);
    if (RectAlarm) RectAlarm->SetActive(Helper::NoticeHelper::IsNeedShowNoticeAlarm(*CurrentNotice));
}

}  // namespace Tonvale::UI
