/*
 * Answers questions about lotteries: whether one is open, what a draw costs, whether the user can
 * pay, and how the drawn prizes are graded and presented. The functions keep no state of their
 * own; those that need user data read Global::User() at each call, so an answer holds only for
 * that moment. Without a user they fall back to zero, an empty result or another default. The
 * step-up functions build on one another: the user's count selects the step, the step gives the
 * price, and the price decides whether the draw is affordable.
 */
#include "features/gacha/lottery/GachaHelper.h"

#include <algorithm>

#include "engine/base/Content.h"
#include "engine/base/Format.h"
#include "engine/base/MathUtil.h"
#include "engine/base/Strings.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "frame/localisation/L.h"
#include "frame/util/CONSTANTS.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "frame/util/RESPATH.h"
#include "models/gacha/GachaGradePercentage.h"
#include "models/gacha/SelectedGachaItemInfo.h"
#include "models/gacha/UserGacha.h"
#include "models/items/Item.h"
#include "net/User.h"

namespace Tonvale::Helper {

namespace {

using Models::Gacha;
using Models::GachaGrade;
using Models::GachaItem;
using Models::GachaStepUp;
using Models::SelectedGachaItemInfo;

// Without a user the amount is 0, so a check against a positive price or ticket count fails.
int64_t LotteryAmountOf(const std::string& itemKey) {
    const auto user = Global::User();
    return user ? user->GetItemAmount(itemKey) : 0;
}

// The pointer leads into the user's own collection, so callers hold the user while they read
// through it. They treat null, meaning no counters for this lottery, as a count of 0.
const Models::UserGacha* CountersOf(const User& user, const Gacha& gacha) {
    return FirstOf(user.UserGachas, [&](const Models::UserGacha& counters) { return counters.GachaID == gacha.ID; });
}

const Gacha* LotteryOfID(const User& user, int32_t gachaID) {
    return FirstOf(user.Gachas, [&](const Gacha& gacha) { return gacha.ID == gachaID; });
}

// The lottery's steps by Order; equal orders keep the collection's order.
std::vector<GachaStepUp> StepsOf(const Gacha& gacha) {
    // The index in this vector equals the number of steps already taken, so the sort below decides
    // which step comes next. Order values need not be contiguous: 10, 20 and 30 become positions
    // 0, 1 and 2.
    std::vector<GachaStepUp> steps;
    const auto user = Global::User();
    if (!user || !user->GachaStepUps) return steps;
    for (const GachaStepUp& step : *user->GachaStepUps) {
        if (step.GachaID == gacha.ID) steps.push_back(step);
    }
    std::stable_sort(steps.begin(), steps.end(), [](const GachaStepUp& a, const GachaStepUp& b) { return a.Order < b.Order; });
    return steps;
}

// Null when there is no user or no item carries the lottery's ticket key; the two ticket checks
// read that as having no ticket.
const Models::Item* TicketOf(const Gacha& gacha) {
    const auto user = Global::User();
    if (!user) return nullptr;
    return FirstOf(user->Items, [&](const Models::Item& item) { return item.Key == gacha.DrawTicketKey; });
}

// The prizes of the drawn set that the catalogue knows, in draw order.
std::vector<GachaItem> DrawnPrizes(const std::vector<SelectedGachaItemInfo>& infos) {
    // Unknown keys are dropped, so the result can be shorter than the draw and its positions need
    // not match those in infos.
    std::vector<GachaItem> prizes;
    for (const SelectedGachaItemInfo& info : infos) {
        if (std::optional<GachaItem> prize = GachaHelper::GetGachaItem(info)) prizes.push_back(std::move(*prize));
    }
    return prizes;
}

// With a supplied generator the roll comes from that generator's state; without one the engine's
// static generator is used.
int32_t DrawVariable(engine::RandomGenerator* random, int32_t maxExclusive) {
    return random ? random->Range(0, maxExclusive) : engine::Random::Range(0, maxExclusive);
}

// Compares the whole last segment and not just a suffix: for the segment "x", the key "a.b.x"
// matches but "a.bx" does not. A key without a dot is compared as a whole.
bool EndsInSegment(const std::string& key, std::string_view segment) {
    const size_t dot = key.rfind('.');
    return std::string_view(key).substr(dot == std::string::npos ? 0 : dot + 1) == segment;
}

}  // namespace

bool GachaHelper::IsGachaReleased(const Gacha& gacha) {
    if (gacha.State != Models::GachaState::RELEASED) return false;
    if (gacha.IsTemporary) {
        // Both ends are inclusive, so a lottery is still open at exactly CloseDate. Lotteries that
        // are not temporary ignore the dates.
        const engine::DateTime now = engine::Clock::UtcNow();
        if (now < gacha.OpenDate || gacha.CloseDate < now) return false;
    }
    // A step-up lottery closes for the user once the steps are used up. One without any steps
    // counts as used up from the start, since 0 >= 0.
    if (IsStepUpGacha(gacha.GachaType)) return !IsGachaStepUpOverCountOver(gacha);
    return true;
}

// Reads DrawCount whatever the lottery's type, unlike GetUserGachaCount, which picks the counter
// by type.
int32_t GachaHelper::GetUserGachaDrawCount(const Gacha& gacha) {
    const auto user = Global::User();
    const Models::UserGacha* counters = user ? CountersOf(*user, gacha) : nullptr;
    return counters ? counters->DrawCount : 0;
}

// For a step-up lottery the result doubles as the zero-based index of the next step. Types that
// are neither step-up nor general give 0.
int32_t GachaHelper::GetUserGachaCount(const Gacha& gacha) {
    const auto user = Global::User();
    const Models::UserGacha* counters = user ? CountersOf(*user, gacha) : nullptr;
    if (counters == nullptr) return 0;
    if (IsStepUpGacha(gacha.GachaType)) return counters->StepUpCount;
    if (IsGeneralGacha(gacha.GachaType)) return counters->DrawCount;
    return 0;
}

std::optional<GachaStepUp> GachaHelper::GetGachaStepUp(const Gacha& gacha) {
    if (!IsStepUpGacha(gacha.GachaType)) return std::nullopt;
    const std::vector<GachaStepUp> steps = StepsOf(gacha);
    const int32_t position = GetUserGachaCount(gacha);
    // Tested before the cast to size_t, which would turn -1 into a huge index and pass it off
    // silently as being beyond the last step.
    if (position < 0) {
        Log::Error("step-up count below 0, gacha : {0}, count : {1}", gacha.ID, position);
        return std::nullopt;
    }
    // With three steps, a count of 2 selects the third one and a count of 3 means that none is
    // left.
    if (static_cast<size_t>(position) >= steps.size()) return std::nullopt;
    return steps[static_cast<size_t>(position)];
}

bool GachaHelper::IsGachaStepUpOverCountOver(const Gacha& gacha) {
    if (!IsStepUpGacha(gacha.GachaType)) return false;
    // Compared as signed 64-bit values: against an unsigned size, a count of -1 would become huge
    // and the lottery would look finished.
    return static_cast<int64_t>(GetUserGachaCount(gacha)) >= static_cast<int64_t>(StepsOf(gacha).size());
}

// Every failure is logged and answered with the undiscounted price, so callers get a usable number
// but cannot tell it from a real one.
int32_t GachaHelper::GetGachaStepUpPrice(const Gacha& gacha) {
    if (!IsStepUpGacha(gacha.GachaType)) {
        Log::Error("not a step-up gacha : {0}", gacha.ID);
        return gacha.StepUpPrice;
    }
    const std::optional<GachaStepUp> step = GetGachaStepUp(gacha);
    if (!step) {
        Log::Error("step-up steps exceeded, gacha : {0}", gacha.ID);
        return gacha.StepUpPrice;
    }
    // A price of 3000 with 30 percent off gives 70 * 3000 / 100 = 2100. Fractions are cut and not
    // rounded: 55 with 10 percent off is 49.5 and becomes 49.
    const float price = (100.0f - step->DisCountPercentage) * static_cast<float>(gacha.StepUpPrice) / 100.0f;
    return engine::MathUtil::TruncateToInt32(price);
}

// A ticket is enough by itself, whatever the money price; the money is looked at only when there
// is no ticket to use.
bool GachaHelper::IsGachaPossibleDrawOne(const Gacha& gacha) {
    if (!IsGeneralGacha(gacha.GachaType)) return false;
    if (IsGachaPossibleUseTicketDrawOne(TicketOf(gacha))) return true;
    return LotteryAmountOf(gacha.DrawMoneyKey) >= gacha.DrawOnePrice;
}

// Tickets and money are not combined: with fewer tickets than a ten-draw needs, the full money
// price has to be covered.
bool GachaHelper::IsGachaPossibleDrawTen(const Gacha& gacha) {
    if (!IsGeneralGacha(gacha.GachaType)) return false;
    if (IsGachaPossibleUseTicketDrawTen(TicketOf(gacha))) return true;
    return LotteryAmountOf(gacha.DrawMoneyKey) >= gacha.DrawTenInOncePrice;
}

bool GachaHelper::IsGachaPossibleUseTicketDrawOne(const Models::Item* ticket) {
    return ticket != nullptr && LotteryAmountOf(ticket->Key) > 0;
}

bool GachaHelper::IsGachaPossibleUseTicketDrawTen(const Models::Item* ticket) {
    return ticket != nullptr && LotteryAmountOf(ticket->Key) >= CONSTANTS::GachaTenDrawTicket;
}

bool GachaHelper::IsGachaPossibleStepUp(const Gacha& gacha) {
    // The check for used-up steps comes first because GetGachaStepUpPrice would otherwise log an
    // error and return the undiscounted price.
    if (!IsStepUpGacha(gacha.GachaType) || IsGachaStepUpOverCountOver(gacha)) return false;
    return LotteryAmountOf(gacha.StepUpMoneyKey) >= GetGachaStepUpPrice(gacha);
}

std::optional<GachaItem> GachaHelper::GetGachaItem(const SelectedGachaItemInfo& info) {
    const auto user = Global::User();
    if (!user) return std::nullopt;
    const GachaItem* prize = FirstOf(user->Gachaitems, [&](const GachaItem& item) { return item.Key == info.GachaItemKey; });
    if (prize == nullptr) return std::nullopt;
    // Returned as a copy, so the caller can keep the prize independently of the user's collection.
    return *prize;
}

// Grades are compared by their numeric value, so the order of the GachaGrade enumerators matters.
// Drawn keys that the catalogue does not know are left out of the comparison.
GachaGradeUI GachaHelper::GetHighGachaGrade(const std::vector<SelectedGachaItemInfo>& infos) {
    const std::vector<GachaItem> prizes = DrawnPrizes(infos);
    // max_element on an empty range returns the end iterator, which must not be dereferenced, so
    // this case has to leave first.
    if (prizes.empty()) {
        Log::Error("no gacha item among the {0} drawn", infos.size());
        return GachaGradeUI::B;
    }
    const auto best = std::max_element(prizes.begin(), prizes.end(), [](const GachaItem& a, const GachaItem& b) {
        return static_cast<int32_t>(a.GachaGrade) < static_cast<int32_t>(b.GachaGrade);
    });
    return GetGachaGradeUI(best->GachaGrade);
}

// The UI grades count from 0 and the model grades from 1, so 1 maps to 0 and 4 to 3. Other values
// are logged and shown as B.
GachaGradeUI GachaHelper::GetGachaGradeUI(GachaGrade grade) {
    const int32_t value = static_cast<int32_t>(grade);
    if (value >= 1 && value <= 4) return static_cast<GachaGradeUI>(value - 1);
    Log::Error("unknown gacha grade : {0}", value);
    return GachaGradeUI::B;
}

// Shifts the other way, so 3 becomes 4. Index 0 and values out of range both end in the final
// return and, unlike in GetGachaGradeUI, nothing is logged.
GachaGrade GachaHelper::GetGachaGradeByGachaGradeUI(GachaGradeUI gradeUI) {
    const int32_t index = static_cast<int32_t>(gradeUI);
    if (index >= 1 && index <= 3) return static_cast<GachaGrade>(index + 1);
    return GachaGrade::B;
}

// The entry must match both the lottery and the grade. A missing entry gives 0.0, which only the
// log tells apart from a stored percentage of 0.
double GachaHelper::GetGachaGradePercentage(const Gacha& gacha, GachaGradeUI gradeUI) {
    const GachaGrade grade = GetGachaGradeByGachaGradeUI(gradeUI);
    const auto user = Global::User();
    const Models::GachaGradePercentage* entry =
        user ? FirstOf(user->GachaGradePercentages,
                       [&](const Models::GachaGradePercentage& e) { return e.GachaID == gacha.ID && e.GachaGrade == grade; })
             : nullptr;
    if (entry == nullptr) {
        Log::Error("no grade percentage, gacha : {0}, grade : {1}", gacha.ID, static_cast<int32_t>(grade));
        return 0.0;
    }
    return entry->Percentage;
}

// The key belongs to the lottery and not to the prize, so it is found through the prize's GachaID;
// an unknown lottery gives an empty key.
std::string GachaHelper::GetGachaStarBitItemKey(const GachaItem& gachaItem) {
    const auto user = Global::User();
    const Gacha* gacha = user ? LotteryOfID(*user, gachaItem.GachaID) : nullptr;
    if (gacha == nullptr) {
        Log::Error("no gacha of the gacha item : {0}, gacha : {1}", gachaItem.Key, gachaItem.GachaID);
        return {};
    }
    return gacha->StarBitItemKey;
}

// Each grade supplies one word for the resource path. A failed load is logged and returns null, so
// callers have to test the sprite.
std::shared_ptr<engine::Sprite> GachaHelper::GetGachaGradeSprite(GachaGradeUI gradeUI) {
    std::string_view word;
    switch (gradeUI) {
        case GachaGradeUI::B: word = GRADE_B; break;
        case GachaGradeUI::A: word = GRADE_A; break;
        case GachaGradeUI::S: word = GRADE_S; break;
        case GachaGradeUI::SS: word = GRADE_SS; break;
    }
    const std::string path = engine::Format(RESPATH::GACHA_GRADE, word);
    auto sprite = engine::Content::LoadResource<engine::Sprite>(path);
    if (!sprite) Log::Error("no gacha grade sprite : {0}", path);
    return sprite;
}

// A lottery whose parent is not found stands in for its own parent, so the caller always gets a
// lottery back.
Gacha GachaHelper::GetParentGacha(const Gacha& gacha) {
    const auto user = Global::User();
    const Gacha* parent = user ? LotteryOfID(*user, gacha.ParentGachaID) : nullptr;
    return parent ? *parent : gacha;
}

// A child has to satisfy both tests: it points to the parent by ID, and the last segment of its
// key is GACHA_SS. The first match wins.
std::optional<Gacha> GachaHelper::GetGachaSS(const Gacha& parent) {
    const auto user = Global::User();
    if (!user) return std::nullopt;
    const Gacha* child = FirstOf(user->Gachas, [&](const Gacha& gacha) {
        return gacha.ParentGachaID == parent.ID && EndsInSegment(gacha.Key, GACHA_SS);
    });
    if (child == nullptr) return std::nullopt;
    return *child;
}

std::string GachaHelper::GetGachaStepUpCaseString(const GachaStepUp& step) {
    const auto user = Global::User();
    const Gacha* gacha = user ? LotteryOfID(*user, step.GachaID) : nullptr;
    if (gacha == nullptr) {
        Log::Error("no gacha of the step-up : {0}, gacha : {1}", step.Key, step.GachaID);
        return {};
    }
    // The text is looked up under the parent's key, so step-up lotteries with the same parent
    // share their wording.
    const Gacha parent = GetParentGacha(*gacha);
    std::string_view pattern;
    if (step.GradePercentageCase == GACHA_CASE_S_SS_SST) {
        pattern = RESPATH::GACHA_CASE_S_SS_SST;
    } else if (step.GradePercentageCase == GACHA_CASE_SS_SST) {
        pattern = RESPATH::GACHA_CASE_SS_SST;
    } else if (step.GradePercentageCase == GACHA_CASE_SST) {
        pattern = RESPATH::GACHA_CASE_SST;
    } else {
        // A case without a text of its own is not treated as an error: the result is empty and
        // nothing is logged.
        return {};
    }
    return L::Get(engine::Format(pattern, parent.Key));
}

GachaVariableType GachaHelper::GetGachaVariableType(const std::vector<SelectedGachaItemInfo>& infos,
                                                    engine::RandomGenerator* random) {
    // Draws of fewer than two prizes leave before any roll, so a supplied generator is not
    // advanced by them.
    if (infos.size() < 2) return GachaVariableType::NONE;
    // The rolls are made one after another, up to three, and each only if the earlier steps have
    // not decided. Reordering them would change the outcome for a given generator state.
    if (DrawVariable(random, VariableMaxPercentage) <= VariableSpinPercentage) return GachaVariableType::VARIABLE_SS_SPIN;
    const std::vector<GachaItem> prizes = DrawnPrizes(infos);
    const auto ssCount = std::count_if(prizes.begin(), prizes.end(), [](const GachaItem& prize) { return prize.GachaGrade == GachaGrade::SS; });
    if (ssCount > 1) return GachaVariableType::NONE;
    if (DrawVariable(random, VariableMaxPercentage) > VariableCardPercentage) return GachaVariableType::NONE;
    if (DrawVariable(random, VariableCardMax) > VariableCardA) return GachaVariableType::VARIABLE_S_TO_SS;
    return GachaVariableType::VARIABLE_A_TO_SS;
}

// None of the three variable types yields SS here, even when an SS prize was drawn; only the
// default case reports the real highest grade.
GachaGradeUI GachaHelper::GetVariableMaxGrade(const std::vector<SelectedGachaItemInfo>& infos, GachaVariableType type) {
    switch (type) {
        case GachaVariableType::VARIABLE_SS_SPIN:
        case GachaVariableType::VARIABLE_S_TO_SS:
            return GachaGradeUI::S;
        case GachaVariableType::VARIABLE_A_TO_SS: {
            const std::vector<GachaItem> prizes = DrawnPrizes(infos);
            // The result depends on the other prizes: a draw of A, S and SS gives S, while A, A
            // and SS gives A.
            const bool anyS = std::any_of(prizes.begin(), prizes.end(), [](const GachaItem& prize) { return prize.GachaGrade == GachaGrade::S; });
            return anyS ? GachaGradeUI::S : GachaGradeUI::A;
        }
        default:
            return GetHighGachaGrade(infos);
    }
}

bool GachaHelper::IsOneGachaNeedShowAlarm(const Gacha& gacha) { return LotteryAmountOf(gacha.DrawTicketKey) >= 1; }

// The 10 is written out here, whereas IsGachaPossibleUseTicketDrawTen uses
// CONSTANTS::GachaTenDrawTicket, so consider both when the ticket count for a ten-draw changes.
bool GachaHelper::IsTenGachaNeedShowAlarm(const Gacha& gacha) { return LotteryAmountOf(gacha.DrawTicketKey) >= 10; }

// One released lottery with at least one ticket is enough. Guests get no alarm, and the test of
// Gachas also guards the dereferences that follow.
bool GachaHelper::IsNeedShowLobbyGachaAlarm() {
    const auto user = Global::User();
    if (!user || user->IsGuest || !user->Gachas) return false;
    return std::any_of(user->Gachas->begin(), user->Gachas->end(),
                       [](const Gacha& gacha) { return IsGachaReleased(gacha) && IsOneGachaNeedShowAlarm(gacha); });
}

}  // namespace Tonvale::Helper
