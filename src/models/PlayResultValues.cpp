#include "models/PlayResultValues.h"

#include "engine/MathUtil.h"
#include "frame/Global.h"

namespace Tonvale::Models {

int32_t PlayResultValues::CountScore(int32_t perfect, int32_t great, int32_t good) {
    return perfect * 100 + great * 80 + good * 50;
}

int32_t PlayResultValues::RankOfTruncated(double rate) {
    return Global::RankToIngameLogicScore(engine::MathUtil::TruncateToInt64(rate));
}

int64_t PlayResultValues::RoundedScore(double rate) {
    return engine::MathUtil::TruncateToInt64(engine::MathUtil::Round(rate));
}

}  // namespace Tonvale::Models
