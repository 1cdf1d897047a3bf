// The pictures' PNG decoder and the picture cache: kept within its bytes, the least recently used dropped
// first; decoded once for every type that reads a file and for every later load; off the frame, a texture of
// the picture's size that draws nothing until its pixels arrive, even when the screen that asked is gone.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Content.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Logger.h"
#include "engine/core/Screen.h"
#include "engine/core/TestHost.h"
#include "engine/render/PictureCache.h"
#include "engine/render/PngPixels.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SurfacePixels.h"
#include "engine/render/Texture.h"
#include "engine/render/VectorPicture.h"
#include "engine/UiTestKit.h"
#include "engine/ui/Image.h"
#include "support/TestFolders.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Yields an empty vector when the file cannot be opened, so a caller that needs the bytes has to
// check the size.
std::vector<uint8_t> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Creates the parent folders first and truncates, so a shorter file leaves no tail of the older
// one. The stream is a temporary: it closes at the end of its statement, and a load right after
// the call reads the whole file.
void WriteFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(bytes.data()),
                                                                  static_cast<std::streamsize>(bytes.size()));
}

// A picture rendered as the build renders the game's pictures: a rectangle of one colour with a slice.
std::vector<uint8_t> Png(int width, int height, const char* fill) {
    // The slice of 2 comes back as the sprite's border at scale 1, which the tests below read as
    // Border().left == 2.
    const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) +
                            "\" data-slice=\"2\"><rect width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) +
                            "\" fill=\"" + fill + "\"/></svg>";
    return VectorPicture::RenderPng(std::vector<uint8_t>(svg.begin(), svg.end()), 1.0f);
}

// The picture with a byte of its image data changed, so that its checksum no longer holds.
std::vector<uint8_t> WithImageDataChanged(std::vector<uint8_t> png) {
    // The view shares the vector's memory, so it sees the change below and ends with the
    // parameter's lifetime.
    const std::string_view text(reinterpret_cast<const char*>(png.data()), png.size());
    const std::size_t at = text.find("IDAT");
    EXPECT_NE(at, std::string_view::npos);
    // The four letters of the chunk's type end at `at + 3` and its data starts at `at + 4`, so
    // this flips all bits of the third data byte. Lengths and header stay as they were: the
    // picture's size can still be read, and the damage shows when the data is decoded.
    png[at + 6] ^= 0xFF;
    return png;
}

// Pixels written by libpng's own writer in one of its formats; for a colour map, `colours` entries of it.
std::vector<uint8_t> PngOfFormat(png_uint_32 format, int width, int height, int colours = 0) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = format;
    image.colormap_entries = static_cast<png_uint_32>(colours);
    // Counts bytes, not pixels: 33 x 17 takes 561 as colour map indices, 2244 as RGBA and 4488 as
    // 16-bit RGBA.
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    // Indices have to stay below `colours`. Multiplying by 7 reaches all 200 entries of the large
    // palette (i = 29 gives 203 % 200 = 3) and alternates 0 and 1 for two colours. Other formats
    // keep the low byte, so i = 10 gives 372, stored as 116.
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(colours > 0 ? i * 7 % static_cast<std::size_t>(colours) : i * 37 + i / 5);
    // Without colour map entries the size is 0, and the writer below is then given null in place
    // of a map.
    std::vector<uint8_t> colourMap(PNG_IMAGE_COLORMAP_SIZE(image));
    for (std::size_t i = 0; i < colourMap.size(); ++i) colourMap[i] = static_cast<uint8_t>(i * 53 + 11);
    png_alloc_size_t size = 0;
    // With no memory to write to, this call just works out the size the buffer needs. The second
    // call writes, and leaves in `size` the bytes it really used.
    png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, colourMap.empty() ? nullptr : colourMap.data());
    std::vector<uint8_t> png(size);
    EXPECT_TRUE(png_image_write_to_memory(&image, png.data(), &size, 0, pixels.data(), 0, colourMap.empty() ? nullptr : colourMap.data()));
    png.resize(size);
    return png;
}

// What SDL's picture loader makes of the bytes, as RGBA.
std::vector<uint8_t> SdlPixels(const std::vector<uint8_t>& bytes, int32_t& width, int32_t& height) {
    std::vector<uint8_t> rgba;
    // The stream reads straight from `bytes` without a copy, so the vector must outlive it. The
    // PNG loader does not close the stream, hence the close below.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    EXPECT_TRUE(TakeSurfacePixels(IMG_LoadPNG_RW(stream), rgba, width, height));
    SDL_RWclose(stream);
    return rgba;
}

// SDL's loader serves as the reference: size and RGBA bytes must be equal, with no tolerance. The
// kinds differ in channels, depth and palette, which are the conversions to RGBA a decoder can get
// wrong.
TEST(PngPixels, EveryKindOfPngDecodesToThePixelsSdlsLoaderGives) {
    struct Case {
        const char* kind;
        std::vector<uint8_t> png;
    };
    // A width of 33 is no multiple of 8. libpng writes the palette of two colours at one bit a
    // pixel, so each row takes 5 bytes and the last of them holds a single pixel.
    const Case cases[] = {
        {"a picture the build rendered", ReadFile(fs::path(TONVALE_PICTURE_DIR) / "x1.5/sprite/title/logo.png")},
        {"RGBA", PngOfFormat(PNG_FORMAT_RGBA, 33, 17)},
        {"RGB", PngOfFormat(PNG_FORMAT_RGB, 33, 17)},
        {"grey", PngOfFormat(PNG_FORMAT_GRAY, 33, 17)},
        {"grey with alpha", PngOfFormat(PNG_FORMAT_GA, 33, 17)},
        {"16-bit RGBA", PngOfFormat(PNG_FORMAT_LINEAR_RGB_ALPHA, 33, 17)},
        {"a palette with transparent colours", PngOfFormat(PNG_FORMAT_RGBA_COLORMAP, 33, 17, 200)},
        {"a palette of two colours", PngOfFormat(PNG_FORMAT_RGB_COLORMAP, 33, 17, 2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // A picture that could not be read arrives empty and stops the test here, before either
        // decoder sees it. Eight bytes is the length of a PNG's signature.
        ASSERT_GT(c.png.size(), 8u);
        const PicturePixels decoded = DecodePngPixels(c.png);
        ASSERT_EQ(decoded.error, "");
        int32_t width = 0, height = 0;
        const std::vector<uint8_t> expected = SdlPixels(c.png, width, height);
        EXPECT_EQ(decoded.width, width);
        EXPECT_EQ(decoded.height, height);
        EXPECT_EQ(decoded.rgba, expected);
    }
}

// Checks the contract of a failed decode: a reason in `error`, no pixels and a width of 0, so a
// caller can tell failure from any of them. Rows decoded before the damage must not come through.
TEST(PngPixels, ABrokenPngTellsWhyAndGivesNoPixels) {
    const std::vector<uint8_t> whole = Png(20, 10, "#3a7");
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    // The cases fail at different points: the first runs out of data, the second has all its bytes
    // but a wrong checksum, and the last is shorter than a PNG's signature.
    const Case cases[] = {
        {"cut inside its image data", std::vector<uint8_t>(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(whole.size() / 2))},
        {"a byte of its image data changed", WithImageDataChanged(whole)},
        {"no PNG", {'J', 'P', 'E', 'G'}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const PicturePixels decoded = DecodePngPixels(c.bytes);
        EXPECT_NE(decoded.error, "");
        EXPECT_TRUE(decoded.rgba.empty());
        EXPECT_EQ(decoded.width, 0);
    }
}

// Gives each test a content folder with three pictures of equal size and one four times as large.
// Tests read DecodeCount and HeldCount as absolute numbers, so they rely on starting with an empty
// cache.
class PictureCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::path(tests::TestFolders::Root()) / "content";
        Content::SetContentFolder(folder.string());
        // With no folder of rendered pictures set, the pictures written below are the ones to
        // load. TearDown sets the build's folder again for the tests that follow.
        Application::SetRenderedPicturesPath("");
        for (const char* name : {"a", "b", "c"}) WriteFile(folder / "sprite" / (std::string(name) + ".png"), Png(10, 10, "#3a7"));
        WriteFile(folder / "sprite" / "big.png", Png(20, 20, "#f00"));
    }
    void TearDown() override { Application::SetRenderedPicturesPath(TONVALE_PICTURE_DIR); }

    // Asks the cache directly by path, without going through Content, so a test that drops the
    // result leaves the cache as the holder. Gives null when the cache gives no picture.
    std::shared_ptr<Texture> Load(const std::string& name) {
        const auto picture = PictureCache::Load((folder / "sprite" / (name + ".png")).string(), 1.0f, name);
        return picture ? picture->texture : nullptr;
    }

    fs::path folder;
    // As a member it is built before SetUp runs and destroyed after TearDown, so both can use the
    // engine.
    TestHost host;
};

TEST_F(PictureCacheTest, ItKeepsWithinItsBytesAndDropsTheLeastRecentlyUsedFirst) {
    constexpr std::size_t picture = 10 * 10 * 4;
    // 1000 bytes: two pictures of 400 fit, a third would make 1200. The spare 200 shows that the
    // limit is in bytes and need not be a multiple of a picture.
    PictureCache::SetCapacity(2 * picture + picture / 2);
    struct Step {
        const char* load;
        bool decoded;
        int held;
    };
    // Two pictures fit: a third drops the one used longest ago, a load uses a picture anew.
    const Step steps[] = {
        {"a", true, 1}, {"b", true, 2}, {"a", false, 2}, {"c", true, 2}, {"a", false, 2}, {"b", true, 2}, {"c", true, 2}, {"b", false, 2},
        // A picture larger than the whole cache is given but not kept.
        {"big", true, 2}, {"big", true, 2}, {"b", false, 2}, {"c", false, 2},
    };
    int step = 0;
    for (const auto& s : steps) {
        SCOPED_TRACE(testing::Message() << "step " << step++ << ": " << s.load);
        // Compared as a difference, so each step is judged by itself: 0 means the cache had the
        // picture, 1 means the file was decoded.
        const int64_t before = PictureCache::DecodeCount();
        ASSERT_TRUE(Load(s.load));
        EXPECT_EQ(PictureCache::DecodeCount() - before, s.decoded ? 1 : 0);
        EXPECT_EQ(PictureCache::HeldCount(), s.held);
        EXPECT_LE(PictureCache::HeldBytes(), PictureCache::Capacity());
    }
    // A smaller capacity drops at once what no longer fits; none keeps nothing.
    PictureCache::SetCapacity(picture);
    EXPECT_EQ(PictureCache::HeldCount(), 1);
    const int64_t before = PictureCache::DecodeCount();
    EXPECT_TRUE(Load("c"));
    EXPECT_EQ(PictureCache::DecodeCount(), before);
    // Loads still work at capacity 0, but each decodes anew, hence two more decodes for the two
    // loads.
    PictureCache::SetCapacity(0);
    EXPECT_EQ(PictureCache::HeldBytes(), 0u);
    Load("c");
    Load("c");
    EXPECT_EQ(PictureCache::DecodeCount(), before + 2);
}

TEST_F(PictureCacheTest, ItsDefaultCapacityGrowsWithTheScreensPictures) {
    struct Case {
        int32_t width, height;
        std::size_t megabytes;
    };
    // The capacity follows the number of pixels: 1920 x 1080 has 2.25 times those of 1280 x 720,
    // and 64 x 2.25 = 144; 2560 x 1440 has four times as many, giving 256. The shift by 20 turns
    // megabytes into bytes.
    for (const Case& c : {Case{1280, 720, 64}, Case{1920, 1080, 144}, Case{2560, 1440, 256}}) {
        SCOPED_TRACE(c.width);
        Screen::SetSurface(c.width, c.height, 96.0f);
        EXPECT_EQ(PictureCache::Capacity(), c.megabytes << 20);
    }
    Screen::Reset();
    // A capacity set by hand wins over the one worked out from the screen, and a later change of
    // the screen's size must not replace it.
    PictureCache::SetCapacity(1000);
    Screen::SetSurface(1920, 1080, 96.0f);
    EXPECT_EQ(PictureCache::Capacity(), 1000u);
    Screen::Reset();
}

TEST_F(PictureCacheTest, AFileWrittenAgainIsDecodedAgain) {
    const auto first = Load("a");
    ASSERT_TRUE(first);
    EXPECT_EQ(Load("a"), first);
    // The new size, 12 x 8 instead of 10 x 10, tells the new picture from the old. `first` is
    // still held, so its address cannot be reused and comparing the pointers is meaningful.
    WriteFile(folder / "sprite" / "a.png", Png(12, 8, "#00f"));
    const auto second = Load("a");
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->Width(), 12);
    // The new picture takes the old one's place in the cache; the stale one does not stay beside
    // it.
    EXPECT_EQ(PictureCache::HeldCount(), 1);
    fs::remove(folder / "sprite" / "a.png");
    std::vector<std::string> logged;
    // The sink refers to the local `logged`, so it has to be removed before the test returns.
    Logger::SetSink([&](LogLevel, std::string_view line) { logged.emplace_back(line); });
    EXPECT_FALSE(Load("a"));
    Logger::SetSink(nullptr);
    EXPECT_EQ(logged.size(), 1u);
}

// A screen loads its pictures as sprites and textures; a scene switch drops the loaded objects nobody holds.
// Opened again, it decodes nothing.
TEST_F(PictureCacheTest, APictureIsDecodedOnceForEverySpriteAndTextureOfItAndForLaterOpenings) {
    // Each result is dropped at once, so the unload at the end finds nothing outside holding these
    // objects. Six loads of three files must come to three decodes, whatever type asks first.
    const auto open = [] {
        for (const char* key : {"sprite/a", "sprite/b", "sprite/big"}) {
            EXPECT_TRUE(Content::LoadResource<Sprite>(key));
            EXPECT_TRUE(Content::LoadResource<Texture>(key));
        }
        Content::UnloadUnusedAssets();
    };
    open();
    EXPECT_EQ(PictureCache::DecodeCount(), 3);
    const auto sprite = Content::LoadResource<Sprite>("sprite/a");
    // Sprite and texture loads share one object, not two equal copies of the pixels.
    EXPECT_EQ(sprite->GetTexture(), Content::LoadResource<Texture>("sprite/a"));
    EXPECT_FLOAT_EQ(sprite->Border().left, 2.0f);
    open();
    open();
    EXPECT_EQ(PictureCache::DecodeCount(), 3);
}

// Runs the cache with decoding off the frame, so a load returns before the pixels are there and
// the test steps the host until they arrive. The small screen and its canvas let a test look at
// what is really drawn.
class PictureOffFrame : public PictureCacheTest {
protected:
    void SetUp() override {
        PictureCacheTest::SetUp();
        // The window's host decodes off the frame; the test host would decode on it.
        PictureCache::SetDecodeOffFrame(true);
        Screen::SetSurface(64, 32, 96.0f);
        canvas = &uikit::MakeCanvas();
    }
    void TearDown() override {
        Screen::Reset();
        PictureCacheTest::TearDown();
    }

    // The image of the picture over the whole screen.
    Image& Show(const std::string& key) {
        // Far larger than the 64 x 32 screen, so the picture covers the middle pixel that Shown
        // reads.
        Image& image = uikit::MakeImage(*canvas, "Picture", {0, 0}, {4000, 4000});
        image.SetSprite(Content::LoadResource<Sprite>(key));
        return image;
    }
    // The colour the screen shows in its middle.
    Color Shown() {
        // Brings the canvases up to date first, so that the shot shows the image as it is now. The
        // shot is decoded with Texture::Decode, which does not add to DecodeCount: a test can look
        // at the screen and still expect a count of 1.
        Canvas::ForceUpdateCanvases();
        const std::string path = tests::TestFolders::Root() + "/shot.png";
        EXPECT_TRUE(ScreenCapture::CaptureScreenshot(path));
        auto shot = Texture::Decode(ReadFile(path));
        return shot ? shot->GetPixel(shot->Width() / 2, shot->Height() / 2) : Color::Clear();
    }

    GameObject* canvas = nullptr;
};

TEST_F(PictureOffFrame, APictureShowsOnceItsPixelsArriveAndItsSizeIsKnownBefore) {
    WriteFile(folder / "sprite" / "wide.png", Png(20, 10, "#f00"));
    Image& image = Show("sprite/wide");
    const auto texture = image.GetSprite()->GetTexture();
    EXPECT_TRUE(texture->IsPending());
    EXPECT_EQ(texture->Width(), 20);
    EXPECT_EQ(texture->Height(), 10);
    EXPECT_FLOAT_EQ(image.GetSprite()->Border().left, 2.0f);
    EXPECT_EQ(PictureCache::PendingCount(), 1);
    // The picture is pure red, so a red this low means none of it was drawn.
    EXPECT_LT(Shown().r, 0.1f) << "nothing drawn while it decodes";
    // Loaded again meanwhile, it is the same picture, decoded once.
    EXPECT_EQ(Content::LoadResource<Texture>("sprite/wide"), texture);

    // Asserted, since the comparisons below need the pixels. They are checked against a direct
    // decode of the same file, so both ways must agree byte for byte.
    ASSERT_TRUE(host.StepUntil([&] { return !texture->IsPending(); }));
    EXPECT_EQ(PictureCache::PendingCount(), 0);
    EXPECT_EQ(PictureCache::DecodeCount(), 1);
    EXPECT_EQ(texture->Pixels(), Texture::Decode(ReadFile(folder / "sprite" / "wide.png"))->Pixels());
    const Color shown = Shown();
    EXPECT_GT(shown.r, 0.9f);
    EXPECT_LT(shown.g, 0.1f);
}

// The screen that asked for the picture goes before its pixels arrive: with the picture still kept, and with
// nothing holding it any more. Neither crashes, and nothing is left behind.
TEST_F(PictureOffFrame, AScreenGoneBeforeItsPicturesArriveLeavesNothingBehind) {
    std::vector<std::string> errors;
    Logger::SetSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    for (const bool kept : {true, false}) {
        SCOPED_TRACE(kept ? "kept" : "dropped");
        // Starts the round from a count of zero, so that each can expect exactly one decode. The
        // decoding mode and the capacity are set after it.
        PictureCache::Reset();
        PictureCache::SetDecodeOffFrame(true);
        if (!kept) PictureCache::SetCapacity(0);
        Image& image = Show("sprite/a");
        // Held weakly, so the test does not keep the texture alive. Once the image is destroyed
        // and Content has let go, the cache is the last possible owner, and at capacity 0 it keeps
        // nothing.
        std::weak_ptr<Texture> texture = image.GetSprite()->GetTexture();
        DestroyImmediate(&image.GetGameObject());
        Content::UnloadUnusedAssets();
        EXPECT_EQ(texture.expired(), !kept);
        // The pending count must fall to 0 even when the texture is gone; the decode finishes and
        // is counted, but has nowhere to deliver.
        ASSERT_TRUE(host.StepUntil([] { return PictureCache::PendingCount() == 0; }));
        if (kept) EXPECT_FALSE(texture.lock()->IsPending());
        EXPECT_EQ(PictureCache::DecodeCount(), 1);
    }
    Logger::SetSink(nullptr);
    EXPECT_EQ(errors, std::vector<std::string>());
}

TEST_F(PictureOffFrame, APictureThatDoesNotDecodeStaysBlankAndIsTriedAgainLater) {
    WriteFile(folder / "sprite" / "broken.png", WithImageDataChanged(Png(20, 10, "#f00")));
    std::vector<std::string> errors;
    Logger::SetSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    // The load itself succeeds: the damage lies in the image data and comes to light when that is
    // decoded.
    auto texture = Content::LoadResource<Texture>("sprite/broken");
    ASSERT_TRUE(texture);
    // Waits on the pending count, not on the texture: after a failed decode the texture stays
    // pending, so waiting for it to change would not end.
    ASSERT_TRUE(host.StepUntil([] { return PictureCache::PendingCount() == 0; }));
    EXPECT_TRUE(texture->IsPending());
    EXPECT_TRUE(texture->Pixels().empty());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("broken"), std::string::npos) << errors[0];
    // A failure is not kept, which lets the later load try the file again. Failed decodes count
    // too, hence 2 below, with one error for each.
    EXPECT_EQ(PictureCache::HeldCount(), 0);
    // Once nothing shows it, a later load decodes the file again.
    texture.reset();
    Content::UnloadUnusedAssets();
    ASSERT_TRUE(Content::LoadResource<Texture>("sprite/broken"));
    ASSERT_TRUE(host.StepUntil([] { return PictureCache::PendingCount() == 0; }));
    Logger::SetSink(nullptr);
    EXPECT_EQ(PictureCache::DecodeCount(), 2);
    EXPECT_EQ(errors.size(), 2u);
}

}  // namespace
