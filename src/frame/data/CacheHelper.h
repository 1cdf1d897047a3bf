#pragma once

#include <string>
#include <string_view>

#include "platform/Bytes.h"

namespace Tonvale::Helper {

// Paths of the download cache and the app's folders ("{folder}/{name}"), and writes into them. Names
// come from the server, so a name is used only when it is one safe file-name component: any other
// gives the empty path (and false) with an error line, and nothing is written.
class CacheHelper {
public:
    // True when the file is there; `forWeb` is not used.
    static bool GetPersistentPath(std::string_view url, bool forWeb, std::string& path);
    static std::string GetPersistantPath(std::string_view filename);
    static bool GetCachePath(std::string_view url, bool forWeb, std::string& path);
    static std::string GetCachePath(std::string_view filename);
    static bool GetStreamingPath(std::string_view url, bool forWeb, std::string& path);
    static std::string GetStreamingAssetPath(std::string_view filename);

    // Downloads are kept in the persistent folder. False when nothing was written.
    static bool SaveCache(std::string_view url, platform::ByteView data);
    // Into "{part}/{key}.png" of the persistent folder.
    static bool SaveCacheTemp(std::string_view part, std::string_view key, platform::ByteView data);
    static bool SaveStreamingAssetData(std::string_view url, platform::ByteView data);
    static bool SaveStreamingAssetData(std::string_view name, std::string_view data);
    static bool SavePersistantData(std::string_view name, std::string_view data);
};

}  // namespace Tonvale::Helper
