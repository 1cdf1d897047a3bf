#include "features/album/ReziAlbumHelper.h"

#include <string_view>

#include "engine/base/Format.h"
#include "engine/base/MathUtil.h"
#include "engine/core/Clock.h"
#include "frame/localisation/L.h"
#include "models/album/Album.h"
#include "models/album/AlbumPlayConstraint.h"

namespace Tonvale::Helper {

bool ReziAlbumHelper::IsAlbumOpenByDate(const Models::Album& album) {
    if (!album.IsTemporary) return true;
    const engine::DateTime now = engine::Clock::UtcNow();
    return album.StartDate <= now && now <= album.EndDate;
}

std::string ReziAlbumHelper::GetAlbumPlayConstraintDescriptionString(const Models::AlbumPlayConstraint& constraint) {
    const std::string key = engine::Format("rezi_album.play.constraint.description.{0}", constraint.ConditionKey);
    const std::string_view condition = constraint.ConditionKey;
    if (condition == "dot_damage")
        return L::Get(key, engine::MathUtil::TruncateToInt32(constraint.ConditionValue1 * 0.001), constraint.ConditionValue2);
    if (condition == "speed_fixed") return L::Get(key, engine::Format("{0:f1}", constraint.ConditionValue1 * 0.001));
    if (condition == "rate_over") return L::Get(key, engine::Format("{0:f2}", constraint.ConditionValue1 * 0.0001));
    if (condition == "unrecovery" || condition == "sight_disruption") return L::Get(key);
    for (const std::string_view valued : {"miss_penalty", "start_gauge", "max_gauge", "miss_count", "great_under_count",
                                          "good_under_count", "recovery_penalty", "recovery_advantage"})
        if (condition == valued) return L::Get(key, constraint.ConditionValue1);
    return std::string();
}

}  // namespace Tonvale::Helper
