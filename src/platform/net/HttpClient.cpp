/*
 * Runs HTTP and file transfers on one libcurl multi handle without blocking the frame. Start
 * builds a shared state, lets Configure fill an easy handle from the request and adds it to the
 * multi handle; Poll then lets curl call ReadHeader and WriteBody, which fill the response.
 * Success, failure and cancellation alike end in Multi::Finish, which records the outcome, frees
 * the curl objects and sets done. Callers watch that flag through HttpTransfer or await Send.
 * Nothing here takes a lock, so a client and its transfers belong on one thread.
 */
#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Host.h"
#include "engine/core/Logger.h"
#include "platform/net/UrlEncoding.h"

namespace platform {

namespace detail {

// Shared by the caller's HttpTransfer and the client's active list. Curl holds raw pointers into
// it (the body, errorText, the state itself), so it must stay at one address until the easy handle
// is gone.
struct HttpTransferState {
    HttpClient* client = nullptr;  // null once done, or when the client went first
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    curl_mime* mime = nullptr;
    HttpRequest request;           // owns the buffers curl reads the body from
    std::string url;
    std::string formBody;
    HttpResponse response;
    bool done = false;
    bool tooLarge = false;
    bool isFile = false;
    char errorText[CURL_ERROR_SIZE] = {};

    ~HttpTransferState() { ReleaseCurl(); }

    void ReleaseCurl() {
        // The easy handle goes first because it still refers to the form and the header list. Each
        // pointer is nulled as it is freed, so the destructor can call this again after Finish.
        if (easy) curl_easy_cleanup(std::exchange(easy, nullptr));
        if (mime) curl_mime_free(std::exchange(mime, nullptr));
        if (headers) curl_slist_free_all(std::exchange(headers, nullptr));
    }
};

}  // namespace detail

using detail::HttpTransferState;

namespace {

constexpr const char* kCaBundle = "/etc/ssl/certs/ca-certificates.crt";
constexpr long kMaxRedirects = 10;

void InitCurlOnce() {
    // The static's initialiser runs once, before the first multi handle is made. A failure is
    // logged and not tried again.
    static const bool initialised = [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            engine::Logger::Error("http: libcurl did not initialise");
        return true;
    }();
    (void)initialised;
}

HttpError ErrorOf(CURLcode code, bool tooLarge) {
    // Checked before the code: when WriteBody stops a transfer, curl reports a plain write error,
    // which would otherwise come out as Other.
    if (tooLarge) return HttpError::TooLarge;
    switch (code) {
    case CURLE_OK: return HttpError::None;
    case CURLE_OPERATION_TIMEDOUT: return HttpError::Timeout;
    case CURLE_COULDNT_CONNECT: return HttpError::Refused;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY: return HttpError::Dns;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_SSL_CLIENTCERT:
    case CURLE_USE_SSL_FAILED: return HttpError::Tls;
    case CURLE_PARTIAL_FILE:
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM: return HttpError::ConnectionLost;
    // Curl's own size check ends here, while the limit in WriteBody arrives through tooLarge;
    // callers see TooLarge either way.
    case CURLE_FILESIZE_EXCEEDED: return HttpError::TooLarge;
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT: return HttpError::BadRequest;
    default: return HttpError::Other;
    }
}

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<HttpTransferState*>(user);
    size_t bytes = size * count;
    auto& body = transfer.response.BodyBuffer();
    // Counts the bytes as they arrive, so it also catches a reply that announced no length. With a
    // limit of 1000 and 900 bytes held, a chunk of 100 is kept and one of 101 ends the transfer.
    if (static_cast<int64_t>(body.size() + bytes) > transfer.request.MaxBodyBytes) {
        transfer.tooLarge = true;
        return 0;  // curl ends the transfer with a write error
    }
    body.insert(body.end(), reinterpret_cast<const uint8_t*>(data), reinterpret_cast<const uint8_t*>(data) + bytes);
    return bytes;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    // The line end is stripped only at the back, since curl hands over header lines with their CR
    // LF still attached.
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
        text.remove_suffix(1);
    return text;
}

// Called once a header line; a status line starts the headers of a new reply (after a redirect or
// an interim reply), so only the final reply's headers are kept.
size_t ReadHeader(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<HttpTransferState*>(user);
    size_t bytes = size * count;
    // The data has no terminating zero, so its length must come from size and count.
    std::string_view line(data, bytes);
    auto& headers = transfer.response.Headers;
    if (line.starts_with("HTTP/")) {
        headers.Clear();
        return bytes;
    }
    auto colon = line.find(':');
    // The blank line that closes the headers has no colon and is skipped. It still returns the
    // full count, because any other number makes curl abort the transfer.
    if (colon == std::string_view::npos || colon == 0) return bytes;
    auto name = Trim(line.substr(0, colon));
    auto value = Trim(line.substr(colon + 1));
    headers.Add(std::string(name), std::string(value));
    if (HttpHeaders::NamesEqual(name, "Content-Length")) {
        int64_t length = 0;
        auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), length);
        if (error == std::errc() && length > 0) {
            auto& body = transfer.response.BodyBuffer();
            // Reserves once so the body need not be moved as it grows. The announced length is
            // only a hint and is capped: 5000 announced with a limit of 1000 reserves 1000 plus
            // the spare bytes.
            body.reserve(static_cast<size_t>(std::min(length, transfer.request.MaxBodyBytes)) + HttpResponse::BodySpareBytes);
        }
    }
    return bytes;
}

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

bool AppendLine(curl_slist*& list, const std::string& line) {
    // On failure curl returns null and leaves the old list as it was, so the result is checked
    // before it replaces the list; otherwise the earlier entries would leak. Curl copies the text,
    // so the line may be a temporary.
    curl_slist* grown = curl_slist_append(list, line.c_str());
    if (!grown) return false;
    list = grown;
    return true;
}

// curl drops a header given as "Name:" (that is how its own headers are removed); "Name;" sends it
// with an empty value.
bool AppendHeader(curl_slist*& list, std::string_view name, std::string_view value) {
    std::string line(name);
    if (value.empty()) {
        line += ';';
    } else {
        line += ": ";
        line += value;
    }
    return AppendLine(list, line);
}

// Spaces, control bytes and bytes outside ASCII never belong in a URL, yet cache paths and callers'
// texts carry them; they are encoded as a browser would.
std::string EscapeUnsafeUrlBytes(const std::string& url) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(url.size());
    for (char ch : url) {
        // Without the cast, a byte above 0x7F could be negative where char is signed and would
        // index before the start of the hex table.
        auto c = static_cast<unsigned char>(ch);
        // A percent sign passes through, so text that is already encoded is not encoded twice: "a
        // b%20c" becomes "a%20b%20c". Line breaks become %0D and %0A.
        if (c > ' ' && c < 0x7F) {
            out.push_back(ch);
            continue;
        }
        out.push_back('%');
        out.push_back(hex[c >> 4]);
        out.push_back(hex[c & 0xF]);
    }
    return out;
}

bool IsFileUrl(std::string_view url) {
    if (url.size() < 7) return false;
    return HttpHeaders::NamesEqual(url.substr(0, 7), "file://");
}

// Sets up the easy handle; the message says what was wrong with the request.
std::string Configure(HttpTransferState& transfer, const std::string& caFile) {
    const HttpRequest& request = transfer.request;
    CURL* easy = transfer.easy;
    for (const auto& [name, value] : request.Headers) {
        // A line break would end the header early and start another one, and a colon in the name
        // would move the border between name and value. The check comes before any option is set,
        // so a bad request fails as a whole.
        if (name.empty() || HasLineBreak(name) || HasLineBreak(value) || name.find(':') != std::string::npos)
            return "a header name or value is malformed";
    }
    if (HasLineBreak(request.ContentType)) return "the content type is malformed";

    // CollectFinished reads this pointer back to get from curl's easy handle to its transfer.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorText);
    // Keeps libcurl from using signals, which act on the whole process, to time out name lookups.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    transfer.url = EscapeUnsafeUrlBytes(request.Url);
    if (curl_easy_setopt(easy, CURLOPT_URL, transfer.url.c_str()) != CURLE_OK) return "the URL is malformed";
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "tonvale/" TONVALE_VERSION);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    // 2 demands that the certificate match the host name; VERIFYPEER alone checks only the chain.
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // Sets the lowest version accepted; newer ones can still be negotiated.
    curl_easy_setopt(easy, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    std::error_code missing;
    if (!caFile.empty()) {
        curl_easy_setopt(easy, CURLOPT_CAINFO, caFile.c_str());
        // Clears the directory of certificates libcurl may have by default; otherwise its
        // authorities would be trusted beside those in caFile.
        curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
    } else if (std::filesystem::exists(kCaBundle, missing)) {
        // Where this bundle does not exist, libcurl keeps the default it was built with. The error
        // code passed to exists() keeps a failed lookup from throwing.
        curl_easy_setopt(easy, CURLOPT_CAINFO, kCaBundle);
    }
    if (request.TimeoutSeconds > 0) curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(request.TimeoutSeconds));
    if (request.MaxBodyBytes >= 0)
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.MaxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &ReadHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer);

    bool ok = true;
    // Every body is sent at once; a server's interim "100 Continue" would only add a round trip.
    if (!request.Headers.Has("Expect")) ok = ok && AppendLine(transfer.headers, "Expect:");
    // A Content-Type among the caller's headers wins over the ContentType field. Curl supplies the
    // type itself for the two form kinds.
    if (request.BodyKind == HttpBodyKind::Raw && !request.Headers.Has("Content-Type") && !request.ContentType.empty())
        ok = ok && AppendHeader(transfer.headers, "Content-Type", request.ContentType);
    for (const auto& [name, value] : request.Headers) ok = ok && AppendHeader(transfer.headers, name, value);
    // Entries appended so far stay in transfer.headers, where ReleaseCurl frees them.
    if (!ok) return "out of memory for the headers";
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers);

    // GET is curl's default, so nothing more is needed; body fields set on a GET request are not
    // sent.
    if (request.Method != HttpMethod::Post) return {};
    switch (request.BodyKind) {
    case HttpBodyKind::None:
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(0));
        // The pointer must not be null, or curl would ask its read callback for the body.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, "");
        break;
    case HttpBodyKind::UrlEncodedForm:
        // Curl keeps only a pointer to POSTFIELDS, so the encoded text lives in the transfer and
        // not in a local.
        transfer.formBody = EncodeForm(request.Form);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer.formBody.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer.formBody.c_str());
        break;
    case HttpBodyKind::Raw:
        // The explicit size lets the body hold zero bytes; without it curl would stop at the first
        // one.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.Body.c_str());
        break;
    case HttpBodyKind::Multipart: {
        // Stored in the transfer at once, so the early returns below leak nothing: ReleaseCurl
        // frees the form with all its parts.
        transfer.mime = curl_mime_init(easy);
        if (!transfer.mime) return "out of memory for the form";
        for (const auto& part : request.Parts) {
            curl_mimepart* item = curl_mime_addpart(transfer.mime);
            if (!item) return "out of memory for the form";
            curl_mime_name(item, part.Name.c_str());
            // Copies the data with its length, so file contents may hold zero bytes.
            curl_mime_data(item, part.Data.data(), part.Data.size());
            if (!part.FileName.empty()) {
                // The file name is what makes the server see a file upload instead of a plain
                // field.
                curl_mime_filename(item, part.FileName.c_str());
                curl_mime_type(item, part.ContentType.empty() ? "application/octet-stream" : part.ContentType.c_str());
            } else if (!part.ContentType.empty()) {
                curl_mime_type(item, part.ContentType.c_str());
            }
        }
        curl_easy_setopt(easy, CURLOPT_MIMEPOST, transfer.mime);
        break;
    }
    }
    return {};
}

std::unique_ptr<HttpClient>& MainSlot() {
    // Main and Reset share this slot, so Reset can tell that no client exists without creating
    // one.
    static std::unique_ptr<HttpClient> main;
    return main;
}

}  // namespace

// ---- The multi handle ---------------------------------------------------------------------------

struct HttpClient::Multi {
    CURLM* handle = nullptr;
    // Keeps each running transfer alive while curl points into it. Finish takes it out again.
    std::vector<std::shared_ptr<HttpTransferState>> active;
    bool started = false;  // a transfer was added since the last perform
    std::string caFile;    // empty: the system's store

    // Ends a transfer: fills in what curl knows, then lets go of the easy handle.
    void Finish(HttpTransferState& transfer, HttpError error, std::string message) {
        auto& response = transfer.response;
        response.Error = error;
        if (transfer.easy) {
            // Status and URL must be read while the easy handle still exists. EffectiveUrl is the
            // address after redirects and is kept for failed transfers too.
            long status = 0;
            curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
            char* effective = nullptr;
            curl_easy_getinfo(transfer.easy, CURLINFO_EFFECTIVE_URL, &effective);
            if (effective) response.EffectiveUrl = effective;
            response.Status = status;
            // An easy handle has to leave the multi handle before ReleaseCurl cleans it up.
            if (handle) curl_multi_remove_handle(handle, transfer.easy);
        }
        if (error != HttpError::None) {
            // Drops a partial reply: a transfer that breaks off after a 200 and half its body
            // reports Status 0 with no headers and no body. A 404 received in full is not an error
            // here and keeps its status and body.
            response.Status = 0;
            response.BodyBuffer().clear();
            response.Headers.Clear();
            response.ErrorMessage = message.empty() ? std::string(ToString(error)) : std::move(message);
        } else if (transfer.isFile && response.Status == 0) {
            // A file read has no HTTP status, so it gets 200 and passes the same success checks as
            // a web reply.
            response.Status = 200;
        }
        transfer.ReleaseCurl();
        transfer.done = true;
        transfer.client = nullptr;
        // Erasing comes last because the list may hold the last reference, after which the
        // transfer is gone.
        auto it = std::find_if(active.begin(), active.end(), [&](const auto& each) { return each.get() == &transfer; });
        if (it != active.end()) active.erase(it);
    }

    void CollectFinished() {
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(handle, &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            char* owner = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &owner);
            auto* transfer = reinterpret_cast<HttpTransferState*>(owner);
            if (!transfer) continue;
            // Copied out now because the message does not survive the removal of its handle in
            // Finish.
            CURLcode code = message->data.result;
            // The error buffer is more specific when curl filled it; otherwise the general text
            // for the code is used.
            std::string text = transfer->errorText[0] ? transfer->errorText : curl_easy_strerror(code);
            Finish(*transfer, ErrorOf(code, transfer->tooLarge), code == CURLE_OK ? std::string() : std::move(text));
        }
    }
};

// ---- The client ---------------------------------------------------------------------------------

HttpClient::HttpClient() : multi(std::make_unique<Multi>()) {
    InitCurlOnce();
    multi->handle = curl_multi_init();
    if (!multi->handle) engine::Logger::Error("http: no libcurl multi handle");
    // The callback captures this, one reason the client can be neither copied nor moved.
    framePoll = engine::Host::AddFramePoll([this] { Poll(); });
}

HttpClient::~HttpClient() {
    // Polling stops first, then the transfers leave the multi handle, and only then is that handle
    // cleaned up. CancelAll also clears each transfer's client pointer, so an HttpTransfer that
    // outlives the client does not reach back into it.
    framePoll.Dispose();
    CancelAll();
    if (multi->handle) curl_multi_cleanup(multi->handle);
}

HttpClient& HttpClient::Main() {
    auto& main = MainSlot();
    if (!main) main = std::make_unique<HttpClient>();
    return *main;
}

void HttpClient::Reset() {
    auto& main = MainSlot();
    if (!main) return;
    main->CancelAll();
    // A new multi handle: the kept-alive connections close, so no server waits on them.
    if (main->multi->handle) curl_multi_cleanup(main->multi->handle);
    // The client object itself stays, so references from Main() remain valid, and so does its
    // certificate file.
    main->multi->handle = curl_multi_init();
}

HttpTransfer HttpClient::Start(HttpRequest request) {
    auto transfer = std::make_shared<HttpTransferState>();
    transfer->request = std::move(request);
    transfer->isFile = IsFileUrl(transfer->request.Url);
    // Listed before anything can fail, so each failure below goes through Finish like any other
    // ending. The caller then gets a transfer that is already done and carries the error.
    multi->active.push_back(transfer);
    transfer->client = this;
    transfer->easy = multi->handle ? curl_easy_init() : nullptr;
    if (!transfer->easy) {
        multi->Finish(*transfer, HttpError::Other, "no libcurl handle");
        return HttpTransfer(std::move(transfer));
    }
    std::string problem = Configure(*transfer, multi->caFile);
    if (problem.empty() && curl_multi_add_handle(multi->handle, transfer->easy) != CURLM_OK)
        problem = "libcurl refused the transfer";
    // Makes the next Poll perform without asking the sockets first, since a new transfer has none
    // yet.
    if (problem.empty()) multi->started = true;
    if (!problem.empty()) {
        // Never added to the multi handle, so nothing there to remove.
        curl_easy_cleanup(std::exchange(transfer->easy, nullptr));
        // With easy null, Finish skips its curl calls and just records the error; the header list
        // and form are still freed there.
        multi->Finish(*transfer, HttpError::BadRequest, std::move(problem));
    }
    return HttpTransfer(std::move(transfer));
}

engine::Task<HttpResponse> HttpClient::Send(HttpRequest request) {
    // The transfer lives in the coroutine's frame, so destroying a suspended task destroys it and
    // cancels the request.
    HttpTransfer transfer = Start(std::move(request));
    co_await transfer.UntilDone();
    co_return transfer.TakeResponse();
}

void HttpClient::Poll() {
    if (multi->active.empty() || !multi->handle) return;
    // One poll() over every socket first: a full perform asks each transfer's socket on its own,
    // which is most of the cost of many transfers that wait for a slow server.
    if (!multi->started) {
        int ready = 0;
        long due = -1;
        curl_multi_wait(multi->handle, nullptr, 0, 0, &ready);
        curl_multi_timeout(multi->handle, &due);
        // Goes on when a socket is ready or a curl timer is due now. A due of 200 means 200 ms are
        // left and -1 means no timer is set, so both return here if no socket is ready.
        if (ready == 0 && due != 0) return;
    }
    multi->started = false;
    int running = 0;
    curl_multi_perform(multi->handle, &running);
    // Only marks transfers as done and runs no caller's code, so nothing can start or cancel a
    // transfer during the loop.
    multi->CollectFinished();
}

void HttpClient::WaitForActivity(int32_t milliseconds) {
    if (multi->active.empty() || !multi->handle) return;
    // Unlike curl_multi_wait, this also waits when curl has no socket to watch. A negative time
    // counts as zero.
    curl_multi_poll(multi->handle, nullptr, 0, std::max(0, milliseconds), nullptr);
}

void HttpClient::CancelAll() {
    while (!multi->active.empty()) {
        // This copy keeps the state alive while Finish erases it from the list. Each round
        // shortens the list by one, which ends the loop.
        auto transfer = multi->active.back();
        multi->Finish(*transfer, HttpError::Cancelled, "cancelled");
    }
}

// Configure reads the path when a transfer starts, so those already running keep their settings.
void HttpClient::SetCertificateAuthorities(std::string pemFile) { multi->caFile = std::move(pemFile); }

int32_t HttpClient::ActiveCount() const { return static_cast<int32_t>(multi->active.size()); }

void HttpClient::Cancel(HttpTransferState& transfer) { multi->Finish(transfer, HttpError::Cancelled, "cancelled"); }

// ---- Transfers ----------------------------------------------------------------------------------

HttpTransfer& HttpTransfer::operator=(HttpTransfer&& other) noexcept {
    // Without this check, assigning a transfer to itself would cancel it.
    if (this != &other) {
        Cancel();
        state = std::move(other.state);
    }
    return *this;
}

// An empty handle counts as done, so waiting on one ends at once.
bool HttpTransfer::IsDone() const { return !state || state->done; }

float HttpTransfer::Progress() const {
    if (!state || state->done) return 1.0f;
    if (!state->easy) return 0.0f;
    curl_off_t total = -1;
    curl_off_t received = 0;
    curl_easy_getinfo(state->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    curl_easy_getinfo(state->easy, CURLINFO_SIZE_DOWNLOAD_T, &received);
    // With no announced length the share is unknown and stays 0 until the transfer is done.
    // Otherwise 250 of 1000 bytes gives 0.25.
    if (total <= 0) return 0.0f;
    return std::clamp(static_cast<float>(static_cast<double>(received) / static_cast<double>(total)), 0.0f, 1.0f);
}

void HttpTransfer::Cancel() {
    // Finish clears client, so a second call, or one from the destructor after a normal end, does
    // nothing.
    if (state && !state->done && state->client) state->client->Cancel(*state);
}

const HttpResponse& HttpTransfer::Response() const {
    // An empty handle answers with this shared Cancelled response, so the returned reference is
    // valid even without a transfer.
    static const HttpResponse none = [] {
        HttpResponse response;
        response.Error = HttpError::Cancelled;
        response.ErrorMessage = "no transfer";
        return response;
    }();
    return state ? state->response : none;
}

HttpResponse HttpTransfer::TakeResponse() {
    if (!state) return Response();
    // Moves the response out of the shared state, so take it once and after the transfer is done;
    // Response() then shows only what the move left.
    return std::move(state->response);
}

engine::WaitUntil HttpTransfer::UntilDone() const {
    // The condition holds the state itself, not the HttpTransfer, so it may outlive the handle.
    // Destroying the handle cancels the transfer, which sets done and ends the wait.
    return engine::WaitUntil([transfer = state] { return !transfer || transfer->done; });
}

}  // namespace platform
