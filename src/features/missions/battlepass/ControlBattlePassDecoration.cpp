/*
 * Prepares, opens and closes a season's decoration by passing each step on to its list of items.
 * Init comes first: it stores the pass, fills the parent, puts the items in their starting state
 * and writes the period text. One variant also slides a main panel along x, and one kind of item
 * fades its images between clear and opaque white. Null items, images and panels are skipped.
 */
#include "features/missions/battlepass/ControlBattlePassDecoration.h"

#include <utility>

#include "engine/anim/Tween.h"
#include "engine/anim/TweenShortcuts.h"
#include "engine/anim/UiTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "features/missions/BattlePassHelper.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CImage.h"

namespace Tonvale::UI {

engine::Task<void> ControlBattlePassDecoration::InitBattlePassDecoration(Models::BattlePass battlePass) {
    currentBattlePass = std::move(battlePass);
    if (auto* rect = engine::RectTransformOf(GetGameObject())) {
        rect->Stretch();
        rect->SetOffsetMin({0.0f, 0.0f});
        rect->SetOffsetMax({0.0f, 0.0f});
    }
    for (const auto& item : ControlBattlePassDecorationItemList)
        if (item) item->InitBattlePassDecorationItem();
    // Uses currentBattlePass, since battlePass was moved from at the top and its contents can no
    // longer be relied on.
    const std::string period = Helper::BattlePassHelper::GetPeriodString(*currentBattlePass);
    if (TextPeriodTrick) TextPeriodTrick->SetText(period);
    if (TextPeriod) TextPeriod->SetText(period);
    co_return;
}

void ControlBattlePassDecoration::OpenDecoration() {
    for (const auto& item : ControlBattlePassDecorationItemList)
        if (item) item->OpenDecorationItem();
}

void ControlBattlePassDecoration::CloseDecoration() {
    for (const auto& item : ControlBattlePassDecorationItemList)
        if (item) item->CloseDecorationItem();
}

void ControlBattlePassDecorationIdol::Awake() {
    if (!RectMainUI) return;
    // The panel starts hidden and parked at x = 1000, so the first OpenDecoration slides it from
    // there to 0.
    RectMainUI->GetGameObject().SetActive(false);
    RectMainUI->SetLocalPosition({DefaultDistance, 0.0f, 0.0f});
}

engine::Task<void> ControlBattlePassDecorationIdol::InitBattlePassDecoration(Models::BattlePass battlePass) {
    auto base = ControlBattlePassDecoration::InitBattlePassDecoration(std::move(battlePass));
    co_await base;
}

void ControlBattlePassDecorationIdol::OpenDecoration() {
    ControlBattlePassDecoration::OpenDecoration();
    if (!RectMainUI) return;
    RectMainUI->GetGameObject().SetActive(true);
    engine::tweens::LocalMoveX(*RectMainUI, 0.0f, MoveDuration);
}

void ControlBattlePassDecorationIdol::CloseDecoration() {
    ControlBattlePassDecoration::CloseDecoration();
    // Only moves the panel out; it stays active at x = 1000, and the next opening slides it back
    // from wherever it then is.
    if (RectMainUI) engine::tweens::LocalMoveX(*RectMainUI, DefaultDistance, MoveDuration);
}

void ControlBattlePassDecorationImage::InitBattlePassDecorationItem() {
    // White with zero alpha, the same white that OpenDecorationItem fades to, so the fade changes
    // opacity and not tint.
    for (const auto& image : ImageList)
        if (image) image->color = engine::Color{1.0f, 1.0f, 1.0f, 0.0f};
}

void ControlBattlePassDecorationImage::OpenDecorationItem() {
    for (const auto& image : ImageList)
        if (image) engine::tweens::ColorTo(*image, engine::Color::White(), FadeDuration);
}

void ControlBattlePassDecorationImage::CloseDecorationItem() {
    for (const auto& image : ImageList)
        if (image) engine::tweens::ColorTo(*image, engine::Color{1.0f, 1.0f, 1.0f, 0.0f}, FadeDuration);
}

}  // namespace Tonvale::UI
