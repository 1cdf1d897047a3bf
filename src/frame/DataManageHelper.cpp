#include "frame/DataManageHelper.h"

#include <nlohmann/json.hpp>

#include "engine/Logger.h"
#include "frame/CacheHelper.h"
#include "frame/Hash.h"
#include "frame/LocalCipherKey.h"
#include "frame/UserConfigs.h"
#include "platform/Aes.h"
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

std::string DataManageHelper::Encrypt(std::string_view data) {
    // Only a wrong key size fails, and the key is fixed at 16 bytes.
    return platform::Base64::Encode(platform::Aes::EncryptEcb128(Key(), platform::AsBytes(data)).Value());
}

std::string DataManageHelper::Decrypt(std::string_view data) {
    auto cipher = platform::Base64::Decode(data);
    if (!cipher) throw LocalDataError("local data is not Base64: " + cipher.ErrorMessage());
    auto plain = platform::Aes::DecryptEcb128(Key(), cipher.Value());
    if (!plain) throw LocalDataError("local data does not decipher: " + plain.ErrorMessage());
    return platform::ToString(plain.Value());
}

void DataManageHelper::SaveUserToken(const std::optional<std::string>& userToken) {
    const nlohmann::json token = userToken ? nlohmann::json(*userToken) : nlohmann::json(nullptr);
    UserConfigs::AccountTokenData.SetValue(Encrypt(nlohmann::json{{"UserToken", token}}.dump()));
}

std::optional<std::string> DataManageHelper::GetUserToken() {
    const auto record = nlohmann::json::parse(Decrypt(UserConfigs::AccountTokenData.Value()), nullptr, false);
    if (!record.is_object()) throw LocalDataError("the stored account token is not a token record");
    const auto token = record.find("UserToken");
    if (token == record.end() || token->is_null()) return std::nullopt;
    if (!token->is_string()) throw LocalDataError("the stored account token is not text");
    return token->get<std::string>();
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
