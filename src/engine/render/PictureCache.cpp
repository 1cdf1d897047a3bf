/*
 * Loads picture files and keeps their textures in a list ordered by use, with a map from key to
 * list entry. A load checks the file's size and write time, returns the held picture if both still
 * match, and otherwise decodes and keeps the new one. A PNG may be decoded on a worker thread: the
 * load returns a pending texture, and a frame poll fills it once the job is done. List, map and
 * byte count must change together, which Keep, Forget and Reset see to.
 */
#include "engine/render/PictureCache.h"

#include <atomic>
#include <filesystem>
#include <list>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/TextFile.h"
#include "engine/core/Host.h"
#include "engine/core/Logger.h"
#include "engine/core/WorkerThread.h"
#include "engine/render/PngPixels.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

struct HeldPicture {
    std::string key;
    uint64_t fileSize = 0;
    int64_t writeTime = 0;
    CachedPicture picture;
    std::size_t bytes = 0;
};

// What the decode thread is given and gives back. The frame reads `pixels` only once `done` is set, and
// never touches `bytes` after posting.
struct DecodeJob {
    // The decode thread works on these plain members without a lock; the flag alone hands them
    // over.
    std::vector<uint8_t> bytes;
    PicturePixels pixels;
    std::atomic<bool> done{false};
};

struct Waiting {
    std::shared_ptr<DecodeJob> job;
    // Weak, so that a texture dropped by the cache and by all who showed it is not kept alive for
    // pixels nobody needs.
    std::weak_ptr<Texture> texture;
    std::string key;
    std::string name;
};

struct CacheState {
    // Empty means the default for the screen's scale; a capacity set to 0 is a value of its own.
    std::optional<std::size_t> capacity;
    std::size_t held = 0;
    // Most recently used first.
    std::list<HeldPicture> order;
    // List iterators stay valid while other entries come, go or move, so the map can hold them.
    std::unordered_map<std::string, std::list<HeldPicture>::iterator> index;
    std::vector<Waiting> waiting;
    Subscription poll;
    int64_t decodes = 0;
    bool offFrame = false;
};

CacheState& Cache() {
    static CacheState state;
    return state;
}

WorkerThread& PictureDecodeThread() {
    static WorkerThread thread;
    return thread;
}

void Forget(std::unordered_map<std::string, std::list<HeldPicture>::iterator>::iterator at) {
    auto& cache = Cache();
    // The bytes are read, and the list entry erased, while the map still holds the iterator to it.
    cache.held -= at->second->bytes;
    cache.order.erase(at->second);
    cache.index.erase(at);
}

// Drops the least recently used until `room` more bytes fit.
void MakeRoom(std::size_t room) {
    auto& cache = Cache();
    // In the loop, room is compared with the capacity first, so that the unsigned subtraction
    // cannot wrap. With a capacity of 64 MB, 60 held and 8 wanted, entries go from the back until
    // at most 56 remain.
    const std::size_t capacity = PictureCache::Capacity();
    while (!cache.order.empty() && (room > capacity || cache.held > capacity - room)) Forget(cache.index.find(cache.order.back().key));
}

void Keep(HeldPicture held) {
    auto& cache = Cache();
    // Kept out before MakeRoom, which would empty the whole cache for a picture that cannot fit
    // anyway.
    if (held.bytes > PictureCache::Capacity()) return;
    if (auto old = cache.index.find(held.key); old != cache.index.end()) Forget(old);
    MakeRoom(held.bytes);
    cache.held += held.bytes;
    cache.order.push_front(std::move(held));
    // The key is read from the list, since `held` has been moved from.
    cache.index[cache.order.front().key] = cache.order.begin();
}

// At the start of each frame, once a decode has been posted: the pixels of every finished decode given to its texture. A picture that
// did not decode keeps drawing nothing and is dropped from the cache, so that a later load tries again.
void TakeFinishedDecodes() {
    auto& cache = Cache();
    // Finished entries leave the waiting list before any texture is filled or error logged, so the
    // work below runs on a list of its own.
    std::vector<Waiting> finished;
    std::erase_if(cache.waiting, [&](Waiting& waiting) {
        // Acquire pairs with the release store on the decode thread; without it the pixels might
        // not yet be visible here although the flag is.
        if (!waiting.job->done.load(std::memory_order_acquire)) return false;
        finished.push_back(std::move(waiting));
        return true;
    });
    for (auto& waiting : finished) {
        const std::shared_ptr<Texture> texture = waiting.texture.lock();
        PicturePixels& pixels = waiting.job->pixels;
        if (pixels.error.empty() && texture && texture->Fill(std::move(pixels.rgba))) continue;
        if (!pixels.error.empty()) Logger::Error("texture \"" + waiting.name + "\": " + pixels.error);
        // The key may by now hold a newer picture, decoded after the file changed, so the entry is
        // dropped only if it still has this texture.
        if (auto held = cache.index.find(waiting.key); held != cache.index.end() && held->second->picture.texture == texture) Forget(held);
    }
}

std::string KeyOf(const std::string& path, float scale) { return path + '@' + std::to_string(scale); }

// A PNG's texture, pending while the decode thread decodes it; null when its header does not read.
std::shared_ptr<Texture> DecodeOffFrame(std::vector<uint8_t> bytes, const std::string& key, const std::string& name) {
    const std::optional<PictureHeader> header = ReadPictureHeader(bytes);
    auto texture = header ? Texture::Pending(static_cast<int32_t>(header->width), static_cast<int32_t>(header->height), name) : nullptr;
    if (!texture) {
        // The decoder tells why, on the frame.
        return Texture::Decode(bytes, name);
    }
    // Shared by the waiting entry and the posted work, so a Reset in between leaves the thread a
    // job to finish; its result then goes unread.
    auto job = std::make_shared<DecodeJob>();
    job->bytes = std::move(bytes);
    auto& cache = Cache();
    cache.waiting.push_back({job, texture, key, name});
    // One poll serves all decodes and stays until Reset, even while nothing waits.
    if (!cache.poll.IsActive()) cache.poll = Host::AddFramePoll(TakeFinishedDecodes);
    PictureDecodeThread().Post([job] {
        job->pixels = DecodePngPixels(job->bytes);
        // Frees the compressed file as soon as it is decoded. This must precede the store to
        // `done`, after which the thread leaves the job alone.
        job->bytes = {};
        job->done.store(true, std::memory_order_release);
    });
    return texture;
}

std::optional<CachedPicture> Decode(const fs::path& path, float scale, const std::string& key, const std::string& name) {
    auto bytes = ReadBinaryFile(path.string());
    if (!bytes) {
        Logger::Warning("content file unreadable: " + path.string());
        return std::nullopt;
    }
    // Counted before the outcome is known, so a file that is read but fails to decode counts too.
    ++Cache().decodes;
    CachedPicture picture;
    if (path.extension() == ".svg") {
        const auto header = VectorPicture::ReadHeader(*bytes);
        // A drawing 50 wide at scale 1.25 needs 62.5 pixels, gets 63, and so has a note of 63 / 50
        // = 1.26.
        picture.texture = VectorPicture::Render(*bytes, scale, name);
        // The texture's own scale: the renderer rounds its size up to whole pixels.
        if (header && picture.texture)
            picture.note = RenderedPictureNote{static_cast<float>(picture.texture->Width()) / header->width, header->slice};
    } else {
        // Note and header are read first, because the off-frame branch moves the bytes away.
        picture.note = VectorPicture::ReadNote(*bytes);
        const auto header = ReadPictureHeader(*bytes);
        if (Cache().offFrame && header && header->format == PictureFormat::Png)
            picture.texture = DecodeOffFrame(std::move(*bytes), key, name);
        else
            picture.texture = Texture::Decode(*bytes, name);
    }
    if (!picture.texture) return std::nullopt;
    return picture;
}

}  // namespace

std::optional<CachedPicture> PictureCache::Load(const std::string& path, float scale, const std::string& name) {
    auto& cache = Cache();
    const fs::path file(path);
    // A PNG or JPEG is the same at every scale.
    if (file.extension() != ".svg") scale = 0.0f;
    const std::string key = KeyOf(path, scale);
    std::error_code error;
    const uint64_t size = fs::file_size(file, error);
    const int64_t written = error ? 0 : static_cast<int64_t>(fs::last_write_time(file, error).time_since_epoch().count());
    // Covers both queries: a failing last_write_time sets the same error code.
    if (error) {
        Logger::Warning("content file unreadable: " + path);
        return std::nullopt;
    }
    if (auto held = cache.index.find(key); held != cache.index.end()) {
        if (held->second->fileSize == size && held->second->writeTime == written) {
            // Moves the entry to the front without copying it, and the iterator in the map stays
            // valid. A picture still pending is returned the same way, so it is not decoded twice.
            cache.order.splice(cache.order.begin(), cache.order, held->second);
            return held->second->picture;
        }
        Forget(held);
    }
    auto picture = Decode(file, scale, key, name);
    if (!picture) return std::nullopt;
    const auto& texture = *picture->texture;
    // Four bytes a pixel, from the texture's size: 256 x 256 counts as 262144. A pending texture
    // takes its full share before its pixels arrive.
    Keep({key, size, written, *picture, static_cast<std::size_t>(texture.Width()) * static_cast<std::size_t>(texture.Height()) * 4});
    return picture;
}

void PictureCache::SetCapacity(std::size_t bytes) {
    Cache().capacity = bytes;
    // A smaller capacity drops pictures at once, not at the next load.
    MakeRoom(0);
}

std::size_t PictureCache::Capacity() {
    if (const auto& set = Cache().capacity) return *set;
    const float scale = VectorPicture::RenderedScaleFor(VectorPicture::Scale());
    // The pixel count grows with the square of the scale: at 1.5 the default of 64 MB becomes 144
    // MB.
    return static_cast<std::size_t>(static_cast<double>(CapacityAtScale1) * scale * scale);
}
std::size_t PictureCache::HeldBytes() { return Cache().held; }
int32_t PictureCache::HeldCount() { return static_cast<int32_t>(Cache().order.size()); }
int64_t PictureCache::DecodeCount() { return Cache().decodes; }
int32_t PictureCache::PendingCount() { return static_cast<int32_t>(Cache().waiting.size()); }

void PictureCache::SetDecodeOffFrame(bool offFrame) { Cache().offFrame = offFrame; }
bool PictureCache::DecodesOffFrame() { return Cache().offFrame; }

void PictureCache::Reset() {
    auto& cache = Cache();
    // The next off-frame decode finds the poll inactive and adds it again.
    cache.poll.Dispose();
    cache.waiting.clear();
    cache.order.clear();
    cache.index.clear();
    cache.held = 0;
    cache.decodes = 0;
    cache.capacity.reset();
    cache.offFrame = false;
}

}  // namespace engine
