/*
 * Shows what the next reverse step of one character changes and costs, and sends the request once
 * the player agrees. SetupAsync keeps the root key and RefreshUI draws from the current user's
 * records, so it can be run again whenever those have changed. The reverse button leads to
 * ReverseAsync, which asks, sends, and then either closes with IsReversed set or explains the
 * failure and redraws. Cost rows are children made from a template and held in CostItemList until
 * the next redraw.
 */
#include "features/characters/PopupReverseReady.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/reactive/Observable.h"
#include "features/characters/CharacterHelper.h"
#include "features/characters/CharacterRecords.h"
#include "features/characters/CollectionHelper.h"
#include "features/characters/ConstellationHelper.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "frame/util/Util.h"
#include "models/characters/CharacterAwaken.h"
#include "models/characters/CharacterCostSystem.h"
#include "models/characters/ConstellationCharacter.h"
#include "models/characters/UserConstellationCharacter.h"
#include "models/items/UpdatedItem.h"
#include "net/FailedSpend.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/characters/ApiConstellationReverse.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/LoadingType.h"

namespace Tonvale::UI {

namespace {

using VodiVoza::UI::SceneManager;
namespace ReadyRecords = Helper::CharacterRecords;

// Switches each mark either way, so a later call fully replaces an earlier one. With five marks
// and a count of 2, marks 0 and 1 show; a count of 0 or less hides them all.
void ShowStepMarks(const std::vector<engine::Ref<CImage>>& marks, int32_t count) {
    for (size_t i = 0; i < marks.size(); ++i)
        if (marks[i]) marks[i]->GetGameObject().SetActive(static_cast<int32_t>(i) < count);
}

void SetReadyText(const engine::Ref<CRichText>& text, std::string value) {
    if (text) text->SetText(std::move(value));
}

}  // namespace

void PopupReverseReady::Awake() {
    if (ButtonBack) AddSubscription(ButtonBack->OnClickAsObservable().Subscribe([this](const engine::Unit&) { Close(); }));
    if (ButtonReverse)
        AddSubscription(ButtonReverse->OnClickAsObservable().Subscribe([this](const engine::Unit&) {
            VodiVoza::LoomTaskExtension::Run(ReverseAsync(), VodiVoza::LoomTaskLevel::LEVEL_0);
        }));
}

engine::Task<void> PopupReverseReady::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupReverseReady>> popupArgs) {
    const auto* args = dynamic_cast<const PopupReverseReadyArgs*>(popupArgs.get());
    RootCharacterKey = args ? args->RootCharacterKey : std::string();
    RefreshUI();
    co_return;
}

void PopupReverseReady::RefreshUI() {
    const bool ready = Helper::CollectionHelper::IsCanReverse(RootCharacterKey);
    if (ButtonReverse) ButtonReverse->SetInteractable(ready);
    if (TextReverse) TextReverse->color = engine::Color{1.0f, 1.0f, 1.0f, ready ? 1.0f : 0.3f};

    std::vector<int32_t> thresholds;
    int32_t level = 0, listIndex = 0, lastExp = 0;
    bool isReverseReady = false;
    Helper::ConstellationHelper::ExpReturnLevel(RootCharacterKey, thresholds, level, listIndex, lastExp, isReverseReady);
    // The number of thresholds serves as the highest level: it is the "Lv" before the step and the
    // right half of the progress text. With 10 thresholds, level 7 reads 7/10 in the not-enough
    // colour and level 10 reads 10/10 in white.
    const auto count = static_cast<int32_t>(thresholds.size());

    const auto user = Global::User();
    const Models::UserConstellationCharacter* owned = user ? ReadyRecords::OwnedOfRoot(*user, RootCharacterKey) : nullptr;
    const int32_t reverse = owned ? owned->CurrentReverse : 0;
    const std::string name = Helper::CharacterHelper::GetCharacterNameFromCharacterKey(RootCharacterKey);

    SetReadyText(TextBeforeStep, L::Get("word.step", reverse));
    SetReadyText(TextBeforeLevel, engine::Format("Lv {0} {1}", count, name));
    ShowStepMarks(BeforeMarkList, reverse);
    // The after side is one step ahead: at reverse 2 it gets step 3 and three marks, with the
    // level back at 0.
    SetReadyText(TextAfterStep, L::Get("word.step", reverse + 1));
    SetReadyText(TextAfterLevel, engine::Format("Lv 0 {0}", name));
    ShowStepMarks(AfterMarkList, reverse + 1);
    if (TextLevel) {
        TextLevel->SetText(engine::Format("{0}/{1}", level, count));
        TextLevel->color = level >= count ? engine::Color::White() : colorNotEnough;
    }

    // A failed request draws the popup a second time, so the old rows go first; otherwise the
    // costs would be listed twice.
    for (const auto& row : CostItemList)
        if (row) engine::Destroy(&row->GetGameObject());
    CostItemList.clear();
    const Models::CharacterAwaken* awaken = user && owned ? ReadyRecords::AwakenOfRoot(*user, RootCharacterKey, owned->CurrentAwaken) : nullptr;
    const Models::CharacterCostSystem* costs = awaken ? ReadyRecords::CostSystemOf(*user, awaken->CharacterCostSystemPk) : nullptr;
    // Costs are indexed by the steps already taken: at reverse 0, entry 0 is the price of the
    // first step. The sign is tested before the cast, since a negative number would become a huge
    // size_t. Past the last entry no rows are made, while the texts above are already drawn.
    if (!costs || reverse < 0 || static_cast<size_t>(reverse) >= costs->Costs.size() || !CostItemTemplate || !RectCost) return;
    for (const Models::UpdatedItem& cost : costs->Costs[static_cast<size_t>(reverse)]) {
        engine::Ref<engine::GameObject> made = engine::Instantiate(CostItemTemplate->GetGameObject(), &RectCost->GetGameObject());
        if (!made) continue;
        made->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        made->SetActive(true);
        auto* row = made->GetComponent<ControlReverseCostItem>();
        if (!row) continue;
        row->Setup(cost);
        CostItemList.emplace_back(row);
    }
}

engine::Task<void> PopupReverseReady::ReverseAsync() {
    engine::Ref<PopupReverseReady> self = this;
    if (!Helper::CollectionHelper::IsCanReverse(RootCharacterKey)) co_return;
    auto ask = PopupManager::ShowPopupAsync<PopupYesNo>(PopupYesNoArgs(L::Get("scene.constellation.reverseprogress")), true,
                                                        VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    co_await ask;
    if (!self || !ask.Popup() || !ask.Popup()->Result) co_return;
    // Looked up after the question, so the request uses the records as they stand when the player
    // has answered. `character` is not read again after the wait.
    const auto user = Global::User();
    const Models::ConstellationCharacter* character = user ? ReadyRecords::CharacterOfRoot(*user, RootCharacterKey) : nullptr;
    if (!character) co_return;
    SceneManager::SetLoading(true, LoadingType::SIMPLE);
    Api::ApiConstellationReverse request(character->ID, user->Token);
    co_await request.Send();
    // The loading cover comes down before `self` is tested; the other way round, a popup destroyed
    // during the request would leave it up.
    SceneManager::SetLoading(false, LoadingType::SIMPLE);
    if (!self) co_return;
    if (request.Response && request.Response->IsSucceed) {
        // Set before closing, because the opener reads it once its wait on the popup ends.
        IsReversed = true;
        Close();
        co_return;
    }
    // The server may have reversed all the same, and taken the pieces: the costs are drawn from what it
    // holds.
    co_await ShowFailedSpend(request.Response.get(), SpendHoldings::ITEMS | SpendHoldings::CONSTELLATIONS);
    if (self) RefreshUI();
}

void ControlReverseCostItem::Setup(const Models::UpdatedItem& cost) {
    const std::string key = cost.Key().value_or(std::string());
    if (ImageIcon) ImageIcon->SetSprite(Util::GetSpriteItemIcon(key));
    const auto user = Global::User();
    const int64_t held = user ? user->GetItemAmount(key) : 0;
    // Holding 12 for a cost of 5 reads 5/5 in white; holding 3 reads 3/5 in `colorNotEnough`. The
    // colour compares the uncapped holding.
    if (TextAmount) {
        TextAmount->SetText(engine::Format("{0}/{1}", std::min(held, cost.Amount), cost.Amount));
        TextAmount->color = held < cost.Amount ? colorNotEnough : engine::Color::White();
    }
}

}  // namespace Tonvale::UI
