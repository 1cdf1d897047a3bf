/*
 * Chooses the opening of a stage and plays it. GetOpeningType maps the play to a type, and
 * PlayOpening uses a type number directly as an index into OpeningList, so the list's order must
 * match the type numbers. InitOpening hides the whole list, which leaves just the opening being
 * played visible.
 */
#include "play/field/screen/ControlGamePlayOpening.h"

#include "engine/core/GameObject.h"
#include "frame/util/Log.h"
#include "models/album/Album.h"
#include "models/album/AlbumChallengeDifficulty.h"
#include "play/field/screen/ControlGamePlayOpeningItem.h"

namespace Tonvale::UI {

void ControlGamePlayOpening::InitOpening() {
    for (const auto& opening : OpeningList)
        if (opening) opening->GetGameObject().SetActive(false);
}

engine::Task<void> ControlGamePlayOpening::PlayOpening(int32_t openingType) {
    // The negative test must come first, since the cast would turn -1 into a huge index. Empty
    // slots are refused too.
    if (openingType < 0 || static_cast<size_t>(openingType) >= OpeningList.size() || !OpeningList[openingType]) {
        Log::Error("no opening of type {0}", openingType);
        co_return;
    }
    engine::Ref<ControlGamePlayOpeningItemBase> opening = OpeningList[openingType];
    opening->GetGameObject().SetActive(true);
    co_await opening->PlayOpening();
    // The opening may be destroyed while it plays, so the reference is tested again.
    if (opening) opening->GetGameObject().SetActive(false);
}

// Challenge albums decide by difficulty and ignore `isLunatic`; a null album or another play type
// falls through to it.
GamePlayOpeningType ControlGamePlayOpening::GetOpeningType(Models::PlayType playType, const Models::Album* album,
                                                           int32_t stageIndex, bool isLunatic) {
    if (playType == Models::PlayType::REZI_ALBUM && album && album->AlbumType == Models::AlbumType::CHALLENGE) {
        switch (album->Difficulty) {
            case Models::ReziAlbumChallengeVersus:
                if (stageIndex == 0) return GamePlayOpeningType::REZI_ALBUM_FIRST_STAGE;
                if (stageIndex == 1) return GamePlayOpeningType::REZI_ALBUM_SECOND_STAGE;
                // With three stages, index 2 lands here, as does any later one.
                return GamePlayOpeningType::REZI_ALBUM_LAST_STAGE;
            case Models::ReziAlbumChallengeInvitation: return GamePlayOpeningType::REZI_ALBUM_INVITATION;
            case Models::ReziAlbumChallengeLastTrialDifficulty: return GamePlayOpeningType::REZI_ALBUM_LAST_TRAIL;
            default: return GamePlayOpeningType::REZI_ALBUM_TRIAL;
        }
    }
    return isLunatic ? GamePlayOpeningType::LUNATIC : GamePlayOpeningType::ASTRAL_LINK_IN;
}

}  // namespace Tonvale::UI
