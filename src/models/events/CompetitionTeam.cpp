/*
 * Fills one team from a JSON node. Among its reads only the favourite-song id passes a fallback,
 * the 0 that means no such song.
 */
#include "models/events/CompetitionTeam.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

CompetitionTeam::CompetitionTeam(const JsonReader& node)
    : ID(node.Int("pk")),
      TeamKey(node.Text("teamKey")),
      BonusPackIDs(node.LongList("bonusPackPks")),
      BonusTrackIDs(node.LongList("bonusTrackPks")),
      BonusCharacterFavoriteSongID(node.Long("bonusCharacterFavoriteSongPk", 0)),
      SymbolItemKey(node.Text("symbolItemKey")) {}

}  // namespace Tonvale::Models
