/*
 * Builds the catalogue, holdings and preset that the play-skin screen tests run on, and reads back
 * from a preview panel which part each category shows. SetUp registers one template per category
 * and name, and each template tags its root object with the key it was registered under. That tag
 * is the link between the two halves: ShownKey identifies a loaded part by reading it. ShownKeys
 * and Keys walk the categories in the same order, so a test can compare shown and expected parts
 * as plain vectors. PartWord takes the key prefixes from the helper, while PresetNode spells them
 * out, so the two have to agree.
 */
#include "features/settings/playskin/PlaySkinPreviewKit.h"

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "features/settings/PlaySkinPartsHelper.h"
#include "models/items/Item.h"
#include "models/items/UserItem.h"
#include "models/items/UserPlaySkin.h"
#include "net/User.h"
#include "play/field/view/ControlIngameBackground.h"
#include "play/field/view/hud/ControlIngameComboJudge.h"
#include "play/field/view/hud/ControlIngameGear.h"
#include "play/field/view/ControlIngameHitEffectBase.h"
#include "play/field/view/ControlIngameNote.h"
#include "play/field/view/ControlIngameOffsetSignBase.h"
#include "play/field/view/ControlIngamePanel.h"
#include "play/field/view/ControlIngamePlaySkinParts.h"
#include "play/field/view/ControlIngamePulseEffectBase.h"
#include "play/field/view/hud/ControlIngameScouter.h"
#include "play/field/view/ControlIngameTriggerNoteBase.h"
#include "support/ParsedJson.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"

namespace playskintest {

namespace {

using Tonvale::UI::ControlIngamePlaySkinParts;

// The position in this list decides the pk an item gets in SetUp: in the first category "default"
// is 1, "neon" 2 and "dusk" 3, and the second category starts at 4. SetUp also picks out "dusk" by
// its text, as the part the player does not own.
constexpr const char* kPartNames[] = {"default", "neon", "dusk"};

// The part component a template of the category carries.
void AddPartComponent(engine::GameObject& root, ItemCategoryType category) {
    // The component type has to fit the slot that LoadedPart reads for the same category. A
    // category outside the nine adds nothing.
    switch (category) {
        case ItemCategoryType::PLAY_NOTE: root.AddComponent<Tonvale::UI::ControlIngameNote>(); break;
        case ItemCategoryType::PLAY_BACKGROUND: root.AddComponent<Tonvale::UI::ControlIngameBackground>(); break;
        case ItemCategoryType::PLAY_SCOUTER: root.AddComponent<Tonvale::UI::ControlIngameScouter>(); break;
        case ItemCategoryType::PLAY_COMBOJUDGE: root.AddComponent<Tonvale::UI::ControlIngameComboJudge>(); break;
        case ItemCategoryType::PLAY_GEAR: root.AddComponent<Tonvale::UI::ControlIngameGear>(); break;
        case ItemCategoryType::PLAY_PULSEEFFECT: root.AddComponent<Tonvale::UI::ControlIngamePulseEffectBase>(); break;
        case ItemCategoryType::PLAY_OFFSETSIGN: root.AddComponent<Tonvale::UI::ControlIngameOffsetSignBase>(); break;
        case ItemCategoryType::PLAY_SPEEDCHANGEMARKER: root.AddComponent<Tonvale::UI::ControlIngameTriggerNoteBase>(); break;
        case ItemCategoryType::PLAY_HITEFFECT: root.AddComponent<Tonvale::UI::ControlIngameHitEffectBase>(); break;
        default: break;
    }
}

// Each slot has its own component type; returning the common base lets the callers reach the game
// object without knowing which one they got. A category outside the nine gives null, like an empty
// slot.
const engine::Component* LoadedPart(const ControlIngamePlaySkinParts& parts, ItemCategoryType category) {
    switch (category) {
        case ItemCategoryType::PLAY_NOTE: return parts.ControlIngameNote.Get();
        case ItemCategoryType::PLAY_BACKGROUND: return parts.ControlIngameBackground.Get();
        case ItemCategoryType::PLAY_SCOUTER: return parts.ControlIngameScouter.Get();
        case ItemCategoryType::PLAY_COMBOJUDGE: return parts.ControlIngameComboJudge.Get();
        case ItemCategoryType::PLAY_GEAR: return parts.ControlIngameGear.Get();
        case ItemCategoryType::PLAY_PULSEEFFECT: return parts.ControlIngamePulseEffect.Get();
        case ItemCategoryType::PLAY_OFFSETSIGN: return parts.ControlIngameOffsetSign.Get();
        case ItemCategoryType::PLAY_SPEEDCHANGEMARKER: return parts.ControlIngameSpeedChangeMarker.Get();
        case ItemCategoryType::PLAY_HITEFFECT: return parts.ControlIngameHitEffect.Get();
        default: return nullptr;
    }
}

const engine::Component* LoadedPartOf(const Tonvale::UI::ControlIngamePanel& preview, ItemCategoryType category) {
    // The holder of the parts may itself be absent. That case is folded into the null of an empty
    // slot, so ShownKey answers "(none)" and ShownPartId 0 for both.
    return preview.ControlIngamePlaySkinParts ? LoadedPart(*preview.ControlIngamePlaySkinParts, category) : nullptr;
}

}  // namespace

std::string PartWord(ItemCategoryType category) {
    const std::string key = Tonvale::PlaySkinPartsHelper::GetSkinDefaultKey(category);
    // Keeps what stands before the first dot, so "playnote.default" becomes "playnote". Without a
    // dot, find returns npos and substr keeps the whole key.
    return key.substr(0, key.find('.'));
}

std::string PartKey(ItemCategoryType category, const std::string& name) { return PartWord(category) + "." + name; }

std::string ShownKey(const Tonvale::UI::ControlIngamePanel& preview, ItemCategoryType category) {
    const engine::Component* part = LoadedPartOf(preview, category);
    return part ? part->GetGameObject().tag : "(none)";
}

int32_t ShownPartId(const Tonvale::UI::ControlIngamePanel& preview, ItemCategoryType category) {
    const engine::Component* part = LoadedPartOf(preview, category);
    return part ? part->GetGameObject().InstanceID() : 0;
}

void PlaySkinScreenTest::SetUp() {
    AccountPopupTest::SetUp();
    auto& registry = engine::TemplateRegistry::Main();
    nlohmann::json items = nlohmann::json::array();
    nlohmann::json holdings = nlohmann::json::array();
    // One counter runs through all categories, so pks are unique over the catalogue: nine
    // categories of three parts take 1 to 27.
    int pk = 1;
    for (const ItemCategoryType category : kPlaySkinCategories) {
        for (const char* name : kPartNames) {
            const std::string key = PartKey(category, name);
            // The key and the category are captured by value because the template is built after
            // this pass of the loop, when the loop's variables are gone.
            registry.Register(key, [key, category](engine::GameObject& root) {
                AddPartComponent(root, category);
                root.tag = key;
            });
            // The order equals the pk, so sorting by it gives the order of creation.
            items.push_back(tests::nodes::Item({{"pk", pk}, {"key", key}, {"category", static_cast<int>(category)}, {"order", pk}}));
            // The conversion to std::string compares the text; comparing the two char pointers
            // would not. Holding pks start above 1000 to stay apart from item pks: the neon note
            // has pk 2 and is held by record 1002 with ItemPk 2. With "dusk" left out, 18 of the
            // 27 parts are owned.
            if (std::string(name) != "dusk") holdings.push_back(tests::nodes::Holding({{"pk", 1000 + pk}, {"ItemPk", pk}, {"state", 0}}));
            ++pk;
        }
    }
    // The sticker takes the next pk, 28. It gives tests a catalogue item outside the play-skin
    // categories and has no holding.
    items.push_back(tests::nodes::Item({{"pk", pk}, {"key", "sticker.heart"}, {"category", static_cast<int>(ItemCategoryType::STICKER)}}));
    // The string from dump() is a temporary that lives to the end of the full statement, so the
    // pointer from c_str() stays valid for the call.
    user->Items = tests::nodes::Records<Tonvale::Models::Item>(items.dump().c_str());
    user->UserItems = tests::nodes::Records<Tonvale::Models::UserItem>(holdings.dump().c_str());
    // The preset differs from the default look in every category, so a test notices when a screen
    // shows one in place of the other.
    SetPreset("neon", PartKey(ItemCategoryType::PLAY_NOTE, "neon"));
}

// `name` is a bare suffix, but `note` is a full key that goes in unchanged: ("dusk",
// "playnote.neon") gives the gear "playgear.dusk" and the note "playnote.neon".
nlohmann::json PresetNode(const std::string& name, const std::string& note) {
    return {{"presetNumber", 0},
            {"scouterItemKey", "playscouter." + name},
            {"comboJudgeItemKey", "playcombojudge." + name},
            {"gearItemKey", "playgear." + name},
            {"noteItemKey", note},
            {"backgroundItemKey", "playbackground." + name},
            {"pulseEffectItemKey", "playpulseeffect." + name},
            {"offsetSignItemKey", "playoffsetsign." + name},
            {"speedChangeMarkerItemKey", "playspeedchangemarker." + name},
            {"hitEffectItemKey", "playhiteffect." + name}};
}

void PlaySkinScreenTest::SetPreset(const std::string& name, const std::string& note) {
    // A fresh list replaces the earlier one, so after any number of calls the player has exactly
    // one preset, number 0.
    auto presets = std::make_shared<std::vector<Tonvale::Models::UserPlaySkin>>();
    presets->emplace_back(tests::ParsedJson(PresetNode(name, note)));
    user->UserPlaySkinList = presets;
}

std::vector<std::string> PlaySkinScreenTest::ShownKeys(const Tonvale::UI::ControlIngamePanel& preview) {
    std::vector<std::string> keys;
    // A category with no loaded part still adds "(none)", so the result has nine entries and
    // positions keep matching those of Keys.
    for (const ItemCategoryType category : kPlaySkinCategories) keys.push_back(ShownKey(preview, category));
    return keys;
}

std::vector<std::string> PlaySkinScreenTest::Keys(const std::string& name, std::initializer_list<std::string> exceptions) {
    std::vector<std::string> keys;
    for (const ItemCategoryType category : kPlaySkinCategories) {
        std::string key = PartKey(category, name);
        // rfind with position 0 tests for a prefix, and the dot keeps a word from matching a
        // longer one that begins with it. Keys("default", {"playgear.dusk"}) changes the gear
        // entry and leaves the other eight at default. Of two exceptions for one category the
        // later wins; one that fits no category has no effect.
        for (const std::string& exception : exceptions)
            if (exception.rfind(PartWord(category) + ".", 0) == 0) key = exception;
        keys.push_back(key);
    }
    return keys;
}

}  // namespace playskintest
