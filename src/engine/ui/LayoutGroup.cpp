#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UiNodes.h"

namespace engine {

namespace {

std::vector<LayoutGroup*> groups;

bool IgnoresLayout(const GameObject& object) {
    const UiNode* node = UiNodes::Find(object);
    return node && node->ignorer && node->ignorer->IgnoreLayout();
}

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

// ---- LayoutGroup ----------------------------------------------------------------------------------

RectTransform& LayoutGroup::Rect() const { return static_cast<RectTransform&>(GetTransform()); }

void LayoutGroup::OnEnable() {
    UiNodes::EnterLayout(*this);
    groups.push_back(this);
    SetDirty();
}

void LayoutGroup::OnDisable() {
    UiNodes::LeaveLayout(*this);
    groups.erase(std::remove(groups.begin(), groups.end(), this), groups.end());
    SetDirty();
}

void LayoutGroup::SetDirty() {
    if (auto* rect = RectTransformOf(GetGameObject())) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

uint64_t LayoutGroup::Signature() const {
    // Which children take part and in what order, their sizes and the group's own size.
    const GameObject& object = GetGameObject();
    uint64_t hash = 1469598103934665603ull;
    auto mix = [&](uint64_t value) { hash = (hash ^ value) * 1099511628211ull; };
    for (int32_t i = 0; i < object.ChildCount(); ++i) {
        const GameObject* child = object.GetChild(i);
        if (!child->ActiveSelf()) continue;
        mix(static_cast<uint64_t>(child->InstanceID()));
        if (auto* rect = RectTransformOf(*child)) mix(rect->Version());
    }
    if (auto* self = RectTransformOf(object)) {
        engine::Rect r = self->Rect();
        mix(static_cast<uint64_t>(std::lround(r.width * 64.0f)));
        mix(static_cast<uint64_t>(std::lround(r.height * 64.0f)));
    }
    return hash;
}

void LayoutGroup::CheckAll() {
    // A signature changes only with the rects, the tree's order or activation.
    static uint64_t checkedAt = 0;
    if (checkedAt == Transform::RectVersion()) return;
    for (LayoutGroup* group : groups) {
        if (!RectTransformOf(group->GetGameObject())) continue;
        if (group->Signature() != group->lastSignature) group->SetDirty();
    }
    checkedAt = Transform::RectVersion();
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    children.clear();
    const GameObject& object = GetGameObject();
    for (int32_t i = 0; i < object.ChildCount(); ++i) {
        GameObject* child = object.GetChild(i);
        if (!child->ActiveInHierarchy() || IgnoresLayout(*child)) continue;
        if (auto* rect = RectTransformOf(*child)) children.push_back(rect);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMin[axis] = min;
    totalPreferred[axis] = preferred;
    totalFlexible[axis] = flexible;
}

void LayoutGroup::Settle() {
    // What this layout just set must not read as an outside change next frame.
    lastSignature = Signature();
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    int anchor = static_cast<int>(childAlignment);
    return axis == 0 ? static_cast<float>(anchor % 3) * 0.5f : static_cast<float>(anchor / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding + (axis == 0 ? padding.Horizontal() : padding.Vertical());
    engine::Rect r = Rect().Rect();
    float available = axis == 0 ? r.width : r.height;
    float surplus = available - required;
    return (axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    child.SetAnchorMin({0.0f, 1.0f});
    child.SetAnchorMax({0.0f, 1.0f});
    Vector2 delta = child.SizeDelta();
    if (size >= 0.0f) {
        (axis == 0 ? delta.x : delta.y) = size;
        child.SetSizeDelta(delta);
    } else {
        size = axis == 0 ? delta.x : delta.y;
    }
    Vector2 anchored = child.AnchoredPosition();
    Vector2 pivot = child.Pivot();
    if (axis == 0) {
        anchored.x = position + size * pivot.x;
    } else {
        anchored.y = -position - size * (1.0f - pivot.y);
    }
    child.SetAnchoredPosition(anchored);
}

// ---- Horizontal and vertical ----------------------------------------------------------------------

void HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform& child, int axis, bool controlSize, bool forceExpand,
                                                 float& min, float& preferred, float& flexible) const {
    if (controlSize) {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    } else {
        min = preferred = axis == 0 ? child.SizeDelta().x : child.SizeDelta().y;
        flexible = 0.0f;
    }
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float combinedPadding = axis == 0 ? padding.Horizontal() : padding.Vertical();
    bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float min = combinedPadding, preferred = combinedPadding, flexible = 0.0f;
    bool alongOtherAxis = isVertical ^ (axis == 1);
    const auto& list = Children();
    for (RectTransform* child : list) {
        float cMin, cPreferred, cFlexible;
        ChildSizes(*child, axis, controlSize, forceExpand, cMin, cPreferred, cFlexible);
        if (alongOtherAxis) {
            min = std::max(cMin + combinedPadding, min);
            preferred = std::max(cPreferred + combinedPadding, preferred);
            flexible = std::max(cFlexible, flexible);
        } else {
            min += cMin + spacing;
            preferred += cPreferred + spacing;
            flexible += cFlexible;
        }
    }
    if (!alongOtherAxis && !list.empty()) {
        min -= spacing;
        preferred -= spacing;
    }
    preferred = std::max(min, preferred);
    SetLayoutInputForAxis(min, preferred, flexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    engine::Rect r = Rect().Rect();
    float size = axis == 0 ? r.width : r.height;
    bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float alignment = AlignmentOnAxis(axis);
    bool alongOtherAxis = isVertical ^ (axis == 1);
    const auto& list = Children();
    int32_t count = static_cast<int32_t>(list.size());
    if (alongOtherAxis) {
        float innerSize = size - (axis == 0 ? padding.Horizontal() : padding.Vertical());
        for (RectTransform* child : list) {
            float min, preferred, flexible;
            ChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
            float required = std::clamp(innerSize, min, flexible > 0.0f ? size : std::max(min, preferred));
            float start = StartOffset(axis, required);
            if (controlSize) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                float childSize = axis == 0 ? child->SizeDelta().x : child->SizeDelta().y;
                SetChildAlongAxis(*child, axis, start + (required - childSize) * alignment);
            }
        }
        return;
    }
    float position = axis == 0 ? padding.left : padding.top;
    float flexibleMultiplier = 0.0f;
    float surplus = size - TotalPreferred(axis);
    if (surplus > 0.0f) {
        if (TotalFlexible(axis) == 0.0f) {
            position = StartOffset(axis, TotalPreferred(axis) - (axis == 0 ? padding.Horizontal() : padding.Vertical()));
        } else if (TotalFlexible(axis) > 0.0f) {
            flexibleMultiplier = surplus / TotalFlexible(axis);
        }
    }
    float minMaxLerp = 0.0f;
    if (TotalMin(axis) != TotalPreferred(axis))
        minMaxLerp = std::clamp((size - TotalMin(axis)) / (TotalPreferred(axis) - TotalMin(axis)), 0.0f, 1.0f);
    for (int32_t i = 0; i < count; ++i) {
        RectTransform* child = list[static_cast<std::size_t>(reverseArrangement ? count - 1 - i : i)];
        float min, preferred, flexible;
        ChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        float childSize = Lerp(min, preferred, minMaxLerp) + flexible * flexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(*child, axis, position, childSize);
        } else {
            float own = axis == 0 ? child->SizeDelta().x : child->SizeDelta().y;
            SetChildAlongAxis(*child, axis, position + (childSize - own) * alignment);
        }
        position += childSize + spacing;
    }
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}
void HorizontalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, false); }
void HorizontalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, false); }
void HorizontalLayoutGroup::SetLayoutVertical() {
    SetChildrenAlongAxis(1, false);
    Settle();
}

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}
void VerticalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, true); }
void VerticalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, true); }
void VerticalLayoutGroup::SetLayoutVertical() {
    SetChildrenAlongAxis(1, true);
    Settle();
}

// ---- Grid -----------------------------------------------------------------------------------------

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int32_t count = static_cast<int32_t>(Children().size());
    int32_t minColumns = 0, preferredColumns = 0;
    int32_t fixed = std::max(constraintCount, 1);
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = fixed;
    } else if (constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = static_cast<int32_t>(std::ceil(count / static_cast<float>(fixed) - 0.001f));
    } else {
        minColumns = 1;
        preferredColumns = static_cast<int32_t>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    SetLayoutInputForAxis(padding.Horizontal() + (cellSize.x + spacing.x) * minColumns - spacing.x,
                          padding.Horizontal() + (cellSize.x + spacing.x) * preferredColumns - spacing.x, -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int32_t count = static_cast<int32_t>(Children().size());
    int32_t fixed = std::max(constraintCount, 1);
    int32_t minRows = 0;
    if (constraint == Constraint::FixedColumnCount) {
        minRows = static_cast<int32_t>(std::ceil(count / static_cast<float>(fixed) - 0.001f));
    } else if (constraint == Constraint::FixedRowCount) {
        minRows = fixed;
    } else {
        float width = Rect().Rect().width;
        int32_t cellCountX = std::max(
            1, static_cast<int32_t>(std::floor((width - padding.Horizontal() + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
        minRows = static_cast<int32_t>(std::ceil(count / static_cast<float>(cellCountX)));
    }
    float minSpace = padding.Vertical() + (cellSize.y + spacing.y) * minRows - spacing.y;
    SetLayoutInputForAxis(minSpace, minSpace, -1.0f, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() { SetCellsAlongAxis(0); }
void GridLayoutGroup::SetLayoutVertical() {
    SetCellsAlongAxis(1);
    Settle();
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& list = Children();
    int32_t count = static_cast<int32_t>(list.size());
    if (axis == 0) {
        // Sizes only; positions follow with the vertical pass, once both sizes are known.
        for (RectTransform* child : list) {
            child->SetAnchorMin({0.0f, 1.0f});
            child->SetAnchorMax({0.0f, 1.0f});
            child->SetSizeDelta(cellSize);
        }
        return;
    }
    engine::Rect r = Rect().Rect();
    int32_t fixed = std::max(constraintCount, 1);
    int32_t cellCountX = 1, cellCountY = 1;
    auto fits = [](float space, float cell, float gap) {
        return cell + gap <= 0.0f ? INT_MAX : std::max(1, static_cast<int32_t>(std::floor((space + gap + 0.001f) / (cell + gap))));
    };
    if (constraint == Constraint::FixedColumnCount) {
        cellCountX = fixed;
        if (count > cellCountX) cellCountY = count / cellCountX + (count % cellCountX > 0 ? 1 : 0);
    } else if (constraint == Constraint::FixedRowCount) {
        cellCountY = fixed;
        if (count > cellCountY) cellCountX = count / cellCountY + (count % cellCountY > 0 ? 1 : 0);
    } else {
        cellCountX = fits(r.width - padding.Horizontal(), cellSize.x, spacing.x);
        cellCountY = fits(r.height - padding.Vertical(), cellSize.y, spacing.y);
    }
    int32_t cornerX = static_cast<int32_t>(startCorner) % 2;
    int32_t cornerY = static_cast<int32_t>(startCorner) / 2;
    int32_t cellsPerMainAxis, actualX, actualY;
    int32_t atLeastOne = std::max(count, 1);
    if (startAxis == Axis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        actualX = std::clamp(cellCountX, 1, atLeastOne);
        actualY = std::clamp(cellCountY, 1, static_cast<int32_t>(std::ceil(count / static_cast<float>(cellsPerMainAxis))));
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, atLeastOne);
        actualX = std::clamp(cellCountX, 1, static_cast<int32_t>(std::ceil(count / static_cast<float>(cellsPerMainAxis))));
    }
    actualY = std::max(actualY, 1);
    actualX = std::max(actualX, 1);
    float requiredX = actualX * cellSize.x + (actualX - 1) * spacing.x;
    float requiredY = actualY * cellSize.y + (actualY - 1) * spacing.y;
    float startX = StartOffset(0, requiredX), startY = StartOffset(1, requiredY);
    for (int32_t i = 0; i < count; ++i) {
        int32_t x, y;
        if (startAxis == Axis::Horizontal) {
            x = i % cellsPerMainAxis;
            y = i / cellsPerMainAxis;
        } else {
            x = i / cellsPerMainAxis;
            y = i % cellsPerMainAxis;
        }
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        RectTransform& child = *list[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, 0, startX + (cellSize.x + spacing.x) * x, cellSize.x);
        SetChildAlongAxis(child, 1, startY + (cellSize.y + spacing.y) * y, cellSize.y);
    }
}

// ---- Fitter and element ---------------------------------------------------------------------------

void ContentSizeFitter::OnEnable() {
    UiNodes::EnterLayout(*this);
    SetDirty();
}

void ContentSizeFitter::OnDisable() {
    UiNodes::LeaveLayout(*this);
    SetDirty();
}

void LayoutElement::OnEnable() {
    UiNodes::EnterLayout(*this);
    SetDirty();
}

void LayoutElement::OnDisable() {
    UiNodes::LeaveLayout(*this);
    SetDirty();
}

void ContentSizeFitter::SetDirty() {
    if (auto* rect = RectTransformOf(GetGameObject())) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void ContentSizeFitter::Fit(int axis) {
    FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    auto* rect = RectTransformOf(GetGameObject());
    if (mode == FitMode::Unconstrained || !rect) return;
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis) : LayoutUtility::GetPreferredSize(*rect, axis);
    rect->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

void ContentSizeFitter::SetLayoutHorizontal() { Fit(0); }
void ContentSizeFitter::SetLayoutVertical() { Fit(1); }

void LayoutElement::SetDirty() {
    if (auto* rect = RectTransformOf(GetGameObject())) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

// ---- Utility --------------------------------------------------------------------------------------

namespace LayoutUtility {

namespace {
template <class Read>
float Property(const RectTransform& rect, float fallback, Read read) {
    int priority = INT_MIN;
    float result = fallback;
    const UiNode* node = UiNodes::Find(rect.GetGameObject());
    if (!node) return fallback;
    for (int32_t i = 0; i < node->elementCount; ++i) {
        const ILayoutElement* element = node->elements[i];
        float value = read(*element);
        if (value < 0.0f) continue;
        int p = element->LayoutPriority();
        if (p > priority) {
            priority = p;
            result = value;
        } else if (p == priority && value > result) {
            result = value;
        }
    }
    return result;
}
}  // namespace

float GetMinWidth(const RectTransform& r) { return Property(r, 0.0f, [](const ILayoutElement& e) { return e.MinWidth(); }); }
float GetMinHeight(const RectTransform& r) { return Property(r, 0.0f, [](const ILayoutElement& e) { return e.MinHeight(); }); }
float GetPreferredWidth(const RectTransform& r) {
    return std::max(GetMinWidth(r), Property(r, 0.0f, [](const ILayoutElement& e) { return e.PreferredWidth(); }));
}
float GetPreferredHeight(const RectTransform& r) {
    return std::max(GetMinHeight(r), Property(r, 0.0f, [](const ILayoutElement& e) { return e.PreferredHeight(); }));
}
float GetFlexibleWidth(const RectTransform& r) {
    return Property(r, 0.0f, [](const ILayoutElement& e) { return e.FlexibleWidth(); });
}
float GetFlexibleHeight(const RectTransform& r) {
    return Property(r, 0.0f, [](const ILayoutElement& e) { return e.FlexibleHeight(); });
}
float GetMinSize(const RectTransform& r, int axis) { return axis == 0 ? GetMinWidth(r) : GetMinHeight(r); }
float GetPreferredSize(const RectTransform& r, int axis) { return axis == 0 ? GetPreferredWidth(r) : GetPreferredHeight(r); }
float GetFlexibleSize(const RectTransform& r, int axis) { return axis == 0 ? GetFlexibleWidth(r) : GetFlexibleHeight(r); }

}  // namespace LayoutUtility

}  // namespace engine
