/*
 * Builds requests through one helper that sets method, URL and body kind together; each POST
 * factory then moves in the field its kind selects, the one HttpClient sends.
 */
#include "platform/net/HttpRequest.h"

namespace platform {

namespace {
HttpRequest Make(HttpMethod method, std::string url, HttpBodyKind kind) {
    // Fields not set here keep their defaults: no time limit and a 256 MiB cap on the reply.
    HttpRequest request;
    request.Method = method;
    request.Url = std::move(url);
    request.BodyKind = kind;
    return request;
}
}  // namespace

HttpRequest HttpRequest::Get(std::string url) { return Make(HttpMethod::Get, std::move(url), HttpBodyKind::None); }

HttpRequest HttpRequest::PostForm(std::string url, std::vector<FormField> fields) {
    auto request = Make(HttpMethod::Post, std::move(url), HttpBodyKind::UrlEncodedForm);
    request.Form = std::move(fields);
    return request;
}

HttpRequest HttpRequest::PostMultipart(std::string url, std::vector<MultipartPart> parts) {
    auto request = Make(HttpMethod::Post, std::move(url), HttpBodyKind::Multipart);
    request.Parts = std::move(parts);
    return request;
}

HttpRequest HttpRequest::PostRaw(std::string url, std::string body, std::string contentType) {
    auto request = Make(HttpMethod::Post, std::move(url), HttpBodyKind::Raw);
    request.Body = std::move(body);
    // Used only while Headers has no Content-Type of its own; an empty one adds no header.
    request.ContentType = std::move(contentType);
    return request;
}

}  // namespace platform
