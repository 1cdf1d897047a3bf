#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Task.h"

namespace Tonvale::Models {
class LocalizationEntry;
}

namespace Tonvale {

// Localised texts inside server texts, the key templates of the catalogue's texts, and the
// versioned add and remove files.
class LocalizationHelper {
public:
    static constexpr std::string_view LOCALIZATION_ENTRY_ADDON_VERSION_KEY = "localization.addon.version";
    static constexpr std::string_view LOCALIZATION_ENTRY_REMOVE_VERSION_KEY = "localization.remove.version";
    static constexpr std::string_view TRANSLATE_PATTERN = "<translate>(.*?)</translate>";
    static constexpr std::string_view ITEM_LOCALIZATION_PREFIX = "word.{0}";
    static constexpr std::string_view LOCALIZATION_PATH = "localization/{0}";
    static constexpr std::string_view PRODUCT_NAME_PATH = "product.name.{0}";
    static constexpr std::string_view PRODUCT_DESCRIPTION_PATH = "product.description.{0}";
    static constexpr std::string_view ITEM_DESCRIPTION_PATH = "item.description.{0}";
    static constexpr std::string_view ACHIEVEMENT_NAME_PATH = "achievement.name.{0}";
    static constexpr std::string_view ACHIEVEMENT_DESCRIPTION_PATH = "achievement.description.{0}";
    static constexpr std::string_view ACHIEVEMENT_CONDITION_PATH = "achievement.condition.{0}";
    static constexpr std::string_view LABMISSION_MISSIONTYPE_PATH = "labmission.missiontype.{0}";
    static constexpr std::string_view LABPRODUCT_NAME_PATH = "labproduct.name.{0}";
    static constexpr std::string_view LABPRODUCT_DESCRIPTION_PATH = "labproduct.description.{0}";
    static constexpr std::string_view MISSION_ACTIONNAME_PATH = "mission.actionname.{0}";
    static constexpr std::string_view MISSION_TARGETNAME_PATH = "mission.targetname.{0}";
    static constexpr std::string_view ZOVE_CHAPTER_NAME_PATH = "zove.chapter.name.{0}";
    static constexpr std::string_view ZOVE_CHAPTER_DESCRIPTION_PATH = "zove.chapter.description.{0}";
    static constexpr std::string_view ZOVE_CHAPTER_BLOCKEDDESCRIPTION_PATH = "zove.chapter.blockeddescription.{0}";

    // The versions of the add and remove files already applied.
    static inline int32_t LOCALIZATION_ENTRY_ADDON_VERSION = 0;
    static inline int32_t LOCALIZATION_ENTRY_REMOVE_VERSION = 0;

    // Every "<translate>key</translate>" replaced by the key's text; a text without tags unchanged.
    static std::string TranslateString(std::string_view text);
    // Reads the two versions from their texts; a text that is not an integer gives 0 and an error line.
    static void SetLocalizationVersion();
    // Downloads and adds the entry's file when its version is newer than the add version.
    static engine::Task<void> AddText(Models::LocalizationEntry entry);
    // Downloads the entry's file and removes its keys when its version is newer than the remove version.
    static engine::Task<void> RemoveText(Models::LocalizationEntry entry);

    static void Reset();
};

}  // namespace Tonvale
