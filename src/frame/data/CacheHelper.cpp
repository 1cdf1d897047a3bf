#include "frame/data/CacheHelper.h"

#include "engine/core/Logger.h"
#include "platform/Files.h"

namespace Tonvale::Helper {

namespace {

using platform::DataFolder;

std::string PathIn(DataFolder folder, std::string_view name) {
    auto path = platform::Files::PathIn(folder, name);
    if (!path) {
        engine::Logger::Error("refused a cache file name: " + path.ErrorMessage());
        return {};
    }
    return std::move(path).Value();
}

bool ExistingPathIn(DataFolder folder, std::string_view name, std::string& path) {
    path = PathIn(folder, name);
    return !path.empty() && platform::Files::Exists(path);
}

bool Written(const std::string& path, const platform::Status& status) {
    if (path.empty()) return false;
    if (!status) engine::Logger::Error("not saved: " + status.ErrorMessage());
    return status.IsOk();
}

bool WriteBytes(const std::string& path, platform::ByteView data) {
    return !path.empty() && Written(path, platform::Files::WriteAllBytes(path, data));
}

bool WriteText(const std::string& path, std::string_view data) {
    if (path.empty() || !Written(path, platform::Files::WriteAllText(path, data))) return false;
    engine::Logger::Trace("saved " + path);
    return true;
}

}  // namespace

bool CacheHelper::GetPersistentPath(std::string_view url, bool, std::string& path) {
    return ExistingPathIn(DataFolder::Persistent, url, path);
}

std::string CacheHelper::GetPersistantPath(std::string_view filename) { return PathIn(DataFolder::Persistent, filename); }

bool CacheHelper::GetCachePath(std::string_view url, bool, std::string& path) {
    return ExistingPathIn(DataFolder::TemporaryCache, url, path);
}

std::string CacheHelper::GetCachePath(std::string_view filename) { return PathIn(DataFolder::TemporaryCache, filename); }

bool CacheHelper::GetStreamingPath(std::string_view url, bool, std::string& path) {
    const bool exists = ExistingPathIn(DataFolder::StreamingAssets, url, path);
    engine::Logger::Trace("streaming asset " + path + " for " + std::string(url) + (exists ? " exists" : " is missing"));
    return exists;
}

std::string CacheHelper::GetStreamingAssetPath(std::string_view filename) {
    engine::Logger::Trace("streaming assets folder " + platform::Files::FolderPath(DataFolder::StreamingAssets));
    return PathIn(DataFolder::StreamingAssets, filename);
}

bool CacheHelper::SaveCache(std::string_view url, platform::ByteView data) { return WriteBytes(GetPersistantPath(url), data); }

bool CacheHelper::SaveCacheTemp(std::string_view part, std::string_view key, platform::ByteView data) {
    auto path = platform::Files::PathIn(DataFolder::Persistent, {part, std::string(key) + ".png"});
    if (!path) {
        engine::Logger::Error("refused a cache file name: " + path.ErrorMessage());
        return false;
    }
    return WriteBytes(path.Value(), data);
}

bool CacheHelper::SaveStreamingAssetData(std::string_view url, platform::ByteView data) {
    return WriteBytes(PathIn(DataFolder::StreamingAssets, url), data);
}

bool CacheHelper::SaveStreamingAssetData(std::string_view name, std::string_view data) {
    return WriteText(PathIn(DataFolder::StreamingAssets, name), data);
}

bool CacheHelper::SavePersistantData(std::string_view name, std::string_view data) {
    return WriteText(GetPersistantPath(name), data);
}

}  // namespace Tonvale::Helper
