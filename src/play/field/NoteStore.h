#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "play/field/NoteInfo.h"

namespace Tonvale {

// Owns the records of one chart in blocks that never move, so a reference to a record stays valid for
// as long as the store lives. A whole chart file lands in one block; records added later go to further
// blocks. Records are never freed one by one: a record taken out of a chart stays here until the end.
class NoteStore {
public:
    NoteStore() = default;
    ~NoteStore() { Clear(); }
    NoteStore(NoteStore&& other) noexcept
        : blocks(std::exchange(other.blocks, {})), watchCountAtStart(other.watchCountAtStart) {}
    NoteStore& operator=(NoteStore&& other) noexcept {
        if (this != &other) {
            Clear();
            blocks = std::exchange(other.blocks, {});
            watchCountAtStart = other.watchCountAtStart;
        }
        return *this;
    }
    NoteStore(const NoteStore&) = delete;
    NoteStore& operator=(const NoteStore&) = delete;

    // Makes room for `count` more records side by side.
    void Reserve(std::size_t count) {
        if (count > 0 && (blocks.empty() || blocks.back().capacity - blocks.back().size < count)) AddBlock(count);
    }
    // Builds one record in place from NoteInfo's constructor arguments.
    template <class... Args>
    NoteInfo& Emplace(Args&&... args) {
        if (blocks.empty() || blocks.back().size == blocks.back().capacity) AddBlock(NextBlockCapacity());
        Block& block = blocks.back();
        NoteInfo* record = ::new (static_cast<void*>(block.records + block.size)) NoteInfo(std::forward<Args>(args)...);
        ++block.size;
        return *record;
    }
    // Builds `count` records side by side, each from what `make(place)` returns for its place; the record
    // is there once `make` returns. Returns the first of them. A throw from `make` keeps those built before it.
    template <class Make>
    NoteInfo* EmplaceRun(std::size_t count, Make&& make) {
        if (count == 0) return nullptr;
        Reserve(count);
        Block& block = blocks.back();
        NoteInfo* const start = block.records + block.size;
        // Counted once at the end, also when `make` throws, so that the loop keeps its count in a register.
        struct Counting {
            Block& block;
            std::size_t built = 0;
            ~Counting() { block.size += built; }
        } counting{block};
        for (; counting.built < count; ++counting.built) {
            ::new (static_cast<void*>(start + counting.built)) NoteInfo(make(start + counting.built));
        }
        return start;
    }
    std::size_t Size() const {
        std::size_t size = 0;
        for (const Block& block : blocks) size += block.size;
        return size;
    }

private:
    struct Block {
        NoteInfo* records;
        std::size_t size;
        std::size_t capacity;
    };

    // Blocks for added records grow with the chart, up to a size that wastes little when editing stops.
    std::size_t NextBlockCapacity() const {
        constexpr std::size_t smallest = 64;
        constexpr std::size_t largest = 4096;
        const std::size_t size = Size();
        return size < smallest ? smallest : size > largest ? largest : size;
    }
    void AddBlock(std::size_t capacity) {
        blocks.reserve(blocks.size() + 1);  // so that the allocation below cannot be lost
        blocks.push_back({std::allocator<NoteInfo>().allocate(capacity), 0, capacity});
    }
    void Clear() noexcept {
        // A record's end only frees its change stream. When no record anywhere was watched since this
        // store began, none of these has one, and their storage goes without a visit to each.
        const bool watched = NoteInfo::WatchCount() != watchCountAtStart;
        for (Block& block : blocks) {
            if (watched) {
                for (std::size_t i = block.size; i > 0; --i) block.records[i - 1].~NoteInfo();
            }
            std::allocator<NoteInfo>().deallocate(block.records, block.capacity);
        }
        blocks.clear();
        watchCountAtStart = NoteInfo::WatchCount();
    }

    std::vector<Block> blocks;
    uint64_t watchCountAtStart = NoteInfo::WatchCount();
};

}  // namespace Tonvale
