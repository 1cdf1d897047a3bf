#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Format.h"
#include "engine/core/Task.h"

namespace Tonvale {

// Localised texts by key, in the current language with English where a language has no text. The
// rows are held by the scene's ScriptManager; texts are composite format strings filled with the
// lookup's arguments.
class L {
public:
    static constexpr std::string_view WORD_NOT_FOUNT = "?not_found:{0}?";
    static constexpr std::string_view WORD_FORMAT_ERR = "?format_error:{0}?";
    static constexpr std::string_view LANGUAGE_DEFAULT = "en";

    static constexpr std::string_view LANGUAGE_CODE_EN = "en";
    static constexpr std::string_view LANGUAGE_CODE_KO = "ko";
    static constexpr std::string_view LANGUAGE_CODE_JP = "jp";
    static constexpr std::string_view LANGUAGE_CODE_ZH_CHS = "zh-chs";
    static constexpr std::string_view LANGUAGE_CODE_ZH_CHT = "zh-cht";
    // The CSV column of each language.
    static constexpr std::string_view LANGUAGE_READ_EN = "en";
    static constexpr std::string_view LANGUAGE_READ_KO = "ko";
    static constexpr std::string_view LANGUAGE_READ_JP = "jp";
    static constexpr std::string_view LANGUAGE_READ_ZH_CHS = "zh_chs";
    static constexpr std::string_view LANGUAGE_READ_ZH_CHT = "zh_cht";

    // The current language code; "en" until it is set.
    static const std::string& Language() { return language; }
    static std::string_view DefaultLanguage() { return LANGUAGE_DEFAULT; }
    // True once the tables have been read; false during a refresh.
    static bool IsInitialized() { return isInitialized; }

    // The text of `key` filled with `args`; "None " and the key when there is no text.
    template <class... Args>
    static std::string Get(std::string_view key, const Args&... args) {
        const std::array<engine::FormatArg, sizeof...(Args)> packed{engine::MakeFormatArg(args)...};
        return GetArgs(key, packed);
    }
    // The same lookup without the "None" rule: a missing key gives "".
    template <class... Args>
    static std::string GetFromDefaultLanguage(std::string_view key, const Args&... args) {
        const std::array<engine::FormatArg, sizeof...(Args)> packed{engine::MakeFormatArg(args)...};
        return GetFromDefaultLanguageArgs(key, packed);
    }
    static std::string GetArgs(std::string_view key, std::span<const engine::FormatArg> args);
    static std::string GetFromDefaultLanguageArgs(std::string_view key, std::span<const engine::FormatArg> args);

    // The CSV column of the current language; "en" for a code that is not one of ours.
    static std::string GetLanguageReadCode();
    // Takes effect at the next refresh: rows hold the language that was current when they were read.
    static void SetLanguage(std::string code) { language = std::move(code); }
    // Reloads every shipped table through the scene's ScriptManager.
    static engine::Task<void> RefreshLocalizationAsync();

    // A server patch: CSV bytes with ADD and REMOVE sections.
    static void UpdateLocalziationEntry(std::span<const uint8_t> bytes);
    // Inserts or replaces every row of a CSV file.
    static void Add(std::span<const uint8_t> bytes);
    // Removes the key of every row of a CSV file.
    static void Remove(std::span<const uint8_t> bytes);

    // Keys that contain `part` (case-sensitive), in the table's order.
    static std::vector<std::string> GetKeyList(std::string_view part);
    static std::vector<std::string> GetTotalKeyList();
    // Distinct integers found as the third dot-separated piece of the keys that contain `part`.
    static int32_t GetNumberOfKeys(std::string_view part);

    static void Reset();

private:
    static inline std::string language{LANGUAGE_DEFAULT};
    static inline bool isInitialized = false;
};

}  // namespace Tonvale
