/*
 * Turns each draw call into a command stamped with the clip and target in force at that moment, so
 * that what was drawn can be inspected afterwards. Triangle vertices go into one shared list,
 * which commands refer to by start and count. BeginFrame empties both lists, so a frame stays
 * readable after EndFrame until the next begins.
 */
#include "engine/render/RecordingRenderer.h"

#include <algorithm>

namespace engine {

void RecordingRenderer::BeginFrame(int32_t width, int32_t height, Color clear) {
    SetSize(width, height);
    ClearClips();
    commands.clear();
    vertices.clear();
    currentClip.reset();
    target = nullptr;
    clearColor = clear;
}

void RecordingRenderer::EndFrame() { ++frames; }

void RecordingRenderer::DrawQuad(const Quad& quad) {
    Command& command = commands.emplace_back();
    command.quad = quad;
    command.clip = currentClip;
    command.target = target;
}

void RecordingRenderer::DrawTriangles(const Texture* texture, std::span<const Vertex> drawn,
                                      std::span<const int32_t> indices, int32_t source) {
    Command& command = commands.emplace_back();
    command.kind = Command::Kind::Triangles;
    command.quad.texture = texture;
    command.quad.source = source;
    // Taken before the append below: after draws of 4 and 6 vertices, the next run starts at 10.
    command.firstVertex = static_cast<int32_t>(vertices.size());
    command.vertexCount = static_cast<int32_t>(drawn.size());
    command.indexCount = static_cast<int32_t>(indices.size());
    command.clip = currentClip;
    command.target = target;
    vertices.insert(vertices.end(), drawn.begin(), drawn.end());
}

void RecordingRenderer::SetTarget(Texture* newTarget, Color) {
    target = newTarget;
    ClearClips();
    currentClip.reset();
}

// The pointers lead into the command list itself, so a further draw or BeginFrame invalidates
// them.
std::vector<const RecordingRenderer::Command*> RecordingRenderer::CommandsFrom(int32_t source) const {
    std::vector<const Command*> result;
    for (const auto& command : commands)
        if (command.quad.source == source) result.push_back(&command);
    return result;
}

}  // namespace engine
