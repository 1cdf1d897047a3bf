/*
 * Answers what the player holds, has unlocked and has scored, from the collections in memory.
 * Lookups by item key and by item, track, pack or map id use hash indexes made on first use and
 * rebuilt once the list they came from is no longer the current one. Unlock checks by key join an
 * item with its holding and tell an unknown key, which gives no value, from a locked one, which
 * gives false. Some queries ask the global user, when there is one, instead of the object they are
 * called on.
 */
#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/MathUtil.h"
#include "engine/base/Strings.h"
#include "engine/core/Clock.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "models/catalogue/ChallengeRecord.h"
#include "models/catalogue/Map.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/Track.h"
#include "models/items/Item.h"
#include "models/items/UserItem.h"
#include "models/lab/UserLabProduct.h"
#include "models/shop/UserProduct.h"
#include "net/MetaData.h"
#include "net/User.h"

namespace Tonvale {

namespace {

const Models::ChallengeRecord* BestOfMap(const User& user, int64_t mapID, bool isLunaticMode) {
    return FirstOf(isLunaticMode ? user.BestLunaticMapRecords : user.BestMapRecords,
                 [&](const Models::ChallengeRecord& record) { return record.MapID == mapID; });
}

// The slot a key's hash starts its probe at, for tables of a power of two.
std::size_t KeyHash(std::string_view key) { return std::hash<std::string_view>{}(key); }
// The slot is taken from the low bits, so the better mixed upper half of the product is shifted
// down to them. Without the shift, ids that differ only in their high bits would start at the same
// slot.
std::size_t KeyHash(int64_t id) { return static_cast<std::size_t>((static_cast<std::uint64_t>(id) * 0x9E3779B97F4A7C15ull) >> 32); }

// The open-addressed tables below: a power of two at least twice their records, probed in order from the
// hash's slot. `ProbeSlot` gives the filled slot of `hash` that `matches`, or the empty one where it would go.
std::size_t TableSize(std::size_t records) {
    // 8 records fit the smallest table of 16, 9 need 32 and 100 need 256. At least half the slots
    // stay empty, and the probe relies on that to stop.
    std::size_t size = 16;
    while (size < records * 2) size *= 2;
    return size;
}
template <class Slot, class Matches>
std::size_t ProbeSlot(const std::vector<Slot>& slots, std::size_t hash, const Matches& matches) {
    // With a power of two as size, size minus one is the bit mask for the slot: a hash of 37 in a
    // table of 16 starts at 5, and after slot 15 the probe goes on at 0. The table must not be
    // empty, since the mask would then wrap around.
    const std::size_t mask = slots.size() - 1;
    std::size_t at = hash & mask;
    while (slots[at].Filled() && !(slots[at].hash == hash && matches(slots[at]))) at = (at + 1) & mask;
    return at;
}

// Records by key (`KeyOf` gives a record's) in one flat table, open addressed with each slot's hash beside
// its record: a lookup reads a slot or a few and the record it finds, where a node map reads a bucket, a
// node and the key. Of records with one key, the first wins.
template <class Record, class KeyOf>
class FlatIndex {
public:
    using Key = decltype(KeyOf{}(std::declval<const Record&>()));

    // Starts from a cleared table, so nothing points into an earlier list afterwards. The slots
    // hold pointers into records, so the caller has to keep that vector alive and unchanged for as
    // long as the index is used.
    void Build(const std::vector<Record>& records) {
        slots.assign(TableSize(records.size()), Slot{});
        for (const Record& record : records) {
            const Key key = KeyOf{}(record);
            const std::size_t hash = KeyHash(key);
            Slot& slot = slots[ProbeSlot(slots, hash, Matching(key))];
            if (!slot.Filled()) slot = {hash, &record};
        }
    }
    const Record* Find(Key key) const {
        if (slots.empty()) return nullptr;
        // A miss ends at an empty slot, whose record is null, so no separate check is needed.
        return slots[ProbeSlot(slots, KeyHash(key), Matching(key))].record;
    }

private:
    struct Slot {
        std::size_t hash = 0;
        const Record* record = nullptr;
        bool Filled() const { return record != nullptr; }
    };
    static auto Matching(Key key) {
        return [key](const Slot& slot) { return KeyOf{}(*slot.record) == key; };
    }
    std::vector<Slot> slots;
};

struct ItemKey {
    std::string_view operator()(const Models::Item& item) const { return item.Key; }
};
struct HoldingItemID {
    int64_t operator()(const Models::UserItem& holding) const { return holding.ItemID; }
};
struct TrackID {
    int64_t operator()(const Models::Track& track) const { return track.TrackID; }
};
struct PackID {
    int64_t operator()(const Models::Pack& pack) const { return pack.PackID; }
};
struct MapID {
    int64_t operator()(const Models::Map& map) const { return map.MapID(); }
};

// Each item key with its item and the item's holding, the items and the holdings joined once: whether a
// key is unlocked is one probe into one table. A short key is kept in its slot, so the probe reads no
// record; a holding's unlock is kept too, and only a periodic one reads its dates. Of items with one key,
// the first wins, and of holdings of one item, the first, as the two indexes have it.
class KeyHoldingIndex {
public:
    // HELD is a final answer for as long as the index stands; PERIODIC is decided anew at each
    // question, because the answer changes with the clock while the index stays the same.
    enum class Unlock : std::uint8_t { LOCKED, HELD, PERIODIC };
    static constexpr std::size_t ShortKeyChars = 22;
    struct Slot {
        std::size_t hash = 0;
        const Models::Item* item = nullptr;
        const Models::UserItem* holding = nullptr;
        Unlock unlock = Unlock::LOCKED;
        // The key's length when it is kept here; a longer key is read from the item.
        std::uint8_t shortLength = 0;
        char shortKey[ShortKeyChars] = {};
        bool Filled() const { return item != nullptr; }
    };
    // A slot's key against `key`: a short key from the slot, a longer one from its item.
    static auto Matching(std::string_view key) {
        return [key](const Slot& slot) {
            // A slot whose key is longer has length 0 here, so a short key with any characters in
            // it does not equal it.
            if (key.size() <= ShortKeyChars) return key == std::string_view(slot.shortKey, slot.shortLength);
            return key == std::string_view(slot.item->Key);
        };
    }

    template <class HoldingOf>
    void Build(const std::vector<Models::Item>& items, const HoldingOf& holdingOf) {
        slots.assign(TableSize(items.size()), Slot{});
        for (const Models::Item& item : items) {
            const std::size_t hash = KeyHash(std::string_view(item.Key));
            Slot& slot = slots[ProbeSlot(slots, hash, Matching(item.Key))];
            if (slot.Filled()) continue;
            slot.hash = hash;
            slot.item = &item;
            // An ItemID of -1 gets no holding, which matches GetItemUnlocked answering false for
            // that id.
            slot.holding = item.ItemID == -1 ? nullptr : holdingOf(item.ItemID);
            slot.unlock = UnlockOf(slot.holding);
            if (item.Key.size() <= ShortKeyChars) {
                slot.shortLength = static_cast<std::uint8_t>(item.Key.size());
                std::copy(item.Key.begin(), item.Key.end(), slot.shortKey);
            }
        }
    }
    const Slot* Find(std::string_view key) const {
        if (slots.empty()) return nullptr;
        const Slot& slot = slots[ProbeSlot(slots, KeyHash(key), Matching(key))];
        return slot.Filled() ? &slot : nullptr;
    }
    // PERIODIC is set for an existing holding alone, so its dates are read without a null check.
    // The start and the end moment themselves both count as unlocked.
    static bool Unlocked(const Slot& slot) {
        switch (slot.unlock) {
            case Unlock::HELD: return true;
            case Unlock::PERIODIC: {
                const engine::DateTime now = engine::Clock::UtcNow();
                return slot.holding->StartDate <= now && now <= slot.holding->EndDate;
            }
            default: return false;
        }
    }

private:
    // No holding and DELETED both mean locked, and a state not named here counts as held.
    // GetItemUnlocked by id repeats these rules, so a change to them has to be made in both
    // places.
    static Unlock UnlockOf(const Models::UserItem* holding) {
        if (holding == nullptr) return Unlock::LOCKED;
        switch (holding->State) {
            case Models::UserItemState::DELETED: return Unlock::LOCKED;
            case Models::UserItemState::RELEASED_PERIODIC: return Unlock::PERIODIC;
            default: return Unlock::HELD;
        }
    }
    std::vector<Slot> slots;
};

}  // namespace

// The lists are never changed in place, only replaced, so an index stays right while its list is the
// current one; holding the list keeps its records (and the keys viewed) where they are.
struct User::ItemLookup {
    // Each list stands beside the index built from it, and the two have to change together.
    Collection<Models::Item> items;
    Collection<Models::UserItem> holdings;
    FlatIndex<Models::Item, ItemKey> itemByKey;
    FlatIndex<Models::UserItem, HoldingItemID> holdingByItem;
    Collection<Models::Track> tracks;
    FlatIndex<Models::Track, TrackID> trackByID;
    Collection<Models::Pack> packs;
    FlatIndex<Models::Pack, PackID> packByID;
    Collection<Models::Map> maps;
    FlatIndex<Models::Map, MapID> mapByID;
    // The joined index depends on two lists, so both are remembered and a change to either one
    // rebuilds it.
    Collection<Models::Item> keyedItems;
    Collection<Models::UserItem> keyedHoldings;
    KeyHoldingIndex holdingByKey;
};

namespace {

// The record of `key` in the index of `list`, the index made again when the list is another.
template <class Record, class KeyOf>
const Record* IndexedRecord(const Collection<Record>& list, Collection<Record>& indexed, FlatIndex<Record, KeyOf>& index,
                            typename FlatIndex<Record, KeyOf>::Key key) {
    if (!list) return nullptr;
    // Comparing pointers is enough: the lookup keeps the old list alive, so a new list cannot turn
    // up at its address.
    if (indexed != list) {
        index.Build(*list);
        indexed = list;
    }
    return index.Find(key);
}

}  // namespace

// A const query that may still create the lookup and rebuild the index, so the first call after
// Items is replaced costs a pass over the whole list.
const Models::Item* User::ItemOfKey(std::string_view key) const {
    if (!itemLookup) itemLookup = std::make_shared<ItemLookup>();
    return IndexedRecord(Items, itemLookup->items, itemLookup->itemByKey, key);
}

const Models::UserItem* User::HoldingOf(int64_t itemID) const {
    if (!itemLookup) itemLookup = std::make_shared<ItemLookup>();
    return IndexedRecord(UserItems, itemLookup->holdings, itemLookup->holdingByItem, itemID);
}

// No value means that no item has the key or that there is no item list; false means the item is
// known but not unlocked. With UserItems null the index is still built, and its items read as
// locked.
std::optional<bool> User::KeyUnlock(std::string_view itemKey) const {
    if (!itemLookup) itemLookup = std::make_shared<ItemLookup>();
    ItemLookup& lookup = *itemLookup;
    if (!Items) return std::nullopt;
    if (lookup.keyedItems != Items || lookup.keyedHoldings != UserItems) {
        // Building goes through HoldingOf, which brings the holding index up to date first.
        lookup.holdingByKey.Build(*Items, [this](int64_t itemID) { return HoldingOf(itemID); });
        lookup.keyedItems = Items;
        lookup.keyedHoldings = UserItems;
    }
    const KeyHoldingIndex::Slot* slot = lookup.holdingByKey.Find(itemKey);
    if (slot == nullptr) return std::nullopt;
    return KeyHoldingIndex::Unlocked(*slot);
}

bool User::GetItemUnlocked(std::string_view itemKey) const { return KeyUnlock(itemKey).value_or(false); }

const Models::Pack* User::PackOf(int64_t packID) const {
    if (!itemLookup) itemLookup = std::make_shared<ItemLookup>();
    return IndexedRecord(Packs, itemLookup->packs, itemLookup->packByID, packID);
}

const Models::Track* User::TrackOf(int64_t trackID) const {
    if (!itemLookup) itemLookup = std::make_shared<ItemLookup>();
    return IndexedRecord(Tracks, itemLookup->tracks, itemLookup->trackByID, trackID);
}

// A guest, a missing list, an unknown key and an item without a holding all give 0. The
// VEZIRADOVOVA_STRING key goes to GetVeziraDovova, since its stored amount leaves out what has
// regenerated.
int64_t User::GetItemAmount(std::string_view itemKey) const {
    if (IsGuest || !Items || !UserItems) return 0;
    if (itemKey == Models::UserItem::VEZIRADOVOVA_STRING) return GetVeziraDovova();
    const Models::Item* item = ItemOfKey(itemKey);
    if (item == nullptr) return 0;
    const Models::UserItem* holding = HoldingOf(item->ItemID);
    return holding == nullptr ? 0 : holding->Amount;
}

// Adds what has regenerated since the last renewal to the stored amount, up to the maximum. With 3
// stored, a maximum of 10, a regen time of 300 and 700 seconds passed, 700 / 300 gives 2 and the
// result is 5; after 3000 seconds 3 + 10 is cut to 10. The result is not written back.
int64_t User::GetVeziraDovova() const {
    if (IsGuest || !Items || !UserItems) return 0;
    const Models::Item* item = ItemOfKey(Models::UserItem::VEZIRADOVOVA_STRING);
    if (item == nullptr) return 0;
    const Models::UserItem* holding = HoldingOf(item->ItemID);
    if (holding == nullptr) return 0;
    const auto meta = Global::MetaData();
    const int64_t amount = holding->Amount;
    // Without the constants there is nothing to regenerate towards.
    if (!meta || !meta->VeziraDovova) return amount;
    const int64_t max = meta->VeziraDovova->VeziraDovovaMaxCount;
    // An amount above the maximum, say 15 of 10, is given as it is; the limit below would cut it
    // to 10.
    if (amount >= max) return amount;
    const int64_t regen = meta->VeziraDovova->VeziraDovovaRegenTime;
    // Whole seconds, as the top bar's countdown reads them.
    const int64_t now = engine::MathUtil::TruncateToInt32(
        static_cast<double>(engine::Clock::UtcNow().ToUnixTimeSeconds()));
    const auto current = Global::User();
    const int64_t renewed = (current ? *current : *this).GetItemRenewedDate(Models::UserItem::VEZIRADOVOVA_STRING);
    // A device clock behind the server's renewal gains nothing rather than losing energy.
    const int64_t gained = regen > 0 ? std::max<int64_t>(0, now - renewed) / regen : 0;
    return std::min(amount + gained, max);
}

int64_t User::GetItemRenewedDate(std::string_view itemKey) const {
    if (IsGuest || !Items || !UserItems) return 0;
    const Models::Item* item = ItemOfKey(itemKey);
    if (item == nullptr) return 0;
    const Models::UserItem* holding = HoldingOf(item->ItemID);
    return holding == nullptr ? 0 : holding->RenewedDate;
}

std::optional<std::string> User::GetItemName(std::string_view itemKey) const {
    if (IsGuest || !Items || !UserItems) return std::nullopt;
    const Models::Item* item = ItemOfKey(itemKey);
    if (item == nullptr) return std::nullopt;
    return item->Name();
}

// An unknown key gives -1, for which GetItemUnlocked answers false, so the two can be chained.
int64_t User::GetItemIDFromKey(std::string_view itemKey) const {
    const Models::Item* item = ItemOfKey(itemKey);
    return item == nullptr ? -1 : item->ItemID;
}

// Takes the amount as it is now. For a guest, or before both item lists are loaded, that is 0, so
// the lists have to be in place first.
void User::InitUserData() { PerformerLastEXP = GetItemAmount("performerexp"); }

bool User::GetItemUnlocked(int64_t itemID) const {
    if (itemID == -1) return false;
    const Models::UserItem* holding = HoldingOf(itemID);
    if (holding == nullptr) return false;
    switch (holding->State) {
        case Models::UserItemState::DELETED:
            return false;
        case Models::UserItemState::RELEASED_PERIODIC: {
            const engine::DateTime now = engine::Clock::UtcNow();
            return holding->StartDate <= now && now <= holding->EndDate;
        }
        default:
            return true;
    }
}

// Returns copies in the order of the item list, leaving out deleted holdings and periodic ones
// outside their dates.
std::vector<Models::UserItem> User::GetUserItemsCategory(Models::ItemCategoryType itemCategory) const {
    std::vector<Models::UserItem> holdings;
    if (!Items) return holdings;
    for (const Models::Item& item : *Items) {
        if (item.Category != itemCategory || !GetItemUnlocked(item.ItemID)) continue;
        if (const Models::UserItem* holding = HoldingOf(item.ItemID)) holdings.push_back(*holding);
    }
    return holdings;
}

std::vector<Models::Item> User::GetItemsUnlockCategory(Models::ItemCategoryType itemCategory) const {
    std::vector<Models::Item> unlocked;
    if (!Items) return unlocked;
    for (const Models::Item& item : *Items) {
        if (item.Category == itemCategory && GetItemUnlocked(item.ItemID)) unlocked.push_back(item);
    }
    return unlocked;
}

// Story items are recognised by their key: story.p1.2 splits at the dots into story, p1 and 2, and
// so belongs to the pack key p1. The first such item with a holding answers true, whatever state
// that holding is in.
bool User::GetStoryUnlock(std::string_view packKey) const {
    if (!Items) return false;
    for (const Models::Item& item : *Items) {
        const std::vector<std::string> parts = engine::strings::Split(item.Key, '.');
        if (parts.size() < 2 || parts[0] != "story" || parts[1] != packKey) continue;
        if (HoldingOf(item.ItemID) != nullptr) return true;
    }
    return false;
}

bool User::GetPackUnlock(int64_t packID) const {
    const Models::Pack* pack = PackOf(packID);
    if (pack == nullptr) return false;
    // No value covers both a pack without an item key and a key with no item. Both are logged as
    // an error, while an ordinary locked pack is not.
    const std::optional<bool> unlocked = pack->PackItemKey ? KeyUnlock(*pack->PackItemKey) : std::nullopt;
    if (!unlocked) {
        Log::Error("no item for the pack : {0}", pack->PackItemKey.value_or(""));
        return false;
    }
    return *unlocked;
}

bool User::GetPackUnlock(std::string_view packItemKey) const {
    // A pack without an item key equals no text here, so the key can be dereferenced after the
    // search.
    const Models::Pack* pack = FirstOf(Packs, [&](const Models::Pack& p) { return p.PackItemKey == packItemKey; });
    if (pack == nullptr) return false;
    return KeyUnlock(*pack->PackItemKey).value_or(false);
}

// Asks whether the pack is out, not whether the player owns it. Upper and lower case in the key
// make no difference.
bool User::PackReleased(std::string_view packItemKey) const {
    const std::string lowerKey = engine::strings::ToLowerInvariant(packItemKey);
    return FirstOf(Packs, [&](const Models::Pack& pack) {
               return pack.State == Models::Pack::StateType::RELEASED &&
                      pack.PackItemKey && engine::strings::ToLowerInvariant(*pack.PackItemKey) == lowerKey;
           }) != nullptr;
}

bool User::GetTrackUnlock(int64_t trackID) const {
    const Models::Track* track = TrackOf(trackID);
    const std::optional<bool> unlocked = track == nullptr ? std::nullopt : KeyUnlock(track->TrackItemKey);
    if (!unlocked) {
        Log::Error("no item for the track, trackID : {0}", trackID);
        return false;
    }
    return *unlocked;
}

// Answers for the global user when one is set, with that user's lists and indexes, and for this
// object otherwise. An unknown id is logged and counts as locked.
bool User::GetMapUnlock(int64_t mapID) const {
    const auto current = Global::User();
    const User& user = current ? *current : *this;
    if (!user.itemLookup) user.itemLookup = std::make_shared<ItemLookup>();
    const Models::Map* map = IndexedRecord(user.Maps, user.itemLookup->maps, user.itemLookup->mapByID, mapID);
    if (map == nullptr) {
        Log::Error("no such chart : {0}", mapID);
        return false;
    }
    return user.GetMapUnlock(*map);
}

bool User::GetMapUnlock(const Models::Map& map) const {
    const std::optional<bool> unlocked = KeyUnlock(map.MapItemKey());
    if (!unlocked) {
        Log::Error("no such chart : {0}", map.MapItemKey());
        return false;
    }
    return *unlocked;
}

bool User::GetLabProductUnlock(int64_t labProductID) const {
    return FirstOf(UserLabProducts, [&](const Models::UserLabProduct& p) { return p.LabProductID == labProductID; }) !=
           nullptr;
}

bool User::GetProductUnlocked(int64_t productPK) const {
    const Models::UserProduct* bought =
        FirstOf(UserProducts, [&](const Models::UserProduct& p) { return p.ProductID() == productPK; });
    return bought != nullptr && bought->BuyCount() > 0;
}

// A map without a record also gives 0, so that cannot be told from a stored rate of 0.
int64_t User::GetBestRate(int64_t mapID, bool isLunaticMode) const {
    const Models::ChallengeRecord* record = BestOfMap(*this, mapID, isLunaticMode);
    return record == nullptr ? 0 : record->Rate;
}

int64_t User::GetBestScore(int64_t mapID, bool isLunaticMode) const {
    const Models::ChallengeRecord* record = BestOfMap(*this, mapID, isLunaticMode);
    return record == nullptr ? 0 : record->Score;
}

// All three ids have to match, and the normal records are searched, not the lunatic ones. No match
// gives a default record.
Models::ChallengeRecord User::GetRecord(int64_t packID, int64_t trackID, int64_t mapID) const {
    const Models::ChallengeRecord* record = FirstOf(BestMapRecords, [&](const Models::ChallengeRecord& r) {
        return r.MapID == mapID && r.TrackID == trackID && r.PackID == packID;
    });
    return record == nullptr ? Models::ChallengeRecord() : *record;
}

// Compares the rate, not the score. With 9500 stored, 9600 is new and 9500 is not; a map without a
// stored record is new in any case.
bool User::CheckIsNewRecord(const Models::ChallengeRecord& challengeRecord) const {
    const auto current = Global::User();
    const Collection<Models::ChallengeRecord>& records = (current ? *current : *this).BestMapRecords;
    bool stored = false;
    if (records) {
        for (const Models::ChallengeRecord& record : *records) {
            if (record.MapID != challengeRecord.MapID) continue;
            if (record.Rate < challengeRecord.Rate) return true;
            stored = true;
        }
    }
    return !stored;
}

bool User::IsPlayListFavoriteTrack(int64_t trackID) const {
    const auto current = Global::User();
    const User& user = current ? *current : *this;
    if (user.IsGuest || !user.PlayListFavorites) return false;
    return std::find(user.PlayListFavorites->begin(), user.PlayListFavorites->end(), trackID) !=
           user.PlayListFavorites->end();
}

// One shared bit is enough: with Permission 5, asking for 4 gives true and asking for 2 gives
// false. A permission of value 0 gives false too.
bool User::HasPermission(UserPermission permission) const {
    return (static_cast<uint8_t>(permission) & Permission) != 0;
}

}  // namespace Tonvale
