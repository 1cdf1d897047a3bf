#pragma once

// What the last frame put on the screen, object by object and in drawing order, read from the test host's
// recorder: for checks that one thing is drawn over another, or that two drawn things stand clear.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/render/Renderer.h"

namespace tests {

// An object that drew on the screen: where (the bounds of what it drew, inside the clip in force) and when
// (the places of its first and last commands in the frame).
struct DrawnObject {
    const engine::GameObject* object = nullptr;
    engine::Rect bounds{};
    std::size_t first = 0;
    std::size_t last = 0;
};

inline bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.width > 0.0f && a.height > 0.0f && b.width > 0.0f && b.height > 0.0f && a.x < b.x + b.width && b.x < a.x + a.width &&
           a.y < b.y + b.height && b.y < a.y + a.height;
}

inline bool Within(const engine::Rect& inner, const engine::Rect& outer, float slack = 0.5f) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.x + inner.width <= outer.x + outer.width + slack &&
           inner.y + inner.height <= outer.y + outer.height + slack;
}

inline bool IsUnder(const engine::GameObject& object, const engine::GameObject& ancestor) {
    for (const engine::GameObject* up = &object; up; up = up->Parent())
        if (up == &ancestor) return true;
    return false;
}

inline std::string PathOf(const engine::GameObject& object) {
    std::string path = object.name;
    for (const engine::GameObject* up = object.Parent(); up; up = up->Parent()) path = up->name + "/" + path;
    return path;
}

// The objects under `root` that drew something visible on the screen in the last frame, in the order of
// their first commands. A command drawn clear, into a texture or clipped away counts for nothing.
inline std::vector<DrawnObject> DrawnObjects(const engine::RecordingRenderer& recorder, const engine::GameObject& root) {
    std::unordered_map<int32_t, const engine::GameObject*> byID;
    std::function<void(const engine::GameObject&)> index = [&](const engine::GameObject& object) {
        byID[object.InstanceID()] = &object;
        for (int32_t i = 0; i < object.ChildCount(); ++i) index(*object.GetChild(i));
    };
    index(root);
    std::vector<DrawnObject> drawn;
    std::unordered_map<int32_t, std::size_t> place;
    const auto& commands = recorder.Commands();
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const auto& command = commands[i];
        const auto found = byID.find(command.quad.source);
        if (command.target || found == byID.end()) continue;
        float left = 1e9f, low = 1e9f, right = -1e9f, high = -1e9f, alpha = 0.0f;
        const auto add = [&](engine::Vector2 point) {
            left = std::min(left, point.x), right = std::max(right, point.x);
            low = std::min(low, point.y), high = std::max(high, point.y);
        };
        if (command.kind == engine::RecordingRenderer::Command::Kind::Quad) {
            for (const engine::Vector2& corner : command.quad.corners) add(corner);
            alpha = command.quad.color.a;
        } else {
            for (int32_t v = 0; v < command.vertexCount; ++v) {
                const engine::Vertex& vertex = recorder.Vertices()[static_cast<std::size_t>(command.firstVertex + v)];
                add(vertex.position);
                alpha = std::max(alpha, vertex.color.a);
            }
        }
        if (alpha <= 0.01f || right <= left || high <= low) continue;
        engine::Rect bounds{left, low, right - left, high - low};
        if (command.clip) bounds = engine::Intersect(bounds, *command.clip);
        if (bounds.width <= 0.0f || bounds.height <= 0.0f) continue;
        const auto [at, added] = place.try_emplace(command.quad.source, drawn.size());
        if (added) {
            drawn.push_back({found->second, bounds, i, i});
            continue;
        }
        DrawnObject& entry = drawn[at->second];
        const float x = std::min(entry.bounds.x, bounds.x), y = std::min(entry.bounds.y, bounds.y);
        entry.bounds = {x, y, std::max(entry.bounds.x + entry.bounds.width, bounds.x + bounds.width) - x,
                        std::max(entry.bounds.y + entry.bounds.height, bounds.y + bounds.height) - y};
        entry.last = i;
    }
    return drawn;
}

// The bounds of everything drawn under `root` in the last frame; empty when nothing was.
inline engine::Rect DrawnBounds(const engine::RecordingRenderer& recorder, const engine::GameObject& root) {
    float left = 1e9f, low = 1e9f, right = -1e9f, high = -1e9f;
    for (const DrawnObject& drawn : DrawnObjects(recorder, root)) {
        left = std::min(left, drawn.bounds.x), low = std::min(low, drawn.bounds.y);
        right = std::max(right, drawn.bounds.x + drawn.bounds.width), high = std::max(high, drawn.bounds.y + drawn.bounds.height);
    }
    if (right <= left) return {};
    return {left, low, right - left, high - low};
}

// The paths of the objects under `root` drawn after the whole of `below` and over it, but for those under
// one of `own`: what covers `below` that does not belong with it.
inline std::vector<std::string> DrawnOver(const engine::RecordingRenderer& recorder, const engine::GameObject& root,
                                          const engine::GameObject& below, const std::vector<const engine::GameObject*>& own) {
    const std::vector<DrawnObject> drawn = DrawnObjects(recorder, root);
    std::size_t last = 0;
    bool found = false;
    std::vector<engine::Rect> areas;
    for (const DrawnObject& entry : drawn)
        if (IsUnder(*entry.object, below)) {
            last = std::max(last, entry.last);
            areas.push_back(entry.bounds);
            found = true;
        }
    std::vector<std::string> over;
    if (!found) return over;
    for (const DrawnObject& entry : drawn) {
        if (entry.first <= last || IsUnder(*entry.object, below)) continue;
        if (std::any_of(own.begin(), own.end(), [&](const engine::GameObject* mine) { return mine && IsUnder(*entry.object, *mine); })) continue;
        if (std::any_of(areas.begin(), areas.end(), [&](const engine::Rect& area) { return Overlap(area, entry.bounds); }))
            over.push_back(PathOf(*entry.object));
    }
    return over;
}

}  // namespace tests
