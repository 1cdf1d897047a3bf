#include "features/album/AlbumTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "features/album/PopupAlbumPlayConstraintDetail.h"
#include "features/album/SceneReziAlbum.h"
#include "features/album/SceneReziAlbumResult.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "ui/kit/screen/RectRebuildLayout.h"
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

}  // namespace

void RegisterTemplates(engine::TemplateRegistry& registry) {
    VodiVoza::UI::SceneManager::RegisterSceneTemplate<UI::SceneReziAlbum>(registry, UI::BuildSceneStandIn);
    VodiVoza::UI::SceneManager::RegisterSceneTemplate<UI::SceneReziAlbumResult>(registry, UI::BuildSceneStandIn);
    UI::PopupManager::RegisterPopupTemplate<UI::PopupAlbumPlayConstraintDetail>(registry, BuildPlayConstraintDetail,
                                                                                VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
}

}  // namespace Tonvale::Album
