/*
 * Fills a popup with one lottery's odds: a percentage for each of four grades and a scrolling list
 * of prizes. SetupAsync chooses which lottery to show and stores it in currentGacha; the two fill
 * methods dereference that optional, so they must run after it is set. SetGachaDetailUI records
 * the current tab in popupGachaDetialType and makes the tab button and the list match it.
 * Lotteries and prizes come from the global User.
 */
#include "features/gacha/lottery/PopupGachaDetail.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "features/gacha/lottery/ControlGachaItemDetail.h"
#include "features/gacha/lottery/GachaHelper.h"
#include "frame/scenes/SceneManager.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "models/gacha/GachaItem.h"
#include "net/User.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

using Helper::GachaHelper;
using GradeUI = Tonvale::GachaGradeUI;

void PopupGachaDetail::Awake() {
    if (ButtonGachaItemList)
        AddSubscription(ButtonGachaItemList->OnClickAsObservable().Subscribe([this](const engine::Unit&) {
            // A click while the list is already the current tab is ignored.
            if (popupGachaDetialType != PopupGachaDetialType::GachaItemList) SetGachaDetailUI(PopupGachaDetialType::GachaItemList);
        }));
    if (ButtonClose)
        AddSubscription(ButtonClose->OnClickAsObservable().Subscribe([this](const engine::Unit&) {
            VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_button_back");
            Close();
        }));
}

// G15 rounds to 15 significant digits, which hides binary noise: 0.07 * 100.0 is 7.000000000000001
// as a double, yet the text is "7%".
std::string PopupGachaDetail::GradePercentageText(double fraction) {
    return engine::Format("{0}%", engine::ToString(fraction * 100.0, "G15"));
}

engine::Task<void> PopupGachaDetail::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupGachaDetail>> popupArgs) {
    const auto* args = dynamic_cast<const PopupGachaDetailArgs*>(popupArgs.get());
    // The cast gives null for missing arguments or for another argument type; the popup is then
    // left unfilled.
    if (!args) co_return;
    Models::Gacha shown = args->Gacha;
    // Only a GENERAL lottery shows its own odds; for another type the lottery whose ID equals
    // ParentGachaID takes its place.
    if (shown.GachaType != Models::GachaType::GENERAL) {
        const std::shared_ptr<User> user = Global::User();
        const Models::Gacha* parent = nullptr;
        if (user && user->Gachas)
            for (const Models::Gacha& gacha : *user->Gachas)
                if (gacha.ID == shown.ParentGachaID) {
                    parent = &gacha;
                    break;
                }
        // Without the parent the popup closes before currentGacha is assigned, so the lottery's
        // own odds are not shown in place of the parent's.
        if (!parent) {
            Log::Error("gacha detail parent not found : {0}", shown.Key);
            Close();
            co_return;
        }
        shown = *parent;
    }
    currentGacha = shown;
    SetGradePercentages();
    SetGachaItemList();
    SetGachaDetailUI(PopupGachaDetialType::GachaItemList);
    co_return;
}

void PopupGachaDetail::SetGradePercentages() {
    const std::pair<engine::Ref<CRichText>*, GradeUI> rates[] = {
        {&TextPercentageSS, GradeUI::SS}, {&TextPercentageS, GradeUI::S}, {&TextPercentageA, GradeUI::A}, {&TextPercentageB, GradeUI::B}};
    for (const auto& [text, grade] : rates)
        if (*text) (*text)->SetText(GradePercentageText(GachaHelper::GetGachaGradePercentage(*currentGacha, grade)));
}

void PopupGachaDetail::SetGachaItemList() {
    const std::shared_ptr<User> user = Global::User();
    if (!user || !user->Gachaitems || !ScrollGachaItemDetial || !ScrollGachaItemDetial->content) return;
    std::vector<Models::GachaItem> prizes;
    for (const Models::GachaItem& prize : *user->Gachaitems)
        if (prize.GachaID == currentGacha->ID) prizes.push_back(prize);
    // Higher grade values come first, then larger proportions, then lower Order. Within one grade,
    // proportions 5, 10, 5 with Orders 1, 2, 0 end up as 10, 5 (Order 0), 5 (Order 1). Sorting by
    // grade first is what lets the loop below find group borders by comparing neighbours.
    std::stable_sort(prizes.begin(), prizes.end(), [](const Models::GachaItem& a, const Models::GachaItem& b) {
        if (a.GachaGrade != b.GachaGrade) return static_cast<int32_t>(a.GachaGrade) > static_cast<int32_t>(b.GachaGrade);
        if (a.AppearProportion != b.AppearProportion) return a.AppearProportion > b.AppearProportion;
        return a.Order < b.Order;
    });
    engine::GameObject& content = ScrollGachaItemDetial->content->GetGameObject();
    // Clones a template under the scroll content, then activates the copy and resets its scale to
    // 1, so neither depends on the template's state.
    const auto place = [&](engine::GameObject& original) -> engine::Ref<engine::GameObject> {
        engine::Ref<engine::GameObject> made = engine::Instantiate(original, &content);
        if (!made) return made;
        made->SetActive(true);
        if (auto* rect = engine::RectTransformOf(*made)) rect->SetLocalScale({1.0f, 1.0f, 1.0f});
        return made;
    };
    for (std::size_t i = 0; i < prizes.size(); ++i) {
        // A spacer goes only between two grades, never before the first row: grades S, S, A give
        // one spacer, ahead of the third prize.
        if (i > 0 && prizes[i].GachaGrade != prizes[i - 1].GachaGrade && SpacerTemplate) listEntries.push_back(place(*SpacerTemplate));
        if (!GachaItemDetailTemplate) continue;
        engine::Ref<engine::GameObject> row = place(GachaItemDetailTemplate->GetGameObject());
        if (!row) continue;
        // Recorded before the component check, so listEntries may hold a row that
        // ControlGachaItemDetailList lacks.
        listEntries.push_back(row);
        engine::Ref<ControlGachaItemDetail> detail = row->GetComponent<ControlGachaItemDetail>();
        if (!detail) continue;
        detail->Setup(prizes[i]);
        ControlGachaItemDetailList.push_back(detail);
    }
}

// Any type other than GachaItemList hides the list and gives its button the off sprite.
void PopupGachaDetail::SetGachaDetailUI(PopupGachaDetialType type) {
    popupGachaDetialType = type;
    const bool list = type == PopupGachaDetialType::GachaItemList;
    if (ImageButtonGachaItemList) ImageButtonGachaItemList->SetSprite(list ? SpriteButtonOn : SpriteButtonOff);
    if (RectGachaItemList) RectGachaItemList->GetGameObject().SetActive(list);
}

void PopupGachaDetail::ShowGachaDetailUI() {
    if (popupGachaDetialType != PopupGachaDetialType::WishDescription) SetGachaDetailUI(PopupGachaDetialType::WishDescription);
}

void PopupGachaDetail::ShowGahcaItemListUI() { SetGachaDetailUI(PopupGachaDetialType::GachaItemList); }

}  // namespace Tonvale::UI
