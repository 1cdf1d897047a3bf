/*
 * Builds the object tree of the tooltip and hands its parts to ItemTooltipManager. The box is a
 * child of the anchor and the anchor a child of the layer, so moving the anchor onto a slot
 * carries the box along, and the box's own position is its offset from that slot. The layer ends
 * up inactive, and the manager's Setup switches it on.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/LayoutGroup.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/items/ItemTooltipManager.h"
#include "ui/kit/lists/MissionRowLook.h"
#include "ui/kit/screen/RectRebuildLayout.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::UI {

namespace {

// Takes its height from the manager's constant, so the box is built at the height the manager
// gives it for a short description.
constexpr engine::Vector2 kBoxSize{440, ItemTooltipManager::DefaultTooltipBasicBgHeight};

CRichText& TooltipText(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size, TextRole role,
                       engine::Color colour = Palette::Text) {
    CRichText& text = ChildText(name, parent, position, size, role, colour);
    // Anchors the text at the top left, so short and long texts begin at the same point.
    text.alignment = engine::TextAnchor::UpperLeft;
    return text;
}

}  // namespace

// The floating tooltip over the popups: a clear cover that closes it on a tap outside, the anchor placed
// on the tapped slot and the box offset from it.
void BuildItemTooltipManager(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().Stretch();
    auto& manager = root.AddComponent<ItemTooltipManager>();
    engine::GameObject& layer = Child("RectTooltipRoot", root, {0, 0}, {0, 0});
    engine::RectTransformOf(layer)->Stretch();
    manager.RectTooltipRoot = engine::RectTransformOf(layer);
    auto& cover = layer.AddComponent<CImage>();
    cover.color = engine::Color::Clear();
    manager.ButtonClose = &layer.AddComponent<CButton>();

    engine::GameObject& anchor = Child("RectTooltipBasic", layer, {0, 0}, {0, 0});
    manager.RectTooltipBasic = engine::RectTransformOf(anchor);
    engine::GameObject& box = Child("RectTooltipBasicPivot", anchor, {0, 0}, kBoxSize);
    manager.RectTooltipBasicPivot = engine::RectTransformOf(box);
    engine::Image& background = ChildPanel("RectTooltipBasicBG", box, {0, 0}, kBoxSize, PanelStyle::Popup);
    // Lets the background receive taps, so that one on the box does not reach the cover behind it
    // and close the tooltip.
    background.raycastTarget = true;
    manager.RectTooltipBasicBG = background.GetRectTransform();

    engine::Ref<engine::GameObject> icon = engine::Build("ControlItemTooltipBasic", MissionRowLook::BuildRewardSlot, &box);
    engine::RectTransformOf(*icon)->SetAnchoredPosition({-160, 48});
    manager.ControlItemTooltipBasic = icon->GetComponent<ControlItem>();
    manager.TextTooltipTitle = &TooltipText("TextTooltipTitle", box, {50, 72}, {300, Theme::LineHeight(TextRole::Body)}, TextRole::Body);
    manager.TextTooltipTitle->fontStyle = engine::FontStyle::Bold;
    manager.TextTooltipCategory =
        &TooltipText("TextTooltipCategory", box, {50, 40}, {300, Theme::LineHeight(TextRole::Label)}, TextRole::Label, Palette::Mist);
    CRichText& description =
        TooltipText("TextTooltipDescription", box, {0, -26}, {400, ItemTooltipManager::MaxDescriptionHeghit}, TextRole::Label);
    // Makes the height follow the text. The 70 given above is just the starting height;
    // SetupTooltip measures the real one after the rebuild.
    description.GetGameObject().AddComponent<engine::ContentSizeFitter>().verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    manager.TextTooltipDescription = &description;
    auto& rebuild = description.GetGameObject().AddComponent<RectRebuildLayout>();
    manager.RebuildLayoutDescription = &rebuild;

    // The centre lies at -110 - 30 = -140, so the strip spans -110 to -170, right under the box at
    // its default height. The manager adds the same 60 when it places a track's box above the
    // slot.
    engine::GameObject& track = Child("RectTrackInfo", box, {0, -kBoxSize.y / 2 - ItemTooltipManager::TrackInfoSizeY / 2},
                                      {kBoxSize.x, ItemTooltipManager::TrackInfoSizeY});
    ChildPanel("Back", track, {0, 0}, {kBoxSize.x, ItemTooltipManager::TrackInfoSizeY}, PanelStyle::Card);
    manager.RectTrackInfo = engine::RectTransformOf(track);
    manager.TextArtist = &ChildText("TextArtist", track, {0, 14}, {400, Theme::LineHeight(TextRole::Caption)}, TextRole::Caption);
    // Labels are added in mode order because the manager uses the mode as index. Their centres run
    // from -175 for mode 0 to 175 for mode 7, and a width of 46 at steps of 50 leaves gaps of 4.
    for (int mode = 0; mode < ItemTooltipManager::TrackLevelCount; ++mode)
        manager.TextTrackLevels.push_back(&ChildText(("TextTrackLevel" + std::to_string(mode)).c_str(), track,
                                                     {-175.0f + 50.0f * static_cast<float>(mode), -12}, {46, Theme::LineHeight(TextRole::Caption)},
                                                     TextRole::Caption, Palette::Mist));
    // Hidden until RefreshTooltipUI meets a track.
    track.SetActive(false);

    // The centre is at y = -110 + 34 = -76, so with a height of 44 the button ends 12 above the
    // default lower edge of the box. On the right it ends at 210, 10 inside the edge.
    engine::GameObject& detail = Child("RectShowDetail", box, {150, -kBoxSize.y / 2 + 34}, {120, 44});
    // The manager toggles this parent, which shows or hides the button with it.
    manager.RectShowDetail = engine::RectTransformOf(detail);
    manager.ButtonShowTooltipDetail = &ChildButton("ButtonShowTooltipDetail", detail, {0, 0}, {120, 44}, "popup.itemtooltip.detail", ButtonStyle::Secondary);
    layer.SetActive(false);
}

}  // namespace Tonvale::UI
