/*
 * Keeps the list of enabled canvases, fits root canvases to the screen or to a camera's view, and
 * gives the map from canvas space to pixels. A canvas enters the list when enabled and leaves it
 * when disabled; the drawing order is taken from that list on request. Nested canvases take
 * camera, render mode and scale from their topmost canvas. ForceUpdateCanvases fits the roots
 * first and rebuilds pending layouts after, so layouts run against root rects that already have
 * their new size.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UiNodes.h"

namespace engine {

namespace {
// Enabled canvases in the order they were enabled; the pointers do not own, so each must be gone
// before its canvas is.
std::vector<Canvas*> canvases;
std::vector<Canvas*> sorted;

// Depth-first order of two objects in the scene tree, from their sibling indices root down.
bool ComesFirstInHierarchy(const GameObject& a, const GameObject& b) {
    constexpr int kMaxDepth = 64;
    const GameObject* chainA[kMaxDepth];
    const GameObject* chainB[kMaxDepth];
    int depthA = 0, depthB = 0;
    // Each chain is filled from the object upwards, so the loop below reads both from the back to
    // start nearest the root.
    for (const GameObject* n = &a; n && depthA < kMaxDepth; n = n->Parent()) chainA[depthA++] = n;
    for (const GameObject* n = &b; n && depthB < kMaxDepth; n = n->Parent()) chainB[depthB++] = n;
    while (depthA > 0 && depthB > 0) {
        const GameObject* x = chainA[--depthA];
        const GameObject* y = chainB[--depthB];
        // The first nodes that differ decide: under one parent, anything below child 1 comes
        // before anything below child 2, however deep either lies.
        if (x != y) return x->SiblingIndex() < y->SiblingIndex();
    }
    return depthA < depthB;  // an ancestor comes before its descendants
}

}  // namespace

bool Canvas::IsRootCanvas() const {
    GameObject* parent = GetGameObject().Parent();
    return !parent || !parent->GetComponentInParent<Canvas>();
}

Canvas* Canvas::RootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    // The loop does not stop at the first canvas it finds, so the topmost one wins; without a
    // canvas above, the result is this one.
    for (GameObject* node = GetGameObject().Parent(); node; node = node->Parent())
        if (auto* canvas = node->GetComponent<Canvas>()) root = canvas;
    return root;
}

float Canvas::ScaleFactor() const {
    const Canvas* root = RootCanvas();
    if (root->renderMode == RenderMode::WorldSpace) return 1.0f;
    auto* scaler = root->GetGameObject().GetComponent<CanvasScaler>();
    float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    // A canvas with a camera scales to the camera's pixel size, which need not be the screen's.
    if (Camera* camera = root->EventCamera()) {
        w = camera->PixelWidth();
        h = camera->PixelHeight();
    }
    return scaler ? scaler->ScaleFor(w, h) : 1.0f;
}

// The root's mode and camera decide for nested canvases too. The result can also be null for a
// camera canvas with no camera to give; Refresh, ScaleFactor and WorldToScreen then treat it as an
// overlay.
Camera* Canvas::EventCamera() const {
    const Canvas* root = RootCanvas();
    if (root->renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
    return root->worldCamera.Get();
}

int32_t Canvas::EffectiveSortingOrder() const { return overrideSorting || IsRootCanvas() ? sortingOrder : RootCanvas()->sortingOrder; }

void Canvas::Refresh() {
    // Nested canvases are placed by their own rect transforms and world-space ones stay where the
    // scene puts them.
    if (!IsRootCanvas() || renderMode == RenderMode::WorldSpace) return;
    auto* rect = RectTransformOf(GetGameObject());
    if (!rect) return;
    float scale = ScaleFactor();
    Camera* camera = EventCamera();
    float w = camera ? camera->PixelWidth() : static_cast<float>(Screen::Width());
    float h = camera ? camera->PixelHeight() : static_cast<float>(Screen::Height());
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({0.0f, 0.0f});
    rect->SetPivot({0.5f, 0.5f});
    // The size is in canvas units: a 1920 × 1080 screen at scale 1.5 gives 1280 × 720, which the
    // local scale below brings back to 1920 × 1080 pixels.
    rect->SetSizeDelta({w / scale, h / scale});
    if (!camera) {
        rect->SetLocalScale({scale, scale, scale});
        rect->SetLocalEulerAngles(Vector3::Zero());
        // The pivot is the centre, so the position is the middle of the screen.
        rect->SetPosition({w * 0.5f, h * 0.5f, 0.0f});
        return;
    }
    // In front of the camera, scaled so that the canvas exactly fills its view at the plane distance.
    Vector3 bottomLeft = camera->ScreenToWorldPoint({0.0f, 0.0f, planeDistance});
    Vector3 topLeft = camera->ScreenToWorldPoint({0.0f, h, planeDistance});
    Vector3 up = topLeft - bottomLeft;
    float worldHeight = std::sqrt(up.x * up.x + up.y * up.y + up.z * up.z);
    // World units per pixel times pixels per canvas unit. A view 10 units high over 1080 pixels at
    // scale 1.5 gives about 0.0139, and the 720 canvas units then span 10 again.
    float unit = h > 0.0f ? worldHeight / h * scale : 1.0f;
    rect->SetRotation(camera->GetTransform().Rotation());
    rect->SetLocalScale({unit, unit, unit});
    rect->SetPosition(camera->ScreenToWorldPoint({w * 0.5f, h * 0.5f, planeDistance}));
}

Affine Canvas::WorldToScreen() const {
    Camera* camera = EventCamera();
    // Refresh has already scaled an overlay's world space to screen pixels, so the map is the
    // identity.
    if (!camera) return Affine{};
    // Orthographic cameras map affinely; a perspective camera is taken at the canvas plane.
    Affine view = camera->WorldToCamera();
    float w = camera->PixelWidth(), h = camera->PixelHeight();
    float aspect = h > 0.0f ? w / h : 1.0f;
    // Half the height of the view in world units. A perspective view of 60 degrees at distance 100
    // gives 100 × tan 30°, about 57.7; points off that plane are mapped without foreshortening.
    float halfHeight = camera->orthographic
                           ? camera->orthographicSize
                           : RootCanvas()->planeDistance * std::tan(camera->fieldOfView * 0.5f * 3.14159265f / 180.0f);
    if (halfHeight == 0.0f) halfHeight = 1.0f;
    Affine project;
    // Pixels per world unit on each axis. With an orthographic size of 5 on 1280 × 720 both come
    // to 72, and the offset puts the view's centre at (640, 360).
    project.m[0][0] = w * 0.5f / (halfHeight * aspect);
    project.m[1][1] = h * 0.5f / halfHeight;
    project.t = {w * 0.5f, h * 0.5f, 0.0f};
    return project * view;
}

void Canvas::Awake() { Refresh(); }

// The cast is unchecked, so the original must be a CanvasGroup. A field added to the class needs a
// line here to be copied.
void CanvasGroup::CopyFrom(const Component& original) {
    const auto& other = static_cast<const CanvasGroup&>(original);
    alpha = other.alpha;
    interactable = other.interactable;
    blocksRaycasts = other.blocksRaycasts;
    ignoreParentGroups = other.ignoreParentGroups;
}

void CanvasGroup::OnEnable() { UiNodes::Enter(*this, UiNodes::Role::Group); }
void CanvasGroup::OnDisable() { UiNodes::Leave(*this, UiNodes::Role::Group); }

void Canvas::OnEnable() {
    UiNodes::Enter(*this, UiNodes::Role::Canvas);
    canvases.push_back(this);
    Refresh();
}

void Canvas::OnDisable() {
    UiNodes::Leave(*this, UiNodes::Role::Canvas);
    canvases.erase(std::remove(canvases.begin(), canvases.end(), this), canvases.end());
}

// The returned list is shared: the next call refills it, so a caller must not keep the reference
// or call again while looping over it.
const std::vector<Canvas*>& Canvas::SortedCanvases() {
    // Sorting orders and parents may change at any time, so the order is taken afresh; the list keeps
    // its storage.
    sorted.clear();
    // A nested canvas that does not override sorting is left out because its parent's walk draws
    // it; listing it would draw it twice.
    for (Canvas* canvas : canvases)
        if (canvas->DrawsSeparately()) sorted.push_back(canvas);
    std::stable_sort(sorted.begin(), sorted.end(), [](Canvas* a, Canvas* b) {
        int32_t orderA = a->EffectiveSortingOrder(), orderB = b->EffectiveSortingOrder();
        if (orderA != orderB) return orderA < orderB;
        return ComesFirstInHierarchy(a->GetGameObject(), b->GetGameObject());
    });
    return sorted;
}

void Canvas::ForceUpdateCanvases() {
    // Refresh must not enable or disable a canvas, as that would change the vector this loop runs
    // over.
    for (Canvas* canvas : canvases) canvas->Refresh();
    LayoutRebuilder::RebuildPending();
}

// Canvases still enabled are not listed again until their next OnEnable; disabling one after this
// finds nothing to remove.
void Canvas::Reset() {
    canvases.clear();
    sorted.clear();
}

float CanvasScaler::ScaleFor(float width, float height) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0.0f ? scaleFactor : 1.0f;
    // The divisions and logarithms below need positive values, so a surface or reference without
    // area gives scale 1.
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || width <= 0.0f || height <= 0.0f) return 1.0f;
    float wRatio = width / referenceResolution.x, hRatio = height / referenceResolution.y;
    switch (screenMatchMode) {
    // For 1920 × 1440 against 1280 × 720 the ratios are 1.5 and 2. Expand takes 1.5, so the canvas
    // is 1280 × 960 and holds the whole reference; Shrink takes 2, so it is 960 × 720 and stays
    // within it.
    case ScreenMatchMode::Expand: return std::min(wRatio, hRatio);
    case ScreenMatchMode::Shrink: return std::max(wRatio, hRatio);
    case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Blending logarithms makes opposite ratios cancel: 2 and 0.5 at match 0.5 give 1, where a
    // plain average would give 1.25.
    float logAverage = std::log2(wRatio) * (1.0f - match) + std::log2(hRatio) * match;
    return std::pow(2.0f, logAverage);
}

}  // namespace engine
