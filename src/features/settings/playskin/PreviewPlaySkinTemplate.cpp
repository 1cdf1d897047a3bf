/*
 * Assembles a render-to-texture preview: a camera draws the play field's canvas into a texture,
 * and a raw image under the host shows that texture. Image, canvas and spinner are children of the
 * host, while the camera hangs under the canvas and the field is built on it. The parts are handed
 * over through the preview's fields.
 */
#include "features/settings/playskin/PreviewPlaySkinTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "features/settings/PlayCustomizeTemplate.h"
#include "features/settings/playskin/ControlPreviewPlaySkin.h"
#include "frame/util/Util.h"
#include "play/field/view/ControlIngamePanel.h"
#include "ui/kit/widgets/ControlLoading.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::UI {

void BuildControlPreviewPlaySkin(engine::GameObject& root, ControlPreviewPlaySkin& preview) {
    // The camera draws only the canvases that name it, into a texture that the set-up sizes.
    auto target = engine::Texture::CreateRenderTexture(Util::MobileDefaultWidth, Util::MobileDefaultHeight, "preview_playskin");
    engine::GameObject& shown = Child("RectPreviewRawImage", root, {0, 0}, {640, 360});
    auto& image = shown.AddComponent<engine::RawImage>();
    image.texture = target;
    // The image takes no raycasts, so a touch on the preview can reach what lies behind it.
    image.raycastTarget = false;
    preview.RectPreviewRawImage = engine::RectTransformOf(shown);

    engine::Ref<engine::GameObject> canvasObject = engine::GameObject::CreateUI("CanvasPreview", &root);
    auto& canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas.renderMode = engine::RenderMode::ScreenSpaceCamera;
    preview.CanvasPreview = &canvas;
    preview.CanvsScaler = &canvasObject->AddComponent<engine::CanvasScaler>();
    engine::Ref<engine::GameObject> cameraObject = engine::GameObject::Create("CamerePreview", canvasObject.Get());
    auto& camera = cameraObject->AddComponent<engine::Camera>();
    camera.targetTexture = target;
    // A clear background leaves the texture transparent wherever the field draws nothing.
    camera.backgroundColor = engine::Color::Clear();
    camera.cullingMask = 0;
    // This link and the shared target texture join the field to the image; without either, the
    // image would not show the field.
    canvas.worldCamera = &camera;
    preview.CamerePreview = &camera;
    preview.ControlIngamePanelBase = &BuildPlayFieldPreview(*canvasObject);

    // The spinner sits under the host, not the canvas, so it is not rendered into the texture.
    engine::Ref<engine::GameObject> loading = engine::Build("ControlLoading", BuildControlLoading, &root);
    preview.ControlLoading = loading->GetComponent<ControlLoading>();
    preview.CustomWidth = static_cast<float>(Util::MobileDefaultWidth) / 2.0f;
    preview.CustomHeight = static_cast<float>(Util::MobileDefaultHeight) / 2.0f;
}

}  // namespace Tonvale::UI
