#include "features/lab/SceneZuzuLabTemplate.h"

#include <algorithm>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "features/lab/ControlLabMissionItem.h"
#include "features/lab/ControlLabProductItem.h"
#include "features/lab/ControlLinkedMelody.h"
#include "features/lab/ControlProductPackTrackItem.h"
#include "features/lab/ControlRozezuzInfoTutorial.h"
#include "features/lab/ControlRozezuzTutorial.h"
#include "features/lab/SceneZuzuLab.h"
#include "features/story/CharacterViewHelper.h"
#include "ui/kit/scroll/UIExtendScrollViewFitZuzuLab.h"
#include "ui/kit/screen/ResolutionBackground.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/ControlLoading.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::Lab {

namespace {

using UI::Child;
using UI::Palette;
using UI::SceneZuzuLab;
using UI::TextRole;

constexpr engine::Vector2 kProductCardSize{260, 300};
constexpr engine::Vector2 kMissionCardSize{280, 300};
constexpr engine::Vector2 kTrackCardSize{220, 76};
constexpr engine::Vector2 kListSize{1100, 320};

// A clip that fades the object's canvas group in over 0.3 s.
::AnimationController& LabFadeAnimated(engine::GameObject& object, const std::string& clipName, float from, float to) {
    if (!object.GetComponent<engine::CanvasGroup>()) object.AddComponent<engine::CanvasGroup>();
    auto& animation = object.AddComponent<engine::Animation>();
    animation.AddClip(engine::AnimationClip::FromJson(engine::Format(
        R"({{"name": "{0}", "length": 0.3, "curves": [{{"path": "", "type": "CanvasGroup", "property": "alpha", "keys": [[0, {1}], [0.3, {2}]]}}]}})",
        clipName, from, to)));
    animation.defaultClip = clipName;
    auto& controller = object.AddComponent<::AnimationController>();
    controller.animationSelf = &animation;
    return controller;
}

UI::CRichText& LabText(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size, TextRole role,
                       engine::Color colour = Palette::Text) {
    UI::CRichText& text = UI::ChildText(name, parent, position, {size.x, std::max(size.y, UI::Theme::LineHeight(role))}, role, colour);
    return UI::SizedToFit(text, UI::Theme::FontSize(TextRole::Caption));
}

engine::GameObject& LabGroup(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size) {
    return Child(name, parent, position, size);
}

// A horizontal snapping list whose content grows with its cards, laid out from the left.
UI::Extend::UIExtendScrollViewFitZuzuLab& LabSnappingList(const char* name, engine::GameObject& parent, engine::Vector2 position,
                                                           engine::HorizontalLayoutGroup*& layout) {
    engine::GameObject& view = Child(name, parent, position, kListSize);
    auto& viewImage = view.AddComponent<engine::Image>();
    viewImage.color = engine::Color::Clear();
    view.AddComponent<engine::RectMask2D>();
    auto& list = view.AddComponent<UI::Extend::UIExtendScrollViewFitZuzuLab>();
    list.horizontal = true;
    list.vertical = false;
    list.inertia = false;
    engine::GameObject& content = Child("Content", view, {0, 0}, {kListSize.x, kListSize.y});
    auto* rect = engine::RectTransformOf(content);
    rect->SetAnchorMin({0, 0.5f});
    rect->SetAnchorMax({0, 0.5f});
    rect->SetPivot({0, 0.5f});
    rect->SetAnchoredPosition({0, 0});
    layout = &content.AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = UI::Spacing::L;
    layout->padding.left = UI::Spacing::L;
    layout->childAlignment = engine::TextAnchor::MiddleLeft;
    layout->childControlWidth = layout->childControlHeight = false;
    layout->childForceExpandWidth = layout->childForceExpandHeight = false;
    auto& fitter = content.AddComponent<engine::ContentSizeFitter>();
    fitter.horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    list.content = rect;
    return list;
}

void BuildProductCard(engine::GameObject& object) {
    object.AddComponent<engine::RectTransform>().SetSizeDelta(kProductCardSize);
    auto& frame = object.AddComponent<engine::Image>();
    auto& card = object.AddComponent<UI::ControlLabProductItem>();
    card.ButtonSelf = &object.AddComponent<UI::CButton>();
    UI::Theme::ApplyButton(*card.ButtonSelf, frame, nullptr, UI::ButtonStyle::Secondary);
    card.ImageProduct = &UI::ChildIcon("ImageProduct", object, {0, 30}, {170, 170}, "sprite/lab/product");
    card.TextTitle = &LabText("TextTitle", object, {0, -100}, {kProductCardSize.x - 2 * UI::Spacing::M, 0}, TextRole::Body);
    card.RectCleared = &UI::ChildMark("RectCleared", object, {-kProductCardSize.x / 2 + 30, kProductCardSize.y / 2 - 30}, {36, 36},
                                      "sprite/icon/ok", Palette::Mint)
                            .GetGameObject();
    card.RectAlarm = &UI::ChildMark("RectAlarm", object, {kProductCardSize.x / 2 - 16, kProductCardSize.y / 2 - 16}, {24, 24},
                                    UI::Theme::Look(UI::ControlPart::Badge).frame, Palette::Danger)
                          .GetGameObject();
    engine::GameObject& linked = Child("RectLinkedMelody", object, {kProductCardSize.x / 2 - 36, -kProductCardSize.y / 2 + 36}, {52, 52});
    card.ButtonLinkedMelody = &UI::ChildIconButton("ButtonLinkedMelody", linked, {0, 0}, {52, 52}, "sprite/icon/play", UI::ButtonStyle::Quiet);
    linked.SetActive(false);
    card.RectLinkedMelody = &linked;
}

void BuildMissionCard(engine::GameObject& object) {
    object.AddComponent<engine::RectTransform>().SetSizeDelta(kMissionCardSize);
    auto& card = object.AddComponent<UI::ControlLabMissionItem>();
    engine::Image& normal = UI::ChildPanel("ImageBackgroundNormal", object, {0, 0}, kMissionCardSize, UI::PanelStyle::Card);
    card.ImageBackgroundNormal = &normal;
    engine::Image& complete = UI::ChildPanel("ImageBackgroundComplete", object, {0, 0}, kMissionCardSize, UI::PanelStyle::Inset);
    complete.raycastTarget = false;
    card.ImageBackgroundComplete = &complete;
    card.TextMissionNumber = &LabText("TextMissionNumber", object, {0, 110}, {kMissionCardSize.x - 32, 0}, TextRole::Heading, Palette::Gold);
    UI::ChildIcon("Icon", object, {0, 30}, {90, 90}, "sprite/icon/home_lab", Palette::Sky);
    card.TextTrackTitle = &LabText("TextTrackTitle", object, {0, -42}, {kMissionCardSize.x - 32, 0}, TextRole::Body);
    card.RectProceeding = &LabText("RectProceeding", object, {0, -80}, {kMissionCardSize.x - 32, 0}, TextRole::Label, Palette::Sky).GetGameObject();
    UI::Localized(*card.RectProceeding->GetComponent<UI::CRichText>(), "scene.rozezuz.labmission.proceeding");
    card.RectReward = &LabText("RectReward", object, {0, -80}, {kMissionCardSize.x - 32, 0}, TextRole::Label, Palette::Gold).GetGameObject();
    UI::Localized(*card.RectReward->GetComponent<UI::CRichText>(), "scene.rozezuz.labmission.reward");
    card.RectCompleted = &LabText("RectCompleted", object, {0, -80}, {kMissionCardSize.x - 32, 0}, TextRole::Label, Palette::Mint).GetGameObject();
    UI::Localized(*card.RectCompleted->GetComponent<UI::CRichText>(), "scene.rozezuz.labmission.completed");
    card.RectLocked = &UI::ChildMark("RectLocked", object, {0, 30}, {64, 64}, "sprite/icon/lock", Palette::Mist).GetGameObject();
    card.ButtonPlay = &UI::ChildButton("ButtonPlay", object, {0, -122}, {160, 44}, "scene.rozezuz.button.play", UI::ButtonStyle::Play);
}

void BuildTrackCard(engine::GameObject& object) {
    object.AddComponent<engine::RectTransform>().SetSizeDelta(kTrackCardSize);
    UI::Theme::ApplyPanel(object.AddComponent<engine::Image>(), UI::PanelStyle::Card);
    auto& card = object.AddComponent<UI::ControlProductPackTrackItem>();
    card.TextTitle = &LabText("TextTitle", object, {0, 14}, {kTrackCardSize.x - 24, 0}, TextRole::Body);
    card.TextArtist = &LabText("TextArtist", object, {0, -18}, {kTrackCardSize.x - 24, 0}, TextRole::Caption, Palette::Mist);
}

// A row of a price: the currency's picture beside the amount.
UI::CRichText& PriceText(const char* name, engine::GameObject& parent, engine::Vector2 position) {
    return LabText(name, parent, position, {90, 0}, TextRole::Body, Palette::Gold);
}

void BuildProductView(engine::GameObject& root, SceneZuzuLab& scene) {
    engine::GameObject& step = LabGroup("StepPack", root, {0, 0}, {1280, 720});
    engine::RectTransformOf(step)->Stretch();
    scene.StepPack = &step;
    scene.AnimationUi.push_back(&LabFadeAnimated(step, SceneZuzuLab::AnimationUiName(SceneZuzuLab::AnimationUiType::CTR_ROZEZUZ_STEP_PACK), 0, 1));
    engine::HorizontalLayoutGroup* layout = nullptr;
    scene.ScrollViewProduct = &LabSnappingList("ScrollViewProduct", step, {0, 50}, layout);
    scene.ContentProduct = layout;
    engine::Ref<engine::GameObject> card = engine::Build("ControlLabProductItem", BuildProductCard, &step);
    card->SetActive(false);
    scene.ProductItemTemplate = card->GetComponent<UI::ControlLabProductItem>();

    // The panels under the list follow the centred product.
    engine::GameObject& panels = LabGroup("Panels", step, {0, -220}, {900, 90});
    engine::GameObject& select = LabGroup("RectSelectPack", panels, {0, 0}, {900, 90});
    scene.RectSelectPack = &select;
    engine::GameObject& notProgress = LabGroup("RectNotProgress", select, {0, 0}, {900, 90});
    scene.RectNotProgress = &notProgress;
    scene.ButtonSelectPack = &UI::ChildButton("ButtonSelectPack", notProgress, {0, 0}, {280, 60}, "scene.rozezuz.button.startresearch",
                                              UI::ButtonStyle::Primary);
    engine::GameObject& completed = LabGroup("RectCompletedPack", select, {0, 0}, {900, 90});
    scene.RectCompletedPack = &completed;
    scene.ButtonStartCompletePack = &UI::ChildButton("ButtonStartCompletePack", completed, {0, 0}, {280, 60},
                                                     "scene.rozezuz.button.missions", UI::ButtonStyle::Secondary);

    engine::GameObject& selected = LabGroup("RectPackSelected", panels, {0, 0}, {900, 90});
    scene.RectPackSelected = &selected;
    engine::GameObject& progress = LabGroup("RectProgress", selected, {0, 0}, {900, 90});
    scene.RectProgress = &progress;
    scene.ButtonStartPack = &UI::ChildButton("ButtonStartPack", progress, {-150, 0}, {280, 60}, "scene.rozezuz.button.missions",
                                             UI::ButtonStyle::Primary);
    scene.ButtonCancelPack = &UI::ChildButton("ButtonCancelPack", progress, {150, 0}, {280, 60}, "scene.rozezuz.button.cancelresearch",
                                              UI::ButtonStyle::Danger);
    engine::GameObject& completed2 = LabGroup("RectCompletedPack2", selected, {0, 0}, {900, 90});
    scene.RectCompletedPack2 = &completed2;
    scene.ButtonStartCompletePack2 = &UI::ChildButton("ButtonStartCompletePack2", completed2, {0, 0}, {280, 60},
                                                      "scene.rozezuz.button.missions", UI::ButtonStyle::Secondary);
    scene.RectNotCompletedPack =
        &UI::ChildCaption("RectNotCompletedPack", panels, {0, 56}, {900, UI::Theme::LineHeight(TextRole::Label)}, "scene.rozezuz.notowned")
             .GetGameObject();

    // The track preview: a dim band with the pack's tracks in a row.
    engine::GameObject& preview = LabGroup("RectPreview", step, {0, -215}, {1240, 150});
    auto& band = preview.AddComponent<engine::Image>();
    band.color = engine::Color{1, 1, 1, 0};
    band.SetSprite(UI::Theme::Picture("sprite/lab/preview_band"));
    scene.ImagePreviewBackground = &band;
    engine::GameObject& row = LabGroup("RectTrackParent", preview, {0, 0}, {1200, 100});
    auto& rowLayout = row.AddComponent<engine::HorizontalLayoutGroup>();
    rowLayout.spacing = UI::Spacing::M;
    rowLayout.childAlignment = engine::TextAnchor::MiddleCenter;
    rowLayout.childControlWidth = rowLayout.childControlHeight = false;
    rowLayout.childForceExpandWidth = rowLayout.childForceExpandHeight = false;
    // The item area is the track row itself, so a reopened preview shows its tracks again.
    scene.RectTrackParent = &row;
    scene.RectPreviewItems = &row;
    preview.SetActive(false);
    scene.RectPreview = &preview;
    engine::Ref<engine::GameObject> track = engine::Build("ControlProductPackTrackItem", BuildTrackCard, &step);
    track->SetActive(false);
    scene.TrackItemTemplate = track->GetComponent<UI::ControlProductPackTrackItem>();
}

void BuildMissionView(engine::GameObject& root, SceneZuzuLab& scene) {
    engine::GameObject& step = LabGroup("StepMission", root, {0, 0}, {1280, 720});
    engine::RectTransformOf(step)->Stretch();
    step.SetActive(false);
    scene.StepMission = &step;
    scene.TextMissionRemainTime = &LabText("TextMissionRemainTime", step, {0, 250}, {700, 0}, TextRole::Label, Palette::Mist);
    engine::HorizontalLayoutGroup* layout = nullptr;
    scene.ScrollViewMission = &LabSnappingList("ScrollViewMission", step, {0, 50}, layout);
    scene.ContentMission = layout;
    engine::Ref<engine::GameObject> card = engine::Build("ControlLabMissionItem", BuildMissionCard, &step);
    card->SetActive(false);
    scene.MissionItemTemplate = card->GetComponent<UI::ControlLabMissionItem>();

    engine::GameObject& panels = LabGroup("Panels", step, {0, -220}, {900, 90});
    engine::GameObject& progress = LabGroup("RectMissionProgress", panels, {0, 0}, {900, 90});
    scene.RectMissionProgress = &progress;
    auto& research = UI::ChildButton("ButtonResearchMission", progress, {0, 0}, {340, 64}, "scene.rozezuz.button.research", UI::ButtonStyle::Gold);
    scene.ButtonResearchMission = &research;
    if (auto* label = research.GetGameObject().GetComponentInChildren<UI::CRichText>()) engine::RectTransformOf(label->GetGameObject())->SetAnchoredPosition({-50, 0});
    scene.ImageResearchMoneyType = &UI::ChildIcon("ImageResearchMoneyType", research.GetGameObject(), {70, 0}, {32, 32}, "sprite/itemicon/itemicon_fragment");
    scene.TextMissionResearchCost = &PriceText("TextMissionResearchCost", research.GetGameObject(), {126, 0});
    scene.TextMissionResearchCostCuration = &PriceText("TextMissionResearchCostCuration", research.GetGameObject(), {126, 0});
    engine::Image& disabled = UI::ChildPanel("ImageMissionDisabled", research.GetGameObject(), {0, 0}, {340, 64}, UI::PanelStyle::Glass);
    disabled.color = Palette::Scrim;
    disabled.raycastTarget = false;
    scene.ImageMissionDisabled = &disabled;
    scene.RectMissionNotProgress =
        &UI::ChildCaption("RectMissionNotProgress", panels, {0, 0}, {900, UI::Theme::LineHeight(TextRole::Body)}, "scene.rozezuz.labmission.locked",
                          TextRole::Body)
             .GetGameObject();
    scene.RectMissionCompleted =
        &UI::ChildCaption("RectMissionCompleted", panels, {0, 0}, {900, UI::Theme::LineHeight(TextRole::Body)},
                          "scene.rozezuz.labmission.completed", TextRole::Body)
             .GetGameObject();
}

void BuildCompletePanel(engine::GameObject& root, SceneZuzuLab& scene) {
    engine::GameObject& panel = LabGroup("RectCompleteLabProduct", root, {0, 0}, {1280, 720});
    engine::RectTransformOf(panel)->Stretch();
    auto& scrim = panel.AddComponent<engine::Image>();
    scrim.color = Palette::Scrim;
    UI::ChildPanel("Frame", panel, {0, 0}, {520, 460}, UI::PanelStyle::Popup);
    LabText("TextTitle", panel, {0, 180}, {460, 0}, TextRole::Title);
    UI::Localized(*panel.Find("TextTitle")->GetComponent<UI::CRichText>(), "scene.rozezuz.labproduct.completeresearch");
    scene.ImageCompleteLabProductCover = &UI::ChildIcon("ImageCompleteLabProductCover", panel, {0, 10}, {240, 240}, "sprite/lab/product");
    scene.ButtonCloseCompletePopup = &UI::ChildButton("ButtonCloseCompletePopup", panel, {0, -170}, {200, 56}, "word.ok", UI::ButtonStyle::Primary);
    panel.SetActive(false);
    scene.RectCompleteLabProduct = &panel;
}

}  // namespace

void BuildSceneZuzuLab(engine::GameObject& root, SceneZuzuLab& scene) {
    engine::GameObject& backdrop = UI::ChildPanel("Backdrop", root, {0, 0}, {1280, 720}, UI::PanelStyle::Screen).GetGameObject();
    engine::RectTransformOf(backdrop)->Stretch();
    backdrop.GetComponent<engine::Image>()->color = Palette::Night;
    backdrop.GetComponent<engine::Image>()->SetSprite(nullptr);
    engine::Image& background = UI::ChildIcon("ImageBackground", root, {0, 0}, {1280, 720}, "sprite/lab/backdrop");
    background.preserveAspect = false;
    auto& cover = background.GetGameObject().AddComponent<ResolutionBackground>();
    cover.CheckX = cover.CheckY = true;
    scene.ImageBackground = &background;
    scene.AnimationUi.push_back(
        &LabFadeAnimated(background.GetGameObject(), SceneZuzuLab::AnimationUiName(SceneZuzuLab::AnimationUiType::CTR_ROZEZUZ_BACKGROUND), 0, 1));

    scene.ControlCharacterDoctorZuzu = &Story::CharacterViewHelper::BuildCharacterViewComponent(
        Child("ControlCharacterDoctorZuzu", root, {450, -60}, {320, 600}), SceneZuzuLab::DoctorCharacterKey);

    BuildProductView(root, scene);
    BuildMissionView(root, scene);

    engine::GameObject& back = Child("BackGroup", root, {0, 0}, {140, 80});
    auto* backRect = engine::RectTransformOf(back);
    backRect->SetAnchorMin({0, 1});
    backRect->SetAnchorMax({0, 1});
    backRect->SetAnchoredPosition({80, -60});
    scene.ButtonClose = &UI::ChildIconButton("ButtonClose", back, {-20, 0}, {56, 56}, "sprite/icon/back", UI::ButtonStyle::Quiet);
    scene.ButtonRozezuzInfoTutorial = &UI::ChildIconButton("ButtonRozezuzInfoTutorial", back, {48, 0}, {56, 56}, "sprite/icon/help", UI::ButtonStyle::Quiet);
    scene.AnimationUi.push_back(&LabFadeAnimated(back, SceneZuzuLab::AnimationUiName(SceneZuzuLab::AnimationUiType::CTR_BACKBUTTON), 0, 1));
    LabText("TextSceneTitle", back, {160, 0}, {200, 0}, TextRole::Title);
    UI::Localized(*back.Find("TextSceneTitle")->GetComponent<UI::CRichText>(), "scene.rozezuz.title");

    BuildCompletePanel(root, scene);
    scene.ControlLinkedMelody = &Child("ControlLinkedMelody", root, {0, 0}, {1, 1}).AddComponent<VodiVoza::UI::ControlLinkedMelody>();
    engine::GameObject& tutorial = Child("ControlTutorial", root, {0, 0}, {1, 1});
    scene.ControlTutorial = &tutorial.AddComponent<UI::ControlRozezuzTutorial>();
    tutorial.SetActive(false);
    scene.InfoTutorial = &Child("InfoTutorial", root, {0, 0}, {1, 1}).AddComponent<UI::ControlRozezuzInfoTutorial>();

    engine::GameObject& loading = Child("ControlLoading", root, {0, 0}, {1280, 720});
    UI::BuildControlLoading(loading);
    scene.ControlLoading = loading.GetComponent<UI::ControlLoading>();

    // The close animation fades the whole scene out.
    scene.AnimationClose = &LabFadeAnimated(root, std::string(SceneZuzuLab::ClipCloseName), 1, 0);
}

}  // namespace Tonvale::Lab
