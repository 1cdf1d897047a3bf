/*
 * Builds the achievement list's rows and pack tabs in code and later fills them with data. The
 * Build functions lay out the parts and store references in a control component on the root; the
 * Setup functions find that component again and pass the data on to it. A root must therefore go
 * through its Build function first, and one without the component is left alone. Filling a tab is
 * asynchronous, so the tab may be gone when the wait ends.
 */
#include "features/lobby/achievement/AchievementRowHelper.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "features/lobby/achievement/ControlAchievementItem.h"
#include "features/lobby/achievement/ControlPackItem.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/lists/MissionRowLook.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::Lobby {

namespace {

using UI::Palette;
using UI::TextRole;

constexpr engine::Vector2 kRowSize{1000, 128};
constexpr engine::Vector2 kTabSize{120, 120};
constexpr std::string_view kTrophy = "sprite/missions/achievement/tab";

UI::CImage& Picture(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size, std::string_view key) {
    // Touch handling is off, so a picture never takes a press from the row or tab it decorates.
    auto& image = UI::Child(name, parent, position, size).AddComponent<UI::CImage>();
    image.SetSprite(UI::Theme::Picture(key));
    image.raycastTarget = false;
    return image;
}

// A card of the row; a claimable row's is warm, with a gold edge.
engine::RectTransform* Frame(const char* name, engine::GameObject& parent, bool reward) {
    // Covers the whole row. The gold edge is a child of the warm card, so switching the card on or
    // off takes the edge with it.
    engine::Image& panel = UI::ChildPanel(name, parent, {0, 0}, kRowSize, UI::PanelStyle::Card);
    panel.raycastTarget = false;
    if (reward) {
        panel.color = engine::Color::FromBytes(86, 66, 40);
        auto& edge = UI::Child("ImageEdge", panel.GetGameObject(), {0, 0}, kRowSize).AddComponent<engine::Image>();
        UI::Theme::ApplyFrame(edge, {"sprite/ui/frame_line", Palette::Gold, Palette::Text});
        edge.raycastTarget = false;
    }
    return engine::RectTransformOf(panel.GetGameObject());
}

}  // namespace

void AchievementRowHelper::BuildAchievementRow(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().SetSizeDelta(kRowSize);
    auto& row = root.AddComponent<UI::ControlAchievementItem>();
    // Both looks are built in the same place and kept in the row control. They come first so that
    // everything added later is drawn over them.
    row.RectNormal = Frame("RectNormal", root, false);
    row.RectReward = Frame("RectReward", root, true);
    // Positions count from the row's centre, so the left edge is -500. The texts are centred at
    // -30 and 580 wide, spanning -320 to 260, and the button spans 300 to 480, which leaves 40
    // between them.
    const float left = -kRowSize.x * 0.5f;

    engine::GameObject& slot = UI::Child("ControlRewardItem", root, {left + 70, 0}, UI::MissionRowLook::kRowSlotSize);
    UI::MissionRowLook::BuildRewardSlot(slot);
    // The slot's ControlItem is read after BuildRewardSlot and used on the next line without a
    // check, so that builder must add it.
    row.ControlRewardItem = slot.GetComponent<UI::ControlItem>();
    row.ControlRewardItem->IsShowItemTooltip = true;

    row.TextTitle = &UI::SizedToFit(UI::ChildText("TextTitle", root, {left + 470, 34}, {580, UI::Theme::LineHeight(TextRole::Body)}, TextRole::Body), 16);
    row.TextTitle->fontStyle = engine::FontStyle::Bold;
    row.TextTitle->alignment = engine::TextAnchor::MiddleLeft;
    row.TextProgress = &UI::SizedToFit(UI::ChildText("TextProgress", root, {left + 470, 2}, {580, UI::Theme::LineHeight(TextRole::Label)}, TextRole::Label, Palette::Sky), 13);
    row.TextProgress->alignment = engine::TextAnchor::MiddleLeft;
    row.TextDescription = &UI::SizedToFit(UI::ChildText("TextDescription", root, {left + 470, -28}, {580, UI::Theme::LineHeight(TextRole::Caption)}, TextRole::Caption, Palette::Mist), 12);
    row.TextDescription->alignment = engine::TextAnchor::MiddleLeft;

    UI::ChildPanel("ImageProgressTrack", root, {left + 470, -52}, {580, 10}, UI::PanelStyle::Inset);
    // Has the same box as the track and lies over it. As a horizontally filled image it shows
    // progress by its fill amount, and its size stays the same.
    auto& fill = UI::Child("ImageProgress", root, {left + 470, -52}, {580, 10}).AddComponent<UI::CImage>();
    fill.SetSprite(UI::Theme::Picture("sprite/ui/bar"));
    fill.type = engine::Image::Type::Filled;
    fill.fillMethod = engine::Image::FillMethod::Horizontal;
    fill.color = Palette::Mint;
    fill.raycastTarget = false;
    row.ImageProgress = &fill;

    row.ButtonGetReward = &UI::ChildButton("ButtonGetReward", root, {kRowSize.x * 0.5f - 110, 0}, {180, 64}, "achievement.receive", UI::ButtonStyle::Gold);
}

void AchievementRowHelper::BuildPackTab(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().SetSizeDelta(kTabSize);
    auto& toggle = root.AddComponent<engine::Toggle>();
    // Set without notifying, so building a tab does not look like a player's choice to listeners.
    toggle.SetIsOnWithoutNotify(false);
    auto& tab = root.AddComponent<UI::ControlPackItem>();
    // The ground is the surface that takes the press for the toggle; the ring and the pictures
    // above it let touches through.
    UI::ChildPanel("ImageGround", root, {0, 0}, kTabSize, UI::PanelStyle::Card).raycastTarget = true;
    // The selected tab's ring, under its picture.
    auto& back = UI::Child("ImageOnBack", root, {0, 0}, kTabSize).AddComponent<UI::CImage>();
    UI::Theme::ApplyFrame(back, UI::Theme::Look(UI::ControlPart::TabOn));
    back.color = Palette::Bloom;
    back.raycastTarget = false;
    // Off to match the toggle, which also starts off.
    back.GetGameObject().SetActive(false);
    tab.ImageOnBack = &back;
    tab.ImageToggle = &Picture("ImageToggle", root, {0, 12}, {64, 64}, kTrophy);
    tab.ImageToggle->preserveAspect = true;
    auto& label = UI::SizedToFit(UI::ChildText("TextPack", root, {0, -38}, {112, UI::Theme::LineHeight(TextRole::Caption)}, TextRole::Caption), 10);
    UI::Localized(label, "achievement.pack.general");
    tab.ImageNotice = &Picture("ImageNotice", root, {44, 44}, {32, 32}, "sprite/ui/badge");
    tab.ImageNotice->color = Palette::Danger;
    // A child of the notice picture, so the number is hidden along with it.
    tab.TextNotice = &UI::ChildText("TextNotice", tab.ImageNotice->GetGameObject(), {0, 0}, {32, 32}, TextRole::Caption);
    tab.ImageNotice->GetGameObject().SetActive(false);
}

// The scene pointer is passed on unchecked. SetupPopupRow fills the same kind of row where there
// is no scene to give.
void AchievementRowHelper::SetupRow(engine::GameObject& row, const Models::Achievement& achievement, UI::SceneAchievement* scene) {
    if (auto* item = row.GetComponent<UI::ControlAchievementItem>()) item->Setup(achievement, scene);
}

void AchievementRowHelper::SetupPopupRow(engine::GameObject& row, const Models::Achievement& achievement) {
    if (auto* item = row.GetComponent<UI::ControlAchievementItem>()) item->SetupPopupAchievement(achievement);
}

// The key is taken by value because a coroutine can outlive its caller's string. The tab reference
// is used just before the first wait; after it, only the Ref is.
engine::Task<void> AchievementRowHelper::SetupPackTabAsync(engine::GameObject& tab, std::string packKey, int32_t notice) {
    engine::Ref<UI::ControlPackItem> item = tab.GetComponent<UI::ControlPackItem>();
    if (!item) co_return;
    auto setup = item->SetupAsync(std::move(packKey), false, notice);
    co_await setup;
    // The item is tested again because it may have been destroyed during the wait. The trophy
    // fills in when the setup leaves the tab without a sprite.
    if (item && item->ImageToggle && !item->ImageToggle->GetSprite()) item->ImageToggle->SetSprite(UI::Theme::Picture(kTrophy));
}

// Gives null for an object without a toggle, so the caller has to check.
engine::Toggle* AchievementRowHelper::PackToggle(engine::GameObject& tab) { return tab.GetComponent<engine::Toggle>(); }

// An empty string means that the object has no ControlPackItem, or that its key is still empty.
std::string AchievementRowHelper::PackKeyOf(engine::GameObject& tab) {
    const auto* item = tab.GetComponent<UI::ControlPackItem>();
    return item ? item->PackKey : std::string();
}

}  // namespace Tonvale::Lobby
