#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// A renderer for tests: it keeps the list of what the last frame drew. Its storage is kept between
// frames, so recording does not allocate once it has grown.
class RecordingRenderer : public Renderer {
public:
    struct Command {
        enum class Kind { Quad, Triangles } kind = Kind::Quad;
        Quad quad;                     // the quad, or for triangles their texture, tint and bounds
        int32_t firstVertex = 0;       // triangles: their vertices in Vertices()
        int32_t vertexCount = 0;
        int32_t indexCount = 0;
        std::optional<Rect> clip;      // the clip in force
        const Texture* target = nullptr;  // null: the screen
    };

    void BeginFrame(int32_t width, int32_t height, Color clear) override;
    void EndFrame() override;
    void DrawQuad(const Quad& quad) override;
    void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int32_t> indices,
                       int32_t source) override;
    void SetTarget(Texture* target, Color clear) override;

    const std::vector<Command>& Commands() const { return commands; }
    const std::vector<Vertex>& Vertices() const { return vertices; }
    int32_t FrameCount() const { return frames; }
    Color ClearColor() const { return clearColor; }
    // The commands a given object drew, in order.
    std::vector<const Command*> CommandsFrom(int32_t source) const;

protected:
    void ApplyClip(const std::optional<Rect>& clip) override { currentClip = clip; }

private:
    std::vector<Command> commands;
    std::vector<Vertex> vertices;
    std::optional<Rect> currentClip;
    const Texture* target = nullptr;
    Color clearColor;
    int32_t frames = 0;
};

}  // namespace engine
