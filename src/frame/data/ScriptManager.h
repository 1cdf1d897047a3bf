#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "frame/data/ScriptDataTableBase.h"

namespace Tonvale {

// One localised row. A text that no cell filled is absent, which a lookup tells from an empty one.
struct ScriptManagerLocData {
    std::optional<std::string> key;
    std::optional<std::string> en;
    std::optional<std::string> languageValue;

    // The current language's text when it has one, else the English one.
    const std::optional<std::string>& GetValue() const {
        return languageValue && !languageValue->empty() ? languageValue : en;
    }
    static std::span<const ScriptField<ScriptManagerLocData>> ScriptFields();
};

// The scene component that holds every localised row by key.
class ScriptManager : public ScriptDataTableBase<ScriptManagerLocData> {
public:
    using LocData = ScriptManagerLocData;
    // The built-in resources folder read when the scene gives no text assets.
    static constexpr std::string_view LocalizationFolder = "localization";

    static inline engine::Ref<ScriptManager> Instance;

    // The row's text for the current language: null for a row without any, "" when there is no row.
    const std::optional<std::string>* GetLocDataValue(std::string_view key) const;
    std::vector<std::string> GetLocDataItemKeyList() const;

    std::vector<std::shared_ptr<engine::TextAsset>> GetTextAssetList() override;
    void ClearData() override;
    // Each row is stored under its key, replacing an older one in its place.
    void OnScriptDataTableInitialized(std::vector<LocData>& items) override;
    void OnRemoveScriptDataTableInitialized(std::vector<LocData>& items) override;

    static void Reset() { Instance = {}; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Keys in insertion order, where a key added after a removal takes the most recently freed place.
    class LocDataMap {
    public:
        const LocData* Find(std::string_view key) const;
        void Set(LocData data);
        void Remove(std::string_view key);
        void Clear();
        std::vector<std::string> Keys() const;

    private:
        struct Hash {
            using is_transparent = void;
            std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
        };
        struct Slot {
            LocData data;
            bool used = false;
        };
        std::vector<Slot> slots;
        std::vector<std::size_t> freeSlots;
        std::unordered_map<std::string, std::size_t, Hash, std::equal_to<>> index;
    };

    LocDataMap m_mapLocData;
};

}  // namespace Tonvale
