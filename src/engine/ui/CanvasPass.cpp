/*
 * Draws a frame and finds the graphics under a screen point, both through one recursive walk of
 * the scene tree. The walk carries transform, rect, fade and raycast blocking down from parent to
 * child and hands each graphic to a visitor, which either draws it or tests it for a hit.
 * Rendering updates the canvases first, then draws the cameras with a texture target, the cameras
 * of the screen, and last the canvases without a camera. Raycasts do not update anything: they use
 * the canvases as they were last placed.
 */
#include "engine/ui/CanvasPass.h"

#include <algorithm>
#include <optional>
#include <typeinfo>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonFigure.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiNodes.h"

namespace engine {

namespace {

// What a node passes on to its children. The rect is in the node's own space and toScreen maps
// that space to the target's pixels.
struct NodeState {
    Affine toScreen;
    Rect rect;
    float alpha = 1.0f;
    bool blocksRaycasts = true;
};

// All four corners are mapped because the node may be turned. The bounds are upright, so a
// 100-pixel square turned by 45 degrees gives a box about 141 wide, and a mask on it clips to that
// box.
Rect ScreenBounds(const Affine& toScreen, const Rect& r) {
    const Vector3 corners[4] = {{r.x, r.y, 0}, {r.x, r.y + r.height, 0}, {r.x + r.width, r.y + r.height, 0}, {r.x + r.width, r.y, 0}};
    return MappedBounds(toScreen, corners);
}

// Visits a node and its subtree in drawing order. `visit(graphic, state)` sees each enabled graphic;
// `enterClip(rect)`/`leaveClip()` bracket what a mask clips.
template <class Visit, class EnterClip, class LeaveClip>
void Walk(const GameObject& node, const Canvas& walked, const Rect& parentRect, const NodeState& parent,
          Visit& visit, EnterClip& enterClip, LeaveClip& leaveClip) {
    if (!node.ActiveSelf()) return;
    // A copy, so that what a node changes reaches its subtree but not its siblings.
    NodeState state = parent;
    const Transform& transform = node.GetTransform();
    // Rect transforms are the rule under a canvas; typeid is far cheaper than a dynamic cast here.
    if (typeid(transform) == typeid(RectTransform)) {
        // The typeid test matches the exact class only; a class derived from RectTransform would
        // take the other branch.
        const auto& rect = static_cast<const RectTransform&>(transform);
        state.toScreen = parent.toScreen * rect.LocalMatrixIn(parentRect);
        state.rect = rect.RectIn(parentRect);
    } else {
        state.toScreen = parent.toScreen * Affine::TRS(transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale());
        // A plain transform has no rect, so rect transforms below it are laid out in a default
        // one.
        state.rect = {};
    }
    const UiNode* ui = UiNodes::Find(node);
    bool clips = ui && ui->mask;
    if (ui) {
        if (const CanvasGroup* group = ui->group) {
            // Fades multiply: 0.5 under 0.5 shows at 0.25. A group that ignores its parents starts
            // afresh with its own values.
            state.alpha = group->ignoreParentGroups ? group->alpha : state.alpha * group->alpha;
            state.blocksRaycasts = group->ignoreParentGroups ? group->blocksRaycasts : state.blocksRaycasts && group->blocksRaycasts;
        }
        // The walked canvas itself must pass this test or its own walk would end at once. Leaving
        // here, before any clip is entered, keeps enter and leave paired; masks above such a
        // canvas do not clip it, since its own walk starts without them.
        if (ui->canvas && ui->canvas != &walked && ui->canvas->overrideSorting) return;  // drawn on its own
        // This hides only the node's own graphics; its children are still walked.
        bool hideGraphics = ui->graphicMask && !ui->graphicMask->showMaskGraphic;
        for (int32_t i = 0; i < ui->graphicCount && !hideGraphics; ++i) visit(*ui->graphics[i], state);
    }
    // The clip is entered after the node's own graphics, so a mask clips its children and not
    // itself.
    if (clips) enterClip(ScreenBounds(state.toScreen, state.rect));
    for (int32_t i = 0; i < node.ChildCount(); ++i)
        Walk(*node.GetChild(i), walked, state.rect, state, visit, enterClip, leaveClip);
    if (clips) leaveClip();
}

// The start of a walk: where the canvas's parent puts it.
NodeState CanvasStart(const Canvas& canvas, Rect& parentRect) {
    NodeState start;
    const GameObject* parent = canvas.GetGameObject().Parent();
    Affine world = parent ? LocalToWorld(parent->GetTransform()) : Affine{};
    // Only the parent's placement goes in here; the walk applies the canvas's own transform when
    // it visits the canvas node.
    start.toScreen = canvas.RootCanvas()->WorldToScreen() * world;
    const RectTransform* parentRectTransform = parent ? RectTransformOf(*parent) : nullptr;
    parentRect = parentRectTransform ? parentRectTransform->Rect() : Rect{};
    // Groups above a nested canvas still fade and block it.
    for (const GameObject* node = parent; node; node = node->Parent()) {
        // The search starts above the canvas because the walk applies a group on the canvas
        // itself, which would otherwise count twice.
        auto* group = node->GetComponent<CanvasGroup>();
        if (!group || !group->Enabled()) continue;
        start.alpha *= group->alpha;
        start.blocksRaycasts = start.blocksRaycasts && group->blocksRaycasts;
        // The break comes after the group is applied: a group of 0.5 that ignores a parent of 0.2
        // gives 0.5, as in the walk.
        if (group->ignoreParentGroups) break;
    }
    return start;
}

Texture* TargetOf(const Canvas& canvas) {
    Camera* camera = canvas.EventCamera();
    return camera && camera->targetTexture ? camera->targetTexture.get() : nullptr;
}

}  // namespace

void CanvasPass::DrawCanvas(Renderer& renderer, const Canvas& canvas) {
    if (!canvas.IsActiveAndEnabled()) return;
    Rect parentRect;
    NodeState start = CanvasStart(canvas, parentRect);
    auto* scaler = canvas.RootCanvas()->GetGameObject().GetComponent<CanvasScaler>();
    float referencePixelsPerUnit = scaler ? scaler->referencePixelsPerUnit : 100.0f;
    auto visit = [&](const Graphic& graphic, const NodeState& state) {
        // Only this graphic is skipped. The walk goes on, as a group further down may ignore its
        // parents and be visible again.
        if (state.alpha <= 0.0f) return;
        DrawContext context(renderer, state.toScreen, state.rect, state.alpha, graphic.GetGameObject().InstanceID(),
                            referencePixelsPerUnit);
        graphic.Draw(context);
    };
    auto enterClip = [&](const Rect& clip) { renderer.PushClip(clip); };
    auto leaveClip = [&]() { renderer.PopClip(); };
    Walk(canvas.GetGameObject(), canvas, parentRect, start, visit, enterClip, leaveClip);
}

void CanvasPass::Render(Renderer& renderer, Color clear) {
    // This comes before the list is taken, so drawing sees this frame's canvas sizes and finished
    // layouts.
    Canvas::ForceUpdateCanvases();
    renderer.BeginFrame(Screen::Width(), Screen::Height(), clear);
    const auto& canvases = Canvas::SortedCanvases();
    // Cameras are few; the list is kept between frames.
    static std::vector<Camera*> cameras;
    Camera::AllCameras(cameras);
    // Cameras that draw into textures go first, so that the screen's cameras and canvases can show
    // this frame's content of those textures.
    for (bool toTextures : {true, false}) {
        for (Camera* camera : cameras) {
            Texture* target = camera->targetTexture.get();
            if ((target != nullptr) != toTextures) continue;
            // A target that is not created skips the camera with everything it would draw, its
            // canvases included.
            if (target && !target->IsCreated()) continue;
            if (target) renderer.SetTarget(target, camera->backgroundColor);
            // The order is the layering within a camera: sprites, skeletons, particles, then
            // canvases on top.
            SpriteRenderer::DrawAll(renderer, *camera);
            SkeletonRenderer::DrawAll(renderer, *camera);
            ParticleRenderer::DrawAll(renderer, *camera);
            for (const Canvas* canvas : canvases)
                if (canvas->EventCamera() == camera) DrawCanvas(renderer, *canvas);
        }
        // Drawing returns to the screen once all texture cameras are done, before the first screen
        // camera draws.
        if (toTextures) renderer.SetTarget(nullptr, clear);
    }
    // Canvases without a camera come last and so lie over everything the cameras drew.
    for (const Canvas* canvas : canvases)
        if (!canvas->EventCamera() && !TargetOf(*canvas)) DrawCanvas(renderer, *canvas);
    renderer.EndFrame();
}

// Fills the results with every hit, the last one walked first. The old contents are dropped, so
// the list is empty when nothing is hit.
void CanvasPass::RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) {
    results.clear();
    int32_t depth = 0;
    // The masks around the node being visited, outermost first; the walk pushes and pops them as
    // it enters and leaves.
    static std::vector<Rect> clips;
    for (Canvas* canvas : Canvas::SortedCanvases()) {
        // Canvases drawn into textures are not on the screen.
        if (!canvas->IsActiveAndEnabled() || TargetOf(*canvas)) continue;
        Rect parentRect;
        NodeState start = CanvasStart(*canvas, parentRect);
        clips.clear();
        auto visit = [&](const Graphic& graphic, const NodeState& state) {
            // The count rises for graphics that are not hit too and runs on across canvases, so
            // each graphic met later has a greater depth.
            ++depth;
            // A group faded out entirely hides what it shows from taps as from the eye. A clear graphic was never
            // seen: it is a hit area while it is up, at any fade (touch blockers are such).
            if (!graphic.raycastTarget || !state.blocksRaycasts) return;
            if (state.alpha <= 0.0f && graphic.color.a > 0.0f) return;
            // Masks nest, so the point has to lie inside every one of them.
            for (const Rect& clip : clips)
                if (!Contains(clip, screenPoint)) return;
            // A graphic folded to a zero scale covers no point.
            if (!state.toScreen.Invertible()) return;
            // Testing in the graphic's own space keeps the test exact for turned or scaled
            // graphics. On an overlay root centred at (960, 540) with scale 1.5, the point (1110,
            // 540) becomes (100, 0).
            Vector3 local = state.toScreen.Inverse().Apply({screenPoint.x, screenPoint.y, 0.0f});
            if (!Contains(state.rect, {local.x, local.y}) || !graphic.IsRaycastLocationValid({local.x, local.y})) return;
            results.push_back({const_cast<Graphic*>(&graphic), &graphic.GetGameObject(), canvas, screenPoint, depth});
        };
        auto enterClip = [&](const Rect& clip) { clips.push_back(clip); };
        auto leaveClip = [&]() { clips.pop_back(); };
        Walk(canvas->GetGameObject(), *canvas, parentRect, start, visit, enterClip, leaveClip);
    }
    // A greater depth means visited later, so the front of the list is the topmost graphic of the
    // last canvas hit.
    std::stable_sort(results.begin(), results.end(), [](const RaycastResult& a, const RaycastResult& b) { return a.depth > b.depth; });
}

// Runs the full search and copies out its first hit, or a default result when there is none. The
// static list only saves allocations between calls.
RaycastResult CanvasPass::Raycast(Vector2 screenPoint) {
    static std::vector<RaycastResult> results;
    RaycastAll(screenPoint, results);
    return results.empty() ? RaycastResult{} : results.front();
}

}  // namespace engine
