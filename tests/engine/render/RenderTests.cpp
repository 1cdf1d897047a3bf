/*
 * Draws small scenes with SDL's software renderer and reads the pixels back, so that placement,
 * clipping, blending and render targets are judged by the resulting colours. Where the commands
 * matter more than the pixels, a recording renderer takes the renderer's place and the tests
 * inspect what it stored. The remaining tests cover what feeds the renderers: decoding and
 * refusing pictures, cutting sprites from textures, and the placeholder for a missing sprite.
 * Drawing tests begin a frame, draw, then read back, and coordinates count from the bottom left
 * throughout. Refusals are checked by the lines they log as well as by the empty result.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Logger.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SurfacePixels.h"
#include "engine/render/Texture.h"
#include "support/HostileMedia.h"
#include "support/TestFolders.h"

using namespace engine;

namespace {

// Corners run from the bottom left up and round: (4, 2, 4, 2) gives (4,2), (4,4), (8,4), (8,2).
// The quad holds a plain pointer, so the texture must live until the quad is drawn.
Quad RectQuad(float x, float y, float w, float h, Color color, const Texture* texture = nullptr) {
    Quad quad;
    quad.texture = texture;
    quad.corners[0] = {x, y};
    quad.corners[1] = {x, y + h};
    quad.corners[2] = {x + w, y + h};
    quad.corners[3] = {x + w, y};
    quad.color = color;
    return quad;
}

// A file that cannot be opened gives an empty vector, not an error.
std::vector<uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Row 0 is the bottom one. The default tolerance of 0.02 allows about 5 steps of 255 in each
// channel, enough for rounding while blending. The trace names the pixel, as many checks share
// these lines.
void ExpectPixel(const Texture& texture, int32_t x, int32_t y, Color expected, float tolerance = 0.02f) {
    Color c = texture.GetPixel(x, y);
    SCOPED_TRACE(testing::Message() << "pixel " << x << "," << y);
    EXPECT_NEAR(c.r, expected.r, tolerance);
    EXPECT_NEAR(c.g, expected.g, tolerance);
    EXPECT_NEAR(c.b, expected.b, tolerance);
    EXPECT_NEAR(c.a, expected.a, tolerance);
}

// Collects the lines of all levels for as long as it lives. The sink holds `this`, so the object
// has to stay where it was built, and the destructor takes the sink away before `lines` goes.
class LogCapture {
public:
    LogCapture() {
        Logger::SetSink([this](LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    ~LogCapture() { Logger::SetSink({}); }
    std::vector<std::string> lines;
};

}  // namespace

// Goes the whole way through a saved PNG and back, so a flip in drawing, saving or loading would
// show. The two black corners matter as much as the coloured ones: with y turned over, red would
// appear at (1, 3) instead of (1, 0).
TEST(RenderSoftware, QuadsLandWhereScreenCoordinatesSayWithYUp) {
    auto renderer = SdlRenderer::Software(8, 4);
    ASSERT_TRUE(renderer);
    renderer->BeginFrame(8, 4, Color::Black());
    renderer->DrawQuad(RectQuad(0, 0, 4, 2, Color::FromBytes(255, 0, 0)));    // bottom left
    renderer->DrawQuad(RectQuad(4, 2, 4, 2, Color::FromBytes(0, 0, 255)));    // top right
    renderer->EndFrame();
    std::string path = tests::TestFolders::Root() + "/quads.png";
    ASSERT_TRUE(renderer->SavePng(path));

    auto decoded = Texture::Load(path);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->Width(), 8);
    EXPECT_EQ(decoded->Height(), 4);
    ExpectPixel(*decoded, 1, 0, Color::FromBytes(255, 0, 0));
    ExpectPixel(*decoded, 6, 3, Color::FromBytes(0, 0, 255));
    ExpectPixel(*decoded, 6, 0, Color::Black());
    ExpectPixel(*decoded, 1, 3, Color::Black());
}

TEST(RenderSoftware, ClipKeepsDrawingInsideTheRectangle) {
    auto renderer = SdlRenderer::Software(8, 8);
    ASSERT_TRUE(renderer);
    renderer->BeginFrame(8, 8, Color::Black());
    // This clip covers x 0 to 4 and the nested one y 4 to 8; a nested clip narrows the one around
    // it and does not replace it.
    renderer->PushClip({0, 0, 4, 8});
    renderer->PushClip({0, 4, 8, 4});  // nested: only the top-left quarter remains
    renderer->DrawQuad(RectQuad(0, 0, 8, 8, Color::White()));
    // Each push needs its pop: with one clip left, the green quad at x 6 to 8 would be cut away.
    renderer->PopClip();
    renderer->PopClip();
    renderer->DrawQuad(RectQuad(6, 0, 2, 2, Color::FromBytes(0, 255, 0)));  // unclipped again
    std::vector<uint8_t> pixels;
    int32_t w = 0, h = 0;
    ASSERT_TRUE(renderer->ReadPixels(pixels, w, h));
    auto texture = Texture::FromPixels(w, h, pixels);
    ASSERT_TRUE(texture);
    ExpectPixel(*texture, 1, 6, Color::White());
    // (6, 6) lies inside the second clip alone and (1, 1) inside the first alone, so the two black
    // pixels show that both clips held.
    ExpectPixel(*texture, 6, 6, Color::Black());
    ExpectPixel(*texture, 1, 1, Color::Black());
    ExpectPixel(*texture, 7, 0, Color::FromBytes(0, 255, 0));
}

TEST(RenderSoftware, TexturedQuadTintsAndBlendsAlpha) {
    // White on the left half, half-transparent white on the right; tinted red. (SDL's software
    // geometry samples textures of a texel or two wrongly, so the texture is not tiny.)
    std::vector<uint8_t> rgba(16 * 16 * 4, 255);
    // Sets the alpha bytes of the right half: pixel (8, 0) starts at byte 32 and its alpha is byte
    // 35.
    for (int y = 0; y < 16; ++y)
        for (int x = 8; x < 16; ++x) rgba[static_cast<std::size_t>(y * 16 + x) * 4 + 3] = 128;
    auto texture = Texture::FromPixels(16, 16, rgba, "halves");
    ASSERT_TRUE(texture);
    // Point sampling keeps the two halves from mixing at their seam.
    texture->filterMode = FilterMode::Point;
    auto renderer = SdlRenderer::Software(4, 2);
    renderer->BeginFrame(4, 2, Color::Black());
    // Sixteen texels fall on four pixels, so pixel 0 samples the opaque half and pixel 3 the
    // half-transparent one.
    renderer->DrawQuad(RectQuad(0, 0, 4, 2, Color::FromBytes(255, 0, 0), texture.get()));
    std::vector<uint8_t> pixels;
    int32_t w = 0, h = 0;
    ASSERT_TRUE(renderer->ReadPixels(pixels, w, h));
    auto shot = Texture::FromPixels(w, h, pixels);
    ExpectPixel(*shot, 0, 0, Color::FromBytes(255, 0, 0));
    // Tint times texture gives full red at alpha 128/255; over black that leaves about 0.5 red.
    // The wider tolerance leaves room for the rounding of tint and blend together.
    ExpectPixel(*shot, 3, 0, Color::FromBytes(128, 0, 0), 0.03f);
}

// A picture the size of the screen drawn as two triangles, as a picture with an effect is: the software
// back end reads past such a texture in its triangles, so the quad is drawn as the copy it is.
TEST(RenderSoftware, AScreenSizedPictureAsTwoTrianglesIsDrawnWhole) {
    std::vector<uint8_t> rgba(1280 * 720 * 4, 255);
    // Clears the blue byte of each pixel, so that yellow differs from both the black background
    // and the white tint.
    for (std::size_t i = 0; i < rgba.size(); i += 4) rgba[i + 2] = 0;  // yellow
    auto texture = Texture::FromPixels(1280, 720, rgba, "screen");
    ASSERT_TRUE(texture);
    auto renderer = SdlRenderer::Software(1280, 720);
    renderer->BeginFrame(1280, 720, Color::Black());
    const Color tint = Color::FromBytes(255, 255, 255, 255);
    // Positions and texture coordinates grow together, v from 0 at the bottom to 1 at the top, and
    // the corners meet the screen's exactly. The indices below split the rectangle along the
    // diagonal from corner 0 to corner 2.
    const Vertex vertices[4] = {{{0, 0}, {0, 0}, tint}, {{0, 720}, {0, 1}, tint}, {{1280, 720}, {1, 1}, tint}, {{1280, 0}, {1, 0}, tint}};
    const int32_t indices[6] = {0, 1, 2, 0, 2, 3};
    renderer->DrawTriangles(texture.get(), vertices, indices, 0);
    std::vector<uint8_t> pixels;
    int32_t w = 0, h = 0;
    ASSERT_TRUE(renderer->ReadPixels(pixels, w, h));
    auto shot = Texture::FromPixels(w, h, pixels);
    // The four corners show that the picture reaches all edges, and the middle pixel lies on the
    // diagonal where the triangles meet, where a gap would show.
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{1279, 0}, std::pair{640, 360}, std::pair{0, 719}, std::pair{1279, 719}})
        ExpectPixel(*shot, x, y, Color::FromBytes(255, 255, 0));
}

TEST(RenderSoftware, RenderTextureTargetIsDrawnThenSampled) {
    // The renderer is given a plain pointer to the target, so the test has to hold it until the
    // drawing is done.
    auto target = Texture::CreateRenderTexture(2, 2, "target");
    auto renderer = SdlRenderer::Software(4, 4);
    renderer->BeginFrame(4, 4, Color::Black());
    // Nothing is drawn into the target: setting it clears it to blue, and that alone must show up
    // when it is sampled. Going back to null makes the screen the target again, which has to come
    // before the quad that samples the texture.
    renderer->SetTarget(target.get(), Color::FromBytes(0, 0, 255));
    renderer->SetTarget(nullptr, Color::Black());
    renderer->DrawQuad(RectQuad(0, 0, 2, 2, Color::White(), target.get()));
    std::vector<uint8_t> pixels;
    int32_t w = 0, h = 0;
    ASSERT_TRUE(renderer->ReadPixels(pixels, w, h));
    auto shot = Texture::FromPixels(w, h, pixels);
    ExpectPixel(*shot, 0, 0, Color::FromBytes(0, 0, 255));
    ExpectPixel(*shot, 3, 3, Color::Black());

    // A released target can still be resized and reports the new size.
    target->Release();
    EXPECT_FALSE(target->IsCreated());
    target->Resize(8, 4);
    EXPECT_EQ(target->Width(), 8);
    EXPECT_EQ(target->Height(), 4);
}

TEST(RenderTexture, DecodesJpegAndRefusesGarbage) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_TRUE(surface);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, 200, 0, 255));
    std::string path = tests::TestFolders::Root() + "/green.jpg";
    // IMG_SaveJPG returns 0 on success. JPEG loses a little even at quality 95, so the colour is
    // compared below within 0.05, about 13 steps of 255.
    ASSERT_EQ(IMG_SaveJPG(surface, path.c_str(), 95), 0);
    SDL_FreeSurface(surface);
    auto bytes = ReadFile(path);
    auto jpeg = Texture::Decode(bytes, "green");
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(jpeg->Width(), 16);
    ExpectPixel(*jpeg, 8, 8, Color::FromBytes(0, 200, 0), 0.05f);

    // Starts after the good picture, so the four lines counted below belong to the four refusals,
    // one each.
    LogCapture logs;
    const std::vector<uint8_t> garbage = {1, 2, 3, 4, 5};
    EXPECT_FALSE(Texture::Decode(garbage, "junk"));
    EXPECT_FALSE(Texture::Decode({}, "empty"));
    // Three bytes where 2 x 2 RGBA pixels need 16: the size of the data must match the sides.
    EXPECT_FALSE(Texture::FromPixels(2, 2, std::vector<uint8_t>(3)));
    EXPECT_FALSE(Texture::Load(tests::TestFolders::Root() + "/absent.png"));
    EXPECT_EQ(logs.lines.size(), 4u);
}

// A picture is decoded only as a PNG or JPEG whose header states a size within the bounds: the decoder would
// reserve what the header asks before reading any pixel.
TEST(RenderTexture, RefusesPicturesOfOtherFormatsOrPastTheBoundsBeforeDecoding) {
    using namespace tests::media;
    struct Case {
        const char* what;
        std::string bytes;
    };
    // The sizes in brackets are width x height x 4 bytes: 60,000 x 60,000 x 4 = 14.4 billion. The
    // picture one pixel too wide has a height of 1, so its area is tiny and its side alone is past
    // the bound; with both sides at the widest, no single side is. The cut at 20 bytes leaves
    // signature, chunk length, chunk type and width (8 + 4 + 4 + 4), but no height.
    const Case cases[] = {
        {"a PNG of 60,000 x 60,000 (14.4 GB)", PngOfSize(60000, 60000)},
        {"a JPEG of 24,300 x 24,300 (2.36 GB)", JpegOfSize(24300, 24300)},
        {"a PNG a pixel wider than a side may be", PngOfSize(PictureHeader::MaxSide + 1, 1)},
        {"a PNG of the widest sides", PngOfSize(PictureHeader::MaxSide, PictureHeader::MaxSide)},
        {"a PNG of no width", PngOfSize(0, 5)},
        {"a JPEG of no height", JpegOfSize(5, 0)},
        {"a GIF of 65,535 x 65,535", HugeGif()},
        {"a layered image of 60,000 x 60,000", HugeXcf()},
        {"a PNG cut inside its header", PngOfSize(4, 4).substr(0, 20)},
        {"a JPEG without a frame header", std::string("\xFF\xD8\xFF\xD9", 4)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Made anew for each case, so the count of one line holds for this picture alone.
        LogCapture logs;
        const std::vector<uint8_t> bytes(c.bytes.begin(), c.bytes.end());
        EXPECT_FALSE(Texture::Decode(bytes, "hostile"));
        EXPECT_EQ(logs.lines.size(), 1u);
    }
    // Within the bounds the header passes, and the decoder finds the data it lacks.
    const std::string largest = PngOfSize(4096, 4096);
    // Just the header is read here, so no pixel memory is needed. Decoded, 4096 x 4096 at four
    // bytes a pixel would take 64 MB.
    const auto header = ReadPictureHeader(std::vector<uint8_t>(largest.begin(), largest.end()));
    ASSERT_TRUE(header);
    EXPECT_TRUE(header->Fits());
    EXPECT_EQ(header->format, PictureFormat::Png);
    EXPECT_EQ(header->width, 4096u);
}

// A side of 0 is legal to SDL, which creates the surface without pixel memory. TakeSurfacePixels
// therefore has to report failure for it, even though the surface itself is not null.
TEST(RenderTexture, ASurfaceOfNoPixelsGivesNone) {
    for (const auto& [w, h] : {std::pair{0, 4}, std::pair{4, 0}}) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_TRUE(surface);
        std::vector<uint8_t> pixels;
        int32_t width = -1, height = -1;
        EXPECT_FALSE(TakeSurfacePixels(surface, pixels, width, height));
    }
}

TEST(RenderSprite, RectPivotBorderAndUnits) {
    auto texture = Texture::FromPixels(200, 100, std::vector<uint8_t>(200 * 100 * 4, 255));
    auto whole = Sprite::Create(texture);
    EXPECT_EQ(whole->Rect(), (Rect{0, 0, 200, 100}));
    // 200 pixels at 100 to the unit are 2 units; the height of 100 makes 1.
    EXPECT_EQ(whole->Bounds().x, 2.0f);  // 100 pixels per unit
    EXPECT_EQ(whole->Bounds().y, 1.0f);

    // Asks for x 150 to 250 and y 50 to 150 of a 200 x 100 texture, so what is left is 50 x 50.
    // The texture rectangle follows from the clipped part: 150/200, 50/100, 50/200, 50/100. At 50
    // pixels to the unit its bounds are 1 wide, where the size asked for would have given 2.
    auto part = Sprite::Create(texture, {150, 50, 100, 100}, {0, 1}, 50, {4, 5, 6, 7}, "part");
    EXPECT_EQ(part->Rect(), (Rect{150, 50, 50, 50}));  // clipped to the texture
    EXPECT_EQ(part->UvRect(), (Rect{0.75f, 0.5f, 0.25f, 0.5f}));
    EXPECT_EQ(part->Bounds().x, 1.0f);
    EXPECT_EQ(part->Pivot(), (Vector2{0, 1}));
    EXPECT_EQ(part->Border(), (SpriteBorder{4, 5, 6, 7}));
    // Without a texture there is no sprite, and the caller gets null.
    EXPECT_FALSE(Sprite::Create(nullptr));
}

TEST(RenderSprite, MissingSpritesShowAPlaceholderAndLogOncePerName) {
    LogCapture logs;
    SpriteAtlas atlas;
    auto texture = Texture::FromPixels(4, 4, std::vector<uint8_t>(64, 255));
    atlas.Add(Sprite::Create(texture, {0, 0, 2, 2}, {0.5f, 0.5f}, 100, {}, "dot"));
    EXPECT_FALSE(atlas.GetSprite("dot")->IsPlaceholder());
    // A missing name gives a sprite that can be drawn, not null, so a caller tells it apart by
    // IsPlaceholder.
    auto missing = atlas.GetSprite("ghost");
    ASSERT_TRUE(missing);
    EXPECT_TRUE(missing->IsPlaceholder());
    // The second request for "ghost" logs nothing more, while "other" is a new name and does: two
    // lines for three requests.
    atlas.GetSprite("ghost");
    atlas.GetSprite("other");
    ASSERT_EQ(logs.lines.size(), 2u);
    EXPECT_NE(logs.lines[0].find("ghost"), std::string::npos);
    // The placeholder is loud: magenta.
    EXPECT_EQ(missing->GetTexture()->GetPixel(0, 15), Color::FromBytes(255, 0, 255));
}

TEST(RenderRecording, KeepsCommandsClipsTargetsAndTriangles) {
    RecordingRenderer recorder;
    auto target = Texture::CreateRenderTexture(4, 4);
    recorder.BeginFrame(100, 50, Color::Black());
    recorder.DrawQuad(RectQuad(0, 0, 10, 10, Color::White()));
    recorder.PushClip({0, 0, 50, 50});
    // Recorded as the overlap with the clip before it: 0 to 50 and 25 to 75 share 25 to 50, which
    // is {25, 25, 25, 25}.
    recorder.PushClip({25, 25, 50, 50});
    const Vertex vertices[3] = {{{0, 0}, {0, 0}, Color::White()}, {{1, 0}, {1, 0}, Color::White()}, {{0, 1}, {0, 1}, Color::White()}};
    const int32_t indices[3] = {0, 1, 2};
    // The 7 is the number by which CommandsFrom finds this command again below.
    recorder.DrawTriangles(nullptr, vertices, indices, 7);
    // Removes one of the two clips. The outer one is still in force when the target changes, so
    // the last quad is recorded without a clip because of the new target and not because the clips
    // had run out.
    recorder.PopClip();
    recorder.SetTarget(target.get(), Color::Clear());
    recorder.DrawQuad(RectQuad(0, 0, 1, 1, Color::White()));
    recorder.EndFrame();

    const auto& commands = recorder.Commands();
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_FALSE(commands[0].clip);
    EXPECT_EQ(commands[1].kind, RecordingRenderer::Command::Kind::Triangles);
    ASSERT_TRUE(commands[1].clip);
    EXPECT_EQ(*commands[1].clip, (Rect{25, 25, 25, 25}));
    EXPECT_EQ(commands[1].vertexCount, 3);
    // The three vertices are the triangle's; quads add none to this list.
    EXPECT_EQ(recorder.Vertices().size(), 3u);
    EXPECT_EQ(recorder.CommandsFrom(7).size(), 1u);
    EXPECT_EQ(commands[2].target, target.get());
    EXPECT_FALSE(commands[2].clip);  // a new target starts unclipped
    EXPECT_EQ(recorder.FrameCount(), 1);

    // A new frame drops the commands of the one before, so they have to be read before the next
    // BeginFrame.
    recorder.BeginFrame(100, 50, Color::Black());
    EXPECT_TRUE(recorder.Commands().empty());
}

// A plane leaning away is drawn as strips whose edges are spaced by depth, while the texture is
// split evenly among them. Without that the far half would take up as much of the screen as the
// near half.
TEST(RenderPerspective, StripEdgesFollowDepthAndTextureRowsStayEven) {
    RecordingRenderer recorder;
    recorder.BeginFrame(100, 100, Color::Black());
    PerspectiveQuad quad;
    quad.corners[0] = {0, 0};
    quad.corners[1] = {30, 90};
    quad.corners[2] = {60, 90};
    quad.corners[3] = {90, 0};
    // Corners 1 and 2 form the far edge at y 90; corners 0 and 3, the near edge at y 0, keep their
    // depth.
    quad.depths[1] = quad.depths[2] = 2;  // the far edge is twice as deep
    quad.strips = 4;
    DrawPerspective(recorder, quad);
    ASSERT_EQ(recorder.Commands().size(), 1u);
    const auto& command = recorder.Commands()[0];
    // Four strips have five edges of two vertices each, and each strip is two triangles of three
    // indices.
    EXPECT_EQ(command.vertexCount, 10);
    EXPECT_EQ(command.indexCount, 4 * 6);
    // Vertices come in pairs, one for each edge from the near one up, so edge 2 of 0 to 4 starts
    // at index 4.
    const Vertex& middleLeft = recorder.Vertices()[4];  // halfway up the plane
    // The plane's middle is seen two thirds of the way up: its far half is drawn smaller.
    EXPECT_NEAR(middleLeft.position.x, 20, 1e-4f);
    // Corners weigh in by depth: (1 x 0 + 2 x 90) / 3 = 60, and for x (1 x 0 + 2 x 30) / 3 = 20.
    // The texture coordinate stays at 2/4, the edge's share of the strips.
    EXPECT_NEAR(middleLeft.position.y, 60, 1e-4f);
    EXPECT_NEAR(middleLeft.uv.y, 0.5f, 1e-6f);

    // Equal depths give both edges the same weight, so the middle edge falls at (0 + 90) / 2 = 45.
    quad.depths[1] = quad.depths[2] = 1;  // flat: an even split
    recorder.BeginFrame(100, 100, Color::Black());
    DrawPerspective(recorder, quad);
    EXPECT_NEAR(recorder.Vertices()[4].position.y, 45, 1e-4f);
}
