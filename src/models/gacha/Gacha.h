#pragma once

#include <cstdint>
#include <string>

#include "engine/base/DateTime.h"

namespace Tonvale::Models {

class JsonReader;

enum class GachaState : int32_t { NOT_RELEASED = 0, RELEASED = 1 };
enum class GachaType : int32_t { GENERAL = 0, STEPUP = 1 };

// A lottery: what a draw costs, what its results turn into, and when it is open.
class Gacha {
public:
    explicit Gacha(const JsonReader& node);

    // The localised title of the key.
    std::string Name() const;
    // The lottery is open (Helper::GachaHelper::IsGachaReleased).
    bool IsReleased() const;

    int32_t ID = 0;
    // Names the lottery's texts and banners.
    std::string Key;
    int32_t Order = 0;
    GachaState State = GachaState::NOT_RELEASED;
    Models::GachaType GachaType = Models::GachaType::GENERAL;
    // The ticket item that pays for draws; empty for none.
    std::string DrawTicketKey;
    // The item paid when no ticket is used.
    std::string DrawMoneyKey;
    int32_t DrawOnePrice = 0;
    int32_t DrawTenInOncePrice = 0;
    std::string StarBitItemKey;
    int32_t DefaultStarbitAmount = 0;
    std::string StardustItemKey;
    int32_t StardustAmount = 0;
    bool IsTemporary = false;
    // Only a temporary lottery has dates; the others keep the earliest date.
    engine::DateTime OpenDate;
    engine::DateTime CloseDate;
    // Not sent by the server.
    std::string StepUpMoneyKey;
    int32_t StepUpPrice = 0;
    int32_t ParentGachaID = 0;
};

}  // namespace Tonvale::Models
