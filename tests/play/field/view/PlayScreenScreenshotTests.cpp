/*
 * Renders a play screen built from test sprites and widgets, lets an automatic play run for seven
 * seconds, then checks a screenshot pixel by pixel. SetUp takes the field, panel and canvas from
 * the base fixture and adds background, pulse, gear, combo and scouter in turn. Hits reported by
 * the panel go through Scored, which pushes rate, score and HP into the scouter and picks the
 * background state from the HP. PlayScreenUntil steps the host and writes the numbers on each
 * step, so Play has to be called before it. The helpers ahead of the fixture make the sprites and
 * HUD widgets in code.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/UiEffects.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Util.h"
#include "play/field/IngameHpHelper.h"
#include "play/field/NotePanelTestKit.h"
#include "play/field/PanelNoteInfo.h"
#include "play/field/view/ControlIngameBackground.h"
#include "play/field/view/hud/ControlIngameComboScaleAnimation.h"
#include "play/field/view/hud/ControlIngameGear.h"
#include "play/field/view/hud/ControlIngameHp.h"
#include "play/field/view/hud/ControlIngameJudgeMiddleBase.h"
#include "play/field/view/hud/ControlIngameProgressBase.h"
#include "play/field/view/hud/ControlIngameRate.h"
#include "play/field/view/hud/ControlIngameScore.h"
#include "play/field/view/hud/ControlIngameScouter.h"
#include "play/field/view/ControlPlayEffectAssets.h"
#include "play/field/view/ControlPulseItemBase.h"
#include "support/TestFolders.h"
#include "ui/kit/effects/UIGradientEx.h"
#include "ui/kit/text/ImageToNumber.h"

namespace {

using namespace notepanel;
using Tonvale::RestrictionMode;
using Tonvale::UI::BackgroundState;

// One colour a background state, darkest first.
constexpr std::array<engine::Color, 4> StateColours = {engine::Color::FromBytes(24, 18, 44), engine::Color::FromBytes(22, 44, 96),
                                                       engine::Color::FromBytes(64, 24, 110), engine::Color::FromBytes(120, 32, 84)};
constexpr engine::Color ScouterBand = engine::Color::FromBytes(14, 16, 28);
constexpr engine::Color ProgressFill = engine::Color::FromBytes(250, 200, 80);
constexpr engine::Color GradeColour = engine::Color::FromBytes(255, 214, 90);
// The field leaves this much of the screen to the background on each side, and the top to the scouter.
constexpr float FieldSide = 200.0f;
// The field's top offset, the band's height and the progress row sampled in the test depend on
// this value. The test works out that row as 720 - 55 - 50 = 615, counted from the bottom.
constexpr float ScouterHeight = 110.0f;

// Writes one colour into every pixel as RGBA bytes. Adding 0.5 before the cast rounds to the
// nearest byte, because the cast alone cuts the fraction off: 0.5 * 255 = 127.5 becomes 128, not
// 127. The sprite's size in the world is its pixels divided by pixelsPerUnit, so a 1 x 1 sprite at
// 1 pixel a unit is one unit square and its transform scale is then its size in units.
std::shared_ptr<engine::Sprite> SolidSprite(int32_t width, int32_t height, engine::Color colour, float pixelsPerUnit = 100.0f) {
    std::vector<uint8_t> rgba;
    for (int32_t i = 0; i < width * height; ++i)
        for (float channel : {colour.r, colour.g, colour.b, colour.a}) rgba.push_back(static_cast<uint8_t>(channel * 255.0f + 0.5f));
    return engine::Sprite::Create(engine::Texture::FromPixels(width, height, std::move(rgba)), {}, {0.5f, 0.5f}, pixelsPerUnit);
}

// A white ring, 4 units across at 100 pixels a unit.
std::shared_ptr<engine::Sprite> RingSprite() {
    constexpr int32_t size = 400;
    // The buffer starts fully transparent, so pixels the loop skips leave a hole in the middle and
    // clear corners.
    std::vector<uint8_t> rgba(static_cast<size_t>(size * size * 4), 0);
    for (int32_t y = 0; y < size; ++y)
        for (int32_t x = 0; x < size; ++x) {
            const float dx = static_cast<float>(x) - size / 2.0f, dy = static_cast<float>(y) - size / 2.0f;
            const float r = std::sqrt(dx * dx + dy * dy);
            // With a size of 400 the kept radii run from 178 to 198 pixels, a band 20 wide that
            // ends 2 pixels short of the texture's edge.
            if (r > size / 2.0f - 2.0f || r < size / 2.0f - 22.0f) continue;
            uint8_t* p = &rgba[static_cast<size_t>((y * size + x) * 4)];
            p[0] = p[1] = p[2] = 255;
            // An alpha of 200 out of 255 keeps the ring slightly see-through over the background.
            p[3] = 200;
        }
    return engine::Sprite::Create(engine::Texture::FromPixels(size, size, std::move(rgba)));
}

// The ten digits 0 to 9 side by side, each 24 x 40 pixels of seven segments.
std::shared_ptr<engine::Sprite> DigitStrip() {
    constexpr int32_t w = 24, h = 40, t = 5;
    // Segments a to g of each digit, as bits.
    constexpr uint8_t digits[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    // Half-open pixel ranges: x1 and y1 are the first column and row outside the box, which is how
    // the fill loops read them.
    struct Box {
        int32_t x0, y0, x1, y1;
    };
    // Rows from the top: a top, b top right, c bottom right, d bottom, e bottom left, f top left, g middle.
    constexpr Box segments[7] = {{t, 0, w - t, t},     {w - t, t, w, h / 2},         {w - t, h / 2, w, h - t}, {t, h - t, w - t, h},
                                 {0, h / 2, t, h - t}, {0, t, t, h / 2},             {t, h / 2 - t / 2, w - t, h / 2 + t / 2 + 1}};
    std::vector<uint8_t> rgba(static_cast<size_t>(w * 10 * h * 4), 0);
    for (int32_t digit = 0; digit < 10; ++digit)
        for (int32_t s = 0; s < 7; ++s) {
            if (!(digits[digit] & (1 << s))) continue;
            for (int32_t y = segments[s].y0; y < segments[s].y1; ++y)
                for (int32_t x = segments[s].x0; x < segments[s].x1; ++x) {
                    // A row of the strip is w * 10 = 240 pixels long, and each digit starts 24
                    // pixels after the one before it. Pixel x = 5 of digit 3 in row 0 is therefore
                    // pixel 77 of the buffer, at byte 308.
                    uint8_t* p = &rgba[static_cast<size_t>((y * w * 10 + digit * w + x) * 4)];
                    p[0] = p[1] = p[2] = p[3] = 255;
                }
        }
    return engine::Sprite::Create(engine::Texture::FromPixels(w * 10, h, std::move(rgba)));
}

// Adds a white text on a rect of its own under the parent. The returned reference points at a
// component of that new object, so callers store its address in the HUD parts without owning it.
// Vertical overflow lets a line taller than its rect still be drawn.
engine::Text& HudText(engine::GameObject& parent, const std::string& name, engine::Vector2 at, engine::Vector2 size, int32_t fontSize,
                      engine::TextAnchor alignment) {
    auto& text = uikit::MakeRect(parent, name, at, size).AddComponent<engine::Text>();
    text.fontSize = fontSize;
    text.alignment = alignment;
    text.color = engine::Color::White();
    text.verticalOverflow = engine::VerticalWrapMode::Overflow;
    return text;
}

// A slider over a dark track whose fill is a white image.
engine::Slider& HudSlider(engine::GameObject& parent, const std::string& name, engine::Vector2 at, engine::Vector2 size,
                          engine::Color fill) {
    auto& track = uikit::MakeImage(parent, name, at, size, engine::Color::FromBytes(40, 44, 64));
    auto& slider = track.GetGameObject().AddComponent<engine::Slider>();
    auto& fillImage = uikit::MakeImage(track.GetGameObject(), "Fill", {}, {}, fill);
    slider.fillRect = fillImage.GetRectTransform();
    slider.SetValue(0.0f);
    return slider;
}

// The whole play screen as the play scene puts it together: the state background and the pulse circles
// behind, the field narrowed to the middle with the gear's corner decorations, the combo and judgement
// part over the lanes, and the scouter across the top with rate, score, HP, progress and title.
class PlayScreenScreenshot : public NotePanelField {
protected:
    // The base SetUp runs first because canvas, ui, view and panel come from it. The builders
    // follow, and the hit subscription comes last because Scored uses the background and the
    // scouter they create.
    void SetUp() override {
        NotePanelField::SetUp();
        canvas->Find("Backdrop")->SetActive(false);
        auto& field = uikit::RectOf(*canvas->Find("Field"));
        // On the 1280 x 720 screen these offsets leave a field of 1280 - 400 = 880 by 720 - 110 =
        // 610 pixels. The maximum offsets are negative because they pull the right and top edges
        // inwards.
        field.SetOffsetMin({FieldSide, 0.0f});
        field.SetOffsetMax({-FieldSide, -ScouterHeight});
        // The lanes let the background and the pulses show through a little.
        for (int lane = 0; lane < 5; ++lane)
            ui->RectParent->GetGameObject().Find("LaneBack" + std::to_string(lane))->GetComponent<engine::Image>()->color.a = 0.8f;
        auto camera = engine::GameObject::Create("Camera");
        camera->GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        // The orthographic size is half the height of the view, so the camera sees 7.2 units from
        // bottom to top and 12.8 across at 16:9. The background sprites are scaled to exactly
        // that, and changing one alone would leave uncovered edges or crop them.
        camera->AddComponent<engine::Camera>().orthographicSize = 3.6f;
        BuildBackground();
        BuildPulse();
        BuildGearPanels();
        BuildComboJudge();
        BuildScouter();
        subscriptions += panel->OnNoteHitAsObservable().Subscribe([this](const ControlIngameNotePanel::NoteHitEventArgs& e) {
            // Events with LongIng set are passed over, so they add nothing to rate, score or HP.
            if (!e.LongIng) Scored();
        });
    }

    // BuildScouter sets the note count in IngameHpHelper, which is state shared beyond this
    // fixture. Resetting it keeps the next test from filling its gauge at this test's speed.
    void TearDown() override { Tonvale::IngameHpHelper::Reset(); }

    void BuildBackground() {
        auto object = engine::GameObject::Create("Background");
        background = &object->AddComponent<Tonvale::UI::ControlIngameBackground>();
        // The position in the list stands for the background state, in the order NONE, 40, 70,
        // 100. The test relies on it when it expects StateColours[3] for STATE_100. The list is
        // complete before InitBackground is called.
        for (const engine::Color colour : StateColours) {
            auto sprite = engine::GameObject::Create("State", object.Get());
            sprite->GetTransform().SetLocalScale({12.8f, 7.2f, 1.0f});
            sprite->AddComponent<engine::SpriteRenderer>().sprite = SolidSprite(1, 1, colour, 1.0f);
            background->SpriterendererBackground.push_back(sprite->GetComponent<engine::SpriteRenderer>());
        }
        background->InitBackground(true, RestrictionMode::NONE);
    }

    void BuildPulse() {
        auto object = engine::Build("Pulse", [](engine::GameObject& root) {
            auto& pulsePart = root.AddComponent<Tonvale::UI::ControlIngamePulseScaleAnimation>();
            auto circle = engine::Build("Circle", [](engine::GameObject& circleObject) {
                auto& renderer = circleObject.AddComponent<engine::SpriteRenderer>();
                renderer.sprite = RingSprite();
                // Draws the circles above the background sprites, which are left at the default
                // sorting order.
                renderer.sortingOrder = 1;
                circleObject.AddComponent<Tonvale::UI::ControlPulseCircle>();
            }, &root);
            // The circle only serves as the template for the pulses, so it stays inactive and does
            // not show up as a ring of its own.
            circle->SetActive(false);
            pulsePart.PulseTemplate = circle->GetComponent<Tonvale::UI::ControlPulseCircle>();
        });
        object->GetTransform().SetPosition({0.0f, 0.6f, 0.0f});
        // At a circle scale of 1 the 4 unit ring becomes 10 units across, wider than the 7.2 unit
        // height of the view, so it reaches past the top and bottom of the screen.
        object->GetTransform().SetLocalScale({2.5f, 2.5f, 1.0f});
        circles = object->GetComponent<Tonvale::UI::ControlIngamePulseScaleAnimation>();
        circles->InitPulse(false);
        panel->controlIngamePulseEffect = circles;
        pulseObject = object;
    }

    // The gear's effect panels: a turning gradient at each bottom corner, outside the field.
    void BuildGearPanels() {
        // The gear works as a holder of templates. Its two glow panels are built under it, the
        // gear is switched off so that they stay hidden, and copies placed directly on the canvas
        // are what the screen shows. The copies get InitPlayEffect with the view, and the
        // originals do not.
        gear = engine::Build("Gear", [](engine::GameObject& root) {
            auto& gearPart = root.AddComponent<Tonvale::UI::ControlIngameGear>();
            for (auto side : {Tonvale::UI::RectPosition::BOTTOM_LEFT, Tonvale::UI::RectPosition::BOTTOM_RIGHT}) {
                auto panelObject = engine::Build("Glow", [side](engine::GameObject& object) {
                    object.AddComponent<engine::RectTransform>().SetSizeDelta({220.0f, 220.0f});
                    object.AddComponent<engine::Image>();
                    auto& gradient = object.AddComponent<Tonvale::UI::ControlPlayBackgroundGradient>();
                    gradient.UIGradient = &object.AddComponent<engine::UiGradient>();
                    gradient.UIGradient->direction = engine::UiGradient::Direction::Diagonal;
                    gradient.UIGradient->color1 = engine::Color{0.2f, 0.8f, 1.0f, 0.9f};
                    gradient.UIGradient->color2 = engine::Color{0.6f, 0.3f, 1.0f, 0.2f};
                    gradient.UIGradient->color3 = engine::Color{1.0f, 0.4f, 0.7f, 0.2f};
                    gradient.UIGradient->color4 = engine::Color{0.2f, 1.0f, 0.6f, 0.9f};
                    gradient.rectPosition = side;
                    // The test samples the glow at the same distance, x = 200 - 100 = 100, so a
                    // change here can move the glow away from the sampled pixel.
                    gradient.DecoDistance = 100.0f;
                    gradient.rotation = {0.0f, 0.0f, 45.0f};
                }, &root);
                // The list holds the base type ControlPlayEffectAsset, and asking for the base
                // finds the gradient component added above. The loop after the build can then
                // treat every panel alike.
                gearPart.ControlPlayEffectPanels.push_back(panelObject->GetComponent<Tonvale::UI::ControlPlayEffectAsset>());
            }
        }, canvas);
        gear->SetActive(false);
        for (const auto& asset : gear->GetComponent<Tonvale::UI::ControlIngameGear>()->ControlPlayEffectPanels) {
            auto copy = engine::Instantiate(asset->GetGameObject(), canvas);
            copy->SetActive(true);
            copy->GetComponent<Tonvale::UI::ControlPlayEffectAsset>()->InitPlayEffect(*view, false);
        }
    }

    void BuildComboJudge() {
        auto& part = uikit::MakeRect(ui->RectParent->GetGameObject(), "ComboJudge", {0.0f, 120.0f}, {400.0f, 200.0f});
        auto& comboJudge = part.AddComponent<Tonvale::UI::ControlIngameComboJudge>();
        auto& comboObject = uikit::MakeRect(part, "Combo", {}, {400.0f, 200.0f});
        combo = &comboObject.AddComponent<Tonvale::UI::ControlIngameComboScaleAnimation>();
        combo->ImageGrade = &uikit::MakeImage(comboObject, "Grade", {0.0f, 10.0f}, {220.0f, 28.0f});
        combo->ImageComboLabel = &uikit::MakeImage(comboObject, "Label", {0.0f, -60.0f}, {90.0f, 8.0f});
        // Each step darkens red and green by a fifth and leaves blue alone, so the four grades are
        // told apart by colour: red goes 255, 204, 153, 102 while blue stays at 90. Early and late
        // hits get the same four colours.
        for (int i = 0; i < 4; ++i) {
            const float shade = 1.0f - 0.2f * static_cast<float>(i);
            combo->SpriteGradesEarly.push_back(SolidSprite(4, 4, {GradeColour.r * shade, GradeColour.g * shade, GradeColour.b, 1.0f}));
            combo->SpriteGradesLate.push_back(SolidSprite(4, 4, {GradeColour.r * shade, GradeColour.g * shade, GradeColour.b, 1.0f}));
        }
        auto number = engine::Build("Number", [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>().SetSizeDelta({200.0f, 50.0f});
            auto& layout = root.AddComponent<engine::HorizontalLayoutGroup>();
            layout.childAlignment = engine::TextAnchor::MiddleCenter;
            // The layout only places the digits and neither sizes nor stretches them, so they keep
            // the 24 x 40 given below, which matches one cell of the digit strip.
            layout.childControlWidth = layout.childControlHeight = false;
            layout.childForceExpandWidth = layout.childForceExpandHeight = false;
            layout.spacing = 4.0f;
            auto& digits = root.AddComponent<Tonvale::UI::ImageToNumber>();
            digits.TargetSprite = DigitStrip();
            digits.Width = 24.0f;
            digits.Height = 40.0f;
        }, &comboObject);
        combo->ComboNumber = number->GetComponent<Tonvale::UI::ImageToNumber>();
        auto& middleObject = uikit::MakeRect(part, "Middle", {0.0f, 40.0f}, {40.0f, 12.0f});
        auto& middle = middleObject.AddComponent<Tonvale::UI::ControlIngameJudgeMiddleScaleAnimation>();
        middle.ImageMiddlePlusMinus = &middleObject.AddComponent<engine::Image>();
        middle.SpriteMiddlePlus = SolidSprite(4, 4, engine::Color::FromBytes(90, 200, 255));
        middle.SpriteMiddleMinus = SolidSprite(4, 4, engine::Color::FromBytes(255, 120, 90));
        comboJudge.ControlIngameCombo = combo;
        comboJudge.ControlIngameJudgeMiddle = &middle;
        // Hiding comes after both parts are assigned, so that the combo and the middle sign are
        // already known to the part, and before the panel gets it. Nothing of it shows until a hit
        // is judged.
        comboJudge.HideAllUi();
        panel->controlIngameComboJudge = &comboJudge;
    }

    void BuildScouter() {
        // A width of 0 is meant literally here: once the anchors span the parent from left to
        // right, the size is added to the parent's width, so 0 means the full width. The pivot on
        // the top edge with a zero position then hangs the band from the top of the screen, 110
        // pixels deep.
        auto& band = uikit::MakeImage(*canvas, "Scouter", {}, {0.0f, ScouterHeight}, ScouterBand);
        auto* rect = band.GetRectTransform();
        rect->SetAnchorMin({0.0f, 1.0f});
        rect->SetAnchorMax({1.0f, 1.0f});
        rect->SetPivot({0.5f, 1.0f});
        rect->SetAnchoredPosition({0.0f, 0.0f});
        engine::GameObject& object = band.GetGameObject();
        scouter = &object.AddComponent<Tonvale::UI::ControlIngameScouter>();
        auto& rate = uikit::MakeRect(object, "Rate", {-480.0f, 12.0f}, {260.0f, 48.0f}).AddComponent<Tonvale::UI::ControlIngameRate>();
        rate.TextRate = &HudText(rate.GetGameObject(), "TextRate", {}, {260.0f, 48.0f}, 36, engine::TextAnchor::MiddleLeft);
        auto& score = uikit::MakeRect(object, "Score", {480.0f, 12.0f}, {260.0f, 48.0f}).AddComponent<Tonvale::UI::ControlIngameScore>();
        score.TextScore = &HudText(score.GetGameObject(), "TextScore", {}, {260.0f, 48.0f}, 36, engine::TextAnchor::MiddleRight);
        auto& hp = uikit::MakeRect(object, "Hp", {0.0f, -16.0f}, {560.0f, 30.0f}).AddComponent<Tonvale::UI::ControlIngameHp>();
        hp.SliderHp = &HudSlider(hp.GetGameObject(), "SliderHp", {-30.0f, 0.0f}, {480.0f, 14.0f}, engine::Color::White());
        // The gradient sits on the same object as the slider's fill, so it colours the filled part
        // and not the track. The fill itself is white and adds no tint of its own.
        hp.UIGradientHp = &hp.SliderHp->fillRect->GetGameObject().AddComponent<UIGradientEx>();
        // The shadow is the same text moved 2 pixels right and 2 down. It is created before TextHp
        // so that, as the earlier sibling, it is drawn behind it.
        hp.TextHpShadow = &HudText(hp.GetGameObject(), "TextHpShadow", {252.0f, -2.0f}, {60.0f, 30.0f}, 22, engine::TextAnchor::MiddleCenter);
        hp.TextHpShadow->color = engine::Color{0.0f, 0.0f, 0.0f, 0.6f};
        hp.TextHp = &HudText(hp.GetGameObject(), "TextHp", {250.0f, 0.0f}, {60.0f, 30.0f}, 22, engine::TextAnchor::MiddleCenter);
        hp.ImageHpDecoNormal = &uikit::MakeImage(hp.GetGameObject(), "DecoNormal", {-276.0f, 0.0f}, {10.0f, 22.0f},
                                                 engine::Color::FromBytes(173, 255, 178));
        hp.ImageHpDecoDanger = &uikit::MakeImage(hp.GetGameObject(), "DecoDanger", {-276.0f, 0.0f}, {10.0f, 22.0f},
                                                 engine::Color::FromBytes(252, 106, 112));
        // Child positions count from the band's centre. The bar covers -54 to -46 while the band
        // ends at -55, so it lies just inside the bottom edge.
        auto& progress = uikit::MakeRect(object, "Progress", {0.0f, -50.0f}, {1280.0f, 8.0f})
                             .AddComponent<Tonvale::UI::ControlIngameProgressSlider>();
        progress.SliderProgress = &HudSlider(progress.GetGameObject(), "SliderProgress", {}, {1280.0f, 8.0f}, ProgressFill);
        title = &HudText(object, "Title", {0.0f, 24.0f}, {520.0f, 34.0f}, 24, engine::TextAnchor::MiddleCenter);
        title->SetText("Morning Lanes - Test Artist");
        scouter->ControlIngameRate = &rate;
        scouter->ControlIngameScore = &score;
        scouter->ControlIngameHp = &hp;
        scouter->ControlIngameProgress = &progress;
        // About fourteen perfect hits fill the gauge.
        Tonvale::IngameHpHelper::SetNoteCountReverse(1.0f / 40.0f);
        hp.Init(RestrictionMode::NONE, false);
        progress.ResetProgress();
        rate.ChangeRateValue(0.0f, false);
        score.ChangeScoreValue(0.0f, false);
    }

    // What the play scene does after a scored hit: rate, score and HP, and the background from the HP.
    void Scored() {
        const Tonvale::IngameLogic& logic = *panel->IngameLogic();
        // Score is scaled down by 10000 for the rate, so a Score of 505000 gives 50.5. Dividing by
        // a double keeps the fraction.
        scouter->ControlIngameRate->ChangeRateValue(static_cast<float>(logic.Score / 10000.0), true);
        scouter->ControlIngameScore->ChangeScoreValue(
            static_cast<float>(Tonvale::Util::GetScore(logic.GetGradeCount(0), logic.GetGradeCount(1), logic.GetGradeCount(2))), true);
        scouter->ControlIngameHp->IncreaseHpValue(Tonvale::IngameHpHelper::CalculateHpIncreaseValue(RestrictionMode::NONE, 1.0f));
        // The HP is read after the increase, so the background follows the hit just counted. The
        // limits 0.7 and 0.4 are exclusive and 1.0 is inclusive: an HP of 0.7 still gives
        // STATE_40, 0.71 gives STATE_70, and only a full gauge gives STATE_100.
        const float h = scouter->ControlIngameHp->GetHp();
        const BackgroundState state = h >= 1.0f  ? BackgroundState::STATE_100
                                      : h > 0.7f ? BackgroundState::STATE_70
                                      : h > 0.4f ? BackgroundState::STATE_40
                                                 : BackgroundState::NONE;
        background->SetBackgroundState(state, false);
    }

    // The scene's fixed-step writing of the numbers and the progress.
    void PlayScreenUntil(float seconds, float length) {
        while (panel->time < seconds) {
            host.Step();
            scouter->ControlIngameRate->SetRateUIText();
            scouter->ControlIngameScore->SetScoreUIText();
            scouter->ControlIngameProgress->SetProgressNormalize(panel->time / length);
        }
    }

    // These plain pointers are null until the builders fill them and own nothing, since the
    // components belong to their game objects.
    Tonvale::UI::ControlIngameBackground* background = nullptr;
    engine::Ref<engine::GameObject> pulseObject;
    Tonvale::UI::ControlIngamePulseScaleAnimation* circles = nullptr;
    engine::Ref<engine::GameObject> gear;
    Tonvale::UI::ControlIngameComboScaleAnimation* combo = nullptr;
    Tonvale::UI::ControlIngameScouter* scouter = nullptr;
    engine::Text* title = nullptr;
    // Declared last, so it is destroyed before the fixture's other members. The handler it holds
    // captures this fixture.
    engine::Subscriptions subscriptions;
};

TEST_F(PlayScreenScreenshot, TheWholePlayScreenInTheMiddleOfAPlay) {
    // Automatic play is switched on before the panel is set up and started, so the hits come
    // without any input.
    Tonvale::UserConfigs::AutoMode.SetValue(true);
    Setup(PlayableChart(40), 1000.0f);
    panel->Play();
    PlayScreenUntil(7.0f, 12.0f);

    const std::string path = tests::TestFolders::Root() + "/play-screen.png";
    ASSERT_TRUE(engine::ScreenCapture::CaptureScreenshot(path));
    // For a person to look at: TONVALE_SCREENSHOT_DIR=folder keeps a copy.
    if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR"))
        engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/play-screen.png");
    // The checks read the saved file back, so they cover what was written to disk as well as what
    // was drawn. The asserts stop the test here if there is no image to read.
    auto shot = engine::Texture::Load(path);
    ASSERT_TRUE(shot);

    // Past half-way: the numbers moved, the gauge filled and the background has
    // settled on its full state.
    EXPECT_GT(scouter->ControlIngameRate->GetRate(), 0.0f);
    EXPECT_NE(scouter->ControlIngameScore->TextScore->GetText(), "0");
    EXPECT_EQ(scouter->ControlIngameHp->TextHp->GetText(), "100");
    EXPECT_GT(combo->ComboNumber->Value, 0);
    ASSERT_EQ(background->State, BackgroundState::STATE_100);
    // While the change of background is still running, the pixels lie between two state colours
    // and the colour check below would mean nothing, so the test stops here in that case.
    ASSERT_FALSE(background->seqBackground.IsActive());
    const auto colourAt = [&](engine::Vector2 at) {
        return shot->GetPixel(static_cast<int32_t>(at.x), static_cast<int32_t>(at.y));
    };
    // Compares each channel within 0.03, which is about 7 of 255 byte steps and leaves room for
    // rounding and blending. The trace adds the pixel's position to a failure, as all calls share
    // these lines.
    const auto near = [&](engine::Vector2 at, engine::Color expected) {
        SCOPED_TRACE(testing::Message() << "pixel " << at.x << "," << at.y);
        const engine::Color c = colourAt(at);
        EXPECT_NEAR(c.r, expected.r, 0.03f);
        EXPECT_NEAR(c.g, expected.g, 0.03f);
        EXPECT_NEAR(c.b, expected.b, 0.03f);
    };
    // Beside the field the full background shows; the scouter covers the top. The shot's rows run
    // from the bottom.
    near({40.0f, 400.0f}, StateColours[3]);
    // Row 716 is 4 pixels below the top edge. The title's rect ends at 665 + 24 + 17 = 706, so no
    // letter can cover this pixel.
    near({640.0f, 716.0f}, ScouterBand);
    // The progress bar is filled to the play's share and empty past it.
    const float progressY = 720.0f - ScouterHeight / 2.0f - 50.0f;
    // The fill ends near x = 747 at this moment, so 20 lies well inside it and 1260 well past it.
    near({20.0f, progressY}, ProgressFill);
    near({1260.0f, progressY}, engine::Color::FromBytes(40, 44, 64));
    // The corner glow of the gear stands outside the field's bottom left corner.
    const engine::Color glow = colourAt({FieldSide - 100.0f, JudgementLine});
    EXPECT_GT(std::abs(glow.g - StateColours[3].g) + std::abs(glow.b - StateColours[3].b), 0.1f);
    // The falling taps draw their lanes' looks.
    int taps = 0;
    for (uint8_t lane = 0; lane < 5; ++lane)
        for (const auto& note : panel->ShownNoteViews(lane)) {
            // Leaves out views that are not on screen and notes with a ParameterA above 0. The
            // rest are measured by their PageShortNote.
            if (!note->GetGameObject().ActiveInHierarchy() || note->Entry()->TargetNote->ParameterA() > 0) continue;
            const engine::Rect r = engine::TestHost::ScreenRect(note->PageShortNote->GetGameObject());
            const engine::Color c = colourAt({r.x + r.width / 2.0f, r.y + r.height / 2.0f});
            // Lanes count from 0 here while the looks are named from 1, so lane 0 takes the odd
            // look and lane 1 the even one.
            const engine::Color look = lane % 2 == 0 ? TapOdd : TapEven;
            if (std::abs(c.r - look.r) + std::abs(c.g - look.g) + std::abs(c.b - look.b) < 0.06f) ++taps;
        }
    // A single match is enough, because another part of the screen may cover the centre of some of
    // the taps.
    EXPECT_GT(taps, 0);
}

}  // namespace
