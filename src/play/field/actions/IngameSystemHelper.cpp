/*
 * Dispatches a chart SYSTEM record to a panel fade or to the panel's game-end callback. Both fades
 * go through one helper that differs only in its target alpha.
 */
#include "play/field/actions/IngameSystemHelper.h"

#include "engine/anim/UiTweens.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "frame/settings/UserConfigs.h"
#include "play/field/ControlIngameNotePanel.h"
#include "play/field/actions/IngameSystemType.h"
#include "play/field/screen/ControlGamePlayUI.h"
#include "play/field/view/hud/ControlIngameGearVisualDecoration.h"

namespace Tonvale {

namespace {

// Tweens the panel image of the play screen's frame skinner; nothing when a link of the chain is missing.
void FadePanel(UI::ControlIngameNotePanel& panel, float alpha) {
    // The image is reached through the play UI and its gear decoration, and each link is tested
    // because any of them may be unset.
    UI::ControlGamePlayUI* ui = panel.controlGamePlayUI.Get();
    if (!ui || !ui->ControlIngameGearVisualDecoration) return;
    engine::Image* image = ui->ControlIngameGearVisualDecoration->ImageNotePanel.Get();
    if (!image) return;
    // The tween is started and not waited for, so the call returns while the fade is still
    // running. White leaves the image's own colours untinted.
    engine::tweens::ColorTo(*image, engine::Color{1.0f, 1.0f, 1.0f, alpha}, IngameSystemHelper::defaultDuration);
}

}  // namespace

void IngameSystemHelper::DoIngameSystem(UI::ControlIngameNotePanel& panel, int32_t paramA, int32_t) {
    switch (static_cast<IngameSystemType>(paramA)) {
        case IngameSystemType::Panel_FadeOut: PanelFadeOut(panel); break;
        case IngameSystemType::Panel_Fade_UserConfigs: PanelFadeUserConfigs(panel); break;
        case IngameSystemType::System_CheckGameEnd:
            if (panel.ActionGameEnd) panel.ActionGameEnd();
            break;
        // End and unknown numbers land here and are ignored without a log.
        default: break;
    }
}

void IngameSystemHelper::PanelFadeOut(UI::ControlIngameNotePanel& panel) { FadePanel(panel, 0.0f); }

void IngameSystemHelper::PanelFadeUserConfigs(UI::ControlIngameNotePanel& panel) {
    // The setting is a percentage: 80 gives an alpha of 0.8. The cast makes the division keep its
    // fraction.
    FadePanel(panel, static_cast<float>(UserConfigs::PanelBaseAlpah.Value()) / 100.0f);
}

}  // namespace Tonvale
