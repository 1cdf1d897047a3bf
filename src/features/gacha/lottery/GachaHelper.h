#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "models/gacha/Gacha.h"
#include "models/gacha/GachaGrade.h"
#include "models/gacha/GachaItem.h"
#include "models/gacha/GachaStepUp.h"

namespace engine {
class RandomGenerator;
class Sprite;
}  // namespace engine

namespace Tonvale::Models {
class Item;
class SelectedGachaItemInfo;
}  // namespace Tonvale::Models

namespace Tonvale {

// The index of a grade in every widget and sprite list: the server's grade minus 1.
enum class GachaGradeUI : int32_t { B = 0, A = 1, S = 2, SS = 3 };

// The card animation that a draw plays.
enum class GachaVariableType : int32_t { NONE = 0, VARIABLE_SS_SPIN = 1, VARIABLE_A_TO_SS = 2, VARIABLE_S_TO_SS = 3 };

}  // namespace Tonvale

namespace Tonvale::Helper {

// What the client shows and offers of a lottery, read from the current User's lottery tables and
// balances; the server decides every draw. Lookups take the first match in collection order; a missing
// counter counts as 0 draws and step 0. Data errors are logged and answered with a fall-back.
class GachaHelper {
public:
    static constexpr std::string_view GACHA_CASE_S_SS_SST = "S_SS_SST";
    static constexpr std::string_view GACHA_CASE_SS_SST = "SS_SST";
    static constexpr std::string_view GACHA_CASE_SST = "SST";
    static constexpr std::string_view GRADE_B = "b";
    static constexpr std::string_view GRADE_A = "a";
    static constexpr std::string_view GRADE_S = "s";
    static constexpr std::string_view GRADE_SS = "ss";
    // The last key segment of an SS lottery.
    static constexpr std::string_view GACHA_SS = "ss";
    static constexpr int32_t VariableMaxPercentage = 100;
    static constexpr int32_t VariableSpinPercentage = 10;
    static constexpr int32_t VariableCardPercentage = 10;
    static constexpr int32_t VariableCardA = 3;
    static constexpr int32_t VariableCardMax = 10;

    // RELEASED; a temporary lottery only from OpenDate to CloseDate (UTC, both included); a step-up
    // lottery only while steps are left.
    static bool IsGachaReleased(const Models::Gacha& gacha);
    static bool IsGeneralGacha(Models::GachaType type) { return type == Models::GachaType::GENERAL; }
    static bool IsStepUpGacha(Models::GachaType type) { return type == Models::GachaType::STEPUP; }
    static bool IsStepupGachaDiscount(Models::GachaStepUpType type) { return type == Models::GachaStepUpType::DISCOUNT_RATE_CHANGE; }

    // DrawCount of the player's counters of the lottery, 0 without them.
    static int32_t GetUserGachaDrawCount(const Models::Gacha& gacha);
    // StepUpCount for a step-up lottery, DrawCount for a general one, 0 for any other type or without counters.
    static int32_t GetUserGachaCount(const Models::Gacha& gacha);
    // The step the player is on; none for another type or when every step is used.
    static std::optional<Models::GachaStepUp> GetGachaStepUp(const Models::Gacha& gacha);
    // A step-up lottery whose steps are all used (also one without any step).
    static bool IsGachaStepUpOverCountOver(const Models::Gacha& gacha);
    // (100 - the step's discount) x StepUpPrice / 100 in single precision, truncated. Without a
    // current step, or for another type, an error line and the undiscounted StepUpPrice.
    static int32_t GetGachaStepUpPrice(const Models::Gacha& gacha);

    // A general lottery whose ticket the player holds (1 or CONSTANTS::GachaTenDrawTicket), or whose
    // currency covers the price.
    static bool IsGachaPossibleDrawOne(const Models::Gacha& gacha);
    static bool IsGachaPossibleDrawTen(const Models::Gacha& gacha);
    // The player holds at least 1 / CONSTANTS::GachaTenDrawTicket of the ticket; never for no ticket.
    static bool IsGachaPossibleUseTicketDrawOne(const Models::Item* ticket);
    static bool IsGachaPossibleUseTicketDrawTen(const Models::Item* ticket);
    // A step-up lottery with a current step whose price the player's StepUpMoneyKey covers.
    static bool IsGachaPossibleStepUp(const Models::Gacha& gacha);

    // The prize whose Key is the drawn key, or none.
    static std::optional<Models::GachaItem> GetGachaItem(const Models::SelectedGachaItemInfo& info);
    // The best grade among the drawn prizes; B with an error line when none is known.
    static GachaGradeUI GetHighGachaGrade(const std::vector<Models::SelectedGachaItemInfo>& infos);
    // Grades 1 to 4 give 0 to 3; any other value an error line and B.
    static GachaGradeUI GetGachaGradeUI(Models::GachaGrade grade);
    // Indices 1 to 3 give A to SS; every other index B.
    static Models::GachaGrade GetGachaGradeByGachaGradeUI(GachaGradeUI gradeUI);
    // The share (a fraction) of the grade in the lottery; 0 with an error line when it has no entry.
    static double GetGachaGradePercentage(const Models::Gacha& gacha, GachaGradeUI gradeUI);
    // StarBitItemKey of the prize's lottery; empty with an error line when the lottery is missing.
    static std::string GetGachaStarBitItemKey(const Models::GachaItem& gachaItem);
    // The built-in "sprite/gacha/grade_{b|a|s|ss}"; none, with an error line naming the path, when missing.
    static std::shared_ptr<engine::Sprite> GetGachaGradeSprite(GachaGradeUI gradeUI);
    // The lottery whose ID is the argument's ParentGachaID; the argument itself when there is none.
    static Models::Gacha GetParentGacha(const Models::Gacha& gacha);
    // The first lottery whose parent is `parent` and whose key ends in the segment "ss"; none otherwise.
    static std::optional<Models::Gacha> GetGachaSS(const Models::Gacha& parent);
    // The localised text of the step's grade-chance case for its parent lottery's key; empty for an
    // unknown case, and with an error line when the step's lottery is missing.
    static std::string GetGachaStepUpCaseString(const Models::GachaStepUp& step);

    // The random card animation of a set of prizes, drawn from `random`, or from engine::Random's
    // shared generator when it is null. Callers ask only for a set whose best grade is SS.
    static GachaVariableType GetGachaVariableType(const std::vector<Models::SelectedGachaItemInfo>& infos,
                                                  engine::RandomGenerator* random = nullptr);
    // The grade the spin climbs to before a variant upgrades it.
    static GachaGradeUI GetVariableMaxGrade(const std::vector<Models::SelectedGachaItemInfo>& infos, GachaVariableType type);

    // The player holds at least 1 / 10 of the lottery's ticket.
    static bool IsOneGachaNeedShowAlarm(const Models::Gacha& gacha);
    static bool IsTenGachaNeedShowAlarm(const Models::Gacha& gacha);
    // Some released lottery's ticket is held; never for a guest.
    static bool IsNeedShowLobbyGachaAlarm();
};

}  // namespace Tonvale::Helper
