/*
 * Builds the default play skin as object trees in code and registers the builders under the keys
 * of their skin parts. A builder is handed a root object, adds the part's component to it, makes
 * the children and stores references to them in the component's fields. Pictures come from the
 * theme by key, from a content texture scaled for the world, or from small canvases painted here
 * pixel by pixel. The lane and the pulse circles are templates inside a template, made through
 * engine::Build so that they can be copied on their own. Many pieces start inactive, to be
 * switched on during play.
 */
#include "play/field/view/PlaySkinTemplates.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "frame/routes/Routes.h"
#include "models/items/ItemCategoryType.h"
#include "play/field/view/ControlIngameBackground.h"
#include "play/field/view/hud/ControlIngameComboJudge.h"
#include "play/field/view/hud/ControlIngameComboScaleAnimation.h"
#include "play/field/view/hud/ControlIngameGear.h"
#include "play/field/view/ControlIngameHitEffectSprite.h"
#include "play/field/view/hud/ControlIngameHp.h"
#include "play/field/view/hud/ControlIngameJudgeMiddleBase.h"
#include "play/field/view/ControlIngameNote.h"
#include "play/field/view/ControlIngameNotePage.h"
#include "play/field/view/ControlIngameNotePanelLaneSprite.h"
#include "play/field/view/ControlIngameOffsetSignPosition.h"
#include "play/field/view/hud/ControlIngameProgressBase.h"
#include "play/field/view/ControlIngamePulseEffectBase.h"
#include "play/field/view/hud/ControlIngameRate.h"
#include "play/field/view/hud/ControlIngameScore.h"
#include "play/field/view/hud/ControlIngameScouter.h"
#include "play/field/view/ControlIngamePlaySkinParts.h"
#include "play/field/view/hud/ControlIngameTrackInfo.h"
#include "play/field/view/ControlIngameTriggerNoteSpeed.h"
#include "play/field/view/ControlPulseItemBase.h"
#include "ui/kit/deco/VfxSprite.h"
#include "ui/kit/text/ImageToNumber.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/CButton.h"
#include "engine/base/Content.h"

namespace Tonvale::PlaySkin {

namespace {

using Models::ItemCategoryType;

// ---- Generated pictures ----

using SkinRgba = std::array<uint8_t, 4>;

// The bytes run red, green, blue, alpha. The canvas buffer and SkinColour both rely on this order.
constexpr SkinRgba kSkinClear{0, 0, 0, 0};
constexpr SkinRgba kSkinWhite{255, 255, 255, 255};

// A picture of width × height pixels, all `fill`, drawn into by the callers.
struct SkinCanvas {
    // Four bytes a pixel. The product is taken in int32_t before the cast, so a canvas has to be
    // small enough for w * h * 4 to fit.
    SkinCanvas(int32_t w, int32_t h, SkinRgba fill) : width(w), height(h), rgba(static_cast<size_t>(w * h * 4)) {
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w; ++x) Set(x, y, fill);
    }
    // y counted from the top.
    void Set(int32_t x, int32_t y, SkinRgba colour) {
        // A pixel outside the canvas is dropped, so a caller may draw past the edges. Inside, rows
        // follow each other without padding: on a canvas 12 wide, x 1 and y 2 start at byte (2 *
        // 12 + 1) * 4 = 100.
        if (x < 0 || y < 0 || x >= width || y >= height) return;
        std::copy(colour.begin(), colour.end(), rgba.begin() + (static_cast<size_t>(y * width + x) * 4));
    }
    // Gives the pixel buffer away by move, so a canvas yields one sprite and is not to be drawn
    // into afterwards. The pivot is the centre. The result is null when no texture could be made,
    // and without `crisp` the texture keeps the filter mode it was created with.
    std::shared_ptr<engine::Sprite> ToSprite(const std::string& name, bool crisp, float pixelsPerUnit = engine::Sprite::kDefaultPixelsPerUnit) {
        auto texture = engine::Texture::FromPixels(width, height, std::move(rgba), name);
        if (!texture) return nullptr;
        if (crisp) texture->filterMode = engine::FilterMode::Point;
        return engine::Sprite::Create(texture, {}, {0.5f, 0.5f}, pixelsPerUnit, {}, name);
    }

    int32_t width;
    int32_t height;
    std::vector<uint8_t> rgba;
};

// One pixel is enough for an even colour; the rect that shows the sprite stretches it to size.
std::shared_ptr<engine::Sprite> SolidSprite(SkinRgba colour, const std::string& name) {
    SkinCanvas canvas(1, 1, colour);
    return canvas.ToSprite(name, false);
}

// A disc of `radius` pixels whose edge fades, or a ring `thickness` wide.
std::shared_ptr<engine::Sprite> RoundSprite(int32_t radius, float thickness, SkinRgba colour, const std::string& name,
                                            float pixelsPerUnit = engine::Sprite::kDefaultPixelsPerUnit) {
    const int32_t size = radius * 2;
    SkinCanvas canvas(size, size, kSkinClear);
    for (int32_t y = 0; y < size; ++y)
        for (int32_t x = 0; x < size; ++x) {
            // Measured from the pixel's centre, so the shape is symmetric: with radius 6 the
            // middle columns 5 and 6 lie at -0.5 and 0.5.
            const float dx = static_cast<float>(x) + 0.5f - static_cast<float>(radius);
            const float dy = static_cast<float>(y) + 0.5f - static_cast<float>(radius);
            const float distance = std::sqrt(dx * dx + dy * dy);
            // The outer edge fades over the last pixel: with radius 6, a distance of 5.4 gives
            // 0.6, and anything up to 5 is full.
            float alpha = std::clamp(static_cast<float>(radius) - distance, 0.0f, 1.0f);
            // A thickness of 0 leaves the disc whole. Otherwise the inner edge fades the same way:
            // radius 6 and thickness 2 put the hole's rim at 4, so a distance of 4.3 gives 0.3.
            if (thickness > 0.0f) alpha *= std::clamp(distance - (static_cast<float>(radius) - thickness), 0.0f, 1.0f);
            // Skipped pixels stay clear, because the canvas was filled with kSkinClear.
            if (alpha <= 0.0f) continue;
            canvas.Set(x, y, {colour[0], colour[1], colour[2], static_cast<uint8_t>(static_cast<float>(colour[3]) * alpha)});
        }
    return canvas.ToSprite(name, false, pixelsPerUnit);
}

// ---- Object helpers ----

engine::RectTransform& SkinRect(engine::GameObject& parent, std::string name) {
    // Relies on CreateUI giving the new object a RectTransform; SkinRoot, which takes an object
    // made elsewhere, adds one when it is missing.
    engine::Ref<engine::GameObject> child = engine::GameObject::CreateUI(std::move(name), &parent);
    return *engine::RectTransformOf(*child);
}

// For children that follow their parent's size. A caller that wants a margin sets the offsets
// afterwards, as the hold's body does.
engine::RectTransform& StretchedSkinRect(engine::GameObject& parent, std::string name) {
    engine::RectTransform& rect = SkinRect(parent, std::move(name));
    rect.Stretch();
    return rect;
}

// A rect anchored at `anchor` of its parent, `size` large, its centre `at` from the anchor.
engine::RectTransform& PlacedSkinRect(engine::GameObject& parent, std::string name, engine::Vector2 anchor, engine::Vector2 at,
                                      engine::Vector2 size) {
    engine::RectTransform& rect = SkinRect(parent, std::move(name));
    // Both anchors meet in one point, so the size delta is the rect's own size and does not grow
    // with the parent.
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetAnchoredPosition(at);
    rect.SetSizeDelta(size);
    return rect;
}

// Pictures do not take part in raycasts, so they leave presses to whatever lies behind them. A
// picture meant to be pressed has to switch raycastTarget back on after this call, as the pause
// button's does.
engine::Image& SkinImage(engine::RectTransform& rect, std::shared_ptr<engine::Sprite> sprite, engine::Color colour = engine::Color::White()) {
    auto& image = rect.GetGameObject().AddComponent<engine::Image>();
    image.SetSprite(std::move(sprite));
    image.color = colour;
    image.raycastTarget = false;
    return image;
}

engine::Text& SkinText(engine::RectTransform& rect, int32_t fontSize, engine::TextAnchor alignment) {
    auto& text = rect.GetGameObject().AddComponent<engine::Text>();
    text.fontSize = fontSize;
    text.alignment = alignment;
    text.color = engine::Color::White();
    text.raycastTarget = false;
    // With overflow both ways, a text longer or taller than its rect is still drawn in full; the
    // rect then only decides where the text is aligned.
    text.horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    text.verticalOverflow = engine::VerticalWrapMode::Overflow;
    return text;
}

// Accepts a root with or without a RectTransform and stretches it over its parent. A builder that
// wants a fixed size or another pivot has to set it after this call.
engine::RectTransform& SkinRoot(engine::GameObject& root) {
    auto* rect = engine::RectTransformOf(root);
    engine::RectTransform& own = rect ? *rect : root.AddComponent<engine::RectTransform>();
    own.Stretch();
    return own;
}

engine::Color SkinColour(SkinRgba rgba) { return engine::Color::FromBytes(rgba[0], rgba[1], rgba[2], rgba[3]); }

// A caption from the localisation table in the theme's caption colour.
engine::Text& SkinCaptionText(engine::RectTransform& rect, const char* key, engine::TextAnchor alignment) {
    auto& caption = rect.GetGameObject().AddComponent<UI::CRichText>();
    caption.alignment = alignment;
    UI::Theme::ApplyText(caption, UI::TextRole::Caption, UI::Palette::Mist);
    caption.verticalOverflow = engine::VerticalWrapMode::Overflow;
    caption.raycastTarget = false;
    caption.m_IsLocalizationEntry = true;
    caption.m_LocalizationEntryKey = key;
    return caption;
}

// A number's caption over its rect's top edge.
void SkinCaption(engine::RectTransform& numberRect, const char* key, engine::TextAnchor alignment) {
    engine::RectTransform& rect = SkinRect(numberRect.GetGameObject(), "Caption");
    rect.SetAnchorMin({0.0f, 1.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetAnchoredPosition({0.0f, 4.0f});
    // No width is added between the anchors at 0 and 1, so the caption is as wide as the number's
    // rect and its left or right alignment meets the number's own edge.
    rect.SetSizeDelta({0.0f, UI::Theme::LineHeight(UI::TextRole::Caption)});
    SkinCaptionText(rect, key, alignment);
}

// A picture of the content drawn in the world at `units` across, whatever scale it was rendered at.
std::shared_ptr<engine::Sprite> WorldSprite(std::string_view key, float units) {
    auto texture = engine::Content::LoadResource<engine::Texture>(key);
    // Without a texture under this key the theme's picture is used, and `units` then has no say in
    // its size.
    if (!texture) return UI::Theme::Picture(key);
    // The texture's width cancels out: at 240 units a picture 480 pixels wide gets 2 pixels a unit
    // and one 960 wide gets 4, and both end up 240 units across. `units` must not be 0.
    const float pixelsPerUnit = static_cast<float>(texture->Width()) / units;
    return engine::Sprite::Create(texture, {}, {0.5f, 0.5f}, pixelsPerUnit, {}, std::string(key));
}

// Lanes 0, 2 and 4 (odd look) and 1 and 3 (even look).
constexpr SkinRgba kSkinOddNote{120, 230, 255, 255};
// The note colours are also lookup values: CapPicture tells the looks apart by comparing them, so
// two looks given the same colour would get the same head picture.
constexpr SkinRgba kSkinEvenNote{255, 140, 210, 255};
constexpr SkinRgba kSkinMissNote{110, 110, 120, 200};
constexpr float kSkinNoteHeight = 28.0f;

// The picture of a note's head in one of the looks.
std::string_view CapPicture(SkinRgba look) {
    // The order matters only if two looks share a colour. A colour that matches none falls through
    // to the pressed picture, which is how the pressed hold gets its head: it passes kSkinWhite.
    if (look == kSkinOddNote) return "sprite/play/note_odd";
    if (look == kSkinEvenNote) return "sprite/play/note_even";
    if (look == kSkinMissNote) return "sprite/play/note_miss";
    return "sprite/play/note_press";
}

// ---- Notes ----

// One page of the note view: its odd and even looks. A tap is a bar centred on the note's time; a hold's
// page fills the view from its head to its tail.
engine::Ref<UI::ControlIngameNotePage> BuildSkinNotePage(engine::GameObject& note, const char* name, bool isLong, SkinRgba odd, SkinRgba even,
                                                         float bodyAlpha) {
    engine::RectTransform& pageRect = StretchedSkinRect(note, name);
    auto& page = pageRect.GetGameObject().AddComponent<UI::ControlIngameNotePage>();
    // Pairs each field of the page with its colour, so that one loop builds both looks and stores
    // each in the right field.
    const std::pair<engine::Ref<engine::GameObject> UI::ControlIngameNotePage::*, SkinRgba> looks[] = {
        {&UI::ControlIngameNotePage::Odd, odd}, {&UI::ControlIngameNotePage::Even, even}};
    for (const auto& [member, colour] : looks) {
        engine::RectTransform& look = StretchedSkinRect(pageRect.GetGameObject(), member == &UI::ControlIngameNotePage::Odd ? "Odd" : "Even");
        if (isLong) {
            engine::Color body = SkinColour(colour);
            // Scales the look's own alpha instead of replacing it: a missed hold has 200 of 255
            // times 0.45, about 0.35. Taps have no body, so `bodyAlpha` goes unread for them.
            body.a *= bodyAlpha;
            engine::RectTransform& bodyRect = StretchedSkinRect(look.GetGameObject(), "Body");
            // The body is inset by 12 a side and the caps by 4, so the caps stand out 8 beyond the
            // body on either side.
            bodyRect.SetOffsetMin({12.0f, 0.0f});
            bodyRect.SetOffsetMax({-12.0f, 0.0f});
            SkinImage(bodyRect, UI::Theme::Picture("sprite/play/hold_body"), body).type = engine::Image::Type::Sliced;
        }
        // The head (and for a hold the tail cap) at the note's time.
        for (float anchorY : isLong ? std::vector<float>{0.0f, 1.0f} : std::vector<float>{0.0f}) {
            // Comparing floats exactly is fine here, as anchorY is one of the literals 0 and 1 and
            // is never computed.
            engine::RectTransform& cap = SkinRect(look.GetGameObject(), anchorY == 0.0f ? "Head" : "Tail");
            cap.SetAnchorMin({0.0f, anchorY});
            cap.SetAnchorMax({1.0f, anchorY});
            // The cap straddles its edge, 14 below and 14 above, so its middle marks the exact
            // time. For a hold both caps therefore reach 14 outside the page.
            cap.SetOffsetMin({4.0f, -kSkinNoteHeight * 0.5f});
            cap.SetOffsetMax({-4.0f, kSkinNoteHeight * 0.5f});
            // Drawn in white so that the picture keeps its own colours. For a cap, `colour` only
            // chooses the picture; the tint is used for the body alone.
            SkinImage(cap, UI::Theme::Picture(CapPicture(colour)), engine::Color::White()).type = engine::Image::Type::Sliced;
        }
        page.*member = &look.GetGameObject();
    }
    // Each page starts hidden, so a fresh note shows nothing until one of its pages is switched
    // on. Two pages active at once would be drawn over each other, since they all fill the same
    // view.
    pageRect.GetGameObject().SetActive(false);
    return &page;
}

void BuildSkinNote(engine::GameObject& root) {
    engine::RectTransform& rect = SkinRoot(root);
    // With the pivot on the bottom edge, the note's position is the place of its head, since the
    // head is centred on that edge. Making the view taller then moves only the tail and leaves the
    // head where it is.
    rect.SetPivot({0.5f, 0.0f});
    auto& note = root.AddComponent<UI::ControlIngameNote>();
    note.PageShortNote = BuildSkinNotePage(root, "PageShortNote", false, kSkinOddNote, kSkinEvenNote, 1.0f);
    note.PageShortNoteMiss = BuildSkinNotePage(root, "PageShortNoteMiss", false, kSkinMissNote, kSkinMissNote, 1.0f);
    note.PageLongNote = BuildSkinNotePage(root, "PageLongNote", true, kSkinOddNote, kSkinEvenNote, 0.45f);
    // White in both looks leads to the pressed head picture, and the body is denser than in the
    // waiting page, 0.7 against 0.45, so a held note stands out. Odd and even look alike here, as
    // they do in the miss pages.
    note.PageLongNotePress = BuildSkinNotePage(root, "PageLongNotePress", true, kSkinWhite, kSkinWhite, 0.7f);
    note.PageLongNoteMiss = BuildSkinNotePage(root, "PageLongNoteMiss", true, kSkinMissNote, kSkinMissNote, 0.45f);
}

// ---- Gear ----

// The field: five translucent lanes between light rails (a picture of the content). The lanes let a good
// part of what lies behind the field show through, the pulse circles among it, which the play draws in the
// world behind the field.
void BuildSkinGear(engine::GameObject& root) {
    SkinRoot(root);
    auto& gear = root.AddComponent<UI::ControlIngameGear>();
    gear.SpritePanel = UI::Theme::Picture("sprite/play/gear_panel");
    gear.SpriteLeftLine = UI::Theme::Picture("sprite/play/gear_rail");
    gear.SpriteRightLine = gear.SpriteLeftLine;
    // The judgement line and its glow.
    gear.SpriteGradeLine = UI::Theme::Picture("sprite/play/grade_line");
    gear.SpriteGradeLineEffect = UI::Theme::Picture("sprite/play/grade_glow");
    // A thickness of 0 asks for a full disc, 12 pixels across. Left and right share the one
    // sprite.
    gear.SpriteSquareDecoLeft = RoundSprite(6, 0.0f, {150, 170, 255, 255}, "playgear.default.deco");
    gear.SpriteSquareDecoRight = gear.SpriteSquareDecoLeft;
    gear.SpriteLazer = SolidSprite({120, 200, 255, 90}, "playgear.default.laser");
    // The lane light: a glow that rises from the judgement line. Built by a builder of its own, as the panel
    // copies it once a lane.
    std::shared_ptr<engine::Sprite> lightSprite = UI::Theme::Picture("sprite/play/lane_light");
    // The sprite is captured by value, so the builder still holds it when a lane is copied after
    // this function has returned.
    engine::Ref<engine::GameObject> laneObject = engine::Build("Lane", [lightSprite](engine::GameObject& object) {
        SkinRoot(object);
        auto& lane = object.AddComponent<UI::ControlIngameNotePanelLaneSprite>();
        lane.OddEven = true;
        lane.SpriteLightNormal = lightSprite;
        lane.SpriteLightNormalEven = lightSprite;
        engine::RectTransform& lightRect = StretchedSkinRect(object, "ImageBackground");
        lane.ImageBackground = &SkinImage(lightRect, lightSprite, SkinColour({150, 220, 255, 150}));
    }, &root);
    // Picks up the component that the builder has added, so this has to come after Build.
    gear.LaneTemplate = laneObject->GetComponent<UI::ControlIngameNotePanelLaneSprite>();
}

// ---- Combo and judgement ----

constexpr std::string_view kSkinGradeWords[] = {"sprite/play/judge_perfect", "sprite/play/judge_great", "sprite/play/judge_good"};

void BuildSkinComboJudge(engine::GameObject& root) {
    SkinRoot(root);
    auto& part = root.AddComponent<UI::ControlIngameComboJudge>();
    engine::RectTransform& comboRect = StretchedSkinRect(root, "ControlIngameCombo");
    auto& combo = comboRect.GetGameObject().AddComponent<UI::ControlIngameComboScaleAnimation>();
    // Early and late share the same three words in the same order, so an index means the same
    // grade in both lists: 0 perfect, 1 great, 2 good. With the miss added below, the early list
    // has four entries and the late list three, so index 3 exists in the early list only.
    for (std::string_view word : kSkinGradeWords) {
        auto sprite = UI::Theme::Picture(word);
        combo.SpriteGradesEarly.push_back(sprite);
        combo.SpriteGradesLate.push_back(sprite);
    }
    // The last early sprite is the miss.
    combo.SpriteGradesEarly.push_back(UI::Theme::Picture("sprite/play/judge_miss"));
    // The pieces are stacked round the centre without overlap. Heights from the middle: label 9 to
    // 31, number 32 to 88, early/late mark 99 to 121, grade 123 to 177. Moving or enlarging one
    // means checking its neighbours.
    engine::RectTransform& gradeRect = PlacedSkinRect(comboRect.GetGameObject(), "ImageGrade", {0.5f, 0.5f}, {0.0f, 150.0f}, {300.0f, 54.0f});
    // Takes the first early sprite as a start value, so the lists have to be filled before this
    // line.
    combo.ImageGrade = &SkinImage(gradeRect, combo.SpriteGradesEarly.front());
    combo.ImageGrade->preserveAspect = true;
    engine::RectTransform& labelRect = PlacedSkinRect(comboRect.GetGameObject(), "ImageComboLabel", {0.5f, 0.5f}, {0.0f, 20.0f}, {110.0f, 22.0f});
    combo.ImageComboLabel = &SkinImage(labelRect, UI::Theme::Picture("sprite/play/combo_label"));
    combo.ImageComboLabel->preserveAspect = true;
    engine::RectTransform& numberRect = PlacedSkinRect(comboRect.GetGameObject(), "ComboNumber", {0.5f, 0.5f}, {0.0f, 60.0f}, {240.0f, 56.0f});
    auto& layout = numberRect.GetGameObject().AddComponent<engine::HorizontalLayoutGroup>();
    layout.spacing = 4.0f;
    layout.childAlignment = engine::TextAnchor::MiddleCenter;
    // The layout only places its children and leaves their sizes alone. At a width of 36 with gaps
    // of 4, six digits come to 6 * 36 + 5 * 4 = 236, which just fits the rect's 240.
    layout.childControlWidth = layout.childControlHeight = false;
    layout.childForceExpandWidth = layout.childForceExpandHeight = false;
    auto& number = numberRect.GetGameObject().AddComponent<UI::ImageToNumber>();
    // Ten equal cells, a digit centred in each with clear space round it, so that sampling at a cell's
    // edges takes no ink of its neighbour.
    number.TargetSprite = UI::Theme::Picture("sprite/play/combo_digits");
    number.Width = 36.0f;
    number.Height = 50.0f;
    combo.ComboNumber = &number;
    // All three stay hidden until there is something to show. The casts give the braced list a
    // single element type, without which the loop would not compile.
    for (engine::Component* shown : {static_cast<engine::Component*>(combo.ImageGrade.Get()),
                                     static_cast<engine::Component*>(combo.ImageComboLabel.Get()), static_cast<engine::Component*>(&number)})
        shown->GetGameObject().SetActive(false);
    part.ControlIngameCombo = &combo;
    // The early/late mark under the grade.
    engine::RectTransform& middleRect = StretchedSkinRect(root, "ControlIngameJudgeMiddle");
    // Lives in a rect of its own that is stretched over the root just like the combo's, so
    // positions in the two share one centre and can be compared directly.
    auto& middle = middleRect.GetGameObject().AddComponent<UI::ControlIngameJudgeMiddleScaleAnimation>();
    middle.SpriteMiddlePlus = UI::Theme::Picture("sprite/play/judge_fast");
    middle.SpriteMiddleMinus = UI::Theme::Picture("sprite/play/judge_slow");
    engine::RectTransform& markRect = PlacedSkinRect(middleRect.GetGameObject(), "ImageMiddlePlusMinus", {0.5f, 0.5f}, {0.0f, 110.0f}, {110.0f, 22.0f});
    middle.ImageMiddlePlusMinus = &SkinImage(markRect, middle.SpriteMiddlePlus);
    middle.ImageMiddlePlusMinus->preserveAspect = true;
    // Only the picture's object is switched off; the object that carries the component stays
    // active.
    markRect.GetGameObject().SetActive(false);
    part.ControlIngameJudgeMiddle = &middle;
}

// ---- Scouter ----

// A horizontal or vertical bar whose fill grows from its start.
engine::Slider& SkinSlider(engine::RectTransform& rect, engine::Color back, engine::Color fill, engine::Slider::Direction direction) {
    // Background and fill use the same sliced picture, so the rounded ends keep their shape at any
    // length, both for the upright gauge and for the thin progress bar.
    SkinImage(rect, UI::Theme::Picture("sprite/ui/frame_pill"), back).type = engine::Image::Type::Sliced;
    auto& slider = rect.GetGameObject().AddComponent<engine::Slider>();
    slider.direction = direction;
    engine::RectTransform& area = StretchedSkinRect(rect.GetGameObject(), "Fill Area");
    engine::RectTransform& fillRect = StretchedSkinRect(area.GetGameObject(), "Fill");
    SkinImage(fillRect, UI::Theme::Picture("sprite/ui/frame_pill"), fill).type = engine::Image::Type::Sliced;
    slider.fillRect = &fillRect;
    // Set last, when the direction and the fill rect are in place, so that the bar starts out
    // empty.
    slider.SetNormalizedValue(0.0f);
    return slider;
}

// Builds what both kinds of scouter have in common. `Scouter` must be a component with the fields
// assigned below, and it is returned so that the friend's scouter can add its own parts to it.
template <class Scouter>
Scouter& BuildSkinScouterOf(engine::GameObject& root) {
    SkinRoot(root);
    auto& scouter = root.AddComponent<Scouter>();
    // Score at the top left, rate at the top right.
    engine::RectTransform& scoreRect = PlacedSkinRect(root, "ControlIngameScore", {0.0f, 1.0f}, {170.0f, -40.0f}, {300.0f, 48.0f});
    auto& score = scoreRect.GetGameObject().AddComponent<UI::ControlIngameScore>();
    score.TextScore = &SkinText(StretchedSkinRect(scoreRect.GetGameObject(), "TextScore"), 34, engine::TextAnchor::MiddleLeft);
    score.TextScore->fontStyle = engine::FontStyle::Bold;
    score.TextScore->SetText("0");
    SkinCaption(scoreRect, "caption.score", engine::TextAnchor::MiddleLeft);
    scouter.ControlIngameScore = &score;
    // Spans 330 to 90 from the right edge. The pause button takes 72 to 20, so a gap of 18 stays
    // between them.
    engine::RectTransform& rateRect = PlacedSkinRect(root, "ControlIngameRate", {1.0f, 1.0f}, {-210.0f, -40.0f}, {240.0f, 48.0f});
    auto& rate = rateRect.GetGameObject().AddComponent<UI::ControlIngameRate>();
    rate.TextRate = &SkinText(StretchedSkinRect(rateRect.GetGameObject(), "TextRate"), 34, engine::TextAnchor::MiddleRight);
    rate.TextRate->fontStyle = engine::FontStyle::Bold;
    SkinCaption(rateRect, "caption.accuracy", engine::TextAnchor::MiddleRight);
    scouter.ControlIngameRate = &rate;
    // The gauge up the right side of the field.
    engine::RectTransform& hpRect = PlacedSkinRect(root, "ControlIngameHp", {1.0f, 0.5f}, {-70.0f, -40.0f}, {18.0f, 420.0f});
    auto& hp = hpRect.GetGameObject().AddComponent<UI::ControlIngameHp>();
    hp.SliderHp = &SkinSlider(hpRect, UI::Palette::Ink.WithAlpha(0.8f), UI::Palette::Mint, engine::Slider::Direction::BottomToTop);
    engine::RectTransform& hpTextRect = PlacedSkinRect(hpRect.GetGameObject(), "TextHp", {0.5f, 1.0f}, {0.0f, 22.0f}, {80.0f, 30.0f});
    hp.TextHp = &SkinText(hpTextRect, 22, engine::TextAnchor::MiddleCenter);
    hp.TextHp->fontStyle = engine::FontStyle::Bold;
    // Placed by hand because SkinCaption would make the caption only as wide as the gauge, 18, and
    // put it 4 above the top edge, where the number stands.
    engine::RectTransform& hpCaptionRect = PlacedSkinRect(hpRect.GetGameObject(), "CaptionHp", {0.5f, 1.0f}, {0.0f, 46.0f},
                                                         {80.0f, UI::Theme::LineHeight(UI::TextRole::Caption)});
    SkinCaptionText(hpCaptionRect, "caption.hp", engine::TextAnchor::MiddleCenter);
    scouter.ControlIngameHp = &hp;
    // The progress along the top edge; the play moves it into its own place, stretched.
    engine::RectTransform& progressRect = StretchedSkinRect(root, "ControlIngameProgress");
    auto& progress = progressRect.GetGameObject().AddComponent<UI::ControlIngameProgressSlider>();
    engine::RectTransform& barRect = SkinRect(progressRect.GetGameObject(), "SliderProgress");
    barRect.SetAnchorMin({0.0f, 1.0f});
    barRect.SetAnchorMax({1.0f, 1.0f});
    // The pivot on the top edge makes the bar hang down from the edge by its full 6; with a
    // centred pivot half of it would lie outside the view.
    barRect.SetPivot({0.5f, 1.0f});
    barRect.SetSizeDelta({0.0f, 6.0f});
    progress.SliderProgress = &SkinSlider(barRect, UI::Palette::Ink.WithAlpha(0.7f), UI::Palette::Sky, engine::Slider::Direction::LeftToRight);
    scouter.ControlIngameProgress = &progress;
    // Title and artist under the score; the play moves them into their own place.
    engine::RectTransform& infoRect = StretchedSkinRect(root, "ControlIngameTrackInfo");
    auto& info = infoRect.GetGameObject().AddComponent<UI::ControlIngameTrackInfo>();
    // Measured down from the top, the score's rect ends at 64 and the title's begins at 68. The
    // friend's score counts on this column too: it starts at 162, below the artist's end at 127.
    info.TextTitle = &SkinText(PlacedSkinRect(infoRect.GetGameObject(), "TextTitle", {0.0f, 1.0f}, {220.0f, -86.0f}, {400.0f, 36.0f}), 24,
                               engine::TextAnchor::MiddleLeft);
    info.TextArtist = &SkinText(PlacedSkinRect(infoRect.GetGameObject(), "TextArtist", {0.0f, 1.0f}, {220.0f, -114.0f}, {400.0f, 26.0f}), 18,
                                engine::TextAnchor::MiddleLeft);
    info.TextTitle->fontStyle = engine::FontStyle::Bold;
    info.TextArtist->color = UI::Palette::Mist;
    scouter.ControlIngameTrackInfo = &info;
    // The pause button in the top right corner.
    engine::RectTransform& pauseRect = PlacedSkinRect(root, "ButtonPause", {1.0f, 1.0f}, {-46.0f, -40.0f}, {52.0f, 52.0f});
    scouter.ImagePause = &SkinImage(pauseRect, UI::Theme::Picture("sprite/icon/pause"));
    scouter.ImagePause->preserveAspect = true;
    // SkinImage has switched this off, but the button needs a picture that takes part in raycasts
    // to receive presses.
    scouter.ImagePause->raycastTarget = true;
    scouter.ButtonPause = &pauseRect.GetGameObject().AddComponent<UI::CButton>();
    return scouter;
}

// Drops the returned reference, which gives the function the signature that the table of builders
// asks for.
void BuildSkinScouter(engine::GameObject& root) { BuildSkinScouterOf<UI::ControlIngameScouter>(root); }

// The scouter of a play with a friend: the friend's score and rate under the own, smaller and tinted; the
// friend's score with its caption under the title and the artist.
void BuildSkinScouterPlayWithFriend(engine::GameObject& root) {
    // The shared parts come first; what follows only adds the friend's fields to the same
    // component.
    auto& scouter = BuildSkinScouterOf<UI::ControlIngameScouterPlayWithFriend>(root);
    engine::RectTransform& scoreRect = PlacedSkinRect(root, "ControlIngameScoreFriend", {0.0f, 1.0f}, {170.0f, -180.0f}, {300.0f, 36.0f});
    auto& score = scoreRect.GetGameObject().AddComponent<UI::ControlIngameScore>();
    score.TextScore = &SkinText(StretchedSkinRect(scoreRect.GetGameObject(), "TextScore"), 24, engine::TextAnchor::MiddleLeft);
    score.TextScore->color = UI::Palette::Sky;
    score.TextScore->SetText("0");
    SkinCaption(scoreRect, "caption.friend.score", engine::TextAnchor::MiddleLeft);
    scouter.ControlIngameScoreFriend = &score;
    // Uses the own rate's horizontal place and width, so both numbers end 90 from the right edge.
    // Vertically it runs from 82 to 118, under the own rate's end at 64, which leaves room for the
    // caption on its top edge.
    engine::RectTransform& rateRect = PlacedSkinRect(root, "ControlIngameRateFriend", {1.0f, 1.0f}, {-210.0f, -100.0f}, {240.0f, 36.0f});
    auto& rate = rateRect.GetGameObject().AddComponent<UI::ControlIngameRate>();
    rate.TextRate = &SkinText(StretchedSkinRect(rateRect.GetGameObject(), "TextRate"), 24, engine::TextAnchor::MiddleRight);
    rate.TextRate->color = UI::Palette::Sky;
    SkinCaption(rateRect, "caption.friend.accuracy", engine::TextAnchor::MiddleRight);
    scouter.ControlIngameRateFriend = &rate;
}

// ---- Background ----

constexpr float kSkinBackgroundDepth = 100.0f;

// One full-screen sprite a background state, darker for the empty gauge and brighter as it fills.
void BuildSkinBackground(engine::GameObject& root) {
    // The sprites are kept in a list whose index is the state, so the order of the colours below
    // is the order of the states.
    auto& background = root.AddComponent<UI::ControlIngameBackground>();
    constexpr SkinRgba tops[] = {{10, 12, 28, 255}, {16, 20, 44, 255}, {20, 28, 60, 255}, {28, 36, 80, 255}};
    for (size_t state = 0; state < std::size(tops); ++state) {
        // 8 pixels high at 0.8 pixels a unit: 10 units, scaled to the view's height at its depth.
        SkinCanvas canvas(1, 8, kSkinClear);
        for (int32_t y = 0; y < 8; ++y) {
            // Runs from 0 in the top row to 1 in the bottom row. Red and green fall to two fifths
            // and blue to half, so the picture gets darker and bluer downwards: the last state
            // goes from 28, 36, 80 to 11, 14, 40.
            const float t = static_cast<float>(y) / 7.0f;
            canvas.Set(0, y, {static_cast<uint8_t>(tops[state][0] * (1.0f - 0.6f * t)), static_cast<uint8_t>(tops[state][1] * (1.0f - 0.6f * t)),
                              static_cast<uint8_t>(tops[state][2] * (1.0f - 0.5f * t)), 255});
        }
        engine::Ref<engine::GameObject> object = engine::GameObject::Create("Background" + std::to_string(state), &root);
        auto& sprite = object->AddComponent<engine::SpriteRenderer>();
        sprite.sprite = canvas.ToSprite("playbackground.default." + std::to_string(state), false, 0.8f);
        // A low order keeps the background behind sprites with a higher one.
        sprite.sortingOrder = -100;
        // Far in front of the camera at the origin, and wide and high enough to fill its view there.
        object->GetTransform().SetLocalPosition({0.0f, 0.0f, kSkinBackgroundDepth});
        // One pixel is 1.25 units, so the sprite is 250 wide and 140 high. At depth 100 that
        // height fills a view of up to about 70 degrees from bottom to top; a wider camera angle
        // needs a larger scale.
        object->GetTransform().SetLocalScale({200.0f, 14.0f, 1.0f});
        // Only state 0 is visible at first. The sprites lie at the same place, so changing state
        // means switching one off and another on.
        object->SetActive(state == 0);
        background.SpriterendererBackground.emplace_back(&sprite);
    }
}

// ---- Pulse effect ----

void BuildSkinPulseEffect(engine::GameObject& root) {
    auto& pulse = root.AddComponent<UI::ControlIngamePulseScaleAnimation>();
    // The two circles are copied, each by a builder of its own. The play's circle, in the world behind the field.
    // 240 units across, 100 units in front of the camera: from about a tenth to two fifths of the screen's width.
    std::shared_ptr<engine::Sprite> circleSprite = WorldSprite("sprite/play/pulse_ring", 240.0f);
    // The circle's picture is captured by value, so the builder can run again for a copy once this
    // function has returned.
    engine::Ref<engine::GameObject> circle = engine::Build("PulseCircle", [circleSprite](engine::GameObject& object) {
        auto& renderer = object.AddComponent<engine::SpriteRenderer>();
        renderer.sprite = circleSprite;
        renderer.color = UI::Palette::Sky.WithAlpha(0.63f);
        object.AddComponent<UI::ControlPulseCircle>();
    }, &root);
    pulse.PulseTemplate = circle->GetComponent<UI::ControlPulseCircle>();
    // The template hangs under the root like any other child, so without this a still circle would
    // be drawn in the play. The copies are the ones to be shown.
    circle->SetActive(false);
    // The previews' circle, on the canvas.
    std::shared_ptr<engine::Sprite> uiSprite = UI::Theme::Picture("sprite/play/pulse_ring");
    engine::Ref<engine::GameObject> uiCircle = engine::Build("PulseCircleUI", [uiSprite](engine::GameObject& object) {
        engine::RectTransform& rect = SkinRoot(object);
        // Takes back the stretch from SkinRoot: both anchors go to the centre, and only then do
        // the size and position mean a fixed circle, 160 across, in the middle of the parent.
        rect.SetAnchorMin({0.5f, 0.5f});
        rect.SetAnchorMax({0.5f, 0.5f});
        rect.SetAnchoredPosition({0.0f, 0.0f});
        rect.SetSizeDelta({160.0f, 160.0f});
        SkinImage(rect, uiSprite, UI::Palette::Sky.WithAlpha(0.63f));
        object.AddComponent<UI::ControlPortalCircleUI>();
    }, &root);
    pulse.PulseUITemplate = uiCircle->GetComponent<UI::ControlPortalCircleUI>();
    // Hidden for the same reason as the world's circle.
    uiCircle->SetActive(false);
}

// ---- Offset sign ----

void BuildSkinOffsetSign(engine::GameObject& root) {
    SkinRoot(root);
    auto& sign = root.AddComponent<UI::ControlIngameOffsetSignPosition>();
    sign.SpriteJudgePlus = UI::Theme::Picture("sprite/play/offset_plus");
    sign.SpriteJudgeMinus = UI::Theme::Picture("sprite/play/offset_minus");
    // Stands over the middle of the bottom edge, from 42 to 78 above it.
    engine::RectTransform& imageRect = PlacedSkinRect(root, "ImagePlusMinus", {0.5f, 0.0f}, {0.0f, 60.0f}, {28.0f, 36.0f});
    sign.ImagePlusMinus = &SkinImage(imageRect, sign.SpriteJudgePlus);
    sign.ImagePlusMinus->preserveAspect = true;
    // The plus picture is only a start value, and it stays unseen until the sign is switched on.
    imageRect.GetGameObject().SetActive(false);
}

// ---- Speed-change marker ----

void BuildSkinSpeedChangeMarker(engine::GameObject& root) {
    SkinRoot(root);
    auto& marker = root.AddComponent<UI::ControlIngameTriggerNoteSpeed>();
    // A line across the lanes: warmer and thicker for a bigger rise, cooler for a bigger fall.
    auto line = [&root](const std::string& name, SkinRgba colour, float thickness) {
        engine::RectTransform& rect = SkinRect(root, name);
        rect.SetAnchorMin({0.0f, 0.0f});
        rect.SetAnchorMax({1.0f, 0.0f});
        // No width is added between the anchors at 0 and 1, so the line is as wide as the root.
        rect.SetSizeDelta({0.0f, thickness});
        // The sprite is white because the image's colour multiplies it; the line then shows
        // exactly `colour`.
        SkinImage(rect, SolidSprite(kSkinWhite, "playspeedchangemarker.default.line"), SkinColour(colour));
        rect.GetGameObject().SetActive(false);
        return engine::Ref<engine::GameObject>(&rect.GetGameObject());
    };
    // The list index is the strength of the change. Green falls by 40 a step, 200, 160, 120, which
    // turns the rising lines from yellow to orange and the falling ones towards a deeper blue,
    // while the thickness grows 3, 5, 7. The casts are needed because a braced byte does not
    // accept an int.
    for (int32_t i = 0; i < 3; ++i) {
        const auto step = static_cast<uint8_t>(i * 40);
        marker.PageSpeedUps.push_back(line("PageSpeedUp" + std::to_string(i), {255, static_cast<uint8_t>(200 - step), 90, 220},
                                           3.0f + static_cast<float>(i) * 2.0f));
        marker.PageSpeedDowns.push_back(line("PageSpeedDown" + std::to_string(i), {90, static_cast<uint8_t>(200 - step), 255, 220},
                                             3.0f + static_cast<float>(i) * 2.0f));
    }
    marker.PagePeedUpDown = line("PageSpeedUpDown", {220, 160, 255, 220}, 4.0f);
}

// ---- Hit effect ----

std::shared_ptr<UI::VfxSprite> SkinVfx(int32_t columns, float framesPerSecond, bool loops) {
    auto vfx = std::make_shared<UI::VfxSprite>();
    // Each effect gets a material of its own, so a change to one during play leaves the others
    // alone.
    vfx->VfxMaterial = std::make_shared<engine::Material>();
    vfx->Column = columns;
    vfx->Row = 1;
    // The sheet is a single row, so the number of columns is also the number of frames.
    vfx->EndFrame = columns;
    vfx->FramesPerSecond = framesPerSecond;
    vfx->PreserveAnimation = loops;
    return vfx;
}

void BuildSkinHitEffect(engine::GameObject& root) {
    // Does not go through SkinRoot, because the effect has a fixed size, 150 by 150, and must not
    // stretch over its parent. The picture inside is stretched, so changing the size here is
    // enough.
    auto& rect = root.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta({150.0f, 150.0f});
    auto& effect = root.AddComponent<UI::ControlIngameHitEffectSprite>();
    effect.IsFrontLayer = true;
    engine::RectTransform& imageRect = StretchedSkinRect(root, "ImageVfx");
    effect.ImageVfx = &SkinImage(imageRect, UI::Theme::Picture("sprite/play/hit_sheet"), SkinColour({255, 250, 210, 255}));
    // Four frames at 24 a second last a sixth of a second and play once. The hold's effect runs at
    // half that speed, a third of a second a round, and is the one that passes true for `loops`.
    effect.VfxHitShortOdd = SkinVfx(4, 24.0f, false);
    effect.VfxHitLongOdd = SkinVfx(4, 24.0f, false);
    effect.VfxHoldLongOdd = SkinVfx(4, 12.0f, true);
}

// The builders by category, in category order.
constexpr std::pair<ItemCategoryType, void (*)(engine::GameObject&)> kSkinBuilders[] = {
    {ItemCategoryType::PLAY_NOTE, BuildSkinNote},
    {ItemCategoryType::PLAY_BACKGROUND, BuildSkinBackground},
    {ItemCategoryType::PLAY_SCOUTER, BuildSkinScouter},
    {ItemCategoryType::PLAY_COMBOJUDGE, BuildSkinComboJudge},
    {ItemCategoryType::PLAY_GEAR, BuildSkinGear},
    {ItemCategoryType::PLAY_PULSEEFFECT, BuildSkinPulseEffect},
    {ItemCategoryType::PLAY_OFFSETSIGN, BuildSkinOffsetSign},
    {ItemCategoryType::PLAY_SPEEDCHANGEMARKER, BuildSkinSpeedChangeMarker},
    {ItemCategoryType::PLAY_HITEFFECT, BuildSkinHitEffect},
};

}  // namespace

// Keys are derived from the category, so a further part needs only a builder with the same
// signature and a row in kSkinBuilders.
void RegisterTemplates(engine::TemplateRegistry& registry) {
    for (const auto& [category, builder] : kSkinBuilders)
        registry.Register(Routes::SkinDefaultKey(category), builder);
    // Registered apart because the table has one row a category, and the scouter's row is taken by
    // the plain one.
    registry.Register(UI::ControlIngamePlaySkinParts::PlayWithFriendScouterKey, BuildSkinScouterPlayWithFriend);
}

}  // namespace Tonvale::PlaySkin
