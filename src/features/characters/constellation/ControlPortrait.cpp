/*
 * Turns the user's items and character records into one lock state for a portrait and shows that
 * state through a sprite and three badge objects. SetupAsync stores the character, Refresh derives
 * the state from it, and SetStateUI does the showing, so a change in ownership becomes visible
 * only after another Refresh. PortraitUnlockEvent plays the unlock animation on its own and leaves
 * State as it was.
 */
#include "features/characters/ControlPortrait.h"

#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/UiEffects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "features/characters/CharacterHelper.h"
#include "features/characters/CharacterRecords.h"
#include "features/characters/ConstellationHelper.h"
#include "frame/scenes/SceneManager.h"
#include "frame/util/Global.h"
#include "models/characters/ConstellationCharacter.h"
#include "models/items/Item.h"
#include "models/items/UserItem.h"
#include "net/User.h"

namespace Tonvale::UI {

namespace {

void ShowPortraitPart(const engine::Ref<engine::GameObject>& part, bool on) {
    if (part) part->SetActive(on);
}

}  // namespace

engine::Task<void> ControlPortrait::SetupAsync(const Models::ConstellationCharacter& character) {
    // The portrait keeps its own copy, so a later Refresh does not depend on the caller's object
    // still being there.
    ConstellationCharacter = std::make_shared<const Models::ConstellationCharacter>(character);
    Refresh();
    co_return;
}

void ControlPortrait::Refresh() {
    const auto user = Global::User();
    // Without a user or a character the last State and sprites stay in place.
    if (!user || !ConstellationCharacter) return;
    const std::string rootKey = "rootcharacter." + std::string(Helper::CharacterHelper::CharacterWord(ConstellationCharacter->DefaultCharacterSkinKey));
    const Models::Item* rootItem = user->ItemOfKey(rootKey);
    const Models::UserItem* holding =
        rootItem ? FirstOf(user->UserItems, [&](const Models::UserItem& held) { return held.ItemID == rootItem->ItemID; }) : nullptr;
    const bool owned = Helper::CharacterRecords::OwnedOf(*user, ConstellationCharacter->ID) != nullptr;
    // LOCK also covers an owned record without the root item. The item alone gives UNLOCKABLE, and
    // both together give UNLOCK or REVERSABLE.
    ConstellState state = ConstellState::LOCK;
    if (holding && owned) {
        if (ParticleLoop) ParticleLoop->Play();
        state = Helper::ConstellationHelper::IsCanCharacterReverseBuy("rootcharacter." + CharacterKey) ? ConstellState::REVERSABLE
                                                                                                         : ConstellState::UNLOCK;
    } else if (holding) {
        state = ConstellState::UNLOCKABLE;
    }
    State = state;
    SetStateUI(state);
}

void ControlPortrait::SetStateUI(ConstellState state) {
    // Everything is hidden first, so going from REVERSABLE to UNLOCK leaves no badge of the
    // earlier state behind.
    ShowPortraitPart(RectRelease, false);
    ShowPortraitPart(RectUnlockable, false);
    ShowPortraitPart(RectReversable, false);
    const bool on = state == ConstellState::UNLOCK || state == ConstellState::REVERSABLE;
    if (ImageSelf) ImageSelf->SetSprite(on ? SpriteOn : SpriteOff);
    if (state == ConstellState::REVERSABLE) {
        ShowPortraitPart(RectRelease, true);
        ShowPortraitPart(RectReversable, true);
    } else if (state == ConstellState::UNLOCKABLE) {
        ShowPortraitPart(RectRelease, true);
        ShowPortraitPart(RectUnlockable, true);
    }
}

engine::Task<void> ControlPortrait::PortraitUnlockEvent() {
    // The portrait can be destroyed while the loop waits for a frame, so this reference is tested
    // before members are used again.
    engine::Ref<ControlPortrait> self = this;
    ShowPortraitPart(RectRelease, false);
    VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_cons_unlock");
    for (const auto& particle : ParticleUnlockStart)
        if (particle) particle->Play();
    float t = 0.0f;
    if (UIEffect) UIEffect->colorFactor = t;
    if (ImageSelf) ImageSelf->SetSprite(SpriteOff);
    while (t < 1.0f) {
        // UnlockDelay multiplies the frame time and so acts as a rate: at 2 the loop lasts about
        // half a second.
        t += engine::Time::DeltaTime() * UnlockDelay;
        if (UIEffect) UIEffect->colorFactor = t;
        co_await engine::NextFrame{};
        if (!self) co_return;
    }
    if (ParticleUnlockEnd) ParticleUnlockEnd->Play();
    if (UIEffect) UIEffect->colorFactor = 0.0f;
    if (ImageSelf) ImageSelf->SetSprite(SpriteOn);
    co_await engine::Delay(StellarDelay);
}

// Spaces sit at the even zones, so a Belong of 1 gives zone 2. The scene uses this index to find
// the portrait's place on the map.
int32_t ControlPortrait::GetMapIndex() const { return ConstellationCharacter ? static_cast<int32_t>(ConstellationCharacter->Belong) * 2 : 0; }

float ControlPortrait::ColorFactor() const { return UIEffect ? UIEffect->colorFactor : 0.0f; }

}  // namespace Tonvale::UI
