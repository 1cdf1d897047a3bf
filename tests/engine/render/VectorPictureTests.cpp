/*
 * Feeds SVG text to VectorPicture as bytes and checks the header, sprite, PNG and embedded note
 * that come back. The later tests write such bytes into test folders and load them by name through
 * Content, to see when a PNG rendered beforehand is taken and when the SVG source is rendered
 * instead. Sizes and slices in the source are canvas units while textures and sprite borders count
 * pixels, so many expected values are multiplied by the scale. The screen surface and the picture
 * folder are static state, so tests that change them put them back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Content.h"
#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "engine/core/TestHost.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/VectorPicture.h"
#include "support/TestFolders.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// The span does not own its bytes. A C string argument makes a temporary std::string that dies at
// the end of the full expression, so pass the result straight into a call and do not store it.
std::span<const uint8_t> Bytes(const std::string& text) { return {reinterpret_cast<const uint8_t*>(text.data()), text.size()}; }

// A 40 × 20 picture: a white rounded bar, its left half red, sliced 6 units at each side.
const std::string kBar = R"(<?xml version="1.0"?>
<!-- a bar -->
<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" viewBox="0 0 40 20" data-slice="0 6 0 6">
  <rect x="0" y="0" width="40" height="20" rx="6" fill="#ffffff"/>
  <rect x="0" y="0" width="20" height="20" fill="#ff0000"/>
</svg>
)";

struct HeaderCase {
    const char* text;
    std::optional<VectorPictureHeader> expected;
};

TEST(VectorPicture, TheRootElementGivesTheSizeAndTheSlice) {
    // One slice number covers four sides, and "1 2 3 4" becomes {4, 3, 2, 1} because SpriteBorder
    // starts at the left and ends at the top. Two numbers are refused, and so is a top slice of 21
    // in a picture 20 high. The root's start tag is enough for a header, an svg tag inside a
    // comment is passed over, and strokewidth must not be taken for width.
    const HeaderCase cases[] = {
        {R"(<svg width="40" height="20"></svg>)", VectorPictureHeader{40, 20, {}}},
        {R"(<svg width="40px" height='20.5px' data-slice="4"></svg>)", VectorPictureHeader{40, 20.5f, {4, 4, 4, 4}}},
        // top, right, bottom, left
        {R"(<svg data-slice="1 2 3 4" width="40" height="20"/>)", VectorPictureHeader{40, 20, {4, 3, 2, 1}}},
        {"<?xml version=\"1.0\"?><!-- <svg width=\"1\" height=\"1\"> --><svg\nwidth=\"8\"\theight=\"9\">", VectorPictureHeader{8, 9, {}}},
        {R"(<svg height="20"></svg>)", std::nullopt},
        {R"(<svg width="0" height="20"></svg>)", std::nullopt},
        {R"(<svg width="-4" height="20"></svg>)", std::nullopt},
        {R"(<svg width="4em" height="20"></svg>)", std::nullopt},
        {R"(<svg width="nan" height="20"></svg>)", std::nullopt},
        {R"(<svg strokewidth="3" height="20"></svg>)", std::nullopt},
        {R"(<svgx width="40" height="20"></svgx>)", std::nullopt},
        {R"(<html width="40" height="20"></html>)", std::nullopt},
        {R"(<svg width="40" height="20" data-slice="21 0 0 0"></svg>)", std::nullopt},
        {R"(<svg width="40" height="20" data-slice="1 2"></svg>)", std::nullopt},
        {R"(<svg width="40" height="20" data-slice="-1"></svg>)", std::nullopt},
        {"<svg width=\"40\" height=\"20", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto header = VectorPicture::ReadHeader(Bytes(c.text));
        // Comparing presence first makes the later dereference of c.expected valid: past this
        // line, a header that was read implies one that was expected.
        ASSERT_EQ(header.has_value(), c.expected.has_value());
        if (!header) continue;
        EXPECT_FLOAT_EQ(header->width, c.expected->width);
        EXPECT_FLOAT_EQ(header->height, c.expected->height);
        EXPECT_EQ(header->slice, c.expected->slice);
    }
}

TEST(VectorPicture, TextWithAZeroOrPastTheBoundIsNoPicture) {
    std::string zero = R"(<svg width="4" height="4">)";
    // The zero is appended because a literal holding one would be cut there when converted to
    // std::string. The root tag before it is complete, so the zero alone causes the refusal.
    zero.push_back('\0');
    EXPECT_FALSE(VectorPicture::ReadHeader(Bytes(zero)));
    // The spaces alone reach MaxBytes, so the tags around them push the text past it.
    std::string large = R"(<svg width="4" height="4"><!--)" + std::string(VectorPicture::MaxBytes, ' ') + "--></svg>";
    EXPECT_FALSE(VectorPicture::ReadHeader(Bytes(large)));
    EXPECT_FALSE(VectorPicture::Render(Bytes(large), 1.0f));
}

TEST(VectorPicture, ASpriteKeepsItsCanvasSizeAndSliceAtEveryScale) {
    for (float scale : {1.0f, 1.5f, 2.0f}) {
        SCOPED_TRACE(scale);
        auto sprite = VectorPicture::RenderSprite(Bytes(kBar), scale, "bar");
        ASSERT_TRUE(sprite);
        EXPECT_EQ(sprite->GetTexture()->Width(), static_cast<int32_t>(40 * scale));
        EXPECT_EQ(sprite->GetTexture()->Height(), static_cast<int32_t>(20 * scale));
        // Bounds are in world units and stay 0.4 by 0.2 at each scale, while the border follows
        // the pixels: at 1.5 the texture is 60 by 30 and the side borders are 9.
        EXPECT_FLOAT_EQ(sprite->Bounds().x, 0.4f);
        EXPECT_FLOAT_EQ(sprite->Bounds().y, 0.2f);
        EXPECT_FLOAT_EQ(sprite->Border().left, 6 * scale);
        EXPECT_FLOAT_EQ(sprite->Border().right, 6 * scale);
        EXPECT_FLOAT_EQ(sprite->Border().top, 0.0f);
        // Drawn as it is written: red on the left, white on the right.
        const Texture& texture = *sprite->GetTexture();
        // Both samples lie mid-height in the middle of their half, away from the colour edge and
        // the rounded corners where blending would blur the result. At 1.5 they are pixels (15,
        // 15) and (45, 15). Green tells the halves apart, since red is full in both.
        const Color left = texture.GetPixel(static_cast<int32_t>(10 * scale), static_cast<int32_t>(10 * scale));
        const Color right = texture.GetPixel(static_cast<int32_t>(30 * scale), static_cast<int32_t>(10 * scale));
        EXPECT_NEAR(left.r, 1.0f, 0.02f);
        EXPECT_NEAR(left.g, 0.0f, 0.02f);
        EXPECT_NEAR(right.g, 1.0f, 0.02f);
    }
}

TEST(VectorPicture, APictureThatWouldRenderPastThePictureBoundsIsRefused) {
    const std::string huge = R"(<svg width="5000" height="5000"><rect width="10" height="10"/></svg>)";
    // The header still reads, because the limit belongs to rendering. RenderPng reports the
    // refusal as an empty vector.
    EXPECT_TRUE(VectorPicture::ReadHeader(Bytes(huge)));
    EXPECT_FALSE(VectorPicture::Render(Bytes(huge), 1.0f));
    EXPECT_TRUE(VectorPicture::RenderPng(Bytes(huge), 1.0f).empty());
}

TEST(VectorPicture, TheBuildsPngKeepsTheScaleAndSliceOfItsSource) {
    const std::vector<uint8_t> png = VectorPicture::RenderPng(Bytes(kBar), 1.5f, "bar");
    ASSERT_FALSE(png.empty());
    const auto note = VectorPicture::ReadNote(png);
    ASSERT_TRUE(note);
    EXPECT_FLOAT_EQ(note->scale, 1.5f);
    // The note holds the slice in canvas units. SpriteOf applies the scale later, which gives the
    // border of 6 × 1.5 = 9 below.
    EXPECT_EQ(note->slice, (SpriteBorder{6, 0, 6, 0}));
    // It decodes as any PNG, and as a sprite it has the source's canvas size.
    auto texture = Texture::Decode(png, "bar");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 60);
    auto sprite = VectorPicture::SpriteOf(texture, note, "bar");
    EXPECT_FLOAT_EQ(sprite->Bounds().x, 0.4f);
    EXPECT_FLOAT_EQ(sprite->Border().left, 9.0f);
}

TEST(VectorPicture, APngWithoutANoteOrWithOneThatDoesNotReadIsAPlainPicture) {
    std::vector<uint8_t> png = VectorPicture::RenderPng(Bytes(kBar), 1.0f, "bar");
    ASSERT_FALSE(png.empty());
    const std::string keyword = "scale=";
    // The note is found by its text inside the PNG. The keyword has six characters, so at[6] is
    // the first character of the scale's value, and overwriting it leaves the chunk's length
    // unchanged.
    auto at = std::search(png.begin(), png.end(), keyword.begin(), keyword.end());
    ASSERT_NE(at, png.end());
    // A scale past the bounds, then a note that is not numbers.
    at[6] = '9';
    EXPECT_FALSE(VectorPicture::ReadNote(png));
    at[6] = 'x';
    EXPECT_FALSE(VectorPicture::ReadNote(png));
    // Without a note SpriteOf falls back to no border and the default pixels per unit.
    auto plain = VectorPicture::SpriteOf(Texture::Decode(png, "bar"), VectorPicture::ReadNote(png), "bar");
    ASSERT_TRUE(plain);
    EXPECT_TRUE(plain->Border().IsZero());
    EXPECT_FLOAT_EQ(plain->PixelsPerUnit(), Sprite::kDefaultPixelsPerUnit);
    // Cut short in its chunks.
    png.resize(40);
    // The PNG signature takes 8 bytes and the IHDR chunk 25, so 40 bytes end 7 into the next
    // chunk, before its length and type are complete.
    EXPECT_FALSE(VectorPicture::ReadNote(png));
}

TEST(VectorPicture, TheScaleFollowsTheScreenToTheRenderedScales) {
    struct ScreenCase { int32_t width; int32_t height; float scale; float rendered; };
    // The scales fit a 1280 × 720 canvas with a floor of 1: 900 / 720 = 1.25, and 640 × 360 stays
    // at 1. The rendered scale is then 1, 1.5 or 2, so 1.25 goes up to 1.5 and 4 is held at 2.
    const ScreenCase cases[] = {{1280, 720, 1.0f, 1.0f}, {1920, 1080, 1.5f, 1.5f}, {2340, 1080, 1.5f, 1.5f},
                                {2560, 1440, 2.0f, 2.0f}, {640, 360, 1.0f, 1.0f}, {1600, 900, 1.25f, 1.5f},
                                {5120, 2880, 4.0f, 2.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        Screen::SetSurface(c.width, c.height, 96.0f);
        EXPECT_FLOAT_EQ(VectorPicture::Scale(), c.scale);
        EXPECT_FLOAT_EQ(VectorPicture::RenderedScaleFor(VectorPicture::Scale()), c.rendered);
    }
    Screen::Reset();
}

class VectorPictureContent : public ::testing::Test {
protected:
    void SetUp() override {
        content = tests::TestFolders::Root() + "/content";
        pictures = tests::TestFolders::Root() + "/pictures";
        Content::SetContentFolder(content);
        Application::SetRenderedPicturesPath(pictures);
    }
    // The path outlives the fixture, so tests that run afterwards need the build's own folder
    // back.
    void TearDown() override { Application::SetRenderedPicturesPath(TONVALE_PICTURE_DIR); }
    static void Write(const fs::path& path, std::span<const uint8_t> bytes) {
        fs::create_directories(path.parent_path());
        // Binary mode keeps newline translation from altering PNG bytes. The temporary stream
        // closes at the end of the statement, so the file is complete before a test loads it.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    std::string content;
    std::string pictures;
    TestHost host;
};

TEST_F(VectorPictureContent, ASourceTheBuildDidNotRenderIsRenderedWhenLoaded) {
    Write(fs::path(content) / "sprite/bar.svg", Bytes(kBar));
    auto sprite = Content::LoadResource<Sprite>("sprite/bar");
    ASSERT_TRUE(sprite);
    EXPECT_FLOAT_EQ(sprite->Border().left, 6.0f);
    EXPECT_TRUE(Content::LoadResource<Texture>("sprite/bar"));
}

TEST_F(VectorPictureContent, TheBuildsPictureAtTheScreensScaleComesBeforeTheSource) {
    Write(fs::path(content) / "sprite/bar.svg", Bytes(kBar));
    Screen::SetSurface(1920, 1080, 96.0f);
    Write(fs::path(pictures) / "x1.5/sprite/bar.png", VectorPicture::RenderPng(Bytes(kBar), 1.5f));
    Write(fs::path(pictures) / "x1/sprite/bar.png", VectorPicture::RenderPng(Bytes(kBar), 1.0f));
    auto sprite = Content::LoadResource<Sprite>("sprite/bar");
    // Reset comes before the assertions, since a failed ASSERT leaves the test at once and would
    // leak the surface into later tests.
    Screen::Reset();
    ASSERT_TRUE(sprite);
    // A height of 1080 gives scale 1.5, so the x1.5 folder applies: 40 × 1.5 = 60 pixels, where
    // the x1 picture would have 40.
    EXPECT_EQ(sprite->GetTexture()->Width(), 60);
    EXPECT_FLOAT_EQ(sprite->Bounds().x, 0.4f);
}

TEST_F(VectorPictureContent, ADownloadIsNeverReadAsAnSvg) {
    Write(fs::path(tests::TestFolders::Persistent()) / "content/downloaded.svg", Bytes(kBar));
    auto handle = Content::LoadAssetAsync<Sprite>("downloaded");
    // The load is asynchronous, so a frame has to run before its status is read.
    host.Step();
    EXPECT_EQ(handle.Status(), LoadStatus::Failed);
    // The same picture shipped among the addressables is read.
    Write(fs::path(content) / "addressables/shipped.svg", Bytes(kBar));
    auto shipped = Content::LoadAssetAsync<Sprite>("shipped");
    host.Step();
    EXPECT_EQ(shipped.Status(), LoadStatus::Succeeded);
}

}  // namespace
