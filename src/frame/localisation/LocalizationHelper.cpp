/*
 * Replaces text keys inside a string and applies downloaded localisation files that are newer than
 * the loaded tables. SetLocalizationVersion reads the two version numbers from the tables
 * themselves, so it has to run after those are loaded and before AddText or RemoveText compare
 * against them. A failed download is logged and changes nothing.
 */
#include "frame/localisation/LocalizationHelper.h"

#include <optional>
#include <utility>

#include "engine/base/Strings.h"
#include "net/downloads/ApiDownloadText.h"
#include "frame/data/ScriptDataTableBase.h"
#include "frame/localisation/L.h"
#include "frame/util/Log.h"
#include "models/catalogue/LocalizationEntry.h"
#include "net/WebResponse.h"
#include "platform/Regex.h"

namespace Tonvale {

namespace {

const platform::Regex* TranslateRegex() {
    // Compiled once, on first use; if the pattern is refused, the result stays null and
    // TranslateString returns its input unchanged.
    static const std::optional<platform::Regex> regex = [] {
        auto compiled = platform::Regex::Create(LocalizationHelper::TRANSLATE_PATTERN);
        return compiled ? std::optional<platform::Regex>(std::move(compiled).Value()) : std::nullopt;
    }();
    return regex ? &*regex : nullptr;
}

int32_t ReadVersion(std::string_view key) {
    // This lookup gives an empty string for a missing key, not a "None" text. Unreadable text
    // counts as version 0, so an entry of version 1 is then fetched.
    const std::string text = L::GetFromDefaultLanguage(key);
    if (int32_t version = 0; detail::ReadScriptCell(text, version)) return version;
    Log::Error("Localization 버전을 가져오는데 실패했습니다 {0}", text);
    return 0;
}

// Downloads the entry's file; empty on failure, which leaves the tables as they are.
engine::Task<std::optional<std::vector<uint8_t>>> Download(std::string fileName) {
    Api::ApiDownloadText request(fileName);
    co_await request.Send();
    if (!request.Response || !request.Response->IsSucceed) {
        Log::Warning("localisation file not downloaded: " + fileName);
        co_return std::nullopt;
    }
    co_return std::move(request.ByteData);
}

}  // namespace

std::string LocalizationHelper::TranslateString(std::string_view text) {
    std::string result(text);
    const platform::Regex* regex = TranslateRegex();
    if (!regex) return result;
    // Matches come from the original text while replacements go into the copy, so keys inside an
    // inserted translation are not looked up.
    for (const auto& match : regex->Matches(text)) {
        const std::string key = match.Groups.empty() || !match.Groups[0] ? std::string() : *match.Groups[0];
        result = engine::strings::Replace(result, match.Value, L::Get(key));
    }
    return result;
}

void LocalizationHelper::SetLocalizationVersion() {
    LOCALIZATION_ENTRY_ADDON_VERSION = ReadVersion(LOCALIZATION_ENTRY_ADDON_VERSION_KEY);
    LOCALIZATION_ENTRY_REMOVE_VERSION = ReadVersion(LOCALIZATION_ENTRY_REMOVE_VERSION_KEY);
}

engine::Task<void> LocalizationHelper::AddText(Models::LocalizationEntry entry) {
    // Equal versions are skipped too: with 5 loaded, entry 5 ends here and entry 6 is downloaded.
    // The entry is taken by value because it must last across the wait.
    if (LOCALIZATION_ENTRY_ADDON_VERSION >= entry.Version) co_return;
    auto bytes = co_await Download(entry.FileName);
    if (bytes) L::Add(*bytes);
}

engine::Task<void> LocalizationHelper::RemoveText(Models::LocalizationEntry entry) {
    // Removals are compared with their own version, independent of the additions.
    if (LOCALIZATION_ENTRY_REMOVE_VERSION >= entry.Version) co_return;
    auto bytes = co_await Download(entry.FileName);
    if (bytes) L::Remove(*bytes);
}

void LocalizationHelper::Reset() {
    LOCALIZATION_ENTRY_ADDON_VERSION = 0;
    LOCALIZATION_ENTRY_REMOVE_VERSION = 0;
}

}  // namespace Tonvale
