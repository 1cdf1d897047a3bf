#pragma once

#include <cstdint>

namespace Tonvale::Models {

// The difficulties of the challenge albums: the last trial, the invitation and the versus album.
inline constexpr int32_t ReziAlbumChallengeLastTrialDifficulty = 10;
inline constexpr int32_t ReziAlbumChallengeInvitation = 11;
inline constexpr int32_t ReziAlbumChallengeVersus = 12;

}  // namespace Tonvale::Models
