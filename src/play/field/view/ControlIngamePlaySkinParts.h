#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "models/items/ItemCategoryType.h"

namespace engine {
class RectTransform;
}

namespace Tonvale::UI {

class ControlIngameBackground;
class ControlIngameComboJudge;
class ControlIngameGear;
class ControlIngameHitEffectBase;
class ControlIngameNote;
class ControlIngameOffsetSignBase;
class ControlIngamePanel;
class ControlIngamePulseEffectBase;
class ControlIngameScouter;
class ControlIngameTriggerNoteBase;

// The nine play-skin parts: for each category the item key to load next (empty: the equipped part) and
// the loaded instance. A part's template has the item key as its content key.
class ControlIngamePlaySkinParts : public engine::Component {
public:
    static constexpr const char* PlayWithFriendScouterKey = "playscouter.playwithfriend";

    // Stores a key for the next load of a play-skin category; any other category is logged.
    void SetPlaySkinKey(Models::ItemCategoryType category, std::string key);
    // Every category's default key.
    void SetDefaultPlaySkinKey();
    // The nine loaders together: scouter, combo/judgement, background, note, gear, pulse effect, offset
    // sign, speed-change marker, hit effect; ends when all have.
    engine::Task<void> InstantiateSkinParts();
    engine::Task<void> InstantiateSkinPartsPlayWithFriend();

    engine::Task<void> InstantiateControlScouter();
    engine::Task<void> InstantiateComboJudge();
    engine::Task<void> InstantiateBackground(bool isHiden);
    engine::Task<void> InstantiateNote();
    engine::Task<void> InstantiateGear();
    engine::Task<void> InstantiatePulseEffect(bool isHiden);
    engine::Task<void> InstantiateIngameOffsetSign();
    engine::Task<void> InstantiateIngameSpeedChangeMarker();
    engine::Task<void> InstantiateIngameHitEffect();

    // The play-field view whose containers receive the parts.
    engine::Ref<ControlIngamePanel> ControlIngamePanelBase;

    std::string IngameIngameNoteKey;
    std::string IngameBackgroundKey;
    std::string IngameScouterKey;
    std::string IngameComboJudgeKey;
    std::string IngameGearKey;
    std::string IngamePulseEffectKey;
    std::string IngameOffsetSignKey;
    std::string IngameSpeedChangeMarkerKey;
    std::string IngameHitEffectKey;

    engine::Ref<UI::ControlIngameNote> ControlIngameNote;
    engine::Ref<UI::ControlIngameBackground> ControlIngameBackground;
    engine::Ref<UI::ControlIngameScouter> ControlIngameScouter;
    engine::Ref<UI::ControlIngameComboJudge> ControlIngameComboJudge;
    engine::Ref<UI::ControlIngameGear> ControlIngameGear;
    engine::Ref<ControlIngamePulseEffectBase> ControlIngamePulseEffect;
    engine::Ref<ControlIngameOffsetSignBase> ControlIngameOffsetSign;
    engine::Ref<ControlIngameTriggerNoteBase> ControlIngameSpeedChangeMarker;
    engine::Ref<ControlIngameHitEffectBase> ControlIngameHitEffect;

private:
    // The key to load for a category: the stored one, emptied, or the equipped part's.
    static std::string TakeSkinKey(Models::ItemCategoryType category, std::string& keyField);
    // The template of `key`, or of the category's default when it fails; empty when both fail.
    static engine::Task<engine::Ref<engine::GameObject>> LoadSkinTemplate(Models::ItemCategoryType category,
                                                                           std::string key);
    engine::RectTransform* HiddenRect() const;
};

}  // namespace Tonvale::UI
