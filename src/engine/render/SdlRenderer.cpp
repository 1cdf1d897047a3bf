/*
 * Draws the engine's quads and triangles with SDL, keeping one uploaded SDL texture per texture
 * id. A draw call first asks Get for the upload, which creates or refreshes it as needed, then
 * either copies a rectangle (software surface, upright quads) or sends triangles. Engine
 * coordinates have y pointing up and SDL's point down, so vertices, copies and clips are all
 * flipped by the height of the current target, which BeginFrame and SetTarget keep up to date.
 * BeginFrame also advances the frame counter by which EndFrame finds idle uploads to free.
 */
#include "engine/render/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/Logger.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

// Uploads not drawn for this many frames are freed.
constexpr uint32_t kIdleFrames = 600;

SDL_Color ToSdl(Color c) { return {Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b), Color::ToByte(c.a)}; }

}  // namespace

struct SdlRenderer::Impl {
    struct Upload {
        SDL_Texture* texture = nullptr;
        // The texture's version when its pixels were last uploaded; a different version there
        // means the upload is stale.
        uint32_t version = 0;
        uint32_t lastUsed = 0;
        SDL_ScaleMode scaleMode = SDL_ScaleModeNearest;
    };
    SDL_Renderer* renderer = nullptr;
    SDL_Surface* surface = nullptr;  // software back end only
    std::unordered_map<uint64_t, Upload> uploads;
    std::vector<SDL_Vertex> vertices;
    uint32_t frame = 0;
    // Height of whatever is being drawn into, the screen or a render texture. It must change
    // together with the SDL target, or everything drawn or clipped afterwards lands at the wrong
    // height.
    int32_t targetHeight = 0;
    // The vertical-sync count last given to the renderer; -1 as it was made.
    int32_t vsync = -1;

    // The order matters: textures belong to the renderer and must go before it, and a software
    // renderer draws into the surface, which therefore goes last.
    ~Impl() {
        for (auto& [id, upload] : uploads) SDL_DestroyTexture(upload.texture);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }

    // Null for a picture still being decoded: what it textures is not drawn until its pixels are there.
    SDL_Texture* Get(const Texture* texture) {
        if (!texture || !texture->IsCreated() || texture->IsPending()) return nullptr;
        // Creates an empty entry on first use. Its null texture, not its version, is what leads to
        // the upload below.
        Upload& upload = uploads[texture->Id()];
        // Marked on each lookup, including those that need no upload, so whatever is still being
        // drawn does not count as idle.
        upload.lastUsed = frame;
        const SDL_ScaleMode scaleMode = texture->filterMode == FilterMode::Point ? SDL_ScaleModeNearest
                                        : QualitySettings::anisotropicFiltering()   ? SDL_ScaleModeBest
                                                                                    : SDL_ScaleModeLinear;
        if (upload.texture && upload.version == texture->Version()) {
            // A filter change, on the texture or in the quality settings, needs no new upload:
            // only the scale mode is switched.
            if (upload.scaleMode != scaleMode) {
                SDL_SetTextureScaleMode(upload.texture, scaleMode);
                upload.scaleMode = scaleMode;
            }
            return upload.texture;
        }
        bool target = texture->IsRenderTexture();
        // A picture whose pixels changed keeps its SDL texture if the size is the same. A render
        // texture with a new version is always made anew.
        if (upload.texture && !target) {
            int w = 0, h = 0;
            SDL_QueryTexture(upload.texture, nullptr, nullptr, &w, &h);
            if (w != texture->Width() || h != texture->Height()) {
                SDL_DestroyTexture(upload.texture);
                upload.texture = nullptr;
            }
        } else if (upload.texture) {
            SDL_DestroyTexture(upload.texture);
            upload.texture = nullptr;
        }
        if (!upload.texture) {
            upload.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                               target ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC,
                                               texture->Width(), texture->Height());
            // The entry stays behind with a null texture, so the next draw tries again.
            if (!upload.texture) {
                Logger::Error(std::string("could not create a texture: ") + SDL_GetError());
                return nullptr;
            }
            SDL_SetTextureBlendMode(upload.texture, SDL_BLENDMODE_BLEND);
        }
        SDL_SetTextureScaleMode(upload.texture, scaleMode);
        upload.scaleMode = scaleMode;
        // A render texture has no pixels to send; it gets its content by being drawn into. The row
        // length is four bytes per pixel.
        if (!target) SDL_UpdateTexture(upload.texture, nullptr, texture->Pixels().data(), texture->Width() * 4);
        upload.version = texture->Version();
        return upload.texture;
    }

    // An upload last used in frame 100 is 560 frames old at the check in frame 660 and stays; at
    // frame 720 it is 620 old and goes. The unsigned subtraction gives the right age even after
    // the counter wraps. A texture drawn again later is simply uploaded again.
    void FreeIdle() {
        for (auto it = uploads.begin(); it != uploads.end();) {
            if (frame - it->second.lastUsed > kIdleFrames) {
                SDL_DestroyTexture(it->second.texture);
                it = uploads.erase(it);
            } else {
                ++it;
            }
        }
    }

    // Flips both vertical axes: on a target 720 high, y 100 becomes 620, and v 0.25 becomes 0.75
    // because picture rows are stored from the top.
    SDL_Vertex ToSdl(Vector2 position, Vector2 uv, Color color) const {
        return {{position.x, static_cast<float>(targetHeight) - position.y}, engine::ToSdl(color), {uv.x, 1.0f - uv.y}};
    }
    // The software back end's textured triangles read past the texture for some sizes of texture and
    // target (SDL 2.26: a 1280 × 720 picture over a 1280 × 720 target crashes), while its copies of
    // rectangles do not: an upright textured quad is drawn as a copy there.
    bool CopyUpright(SDL_Texture* texture, const Quad& quad) const {
        // False means the caller has to draw triangles: for a window's renderer, a plain colour,
        // or a quad that is turned, slanted or mirrored by its corners. True means the quad is
        // dealt with, even if nothing was drawn.
        if (!surface || !texture || !quad.texture) return false;
        const Vector2* c = quad.corners;
        const bool upright = c[0].x == c[1].x && c[2].x == c[3].x && c[0].y == c[3].y && c[1].y == c[2].y;
        if (!upright || c[0].x >= c[3].x || c[0].y >= c[1].y) return false;
        const float w = static_cast<float>(quad.texture->Width()), h = static_cast<float>(quad.texture->Height());
        const Rect& uv = quad.uv;
        // A negative uv width or height means a mirrored picture. The source rectangle needs
        // ordered edges, so the sign is dropped here and comes back as a flip flag below.
        const float u0 = std::min(uv.x, uv.x + uv.width), u1 = std::max(uv.x, uv.x + uv.width);
        const float v0 = std::min(uv.y, uv.y + uv.height), v1 = std::max(uv.y, uv.y + uv.height);
        // With a 64 × 64 texture and uv {0.25, 0.5, 0.5, 0.25}, v1 is 0.75 and the source is x 16,
        // y 16, 32 wide, 16 high. At least one texel is taken, so a very thin uv range still
        // yields a colour.
        const SDL_Rect source{static_cast<int>(std::lround(u0 * w)), static_cast<int>(std::lround((1.0f - v1) * h)),
                              std::max(1, static_cast<int>(std::lround((u1 - u0) * w))), std::max(1, static_cast<int>(std::lround((v1 - v0) * h)))};
        // Edges on whole pixels, so that the quads of a sliced picture meet without a seam.
        const float left = std::round(c[0].x), right = std::round(c[3].x);
        const float top = std::round(static_cast<float>(targetHeight) - c[1].y), bottom = std::round(static_cast<float>(targetHeight) - c[0].y);
        // The quad rounds to no pixels at all. Returning false here would send it down the
        // triangle path that this copy is there to avoid.
        if (right <= left || bottom <= top) return true;
        const SDL_FRect target{left, top, right - left, bottom - top};
        const int flip = (uv.width < 0.0f ? SDL_FLIP_HORIZONTAL : 0) | (uv.height < 0.0f ? SDL_FLIP_VERTICAL : 0);
        const SDL_Color tint = engine::ToSdl(quad.color);
        SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(texture, tint.a);
        SDL_RenderCopyExF(renderer, texture, &source, &target, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
        // The tint is a property of the cached texture, not of this one copy, so it is set back to
        // neutral to leave no trace of this quad on it.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        return true;
    }
};

SdlRenderer::SdlRenderer(std::unique_ptr<Impl> impl) : impl(std::move(impl)) {}
SdlRenderer::~SdlRenderer() = default;

std::unique_ptr<SdlRenderer> SdlRenderer::ForWindow(void* sdlWindow, bool vsync) {
    auto* window = static_cast<SDL_Window*>(sdlWindow);
    Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
    // Falls back to SDL's software renderer when no accelerated one can be made; vertical sync is
    // not requested there.
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) {
        Logger::Error(std::string("could not create a renderer: ") + SDL_GetError());
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->renderer = renderer;
    // The constructor is private, so make_unique cannot reach it.
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(std::move(impl)));
}

std::unique_ptr<SdlRenderer> SdlRenderer::Software(int32_t width, int32_t height) {
    if (width <= 0 || height <= 0) return nullptr;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    // Without a surface no renderer is attempted, so one check covers both failures. The surface
    // is still owned here until Impl takes it over, hence the explicit free on the error path.
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        Logger::Error(std::string("could not create a software renderer: ") + SDL_GetError());
        if (surface) SDL_FreeSurface(surface);
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->renderer = renderer;
    impl->surface = surface;
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(std::move(impl)));
}

void SdlRenderer::OutputSize(int32_t& width, int32_t& height) const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(impl->renderer, &w, &h);
    width = w;
    height = h;
}

void SdlRenderer::BeginFrame(int32_t width, int32_t height, Color clear) {
    ++impl->frame;
    const int32_t vsync = QualitySettings::vSyncCount();
    // A negative count leaves the renderer alone, an unchanged one costs no call, and a software
    // surface has no display to wait for.
    if (vsync >= 0 && vsync != impl->vsync && !impl->surface) {
        if (SDL_RenderSetVSync(impl->renderer, vsync > 0 ? 1 : 0) != 0)
            Logger::Warning(std::string("vertical sync could not be changed: ") + SDL_GetError());
        // Remembered even when the change failed, so that an unsupported setting warns once and
        // not in every frame.
        impl->vsync = vsync;
    }
    // The screen must be the target before the clip is lifted and the clear is done, since both
    // act on the current target.
    SDL_SetRenderTarget(impl->renderer, nullptr);
    SetSize(width, height);
    ClearClips();
    impl->targetHeight = height;
    SDL_RenderSetClipRect(impl->renderer, nullptr);
    SDL_Color c = ToSdl(clear);
    // Governs geometry without a texture, so that translucent plain colours blend; textures carry
    // their own blend mode, set in Get.
    SDL_SetRenderDrawBlendMode(impl->renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(impl->renderer, c.r, c.g, c.b, c.a);
    SDL_RenderClear(impl->renderer);
}

void SdlRenderer::EndFrame() {
    SDL_SetRenderTarget(impl->renderer, nullptr);
    // A software surface has no window to present to; its pixels are fetched through ReadPixels.
    if (!impl->surface) SDL_RenderPresent(impl->renderer);
    if (impl->frame % 60 == 0) impl->FreeIdle();
}

void SdlRenderer::DrawQuad(const Quad& quad) {
    SDL_Texture* texture = impl->Get(quad.texture);
    // Separates the two meanings of a null upload: a picture that is not ready is skipped, while a
    // quad without a texture goes on and is drawn in its plain colour.
    if (quad.texture && !texture) return;
    const Rect& uv = quad.uv;
    const Vector2 uvs[4] = {{uv.x, uv.y}, {uv.x, uv.y + uv.height}, {uv.x + uv.width, uv.y + uv.height}, {uv.x + uv.width, uv.y}};
    SDL_Vertex vertices[4];
    if (impl->CopyUpright(texture, quad)) return;
    for (int i = 0; i < 4; ++i) vertices[i] = impl->ToSdl(quad.corners[i], uvs[i], quad.color);
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(impl->renderer, texture, vertices, 4, kIndices, 6);
}

void SdlRenderer::DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                                std::span<const int32_t> indices, int32_t) {
    SDL_Texture* sdlTexture = impl->Get(texture);
    if (texture && !sdlTexture) return;
    // An upright textured quad of two triangles, as a picture with an effect draws, is copied as DrawQuad's is.
    static constexpr int32_t kQuadIndices[6] = {0, 1, 2, 0, 2, 3};
    // Comparing both ranges by their ends also compares their lengths, so an empty or longer index
    // list does not match.
    if (vertices.size() == 4 && std::equal(indices.begin(), indices.end(), std::begin(kQuadIndices), std::end(kQuadIndices))) {
        const Vertex& a = vertices[0];
        const Vertex& c = vertices[2];
        // A copy takes a single tint, so a colour gradient across the corners has to stay with the
        // triangles.
        const bool sameColour = std::all_of(vertices.begin(), vertices.end(), [&a](const Vertex& v) {
            return v.color.r == a.color.r && v.color.g == a.color.g && v.color.b == a.color.b && v.color.a == a.color.a;
        });
        const bool uvUpright = vertices[1].uv.x == a.uv.x && vertices[1].uv.y == c.uv.y && vertices[3].uv.x == c.uv.x && vertices[3].uv.y == a.uv.y;
        if (sameColour && uvUpright) {
            Quad quad;
            quad.texture = texture;
            for (int i = 0; i < 4; ++i) quad.corners[i] = vertices[static_cast<std::size_t>(i)].position;
            // The differences may be negative and are meant to be: u running from 1 to 0 gives a
            // width of -1, which CopyUpright draws flipped.
            quad.uv = {a.uv.x, a.uv.y, c.uv.x - a.uv.x, c.uv.y - a.uv.y};
            quad.color = a.color;
            if (impl->CopyUpright(sdlTexture, quad)) return;
        }
    }
    impl->vertices.clear();
    for (const Vertex& v : vertices) impl->vertices.push_back(impl->ToSdl(v.position, v.uv, v.color));
    for (int32_t index : indices)
        if (index < 0 || static_cast<std::size_t>(index) >= vertices.size()) return;  // refuse, do not read past the list
    // With no indices SDL takes the vertices in order, three to a triangle.
    SDL_RenderGeometry(impl->renderer, sdlTexture, impl->vertices.data(), static_cast<int>(impl->vertices.size()),
                       indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
}

void SdlRenderer::SetTarget(Texture* target, Color clear) {
    SDL_Texture* sdlTarget = target ? impl->Get(target) : nullptr;
    if (target && !sdlTarget) return;
    SDL_SetRenderTarget(impl->renderer, sdlTarget);
    ClearClips();
    SDL_RenderSetClipRect(impl->renderer, nullptr);
    // Height() is still the screen's size from BeginFrame, as switching targets does not change
    // it.
    impl->targetHeight = target ? target->Height() : Height();
    // Only a render texture is cleared. Going back to the screen keeps what the frame has already
    // drawn there.
    if (target) {
        SDL_Color c = ToSdl(clear);
        SDL_SetRenderDrawColor(impl->renderer, c.r, c.g, c.b, c.a);
        SDL_RenderClear(impl->renderer);
    }
}

void SdlRenderer::ApplyClip(const std::optional<Rect>& clip) {
    if (!clip) {
        SDL_RenderSetClipRect(impl->renderer, nullptr);
        return;
    }
    // Edges are rounded rather than sizes, so neighbouring clips share their border pixel line. On
    // a target 720 high, a clip at y 100 with height 50 runs from row 570 to row 620.
    int x0 = static_cast<int>(std::lround(clip->x));
    int x1 = static_cast<int>(std::lround(clip->x + clip->width));
    int top = static_cast<int>(std::lround(static_cast<float>(impl->targetHeight) - (clip->y + clip->height)));
    int bottom = static_cast<int>(std::lround(static_cast<float>(impl->targetHeight) - clip->y));
    // An empty clip must still clip everything, and SDL reads a zero-sized rect as "no clip".
    SDL_Rect rect{x0, top, std::max(x1 - x0, 0), std::max(bottom - top, 0)};
    if (rect.w == 0 || rect.h == 0) rect = {-10, -10, 1, 1};
    SDL_RenderSetClipRect(impl->renderer, &rect);
}

// Leaves the screen as the current target, whatever was set before. The buffer is resized to four
// bytes per pixel without padding, so 1280 × 720 takes 3,686,400 bytes.
bool SdlRenderer::ReadPixels(std::vector<uint8_t>& rgba, int32_t& width, int32_t& height) {
    SDL_SetRenderTarget(impl->renderer, nullptr);
    OutputSize(width, height);
    rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    if (SDL_RenderReadPixels(impl->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), width * 4) != 0) {
        Logger::Error(std::string("could not read the screen: ") + SDL_GetError());
        return false;
    }
    return true;
}

bool SdlRenderer::SavePng(const std::string& path) {
    std::vector<uint8_t> pixels;
    int32_t w = 0, h = 0;
    if (!ReadPixels(pixels, w, h)) return false;
    // The surface only borrows the pixel buffer, which therefore has to outlive it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    bool ok = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) Logger::Error("could not write the screenshot " + path + ": " + IMG_GetError());
    if (surface) SDL_FreeSurface(surface);
    return ok;
}

void SdlRenderer::SetVsync(bool on) { SDL_RenderSetVSync(impl->renderer, on ? 1 : 0); }

}  // namespace engine
