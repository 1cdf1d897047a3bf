/*
 * Fills one row of prize rates from a GachaItem. Setup first looks up the prize's key in the
 * user's item list, which supplies the name and category key, and only then writes the labels,
 * skipping those that are not set.
 */
#include "features/gacha/lottery/ControlGachaItemDetail.h"

#include "engine/anim/UiEffects.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "features/gacha/items/ItemHelper.h"
#include "features/gacha/lottery/GachaHelper.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "models/items/Item.h"
#include "net/User.h"
#include "ui/kit/text/CRichText.h"

namespace Tonvale::UI {

using GradeUI = Tonvale::GachaGradeUI;

namespace {

const char* DetailGradeName(GradeUI grade) {
    switch (grade) {
        case GradeUI::A: return "A";
        case GradeUI::S: return "S";
        case GradeUI::SS: return "SS";
        default: return "B";
    }
}

}  // namespace

std::string ControlGachaItemDetail::NameText(const std::string& name, int64_t value) {
    // An amount of 3 gives "Name x 3"; 1, 0 and negative amounts show the bare name.
    const std::string amount = value > 1 ? engine::Format(" x {0}", value) : std::string();
    return engine::Format("{0}{1}", name, amount);
}

std::string ControlGachaItemDetail::PercentageText(double appearProportion) {
    // The value is not multiplied by 100, so it must already be a percentage: 0.5 shows as
    // "0.500%".
    return engine::Format("{0}%", engine::ToString(appearProportion, "F3"));
}

void ControlGachaItemDetail::Setup(const Models::GachaItem& gachaItem) {
    const std::shared_ptr<User> user = Global::User();
    const Models::Item* item = nullptr;
    if (user && user->Items)
        for (const Models::Item& candidate : *user->Items)
            if (candidate.Key == gachaItem.RewardItem.Key()) {
                item = &candidate;
                break;
            }
    // Also reached when there is no user or no item list. Setup does not switch a hidden row back
    // on, so a reused row has to be activated by its owner.
    if (!item) {
        Log::Error("gacha detail item not found : {0}", gachaItem.RewardItem.Key());
        GetGameObject().SetActive(false);
        return;
    }
    const GradeUI grade = Helper::GachaHelper::GetGachaGradeUI(gachaItem.GachaGrade);
    if (TextGrade) TextGrade->SetText(DetailGradeName(grade));
    if (GradientGrade) {
        GradientGrade->direction = engine::UiGradient::Direction::Diagonal;
        const engine::Color single = grade == GradeUI::A ? colorA : grade == GradeUI::S ? colorS : colorB;
        const bool ss = grade == GradeUI::SS;
        // The four colours are set in pairs: SS gets two different ones, every other grade the
        // same one twice, which gives a flat colour.
        GradientGrade->color1 = GradientGrade->color2 = ss ? colorSSTop : single;
        GradientGrade->color3 = GradientGrade->color4 = ss ? colorSSBottom : single;
    }
    if (TextName) TextName->SetText(NameText(item->Name(), gachaItem.RewardItem.Value));
    if (TextCategory) TextCategory->SetText(Tonvale::ItemHelper::GetRewardItemCategoryNameString(item->Key));
    if (TextPercentage) TextPercentage->SetText(PercentageText(gachaItem.AppearProportion));
}

}  // namespace Tonvale::UI
