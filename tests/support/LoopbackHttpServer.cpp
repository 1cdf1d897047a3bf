/*
 * Runs a real HTTP or HTTPS server on a loopback port, which records the requests that reach its
 * handlers and answers them from replies scripted by method and path. Clients of the plain server
 * connect to a byte-passing recorder in front of it, which notes the header lines and adds a tag;
 * the handler trades that tag for the lines. Routes, requests, holds and noted lines are shared
 * between threads under one mutex, and one condition variable wakes waiting replies. Shutdown has
 * a fixed order: end the waits, destroy the recorder, stop the server, join its thread.
 */
#include "fixtures/LoopbackHttpServer.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <initializer_list>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace tests {

namespace {

// The sizes are compared first because std::equal reads as many characters of b as a has. The
// casts matter too: tolower is undefined for a negative char.
bool NamesEqual(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

bool NamedAmong(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::any_of(names.begin(), names.end(), [name](std::string_view other) { return NamesEqual(name, other); });
}

// The first match wins, whatever its case. A missing name and an empty value both give an empty
// string; HasHeader tells them apart.
template <class Pairs>
std::string FindValue(const Pairs& pairs, std::string_view name) {
    for (const auto& [key, value] : pairs)
        if (NamesEqual(key, name)) return value;
    return {};
}

// A decoder of its own, so that the client's encoder is checked against an independent reading.
std::string FormDecode(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A '%' without two hex digits after it is kept as it stands, so "100%" decodes to itself.
        if (text[i] == '+') {
            out.push_back(' ');
        } else if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
                   std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            // For "%2B" the digits are read in base 16 as 43, which is '+'. Skipping both digits
            // keeps that plus from being read again as a space.
            out.push_back(static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16)));
            i += 2;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

// Splits before decoding, so an escaped '&' or '=' stays inside its value. Order and duplicates
// are kept: "a=1&b&a=2" gives (a, 1), (b, empty), (a, 2).
TextPairs ParseForm(std::string_view body) {
    TextPairs fields;
    while (!body.empty()) {
        auto amp = body.find('&');
        auto pair = body.substr(0, amp);
        auto eq = pair.find('=');
        std::string value = eq == std::string_view::npos ? "" : FormDecode(pair.substr(eq + 1));
        fields.emplace_back(FormDecode(pair.substr(0, eq)), std::move(value));
        if (amp == std::string_view::npos) break;
        body.remove_prefix(amp + 1);
    }
    return fields;
}

std::string Gzip(const std::string& data) {
    z_stream stream{};
    // 15 is the largest window, and adding 16 makes zlib write a gzip header and trailer instead
    // of its own.
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("gzip: deflateInit2 failed");
    // deflateBound gives the most the output can need, so one deflate call with Z_FINISH is enough
    // and a result other than Z_STREAM_END is an error.
    std::string out(deflateBound(&stream, static_cast<uLong>(data.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    int result = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    if (result != Z_STREAM_END) throw std::runtime_error("gzip: deflate failed");
    return out;
}

// A certificate signed by its own key, for a server that a test's client trusts or must refuse.
struct SelfSignedCertificate {
    EVP_PKEY* key = nullptr;
    X509* cert = nullptr;

    explicit SelfSignedCertificate(const LoopbackHttpServer::TlsSetup& tls) {
        key = EVP_EC_gen("P-256");
        cert = X509_new();
        if (!key || !cert) throw std::runtime_error("certificate: out of memory");
        // The stored number 2 means X.509 version 3, the version that may carry extensions such as
        // the alternative name below.
        X509_set_version(cert, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        // Valid from a minute ago until a day ahead, so a clock that is a few seconds behind does
        // not find the certificate not yet valid.
        X509_gmtime_adj(X509_getm_notBefore(cert), -60);
        X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
        X509_set_pubkey(cert, key);
        X509_NAME* name = X509_get_subject_name(cert);
        const auto* commonName = reinterpret_cast<const unsigned char*>("loopback");
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, commonName, -1, -1, 0);
        // Issuer and subject are the same name, which together with signing by its own key makes
        // the certificate self-signed.
        X509_set_issuer_name(cert, name);
        X509V3_CTX context;
        X509V3_set_ctx_nodb(&context);
        X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
        X509_EXTENSION* altName =
            X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, tls.SubjectAltName.c_str());
        if (!altName) throw std::runtime_error("certificate: bad subject alternative name " + tls.SubjectAltName);
        // The certificate takes a copy of the extension, so this one is still ours to free.
        X509_add_ext(cert, altName, -1);
        X509_EXTENSION_free(altName);
        // Signing comes after every field and extension is set, because the signature covers them
        // all.
        if (X509_sign(cert, key, EVP_sha256()) == 0) throw std::runtime_error("certificate: signing failed");
        // The PEM copy holds the certificate without its key, which is what a client needs in
        // order to trust this server.
        if (!tls.CertificateFile.empty()) {
            FILE* file = std::fopen(tls.CertificateFile.c_str(), "wb");
            if (!file) throw std::runtime_error("certificate: cannot write " + tls.CertificateFile);
            PEM_write_X509(file, cert);
            std::fclose(file);
        }
    }
    ~SelfSignedCertificate() {
        X509_free(cert);
        EVP_PKEY_free(key);
    }
};

// The header that ties a request the server parsed to the header lines the recorder saw arrive.
constexpr const char* kArrivalHeader = "X-Loopback-Arrival";

// Names found among the parsed headers that the client did not send: the connection's addresses,
// which httplib adds, and the recorder's tag.
bool IsPseudoHeader(const std::string& name) {
    return name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" || name == "LOCAL_PORT" ||
           NamesEqual(name, kArrivalHeader);
}

// One send may take only part of the data, so it loops until all is gone. MSG_NOSIGNAL turns a
// closed peer into a false return; without it SIGPIPE would end the test process.
bool SendAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t sent = ::send(fd, data, size, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        if (sent <= 0) return false;
        data += sent;
        size -= static_cast<std::size_t>(sent);
    }
    return true;
}

std::string Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return std::string(text);
}

// Sits in front of the HTTP server on the port that clients use and passes the bytes both ways as
// they come. On the way in it writes down each request's header lines in the order they arrived,
// which the server's own parsing (a map sorted by name) loses, and tags the request with a header
// that names them. A chunked body, or bytes that are no request, end the recording on their
// connection: what follows passes as it is.
class ArrivalRecorder {
public:
    ArrivalRecorder(int serverPort, std::mutex& mutex) : serverPort(serverPort), mutex(mutex) {
        // Binding to port 0 lets the system choose a free port, and getsockname then reads back
        // which one. The accept thread starts last, once the listener and the port are set.
        listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address = Loopback(0);
        socklen_t length = sizeof(address);
        if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
            ::listen(listener, 64) != 0 || ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("loopback server: the header recorder has no port");
        port = ntohs(address.sin_port);
        acceptor = std::thread([this] { Accept(); });
    }
    ~ArrivalRecorder() {
        ::shutdown(listener, SHUT_RDWR);
        // The shutdown wakes the blocked accept. After the join nothing adds to the connections,
        // so the loop below can walk them without a lock.
        if (acceptor.joinable()) acceptor.join();
        ::close(listener);
        for (auto& connection : connections) {
            ::shutdown(connection->client, SHUT_RDWR);
            ::shutdown(connection->server, SHUT_RDWR);
            // Both threads are joined before the sockets are closed; otherwise a thread could use
            // a descriptor number that the system had already given to something else.
            if (connection->up.joinable()) connection->up.join();
            if (connection->down.joinable()) connection->down.join();
            ::close(connection->client);
            ::close(connection->server);
        }
    }

    int Port() const { return port; }
    // The header lines of the request tagged `tag`, in arrival order; called with the mutex held.
    TextPairs Take(const std::string& tag) {
        // Taking removes the entry, so a tag yields its lines once; an unknown tag yields none.
        auto it = arrivals.find(tag);
        if (it == arrivals.end()) return {};
        TextPairs lines = std::move(it->second);
        arrivals.erase(it);
        return lines;
    }

private:
    // One client socket, its own socket to the server, and a thread for each direction. The
    // threads only shut the sockets down; a finished connection stays listed until the recorder's
    // destructor closes them.
    struct Connection {
        int client = -1;
        int server = -1;
        std::thread up;
        std::thread down;
    };

    static sockaddr_in Loopback(int port) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return address;
    }

    void Accept() {
        for (;;) {
            const int client = ::accept(listener, nullptr, nullptr);
            if (client < 0) {
                if (errno == EINTR) continue;
                return;  // the listener was shut down
            }
            const int server = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in address = Loopback(serverPort);
            // When the server cannot be reached, this client alone is dropped and accepting goes
            // on.
            if (server < 0 || ::connect(server, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
                ::close(client);
                if (server >= 0) ::close(server);
                continue;
            }
            // The threads keep a plain pointer to the connection. It lives on the heap, so the
            // pointer holds when the vector grows and moves its elements.
            auto connection = std::make_unique<Connection>();
            connection->client = client;
            connection->server = server;
            Connection* c = connection.get();
            c->up = std::thread([this, c] { PassRequests(*c); });
            c->down = std::thread([c] { PassReplies(*c); });
            connections.push_back(std::move(connection));
        }
    }

    // Replies pass as they are; when the server closes, so does the client's connection.
    static void PassReplies(const Connection& c) {
        char chunk[16384];
        for (;;) {
            const ssize_t read = ::recv(c.server, chunk, sizeof(chunk), 0);
            if (read < 0 && errno == EINTR) continue;
            // A closed server, a failed read or a client that takes no more bytes ends the loop.
            // The shutdown that follows also wakes PassRequests from its recv on the client's
            // socket.
            if (read <= 0 || !SendAll(c.client, chunk, static_cast<std::size_t>(read))) break;
        }
        ::shutdown(c.client, SHUT_RDWR);
    }

    void PassRequests(const Connection& c) {
        // These three carry the parse from one read to the next, since a head or a body may be
        // split anywhere between reads.
        std::string pending;
        std::size_t bodyLeft = 0;
        bool recording = true;
        char chunk[16384];
        for (;;) {
            const ssize_t read = ::recv(c.client, chunk, sizeof(chunk), 0);
            if (read < 0 && errno == EINTR) continue;
            if (read <= 0) break;
            pending.append(chunk, static_cast<std::size_t>(read));
            // After the loop only the sending side towards the server is shut, so the server sees
            // the end of the input while its reply can still come back.
            if (!Forward(c.server, pending, bodyLeft, recording)) break;
        }
        ::shutdown(c.server, SHUT_WR);
    }

    // Sends on what can be sent: whole heads (tagged, their lines written down) and body bytes.
    bool Forward(int server, std::string& pending, std::size_t& bodyLeft, bool& recording) {
        // Loops because one read may hold several requests, or the end of a body and the next
        // head. False means that the server no longer takes bytes; true means that more input is
        // needed.
        for (;;) {
            if (!recording || bodyLeft > 0) {
                // With 10 body bytes left and 14 pending, 10 are sent and the other 4 are kept as
                // the start of the next head.
                const std::size_t size = recording ? std::min(bodyLeft, pending.size()) : pending.size();
                if (!SendAll(server, pending.data(), size)) return false;
                pending.erase(0, size);
                if (recording) bodyLeft -= size;
                if (pending.empty() || !recording) return true;
                continue;
            }
            if (pending.empty()) return true;
            // Bytes that do not start a request head (a TLS hello, say) pass on for the server to refuse.
            if (!std::isupper(static_cast<unsigned char>(pending.front())) || pending.size() > kMaxHead) {
                // Nothing sets this back to true, so the rest of the connection passes unread and
                // untagged.
                recording = false;
                continue;
            }
            const std::size_t end = pending.find("\r\n\r\n");
            // The head is not complete yet: it stays in pending, and none of it is sent until its
            // blank line arrives.
            if (end == std::string::npos) return true;
            // For "GET / HTTP/1.1", "Host: a" and the blank line, end is 23: the head keeps 25
            // bytes, 27 leave pending, and the blank line is left off so that the tag can follow
            // the last header.
            std::string head = pending.substr(0, end + 2);  // up to the last header line's end
            pending.erase(0, end + 4);
            TextPairs lines;
            bool chunked = false;
            // Starts after the request line, at 16 in that example. The head ends in a line break,
            // so the search for the next one succeeds for each line.
            for (std::size_t at = head.find("\r\n") + 2; at < head.size();) {
                const std::size_t next = head.find("\r\n", at);
                const std::string_view line(head.data() + at, next - at);
                const std::size_t colon = line.find(':');
                if (colon != std::string_view::npos) {
                    std::string name(line.substr(0, colon));
                    std::string value = Trimmed(line.substr(colon + 1));
                    // bodyLeft is 0 here, and from_chars leaves it at 0 when the value does not
                    // start with a number.
                    if (NamesEqual(name, "Content-Length")) std::from_chars(value.data(), value.data() + value.size(), bodyLeft);
                    if (NamesEqual(name, "Transfer-Encoding") && value.find("chunked") != std::string::npos) chunked = true;
                    lines.emplace_back(std::move(name), std::move(value));
                }
                at = next + 2;
            }
            std::string tag;
            {
                // The lines are stored before the head is sent on, so they are there by the time
                // the server's handler asks for them.
                std::lock_guard lock(mutex);
                tag = std::to_string(++tags);
                arrivals[tag] = std::move(lines);
            }
            head += std::string(kArrivalHeader) + ": " + tag + "\r\n\r\n";
            if (!SendAll(server, head.data(), head.size())) return false;
            // A chunked body gives no length in its head, so there is no telling where the next
            // request starts without parsing the chunks.
            if (chunked) recording = false;
        }
    }

    // Bounds the wait for a blank line: when more than 65,536 bytes are pending where a head
    // should start, the connection goes over to plain passing.
    static constexpr std::size_t kMaxHead = 64 * 1024;

    int serverPort;
    // Belongs to the server, whose handlers hold it when they call Take; it must outlive this
    // recorder.
    std::mutex& mutex;
    int listener = -1;
    int port = 0;
    std::thread acceptor;
    std::vector<std::unique_ptr<Connection>> connections;  // touched by the acceptor, then by the destructor
    std::map<std::string, TextPairs> arrivals;
    // Counts over all connections, under the mutex, so no two requests share a tag.
    int64_t tags = 0;
};

}  // namespace

std::string RecordedRequest::Header(std::string_view name) const { return FindValue(Headers, name); }

bool RecordedRequest::HasHeader(std::string_view name) const {
    return std::any_of(Headers.begin(), Headers.end(), [name](const auto& h) { return NamesEqual(h.first, name); });
}

// Unlike header names, field names must match in case. The first of several wins, and a missing
// field reads the same as an empty one.
std::string RecordedRequest::Field(std::string_view name) const {
    for (const auto& [key, value] : FormFields)
        if (key == name) return value;
    return {};
}

// The pointer leads into this request's own Parts, so the request must outlive it. LastRequest
// returns a copy: keep that copy in a variable before asking it for a part.
const RecordedPart* RecordedRequest::Part(std::string_view name) const {
    for (const auto& part : Parts)
        if (part.Name == name) return &part;
    return nullptr;
}

struct LoopbackHttpServer::Impl {
    std::unique_ptr<httplib::Server> server;
    bool tls = false;
    std::thread thread;
    int port = 0;
    std::unique_ptr<ArrivalRecorder> recorder;

    mutable std::mutex mutex;
    // Wakes delayed and held replies alike; each checks its own condition again, so a wake meant
    // for the other does no harm.
    std::condition_variable stopped;
    bool stopping = false;
    struct Route {
        std::vector<ScriptedReply> replies;
        // How many requests this route has answered, which selects the next reply.
        std::size_t used = 0;
    };
    std::map<std::pair<std::string, std::string>, Route> routes;
    std::string forwardUnscripted;
    std::vector<RecordedRequest> requests;
    // Each release ends the holds taken before it.
    std::size_t releases = 0;
    std::size_t held = 0;

    RecordedRequest Record(const httplib::Request& req) {
        RecordedRequest record;
        record.Method = req.method;
        record.Path = req.path;
        // Query keeps the text as it was sent, while QueryParams holds what httplib decoded,
        // sorted by name.
        if (auto q = req.target.find('?'); q != std::string::npos) record.Query = req.target.substr(q + 1);
        for (const auto& [key, value] : req.params) record.QueryParams.emplace_back(key, value);
        if (req.has_header(kArrivalHeader)) {
            // The recorder goes away under the mutex when the server stops, so look at it only holding it.
            std::lock_guard lock(mutex);
            if (recorder) {
                record.Headers = recorder->Take(req.get_header_value(kArrivalHeader));
                return record;
            }
        }
        // Reached without a tag or a recorder, as on a TLS server or after a chunked body. These
        // headers come in httplib's order, sorted by name, not in arrival order.
        for (const auto& [name, value] : req.headers)
            if (!IsPseudoHeader(name)) record.Headers.emplace_back(name, value);
        return record;
    }

    void ReadBody(const httplib::Request& req, const httplib::ContentReader* reader, RecordedRequest& record) {
        // The GET route has no reader, as httplib has read the body by then. For the other methods
        // the body is still unread and must be pulled through the reader.
        if (!reader) {
            record.Body = req.body;
        } else if (req.is_multipart_form_data()) {
            (*reader)(
                [&](const httplib::MultipartFormData& part) {
                    // Called at the start of each part. Data begins empty, and the second callback
                    // appends to the newest part, perhaps in several pieces.
                    record.Parts.push_back({part.name, {}, part.filename, part.content_type});
                    return true;
                },
                [&](const char* data, std::size_t length) {
                    if (!record.Parts.empty()) record.Parts.back().Data.append(data, length);
                    return true;
                });
        } else {
            (*reader)([&](const char* data, std::size_t length) {
                record.Body.append(data, length);
                return true;
            });
        }
        // Comes last because it parses the body that was just read.
        if (req.get_header_value("Content-Type").starts_with("application/x-www-form-urlencoded"))
            record.FormFields = ParseForm(record.Body);
    }

    // Waits in the server's thread; the server's end cuts it short.
    void Wait(double seconds) {
        std::unique_lock lock(mutex);
        // Waiting gives up the mutex, so other requests go on meanwhile. A release of held replies
        // wakes this too, but the condition sends it back to wait out its time.
        stopped.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return stopping; });
    }

    // Holds the reply in the server's thread until the next release; the server's end cuts it short.
    void Hold() {
        std::unique_lock lock(mutex);
        // Remembers the count instead of a flag: a hold taken at 3 ends when a release makes it 4,
        // while a hold taken after that waits for 5.
        const std::size_t release = releases;
        ++held;
        stopped.wait(lock, [&] { return stopping || releases != release; });
        --held;
    }

    // The reply due for this request; 404 when the route is not scripted, unless those go on.
    ScriptedReply NextReply(const std::string& method, const std::string& path) {
        // Reads and advances the routes, so the caller holds the mutex. The path is matched
        // exactly and without its query.
        auto it = routes.find({method, path});
        if (it == routes.end() || it->second.replies.empty()) {
            ScriptedReply missing;
            if (!forwardUnscripted.empty()) {
                missing.ForwardTo = forwardUnscripted;
                return missing;
            }
            missing.Status = 404;
            missing.Body = "no scripted reply for " + method + " " + path;
            return missing;
        }
        auto& route = it->second;
        // The last reply repeats: with two replies, the first three requests get indexes 0, 1 and
        // 1.
        std::size_t index = std::min(route.used, route.replies.size() - 1);
        ++route.used;
        return route.replies[index];
    }

    // The request sent on to `reply.ForwardTo` as it came; its reply fills `reply`. A failure to reach that
    // server is a 502 saying so.
    static void ForwardUpstream(const httplib::Request& req, const RecordedRequest& record, ScriptedReply& reply) {
        httplib::Client upstream(reply.ForwardTo);
        upstream.set_read_timeout(60, 0);
        // The body stays compressed as it came, to match the Content-Encoding header that is
        // passed on with it.
        upstream.set_decompress(false);
        httplib::Headers headers;
        for (const auto& [name, value] : record.Headers) {
            // The body is sent whole, with its type; the connection is this forwarder's own.
            if (!NamedAmong(name, {"Host", "Content-Length", "Content-Type", "Connection", "Transfer-Encoding", "Expect"}))
                headers.emplace(name, value);
        }
        const std::string target = req.path + (record.Query.empty() ? "" : "?" + record.Query);
        const std::string contentType = req.get_header_value("Content-Type");
        // Set ahead of the checks, so that both early returns below carry it.
        reply.Status = 502;
        if ((req.method != "GET" && req.method != "POST") || !record.Parts.empty()) {
            reply.Body = "only GET and a POST that is not multipart are forwarded";
            return;
        }
        httplib::Result result = req.method == "GET"
                                     ? upstream.Get(target.c_str(), headers)
                                     : upstream.Post(target.c_str(), headers, record.Body, contentType.c_str());
        if (!result) {
            reply.Body = "the forwarded request got no reply";
            return;
        }
        reply.Status = result->status;
        reply.Body = result->body;
        reply.ContentType = result->get_header_value("Content-Type");
        // Headers scripted on this reply give way to those of the upstream server. The ones left
        // out below describe the upstream connection or are set again for this reply.
        reply.Headers.clear();
        for (const auto& [name, value] : result->headers)
            if (!NamedAmong(name, {"Content-Length", "Content-Type", "Connection", "Keep-Alive", "Transfer-Encoding"}))
                reply.Headers.emplace_back(name, value);
    }

    void Handle(const httplib::Request& req, httplib::Response& res, const httplib::ContentReader* reader) {
        RecordedRequest record = Record(req);
        ReadBody(req, reader, record);
        ScriptedReply reply;
        {
            std::unique_lock lock(mutex);
            // Recorded before any reply is sent, so a test that has its reply finds the request in
            // Requests. The lock ends with this block, as forwarding and waiting can take long.
            requests.push_back(record);
            reply = NextReply(req.method, req.path);
        }
        if (!reply.ForwardTo.empty()) {
            ForwardUpstream(req, record, reply);
            // Runs after a failed forward too, and then sees the 502 and its message.
            if (reply.AlterForwarded) reply.AlterForwarded(reply);
        }
        // The delay is counted from the release when a reply is both held and delayed.
        if (reply.Held) Hold();
        if (reply.DelaySeconds > 0) Wait(reply.DelaySeconds);
        res.status = reply.Status;
        for (const auto& [name, value] : reply.Headers) res.set_header(name, value);
        std::string body = reply.Gzip ? Gzip(reply.Body) : reply.Body;
        if (reply.Gzip) res.set_header("Content-Encoding", "gzip");
        // A cut needs something to cut: an empty body would take the branch below and arrive as a
        // complete reply.
        if (reply.DropConnection && body.empty()) body = "a body that never arrives whole";
        if (body.empty()) {
            res.set_content("", reply.ContentType);
            return;
        }
        // A provider with a length is sent as it is: the server adds no compression of its own.
        const std::size_t size = body.size();
        // The size is read beforehand because the lambda moves the body away, and the arguments of
        // a call are evaluated in no fixed order.
        res.set_content_provider(size, reply.ContentType,
                                 [this, body = std::move(body), reply](std::size_t offset, std::size_t length,
                                                                       httplib::DataSink& sink) {
                                     std::size_t half = body.size() / 2;
                                     if (reply.DropConnection) {
                                         // The headers promise the full size, so for a 10-byte
                                         // body the client gets 5 bytes and then a closed
                                         // connection.
                                         sink.write(body.data(), half);
                                         return false;
                                     }
                                     // After the pause httplib calls again with offset equal to
                                     // half, and the rest goes out below. Without the check on
                                     // half, a one-byte body would send nothing and pause at
                                     // offset 0 again and again.
                                     if (offset == 0 && reply.PauseHalfwaySeconds > 0 && half > 0) {
                                         sink.write(body.data(), half);
                                         Wait(reply.PauseHalfwaySeconds);
                                         return true;
                                     }
                                     sink.write(body.data() + offset, length);
                                     return true;
                                 });
    }
};

LoopbackHttpServer::LoopbackHttpServer() : impl(std::make_unique<Impl>()) {
    impl->server = std::make_unique<httplib::Server>();
    Start();
}

LoopbackHttpServer::LoopbackHttpServer(const TlsSetup& tls) : impl(std::make_unique<Impl>()) {
    // Needed only while the server is being constructed: the TLS context takes its own references
    // to the certificate and the key.
    SelfSignedCertificate certificate(tls);
    impl->server = std::make_unique<httplib::SSLServer>(certificate.cert, certificate.key);
    if (!impl->server->is_valid()) throw std::runtime_error("loopback server: TLS set-up failed");
    impl->tls = true;
    Start();
}

void LoopbackHttpServer::Start() {
    auto& server = *impl->server;
    Impl* self = impl.get();
    // The pattern matches every path, so Handle alone decides between a scripted reply, a forward
    // and a 404.
    server.Get(".*", [self](const httplib::Request& req, httplib::Response& res) { self->Handle(req, res, nullptr); });
    auto withBody = [self](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& reader) {
        self->Handle(req, res, &reader);
    };
    server.Post(".*", withBody);
    server.Put(".*", withBody);
    server.Delete(".*", withBody);
    // The socket listens once bound, so clients may connect before the accept loop runs.
    impl->port = server.bind_to_any_port("127.0.0.1");
    if (impl->port <= 0) throw std::runtime_error("loopback server: no free port");
    impl->thread = std::thread([self] { self->server->listen_after_bind(); });
    // A stop before the accept loop runs would be missed, and the loop would never end.
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!server.is_running()) {
        if (std::chrono::steady_clock::now() > giveUp) throw std::runtime_error("loopback server: did not start");
        std::this_thread::yield();
    }
    // Clients of a plain server talk to the recorder in front of it; a TLS server's bytes it could not read.
    if (!impl->tls) {
        // The recorder must be given the server's real port before the next line replaces it with
        // the recorder's, which is the one Port and BaseUrl report.
        impl->recorder = std::make_unique<ArrivalRecorder>(impl->port, impl->mutex);
        impl->port = impl->recorder->Port();
    }
}

LoopbackHttpServer::~LoopbackHttpServer() {
    std::unique_ptr<ArrivalRecorder> recorder;
    {
        std::lock_guard lock(impl->mutex);
        // Set under the mutex, so a reply cannot check the flag, miss this change and then sleep
        // through the notification.
        impl->stopping = true;
        recorder = std::move(impl->recorder);  // a request still being handled no longer sees it
    }
    impl->stopped.notify_all();
    // Closing the recorder's connections first ends the server's keep-alive waits at once. Its
    // threads take the mutex, so it is destroyed without holding it.
    recorder.reset();
    // The waits and the recorder's connections have ended by now, so the server's thread can
    // finish and the join returns.
    impl->server->stop();
    if (impl->thread.joinable()) impl->thread.join();
}

int LoopbackHttpServer::Port() const { return impl->port; }

std::string LoopbackHttpServer::BaseUrl() const {
    return (impl->tls ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(impl->port);
}

std::string LoopbackHttpServer::Url(std::string_view path) const { return BaseUrl() + std::string(path); }

void LoopbackHttpServer::On(std::string method, std::string path, ScriptedReply reply) {
    // A sequence of one, whose reply therefore answers every request for this route.
    OnSequence(std::move(method), std::move(path), {std::move(reply)});
}

void LoopbackHttpServer::OnSequence(std::string method, std::string path, std::vector<ScriptedReply> replies) {
    std::lock_guard lock(impl->mutex);
    // Replaces what was scripted for the route before and starts again at the first reply. An
    // empty list counts as not scripted.
    impl->routes[{std::move(method), std::move(path)}] = {std::move(replies), 0};
}

void LoopbackHttpServer::ForwardUnscripted(std::string baseUrl) {
    std::lock_guard lock(impl->mutex);
    impl->forwardUnscripted = std::move(baseUrl);
}

void LoopbackHttpServer::ServeFolder(const std::string& urlPrefix, const std::string& folder) {
    // httplib answers a GET for a file found here by itself, before the handlers, so such a
    // request is not recorded.
    if (!impl->server->set_mount_point(urlPrefix, folder))
        throw std::runtime_error("loopback server: cannot serve " + folder);
}

void LoopbackHttpServer::ReleaseHeldReplies() {
    {
        std::lock_guard lock(impl->mutex);
        // Ends only the holds already taken. To release a certain reply, a test first waits until
        // HeldCount shows it.
        ++impl->releases;
    }
    impl->stopped.notify_all();
}

std::size_t LoopbackHttpServer::HeldCount() const {
    std::lock_guard lock(impl->mutex);
    return impl->held;
}

std::vector<RecordedRequest> LoopbackHttpServer::Requests() const {
    std::lock_guard lock(impl->mutex);
    // A copy, so the caller can read it while the server's threads record more.
    return impl->requests;
}

std::size_t LoopbackHttpServer::RequestCount() const {
    std::lock_guard lock(impl->mutex);
    return impl->requests.size();
}

RecordedRequest LoopbackHttpServer::LastRequest() const {
    std::lock_guard lock(impl->mutex);
    // Gives an empty request when none was recorded, the same as a default one; RequestCount tells
    // the two apart.
    return impl->requests.empty() ? RecordedRequest{} : impl->requests.back();
}

void LoopbackHttpServer::ClearRequests() {
    std::lock_guard lock(impl->mutex);
    // Routes keep their place: a sequence goes on with its next reply after this.
    impl->requests.clear();
}

}  // namespace tests
