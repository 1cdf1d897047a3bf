#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Task.h"
#include "platform/Bytes.h"
#include "platform/crypto/AesCipher.h"

namespace Tonvale::Helper {

// A local data file or record that is missing, not Base64, or does not decipher under the local key.
class LocalDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The account token and the offline data files, kept under the local cipher: AES-128 in ECB mode with
// PKCS7 padding under the first 16 bytes of the build's key text, as standard Base64. Same text, same
// cipher text.
class DataManageHelper {
public:
    // A new cipher object of the local cipher: its key, ECB, PKCS7.
    static platform::AesCipher CreateRijndaelManaged();
    static std::string Encrypt(std::string_view data);
    // Throws LocalDataError when the text is not Base64 or not whole blocks with valid padding.
    static std::string Decrypt(std::string_view data);

    // The token record {"UserToken": token}, enciphered, in the "AccountTokenJson" setting; a null
    // token is written as JSON null.
    static void SaveUserToken(const std::optional<std::string>& userToken);
    // The token of the stored record; null when the record holds none. Throws LocalDataError when the
    // record does not decipher or is not a token record.
    static std::optional<std::string> GetUserToken();

    // The deciphered text of an offline data file. The packaged copy (in the streaming-assets folder)
    // first replaces the one in the persistent folder, so an older copy still serves when the package
    // lacks the file. Throws LocalDataError when neither exists or the text does not decipher.
    static std::string LoadData(const std::string& filename);

    // Copies one packaged file into the persistent folder; a failure is logged. Ends in its first step.
    static engine::Task<void> MoveFileStreamingToPersistent(std::string filename);

    // The exhibition build copies the packaged media of its tracks into the persistent folder, so that
    // they play without a server; the store build does nothing.
    static engine::Task<void> MoveFiles();
    // The copy itself: audio, previews, covers, then the charts of modes 0 to 7 of every released
    // track of a released pack of the signed-in player, each pass done before the next; files already
    // there are skipped.
    static engine::Task<void> MoveExhibitionFiles();

    // The developers' offline export: the seven catalogue and constants files, each reply's data
    // enciphered into the streaming-assets folder as it comes in. A failed request keeps the old file.
    static engine::Task<void> SaveData();
    // The media of the offline export: audio, preview and cover of each released track of a released
    // pack (pack 7 only outside the exhibition build, which also takes charts of modes 0 to 7), written
    // under the record's file name. A name that is not one safe file name, a failed download or an empty
    // one is skipped with a warning.
    static engine::Task<void> SaveFiles();

    // The download cache under the hash of a URL: true when that file is there.
    static bool GetCachePath(std::string_view url, bool forWeb, std::string& path);
    static std::string GetCachePath(std::string_view filename);
    static bool SaveCache(std::string_view url, platform::ByteView data);
    static std::string GetStreamingAssetPath(std::string_view filename);
    // Under the hash of the URL.
    static bool SaveStreamingAssetData(std::string_view url, platform::ByteView data);
    static std::string GetPersistantPath(std::string_view filename);
    static bool SavePersistantData(std::string_view name, std::string_view data);
};

}  // namespace Tonvale::Helper
