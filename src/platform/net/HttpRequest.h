#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/net/HttpHeaders.h"

namespace platform {

enum class HttpMethod { Get, Post };

// A text field of a form, sent in the order given.
struct FormField {
    std::string Name;
    std::string Value;
};

// A part of a multipart form: a text field, or a file part when it has a file name.
struct MultipartPart {
    std::string Name;
    std::string Data;          // bytes
    std::string FileName;      // empty: a plain field
    std::string ContentType;   // empty: none for a field, "application/octet-stream" for a file

    static MultipartPart Field(std::string name, std::string value) {
        return {std::move(name), std::move(value), {}, {}};
    }
    static MultipartPart File(std::string name, std::string bytes, std::string fileName, std::string contentType = {}) {
        return {std::move(name), std::move(bytes), std::move(fileName), std::move(contentType)};
    }
};

enum class HttpBodyKind { None, UrlEncodedForm, Multipart, Raw };

// What to send: a plain value built with the factories below, then adjusted through its fields.
struct HttpRequest {
    HttpMethod Method = HttpMethod::Get;
    std::string Url;               // https://, http:// or file://
    HttpHeaders Headers;           // sent in this order, after the client's own
    int32_t TimeoutSeconds = 0;    // for the whole transfer; 0 or less: no limit
    int64_t MaxBodyBytes = 256LL * 1024 * 1024;  // a longer reply ends as TooLarge

    HttpBodyKind BodyKind = HttpBodyKind::None;
    std::vector<FormField> Form;         // UrlEncodedForm
    std::vector<MultipartPart> Parts;    // Multipart
    std::string Body;                    // Raw: bytes
    std::string ContentType;             // Raw: its "Content-Type"

    static HttpRequest Get(std::string url);
    static HttpRequest PostForm(std::string url, std::vector<FormField> fields);
    static HttpRequest PostMultipart(std::string url, std::vector<MultipartPart> parts);
    static HttpRequest PostRaw(std::string url, std::string body, std::string contentType);

    HttpRequest& SetHeader(std::string name, std::string value) {
        Headers.Set(std::move(name), std::move(value));
        return *this;
    }
    HttpRequest& SetTimeout(int32_t seconds) {
        TimeoutSeconds = seconds;
        return *this;
    }
};

}  // namespace platform
