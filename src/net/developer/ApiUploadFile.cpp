/*
 * Posts a local file to the address that its kind of upload needs. Each derived constructor only
 * fills its own URL pattern and passes the result to ApiUploadFile, which reads the file and
 * attaches it. The caller checks ReadFailure between building a request and sending it.
 */
#include "net/developer/ApiUploadFile.h"

#include "engine/base/Format.h"
#include "net/account/AccountReplies.h"
#include "platform/Files.h"
#include "platform/net/UrlEncoding.h"

namespace Tonvale::Api {

using platform::EncodePathSegment;

ApiUploadFile::ApiUploadFile(std::string url, const std::string& filePath, const std::string& token)
    : WebRequestPost(std::move(url), token, TimeoutSeconds, false) {
    // The read happens inside the constructor, so building the request waits for the disk and
    // holds the whole file in memory.
    platform::Result<platform::Bytes> bytes = platform::Files::ReadAllBytes(filePath);
    if (!bytes) {
        // The constructor still completes after a failed read; the object then has its address but
        // no "data" part, and this message is the only sign of it.
        ReadFailure = bytes.ErrorMessage();
        return;
    }
    // The bytes are moved out of the result, so it must not be read after this line.
    AddBinaryData("data", std::move(bytes).Value());
}

ApiUploadCoverFile::ApiUploadCoverFile(int64_t trackID, const std::string& filePath, const std::string& token)
    : ApiUploadFile(ApiUrl(engine::Format(URL, trackID)), filePath, token) {}

ApiUploadMp3File::ApiUploadMp3File(int64_t trackID, const std::string& filePath, const std::string& token)
    : ApiUploadFile(ApiUrl(engine::Format(URL, trackID)), filePath, token) {}

ApiUploadPreviewFile::ApiUploadPreviewFile(int64_t trackID, const std::string& filePath, const std::string& token)
    : ApiUploadFile(ApiUrl(engine::Format(URL, trackID)), filePath, token) {}

ApiUploadMidiFile::ApiUploadMidiFile(int64_t trackID, const std::string& filePath, const std::string& token)
    : ApiUploadFile(ApiUrl(engine::Format(URL, trackID)), filePath, token) {}

ApiUploadIconFile::ApiUploadIconFile(int64_t packID, const std::string& filePath, const std::string& token)
    : ApiUploadFile(ApiUrl(engine::Format(URL, packID)), filePath, token) {}

// Encoding each name before it enters the pattern keeps a slash inside its segment: "a/b" becomes
// "a%2Fb" and cannot add a path level. The numeric ids of the uploads above need no such step.
ApiUploadTextFile::ApiUploadTextFile(const std::string& key, const std::string& fileName, const std::string& filePath,
                                     const std::string& token)
    : ApiUploadFile(ApiUrl(engine::Format(URL, EncodePathSegment(key), EncodePathSegment(fileName))), filePath, token) {}

ApiUploadPackAssetFile::ApiUploadPackAssetFile(const std::string& fileName, const std::string& filePath, const std::string& token)
    : ApiUploadFile(ApiUrl(engine::Format(URL, EncodePathSegment(fileName))), filePath, token) {}

ApiUploadAOSBundleFile::ApiUploadAOSBundleFile(const std::string& fileName, const std::string& filePath, const std::string& token)
    : ApiUploadFile(ApiUrl(engine::Format(URL, EncodePathSegment(fileName))), filePath, token) {}

}  // namespace Tonvale::Api
