#include "models/album/Album.h"

#include <string>

#include "engine/base/Format.h"
#include "frame/routes/Routes.h"
#include "models/account/RecordQueries.h"
#include "models/json/JsonReader.h"

namespace Tonvale::Models {

Album::Album(const JsonReader& node) {
    AlbumID = node.Int("pk");
    AlbumKey = node.Text("albumKey");
    AlbumState = node.Enum<Models::AlbumState>("state");
    AlbumType = node.Enum<Models::AlbumType>("type");
    AlbumFingerMode = node.Enum<Models::AlbumFingerMode>("finger");
    Difficulty = node.Int("difficulty");
    MapCount = node.Int("mapCount");
    if (AlbumState == Models::AlbumState::RELEASED && MapCount > 0)
        for (int32_t map = 1; map <= MapCount; ++map) MapIDList.push_back(node.Int("mapPk" + std::to_string(map)));
    HiddenCoverMapIDs = node.IntList("hiddenCoverMapPks");
    HiddenDifficultyMapIDs = node.IntList("hiddenDifficultyMapPks");
    HiddenModeMapIDs = node.IntList("hiddenModeMapPks");
    for (const char* lamp : {"lampReward1", "lampReward2", "lampReward3"}) LampRewardList.push_back(node.Record<RewardItem>(lamp));
    PlayMoneyKey = node.Text("playMoneyKey");
    MinPrice = node.Int("minPrice");
    MaxPrice = node.Int("maxPrice");
    IsHidden = node.Bool("isHidden");
    IsTemporary = node.Bool("isTemporary");
    if (IsTemporary) {
        StartDate = node.Date("startDate");
        EndDate = node.Date("endDate");
    }
}

bool Album::IsReleased() const {
    if (!Routes::IsAlbumOpenByDate(*this)) return false;
    return AlbumState == Models::AlbumState::RELEASED;
}

std::string Album::Title() const { return RecordQueries::Localized(engine::Format("rezi_album.title.{0}", AlbumKey)); }

}  // namespace Tonvale::Models
