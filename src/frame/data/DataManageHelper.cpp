#include "frame/data/DataManageHelper.h"

#include <vector>

#include "engine/core/Logger.h"
#include "frame/data/CacheHelper.h"
#include "frame/data/Hash.h"
#include "frame/data/LocalCipherKey.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Global.h"
#include "frame/util/Util.h"
#include "models/account/UserTokenData.h"
#include "models/catalogue/Map.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/Track.h"
#include "net/User.h"
#include "platform/Base64.h"
#include "platform/Bytes.h"
#include "platform/Files.h"

namespace Tonvale::Helper {

namespace {

// Only the first 16 bytes of the build's key text are used.
platform::ByteView Key() {
    static constexpr std::string_view keyText = TONVALE_LOCAL_CIPHER_KEY;
    static_assert(keyText.size() >= 16, "the local cipher key needs 16 bytes");
    return platform::AsBytes(keyText.substr(0, 16));
}

// The packaged copy of a data file replaces the persistent one.
platform::Status CopyPackagedToPersistent(const std::string& filename) {
    auto packaged = platform::Files::ReadAllBytes(CacheHelper::GetStreamingAssetPath(filename));
    if (!packaged) return std::move(packaged).TakeError();
    return platform::Files::WriteAllBytes(CacheHelper::GetPersistantPath(filename), packaged.Value());
}

}  // namespace

platform::AesCipher DataManageHelper::CreateRijndaelManaged() {
    const platform::ByteView key = Key();
    return platform::AesCipher{.Key = platform::Bytes(key.begin(), key.end()), .IV = {}, .Mode = platform::CipherMode::ECB};
}

std::string DataManageHelper::Encrypt(std::string_view data) {
    // Only a wrong key size fails, and the key is fixed at 16 bytes.
    return platform::Base64::Encode(CreateRijndaelManaged().Encrypt(platform::AsBytes(data)).Value());
}

std::string DataManageHelper::Decrypt(std::string_view data) {
    auto cipher = platform::Base64::Decode(data);
    if (!cipher) throw LocalDataError("local data is not Base64: " + cipher.ErrorMessage());
    auto plain = CreateRijndaelManaged().Decrypt(cipher.Value());
    if (!plain) throw LocalDataError("local data does not decipher: " + plain.ErrorMessage());
    return platform::ToString(plain.Value());
}

void DataManageHelper::SaveUserToken(const std::optional<std::string>& userToken) {
    UserConfigs::AccountTokenData.SetValue(Encrypt(Models::UserTokenData{userToken}.ToJsonText()));
}

std::optional<std::string> DataManageHelper::GetUserToken() {
    auto record = Models::UserTokenData::FromJsonText(Decrypt(UserConfigs::AccountTokenData.Value()));
    if (!record) throw LocalDataError("the stored account token is not a token record");
    return std::move(record->UserToken);
}

std::string DataManageHelper::LoadData(const std::string& filename) {
    if (auto name = platform::Files::CheckFileName(filename); !name) throw LocalDataError(name.ErrorMessage());
    if (auto copied = CopyPackagedToPersistent(filename); !copied) engine::Logger::Warning(copied.ErrorMessage());
    auto text = platform::Files::ReadAllText(GetPersistantPath(filename));
    if (!text) throw LocalDataError("no copy of the data file " + filename + ": " + text.ErrorMessage());
    return Decrypt(text.Value());
}

engine::Task<void> DataManageHelper::MoveFileStreamingToPersistent(std::string filename) {
    if (filename.empty()) co_return;
    if (auto copied = CopyPackagedToPersistent(filename); !copied) engine::Logger::Error(copied.ErrorMessage() + " : " + filename);
}

engine::Task<void> DataManageHelper::MoveFiles() {
    if (!Util::IsFestival()) {
        engine::Logger::Trace("packaged media stay in the package outside the exhibition build");
        co_return;
    }
    co_await MoveExhibitionFiles();
}

engine::Task<void> DataManageHelper::MoveExhibitionFiles() {
    const auto user = Global::User();
    if (!user || !user->Tracks) co_return;
    std::vector<const Models::Track*> tracks;
    for (const Models::Track& track : *user->Tracks) {
        if (!track.IsRelease()) continue;
        const Models::Pack* pack = FirstOf(user->Packs, [&](const Models::Pack& p) { return p.PackID == track.PackID; });
        if (pack != nullptr && pack->State == Models::Pack::StateType::RELEASED) tracks.push_back(&track);
    }
    std::vector<std::string> files;
    for (const auto* track : tracks) files.push_back(track->AudioFileName);
    for (const auto* track : tracks) files.push_back(track->AudioPreviewFileName);
    for (const auto* track : tracks) files.push_back(track->CoverFileName);
    for (const auto* track : tracks) {
        for (int32_t mode = 0; mode <= 7; ++mode) {
            const Models::Map* map =
                FirstOf(user->Maps, [&](const Models::Map& m) { return m.TrackID() == track->TrackID && m.Mode() == mode; });
            if (map != nullptr) files.push_back(map->MapFileName());
        }
    }
    for (const std::string& file : files) {
        std::string path;
        if (CacheHelper::GetPersistentPath(file, false, path)) continue;
        co_await MoveFileStreamingToPersistent(file);
    }
}

bool DataManageHelper::GetCachePath(std::string_view url, bool forWeb, std::string& path) {
    return CacheHelper::GetCachePath(Hash::GetHash(url), forWeb, path);
}

std::string DataManageHelper::GetCachePath(std::string_view filename) { return CacheHelper::GetCachePath(filename); }

bool DataManageHelper::SaveCache(std::string_view url, platform::ByteView data) {
    const std::string path = CacheHelper::GetCachePath(Hash::GetHash(url));
    return !path.empty() && platform::Files::WriteAllBytes(path, data).IsOk();
}

std::string DataManageHelper::GetStreamingAssetPath(std::string_view filename) {
    return CacheHelper::GetStreamingAssetPath(filename);
}

bool DataManageHelper::SaveStreamingAssetData(std::string_view url, platform::ByteView data) {
    return CacheHelper::SaveStreamingAssetData(Hash::GetHash(url), data);
}

std::string DataManageHelper::GetPersistantPath(std::string_view filename) { return CacheHelper::GetPersistantPath(filename); }

bool DataManageHelper::SavePersistantData(std::string_view name, std::string_view data) {
    return CacheHelper::SavePersistantData(name, data);
}

}  // namespace Tonvale::Helper
