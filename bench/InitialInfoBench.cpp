#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "InitialInfoDocument.h"
#include "models/catalogue/ChallengeRecord.h"
#include "models/catalogue/Map.h"
#include "models/catalogue/Track.h"
#include "models/items/Item.h"
#include "models/items/UserItem.h"
#include "models/json/JsonDocument.h"
#include "models/shop/Product.h"
#include "net/ApiGetInitialInfo.h"
#include "net/WebResponse.h"
#include "platform/Base64.h"
#include "platform/Gzip.h"
#include "platform/net/HttpResponse.h"

namespace {

namespace Models = Tonvale::Models;

constexpr std::size_t ReplyDataBytes = 5'000'000;
constexpr const char* InitialInfoUrl = "https://api.tonvale.example/api/initialinfo";

// The generated reply, made once: the data text, its gzip, the Base64 of that, and the whole body. Every
// benchmark takes it before its timed loop, so whichever runs first does not time its making.
struct InitialInfoReply {
    InitialInfoReply() : data(bench::InitialInfoData(ReplyDataBytes)), body(bench::InitialInfoReplyBody(data)) {
        const auto envelope = Models::JsonDocument::Parse(body);
        if (!envelope) std::abort();
        base64 = envelope->Root().TextOr("data");
        gzip = platform::Base64::Decode(base64).Value();
        unzipped = platform::Gzip::Decompress(gzip).Value();
    }
    std::string data;
    std::string body;
    std::string base64;
    platform::Bytes gzip;
    // The data as the unzip gives it, with room after it for the parser.
    platform::Bytes unzipped;
};

const InitialInfoReply& Reply() {
    static const InitialInfoReply reply;
    return reply;
}

// The reply as the HTTP client receives it: the body in a buffer with the client's room after it.
platform::HttpResponse ReplyOf(const std::string& body) {
    platform::HttpResponse reply;
    reply.Status = 200;
    reply.BodyBuffer().reserve(body.size() + platform::HttpResponse::BodySpareBytes);
    reply.BodyBuffer().assign(body.begin(), body.end());
    return reply;
}

// The request's own reading of a read reply: every list, the profile and the server constants.
size_t ReadInitialInfo(std::shared_ptr<VodiVoza::WebResponse> response) {
    Tonvale::Api::ApiGetInitialInfo request("bench");
    request.Response = std::move(response);
    request.SetInitialinfo();
    request.SetMetadata();
    return request.Items->size() + request.UserItems->size() + request.MapRecords->size() + request.Maps->size() +
           request.Tracks->size() + request.Products->size();
}

void SetTextBytes(benchmark::State& state) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(Reply().data.size()));
    state.counters["data_MB"] = static_cast<double>(Reply().data.size()) / 1e6;
}

// The response as the request gets it: the envelope read, "data" Base64-decoded, unzipped and parsed. The
// reply's copy into its HTTP response is left out of the timing.
std::shared_ptr<VodiVoza::WebResponse> TimedResponse(benchmark::State& state) {
    state.PauseTiming();
    platform::HttpResponse reply = ReplyOf(Reply().body);
    state.ResumeTiming();
    auto response = std::make_shared<VodiVoza::WebResponse>(std::move(reply), InitialInfoUrl, true);
    if (!response->IsSucceed) std::abort();
    return response;
}

// The whole path of the reply: the response, then the tables built into their records.
void BM_InitialInfoReplyWhole(benchmark::State& state) {
    size_t rows = 0;
    for (auto _ : state) {
        rows = ReadInitialInfo(TimedResponse(state));
        benchmark::DoNotOptimize(rows);
    }
    SetTextBytes(state);
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_InitialInfoReplyWhole)->Unit(benchmark::kMillisecond);

// The response alone, no records built.
void BM_InitialInfoResponse(benchmark::State& state) {
    for (auto _ : state) {
        auto response = TimedResponse(state);
        benchmark::DoNotOptimize(response);
    }
    SetTextBytes(state);
}
BENCHMARK(BM_InitialInfoResponse)->Unit(benchmark::kMillisecond);

// The stages of the path one by one.
void BM_InitialInfoEnvelope(benchmark::State& state) {
    const std::string& body = Reply().body;
    for (auto _ : state) {
        auto envelope = Models::JsonDocument::Parse(body);
        benchmark::DoNotOptimize(envelope);
    }
}
BENCHMARK(BM_InitialInfoEnvelope)->Unit(benchmark::kMillisecond);

void BM_InitialInfoBase64(benchmark::State& state) {
    const std::string& base64 = Reply().base64;
    for (auto _ : state) {
        auto bytes = platform::Base64::Decode(base64);
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_InitialInfoBase64)->Unit(benchmark::kMillisecond);

void BM_InitialInfoGunzip(benchmark::State& state) {
    const platform::Bytes& gzip = Reply().gzip;
    for (auto _ : state) {
        auto bytes = platform::Gzip::Decompress(gzip);
        benchmark::DoNotOptimize(bytes);
    }
    SetTextBytes(state);
}
BENCHMARK(BM_InitialInfoGunzip)->Unit(benchmark::kMillisecond);

void BM_InitialInfoParse(benchmark::State& state) {
    const platform::Bytes& unzipped = Reply().unzipped;
    for (auto _ : state) {
        auto document = Models::JsonDocument::Parse(unzipped);
        if (!document) std::abort();
        benchmark::DoNotOptimize(document);
    }
    SetTextBytes(state);
}
BENCHMARK(BM_InitialInfoParse)->Unit(benchmark::kMillisecond);

void BM_InitialInfoRecords(benchmark::State& state) {
    const auto response = std::make_shared<VodiVoza::WebResponse>(ReplyOf(Reply().body), InitialInfoUrl, true);
    if (!response->IsSucceed) std::abort();
    for (auto _ : state) benchmark::DoNotOptimize(ReadInitialInfo(response));
    SetTextBytes(state);
}
BENCHMARK(BM_InitialInfoRecords)->Unit(benchmark::kMillisecond);

// Baselines: simdjson's DOM parse of the same data text, with one parser kept across parses (its buffers
// already allocated, as the product keeps its parser and documents) and with a new parser each time.
// A big reply's records are built on three threads (ApiGetInitialInfo::RowsReadAtOnce), the parses on one.
void BM_InitialInfoSimdjsonDomBaseline(benchmark::State& state) {
    const simdjson::padded_string text(Reply().data);
    simdjson::dom::parser parser;
    for (auto _ : state) {
        simdjson::dom::element root;
        if (parser.parse(text).get(root) != simdjson::SUCCESS) std::abort();
        benchmark::DoNotOptimize(root);
    }
    SetTextBytes(state);
}
BENCHMARK(BM_InitialInfoSimdjsonDomBaseline)->Unit(benchmark::kMillisecond);

void BM_InitialInfoSimdjsonDomFreshParser(benchmark::State& state) {
    const simdjson::padded_string text(Reply().data);
    for (auto _ : state) {
        simdjson::dom::parser parser;
        simdjson::dom::element root;
        if (parser.parse(text).get(root) != simdjson::SUCCESS) std::abort();
        benchmark::DoNotOptimize(root);
    }
    SetTextBytes(state);
}
BENCHMARK(BM_InitialInfoSimdjsonDomFreshParser)->Unit(benchmark::kMillisecond);

// The ratio itself, paired: each iteration times one DOM parse (its parser kept) and one whole reply
// right after each other, so a change of the machine's speed during the run slows both alike. The
// ratio is of the sums; its time is the pair's.
void BM_InitialInfoReplyToDomRatio(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const simdjson::padded_string text(Reply().data);
    simdjson::dom::parser parser;
    Clock::duration dom{};
    Clock::duration whole{};
    for (auto _ : state) {
        state.PauseTiming();
        platform::HttpResponse reply = ReplyOf(Reply().body);
        state.ResumeTiming();
        const auto start = Clock::now();
        simdjson::dom::element root;
        if (parser.parse(text).get(root) != simdjson::SUCCESS) std::abort();
        benchmark::DoNotOptimize(root);
        const auto parsed = Clock::now();
        auto response = std::make_shared<VodiVoza::WebResponse>(std::move(reply), InitialInfoUrl, true);
        if (!response->IsSucceed) std::abort();
        benchmark::DoNotOptimize(ReadInitialInfo(std::move(response)));
        const auto read = Clock::now();
        dom += parsed - start;
        whole += read - parsed;
    }
    const auto milliseconds = [&](Clock::duration total) {
        return std::chrono::duration<double, std::milli>(total).count() / static_cast<double>(state.iterations());
    };
    state.counters["dom_ms"] = milliseconds(dom);
    state.counters["whole_ms"] = milliseconds(whole);
    state.counters["ratio"] = milliseconds(whole) / milliseconds(dom);
    // The kernel simdjson chose (SIMDJSON_FORCE_IMPLEMENTATION picks another): "icelake" runs AVX-512,
    // "haswell" AVX2. The reply's own parse runs the same one.
    state.SetLabel("simdjson " + simdjson::get_active_implementation()->name());
}
BENCHMARK(BM_InitialInfoReplyToDomRatio)->Unit(benchmark::kMillisecond);

}  // namespace
