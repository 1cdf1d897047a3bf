#include "features/songs/ApiDownloadText.h"

#include <utility>

#include "engine/Format.h"
#include "net/ServerHosts.h"
#include "platform/HttpClient.h"

namespace Tonvale::Api {

ApiDownloadText::ApiDownloadText(std::string fileName) : fileName(std::move(fileName)) {}

engine::Task<void> ApiDownloadText::Send() {
    Response = {};
    if (ServerHosts::ContentBaseUrl().empty() || fileName.empty()) co_return;
    auto request = platform::HttpRequest::Get(ServerHosts::ContentBaseUrl() + engine::Format(URL, fileName));
    request.SetTimeout(TimeoutSeconds);
    auto response = co_await platform::HttpClient::Main().Send(std::move(request));
    Response.ResponseCode = response.Status;
    Response.IsSucceed = response.HasReply() && (response.Status == 200 || response.Status == 201);
    if (Response.IsSucceed) Response.Bytes = response.TakeBody();
}

}  // namespace Tonvale::Api
