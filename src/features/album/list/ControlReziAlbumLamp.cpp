/*
 * Draws an album's lamps with their condition texts. Setup keeps a copy of the album, picks the
 * lamp sprites by album type, writes the texts and lights the lamps from the player's record.
 * ShowOpenNewLamp needs an earlier Setup: it compares the images' enabled flags, which serve as
 * the memory of what was already lit, with the current record.
 */
#include "features/album/list/ControlReziAlbumLamp.h"

#include "engine/anim/TweenShortcuts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "features/album/ReziAlbumHelper.h"
#include "models/album/AlbumLampCondition.h"
#include "models/album/UserAlbum.h"
#include "ui/kit/text/CRichText.h"

namespace Tonvale::UI {

using Helper::ReziAlbumHelper;

void ControlReziAlbumLamp::Setup(const Models::Album& shown) {
    album = shown;
    for (const engine::Ref<CRichText>& text : TextConditionList)
        if (text) text->GetTransform().SetLocalPosition({0, 0, 0});
    const bool challenge = shown.AlbumType == Models::AlbumType::CHALLENGE;
    for (const engine::Ref<engine::Image>& lamp : ImageLampList)
        if (lamp) lamp->SetSprite(challenge ? SpriteLampChallenge : SpriteLampGeneral);
    const std::vector<Models::AlbumLampCondition> conditions = ReziAlbumHelper::GetAlbumLampConditionList(shown);
    if (conditions.empty()) {
        for (const engine::Ref<CRichText>& text : TextConditionList)
            if (text) text->SetText("");
        return;
    }
    // With two conditions, texts 0 and 1 are filled and text 2 is blanked, so no wording of an
    // earlier album remains.
    for (std::size_t i = 0; i < TextConditionList.size() && i < 3; ++i)
        if (TextConditionList[i]) TextConditionList[i]->SetText(i < conditions.size() ? ReziAlbumHelper::GetAlbumLampConditionString(conditions[i]) : "");
    SetUIFromUserAlbum(ReziAlbumHelper::GetUserAlbum(shown));
}

// A null record counts as no lamp reached and turns the images off.
void ControlReziAlbumLamp::SetUIFromUserAlbum(const Models::UserAlbum* userAlbum) {
    for (std::size_t i = 0; i < ImageLampList.size() && i < 3; ++i)
        if (ImageLampList[i]) ImageLampList[i]->SetEnabled(userAlbum != nullptr && userAlbum->LampStateList[i]);
}

void ControlReziAlbumLamp::ShowOpenNewLamp() {
    if (!album) return;
    const Models::UserAlbum* record = ReziAlbumHelper::GetUserAlbum(*album);
    if (!record) return;
    for (std::size_t i = 0; i < ImageLampList.size() && i < 3; ++i) {
        engine::Image* lamp = ImageLampList[i].Get();
        // A lamp already drawn as lit is passed over: with image 0 enabled and a record of true,
        // true, false, only lamp 1 pops.
        if (!lamp || lamp->Enabled() || !record->LampStateList[i]) continue;
        lamp->GetTransform().SetLocalScale({1.5f, 1.5f, 1.5f});
        lamp->SetEnabled(true);
        tweens.push_back(engine::tweens::Scale(lamp->GetTransform(), 1.0f, scaleAnimationDuration));
    }
}

}  // namespace Tonvale::UI
