#include "engine/ui/UiState.h"

#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UiNodes.h"

namespace engine {

void ResetUiState() {
    Canvas::Reset();
    Camera::Reset();
    SpriteRenderer::Reset();
    LayoutRebuilder::Reset();
    EventSystem::Reset();
    Font::Reset();
    Sprite::Reset();
    UiNodes::Reset();
}

}  // namespace engine
