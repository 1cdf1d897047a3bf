/*
 * Builds the kiosk's front scene as a tree of widgets and registers it together with the kiosk's
 * two routes. RegisterFestivalTemplates hands BuildSceneFestival to the scene manager; that
 * function creates the background, the question steps and the start layer, and stores the widgets
 * in the fields of SceneFestival. No click handler is attached here, because the scene binds its
 * buttons itself through those fields. The steps share one table, scene.GroupStep, which has to be
 * sized before the first group is built.
 */
#include "features/festival/FestivalTemplates.h"

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/base/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "features/festival/CsvPlayDataSaver.h"
#include "features/festival/SceneFestival.h"
#include "features/settings/playskin/PreviewPlaySkinHelper.h"
#include "frame/routes/Routes.h"
#include "frame/scenes/SceneManager.h"
#include "frame/util/Log.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::Festival {

using VodiVoza::UI::SceneManager;
using UI::ButtonStyle;
using UI::CButton;
using UI::Palette;
using UI::PanelStyle;
using UI::SceneFestival;
using UI::TextRole;
using UI::UserSelectStep;

namespace {

// Positions are offsets from the parent's centre with y growing upwards, so this panel reaches
// from -520 to 520 across and from -300 to 300 in height. The fixed positions below depend on it
// and need checking when it changes.
constexpr engine::Vector2 kPanelSize{1040, 600};
constexpr engine::Vector2 kAnswerSize{420, 72};
constexpr engine::Vector2 kBackSize{160, 56};
// The back button covers x -500 to -340 and y -268 to -212. The answer column starts at x -210, so
// the two can share a height without overlapping.
constexpr engine::Vector2 kBackPosition{-420, -240};
constexpr float kQuestionY = 220.0f;

// The clip is loaded from a path under anim/ but added under its bare name, the same name
// SceneFestival::AnimationLoadingName returns for playing it. A missing clip is logged and
// skipped, and the scene is still built.
void AddClip(engine::Animation& animation, std::string_view name) {
    const std::string path = "anim/" + std::string(name);
    if (auto clip = engine::Content::LoadResource<engine::AnimationClip>(path))
        animation.AddClip(clip, std::string(name));
    else
        Log::Error("festival clip not found: {0}", path);
}

// One step's group: a panel with its question at the top; hidden until the scene shows it.
engine::GameObject& StepGroup(engine::GameObject& main, SceneFestival& scene, UserSelectStep step, const char* name,
                              const char* questionKey) {
    engine::GameObject& group = UI::Child(name, main, {0, 0}, kPanelSize);
    UI::ChildPanel("Panel", group, {0, 0}, kPanelSize, PanelStyle::Screen);
    // The mark ends at x -432 and the 840-wide question starts at -420, which leaves 12 units
    // between them.
    UI::ChildIcon("Mark", group, {-kPanelSize.x / 2 + 64, kQuestionY}, {48, 48}, "sprite/festival/kiosk_mark", Palette::Bloom);
    UI::SizedToFit(UI::ChildCaption("Question", group, {0, kQuestionY}, {kPanelSize.x - 200, UI::Theme::LineHeight(TextRole::Title)},
                                    questionKey, TextRole::Title),
                   UI::Theme::FontSize(TextRole::Heading));
    group.SetActive(false);
    // The step's numeric value is the index, so GroupStep must already be large enough. ActiveStep
    // compares against the same index when it picks the group to show.
    scene.GroupStep[static_cast<std::size_t>(step)] = &group;
    return group;
}

// A play-field preview in a sunken frame.
UI::ControlPreviewPlaySkin* FramedPreview(const char* name, engine::GameObject& group, engine::Vector2 position, engine::Vector2 size) {
    // The frame reaches 8 units past the preview on each side: a 420 by 236 preview gets a 436 by
    // 252 frame.
    UI::ChildPanel("PreviewFrame", group, position, {size.x + 16, size.y + 16}, PanelStyle::Inset);
    return &UI::PreviewPlaySkinHelper::AddPreview(name, group, position, size);
}

CButton* Answer(engine::GameObject& group, const char* name, float y, const char* labelKey, ButtonStyle style = ButtonStyle::Secondary) {
    return &UI::ChildButton(name, group, {0, y}, kAnswerSize, labelKey, style);
}

CButton* Back(engine::GameObject& group, const char* name) {
    return &UI::ChildButton(name, group, kBackPosition, kBackSize, "word.back", ButtonStyle::Quiet);
}

// The answers of a column from the top, each `gap` below the last.
std::vector<float> Rows(int count, float top, float gap) {
    // Rows(3, 90, 96) gives 90, -6 and -102. Answers are 72 high, so a smaller gap than that would
    // make neighbours overlap. A count of zero gives an empty list.
    std::vector<float> rows;
    for (int i = 0; i < count; ++i) rows.push_back(top - static_cast<float>(i) * gap);
    return rows;
}

// The order of the answers is part of the data: SceneFestival records a button's index in
// `details`, so daily is 0, weekly 1 and sometimes 2. The list must be empty on entry for this to
// hold.
void BuildDetailStep(engine::GameObject& main, SceneFestival& scene, UserSelectStep step, const char* name, const char* questionKey,
                     std::vector<engine::Ref<CButton>>& details) {
    engine::GameObject& group = StepGroup(main, scene, step, name, questionKey);
    static constexpr const char* kDetailKeys[] = {"festival.detail.daily", "festival.detail.weekly", "festival.detail.sometimes"};
    // The count has to match kDetailKeys, which the loop indexes by row.
    const std::vector<float> rows = Rows(3, 90, 96);
    for (std::size_t i = 0; i < rows.size(); ++i) details.push_back(Answer(group, "ButtonDetail", rows[i], kDetailKeys[i]));
    // The detail steps put their back buttons in this one shared list, and the scene gives them
    // all the same handler.
    scene.ButtonBackToStep2s.push_back(Back(group, "ButtonBackToStep2"));
}

void BuildStartLayer(engine::GameObject& root, SceneFestival& scene) {
    // The size goes well beyond the 1280 by 720 of RectMain, so the cover also fills the space
    // around it.
    engine::GameObject& layer = UI::Child("RectLoading", root, {0, 0}, {4000, 4000});
    layer.AddComponent<engine::CanvasGroup>();
    scene.RectLoading = engine::RectTransformOf(layer);
    auto& cover = UI::Child("ImageLoading", layer, {0, 0}, {4000, 4000}).AddComponent<engine::Image>();
    cover.color = Palette::Ink;
    scene.ImageLoading = &cover;
    UI::ChildIcon("KeyArt", layer, {0, 90}, {360, 360}, "sprite/festival/kiosk_start", engine::Color::White());
    scene.TextLoading = &UI::Localized(UI::ChildText("TextLoading", layer, {0, -130}, {900, UI::Theme::LineHeight(TextRole::Display)},
                                                     TextRole::Display),
                                       "festival.start.title");
    scene.ButtonLoading = &UI::ChildButton("ButtonLoading", layer, {0, -240}, {420, 84}, "festival.start.touch", ButtonStyle::Primary);
    // The Animation sits on the layer itself, beside the controller that drives it. Both clips are
    // added before the controller receives it, so either can be played by name.
    auto& animation = layer.AddComponent<engine::Animation>();
    AddClip(animation, SceneFestival::OpenClip);
    AddClip(animation, SceneFestival::CloseClip);
    auto& controller = layer.AddComponent<::AnimationController>();
    controller.animationSelf = &animation;
    scene.AnimationLoading = &controller;
}

// Each step follows one pattern: StepGroup makes the panel, then every button goes into the field
// that SceneFestival::BindButtons reads. Bind skips a null button, so a forgotten assignment shows
// up as a button that does nothing.
void BuildSceneFestival(engine::GameObject& root, SceneFestival& scene) {
    auto& ground = UI::Child("Background", root, {0, 0}, {4000, 4000}).AddComponent<engine::Image>();
    ground.color = Palette::Night;
    engine::GameObject& main = UI::Child("RectMain", root, {0, 0}, {1280, 720});
    scene.RectMain = engine::RectTransformOf(main);
    // This must come before the first StepGroup call, which writes into the table by index.
    scene.GroupStep.resize(SceneFestival::StepCount);

    engine::GameObject& language = StepGroup(main, scene, UserSelectStep::SELECT_LANGUAGE, "StepSelectLanguage", "festival.question.language");
    const std::vector<float> three = Rows(3, 90, 96);
    scene.CButtonLanguageKO = Answer(language, "CButtonLanguageKO", three[0], "festival.language.ko");
    scene.CButtonLanguageJP = Answer(language, "CButtonLanguageJP", three[1], "festival.language.jp");
    scene.CButtonLanguageEN = Answer(language, "CButtonLanguageEN", three[2], "festival.language.en");

    engine::GameObject& doRhythm = StepGroup(main, scene, UserSelectStep::DO_RHYTHMGAME, "StepDoRhythmGame", "festival.question.dorhythmgame");
    scene.ButtonDoRhythmGameYes = Answer(doRhythm, "ButtonDoRhythmGameYes", 40, "word.yes", ButtonStyle::Primary);
    scene.ButtonDoRhythmGameNo = Answer(doRhythm, "ButtonDoRhythmGameNo", -56, "word.no");
    scene.CButtonBackToStep0 = Back(doRhythm, "CButtonBackToStep0");

    engine::GameObject& what = StepGroup(main, scene, UserSelectStep::WHAT_RHYTHMGAME, "StepWhatRhythmGame", "festival.question.what");
    // The rows are 120, 40, -40, -120 and -200. The gap of 80 leaves 8 units between buttons, and
    // the last one ends at -236, above the panel's lower edge at -300.
    const std::vector<float> five = Rows(5, 120, 80);
    scene.ButtonOruna = Answer(what, "ButtonOruna", five[0], "festival.what.thisgame", ButtonStyle::Primary);
    scene.ButtonMobile = Answer(what, "ButtonMobile", five[1], "festival.what.mobile");
    scene.ButtonArcade = Answer(what, "ButtonArcade", five[2], "festival.what.arcade");
    scene.ButtonPC = Answer(what, "ButtonPC", five[3], "festival.what.pc");
    scene.ButtonETC = Answer(what, "ButtonETC", five[4], "festival.what.other");
    scene.ButtonBackToStep1 = Back(what, "ButtonBackToStep1");

    BuildDetailStep(main, scene, UserSelectStep::MOBILE_DETAIL, "StepMobileDetail", "festival.question.mobile", scene.ButtonMobileDetails);
    BuildDetailStep(main, scene, UserSelectStep::ARCADE_DETAIL, "StepArcadeDetail", "festival.question.arcade", scene.ButtonArcadeDetails);
    BuildDetailStep(main, scene, UserSelectStep::PC_DETAIL, "StepPcDetail", "festival.question.pc", scene.ButtonPCDetails);

    engine::GameObject& view = StepGroup(main, scene, UserSelectStep::SELECT_PANELMODE, "StepSelectPanelMode", "festival.question.view");
    // The frames around these previews end at y -106 and the buttons below start at -114, so a
    // taller preview would run into its button. The previews are only placed here;
    // SceneFestival::LoadingAsync fills them.
    scene.ControlPreviewPlaySkinDefault = FramedPreview("ControlPreviewPlaySkinDefault", view, {-240, 20}, {420, 236});
    scene.ControlPreviewPlaySkinVertical = FramedPreview("ControlPreviewPlaySkinVertical", view, {240, 20}, {420, 236});
    scene.ButtonDefaultView = &UI::ChildButton("ButtonDefaultView", view, {-240, -150}, {300, 72}, "festival.view.landscape",
                                               ButtonStyle::Primary);
    scene.ButtonVerticalView = &UI::ChildButton("ButtonVerticalView", view, {240, -150}, {300, 72}, "festival.view.vertical",
                                                ButtonStyle::Primary);
    scene.ButtonSelectModeBack = Back(view, "ButtonSelectModeBack");

    // This step has no back button, as it is the one SceneFestival::OnInit opens on.
    engine::GameObject& oruna = StepGroup(main, scene, UserSelectStep::DO_ORUNA, "StepDoOruna", "festival.question.playthisgame");
    scene.ControlPreviewPlaySkin = FramedPreview("ControlPreviewPlaySkin", oruna, {0, 20}, {480, 270});
    scene.ButtonDoPlayOruna = &UI::ChildButton("ButtonDoPlayOruna", oruna, {-230, -200}, {400, 80}, "festival.answer.playing",
                                               ButtonStyle::Play);
    scene.ButtonNotPlayOruna = &UI::ChildButton("ButtonNotPlayOruna", oruna, {230, -200}, {400, 80}, "festival.answer.notplaying",
                                                ButtonStyle::Secondary);

    engine::GameObject& difficulty = StepGroup(main, scene, UserSelectStep::SELECT_DIFFICULTY, "StepSelectDifficulty",
                                               "festival.question.difficulty");
    // The rows are 110, 24, -62 and -148. The number in each button's name is also the answer
    // recorded for it, so the labels must stay in this order.
    const std::vector<float> four = Rows(4, 110, 86);
    scene.ButtonDifficulty0 = Answer(difficulty, "ButtonDifficulty0", four[0], "festival.difficulty.0");
    scene.ButtonDifficulty1 = Answer(difficulty, "ButtonDifficulty1", four[1], "festival.difficulty.1");
    scene.ButtonDifficulty2 = Answer(difficulty, "ButtonDifficulty2", four[2], "festival.difficulty.2");
    scene.ButtonDifficulty3 = Answer(difficulty, "ButtonDifficulty3", four[3], "festival.difficulty.3", ButtonStyle::Danger);
    scene.ButtonBackSelectDifficulty = Back(difficulty, "ButtonBackSelectDifficulty");

    // The start layer is a child of the root, not of RectMain, so hiding it leaves the steps as
    // they are.
    BuildStartLayer(root, scene);
}

// No parameters are passed, and SceneFestival::OnInit reads none.
void SceneToFestival() { SceneManager::SceneTo<SceneFestival>(nullptr, VodiVoza::UI::SceneLoadingType::NONE, true); }

// The record is taken by value so that the coroutine owns it while suspended; a reference could
// dangle once the caller has moved on.
engine::Task<void> LogPlay(Models::KioskPlayRecord play) { co_await CsvPlayDataSaver::readAndWrite(std::move(play)); }

}  // namespace

void RegisterFestivalTemplates(engine::TemplateRegistry& registry) {
    SceneManager::RegisterSceneTemplate<SceneFestival>(registry, BuildSceneFestival);
    // Both functions are local to this source file, so other code reaches them through these
    // pointers and need not know the festival types.
    Routes::SetKioskRoutes({&SceneToFestival, &LogPlay});
}

}  // namespace Tonvale::Festival
