#include "features/songs/ApiDownloadTrackMp3.h"

#include <filesystem>
#include <fstream>
#include <span>
#include <utility>

#include "engine/AudioClip.h"
#include "engine/Content.h"
#include "engine/Format.h"
#include "engine/TextFile.h"
#include "net/ServerHosts.h"
#include "platform/HttpClient.h"

namespace Tonvale::Api {

namespace {

// A name from server data must not leave the cache folder.
bool IsPlainFileName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\\') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

std::string ClipName(std::string_view filename) { return std::filesystem::path(filename).stem().string(); }

}  // namespace

ApiDownloadTrackMp3::ApiDownloadTrackMp3(std::string filename, std::string token)
    : filename(std::move(filename)), token(std::move(token)) {}

std::string ApiDownloadTrackMp3::CachePath(std::string_view name) {
    return engine::Content::DownloadCacheFolder() + "/" + std::string(name);
}

engine::Task<void> ApiDownloadTrackMp3::Send() {
    Response = {};
    Audio = nullptr;
    if (!IsPlainFileName(filename)) co_return;

    const std::string cached = CachePath(filename);
    if (auto bytes = engine::ReadBinaryFile(cached)) {
        Audio = engine::AudioClip::FromBytes(*bytes, ClipName(filename));
        Response.IsSucceed = static_cast<bool>(Audio);
        Response.ResponseCode = 200;
        co_return;
    }
    if (ServerHosts::ContentBaseUrl().empty()) co_return;

    auto request = platform::HttpRequest::Get(ServerHosts::ContentBaseUrl() + engine::Format(URL, filename));
    request.SetTimeout(TimeoutSeconds);
    request.SetHeader("Custom-UserToken", token);
    auto response = co_await platform::HttpClient::Main().Send(std::move(request));
    Response.ResponseCode = response.Status;
    if (!response.HasReply() || (response.Status != 200 && response.Status != 201)) co_return;
    Audio = engine::AudioClip::FromBytes(response.Body(), ClipName(filename));
    Response.IsSucceed = static_cast<bool>(Audio);
    if (!Audio) co_return;

    std::error_code error;
    std::filesystem::create_directories(engine::Content::DownloadCacheFolder(), error);
    std::ofstream out(cached, std::ios::binary);
    out.write(reinterpret_cast<const char*>(response.Body().data()), static_cast<std::streamsize>(response.Body().size()));
}

}  // namespace Tonvale::Api
