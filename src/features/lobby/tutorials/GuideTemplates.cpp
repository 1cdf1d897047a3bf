/*
 * Builds the object trees of the guide popups and registers a template for each popup type.
 * RegisterVariant ties a popup class to one of four builders and to a guide name; the builder then
 * creates the panel, pages and buttons under the root and writes their references into the popup's
 * fields. The guide name forms both the picture paths and the text keys, so guides that differ
 * just in content share a builder.
 */
#include "features/lobby/tutorials/GuideTemplates.h"

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "features/lobby/tutorials/GuidePopups.h"
#include "frame/popups/PopupManager.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::Lobby {

namespace {

using engine::GameObject;
using engine::Vector2;
using namespace Tonvale::UI;

// Every guide has three pages: page n (from 1) shows the picture sprite/guide/<guide>_<n> over the text
// guide.<guide>.page<n>.
constexpr int kGuidePages = 3;
// Positions count from the panel's centre, so its edges lie at 480 and 280 units.
constexpr Vector2 kGuidePanelSize{960, 560};
// A button centred at (380, -240) spans 300 to 460 across and -272 to -208 down, inside the
// panel's edges.
constexpr Vector2 kGuideButtonSize{160, 64};
// Pages are centred at y 20 and so reach down to -180, which clears the top of the button row at
// -208.
constexpr Vector2 kGuidePageSize{860, 400};

GameObject& GuidePanel(GameObject& root) {
    GameObject& panel = Child("Panel", root, {0, 0}, kGuidePanelSize);
    Theme::ApplyPanel(panel.AddComponent<engine::Image>(), PanelStyle::Popup);
    return panel;
}

CButton& GuideButton(const char* name, GameObject& parent, Vector2 position, const char* labelKey, ButtonStyle style) {
    return ChildButton(name, parent, position, kGuideButtonSize, labelKey, style);
}

// Object names count from 0 and content from 1: for the guide "home", i = 0 gives the object
// Page0, the picture sprite/guide/home_1 and the text guide.home.page1. The result is in page
// order.
std::vector<engine::Ref<GameObject>> GuidePageObjects(GameObject& parent, const char* prefix, std::string_view guide) {
    std::vector<engine::Ref<GameObject>> pages;
    for (int i = 0; i < kGuidePages; ++i) {
        GameObject& page = Child((std::string(prefix) + std::to_string(i)).c_str(), parent, {0, 20}, kGuidePageSize);
        // The page's own image is transparent; what the player sees are its picture and text
        // children.
        page.AddComponent<CImage>().color = engine::Color::Clear();
        const std::string number = std::to_string(i + 1);
        ChildIcon("Picture", page, {0, 50}, {540, 300}, "sprite/guide/" + std::string(guide) + "_" + number);
        // The text spans y -196 to -124 and the picture ends at -100, which leaves 24 units
        // between them.
        CRichText& text = ChildText("Text", page, {0, -160}, {820, 72}, TextRole::Body);
        SizedToFit(Localized(text, "guide." + std::string(guide) + ".page" + number), Theme::FontSize(TextRole::Caption));
        pages.emplace_back(&page);
    }
    return pages;
}

// The page marks in a row under the pages, the open page's lit.
std::vector<engine::Ref<GameObject>> GuideCursorObjects(GameObject& parent, const char* prefix) {
    constexpr float kSpacing = 28.0f;
    std::vector<engine::Ref<GameObject>> marks;
    for (int i = 0; i < kGuidePages; ++i) {
        // Centres the row on x = 0: three marks stand at -28, 0 and 28. Dividing by 2.0f keeps the
        // half step an even count needs, as four marks would stand at -42, -14, 14 and 42.
        const float x = (static_cast<float>(i) - (kGuidePages - 1) / 2.0f) * kSpacing;
        GameObject& mark = Child((std::string(prefix) + std::to_string(i)).c_str(), parent, {x, -240.0f}, {16, 16});
        // Marks all start in the same colour; the builder does not single out the open page.
        mark.AddComponent<CImage>().color = Palette::Bloom;
        marks.emplace_back(&mark);
    }
    return marks;
}

// Start spans x 120 to 280 and Next 300 to 460, so the two can be shown side by side.
void BuildGuideBase(GameObject& root, PopupGuideBase& popup, std::string_view guide) {
    GameObject& panel = GuidePanel(root);
    popup.RectGuideList = GuidePageObjects(panel, "Page", guide);
    popup.RectCursorList = GuideCursorObjects(panel, "Cursor");
    popup.ButtonPrev = &GuideButton("ButtonPrev", panel, {-380, -240}, "word.back", ButtonStyle::Secondary);
    popup.ButtonNext = &GuideButton("ButtonNext", panel, {380, -240}, "word.next", ButtonStyle::Primary);
    popup.ButtonStart = &GuideButton("ButtonStart", panel, {200, -240}, "guide.start", ButtonStyle::Primary);
}

// The part shared by the close and start variants. It takes the panel and not the root, because
// its callers make the panel first and go on adding to it afterwards.
void BuildGuidePages(GameObject& panel, PopupGuidePages& popup, std::string_view guide) {
    popup.guideList = GuidePageObjects(panel, "Page", guide);
    popup.ButtonPrev = &GuideButton("ButtonPrev", panel, {-380, -240}, "word.back", ButtonStyle::Secondary);
    popup.ButtonNext = &GuideButton("ButtonNext", panel, {380, -240}, "word.next", ButtonStyle::Primary);
}

void BuildGuideWithClose(GameObject& root, PopupGuideWithClose& popup, std::string_view guide) {
    GameObject& panel = GuidePanel(root);
    BuildGuidePages(panel, popup, guide);
    popup.ButtonClose = &GuideButton("ButtonClose", panel, {380, 240}, "word.close", ButtonStyle::Quiet);
}

void BuildGuideWithStart(GameObject& root, PopupGuideWithStart& popup, std::string_view guide) {
    GameObject& panel = GuidePanel(root);
    BuildGuidePages(panel, popup, guide);
    popup.cursorList = GuideCursorObjects(panel, "Cursor");
    popup.ButtonStart = &GuideButton("ButtonStart", panel, {200, -240}, "guide.start", ButtonStyle::Primary);
}

void BuildGuideTooltips(GameObject& root, PopupGuideTooltipPages& popup, std::string_view guide) {
    GameObject& panel = GuidePanel(root);
    for (const engine::Ref<GameObject>& tooltip : GuidePageObjects(panel, "Tooltip", guide)) popup.RectTooltips.push_back(tooltip);
    // Finds the image that GuideCursorObjects adds to each mark, so that function has to keep
    // adding a CImage. Points and tooltips are appended in the same page order.
    for (const engine::Ref<GameObject>& point : GuideCursorObjects(panel, "Point"))
        popup.ImageTooltipPoints.emplace_back(point->GetComponent<CImage>());
    popup.ButtonBefore = &GuideButton("ButtonBefore", panel, {-380, -240}, "word.back", ButtonStyle::Secondary);
    popup.ButtonNext = &GuideButton("ButtonNext", panel, {380, -240}, "word.next", ButtonStyle::Primary);
    popup.ButtonClose = &GuideButton("ButtonClose", panel, {380, 240}, "word.close", ButtonStyle::Quiet);
}

// T is the popup class to register and Variant the class its builder fills, deduced from the
// function pointer. The call to build compiles only if a T can be passed as a Variant. The lambda
// keeps `guide` as a view without owning the characters, so pass a string literal; a temporary
// string would be gone by the time the template is built.
template <class T, class Variant>
void RegisterVariant(engine::TemplateRegistry& registry, void (*build)(GameObject&, Variant&, std::string_view), std::string_view guide) {
    PopupManager::RegisterPopupTemplate<T>(registry, [build, guide](GameObject& root, T& popup) { build(root, popup, guide); });
}

}  // namespace

// A guide name here has to match its assets: "zove_chapter" makes page 2 look for
// sprite/guide/zove_chapter_2 and guide.zove_chapter.page2. A new guide takes one row here, three
// pictures and three texts.
void RegisterGuideTemplates(engine::TemplateRegistry& registry) {
    RegisterVariant<PopupGuideTeamCompetitionEvent>(registry, &BuildGuideBase, "teamcompetition");
    RegisterVariant<PopupGuideZoveChapterSelect>(registry, &BuildGuideWithStart, "zove_chapter");
    RegisterVariant<PopupGuideZovePartSelect>(registry, &BuildGuideWithStart, "zove_part");
    RegisterVariant<PopupGuideZoveStageSelect>(registry, &BuildGuideWithStart, "zove_stage");
    RegisterVariant<PopupGuideReziAlbum>(registry, &BuildGuideWithStart, "rezi_album");
    RegisterVariant<PopupGuideHome>(registry, &BuildGuideWithClose, "home");
    RegisterVariant<PopupGuideConstellation>(registry, &BuildGuideWithClose, "constellation");
    RegisterVariant<PopupGuidePlayList>(registry, &BuildGuideWithClose, "playlist");
    RegisterVariant<PopupGuidePlayOption>(registry, &BuildGuideWithClose, "playoption");
    RegisterVariant<PopupGuideDarkArea>(registry, &BuildGuideWithClose, "darkarea");
    RegisterVariant<PopupGuideCosmos>(registry, &BuildGuideWithClose, "cosmos");
    RegisterVariant<PopupGuideArchiveOption>(registry, &BuildGuideWithClose, "archiveoption");
    RegisterVariant<PopupGuideGlobalPlayOptionTooltipOption>(registry, &BuildGuideTooltips, "globalplayoption_option");
    RegisterVariant<PopupGuideGlobalPlayOptionTooltipPatternType>(registry, &BuildGuideTooltips, "globalplayoption_patterntype");
    RegisterVariant<PopupGuideGlobalPlayOptionTooltipPlayType>(registry, &BuildGuideTooltips, "globalplayoption_playtype");
    RegisterVariant<PopupGuideGlobalPlayOptionTooltipRatingApply>(registry, &BuildGuideTooltips, "globalplayoption_ratingapply");
}

}  // namespace Tonvale::Lobby
