#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// The SDL2 back end: a window's renderer, or a software surface for screenshots and headless tests.
// Textures are uploaded on first use and again when their version changes; uploads unused for a
// while are freed.
class SdlRenderer : public Renderer {
public:
    // `sdlWindow` is an SDL_Window*; null when no renderer could be made for it.
    static std::unique_ptr<SdlRenderer> ForWindow(void* sdlWindow, bool vsync);
    // A software renderer drawing into memory of this size; needs no video driver.
    static std::unique_ptr<SdlRenderer> Software(int32_t width, int32_t height);
    ~SdlRenderer() override;

    void BeginFrame(int32_t width, int32_t height, Color clear) override;
    void EndFrame() override;
    void DrawQuad(const Quad& quad) override;
    void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int32_t> indices,
                       int32_t source) override;
    void SetTarget(Texture* target, Color clear) override;

    // The screen as RGBA bytes, rows from the top; false when it cannot be read.
    bool ReadPixels(std::vector<uint8_t>& rgba, int32_t& width, int32_t& height);
    // Writes the screen as a PNG file; false, with a log line, on failure.
    bool SavePng(const std::string& path);
    void SetVsync(bool on);
    // The output size of the window or surface in pixels.
    void OutputSize(int32_t& width, int32_t& height) const;

protected:
    void ApplyClip(const std::optional<Rect>& clip) override;

private:
    struct Impl;
    explicit SdlRenderer(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl;
};

}  // namespace engine
