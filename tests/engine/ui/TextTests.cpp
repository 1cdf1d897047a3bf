/*
 * Checks how text is parsed, measured, wrapped, fitted, aligned and drawn, using widths from
 * SDL_ttf itself as the reference. The fixture places one label on a canvas, and most tests change
 * its fields and then ask it for sizes or line counts without running a frame. Drawing tests step
 * the TestHost and read the recorded quads instead. Widths are compared within a few pixels, while
 * character and line counts are mostly exact. The parser and the choice of font per language are
 * tested without the fixture.
 */
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/UiTestKit.h"
#include "engine/core/TestHost.h"
#include "engine/render/Font.h"
#include "engine/render/Texture.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// The width SDL_ttf itself gives a plain string: the oracle for our advances.
float TtfWidth(const std::string& path, const std::string& text, int size, int style = TTF_STYLE_NORMAL) {
    // Opens the font afresh for each measurement, so nothing set on it reaches the engine's fonts.
    // SDL_ttf must already be initialised. A font that does not open gives -1, which cannot pass
    // for a real width.
    TTF_Font* ttf = TTF_OpenFont(path.c_str(), size);
    if (!ttf) return -1;
    // Style and hinting can change the advances, so both are set before the text is measured.
    TTF_SetFontStyle(ttf, style);
    TTF_SetFontHinting(ttf, TTF_HINTING_LIGHT);
    int w = 0, h = 0;
    TTF_SizeUTF8(ttf, text.c_str(), &w, &h);
    TTF_CloseFont(ttf);
    return static_cast<float>(w);
}

class TextTest : public ::testing::Test {
protected:
    void SetUp() override {
        canvas = &uikit::MakeCanvas();
        auto& object = uikit::MakeRect(*canvas, "Label", {}, {300, 200});
        text = &object.AddComponent<Text>();
        text->fontSize = 24;
        // The label is given no font of its own and follows the default language, so this is the
        // font the expected metrics are taken from.
        font = Font::ForLanguage("en");
        // A fatal failure in SetUp keeps the test body from running, so tests may use font without
        // checking it.
        ASSERT_TRUE(font);
    }
    // Leaves the measured value in the label, so later checks in the same test see that text.
    float WidthOf(const std::string& value) {
        text->SetText(value);
        return text->PreferredWidth();
    }
    TestHost host;
    GameObject* canvas = nullptr;
    Text* text = nullptr;
    std::shared_ptr<Font> font;
};

TEST(TextRich, TagsSetColourSizeAndStyleAndBadTagsStayText) {
    std::vector<StyledChar> chars;
    // Tags nest: c lies inside both the colour and the size and carries both, while d comes after
    // the colour's end tag and carries neither.
    ParseRichText("a<color=#FF8000>b<size=30>c</size></color><b><i>d</i></b>", true, chars);
    ASSERT_EQ(chars.size(), 4u);
    EXPECT_FALSE(chars[0].hasColor);
    EXPECT_TRUE(chars[1].hasColor);
    EXPECT_EQ(chars[1].color, Color::FromBytes(255, 128, 0));
    EXPECT_EQ(chars[2].size, 30);
    EXPECT_TRUE(chars[2].hasColor);
    EXPECT_TRUE(chars[3].bold && chars[3].italic);
    EXPECT_FALSE(chars[3].hasColor);

    struct Case {
        const char* text;
        std::size_t length;  // characters shown
    };
    // A tag that is refused counts with its characters, and so does its end tag:
    // "<color=nocolour>x</color>" gives 16 + 1 + 8 = 25. The zero spacing is refused in the same
    // way, 12 + 1 = 13.
    const Case cases[] = {
        {"<color=red>x</color>", 1},
        {"<color=#00FF0080>x</color>", 1},
        {"<b>never closed", 15},            // no end tag: shown as it is
        {"<color=nocolour>x</color>", 25},  // a colour that does not parse
        {"<size=-3>x</size>", 17},
        {"<u>x</u>", 8},                    // not a tag we know
        {"a < b > c", 9},
        {"\xED\x95\x9C\xEA\xB8\x80", 2},    // two Hangul syllables
        {"\xFF", 1},                        // not UTF-8: one replacement character
        {"<mspace=0.6em>0.07", 4},          // holds to the end of the text without its end tag
        {"<mspace=0.6em>1</mspace>2", 2},
        {"<mspace=wide>x", 14},             // a spacing that does not parse
        {"<mspace=0em>x", 13},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The vector is reused without clearing, so the parser has to replace what the previous
        // case left in it.
        ParseRichText(c.text, true, chars);
        EXPECT_EQ(chars.size(), c.length);
    }
    ParseRichText("<b>x</b>", false, chars);
    // With rich text off the tags are ordinary characters: 3 + 1 + 4 = 8.
    EXPECT_EQ(chars.size(), 8u);
}

TEST_F(TextTest, PreferredWidthComesFromRealGlyphMetricsAndTagsDoNotCount) {
    float plain = WidthOf("Hello, World");
    EXPECT_NEAR(plain, TtfWidth(font->Path(), "Hello, World", 24), 2.0f);
    struct Case {
        const char* text;
        const char* sameAs;
        int size;
        bool bold;
    };
    const Case cases[] = {
        {"<color=#FF0000>Hello</color>", "Hello", 24, false},
        {"<color=yellow>Hel</color>lo", "Hello", 24, false},
        {"<b>Hello</b>", "Hello", 24, true},  // the bold face's own advances
        {"<size=40>Hello</size>", "Hello", 40, false},
        {"<b>Hello", "<b>Hello", 24, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Bold is measured from the bold face's file rather than by a style flag on the regular
        // one, whose advances would differ.
        EXPECT_NEAR(WidthOf(c.text), TtfWidth(c.bold ? font->BoldPath() : font->Path(), c.sameAs, c.size), 2.0f);
    }
    // Mixed sizes add up.
    EXPECT_NEAR(WidthOf("ab<size=40>cd</size>"), TtfWidth(font->Path(), "ab", 24) + TtfWidth(font->Path(), "cd", 40), 3.0f);
    // The monospacing tag takes no room, closed or not.
    EXPECT_NEAR(WidthOf("<mspace=0.6em>0.07"), TtfWidth(font->Path(), "0.07", 24), 2.0f);
    // The digits keep their normal advances: the tag is parsed but does not change the measured
    // width.
    EXPECT_NEAR(WidthOf("<mspace=0.6em>00</mspace>ab"), TtfWidth(font->Path(), "00ab", 24), 2.0f);
}

TEST_F(TextTest, WrapsAtSpacesTruncatesAndReportsItsSize) {
    float line = font->LineHeight(24, FontStyle::Normal);
    float word = TtfWidth(font->Path(), "alpha", 24);
    // The box is one and a half words wide and two and a half lines high, so each word gets a line
    // and the third line does not fit.
    text->GetRectTransform()->SetSizeDelta({word * 1.5f, line * 2.5f});
    text->SetText("alpha beta gamma");
    EXPECT_EQ(text->LineCount(), 2);  // three lines, the third does not fit
    // The preferred height counts the truncated line as well, and the preferred width below is
    // that of the text on a single line.
    EXPECT_NEAR(text->PreferredHeight(), line * 3, 0.5f);
    EXPECT_NEAR(text->PreferredWidth(), TtfWidth(font->Path(), "alpha beta gamma", 24), 2.0f);
    EXPECT_EQ(text->VisibleCharacterCount(), 9);  // "alpha" and "beta": the spaces at the breaks are dropped

    // Fields are changed directly and the next query must already reflect them, without another
    // SetText.
    text->verticalOverflow = VerticalWrapMode::Overflow;
    EXPECT_EQ(text->LineCount(), 3);
    text->horizontalOverflow = HorizontalWrapMode::Overflow;
    EXPECT_EQ(text->LineCount(), 1);
    text->SetText("one\ntwo\n\nfour");
    // The empty line between the two breaks counts as a line.
    EXPECT_EQ(text->LineCount(), 4);
    text->lineSpacing = 2;
    // Spacing applies from one line to the next but not after the last, so four lines take 3 × 2 +
    // 1 = 7 line heights.
    EXPECT_NEAR(text->PreferredHeight(), line * 2 * 3 + line, 0.5f);

    // Text without spaces in a script that breaks anywhere still wraps.
    text->horizontalOverflow = HorizontalWrapMode::Wrap;
    text->lineSpacing = 1;
    text->SetText("\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E");
    // Vertical overflow is still on from above, so the count is not cut by the box height. The
    // exact number depends on the font, so just a wrap is required.
    EXPECT_GE(text->LineCount(), 2);
}

TEST_F(TextTest, FitsTellsWhetherTheWholeTextLiesInsideItsRect) {
    const float line = font->LineHeight(24, FontStyle::Normal);
    const float word = TtfWidth(font->Path(), "alpha", 24);
    struct Case {
        const char* name;
        const char* value;
        HorizontalWrapMode horizontal;
        VerticalWrapMode vertical;
        bool bestFit;
        bool fits;
    };
    // Fits is about the rect and not about what is drawn: a third line shown below the box still
    // counts as not fitting. Empty text fits.
    const Case cases[] = {
        {"one word", "alpha", HorizontalWrapMode::Wrap, VerticalWrapMode::Truncate, false, true},
        {"two wrapped lines", "alpha beta", HorizontalWrapMode::Wrap, VerticalWrapMode::Truncate, false, true},
        {"a third line truncated", "alpha beta gamma", HorizontalWrapMode::Wrap, VerticalWrapMode::Truncate, false, false},
        {"a third line drawn below", "alpha beta gamma", HorizontalWrapMode::Wrap, VerticalWrapMode::Overflow, false, false},
        {"a line past the right edge", "alpha beta", HorizontalWrapMode::Overflow, VerticalWrapMode::Truncate, false, false},
        {"best fit shrinks it in", "alpha beta gamma delta", HorizontalWrapMode::Wrap, VerticalWrapMode::Truncate, true, true},
        {"nothing", "", HorizontalWrapMode::Wrap, VerticalWrapMode::Truncate, false, true},
    };
    // The same box as in the wrapping test: two lines of one word at size 24. Four words fit only
    // once best fit picks a smaller size.
    text->GetRectTransform()->SetSizeDelta({word * 1.5f, line * 2.5f});
    text->resizeTextMinSize = 8;
    text->resizeTextMaxSize = 24;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        text->horizontalOverflow = c.horizontal;
        text->verticalOverflow = c.vertical;
        text->resizeTextForBestFit = c.bestFit;
        text->SetText(c.value);
        EXPECT_EQ(text->Fits(), c.fits);
    }
}

TEST_F(TextTest, BestFitTakesTheLargestSizeThatFits) {
    text->horizontalOverflow = HorizontalWrapMode::Overflow;
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = 8;
    text->resizeTextMaxSize = 60;
    text->SetText("Fits");
    float width = TtfWidth(font->Path(), "Fits", 40);
    // The height of 200 is ample, so the width alone limits the size, and it is chosen to suit
    // size 40. One size either way is allowed for rounding in the metrics.
    text->GetRectTransform()->SetSizeDelta({width + 1, 200});
    int32_t size = text->ShownFontSize();
    EXPECT_GE(size, 39);
    EXPECT_LE(size, 41);
    EXPECT_LE(TtfWidth(font->Path(), "Fits", size), width + 3);
    text->GetRectTransform()->SetSizeDelta({1, 1});
    EXPECT_EQ(text->ShownFontSize(), 8);  // nothing fits: the minimum
    text->resizeTextForBestFit = false;
    // With best fit off, the label's own fontSize from SetUp counts again, whatever the minimum
    // and maximum say.
    EXPECT_EQ(text->ShownFontSize(), 24);
}

TEST_F(TextTest, AlignmentPlacesLinesAndTheLastCharacter) {
    text->horizontalOverflow = HorizontalWrapMode::Overflow;
    text->SetText("Hi");
    float width = text->PreferredWidth();
    float line = font->LineHeight(24, FontStyle::Normal);
    float last = text->LastCharacterWidth();
    Rect r = text->GetRectTransform()->Rect();  // 300 x 200 centred: x from -150, y from -100
    struct Case {
        TextAnchor anchor;
        Vector2 lastCursor;
    };
    // The expected point is the top-left corner of the last character: the line's start plus its
    // width less that character, at the line's top. For the middle anchor y is -100 + (200 + line)
    // / 2 = line / 2, the top of a line centred on zero.
    const Case cases[] = {
        {TextAnchor::UpperLeft, {r.x + width - last, r.y + r.height}},
        {TextAnchor::UpperRight, {r.x + r.width - last, r.y + r.height}},
        {TextAnchor::MiddleCenter, {r.x + (r.width - width) / 2 + width - last, r.y + (r.height + line) / 2}},
        {TextAnchor::LowerLeft, {r.x + width - last, r.y + line}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        text->alignment = c.anchor;
        Vector2 cursor = text->LastCharacterPosition();
        EXPECT_NEAR(cursor.x, c.lastCursor.x, 0.5f);
        EXPECT_NEAR(cursor.y, c.lastCursor.y, 0.5f);
    }
}

TEST_F(TextTest, DrawsGlyphsFromACachedAtlasInTagColoursWithAnOutline) {
    text->color = Color::White();
    text->SetText("ab<color=#00FF00>c</color>");
    host.Step();
    auto drawn = host.Recorder().CommandsFrom(text->GetGameObject().InstanceID());
    // One quad for each glyph, in text order, so index 2 is the c inside the colour tag.
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_NE(drawn[0]->quad.texture, nullptr);
    EXPECT_EQ(drawn[0]->quad.color, Color::White());
    EXPECT_EQ(drawn[2]->quad.color, Color::FromBytes(0, 255, 0));
    int32_t pages = font->AtlasPageCount();
    host.Step();
    // Drawing the same text again must find its glyphs in the atlas, so no page is added.
    EXPECT_EQ(font->AtlasPageCount(), pages);

    text->outlineColor = Color::Black();
    host.Step();
    // An outline turns one quad per glyph into five, so three glyphs give 15.
    EXPECT_EQ(host.Recorder().CommandsFrom(text->GetGameObject().InstanceID()).size(), 3u * 5u);
}

TEST_F(TextTest, GlyphsAreRasterisedAtTheSizeTheyShowOnTheScreen) {
    Screen::SetSurface(2560, 1440, 96);  // two screen pixels per canvas unit
    text->SetText("H");
    float layoutWidth = text->PreferredWidth();
    host.Step();
    auto drawn = host.Recorder().CommandsFrom(text->GetGameObject().InstanceID());
    ASSERT_EQ(drawn.size(), 1u);
    float height = drawn[0]->quad.corners[1].y - drawn[0]->quad.corners[0].y;
    // At two pixels per unit a size of 24 is rasterised at 48, so the quad is as high as the
    // font's ascent less its descent at 48.
    EXPECT_NEAR(height, font->Ascent(48, FontStyle::Normal) - font->Descent(48, FontStyle::Normal), 1.0f);
    const Texture* atlas = drawn[0]->quad.texture;
    ASSERT_NE(atlas, nullptr);
    // The uv rect is a fraction of the atlas, so multiplying by the atlas height gives texels.
    EXPECT_NEAR(drawn[0]->quad.uv.height * static_cast<float>(atlas->Height()), height, 1.0f);  // one texel a pixel
    EXPECT_EQ(text->PreferredWidth(), layoutWidth);  // the layout keeps its own size
}

TEST(TextFont, EachLanguageGetsAFontThatHasItsScript) {
    struct Case {
        const char* language;
        const char* file;
        char32_t sample;
    };
    const Case cases[] = {
        {"en", "NotoSans-Regular", U'A'},
        {"ko", "NotoSansCJK", U'\uD55C'},
        {"jp", "NotoSansCJK", U'\u3042'},
        {"zh_chs", "NotoSansCJK", U'\u4E2D'},
        {"zh_cht", "NotoSansCJK", U'\u570B'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        auto font = Font::ForLanguage(c.language);
        ASSERT_TRUE(font);
        EXPECT_NE(font->Path().find(c.file), std::string::npos);
        // The sample character belongs to the language's script, so an advance and an atlas show
        // that the font can really draw it.
        const Glyph& glyph = font->GetGlyph(c.sample, 20, FontStyle::Normal);
        EXPECT_GT(glyph.advance, 0.0f);
        EXPECT_NE(glyph.atlas, nullptr);
    }
    // Texts without a font of their own follow the language.
    TestHost host;
    auto& text = uikit::MakeRect(uikit::MakeCanvas(), "Label", {}, {100, 100}).AddComponent<Text>();
    text.SetText("\xED\x95\x9C");
    host.Step();
    // The label holds one character, so command 0 is its glyph. Under the default language it is
    // drawn through that font's fallback.
    const Texture* latinAtlas = host.Recorder().Commands().at(0).quad.texture;
    // The switch must reach a label that already exists, with no new SetText.
    Font::SetDefaultLanguage("ko");
    host.Step();
    EXPECT_NE(host.Recorder().Commands().at(0).quad.texture, latinAtlas);
    // The label's fontSize is not set here, so the glyph is looked up at 14, the size it is drawn
    // with. The same font, size and style must lead to the same atlas.
    EXPECT_EQ(host.Recorder().Commands().at(0).quad.texture, Font::ForLanguage("ko")->GetGlyph(U'\uD55C', 14, FontStyle::Normal).atlas);
    // A Latin font draws Hangul from its fallbacks.
    EXPECT_NE(Font::ForLanguage("en")->GetGlyph(U'\uD55C', 20, FontStyle::Normal).atlas, nullptr);
    // A path that does not open gives a null font rather than an exception.
    EXPECT_FALSE(Font::Load("/nonexistent/font.ttf"));
}

}  // namespace
