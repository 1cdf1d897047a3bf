#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "models/catalogue/Artist.h"
#include "models/catalogue/Track.h"
#include "ui/kit/lists/ControlList.h"
#include "ui/kit/lists/ControlListItem.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Tonvale::Models {
class Item;
class Map;
class Pack;
}  // namespace Tonvale::Models

namespace Tonvale::UI {

class CButton;
class RectRebuildLayout;

// The content editor's lists. Records of the user's collections are shared with the collection they
// came from, so a row stays valid after a refresh replaces it.
using PackRecord = std::shared_ptr<const Models::Pack>;
using MapRecord = std::shared_ptr<const Models::Map>;
using ItemRecord = std::shared_ptr<const Models::Item>;

// "<color=#666666>{0} (미출시)</color>": how a row marks a record that is not released.
std::string UnreleasedMark(const std::string& text);

class ControlArtistListItem : public ControlListItem<Models::Artist> {
public:
    engine::Ref<engine::Text> TextName;
    engine::Ref<engine::Text> TextID;

protected:
    void OnInit(const Models::Artist& artist) override;
};

// Every artist of the server, in reply order.
class ControlArtistList : public ControlList<Models::Artist, ControlArtistListItem> {
public:
    engine::Task<void> RefreshAsync();
};

class ControlGenreListItem : public ControlListItem<uint8_t> {
public:
    engine::Ref<engine::Text> TextName;

protected:
    void OnInit(const uint8_t& genreID) override;
};

// The server's genres, in reply order.
class ControlGenreList : public ControlList<uint8_t, ControlGenreListItem> {
public:
    engine::Task<void> RefreshAsync();
};

class ControlCheckBoxTrackListItem : public ControlListItem<Models::Track> {
public:
    engine::Ref<engine::Text> TextTitle;
    engine::Ref<engine::Text> TextID;

protected:
    void OnInit(const Models::Track& track) override;
};

// Every track, the highest pack first; any number of rows may be checked once the group is off.
class ControlCheckBoxTrackList : public ControlList<Models::Track, ControlCheckBoxTrackListItem> {
public:
    engine::Task<void> RefreshAsync();
    void UnActiveToggleGroup();

private:
    bool toggleGroupOff = false;
};

class ControlInventoryItemListItem : public ControlListItem<ItemRecord> {
public:
    engine::Ref<engine::Image> ImageIcon;
    engine::Ref<engine::Text> TextAmount;

protected:
    void OnInit(const ItemRecord& item) override;
};

// The user's items with a positive amount, in catalogue order; no request.
class ControlInventoryItemList : public ControlList<ItemRecord, ControlInventoryItemListItem> {
public:
    engine::Task<void> RefreshAsync();
};

class ControlMapModeListItem : public ControlListItem<MapRecord> {
public:
    engine::Ref<engine::Text> TextName;
    engine::Ref<engine::Text> TextDifficulty;

protected:
    void OnInit(const MapRecord& map) override;
};

// The charts of one track, in catalogue order. `extra` lists them alike.
class ControlMapModeList : public ControlList<MapRecord, ControlMapModeListItem> {
public:
    engine::Task<void> RefreshAsync(int64_t trackID, bool extra);
};

class ControlPackListItem : public ControlListItem<PackRecord> {
public:
    engine::Ref<engine::Text> TextTitle;
    engine::Ref<engine::Text> TextID;

protected:
    void OnInit(const PackRecord& pack) override;
};

// Every pack, or only the released ones, in catalogue order.
class ControlPackList : public ControlList<PackRecord, ControlPackListItem> {
public:
    engine::Task<void> RefreshAsync(bool includeIdle);
};

class IControlTrackListItemParent {
public:
    virtual ~IControlTrackListItemParent() = default;
    virtual void Rebuild() = 0;
};

class ControlTrackListItem : public ControlListItem<Models::Track> {
public:
    engine::Ref<engine::Text> TextTitle;
    engine::Ref<engine::Text> TextID;

protected:
    void OnInit(const Models::Track& track) override;
};

// One pack's group of track rows under a header that opens and closes it.
class ControlTrackListItemParent : public engine::Component {
public:
    engine::Ref<CButton> ButtonSelf;
    engine::Ref<engine::Text> TextPackTitle;
    // Where the rows go; the group's own object when unset.
    engine::Ref<engine::GameObject> ItemRoot;
    int64_t packID = 0;
    std::vector<engine::Ref<ControlTrackListItem>> ItemList;
    IControlTrackListItemParent* Owner = nullptr;
    bool isOpen = true;

    // Takes the pack and its title; a group that shows the pack already stays as it is.
    void InitParent(int64_t newPackID, IControlTrackListItemParent* owner);
    // Empties the group and opens it.
    void ResetParent();
    // Moves the row under the group.
    void AddItem(ControlTrackListItem& item);
    void OpenItem();
    void CloseItem();

protected:
    void Awake() override;

private:
    void ShowItems(bool shown);
    bool initialised = false;
};

// Tracks in collapsible groups by pack. The groups live as long as the list and are reused by every
// refresh; a group whose pack no longer occurs stays, empty.
class ControlTrackList : public ControlList<Models::Track, ControlTrackListItem>, public IControlTrackListItemParent {
public:
    engine::Ref<RectRebuildLayout> RebuildLayout;
    engine::Ref<ControlTrackListItemParent> ParentTemplate;
    std::vector<engine::Ref<ControlTrackListItemParent>> ParentList;

    // `list` set: the catalogue's tracks of that list; else only released ones when
    // `showOnlyModifiable`; `orderbyPack`: the highest pack first, catalogue order within one.
    engine::Task<void> RefreshAsync(bool includeIdle, std::optional<std::vector<int64_t>> list, bool showOnlyModifiable,
                                    bool orderbyPack);
    // Chooses the tracks as RefreshAsync does, from `tracks`.
    static std::vector<Models::Track> ChooseTracks(const std::vector<Models::Track>& tracks, const std::optional<std::vector<int64_t>>& list,
                                                   bool showOnlyModifiable, bool orderbyPack);
    void SetupTracks(const std::vector<Models::Track>& tracks);
    void ClearItem() override;
    void AllParentItemOpen();
    void AllParentItemClose();
    void Rebuild() override;

private:
    ControlTrackListItemParent* GroupOf(int64_t packID);
};

// The tracks ordered by pack id, highest first, keeping their order within a pack.
std::vector<Models::Track> OrderedByPack(std::vector<Models::Track> tracks);

}  // namespace Tonvale::UI
