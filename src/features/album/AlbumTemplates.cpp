#include "features/album/AlbumTemplates.h"
#include "features/album/list/AlbumWidgetTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/ScrollRect.h"
#include "features/album/scene/ControlAutoScrollReziAlbum.h"
#include "features/album/scene/ControlReziAlbumCharacterDialogue.h"
#include "features/album/scene/ControlUnlockAlbumItem.h"
#include "features/album/constraint/PopupAlbumPlayConstraintDetail.h"
#include "features/album/scene/PopupUnlockAlbum.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "ui/kit/screen/RectRebuildLayout.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::Album {

namespace {

constexpr engine::Vector2 AlbumTooltipSize{480, 160};

UI::CRichText& AlbumTooltipText(const char* name, engine::GameObject& parent, float y, int32_t fontSize) {
    auto& text = UI::Child(name, parent, {0, y}, {AlbumTooltipSize.x - 40, 50}).AddComponent<UI::CRichText>();
    text.alignment = engine::TextAnchor::MiddleCenter;
    text.fontSize = fontSize;
    text.raycastTarget = false;
    return text;
}

// A full-screen back button behind a bubble at the tapped row; a hidden copy of the bubble measures it.
void BuildPlayConstraintDetail(engine::GameObject& root, UI::PopupAlbumPlayConstraintDetail& popup) {
    engine::GameObject& back = UI::Child("ButtonBack", root, {0, 0}, {0, 0});
    engine::RectTransformOf(back)->Stretch();
    back.AddComponent<engine::Image>().color = engine::Color::Clear();
    popup.ButtonBack = &back.AddComponent<UI::CButton>();

    engine::GameObject& tooltip = UI::Child("RectTooltip", root, {0, 0}, AlbumTooltipSize);
    popup.RectTooltip = engine::RectTransformOf(tooltip);
    engine::GameObject& pivot = UI::Child("RectTooltipPivot", tooltip, {0, 0}, AlbumTooltipSize);
    popup.RectTooltipPivot = engine::RectTransformOf(pivot);
    engine::GameObject& bg = UI::Child("RectBG", pivot, {0, 0}, AlbumTooltipSize);
    bg.AddComponent<engine::Image>().color = engine::Color::FromBytes(24, 28, 44, 235);
    popup.RectBG = engine::RectTransformOf(bg);
    popup.TextTitle = &AlbumTooltipText("TextTitle", bg, 40, 28);
    popup.TextDescription = &AlbumTooltipText("TextDescription", bg, -20, 22);

    engine::GameObject& trick = UI::Child("RectBGTrick", tooltip, {0, 0}, {AlbumTooltipSize.x, AlbumTooltipSize.y - 20});
    popup.RectBGTrick = engine::RectTransformOf(trick);
    popup.TextTitleTrick = &AlbumTooltipText("TextTitleTrick", trick, 40, 28);
    popup.TextDescriptionTrick = &AlbumTooltipText("TextDescriptionTrick", trick, -20, 22);
    popup.RebuildLayout = &trick.AddComponent<UI::RectRebuildLayout>();
    trick.SetActive(false);
}

constexpr float UnlockAlbumWidth = 620.0f;
constexpr float UnlockAlbumRowHeight = 40.0f;

// Hangs a child from the top (or the bottom) edge of its parent, so it stays there while the parent grows.
void AlbumHangFromEdge(engine::GameObject& child, bool top, float inset) {
    engine::RectTransform* rect = engine::RectTransformOf(child);
    const float edge = top ? 1.0f : 0.0f;
    rect->SetAnchorMin({0.5f, edge});
    rect->SetAnchorMax({0.5f, edge});
    rect->SetPivot({0.5f, edge});
    rect->SetAnchoredPosition({0.0f, top ? -inset : inset});
}

void BuildUnlockAlbumItem(engine::GameObject& root) {
    constexpr float rowWidth = 420.0f;
    constexpr float markSize = 24.0f;
    root.AddComponent<engine::RectTransform>().SetSizeDelta({rowWidth, UnlockAlbumRowHeight});
    auto& item = root.AddComponent<UI::ControlUnlockAlbumItem>();
    UI::ChildIcon("ImageMark", root, {-(rowWidth - markSize) * 0.5f, 0}, {markSize, markSize}, "sprite/icon/home_albums", UI::Palette::Gold);
    const float textWidth = rowWidth - markSize - UI::Spacing::S;
    item.TextTitle = &UI::ChildText("TextTitle", root, {(rowWidth - textWidth) * 0.5f, 0}, {textWidth, UnlockAlbumRowHeight}, UI::TextRole::Body);
    item.TextTitle->alignment = engine::TextAnchor::MiddleLeft;
    UI::SizedToFit(*item.TextTitle, UI::Theme::FontSize(UI::TextRole::Label));
}

// A popup frame that unfolds downwards from its closed height, clipping the title rows until they fit.
void BuildUnlockAlbum(engine::GameObject& root, UI::PopupUnlockAlbum& popup) {
    engine::Image& bg = UI::ChildPanel("RectBG", root, {0, 0}, {UnlockAlbumWidth, UI::PopupUnlockAlbum::defaultHeight}, UI::PanelStyle::Popup);
    bg.GetGameObject().AddComponent<engine::Mask>();
    popup.RectBG = engine::RectTransformOf(bg.GetGameObject());
    engine::GameObject& templates = UI::Child("Templates", bg.GetGameObject(), {0, 0}, {1, 1});
    templates.SetActive(false);

    const float titleHeight = UI::Theme::LineHeight(UI::TextRole::Heading);
    auto& title = UI::ChildCaption("TextTitle", bg.GetGameObject(), {0, 0}, {UnlockAlbumWidth - 2 * UI::Spacing::XL, titleHeight},
                                   "rezi_album.unlock.title", UI::TextRole::Heading);
    title.color = UI::Palette::Gold;
    AlbumHangFromEdge(title.GetGameObject(), true, UI::Spacing::L);

    engine::GameObject& grid = UI::Child("RectGrid", bg.GetGameObject(), {0, 0}, {420, 0});
    AlbumHangFromEdge(grid, true, UI::Spacing::L + titleHeight + UI::Spacing::M);
    auto& layout = grid.AddComponent<engine::VerticalLayoutGroup>();
    layout.spacing = UI::Spacing::XS;
    layout.childAlignment = engine::TextAnchor::UpperCenter;
    layout.childControlHeight = false;
    layout.childForceExpandHeight = false;
    popup.RectGrid = engine::RectTransformOf(grid);

    const float buttonHeight = 56.0f;
    popup.ButtonClose = &UI::ChildButton("ButtonClose", bg.GetGameObject(), {0, 0}, {240, buttonHeight}, "word.close", UI::ButtonStyle::Primary);
    AlbumHangFromEdge(popup.ButtonClose->GetGameObject(), false, UI::Spacing::L);

    auto row = engine::Build("ControlUnlockAlbumItem", BuildUnlockAlbumItem, &templates);
    popup.ControlUnlockAlbumItem = row->GetComponent<UI::ControlUnlockAlbumItem>();
}

}  // namespace

void BuildReziAlbumCharacterDialogue(engine::GameObject& root) { BuildReziAlbumCharacterDialogueBox(root, {1040, 168}, {0, -250}); }

void BuildReziAlbumCharacterDialogueBox(engine::GameObject& root, engine::Vector2 boxSize, engine::Vector2 boxPosition) {
    auto* rootRect = engine::RectTransformOf(root);
    if (rootRect == nullptr) rootRect = &root.AddComponent<engine::RectTransform>();
    rootRect->Stretch();
    auto& dialogue = root.AddComponent<UI::ControlReziAlbumCharacterDialogue>();
    engine::GameObject& pivot = UI::Child("RectCharacterPivot", root, {-360, 40}, {480, 560});
    dialogue.RectCharacterPivot = engine::RectTransformOf(pivot);

    engine::Image& box = UI::ChildPanel("ControlAutoScrollDialogue", root, boxPosition, boxSize, UI::PanelStyle::Glass);
    auto& line = box.GetGameObject().AddComponent<UI::ControlAutoScrollReziAlbum>();
    dialogue.ControlAutoScrollDialogue = &line;
    engine::ScrollRect& scroll = UI::ChildScrollView("ScrollDialogue", box.GetGameObject(), {0, 0},
                                                     {boxSize.x - 2 * UI::Spacing::L, boxSize.y - 2 * UI::Spacing::M});
    line.ScrollRect = &scroll;
    auto& layout = scroll.content->GetGameObject().AddComponent<engine::VerticalLayoutGroup>();
    layout.padding = {UI::Spacing::M, UI::Spacing::M, UI::Spacing::S, UI::Spacing::S};
    layout.childForceExpandHeight = false;
    auto& text = UI::ChildText("TextDialogue", scroll.content->GetGameObject(), {0, 0}, {boxSize.x - 2 * UI::Spacing::XL, UI::Theme::LineHeight(UI::TextRole::Body)},
                               UI::TextRole::Body);
    text.alignment = engine::TextAnchor::UpperLeft;
    line.TextDialogue = &text;
    engine::GameObject& touch = UI::Child("ImageTouch", box.GetGameObject(), {0, 0}, boxSize);
    touch.AddComponent<engine::Image>().color = engine::Color::Clear();
    line.ImageTouch = touch.GetComponent<engine::Image>();
    line.AudioSourceDialogue = &box.GetGameObject().AddComponent<engine::AudioSource>();
}

void RegisterTemplates(engine::TemplateRegistry& registry) {
    UI::PopupManager::RegisterPopupTemplate<UI::PopupAlbumPlayConstraintDetail>(registry, BuildPlayConstraintDetail,
                                                                                VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    UI::PopupManager::RegisterPopupTemplate<UI::PopupUnlockAlbum>(registry, BuildUnlockAlbum, VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    RegisterWidgetTemplates(registry);
    RegisterSceneTemplates(registry);
    RegisterResultTemplates(registry);
}

}  // namespace Tonvale::Album
