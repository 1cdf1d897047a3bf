#include "engine/ui/UiNodes.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Logger.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"

namespace engine {

namespace {

std::unordered_map<const GameObject*, UiNode> nodes;

bool Empty(const UiNode& node) {
    return node.graphicCount == 0 && !node.group && !node.canvas && !node.mask && node.elementCount == 0 &&
           node.controllerCount == 0 && !node.ignorer;
}

template <class T>
void Remove(T** list, int32_t& count, T* item) {
    T** end = std::remove(list, list + count, item);
    count = static_cast<int32_t>(end - list);
}

}  // namespace

void UiNodes::Enter(Component& component, Role role) {
    UiNode& node = nodes[&component.GetGameObject()];
    switch (role) {
    case Role::Graphic: {
        auto* graphic = static_cast<Graphic*>(&component);
        if (std::find(node.graphics, node.graphics + node.graphicCount, graphic) != node.graphics + node.graphicCount) return;
        if (node.graphicCount == UiNode::kMaxGraphics) {
            Logger::Warning("more than four graphics on \"" + component.GetGameObject().name + "\": the rest are not drawn");
            return;
        }
        node.graphics[node.graphicCount++] = graphic;
        break;
    }
    case Role::Group: node.group = static_cast<CanvasGroup*>(&component); break;
    case Role::Canvas: node.canvas = static_cast<Canvas*>(&component); break;
    case Role::Mask:
        node.mask = &component;
        node.graphicMask = dynamic_cast<Mask*>(&component);
        break;
    }
}

void UiNodes::Leave(Component& component, Role role) {
    auto it = nodes.find(&component.GetGameObject());
    if (it == nodes.end()) return;
    UiNode& node = it->second;
    switch (role) {
    case Role::Graphic: Remove(node.graphics, node.graphicCount, static_cast<Graphic*>(&component)); break;
    case Role::Group:
        if (node.group == &component) node.group = nullptr;
        break;
    case Role::Canvas:
        if (node.canvas == &component) node.canvas = nullptr;
        break;
    case Role::Mask:
        if (node.mask == &component) {
            node.mask = nullptr;
            node.graphicMask = nullptr;
        }
        break;
    }
    if (Empty(node)) nodes.erase(it);
}

void UiNodes::EnterLayout(Component& component) {
    UiNode& node = nodes[&component.GetGameObject()];
    if (auto* element = dynamic_cast<ILayoutElement*>(&component)) {
        Remove(node.elements, node.elementCount, element);
        if (node.elementCount < UiNode::kMaxGraphics) node.elements[node.elementCount++] = element;
    }
    auto* controller = dynamic_cast<ILayoutController*>(&component);
    bool present = controller && std::find(node.controllers, node.controllers + node.controllerCount, controller) !=
                                     node.controllers + node.controllerCount;
    if (controller && !present) {
        if (node.controllerCount < UiNode::kMaxGraphics) {
            if (dynamic_cast<ILayoutSelfController*>(controller)) {
                std::move_backward(node.controllers, node.controllers + node.controllerCount, node.controllers + node.controllerCount + 1);
                node.controllers[0] = controller;
            } else {
                node.controllers[node.controllerCount] = controller;
            }
            ++node.controllerCount;
        }
        if (dynamic_cast<ILayoutGroup*>(controller)) ++node.groupCount;
    }
    if (auto* ignorer = dynamic_cast<ILayoutIgnorer*>(&component)) node.ignorer = ignorer;
    if (Empty(node)) nodes.erase(&component.GetGameObject());
}

void UiNodes::LeaveLayout(Component& component) {
    auto it = nodes.find(&component.GetGameObject());
    if (it == nodes.end()) return;
    UiNode& node = it->second;
    if (auto* element = dynamic_cast<ILayoutElement*>(&component)) Remove(node.elements, node.elementCount, element);
    if (auto* controller = dynamic_cast<ILayoutController*>(&component)) {
        int32_t before = node.controllerCount;
        Remove(node.controllers, node.controllerCount, controller);
        if (before != node.controllerCount && dynamic_cast<ILayoutGroup*>(controller)) --node.groupCount;
    }
    if (dynamic_cast<ILayoutIgnorer*>(&component) == node.ignorer) node.ignorer = nullptr;
    if (Empty(node)) nodes.erase(it);
}

const UiNode* UiNodes::Find(const GameObject& object) {
    auto it = nodes.find(&object);
    return it == nodes.end() ? nullptr : &it->second;
}

void UiNodes::Reset() { nodes.clear(); }

}  // namespace engine
