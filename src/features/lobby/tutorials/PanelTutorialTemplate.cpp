/*
 * Builds the panel tutorial popup: a small play field with lanes, notes, hit flashes and a combo,
 * beside a clip that shows captions. BuildPopupPanelTutorial gets the field from
 * BuildPanelNoteDemo and the clip from PanelTutorialClipOf, then stores both in the popup along
 * with its buttons. The clip sets the pace, since its curves switch the captions and its events
 * name the functions that start the steps. The two local classes give the demo a plain text combo
 * and a plain flash in place of richer effects.
 */
#include "features/lobby/tutorials/PanelTutorialTemplate.h"

#include <array>
#include <memory>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/Tween.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "features/lobby/tutorials/ControlPanelNoteEditor.h"
#include "ui/kit/tutorial/ControlTutorialAnimation.h"
#include "features/lobby/tutorials/PopupPanelTutorial.h"
#include "play/field/view/hud/ControlIngameComboBase.h"
#include "play/field/view/hud/ControlIngameComboJudge.h"
#include "play/field/view/ControlIngameHitEffectBase.h"
#include "play/field/view/ControlIngameNote.h"
#include "play/field/view/ControlIngameNotePage.h"
#include "play/field/view/ControlIngameNotePanelLaneSprite.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::UI {

namespace {

// The clip, the controller and the tutorial are all given this name and have to agree on it.
constexpr const char* PanelTutorialClip = "CTR_PANEL_TUTORIAL";
// Also the end of the last caption's span, so a caption that lasts until here gets no key to
// switch it off.
constexpr float PanelTutorialClipSeconds = 24.0f;
// Each step's event a little after its time point, so that a jump to the step still passes it.
constexpr float PanelTutorialEventLead = 0.1f;
// Half of this, 300 by 250, is written out in the corner markers of BuildPanelNoteDemo, so change
// them together.
constexpr engine::Vector2 PanelDemoFieldSize = {600.0f, 500.0f};
// Canvas units from the field's bottom to the judgement line.
constexpr float PanelDemoJudgementLine = 80.0f;

// The demo's combo: the count, coloured by the grade, with a mark for early or late.
class PanelTutorialComboText : public ControlIngameComboBase {
public:
    // For a combo of 12, grade index 1 with `positive` set shows "12 +" in the second colour, and
    // grade index 0 shows "12" with no mark.
    void PlayCombo(int32_t combo, const IngameLogicConfig::GradeConfig& gradeConfig, int32_t gradeIndex, bool positive) override {
        ControlIngameComboBase::PlayCombo(combo, gradeConfig, gradeIndex, positive);
        static constexpr std::array<engine::Color, 3> GradeColors = {
            engine::Color::FromBytes(255, 214, 90), engine::Color::FromBytes(110, 230, 140), engine::Color::FromBytes(110, 170, 255)};
        if (!TextCombo) return;
        TextCombo->GetGameObject().SetActive(true);
        const std::string mark = gradeIndex == 0 ? "" : positive ? " +" : " -";
        TextCombo->SetText(engine::ToString(combo) + mark);
        // The modulo keeps the index inside the table: a grade index of 3 would wrap to the first
        // colour.
        TextCombo->color = GradeColors[static_cast<std::size_t>(gradeIndex) % GradeColors.size()];
    }
    // Switches the text on as PlayCombo does, because a miss may come first or after HideAllUi.
    void Miss() override {
        if (!TextCombo) return;
        TextCombo->GetGameObject().SetActive(true);
        TextCombo->SetText("0");
        TextCombo->color = engine::Color::FromBytes(230, 70, 70);
    }
    void HideAllUi() override {
        if (TextCombo) TextCombo->GetGameObject().SetActive(false);
    }

    engine::Ref<CRichText> TextCombo;
};

// The demo's hit effect: a flash over the judgement line while a note is hit or held.
class PanelTutorialHitFlash : public ControlIngameHitEffectBase {
public:
    // A short note lights the flash and a timer puts it out. A long note lights it with no timer,
    // so it stays until the end of the note, when longEnd turns it off, or until Stop.
    void Play(bool isLongNote) override {
        // Drops the timer of the hit before. With hits at 0 and 0.10 s, the first timer would
        // otherwise put the second flash out at 0.15 s, after just 0.05 s.
        flashOff.Kill();
        if (!ImageFlash) return;
        ImageFlash->GetGameObject().SetActive(!longEnd);
        if (isLongNote) return;
        // The callback holds a Ref to the image and tests it, since the image may be gone when the
        // timer fires.
        engine::Ref<engine::Image> flash = ImageFlash;
        flashOff = engine::tweens::DelayedCall(0.15f, [flash] {
                       if (flash) flash->GetGameObject().SetActive(false);
                   }).SetTarget(*this);
    }
    void Hit(bool isLongNote, bool isEnd) override {
        // Set before the base call, so that a Play made during that call already sees the new
        // value.
        longEnd = isLongNote && isEnd;
        GetGameObject().SetActive(true);
        ControlIngameHitEffectBase::Hit(isLongNote, isEnd);
    }
    void Stop() override {
        flashOff.Kill();
        if (ImageFlash) ImageFlash->GetGameObject().SetActive(false);
    }

    engine::Ref<engine::Image> ImageFlash;

private:
    // True from the end of a long note until the next Hit; while it is set, Play switches the
    // flash off instead of on.
    bool longEnd = false;
    engine::Tween flashOff;
};

// Fills the parent except for `bottom` units at its lower edge: with 80 in the 500-unit field, the
// child is 420 high. The object must already have a RectTransform, as the pointer is used
// untested.
engine::RectTransform& PanelStretch(engine::GameObject& object, float bottom) {
    engine::RectTransform& rect = *engine::RectTransformOf(object);
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetOffsetMin({0.0f, bottom});
    rect.SetOffsetMax({0.0f, 0.0f});
    return rect;
}

// Gives a lane one fifth of the parent's width: lane 2 runs from 0.4 to 0.6, which is 120 of the
// field's 600 units. The share of 0.2 fits five lanes, so it has to follow
// ControlPanelNoteEditor::LaneCount. A `top` of 1 fills the height, and 0 leaves a flat strip on
// the parent's bottom edge.
void PanelLaneAnchor(engine::GameObject& object, int lane, float top) {
    engine::RectTransform& rect = *engine::RectTransformOf(object);
    rect.SetAnchorMin({0.2f * static_cast<float>(lane), 0.0f});
    rect.SetAnchorMax({0.2f * static_cast<float>(lane) + 0.2f, top});
    rect.SetOffsetMin({0.0f, 0.0f});
    rect.SetOffsetMax({0.0f, 0.0f});
}

// Insets the page 8 units at each side and lets it stand out 12 units above and below the note, so
// even a note of zero height shows as a bar 24 units high.
ControlIngameNotePage& PanelNotePage(engine::GameObject& note, const char* name, engine::Color odd, engine::Color even) {
    auto object = engine::GameObject::CreateUI(name, &note);
    auto& page = object->AddComponent<ControlIngameNotePage>();
    engine::RectTransform& rect = *engine::RectTransformOf(*object);
    rect.Stretch();
    rect.SetOffsetMin({8.0f, -12.0f});
    rect.SetOffsetMax({-8.0f, 12.0f});
    for (const bool isOdd : {true, false}) {
        auto look = engine::GameObject::CreateUI(isOdd ? "Odd" : "Even", object.Get());
        engine::RectTransformOf(*look)->Stretch();
        look->AddComponent<engine::Image>().color = isOdd ? odd : even;
        (isOdd ? page.Odd : page.Even) = look;
    }
    return page;
}

// A note of the demo: its pivot at its bottom, so that its bottom meets the line at its time.
void BuildPanelDemoNote(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().SetPivot({0.5f, 0.0f});
    auto& note = root.AddComponent<ControlIngameNote>();
    // Odd and Even differ in colour on this page alone; the other four pass the same colour twice.
    note.PageShortNote = &PanelNotePage(root, "PageShortNote", engine::Color::FromBytes(90, 220, 255), engine::Color::FromBytes(60, 130, 255));
    note.PageShortNoteMiss = &PanelNotePage(root, "PageShortNoteMiss", engine::Color::FromBytes(220, 70, 70), engine::Color::FromBytes(220, 70, 70));
    note.PageLongNote = &PanelNotePage(root, "PageLongNote", engine::Color::FromBytes(100, 230, 130), engine::Color::FromBytes(100, 230, 130));
    note.PageLongNotePress =
        &PanelNotePage(root, "PageLongNotePress", engine::Color::FromBytes(255, 225, 100), engine::Color::FromBytes(255, 225, 100));
    note.PageLongNoteMiss = &PanelNotePage(root, "PageLongNoteMiss", engine::Color::FromBytes(220, 70, 70), engine::Color::FromBytes(220, 70, 70));
}

ControlPanelNoteEditor& BuildPanelNoteDemo(engine::GameObject& parent) {
    engine::GameObject& field = Child("PanelNoteEditor", parent, {-240, -20}, PanelDemoFieldSize);
    field.AddComponent<engine::Image>().color = engine::Color::FromBytes(16, 18, 30, 255);
    // Clips the children to the field, so notes do not show beyond its edges.
    field.AddComponent<engine::Mask>();
    engine::GameObject& templates = Child("Templates", field, {0, 0}, {1, 1});
    // The note template is built under this inactive parent, which keeps it from showing up as a
    // live note.
    templates.SetActive(false);
    engine::GameObject& lanes = Child("RectLanes", field, {0, 0}, {0, 0});
    // Lanes and effects both start at the judgement line, so the bottom edge of either container
    // is the line itself.
    PanelStretch(lanes, PanelDemoJudgementLine);
    engine::GameObject& effects = Child("RectVfxs", field, {0, 0}, {0, 0});
    PanelStretch(effects, PanelDemoJudgementLine);
    engine::GameObject& line = Child("RectJudgementLine", field, {0, 0}, {0, 6});
    engine::RectTransform& lineRect = *engine::RectTransformOf(line);
    // Anchored along the field's bottom edge, so with a width of 0 the line takes the full width
    // of the field.
    lineRect.SetAnchorMin({0.0f, 0.0f});
    lineRect.SetAnchorMax({1.0f, 0.0f});
    lineRect.SetAnchoredPosition({0.0f, PanelDemoJudgementLine});
    line.AddComponent<engine::Image>().color = engine::Color::FromBytes(240, 80, 110, 255);
    engine::GameObject& notes = Child("RectNoteParent", field, {0, 0}, {0, 0});
    engine::RectTransform& notesRect = PanelStretch(notes, PanelDemoJudgementLine);
    notesRect.SetPivot({0.5f, 0.0f});

    // The component last, so that its creation finds its parts.
    auto& demo = field.AddComponent<ControlPanelNoteEditor>();
    demo.RectNoteParent = &notesRect;
    // Appends in lane order, so index i of both vfxLanes and vfxBases belongs to lane i.
    for (int lane = 0; lane < ControlPanelNoteEditor::LaneCount; ++lane) {
        const std::string index = engine::ToString(lane);
        engine::GameObject& laneObject = Child(("Lane" + index).c_str(), lanes, {0, 0}, {0, 0});
        PanelLaneAnchor(laneObject, lane, 1.0f);
        auto& light = laneObject.AddComponent<engine::Image>();
        light.color = engine::Color::FromBytes(120, 160, 255, 90);
        auto& laneSprite = laneObject.AddComponent<ControlIngameNotePanelLaneSprite>();
        laneSprite.ImageBackground = &light;
        demo.vfxLanes.emplace_back(&laneSprite);

        engine::GameObject& effectObject = Child(("HitEffect" + index).c_str(), effects, {0, 0}, {0, 0});
        // With a top of 0 the strip lies flat on the judgement line, and the flash of 100 by 40 is
        // centred there, within the lane's 120 units.
        PanelLaneAnchor(effectObject, lane, 0.0f);
        auto& effect = effectObject.AddComponent<PanelTutorialHitFlash>();
        engine::GameObject& flash = Child("ImageFlash", effectObject, {0, 0}, {100, 40});
        effect.ImageFlash = &flash.AddComponent<engine::Image>();
        effect.ImageFlash->color = engine::Color::FromBytes(255, 255, 255, 200);
        flash.SetActive(false);
        demo.vfxBases.emplace_back(&effect);
    }
    // The demo gets the component of this hidden note as its pattern, not a note that is in play.
    auto note = engine::Build("ControlIngameNote", BuildPanelDemoNote, &templates);
    demo.ControlIngameNote = note->GetComponent<ControlIngameNote>();

    engine::GameObject& judge = Child("ControlIngameComboJudge", field, {0, 120}, {300, 80});
    auto& comboJudge = judge.AddComponent<ControlIngameComboJudge>();
    auto& combo = judge.AddComponent<PanelTutorialComboText>();
    combo.TextCombo = &ChildText("TextCombo", judge, {0, 0}, {300, 80}, 56);
    // Hidden until the first grade or miss. The text is a child object, so hiding it leaves the
    // combo component's own object active.
    combo.TextCombo->GetGameObject().SetActive(false);
    comboJudge.ControlIngameCombo = &combo;
    demo.ControlIngameComboJudge = &comboJudge;

    // The four assignments below pick corners by index, so the order here matters.
    const std::array<std::pair<const char*, engine::Vector2>, 4> corners = {{{"lefttop", {-300, 250}},
                                                                               {"righttop", {300, 250}},
                                                                               {"leftbot", {-300, -250}},
                                                                               {"rightbot", {300, -250}}}};
    std::array<engine::RectTransform*, 4> cornerRects{};
    for (std::size_t i = 0; i < corners.size(); ++i) cornerRects[i] = engine::RectTransformOf(Child(corners[i].first, field, corners[i].second, {1, 1}));
    demo.lefttop = cornerRects[0];
    demo.righttop = cornerRects[1];
    demo.leftbot = cornerRects[2];
    demo.rightbot = cornerRects[3];
    return demo;
}

// The clip: one caption a step, and the step events.
std::shared_ptr<engine::AnimationClip> PanelTutorialClipOf() {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = PanelTutorialClip;
    clip->length = PanelTutorialClipSeconds;
    // Caption i is on from bounds[i] to bounds[i + 1], so n captions need n + 1 edges. The steps
    // run from 0 to MaxStep, which makes MaxStep + 1 captions and MaxStep + 2 edges. The times
    // have to rise from entry to entry.
    const std::array<float, PopupPanelTutorial::MaxStep + 2> bounds = {
        PopupPanelTutorial::MinStep,           PopupPanelTutorial::StepShortNoteTouch,    PopupPanelTutorial::StepPerfectGreatGood,
        PopupPanelTutorial::StepLongNoteTouch, PopupPanelTutorial::StepLongNoteKeepTouch, PopupPanelTutorial::StepSlideNote,
        PopupPanelTutorial::StepEnd,           PanelTutorialClipSeconds};
    for (int step = 0; step <= PopupPanelTutorial::MaxStep; ++step) {
        engine::CurveBinding caption;
        caption.path = "Caption" + engine::ToString(step);
        caption.type = "GameObject";
        caption.property = "active";
        const float from = bounds[static_cast<std::size_t>(step)];
        const float to = bounds[static_cast<std::size_t>(step) + 1];
        // A caption from 4 to 8 s, for example, gets the keys off at 0, on at 4 and off at 8. One
        // that starts at 0 skips the first key, which would fall on the same time as its on key.
        if (from > 0.0f) caption.curve.keys.push_back({0.0f, 0.0f, true});
        caption.curve.keys.push_back({from, 1.0f, true});
        if (to < PanelTutorialClipSeconds) caption.curve.keys.push_back({to, 0.0f, true});
        clip->curves.push_back(std::move(caption));
    }
    const auto event = [&clip](float time, const char* function) {
        engine::AnimationEvent made;
        made.time = time;
        made.function = function;
        clip->events.push_back(std::move(made));
    };
    // The strings are function names that the receiving side has to know by the same spelling. The
    // opening caption and the closing one at StepEnd have no event.
    event(PopupPanelTutorial::StepShortNoteTouch + PanelTutorialEventLead, "StepShortNoteTouchEvent");
    event(PopupPanelTutorial::StepPerfectGreatGood + PanelTutorialEventLead, "StepPerfectGreatGoodEvent");
    event(PopupPanelTutorial::StepLongNoteTouch + PanelTutorialEventLead, "StepLongNoteTouchEvent");
    event(PopupPanelTutorial::StepLongNoteKeepTouch + PanelTutorialEventLead, "StepLongNoteKeepTouchEvent");
    event(PopupPanelTutorial::StepSlideNote + PanelTutorialEventLead, "StepSlideEvent");
    clip->Finish();
    return clip;
}

}  // namespace

// Fills an empty popup root and writes the parts into the popup's fields, so it needs to run
// before the popup uses them.
void BuildPopupPanelTutorial(engine::GameObject& root, PopupPanelTutorial& popup) {
    engine::GameObject& frame = ChildPanel("Frame", root, {0, 0}, {1200, 680}, PanelStyle::Popup).GetGameObject();
    CRichText& title = ChildText("Title", frame, {0, 300}, {1000, 56}, TextRole::Title);
    title.m_IsLocalizationEntry = true;
    title.m_LocalizationEntryKey = "panel_tutorial";
    popup.PanelNoteEditor = &BuildPanelNoteDemo(frame);

    engine::GameObject& tutorialObject = Child("PanelTutorialAnimation", frame, {0, 0}, {1200, 680});
    // The parts form a chain: the Animation holds the clip, the controller points to the
    // Animation, and the tutorial reaches the clip through the controller by name.
    auto& animation = tutorialObject.AddComponent<engine::Animation>();
    animation.AddClip(PanelTutorialClipOf(), PanelTutorialClip);
    auto& controller = tutorialObject.AddComponent<::AnimationController>();
    controller.animationSelf = &animation;
    controller.currentClipName = PanelTutorialClip;
    auto& tutorial = tutorialObject.AddComponent<ControlTutorialAnimation>();
    tutorial.AnimationTutorial = &controller;
    tutorial.ClipName = PanelTutorialClip;
    for (int step = 0; step <= PopupPanelTutorial::MaxStep; ++step) {
        // Has to equal the curve path in PanelTutorialClipOf, and the caption has to be a child of
        // the animated object, or the curve finds nothing to switch. Step 2 gives Caption2 with
        // the text popup.paneltutorial.step2.
        const std::string name = "Caption" + engine::ToString(step);
        // Captions share one spot, since their time spans do not overlap. They start at x 80, and
        // the field beside them ends at 60.
        CRichText& caption = ChildText(name.c_str(), tutorialObject, {320, 40}, {480, 300}, TextRole::Heading);
        caption.m_IsLocalizationEntry = true;
        caption.m_LocalizationEntryKey = "popup.paneltutorial.step" + engine::ToString(step);
        caption.GetGameObject().SetActive(false);
    }
    tutorial.ButtonSkip = &ChildButton("ButtonSkip", tutorialObject, {520, 300}, {140, 52}, "word.skip", ButtonStyle::Quiet);
    // Stays inactive until the tutorial is started, and hides the captions and the skip button
    // with it.
    tutorialObject.SetActive(false);
    popup.PanelTutorialAnimation = &tutorial;

    // Children of the frame and not of the tutorial object, so the two page buttons do not vanish
    // while that object is inactive.
    popup.ButtonBefore = &ChildButton("ButtonBefore", frame, {180, -280}, {200, 64}, "word.back", ButtonStyle::Secondary);
    popup.ButtonNext = &ChildButton("ButtonNext", frame, {420, -280}, {200, 64}, "word.next", ButtonStyle::Primary);
}

}  // namespace Tonvale::UI
