/*
 * Looks up localised texts in the scene's ScriptManager and fills them with arguments, and passes
 * table updates on to that manager. Lookup does the shared work and turns failures into visible
 * marker texts instead of exceptions; GetArgs adds its own rule for empty results. The language
 * and the initialised flag are static, while the rows belong to the manager, so changing the
 * language needs a refresh before the texts follow.
 */
#include "frame/localisation/L.h"

#include <set>

#include "engine/core/Ref.h"
#include "frame/data/ScriptManager.h"
#include "frame/util/Log.h"

namespace Tonvale {

namespace {

// The row's text: "" without a row, empty (null) for a row without any text.
const std::optional<std::string>* TextOf(std::string_view key) {
    // Static because its address is returned and has to stay valid after the call.
    static const std::optional<std::string> noRow{std::string()};
    ScriptManager* manager = ScriptManager::Instance.Get();
    return manager ? manager->GetLocDataValue(key) : &noRow;
}

std::string Lookup(std::string_view key, std::span<const engine::FormatArg> args) {
    const std::optional<std::string>* text = TextOf(key);
    // No value means the row has no text: key a.b gives ?not_found:a.b?. An empty string is a
    // value and goes on to formatting.
    if (!*text) return engine::Format(L::WORD_NOT_FOUNT, key);
    // A text whose placeholders do not fit the arguments must not bring down the caller, so the
    // marker with the key is returned.
    try {
        return engine::FormatArgs(**text, args);
    } catch (const std::exception&) {
        return engine::Format(L::WORD_FORMAT_ERR, key);
    }
}

}  // namespace

std::string L::GetArgs(std::string_view key, std::span<const engine::FormatArg> args) {
    std::string result = Lookup(key, args);
    // Tests the filled result, so a row whose text is empty is reported like a missing one.
    if (result.empty()) return engine::Format("None {0}", key);
    return result;
}

std::string L::GetFromDefaultLanguageArgs(std::string_view key, std::span<const engine::FormatArg> args) {
    return Lookup(key, args);
}

std::string L::GetLanguageReadCode() {
    if (language == LANGUAGE_CODE_EN) return std::string(LANGUAGE_READ_EN);
    if (language == LANGUAGE_CODE_KO) return std::string(LANGUAGE_READ_KO);
    if (language == LANGUAGE_CODE_JP) return std::string(LANGUAGE_READ_JP);
    if (language == LANGUAGE_CODE_ZH_CHS) return std::string(LANGUAGE_READ_ZH_CHS);
    if (language == LANGUAGE_CODE_ZH_CHT) return std::string(LANGUAGE_READ_ZH_CHT);
    return std::string(LANGUAGE_READ_EN);
}

engine::Task<void> L::RefreshLocalizationAsync() {
    // Cleared before the first suspension, so code that polls the flag sees the refresh at once.
    // It stays false if the load throws.
    isInitialized = false;
    if (engine::Ref<ScriptManager> manager = ScriptManager::Instance) {
        co_await manager->DoScriptDataInitializeAsync();
    } else {
        // Nothing to read into; waiters still get to go on, and every lookup says "None".
        Log::Warning("no ScriptManager: the localisation tables stay empty");
    }
    isInitialized = true;
}

void L::UpdateLocalziationEntry(std::span<const uint8_t> bytes) {
    if (ScriptManager* manager = ScriptManager::Instance.Get()) manager->DoUpdateLocalizationEntry(bytes);
}

void L::Add(std::span<const uint8_t> bytes) {
    if (ScriptManager* manager = ScriptManager::Instance.Get()) manager->DoScriptDataInitialize(bytes);
}

void L::Remove(std::span<const uint8_t> bytes) {
    if (ScriptManager* manager = ScriptManager::Instance.Get()) manager->DoRemoveScriptDataInitialize(bytes);
}

std::vector<std::string> L::GetTotalKeyList() {
    ScriptManager* manager = ScriptManager::Instance.Get();
    return manager ? manager->GetLocDataItemKeyList() : std::vector<std::string>();
}

std::vector<std::string> L::GetKeyList(std::string_view part) {
    std::vector<std::string> keys;
    // The list is a temporary copy, so its strings can be moved out without touching the table.
    for (auto& key : GetTotalKeyList())
        if (key.find(part) != std::string::npos) keys.push_back(std::move(key));
    return keys;
}

// For quest.1.3.title the dots are at 5, 7 and 9, so the piece starts at 8, is one character long
// and reads 3. Keys with fewer than two dots or a piece that is no integer are passed over, and
// the set counts repeats once.
int32_t L::GetNumberOfKeys(std::string_view part) {
    std::set<int32_t> numbers;
    for (const auto& key : GetKeyList(part)) {
        // The third piece: between the second and the third dot (or the end).
        const std::size_t first = key.find('.');
        if (first == std::string::npos) continue;
        const std::size_t second = key.find('.', first + 1);
        if (second == std::string::npos) continue;
        const std::size_t third = key.find('.', second + 1);
        std::string_view piece = std::string_view(key).substr(
            second + 1, third == std::string::npos ? std::string_view::npos : third - second - 1);
        int32_t number = 0;
        if (detail::ReadScriptCell(piece, number)) numbers.insert(number);
    }
    return static_cast<int32_t>(numbers.size());
}

// Resets the language and the flag; rows held by a ScriptManager are not touched.
void L::Reset() {
    language = std::string(LANGUAGE_DEFAULT);
    isInitialized = false;
}

}  // namespace Tonvale
