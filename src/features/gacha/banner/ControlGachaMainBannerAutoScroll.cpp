/*
 * Runs the paged banners: a timer in Update, or a press on the next button, advances the page
 * index and slides two pages at once, the new one in and the former one out to the left. Setup of
 * the base class resets pages and timer; the idol and step-up banners call it first and then fill
 * in their own content. Page slides and whole-banner fades live in separate sequences, so starting
 * one does not stop the other. The index, the timer and the moving flag are shared by all page
 * methods and are reset together.
 */
#include "features/gacha/banner/ControlGachaMainBannerAutoScroll.h"

#include <algorithm>

#include "engine/anim/TweenShortcuts.h"
#include "engine/anim/UiTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "features/gacha/banner/BannerParts.h"
#include "features/gacha/banner/ControlGachaBonusItem.h"
#include "features/gacha/lottery/GachaHelper.h"
#include "features/story/characters/CharacterViewHelper.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "frame/util/Util.h"
#include "models/gacha/GachaBonusItem.h"
#include "models/items/Item.h"
#include "net/User.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

using Tonvale::FirstOf;

namespace {

void BannerSetUpViews(const std::vector<engine::Ref<engine::Component>>& views) {
    for (const auto& view : views)
        if (view) Story::CharacterViewHelper::Setup(*view, "", 0, false);
}

}  // namespace

// ---- Auto-scroll ----

void ControlGachaMainBannerAutoScroll::Awake() {
    if (ButtonNextMove)
        AddSubscription(ButtonNextMove->OnClickAsObservable().Subscribe([this](const engine::Unit&) { ForceMoveNextRect(); }));
}

// Resets the timer so that the automatic move does not follow at once: after a press at 4.9 s the
// next page comes 5 s later, not 0.1 s.
void ControlGachaMainBannerAutoScroll::ForceMoveNextRect() {
    if (isMoveAnimation) return;
    currentScrollTime = 0.0f;
    MoveNextRect();
}

void ControlGachaMainBannerAutoScroll::Setup() {
    if (RectSelf) {
        // Stretched with both offsets at 0, the banner fills its parent whatever size the template
        // had.
        RectSelf->Stretch();
        RectSelf->SetOffsetMin({0.0f, 0.0f});
        RectSelf->SetOffsetMax({0.0f, 0.0f});
    }
    ScrollAutoInit();
}

void ControlGachaMainBannerAutoScroll::ScrollAutoInit() {
    sequenceMove.Kill();
    // The flag is otherwise cleared by the callback at the end of a slide. Having killed that
    // sequence, this has to clear it itself, or later presses would be ignored.
    isMoveAnimation = false;
    currentRectIndex = 0;
    currentScrollTime = 0.0f;
    // With a width of 1000, three pages stand at x 0, 1000 and 1000.
    for (std::size_t i = 0; i < RectScrollList.size(); ++i)
        if (RectScrollList[i]) RectScrollList[i]->SetLocalPosition({i == 0 ? 0.0f : Util::convertedWidth, 0.0f, 0.0f});
}

void ControlGachaMainBannerAutoScroll::Update() {
    // The time already counted is kept while held: a hold that begins at 3 s leaves 2 s to go once
    // it ends.
    if (preventScrollTime) return;
    currentScrollTime += engine::Time::DeltaTime();
    // The timer also counts during a slide, so the 5 s run from the start of one move to the start
    // of the next. What goes beyond 5 s in a frame is dropped.
    if (currentScrollTime >= AutoScrollInterval) {
        currentScrollTime = 0.0f;
        MoveNextRect();
    }
}

void ControlGachaMainBannerAutoScroll::MoveNextRect() {
    const int32_t count = static_cast<int32_t>(RectScrollList.size());
    // Wraps round: three pages go 0, 1, 2, 0. The test for an empty list avoids a modulo by 0.
    currentRectIndex = count > 0 ? (currentRectIndex + 1) % count : 0;
    ScrollingRect();
}

void ControlGachaMainBannerAutoScroll::ScrollingRect() {
    const int32_t count = static_cast<int32_t>(RectScrollList.size());
    // A single page would be its own predecessor and be sent both ways. Leaving before the flag is
    // set also matters, since no callback would clear it.
    if (count <= 1) return;
    isMoveAnimation = true;
    sequenceMove.Kill();
    sequenceMove = Banner::NewSequence(*this);
    // The page before the first is the last: of three pages, index 0 gives 2 and index 2 gives 1.
    const int32_t previous = currentRectIndex == 0 ? count - 1 : currentRectIndex - 1;
    const float width = Util::convertedWidth;
    if (auto& current = RectScrollList[static_cast<std::size_t>(currentRectIndex)]) {
        // Placed at the right each time, because a page that has been shown before was left at
        // -width and would otherwise enter from the left.
        current->SetLocalPosition({width, 0.0f, 0.0f});
        sequenceMove.Insert(0.0f, engine::tweens::LocalMoveX(*current, 0.0f, RectMoveDuration).SetEase(engine::Ease::OutCubic));
    }
    if (auto& before = RectScrollList[static_cast<std::size_t>(previous)])
        sequenceMove.Insert(0.0f, engine::tweens::LocalMoveX(*before, -width, RectMoveDuration).SetEase(engine::Ease::OutCubic));
    // Fires when both slides end, after 1 s; from then on a press on the next button counts again.
    sequenceMove.InsertCallback(RectMoveDuration, [this] { isMoveAnimation = false; });
}

void ControlGachaMainBannerAutoScroll::FadeInAnimation() {
    sequenceFade.Kill();
    sequenceFade = Banner::NewSequence(*this);
    const float height = Util::convertedHeight;
    if (ImageBG) {
        ImageBG->color = Util::ColorTransparentWhite;
        sequenceFade.Insert(0.0f, engine::tweens::ColorTo(*ImageBG, engine::Color::White(), FadeDuration));
    }
    // Setup does not place these two blocks, so the fade sets their start itself, one screen
    // height down. It moves them in y, while the page slides move the pages in x.
    for (const auto& rect : {RectFront, RectAutoScrollMain}) {
        if (!rect) continue;
        rect->SetLocalPosition({0.0f, -height, 0.0f});
        sequenceFade.Insert(0.0f, engine::tweens::LocalMoveY(*rect, 0.0f, FadeDuration));
    }
}

void ControlGachaMainBannerAutoScroll::FadeOutAnimation() {
    sequenceFade.Kill();
    sequenceFade = Banner::NewSequence(*this);
    const float height = Util::convertedHeight;
    if (ImageBG) {
        ImageBG->color = engine::Color::White();
        sequenceFade.Insert(0.0f, engine::tweens::ColorTo(*ImageBG, Util::ColorTransparentWhite, FadeDuration));
    }
    for (const auto& rect : {RectFront, RectAutoScrollMain}) {
        if (!rect) continue;
        // Starts from the fully shown pose, as the background does, whatever point an earlier fade
        // had reached.
        rect->SetLocalPosition({0.0f, 0.0f, 0.0f});
        sequenceFade.Insert(0.0f, engine::tweens::LocalMoveY(*rect, -height, FadeDuration));
    }
}

// ---- Idol ----

void ControlGachaMainBannerIdol::Setup() {
    // The base comes first, to bring the pages and the timer back to the start before the content
    // is filled in.
    ControlGachaMainBannerAutoScroll::Setup();
    BannerSetUpViews(CharacterList);
    SetBonusItemUI();
    SetIdolUI();
}

void ControlGachaMainBannerIdol::SetBonusItemUI() {
    auto user = Global::User();
    engine::Ref<ControlGachaMainBannerIdol> self = this;
    // Stops at the shorter of the two lists, so a widget beyond the four keys is left as the
    // template has it.
    for (std::size_t i = 0; i < ControlGachaBonusItemList.size() && i < BonusItemKeys.size(); ++i) {
        const engine::Ref<ControlGachaBonusItem>& widget = ControlGachaBonusItemList[i];
        if (!widget) continue;
        const std::string_view key = BonusItemKeys[i];
        const Models::GachaBonusItem* bonus =
            user ? FirstOf(user->GachaBonusItems, [key](const Models::GachaBonusItem& record) { return record.ItemKey == key; }) : nullptr;
        if (!bonus) {
            widget->GetGameObject().SetActive(false);
            continue;
        }
        widget->GetGameObject().SetActive(true);
        // Started without waiting, so the stickers load side by side. The callback tests the
        // banner before it uses it, since it may be called long after this method has returned.
        VodiVoza::LoomTaskExtension::Run(widget->SetUpGachaBonusItem(Models::RewardItem(bonus->ItemKey, bonus->ItemAmount), [self](bool onOff) {
            if (self) self->ShowPreviewBonusItem(onOff);
        }));
    }
}

void ControlGachaMainBannerIdol::SetIdolUI() {
    auto user = Global::User();
    for (std::size_t i = 0; i < TextTitleList.size() && i < IdolItemKeys2.size(); ++i) {
        const std::string_view key = IdolItemKeys2[i];
        const Models::Item* item = user ? FirstOf(user->Items, [key](const Models::Item& candidate) { return candidate.Key == key; }) : nullptr;
        // An item that is not found writes an empty name, so no text from the template or an
        // earlier setup remains.
        const std::string name = item ? item->Name() : std::string();
        if (TextTitleList[i]) TextTitleList[i]->SetText(name);
        if (i < TextTitleTickList.size() && TextTitleTickList[i]) TextTitleTickList[i]->SetText(name);
    }
}

// ---- Step-up ----

void ControlGachaMainBannerStepUp::Setup() {
    ControlGachaMainBannerAutoScroll::Setup();
    // The number of finished steps. With 2 done, items 0 and 1, labelled STEP1 and STEP2, carry
    // the mark. Without a lottery none does.
    const int32_t done = HasGacha() ? Helper::GachaHelper::GetUserGachaCount(CurrentGacha()) : 0;
    for (std::size_t i = 0; i < ControlGachaStepUpItemList.size(); ++i)
        if (ControlGachaStepUpItemList[i]) ControlGachaStepUpItemList[i]->Setup(static_cast<int32_t>(i), static_cast<int32_t>(i) < done);
    if (ScollStepUp && ScollStepUp->GetGameObject().ActiveInHierarchy()) {
        const int32_t children = ScollStepUp->content ? ScollStepUp->content->GetGameObject().ChildCount() : 0;
        // The share of the track to scroll past, counted by the content's children rather than by
        // the step list: 2 done of 5 children gives 0.4. An empty track stays at 0 and avoids a
        // division by 0.
        const float target = children > 0 ? static_cast<float>(done) / static_cast<float>(children) : 0.0f;
        engine::tweens::HorizontalNormalizedPosition(*ScollStepUp, target, ScrollNormalizedDuration).SetTarget(*this);
    }
}

// The step-up setup with characters added; unlike the idol banner, it fills no stickers or titles.
void ControlGachaMainBannerIdolStepUp::Setup() {
    ControlGachaMainBannerStepUp::Setup();
    BannerSetUpViews(CharacterList);
}

}  // namespace Tonvale::UI
