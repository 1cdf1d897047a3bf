/*
 * Renders small UI scenes through a recording renderer and checks which draw commands the effect
 * components leave behind, with their colours, textures, offsets and order. A test makes an image
 * through the fixture, adds an effect, steps the host to get a frame drawn, then looks up the
 * commands by the image's instance id. Plain images are checked as recoloured quads, while sprites
 * get extra layers drawn from textures derived from their own. Effects that run over time are
 * checked by stepping frames of a set length. Effects register in state shared through
 * UiEffectBase, which the fixture resets after a test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/UiTestKit.h"
#include "engine/anim/UiEffects.h"
#include "engine/core/TestHost.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Mask.h"

using namespace engine;

namespace {

// Compares channel by channel, so a failure shows which channel is off; the tolerance absorbs
// rounding in blended values.
void ExpectColor(Color actual, Color expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
    EXPECT_NEAR(actual.a, expected.a, tolerance);
}

class UiEffectTest : public ::testing::Test {
protected:
    // Runs before the fixture's members are destroyed, so the shared effect state is cleared while
    // the host still exists.
    void TearDown() override { UiEffectBase::Reset(); }

    // A 100 x 100 image at the screen centre.
    Image& MakeImage(Color color = Color::White()) {
        // The first image of a test makes the canvas and later ones share it; until then the
        // pointer is null.
        if (!canvas) canvas = &uikit::MakeCanvas();
        return uikit::MakeImage(*canvas, "Image", {0, 0}, {100, 100}, color);
    }
    // Finds the commands of the last frame that came from the component's object, in drawing
    // order. The pointers lead into the recorder, so fetch them again after another Step instead
    // of keeping them.
    std::vector<const RecordingRenderer::Command*> Drawn(const Component& c) const {
        return host.Recorder().CommandsFrom(c.GetGameObject().InstanceID());
    }
    // The index counts from the command's own first vertex within the recorder's shared list.
    // Nothing checks the range here, so keep it below vertexCount.
    Color VertexColor(const RecordingRenderer::Command& command, int32_t index) const {
        return host.Recorder().Vertices()[command.firstVertex + index].color;
    }
    Vector2 VertexPosition(const RecordingRenderer::Command& command, int32_t index) const {
        return host.Recorder().Vertices()[command.firstVertex + index].position;
    }

    TestHost host;
    GameObject* canvas = nullptr;
};

// Two by one pixels: opaque red and half-transparent blue.
std::shared_ptr<Sprite> TwoPixelSprite() {
    // With alpha 128 on the second pixel, a test can tell whether a derived texture kept the alpha
    // of its source.
    auto texture = Texture::FromPixels(2, 1, {255, 0, 0, 255, 0, 0, 255, 128}, "two");
    return Sprite::Create(texture);
}

}  // namespace

// Checks the same colour sums twice, once through a drawn frame and once by calling Apply, so the
// two ways cannot drift apart.
TEST_F(UiEffectTest, ColourModesAndGreyscaleOnPlainGraphics) {
    struct Case {
        const char* name;
        UiEffect::EffectMode effect;
        float effectFactor;
        UiEffect::ColorMode mode;
        Color effectColor;
        float colorFactor;
        Color image, expected;
    };
    using E = UiEffect::EffectMode;
    using M = UiEffect::ColorMode;
    const Color white = Color::White();
    // Half multiply takes green from 1 halfway to 0, giving 0.5. The flash adds 0.2 + 1 and is
    // capped at 1; subtracting 2 from 1 is held at 0. The fill leaves the image's alpha of 0.8
    // alone. Greyscale weighs green by 0.587, so half grey of pure green has 0.2935 in red and 0.5
    // + 0.2935 = 0.7935 in green. Grey then fill goes from 0.299 halfway to white: 0.6495.
    const Case cases[] = {
        {"multiply", E::None, 1, M::Multiply, {1, 0, 0, 1}, 1, white, {1, 0, 0, 1}},
        {"half multiply", E::None, 1, M::Multiply, {1, 0, 0, 1}, 0.5f, white, {1, 0.5f, 0.5f, 1}},
        {"fill", E::None, 1, M::Fill, {0, 0, 1, 1}, 0.5f, {1, 1, 1, 0.8f}, {0.5f, 0.5f, 1, 0.8f}},
        {"add flash", E::None, 1, M::Add, white, 1, {0.2f, 0.2f, 0.2f, 1}, white},
        {"add", E::None, 1, M::Add, {0.5f, 0, 0, 1}, 1, {0.2f, 0.4f, 0.6f, 1}, {0.7f, 0.4f, 0.6f, 1}},
        {"add off", E::None, 1, M::Add, white, 0, {0.2f, 0.4f, 0.6f, 1}, {0.2f, 0.4f, 0.6f, 1}},
        {"subtract", E::None, 1, M::Subtract, {0.5f, 0.5f, 2, 1}, 1, white, {0.5f, 0.5f, 0, 1}},
        {"greyscale", E::Grayscale, 1, M::Multiply, white, 1, {1, 0, 0, 1}, {0.299f, 0.299f, 0.299f, 1}},
        {"half greyscale", E::Grayscale, 0.5f, M::Multiply, white, 1, {0, 1, 0, 1}, {0.2935f, 0.7935f, 0.2935f, 1}},
        {"grey then fill", E::Grayscale, 1, M::Fill, white, 0.5f, {1, 0, 0, 1}, {0.6495f, 0.6495f, 0.6495f, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& image = MakeImage(c.image);
        auto& effect = image.GetGameObject().AddComponent<UiEffect>();
        effect.effectMode = c.effect;
        effect.effectFactor = c.effectFactor;
        effect.colorMode = c.mode;
        effect.effectColor = c.effectColor;
        effect.colorFactor = c.colorFactor;
        host.Step();
        auto drawn = Drawn(image);
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0]->kind, RecordingRenderer::Command::Kind::Quad);  // a plain quad stays a quad
        ExpectColor(drawn[0]->quad.color, c.expected);
        ExpectColor(effect.Apply(c.image), c.expected);
        // A fresh image per case keeps the effect of one case from acting on the next.
        DestroyImmediate(&image.GetGameObject());
    }
}

// A tint multiplies a sprite's pixels and cannot mix their channels into grey. The image is
// therefore drawn unchanged, and the effect is laid over it in two layers whose alphas carry the
// effect and colour factors.
TEST_F(UiEffectTest, TexturedGraphicsGetOverlaysOfDerivedTextures) {
    auto& image = MakeImage({1, 1, 1, 0.5f});
    image.SetSprite(TwoPixelSprite());
    auto& effect = image.GetGameObject().AddComponent<UiEffect>();
    effect.effectMode = UiEffect::EffectMode::Grayscale;
    effect.effectFactor = 0.5f;
    effect.colorMode = UiEffect::ColorMode::Fill;
    effect.effectColor = {0, 0, 1, 1};
    effect.colorFactor = 0.25f;
    host.Step();
    auto drawn = Drawn(image);
    ASSERT_EQ(drawn.size(), 3u);  // the image, its grey copy, its silhouette
    ExpectColor(drawn[0]->quad.color, {1, 1, 1, 0.5f});
    const Texture* grey = drawn[1]->quad.texture;
    const Texture* silhouette = drawn[2]->quad.texture;
    ASSERT_TRUE(grey && silhouette);
    // Grey weighs the channels: 255 × 0.299 gives 76 for the red pixel and 255 × 0.114 gives 29
    // for the blue one. Both keep their own alpha.
    EXPECT_EQ(grey->GetPixel(0, 0), Color::FromBytes(76, 76, 76, 255));
    EXPECT_EQ(grey->GetPixel(1, 0), Color::FromBytes(29, 29, 29, 128));
    EXPECT_EQ(silhouette->GetPixel(1, 0), Color::FromBytes(255, 255, 255, 128));
    // The image's alpha scales the layers: 0.5 × 0.5 = 0.25 for the grey and 0.5 × 0.25 = 0.125
    // for the fill. The fill colour comes from the vertices, which works because the silhouette is
    // white.
    ExpectColor(VertexColor(*drawn[1], 0), {1, 1, 1, 0.25f});
    ExpectColor(VertexColor(*drawn[2], 0), {0, 0, 1, 0.125f});
    // Each copy is made once and kept.
    host.Step();
    EXPECT_EQ(Drawn(image)[1]->quad.texture, grey);
}

TEST_F(UiEffectTest, BlurDrawsOffsetCopiesAtReducedAlpha) {
    auto& image = MakeImage();
    auto& effect = image.GetGameObject().AddComponent<UiEffect>();
    effect.blurMode = UiEffect::BlurMode::Detail;
    effect.blurFactor = 0.5f;
    host.Step();
    auto drawn = Drawn(image);
    // The graphic itself is drawn first and four copies follow; the first copy is shifted by 2 in
    // x, the last by −2 in y.
    ASSERT_EQ(drawn.size(), 5u);
    EXPECT_NEAR(VertexPosition(*drawn[1], 0).x - drawn[0]->quad.corners[0].x, 2.0f, 1e-4f);
    EXPECT_NEAR(VertexPosition(*drawn[4], 0).y - drawn[0]->quad.corners[0].y, -2.0f, 1e-4f);
    EXPECT_NEAR(VertexColor(*drawn[2], 0).a, 0.125f, 1e-5f);
    // A factor of zero must bring no copies at all, not four invisible ones.
    effect.blurFactor = 0;
    host.Step();
    EXPECT_EQ(Drawn(image).size(), 1u);
}

TEST_F(UiEffectTest, TwoAndFourColourGradients) {
    const Color top{1, 0, 0, 1}, bottom{0, 0, 1, 1};
    auto& image = MakeImage({1, 1, 1, 0.5f});
    auto& gradient = image.GetGameObject().AddComponent<UiGradient>();
    gradient.direction = UiGradient::Direction::Vertical;
    gradient.color1 = top;
    gradient.color2 = bottom;
    host.Step();
    auto drawn = Drawn(image);
    ASSERT_EQ(drawn.size(), 1u);
    // Two colours need just the four corners, since the blend runs straight along one axis.
    ASSERT_EQ(drawn[0]->vertexCount, 4);
    // Corners: bottom left, top left, top right, bottom right; the image's alpha multiplies in.
    ExpectColor(VertexColor(*drawn[0], 0), bottom.WithAlpha(0.5f));
    ExpectColor(VertexColor(*drawn[0], 1), top.WithAlpha(0.5f));

    // Sideways, color1 is on the left and color2 on the right, so the bottom left corner now has
    // the colour called top.
    gradient.direction = UiGradient::Direction::Horizontal;
    host.Step();
    ExpectColor(VertexColor(*Drawn(image)[0], 0), top.WithAlpha(0.5f));
    ExpectColor(VertexColor(*Drawn(image)[0], 3), bottom.WithAlpha(0.5f));

    struct Case {
        float rotation;
        Vector2 point;
        Color expected;
    };
    const Color c1{1, 0, 0, 1}, c2{0, 1, 0, 1}, c3{0, 0, 1, 1}, c4{1, 1, 1, 1};
    // Points run from 0 to 1 with y upward. Unturned, colours 1 to 4 sit at top left, top right,
    // bottom left and bottom right, and the centre is their mean: red is (1 + 0 + 0 + 1) / 4 =
    // 0.5. A turn of 90 moves the colours one corner counter-clockwise, so the top left gets
    // color2; at 180 it gets color4.
    const Case cases[] = {
        {0, {0, 1}, c1}, {0, {1, 1}, c2}, {0, {0, 0}, c3}, {0, {1, 0}, c4}, {0, {0.5f, 0.5f}, {0.5f, 0.5f, 0.5f, 1}},
        {90, {0, 1}, c2}, {90, {0, 0}, c1}, {180, {0, 1}, c4},
    };
    gradient.direction = UiGradient::Direction::Diagonal;
    gradient.color1 = c1, gradient.color2 = c2, gradient.color3 = c3, gradient.color4 = c4;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rotation << " at " << c.point.x << "," << c.point.y);
        gradient.rotation = c.rotation;
        ExpectColor(gradient.ColorAt(c.point), c.expected);
    }
    gradient.rotation = 0;
    host.Step();
    drawn = Drawn(image);
    ASSERT_EQ(drawn.size(), 1u);
    // The 25 vertices are a grid of 5 by 5. Two triangles alone would give the centre the mean of
    // just two opposite corners, such as {1, 0.5, 0.5} from red and white, instead of the mean of
    // four.
    EXPECT_EQ(drawn[0]->vertexCount, 25);  // a turned gradient gets a grid inside the quad
    ExpectColor(VertexColor(*drawn[0], 24), c2.WithAlpha(0.5f));  // the last vertex: top right
}

TEST_F(UiEffectTest, TransitionRunsItsFactorAndFadesTheGraphic) {
    auto& image = MakeImage();
    auto& transition = image.GetGameObject().AddComponent<UiTransitionEffect>();
    transition.duration = 0.5f;
    // One step is now a quarter of the 0.5 s duration, so two steps bring the factor to 0.5.
    host.SetFrameSeconds(0.125);
    transition.Show();
    EXPECT_EQ(transition.effectFactor, 0.0f);
    host.Step(2);
    EXPECT_NEAR(transition.effectFactor, 0.5f, 1e-5f);
    EXPECT_NEAR(Drawn(image)[0]->quad.color.a, 0.5f, 1e-5f);
    transition.Pause();
    // Frames go by during the pause, yet the factor must stay where it was.
    host.Step(2);
    EXPECT_NEAR(transition.effectFactor, 0.5f, 1e-5f);
    EXPECT_FALSE(transition.IsPlaying());
    transition.Resume();
    // Two steps would be enough; the third shows that the factor stops at exactly 1 and does not
    // overshoot.
    host.Step(3);
    EXPECT_EQ(transition.effectFactor, 1.0f);
    EXPECT_FALSE(transition.IsPlaying());
    transition.Hide(false);
    host.Step();
    EXPECT_NEAR(transition.effectFactor, 0.75f, 1e-5f);
    // The hide is still running and goes on from the value in the field: 0.2 − 0.25 is held at 0,
    // whereas going on from 0.75 would leave 0.5.
    transition.effectFactor = 0.2f;  // set directly
    host.Step();
    EXPECT_NEAR(Drawn(image)[0]->quad.color.a, 0.0f, 1e-5f);
}

TEST_F(UiEffectTest, ShineSweepsAcrossOnceOrInALoop) {
    auto& image = MakeImage();
    image.SetSprite(TwoPixelSprite());
    auto& shine = image.GetGameObject().AddComponent<UiShiny>();
    shine.rotation = 0;  // left to right
    shine.width = 0.5f;
    shine.softness = 0;
    shine.duration = 1.0f;
    host.SetFrameSeconds(0.25);
    host.Step();
    EXPECT_EQ(Drawn(image).size(), 1u);  // not playing
    shine.Play();
    host.Step(2);  // the band's middle is at the graphic's middle
    auto drawn = Drawn(image);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_NE(drawn[1]->quad.texture, drawn[0]->quad.texture);
    // Both start at the opposite of the expected value, so the checks fail if no vertex lies at
    // these places. The image is 100 wide around x = 640, which puts its left edge at 590.
    float leftmost = 1, middle = 0;
    for (int32_t i = 0; i < drawn[1]->vertexCount; ++i) {
        const Vector2 p = VertexPosition(*drawn[1], i);
        const float alpha = VertexColor(*drawn[1], i).a;
        if (std::abs(p.x - 590) < 1e-3f) leftmost = std::min(leftmost, alpha);
        if (std::abs(p.x - 640) < 5) middle = std::max(middle, alpha);
    }
    EXPECT_EQ(leftmost, 0.0f);
    EXPECT_EQ(middle, 1.0f);
    host.Step(2);
    EXPECT_FALSE(shine.IsPlaying());
    EXPECT_EQ(Drawn(image).size(), 1u);

    shine.loop = true;
    shine.loopDelay = 0.5f;
    shine.Play();
    // Four steps of 0.25 s complete the sweep, and the delay of 0.5 s takes two more. The band
    // waits at its end during the delay and moves again only on the seventh step.
    host.Step(4);
    EXPECT_EQ(shine.location, 1.0f);
    host.Step();  // within the delay
    EXPECT_EQ(shine.location, 1.0f);
    host.Step();  // the delay is over: the next sweep starts
    EXPECT_EQ(shine.location, 0.0f);
    host.Step();
    EXPECT_NEAR(shine.location, 0.25f, 1e-5f);
    EXPECT_TRUE(shine.IsPlaying());

    struct Band {
        float along, alpha;
    };
    shine.location = 0.5f;
    shine.softness = 1;
    // At softness 1 the band fades evenly from its middle to its edges, which are half a width, or
    // 0.25, away. At 0.625 the distance is 0.125, which leaves 1 − 0.125 / 0.25 = 0.5.
    const Band bands[] = {{0.5f, 1}, {0.625f, 0.5f}, {0.75f, 0}, {0.25f, 0}, {0.375f, 0.5f}};
    for (const auto& b : bands) EXPECT_NEAR(shine.BandAlpha(b.along), b.alpha, 1e-5f) << b.along;
}

// An effect must recolour its own object only, and its draw must keep the clip of a mask above it.
TEST_F(UiEffectTest, OtherDrawsAndClipsPassThrough) {
    // This call has to come first, because it also makes the canvas that the mask is placed in.
    auto& plain = MakeImage({0.1f, 0.2f, 0.3f, 1});
    auto& mask = uikit::MakeRect(*canvas, "Mask", {0, 0}, {50, 50});
    mask.AddComponent<Mask>().showMaskGraphic = false;
    mask.AddComponent<Image>();
    auto& inner = uikit::MakeImage(mask, "Inner", {0, 0}, {100, 100});
    auto& effect = inner.GetGameObject().AddComponent<UiEffect>();
    effect.effectColor = {0, 1, 0, 1};
    host.Step();
    ExpectColor(Drawn(plain)[0]->quad.color, {0.1f, 0.2f, 0.3f, 1});
    auto drawn = Drawn(inner);
    ASSERT_EQ(drawn.size(), 1u);
    ASSERT_TRUE(drawn[0]->clip.has_value());
    // The inner image is 100 wide but is limited to the mask's 50; the plain image lies outside
    // the mask and must get no clip.
    EXPECT_EQ(drawn[0]->clip->width, 50.0f);
    ExpectColor(drawn[0]->quad.color, {0, 1, 0, 1});
    EXPECT_FALSE(Drawn(plain)[0]->clip.has_value());

    effect.SetEnabled(false);
    host.Step();
    ExpectColor(Drawn(inner)[0]->quad.color, Color::White());
    // With the object's only effect switched off, the lookup gives null and not an empty list.
    EXPECT_EQ(UiEffectBase::EffectsOf(inner.GetGameObject().InstanceID()), nullptr);
}

TEST_F(UiEffectTest, AnOutlineDrawsFourOffsetSilhouettesBeneathTheGraphic) {
    auto& image = MakeImage({1, 1, 1, 0.5f});
    image.SetSprite(TwoPixelSprite());
    auto& outline = image.GetGameObject().AddComponent<UiOutline>();
    outline.effectColor = {1, 0, 0, 0.8f};
    outline.effectDistance = {2, -3};
    host.Step();
    auto drawn = Drawn(image);
    ASSERT_EQ(drawn.size(), 5u);
    // The graphic itself comes last, on top.
    EXPECT_EQ(drawn[4]->quad.texture, image.GetSprite()->GetTexture().get());
    ExpectColor(drawn[4]->quad.color, {1, 1, 1, 0.5f});
    const Vector2 base = drawn[4]->quad.corners[0];
    std::vector<Vector2> offsets;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(drawn[i]->kind, RecordingRenderer::Command::Kind::Triangles);
        EXPECT_EQ(drawn[i]->quad.texture->GetPixel(1, 0), Color::FromBytes(255, 255, 255, 128));  // the silhouette
        // The outline's alpha is multiplied by the image's: 0.8 × 0.5 = 0.4, so the outline fades
        // along with its graphic.
        ExpectColor(VertexColor(*drawn[i], 0), {1, 0, 0, 0.4f});
        offsets.push_back(VertexPosition(*drawn[i], 0) - base);
    }
    // Both signs of both distances are used, so {2, -3} reaches four diagonal neighbours. The
    // order is part of the check.
    EXPECT_EQ(offsets, (std::vector<Vector2>{{2, -3}, {2, 3}, {-2, -3}, {-2, 3}}));

    outline.effectColor.a = 0;
    host.Step();
    EXPECT_EQ(Drawn(image).size(), 1u);
}

// A grey copy goes with the texture it was made of: a picture loaded again as a new texture, as a screen
// visited again loads it, leaves no copy of the old one behind.
TEST_F(UiEffectTest, DerivedCopiesGoWithTheirTexture) {
    auto& image = MakeImage();
    auto& effect = image.GetGameObject().AddComponent<UiEffect>();
    effect.effectMode = UiEffect::EffectMode::Grayscale;
    effect.effectFactor = 1.0f;
    // Taken before a sprite is set, so textures that are already alive do not disturb the sums.
    const int64_t before = Texture::LiveCount();
    const int64_t bytesBefore = Texture::LiveBytes();
    for (int visit = 0; visit < 3; ++visit) {
        // The test keeps no reference to the sprite, so setting the next one lets go of the last
        // picture, and its grey copy has to go too.
        image.SetSprite(TwoPixelSprite());
        host.Step();
        const auto drawn = Drawn(image);
        ASSERT_EQ(drawn.size(), 2u) << "the image and its grey copy";
        EXPECT_NE(drawn[1]->quad.texture, drawn[0]->quad.texture);
        EXPECT_EQ(Texture::LiveCount(), before + 2) << "visit " << visit << ": the picture and its grey copy";
        // Both textures are 2 × 1 pixels of 4 bytes, so 8 bytes each and 16 together; a copy left
        // behind would make the sum grow from visit to visit.
        EXPECT_EQ(Texture::LiveBytes(), bytesBefore + 16) << "visit " << visit;
    }
    image.SetSprite(nullptr);
    host.Step();
    EXPECT_EQ(Texture::LiveCount(), before);
    EXPECT_EQ(Texture::LiveBytes(), bytesBefore);
}
