/*
 * Stores localised rows by key and looks their text up. The table base converts the CSV rows and
 * hands them to the two handlers here, which set or remove them in m_mapLocData. That map keeps
 * the rows in a slot vector, with an index from key to slot position and a list of freed
 * positions, and a change to one of the three has to be matched in the others.
 */
#include "frame/data/ScriptManager.h"

#include <utility>

namespace Tonvale {

namespace {

// The reader passes "languageValue" for whichever column matches the current language code, so
// this name need not occur in the CSV header.
const ScriptField<ScriptManagerLocData> locDataFields[] = {
    {"key", &ScriptManagerLocData::key},
    {"en", &ScriptManagerLocData::en},
    {"languageValue", &ScriptManagerLocData::languageValue},
};

}  // namespace

std::span<const ScriptField<ScriptManagerLocData>> ScriptManagerLocData::ScriptFields() { return locDataFields; }

void ScriptManager::Awake() { Instance = this; }

void ScriptManager::OnDestroy() {
    // A manager that is no longer the registered one leaves the newer registration alone.
    if (Instance.Get() == this) Instance = {};
}

// For a stored row the pointer leads into its slot, so it must not be kept across a change of the
// table.
const std::optional<std::string>* ScriptManager::GetLocDataValue(std::string_view key) const {
    static const std::optional<std::string> noRow{std::string()};
    const LocData* row = m_mapLocData.Find(key);
    return row ? &row->GetValue() : &noRow;
}

std::vector<std::string> ScriptManager::GetLocDataItemKeyList() const { return m_mapLocData.Keys(); }

std::vector<std::shared_ptr<engine::TextAsset>> ScriptManager::GetTextAssetList() {
    if (!TextScript.empty()) return TextScript;
    return engine::Content::LoadAllTextAssets(LocalizationFolder);
}

void ScriptManager::ClearData() { m_mapLocData.Clear(); }

void ScriptManager::OnScriptDataTableInitialized(std::vector<LocData>& items) {
    // A row without a key has no place in the table.
    for (auto& item : items)
        if (item.key) m_mapLocData.Set(std::move(item));
}

void ScriptManager::OnRemoveScriptDataTableInitialized(std::vector<LocData>& items) {
    for (const auto& item : items)
        if (item.key) m_mapLocData.Remove(*item.key);
}

// ---- LocDataMap ----

const ScriptManager::LocData* ScriptManager::LocDataMap::Find(std::string_view key) const {
    auto it = index.find(key);
    return it == index.end() ? nullptr : &slots[it->second].data;
}

void ScriptManager::LocDataMap::Set(LocData data) {
    const std::string& key = *data.key;
    if (auto it = index.find(std::string_view(key)); it != index.end()) {
        slots[it->second].data = std::move(data);
        return;
    }
    std::size_t at;
    // With a, b and c stored, removing b frees position 1, and adding d then lists the keys as a,
    // d, c.
    if (!freeSlots.empty()) {
        at = freeSlots.back();
        freeSlots.pop_back();
    } else {
        at = slots.size();
        slots.emplace_back();
    }
    // The key refers into data, so the index has to copy it before the next line moves data away.
    index.emplace(key, at);
    slots[at] = Slot{std::move(data), true};
}

void ScriptManager::LocDataMap::Remove(std::string_view key) {
    auto it = index.find(key);
    if (it == index.end()) return;
    // The slot is blanked rather than erased, since erasing would shift the positions the index
    // holds for later rows.
    slots[it->second] = Slot{};
    freeSlots.push_back(it->second);
    index.erase(it);
}

void ScriptManager::LocDataMap::Clear() {
    slots.clear();
    freeSlots.clear();
    index.clear();
}

std::vector<std::string> ScriptManager::LocDataMap::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(index.size());
    for (const auto& slot : slots)
        if (slot.used) keys.push_back(*slot.data.key);
    return keys;
}

}  // namespace Tonvale
