/*
 * Draws the canvases again into a temporary software renderer, through an effect renderer, and
 * saves its pixels; false if that renderer cannot be made or saving fails.
 */
#include "engine/render/ScreenCapture.h"

#include "engine/anim/UiEffects.h"
#include "engine/core/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/CanvasPass.h"

namespace engine {

bool ScreenCapture::CaptureScreenshot(const std::string& path) {
    auto renderer = SdlRenderer::Software(Screen::Width(), Screen::Height());
    if (!renderer) return false;
    // The same effects as on the screen.
    EffectRenderer effects(*renderer);
    CanvasPass::Render(effects);
    return renderer->SavePng(path);
}

}  // namespace engine
