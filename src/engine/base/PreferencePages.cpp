#include "engine/base/PreferencePages.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <utility>

namespace engine::preferences {

namespace {

constexpr std::size_t maxFileBytes = std::size_t{64} << 20;
constexpr std::string_view headerMagic("SQLite format 3\0", 16);
constexpr std::size_t headerBytes = 100;
constexpr uint32_t walMagic = 0x377f0682;
constexpr std::size_t walHeaderBytes = 32;
constexpr std::size_t walFrameHeaderBytes = 24;
// The page kinds of an index b-tree, which a table WITHOUT ROWID is.
constexpr uint8_t interiorIndexPage = 2;
constexpr uint8_t leafIndexPage = 10;
constexpr uint64_t maxPayloadBytes = 1'000'000'000;

using Bytes = std::string_view;

uint32_t Big16(const char* p) {
    return static_cast<uint32_t>(static_cast<uint8_t>(p[0]) << 8 | static_cast<uint8_t>(p[1]));
}
uint32_t Big32(const char* p) { return Big16(p) << 16 | Big16(p + 2); }
uint32_t Little32(const char* p) {
    return static_cast<uint32_t>(static_cast<uint8_t>(p[0])) | static_cast<uint32_t>(static_cast<uint8_t>(p[1])) << 8 |
           static_cast<uint32_t>(static_cast<uint8_t>(p[2])) << 16 | static_cast<uint32_t>(static_cast<uint8_t>(p[3])) << 24;
}

bool IsPageSize(uint32_t size) { return size >= 512 && size <= 65536 && std::has_single_bit(size); }

std::string ReadHead(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : 0;
    std::string bytes(static_cast<std::size_t>(std::clamp<std::streamoff>(size, 0, maxFileBytes)), '\0');
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    return bytes;
}

// A SQLite varint at `at`, at most nine bytes and all within `bytes`; moves `at` past it.
std::optional<uint64_t> Varint(Bytes bytes, std::size_t& at) {
    uint64_t value = 0;
    for (int i = 0; i < 9; ++i) {
        if (at >= bytes.size()) return std::nullopt;
        const auto byte = static_cast<uint8_t>(bytes[at++]);
        if (i == 8) return value << 8 | byte;
        value = value << 7 | (byte & 0x7f);
        if ((byte & 0x80) == 0) return value;
    }
    return std::nullopt;
}

// The journal's checksum over `bytes` (a multiple of 8 long), carried on from `sums`.
void Checksum(bool bigEndian, Bytes bytes, uint32_t sums[2]) {
    for (std::size_t i = 0; i + 8 <= bytes.size(); i += 8) {
        const char* word = bytes.data() + i;
        sums[0] += (bigEndian ? Big32(word) : Little32(word)) + sums[1];
        sums[1] += (bigEndian ? Big32(word + 4) : Little32(word + 4)) + sums[0];
    }
}

// The journal's frames up to its last commit, by page number, and its page size; none for a journal whose
// header does not check.
struct Journal {
    uint32_t pageSize = 0;
    uint32_t pageCount = 0;  // the database's pages at the last commit
    std::map<uint32_t, Bytes> pages;
};

Journal ReadJournal(Bytes wal) {
    Journal journal;
    if (wal.size() < walHeaderBytes || (Big32(wal.data()) | 1) != (walMagic | 1)) return journal;
    const bool bigEndian = (Big32(wal.data()) & 1) != 0;
    const uint32_t pageSize = Big32(wal.data() + 8);
    uint32_t sums[2] = {0, 0};
    Checksum(bigEndian, wal.substr(0, 24), sums);
    if (!IsPageSize(pageSize) || sums[0] != Big32(wal.data() + 24) || sums[1] != Big32(wal.data() + 28)) return journal;
    journal.pageSize = pageSize;
    std::map<uint32_t, Bytes> uncommitted;
    for (std::size_t at = walHeaderBytes; at + walFrameHeaderBytes + pageSize <= wal.size(); at += walFrameHeaderBytes + pageSize) {
        const Bytes frame = wal.substr(at, walFrameHeaderBytes);
        const Bytes page = wal.substr(at + walFrameHeaderBytes, pageSize);
        // Frames of an earlier generation of the journal carry other salts.
        if (std::memcmp(frame.data() + 8, wal.data() + 16, 8) != 0) break;
        Checksum(bigEndian, frame.substr(0, 8), sums);
        Checksum(bigEndian, page, sums);
        if (sums[0] != Big32(frame.data() + 16) || sums[1] != Big32(frame.data() + 20)) break;
        uncommitted.insert_or_assign(Big32(frame.data()), page);
        if (const uint32_t pagesAfterCommit = Big32(frame.data() + 4); pagesAfterCommit != 0) {
            for (auto& [number, bytes] : uncommitted) journal.pages.insert_or_assign(number, bytes);
            uncommitted.clear();
            journal.pageCount = pagesAfterCommit;
        }
    }
    return journal;
}

// The pages of the file at one page size, the journal's committed frames over them; an empty view for a
// page that is missing, cut off or freed.
class PageMap {
public:
    PageMap(Bytes file, const Journal& journal, uint32_t pageSize) {
        // A page the file was cut in keeps what is left of it.
        uint32_t count = static_cast<uint32_t>((file.size() + pageSize - 1) / pageSize);
        // Every page of a database is in the file or the journal, so no count past both is believed.
        if (journal.pageSize == pageSize && journal.pageCount != 0)
            count = std::min<uint32_t>(journal.pageCount, count + static_cast<uint32_t>(journal.pages.size()));
        pages.resize(count);
        for (uint32_t n = 1; n <= count && static_cast<std::size_t>(n - 1) * pageSize < file.size(); ++n)
            pages[n - 1] = file.substr(static_cast<std::size_t>(n - 1) * pageSize, pageSize);
        if (journal.pageSize == pageSize) {
            for (const auto& [number, bytes] : journal.pages)
                if (number >= 1 && number <= count) pages[number - 1] = bytes;
        }
        const Bytes first = Page(1);
        header = first.size() >= headerBytes && first.substr(0, headerMagic.size()) == headerMagic;
        const uint32_t reserved = header ? static_cast<uint8_t>(first[20]) : 0;
        usable = pageSize > reserved + 480 ? pageSize - reserved : pageSize;
        if (header) DropFreePages();
    }

    uint32_t Count() const { return static_cast<uint32_t>(pages.size()); }
    Bytes Page(uint32_t number) const { return number >= 1 && number <= Count() ? pages[number - 1] : Bytes(); }
    uint32_t Usable() const { return usable; }
    // Whether page 1 still holds the file's header.
    bool HasHeader() const { return header; }
    // The header's text encoding; 1 is UTF-8.
    uint32_t Encoding() const { return header ? Big32(Page(1).data() + 56) : 1; }

private:
    // Freed pages may still hold rows deleted since.
    void DropFreePages() {
        std::vector<uint32_t> freed;
        uint32_t trunk = Big32(Page(1).data() + 32);
        for (uint32_t steps = 0; trunk != 0 && steps < Count(); ++steps) {
            const Bytes page = Page(trunk);
            if (page.size() < 8) break;
            freed.push_back(trunk);
            const uint32_t leaves = Big32(page.data() + 4);
            if (leaves > usable / 4 - 2) break;
            for (uint32_t i = 0; i < leaves; ++i) freed.push_back(Big32(page.data() + 8 + 4 * i));
            trunk = Big32(page.data());
        }
        for (const uint32_t number : freed)
            if (number >= 2 && number <= Count()) pages[number - 1] = {};
    }

    uint32_t usable = 0;
    bool header = false;
    std::vector<Bytes> pages;
};

// The payload of the cell at `at` on an index page: its local bytes and those of its overflow pages, all of
// which must be there.
std::optional<std::string> Payload(const PageMap& map, Bytes page, std::size_t at) {
    const Bytes cells = page.substr(0, map.Usable());
    const std::optional<uint64_t> size = Varint(cells, at);
    if (!size || *size > maxPayloadBytes || *size > static_cast<uint64_t>(map.Count()) * map.Usable()) return std::nullopt;
    const uint64_t usable = map.Usable();
    const uint64_t maxLocal = (usable - 12) * 64 / 255 - 23;
    const uint64_t minLocal = (usable - 12) * 32 / 255 - 23;
    uint64_t local = *size;
    if (*size > maxLocal) {
        const uint64_t surplus = minLocal + (*size - minLocal) % (usable - 4);
        local = surplus <= maxLocal ? surplus : minLocal;
    }
    const bool overflows = local < *size;
    if (at + local + (overflows ? 4 : 0) > cells.size()) return std::nullopt;
    std::string payload(cells.substr(at, local));
    if (!overflows) return payload;
    uint32_t next = Big32(cells.data() + at + local);
    while (payload.size() < *size) {
        const Bytes overflow = next >= 2 ? map.Page(next) : Bytes();
        if (overflow.size() < map.Usable()) return std::nullopt;
        payload.append(overflow.substr(4, std::min<uint64_t>(*size - payload.size(), usable - 4)));
        next = Big32(overflow.data());
    }
    return payload;
}

// The columns of a record, or none when its header or a value runs past its end.
std::optional<std::vector<Cell>> Columns(Bytes record) {
    std::size_t at = 0;
    const std::optional<uint64_t> headerSize = Varint(record, at);
    if (!headerSize || *headerSize > record.size() || *headerSize < at) return std::nullopt;
    std::vector<uint64_t> types;
    while (at < *headerSize) {
        const std::optional<uint64_t> type = Varint(record.substr(0, *headerSize), at);
        if (!type || *type == 10 || *type == 11) return std::nullopt;
        types.push_back(*type);
    }
    std::vector<Cell> columns;
    std::size_t body = *headerSize;
    for (const uint64_t type : types) {
        static constexpr std::size_t intBytes[] = {0, 1, 2, 3, 4, 6, 8};
        const uint64_t length = type >= 12 ? (type - 12) / 2 : type == 7 ? 8 : type <= 6 ? intBytes[type] : 0;
        if (length > record.size() - body) return std::nullopt;
        const Bytes value = record.substr(body, static_cast<std::size_t>(length));
        body += static_cast<std::size_t>(length);
        if (type == 0) {
            columns.emplace_back(std::monostate{});
        } else if (type <= 7) {
            uint64_t bits = 0;
            for (const char byte : value) bits = bits << 8 | static_cast<uint8_t>(byte);
            if (type == 7) {
                columns.emplace_back(std::bit_cast<double>(bits));
                continue;
            }
            // Sign-extended from its own width.
            const int shift = 64 - 8 * static_cast<int>(length);
            columns.emplace_back(static_cast<int64_t>(bits << shift) >> shift);
        } else if (type == 8 || type == 9) {
            columns.emplace_back(static_cast<int64_t>(type - 8));
        } else if (type % 2 == 0) {
            columns.emplace_back(Blob{std::string(value)});
        } else {
            columns.emplace_back(std::string(value));
        }
    }
    return columns;
}

// The row a record holds when it has the shape of a row of one of the store's tables.
void TakeRow(std::vector<Cell> columns, TableRows& rows, std::set<std::string>& prefsKeys, std::set<std::string>& deviceNames) {
    auto* key = columns.empty() ? nullptr : std::get_if<std::string>(&columns[0]);
    if (!key) return;
    if (columns.size() == 3) {
        const auto* type = std::get_if<int64_t>(&columns[1]);
        if (type && prefsKeys.insert(*key).second) rows.prefs.push_back({std::move(*key), *type, std::move(columns[2])});
    } else if (columns.size() == 2) {
        const bool text = std::holds_alternative<std::string>(columns[1]) || std::holds_alternative<std::monostate>(columns[1]);
        if (text && deviceNames.insert(*key).second) rows.device.push_back({std::move(*key), 0, std::move(columns[1])});
    }
}

TableRows RowsAtPageSize(Bytes file, const Journal& journal, uint32_t pageSize) {
    const PageMap map(file, journal, pageSize);
    TableRows rows;
    if (map.Encoding() != 1) return rows;
    std::set<std::string> prefsKeys, deviceNames;
    // Page 1 is the schema's own.
    for (uint32_t number = 2; number <= map.Count(); ++number) {
        const Bytes page = map.Page(number);
        if (page.size() < 12) continue;
        const auto kind = static_cast<uint8_t>(page[0]);
        if (kind != interiorIndexPage && kind != leafIndexPage) continue;
        const std::size_t header = kind == interiorIndexPage ? 12 : 8;
        const uint32_t cells = Big16(page.data() + 3);
        const std::size_t pointers = header + 2 * static_cast<std::size_t>(cells);
        if (pointers > map.Usable() || pointers > page.size()) continue;
        for (uint32_t i = 0; i < cells; ++i) {
            const std::size_t cell = Big16(page.data() + header + 2 * i);
            if (cell < pointers || cell >= map.Usable()) continue;
            // An interior cell starts with its left child's page number.
            const std::optional<std::string> payload = Payload(map, page, cell + (kind == interiorIndexPage ? 4 : 0));
            if (!payload) continue;
            if (auto columns = Columns(*payload)) TakeRow(std::move(*columns), rows, prefsKeys, deviceNames);
        }
    }
    return rows;
}

}  // namespace

TableRows ReadPages(const std::string& path) {
    const std::string file = ReadHead(path);
    const std::string wal = ReadHead(path + "-wal");
    const Journal journal = ReadJournal(wal);
    std::vector<uint32_t> sizes;
    if (file.size() >= headerBytes && Bytes(file).substr(0, headerMagic.size()) == headerMagic) {
        const uint32_t stated = Big16(file.data() + 16);
        if (IsPageSize(stated == 1 ? 65536 : stated)) sizes.push_back(stated == 1 ? 65536 : stated);
    }
    if (sizes.empty() && journal.pageSize != 0) sizes.push_back(journal.pageSize);
    if (sizes.empty()) {
        // The library's default first, which wins a tie.
        sizes.push_back(4096);
        for (uint32_t size = 512; size <= 65536; size *= 2)
            if (size != 4096) sizes.push_back(size);
    }
    TableRows best;
    for (const uint32_t size : sizes) {
        TableRows rows = RowsAtPageSize(file, journal, size);
        if (rows.prefs.size() + rows.device.size() > best.prefs.size() + best.device.size()) best = std::move(rows);
    }
    return best;
}

}  // namespace engine::preferences
