/*
 * Shows the star-bit counts for a list of piece rewards, one row per reward with a total below.
 * SetupAsync takes the list from the arguments, writes the total, then copies a row template into
 * the scroll content for the rewards and waits until the started rows report back. The builder
 * functions make the popup and its row template in code and assign the fields these methods read,
 * so building has to come before set-up.
 */
#include "features/shop/trade/PopupChangeToStarbit.h"

#include <cstdint>
#include <utility>

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "frame/assets/ControlAddressableImageLoader.h"
#include "frame/localisation/L.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupManager.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::UI {

// Both texts get the same count, as one piece stands for one star-bit: a value of 5 shows "x5" on
// either side. The count is formatted first because the reward is moved into the loader.
// actionFinish has to be called on every path, with or without a loader, since the popup's wait
// counts these calls.
engine::Task<void> ControlChangeToStarbitItem::SetupAsync(Models::RewardItem rewardItem, std::function<void()> actionFinish) {
    const std::string count = engine::Format("x{0}", rewardItem.Value);
    if (TextPieceCount) TextPieceCount->SetText(count);
    if (TextStarbitCount) TextStarbitCount->SetText(count);
    if (ControlAddressableImageLoaderPiece) {
        engine::Ref<ControlAddressableImageLoader> loader = ControlAddressableImageLoaderPiece;
        auto load = loader->LoadImageFromRewardItem(std::move(rewardItem));
        co_await load;
    }
    if (actionFinish) actionFinish();
}

void PopupChangeToStarbit::Awake() {
    if (ButtonClose) AddSubscription(ButtonClose->OnClickAsObservable().Subscribe([this](engine::Unit) { Close(); }));
}

engine::Task<void> PopupChangeToStarbit::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupChangeToStarbit>> popupArgs) {
    // Null arguments or arguments of another type give an empty list: the total is then 0, no row
    // is made and the wait ends at once.
    const auto* args = dynamic_cast<const PopupChangeToStarbitArgs*>(popupArgs.get());
    pieceRewardItemList = args ? args->PieceRewardItemList : std::vector<Models::RewardItem>();
    // The total needs no loading, so it is written before the wait for the rows.
    RefreshUI();
    auto rows = LoadChangeToStartBitAsync();
    co_await rows;
}

// Sums in 64 bits over the whole list, whether or not a row can be made for a reward: values 3, 5
// and 2 give 10.
void PopupChangeToStarbit::RefreshUI() {
    int64_t total = 0;
    for (const Models::RewardItem& reward : pieceRewardItemList) total += reward.Value;
    if (TextTotal) TextTotal->SetText(L::Get("popup.changetostarbit.changeallcount", total));
}

// Starts the rows side by side and returns when as many have finished as were started. With three
// rewards of which one copy lacks the row component, started is 2 and two callbacks end the wait.
engine::Task<void> PopupChangeToStarbit::LoadChangeToStartBitAsync() {
    // Shared with the row callbacks, which may still run after this coroutine is gone.
    auto finished = std::make_shared<size_t>(0);
    size_t started = 0;
    engine::GameObject* content = Scroll && Scroll->content ? &Scroll->content->GetGameObject() : nullptr;
    for (const Models::RewardItem& reward : pieceRewardItemList) {
        // Without a scroll content or a template no row can be made, so the loop ends with started
        // at 0 and the wait passes immediately.
        if (!content || !ControlChangeToStarbitItemTemplate) break;
        engine::Ref<engine::GameObject> made = engine::Instantiate(ControlChangeToStarbitItemTemplate->GetGameObject(), content);
        auto* row = made ? made->GetComponent<ControlChangeToStarbitItem>() : nullptr;
        // Skipped before the count goes up; a counted row that never reports would keep the wait
        // from ending.
        if (!row) continue;
        made->SetActive(true);
        made->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        ++started;
        // A row without a loader may report before the wait below begins; the counter keeps that,
        // so nothing is missed.
        StartTask(row->SetupAsync(reward, [finished] { ++*finished; }));
    }
    // The raw pointer stays valid during the wait because finished is held by this coroutine.
    const size_t* done = finished.get();
    co_await engine::WaitUntil([done, started] { return *done >= started; });
}

namespace {

// Lays the row out from left to right around its centre: piece image at -190, its count at -100,
// the arrow at 10, the star-bit icon at 100 and its count at 180, all within the width of 480. The
// loader and both texts are assigned to the row, which skips any that are unset.
void BuildStarbitRow(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().SetSizeDelta({480, 84});
    Theme::ApplyPanel(root.AddComponent<engine::Image>(), PanelStyle::Card);
    auto& row = root.AddComponent<ControlChangeToStarbitItem>();
    engine::GameObject& piece = Child("ControlAddressableImageLoaderPiece", root, {-190, 0}, {64, 64});
    auto& loader = piece.AddComponent<ControlAddressableImageLoader>();
    auto& image = Child("Image", piece, {0, 0}, {64, 64}).AddComponent<CImage>();
    image.preserveAspect = true;
    image.raycastTarget = false;
    // The loader sits on the parent object and draws into this child image, so it has to be given
    // the target here.
    loader.ImageSelf = &image;
    row.ControlAddressableImageLoaderPiece = &loader;
    row.TextPieceCount = &ChildText("TextPieceCount", root, {-100, 0}, {90, Theme::LineHeight(TextRole::Heading)}, TextRole::Heading);
    ChildIcon("Arrow", root, {10, 0}, {36, 36}, "sprite/icon/play", Palette::Mist);
    ChildIcon("Starbit", root, {100, 0}, {48, 48}, "sprite/itemicon/itemicon_starbit.default");
    row.TextStarbitCount = &ChildText("TextStarbitCount", root, {180, 0}, {90, Theme::LineHeight(TextRole::Heading)}, TextRole::Heading, Palette::Gold);
}

void BuildPopupChangeToStarbit(engine::GameObject& root, PopupChangeToStarbit& popup) {
    engine::Image& frame = ChildPanel("Frame", root, {0, 0}, {560, 560}, PanelStyle::Popup);
    engine::GameObject& main = frame.GetGameObject();
    ChildCaption("TextTitle", main, {0, 240}, {500, Theme::LineHeight(TextRole::Title)}, "popup.changetostarbit.title", TextRole::Title);
    engine::ScrollRect& scroll = ChildScrollView("Scroll", main, {0, 20}, {520, 360});
    auto& stack = scroll.content->GetGameObject().AddComponent<engine::VerticalLayoutGroup>();
    stack.spacing = Spacing::S;
    stack.padding = {0, 0, 10, 10};
    stack.childAlignment = engine::TextAnchor::UpperCenter;
    // The layout neither sizes nor stretches its children, so the rows keep their own 480 by 84
    // and are only stacked and centred.
    stack.childControlWidth = stack.childControlHeight = false;
    stack.childForceExpandWidth = stack.childForceExpandHeight = false;
    popup.Scroll = &scroll;
    popup.TextTotal = &ChildText("TextTotal", main, {0, -190}, {500, Theme::LineHeight(TextRole::Heading)}, TextRole::Heading, Palette::Gold);
    popup.ButtonClose = &ChildButton("ButtonClose", main, {0, -240}, {220, 56}, "popup.changetostarbit.close", ButtonStyle::Primary);
    engine::GameObject& templates = Child("Templates", main, {0, 0}, {1, 1});
    // The inactive holder keeps the template row out of sight; its copies go under the scroll
    // content instead, where they can show.
    templates.SetActive(false);
    // LoadChangeToStartBitAsync copies this row; if it were left unset, the popup would show the
    // total without rows.
    popup.ControlChangeToStarbitItemTemplate = engine::Build("ControlChangeToStarbitItem", BuildStarbitRow, &templates)->GetComponent<ControlChangeToStarbitItem>();
}

}  // namespace

// Ties the builder to the popup type, so the popup manager can make the popup from code.
void PopupChangeToStarbit::RegisterTemplate(engine::TemplateRegistry& registry) {
    PopupManager::RegisterPopupTemplate<PopupChangeToStarbit>(registry, BuildPopupChangeToStarbit, VodiVoza::UI::IndicatorFlags::VISIBLE_RECT_RIGHT_TOP_INDICATOR);
}

}  // namespace Tonvale::UI
