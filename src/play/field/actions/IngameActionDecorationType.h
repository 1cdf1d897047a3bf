#pragma once

#include <cstdint>

namespace Tonvale {

// The stage decorations a server record can attach to a chart, by key.
enum class IngameActionDecorationType : int32_t {
    APRILFOOLSDAY_WRENMOSS = 0,
    APRILFOOLSDAY_GGONSAE = 1,
    APRILFOOLSDAY_ZAVUDOVIZI = 2,
    APRILFOOLSDAY_EARLYBIRD = 3,
    MILK = 4,
    SUPERVISOR_REZI = 5,
    SUPERVISOR_REZI_LAST = 6,
    END = 7,
};

}  // namespace Tonvale
