#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace engine {
class GameObject;
class Image;
class ParticleSystem;
class Sprite;
class UiEffect;
}  // namespace engine

namespace Tonvale::Models {
class ConstellationCharacter;
}

namespace Tonvale::UI {

class CButton;

enum class ConstellState : int32_t { LOCK = 0, UNLOCKABLE = 1, UNLOCK = 2, REVERSABLE = 3 };

// One character's star on the constellation map: locked, unlockable (its item held), unlocked, or
// ready for a reverse step; and the unlock animation the panel plays once the server unlocked it.
class ControlPortrait : public engine::Component {
public:
    // The colour factor's rate per second while the unlock animation runs.
    static constexpr float UnlockDelay = 0.33f;
    // The wait after the animation.
    static constexpr float StellarDelay = 1.0f;

    // Set in the template: the character word ("oruna").
    std::string CharacterKey;
    ConstellState State = ConstellState::LOCK;
    std::shared_ptr<const Models::ConstellationCharacter> ConstellationCharacter;

    std::shared_ptr<engine::Sprite> SpriteOn;
    std::shared_ptr<engine::Sprite> SpriteOff;
    engine::Ref<engine::Image> ImageSelf;
    engine::Ref<engine::Image> ImageBadge;
    engine::Ref<CButton> ButtonSelf;
    engine::Ref<engine::UiEffect> UIEffect;
    engine::Ref<engine::GameObject> RectRelease;
    engine::Ref<engine::GameObject> RectUnlockable;
    engine::Ref<engine::GameObject> RectReversable;
    engine::Ref<engine::ParticleSystem> ParticleLoop;
    std::vector<engine::Ref<engine::ParticleSystem>> ParticleUnlockStart;
    engine::Ref<engine::ParticleSystem> ParticleUnlockEnd;

    engine::Task<void> SetupAsync(const Models::ConstellationCharacter& character);
    // Works the state out from the holdings and the owned entry, and shows it.
    void Refresh();
    void SetStateUI(ConstellState state);
    engine::Task<void> PortraitUnlockEvent();
    // The map zone of the character's space.
    int32_t GetMapIndex() const;
    float ColorFactor() const;
};

}  // namespace Tonvale::UI
