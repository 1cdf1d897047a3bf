#include "features/lobby/tutorials/GuideTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "features/lobby/tutorials/GuidePopups.h"
#include "frame/popups/PopupManager.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::Lobby {

namespace {

using engine::GameObject;
using engine::Vector2;
using namespace Tonvale::UI;

// The pages of a guide are authored pictures; these templates carry three plain ones.
constexpr int kGuidePages = 3;
constexpr Vector2 kGuidePanelSize{960, 560};
constexpr Vector2 kGuideButtonSize{160, 64};

GameObject& GuidePanel(GameObject& root) {
    GameObject& panel = Child("Panel", root, {0, 0}, kGuidePanelSize);
    panel.AddComponent<engine::Image>().color = engine::Color::FromBytes(28, 30, 46, 240);
    return panel;
}

CButton& GuideButton(const char* name, GameObject& parent, Vector2 position) {
    GameObject& object = Child(name, parent, position, kGuideButtonSize);
    object.AddComponent<engine::Image>().color = engine::Color::FromBytes(80, 96, 160, 255);
    return object.AddComponent<CButton>();
}

std::vector<engine::Ref<GameObject>> GuidePageObjects(GameObject& parent, const char* prefix, Vector2 size, float spacing) {
    std::vector<engine::Ref<GameObject>> pages;
    for (int i = 0; i < kGuidePages; ++i) {
        const float x = (static_cast<float>(i) - (kGuidePages - 1) / 2.0f) * spacing;
        GameObject& page = Child((std::string(prefix) + std::to_string(i)).c_str(), parent, {x, spacing > 0.0f ? -240.0f : 20.0f}, size);
        page.AddComponent<CImage>().color = engine::Color::FromBytes(60, 70, 110, 255);
        pages.emplace_back(&page);
    }
    return pages;
}

void BuildGuideBase(GameObject& root, PopupGuideBase& popup) {
    GameObject& panel = GuidePanel(root);
    popup.RectGuideList = GuidePageObjects(panel, "Page", {860, 400}, 0.0f);
    popup.RectCursorList = GuidePageObjects(panel, "Cursor", {16, 16}, 28.0f);
    popup.ButtonPrev = &GuideButton("ButtonPrev", panel, {-380, -240});
    popup.ButtonNext = &GuideButton("ButtonNext", panel, {380, -240});
    popup.ButtonStart = &GuideButton("ButtonStart", panel, {200, -240});
}

void BuildGuidePages(GameObject& panel, PopupGuidePages& popup) {
    popup.guideList = GuidePageObjects(panel, "Page", {860, 400}, 0.0f);
    popup.ButtonPrev = &GuideButton("ButtonPrev", panel, {-380, -240});
    popup.ButtonNext = &GuideButton("ButtonNext", panel, {380, -240});
}

void BuildGuideWithClose(GameObject& root, PopupGuideWithClose& popup) {
    GameObject& panel = GuidePanel(root);
    BuildGuidePages(panel, popup);
    popup.ButtonClose = &GuideButton("ButtonClose", panel, {420, 240});
}

void BuildGuideWithStart(GameObject& root, PopupGuideWithStart& popup) {
    GameObject& panel = GuidePanel(root);
    BuildGuidePages(panel, popup);
    popup.cursorList = GuidePageObjects(panel, "Cursor", {16, 16}, 28.0f);
    popup.ButtonStart = &GuideButton("ButtonStart", panel, {200, -240});
}

void BuildGuideTooltips(GameObject& root, PopupGuideTooltipPages& popup) {
    GameObject& panel = GuidePanel(root);
    for (const engine::Ref<GameObject>& tooltip : GuidePageObjects(panel, "Tooltip", {860, 400}, 0.0f)) popup.RectTooltips.push_back(tooltip);
    for (const engine::Ref<GameObject>& point : GuidePageObjects(panel, "Point", {16, 16}, 28.0f))
        popup.ImageTooltipPoints.emplace_back(point->GetComponent<CImage>());
    popup.ButtonBefore = &GuideButton("ButtonBefore", panel, {-380, -240});
    popup.ButtonNext = &GuideButton("ButtonNext", panel, {380, -240});
    popup.ButtonClose = &GuideButton("ButtonClose", panel, {420, 240});
}

template <class T, class Variant>
void RegisterVariant(engine::TemplateRegistry& registry, void (*build)(GameObject&, Variant&)) {
    PopupManager::RegisterPopupTemplate<T>(registry, [build](GameObject& root, T& popup) { build(root, popup); });
}

}  // namespace

void RegisterGuideTemplates(engine::TemplateRegistry& registry) {
    RegisterVariant<PopupGuideTeamCompetitionEvent>(registry, &BuildGuideBase);
    RegisterVariant<PopupGuideZoveChapterSelect>(registry, &BuildGuideWithStart);
    RegisterVariant<PopupGuideZovePartSelect>(registry, &BuildGuideWithStart);
    RegisterVariant<PopupGuideZoveStageSelect>(registry, &BuildGuideWithStart);
    RegisterVariant<PopupGuideReziAlbum>(registry, &BuildGuideWithStart);
    RegisterVariant<PopupGuideHome>(registry, &BuildGuideWithClose);
    RegisterVariant<PopupGuideConstellation>(registry, &BuildGuideWithClose);
    RegisterVariant<PopupGuidePlayList>(registry, &BuildGuideWithClose);
    RegisterVariant<PopupGuidePlayOption>(registry, &BuildGuideWithClose);
    RegisterVariant<PopupGuideDarkArea>(registry, &BuildGuideWithClose);
    RegisterVariant<PopupGuideCosmos>(registry, &BuildGuideWithClose);
    RegisterVariant<PopupGuideArchiveOption>(registry, &BuildGuideWithClose);
    RegisterVariant<PopupGuideGlobalPlayOptionTooltipOption>(registry, &BuildGuideTooltips);
    RegisterVariant<PopupGuideGlobalPlayOptionTooltipPatternType>(registry, &BuildGuideTooltips);
    RegisterVariant<PopupGuideGlobalPlayOptionTooltipPlayType>(registry, &BuildGuideTooltips);
    RegisterVariant<PopupGuideGlobalPlayOptionTooltipRatingApply>(registry, &BuildGuideTooltips);
}

}  // namespace Tonvale::Lobby
