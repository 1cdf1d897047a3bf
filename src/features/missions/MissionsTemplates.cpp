#include "features/missions/MissionsTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "features/missions/PopupBattlePass.h"
#include "features/missions/PopupMission2.h"
#include "features/missions/PopupMissionResearchable.h"
#include "features/missions/PopupMissionResearchable2.h"
#include "features/missions/PopupPerformerLevel.h"
#include "features/missions/SceneAchievement.h"
#include "features/missions/rows/MissionRowTemplates.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/ControlLoading.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::Missions {

namespace {

using UI::Palette;
using UI::TextRole;

constexpr engine::Vector2 kNoticeSize{760, 500};
constexpr engine::Vector2 kNoticeHalfSize{340, 300};

UI::CImage& NoticePicture(const char* name, engine::GameObject& parent, engine::Vector2 position, float size, std::string_view picture) {
    auto& image = UI::Child(name, parent, position, {size, size}).AddComponent<UI::CImage>();
    image.SetSprite(UI::Theme::Picture(picture));
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

// One half of the after-play notice: a card that is its own button, with a picture, a title and goal lines.
UI::CButton& NoticeHalf(const char* name, engine::GameObject& parent, float x, std::string_view picture, const char* captionKey,
                        engine::Color accent, engine::Ref<UI::CRichText>& title) {
    UI::CButton& half = UI::ChildButton(name, parent, {x, -10}, kNoticeHalfSize, "", UI::ButtonStyle::Secondary);
    engine::GameObject& card = half.GetGameObject();
    NoticePicture("ImageIcon", card, {0, 84}, 96, picture);
    auto& caption = UI::ChildCaption("TextCaption", card, {0, 20}, {kNoticeHalfSize.x - 32, 30}, captionKey, TextRole::Label);
    caption.color = accent;
    title = &UI::SizedToFit(UI::ChildText("TextTitle", card, {0, -16}, {kNoticeHalfSize.x - 32, 40}, TextRole::Body), 14);
    title->fontStyle = engine::FontStyle::Bold;
    return half;
}

void BuildMissionResearchable2(engine::GameObject& root, UI::PopupMissionResearchable2& popup) {
    engine::Image& bg = UI::ChildPanel("RectBG", root, {0, 0}, kNoticeSize, UI::PanelStyle::Popup);
    engine::GameObject& panel = bg.GetGameObject();
    auto& heading = UI::ChildCaption("TextTitle", panel, {0, kNoticeSize.y / 2 - 44}, {kNoticeSize.x - 64, 48}, "popup.missionresearchable2.title",
                                     TextRole::Title);
    heading.color = Palette::Gold;

    popup.ButtonRozezuz = &NoticeHalf("ButtonRozezuz", panel, -kNoticeHalfSize.x / 2 - 12, "sprite/missions/lab", "popup.missionresearchable2.lab",
                                      Palette::Sky, popup.TextRozezuzTitle);
    engine::GameObject& lab = popup.ButtonRozezuz->GetGameObject();
    popup.TextRozezuzGoal0 = &UI::ChildText("TextGoal0", lab, {0, -60}, {kNoticeHalfSize.x - 32, 30}, TextRole::Label, Palette::Mint);
    popup.TextRozezuzGoal1 = &UI::ChildText("TextGoal1", lab, {0, -92}, {kNoticeHalfSize.x - 32, 30}, TextRole::Label, Palette::Mint);

    popup.ButtonZove = &NoticeHalf("ButtonZove", panel, kNoticeHalfSize.x / 2 + 12, "sprite/missions/story", "popup.missionresearchable2.story",
                                   Palette::Bloom, popup.TextZoveTitle);
    popup.TextZoveGoal =
        &UI::ChildText("TextGoal", popup.ButtonZove->GetGameObject(), {0, -60}, {kNoticeHalfSize.x - 32, 30}, TextRole::Label, Palette::Mint);

    popup.ButtonBack = &UI::ChildButton("ButtonBack", panel, {0, -kNoticeSize.y / 2 + 40}, {220, 52}, "word.close", UI::ButtonStyle::Quiet);
}

void BuildMissionResearchable(engine::GameObject& root, UI::PopupMissionResearchable& popup) {
    engine::GameObject& back = UI::Child("ButtonBack", root, {0, 0}, {0, 0});
    engine::RectTransformOf(back)->Stretch();
    back.AddComponent<engine::Image>().color = engine::Color::Clear();
    popup.ButtonBack = &back.AddComponent<UI::CButton>();

    engine::Image& bg = UI::ChildPanel("RectBG", root, {0, 0}, {820, 560}, UI::PanelStyle::Popup);
    engine::GameObject& panel = bg.GetGameObject();
    auto& heading = UI::ChildCaption("TextTitle", panel, {0, 236}, {760, 48}, "popup.missionresearchable.title", TextRole::Title);
    heading.color = Palette::Gold;
    popup.TextNotice = &UI::SizedToFit(UI::ChildText("TextNotice", panel, {0, 186}, {760, 40}, TextRole::Body), 14);
    engine::GameObject& card = UI::Child("RectMissionCard", panel, {0, -20}, {760, 340});
    popup.RectMissionCard = &card;
    popup.ButtonClose = &UI::ChildIconButton("ButtonClose", panel, {376, 246}, {52, 52}, "sprite/icon/close", UI::ButtonStyle::Quiet);
    auto loading = engine::Build("ControlLoading", UI::BuildControlLoading, &panel);
    popup.ControlLoading = loading->GetComponent<UI::ControlLoading>();
    loading->SetActive(false);
}

}  // namespace

void RegisterTemplates(engine::TemplateRegistry& registry) {
    UI::PopupManager::RegisterPopupTemplate<UI::PopupBattlePass>(registry, UI::BuildPopupStandIn);
    UI::PopupManager::RegisterPopupTemplate<UI::PopupPerformerLevel>(registry, UI::BuildPopupStandIn);
    UI::PopupManager::RegisterPopupTemplate<UI::PopupMission2>(registry, UI::BuildPopupStandIn);
    UI::PopupManager::RegisterPopupTemplate<UI::PopupMissionResearchable>(registry, BuildMissionResearchable);
    UI::PopupManager::RegisterPopupTemplate<UI::PopupMissionResearchable2>(registry, BuildMissionResearchable2);
    VodiVoza::UI::SceneManager::RegisterSceneTemplate<UI::SceneAchievement>(registry, UI::BuildSceneStandIn);
    RegisterRowTemplates(registry);
}

}  // namespace Tonvale::Missions
