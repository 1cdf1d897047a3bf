/*
 * Fills the editor's selectable lists with artists, genres, tracks, items, maps and packs. Each
 * RefreshAsync gets its records from a request or from the user's collections, filters or sorts
 * them, and hands them to Setup, while a row's OnInit writes one record into its widgets. The
 * track list differs: it builds its own rows in SetupTracks and places them under one foldable
 * group per pack. Those groups outlive a refresh and are matched to tracks by pack ID.
 */
#include "features/developer/editor/EditorLists.h"

#include <algorithm>
#include <unordered_set>

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/reactive/Observable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/assets/LoadAsset.h"
#include "frame/localisation/L.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "models/catalogue/Map.h"
#include "models/catalogue/Pack.h"
#include "models/items/Item.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/developer/ApiArtistRequests.h"
#include "net/developer/ApiGenreRequests.h"
#include "ui/kit/screen/RectRebuildLayout.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

namespace {

// Lets a row template leave out any of its texts without a check at each call.
void Show(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

// The records of a collection, each shared with the collection.
template <class T, class Keep>
std::vector<std::shared_ptr<const T>> SharedRecords(const Collection<T>& collection, Keep keep) {
    std::vector<std::shared_ptr<const T>> records;
    if (!collection) return records;
    // Each pointer aims at one record but shares ownership of the whole collection. A row can
    // therefore keep its record without a copy, even after the user has replaced the collection.
    for (const T& record : *collection)
        if (keep(record)) records.emplace_back(collection, &record);
    return records;
}

std::string TrackTitle(const Models::Track& track) { return track.IsRelease() ? track.Title : UnreleasedMark(track.Title); }

}  // namespace

std::string UnreleasedMark(const std::string& text) { return engine::Format("<color=#666666>{0} (미출시)</color>", text); }

std::vector<Models::Track> OrderedByPack(std::vector<Models::Track> tracks) {
    // Higher pack IDs come first, and the stable sort keeps the incoming order inside a pack:
    // tracks A, B and C of packs 1, 3 and 1 become B, A, C.
    std::stable_sort(tracks.begin(), tracks.end(), [](const Models::Track& a, const Models::Track& b) { return a.PackID > b.PackID; });
    return tracks;
}

void ControlArtistListItem::OnInit(const Models::Artist& artist) {
    Show(TextName.Get(), artist.Name);
    Show(TextID.Get(), engine::Format("{0}", artist.ArtistID()));
}

engine::Task<void> ControlArtistList::RefreshAsync() {
    const auto user = Global::User();
    engine::Ref<ControlArtistList> self(this);
    Api::ApiArtistGetList request(user ? user->Token : std::string());
    auto sending = request.Send();
    co_await sending;
    if (!self) co_return;
    // A failed request returns before Setup, so the rows from the last successful refresh stay in
    // place.
    if (!request.Response || !request.Response->IsSucceed || !request.Artists) {
        Log::Trace("아티스트 목록을 불러오는데 실패했습니다.");
        co_return;
    }
    Setup(*request.Artists);
}

// The name comes from the localisation table by a built key, so genre 3 looks up "word.genre.3".
void ControlGenreListItem::OnInit(const uint8_t& genreID) { Show(TextName.Get(), L::Get(engine::Format("word.genre.{0}", genreID))); }

engine::Task<void> ControlGenreList::RefreshAsync() {
    const auto user = Global::User();
    engine::Ref<ControlGenreList> self(this);
    Api::ApiGenreGetList request(user ? user->Token : std::string());
    auto sending = request.Send();
    co_await sending;
    if (!self) co_return;
    if (!request.Response || !request.Response->IsSucceed || !request.GenreIDs) {
        Log::Trace("장르 목록을 불러오는데 실패했습니다.");
        co_return;
    }
    Setup(*request.GenreIDs);
}

void ControlCheckBoxTrackListItem::OnInit(const Models::Track& track) {
    Show(TextTitle.Get(), TrackTitle(track));
    Show(TextID.Get(), engine::Format("{0}", track.TrackID));
}

engine::Task<void> ControlCheckBoxTrackList::RefreshAsync() {
    const auto user = Global::User();
    if (!user) co_return;
    engine::Ref<ControlCheckBoxTrackList> self(this);
    auto update = user->UpdateTracks();
    co_await update;
    if (!self) co_return;
    // A user without tracks gives an empty list, which clears the rows. Having no user at all
    // returned earlier and left them untouched.
    Setup(user->Tracks ? OrderedByPack(*user->Tracks) : std::vector<Models::Track>());
    // UnActiveToggleGroup detaches only the rows that exist when it is called, so the rows set up
    // by a later refresh are detached here.
    if (!toggleGroupOff) co_return;
    for (const auto& item : items)
        if (item && item->Toggle()) item->Toggle()->SetGroup(nullptr);
}

void ControlCheckBoxTrackList::UnActiveToggleGroup() {
    // Remembered as a flag because the call may come before the first refresh, when there are no
    // rows yet.
    toggleGroupOff = true;
    if (engine::ToggleGroup* group = ToggleGroup()) group->SetEnabled(false);
    for (const auto& item : items)
        if (item && item->Toggle()) item->Toggle()->SetGroup(nullptr);
}

void ControlInventoryItemListItem::OnInit(const ItemRecord& item) {
    if (!item) return;
    Show(TextAmount.Get(), engine::Format("{0}", item->Amount));
    if (!ImageIcon) return;
    engine::Ref<engine::Image> icon = ImageIcon;
    // The image and path are parameters, not captures. The coroutine keeps its parameters across
    // the await, but captures would be lost with the lambda object when OnInit returns.
    auto load = [](engine::Ref<engine::Image> image, std::string path) -> engine::Task<void> {
        VodiVoza::LoadAssetSprite loader(std::move(path));
        auto loading = loader.Load();
        co_await loading;
        // The row may have been removed while the sprite was loading, and a failed load leaves the
        // current icon as it is.
        if (image && loader.Result) image->SetSprite(loader.Result);
    };
    VodiVoza::LoomTaskExtension::Run(load(icon, engine::Format("sprite/itemicon/itemicon_{0}", item->ItemID)), VodiVoza::LoomTaskLevel::LEVEL_0);
}

engine::Task<void> ControlInventoryItemList::RefreshAsync() {
    const auto user = Global::User();
    // Reads the items the user already holds and sends no request. Items with an amount of zero
    // are left out, and with no user the list is emptied.
    Setup(user ? SharedRecords<Models::Item>(user->Items, [](const Models::Item& item) { return item.Amount > 0; }) : std::vector<ItemRecord>());
    co_return;
}

void ControlMapModeListItem::OnInit(const MapRecord& map) {
    if (!map) return;
    const int mode = map->Mode();
    // The whole label is coloured and not just marked, so UnreleasedMark, which wraps a plain
    // title, is not used here.
    Show(TextName.Get(), map->IsRelease() ? engine::Format("<color=#eeeeee>Mode {0}</color>", mode)
                                          : engine::Format("<color=#666666>Mode {0} (미출시)</color>", mode));
    Show(TextDifficulty.Get(), engine::Format("난이도 {0}", static_cast<int>(map->Difficulty())));
}

engine::Task<void> ControlMapModeList::RefreshAsync(int64_t trackID, bool /*extra*/) {
    const auto user = Global::User();
    if (!user) co_return;
    engine::Ref<ControlMapModeList> self(this);
    auto update = user->UpdateMaps();
    co_await update;
    if (!self) co_return;
    // Unreleased maps are kept and only greyed by their row, so every mode of the track can be
    // chosen.
    Setup(SharedRecords<Models::Map>(user->Maps, [trackID](const Models::Map& map) { return map.TrackID() == trackID; }));
}

void ControlPackListItem::OnInit(const PackRecord& pack) {
    if (!pack) return;
    const std::string title = pack->Title();
    Show(TextTitle.Get(), pack->State == Models::Pack::StateType::RELEASED ? title : UnreleasedMark(title));
    Show(TextID.Get(), engine::Format("{0}", pack->PackID));
}

engine::Task<void> ControlPackList::RefreshAsync(bool includeIdle) {
    const auto user = Global::User();
    if (!user) co_return;
    engine::Ref<ControlPackList> self(this);
    auto update = user->UpdatePacks();
    co_await update;
    if (!self) co_return;
    // With includeIdle every state passes. Without it only released packs remain, and the grey
    // mark in the row does not appear.
    Setup(SharedRecords<Models::Pack>(user->Packs, [includeIdle](const Models::Pack& pack) {
        return includeIdle || pack.State == Models::Pack::StateType::RELEASED;
    }));
}

void ControlTrackListItem::OnInit(const Models::Track& track) {
    Show(TextTitle.Get(), TrackTitle(track));
    Show(TextID.Get(), engine::Format("{0}", track.TrackID));
}

void ControlTrackListItemParent::Awake() {
    if (!ButtonSelf) return;
    AddSubscription(ButtonSelf->OnClickAsObservable().Subscribe([this](const engine::Unit&) {
        isOpen = !isOpen;
        ShowItems(isOpen);
        // Hiding or showing rows changes the height of the group, so the owner has to lay out the
        // list again.
        if (Owner) Owner->Rebuild();
    }));
}

void ControlTrackListItemParent::InitParent(int64_t newPackID, IControlTrackListItemParent* owner) {
    // A repeated call for the same pack keeps the title and the open state. The initialised flag
    // lets the first call through even if packID already equals the new ID.
    if (initialised && packID == newPackID) return;
    initialised = true;
    Owner = owner;
    packID = newPackID;
    // The title stays empty when the user has no packs loaded or none with this ID.
    std::string title;
    if (const auto user = Global::User(); user && user->Packs)
        for (const Models::Pack& pack : *user->Packs)
            if (pack.PackID == newPackID) {
                title = pack.Title();
                break;
            }
    Show(TextPackTitle.Get(), title);
    isOpen = true;
}

// The pack ID and title are kept on purpose of reuse: GroupOf finds the group again by its ID when
// the next tracks are set up.
void ControlTrackListItemParent::ResetParent() {
    ItemList.clear();
    isOpen = true;
}

void ControlTrackListItemParent::AddItem(ControlTrackListItem& item) {
    // Without a separate root the rows are placed directly under the group's own object.
    engine::GameObject* root = ItemRoot ? ItemRoot.Get() : &GetGameObject();
    item.GetGameObject().SetParent(root, false);
    // The scale is set back to one after the move, so the row's size does not depend on the scale
    // it had before.
    item.GetGameObject().GetTransform().SetLocalScale(engine::Vector3::One());
    ItemList.emplace_back(&item);
}

void ControlTrackListItemParent::OpenItem() {
    isOpen = true;
    ShowItems(true);
}

void ControlTrackListItemParent::CloseItem() {
    isOpen = false;
    ShowItems(false);
}

void ControlTrackListItemParent::ShowItems(bool shown) {
    // Entries whose row no longer exists are skipped, since the group only refers to rows that the
    // list manages.
    for (const auto& item : ItemList)
        if (item) item->GetGameObject().SetActive(shown);
}

std::vector<Models::Track> ControlTrackList::ChooseTracks(const std::vector<Models::Track>& tracks, const std::optional<std::vector<int64_t>>& list,
                                                          bool showOnlyModifiable, bool orderbyPack) {
    std::vector<Models::Track> chosen;
    // A given list outranks showOnlyModifiable, and an empty one chooses nothing. The result
    // follows the order of the tracks, not of the list: IDs 5 and 9 over tracks 9, 7, 5 give 9, 5.
    // IDs without a track are ignored.
    if (list) {
        const std::unordered_set<int64_t> wanted(list->begin(), list->end());
        for (const Models::Track& track : tracks)
            if (wanted.contains(track.TrackID)) chosen.push_back(track);
    } else if (showOnlyModifiable) {
        for (const Models::Track& track : tracks)
            if (track.IsRelease()) chosen.push_back(track);
    } else {
        chosen = tracks;
    }
    return orderbyPack ? OrderedByPack(std::move(chosen)) : chosen;
}

engine::Task<void> ControlTrackList::RefreshAsync(bool /*includeIdle*/, std::optional<std::vector<int64_t>> list, bool showOnlyModifiable,
                                                  bool orderbyPack) {
    const auto user = Global::User();
    if (!user) co_return;
    engine::Ref<ControlTrackList> self(this);
    auto update = user->UpdateTracks();
    co_await update;
    // The list may have been destroyed during the update, and SetupTracks works on its members.
    if (!self) co_return;
    SetupTracks(ChooseTracks(user->Tracks ? *user->Tracks : std::vector<Models::Track>(), list, showOnlyModifiable, orderbyPack));
    // Awaited here, unlike in Rebuild, so a caller that awaits the refresh continues only after
    // the layout is done.
    if (RebuildLayout) {
        auto rebuild = RebuildLayout->RebuildAsync();
        co_await rebuild;
    }
}

void ControlTrackList::SetupTracks(const std::vector<Models::Track>& tracks) {
    // The selection is remembered by position, not by track, and has to be read before ClearItem
    // removes the rows. If row 2 was on, the new row 2 is turned on whatever its track. With
    // nothing on, row 0 is used.
    std::size_t selected = 0;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i] && items[i]->Toggle() && items[i]->Toggle()->IsOn()) {
            selected = i;
            break;
        }
    isInitiating = true;
    ClearItem();
    engine::ScrollRect* scroll = ScrollRect();
    engine::GameObject* content = scroll && scroll->content ? &scroll->content->GetGameObject() : nullptr;
    for (const Models::Track& track : tracks) {
        // Without a template no row can be made, so the list stays empty after the clear.
        if (!ItemTemplate) break;
        engine::Ref<engine::GameObject> object = engine::Instantiate(ItemTemplate->GetGameObject(), content);
        ControlTrackListItem* item = object->GetComponent<ControlTrackListItem>();
        if (!item) continue;
        item->Setup(track);
        if (engine::Toggle* toggle = item->Toggle()) toggle->SetGroup(ToggleGroup());
        item->List = this;
        // The row was created under the scroll content and moves into its pack's group here. If no
        // group can be made it stays where it is and is still listed.
        if (ControlTrackListItemParent* group = GroupOf(track.PackID)) group->AddItem(*item);
        AddListItem(*item);
    }
    isInitiating = false;
    // When the new list is shorter than the remembered position, no row is turned on.
    if (selected < items.size() && items[selected])
        if (engine::Toggle* toggle = items[selected]->Toggle()) toggle->SetIsOn(true);
    // The new rows have not been through the stored filter yet, so it is applied again once all of
    // them are listed.
    SetFilter(filter);
}

ControlTrackListItemParent* ControlTrackList::GroupOf(int64_t packID) {
    // An existing group is reused and made visible again, so each pack keeps a single header
    // across refreshes.
    for (const auto& group : ParentList)
        if (group && group->packID == packID) {
            group->GetGameObject().SetActive(true);
            return group.Get();
        }
    if (!ParentTemplate) return nullptr;
    engine::ScrollRect* scroll = ScrollRect();
    engine::GameObject* content = scroll && scroll->content ? &scroll->content->GetGameObject() : nullptr;
    engine::Ref<engine::GameObject> object = engine::Instantiate(ParentTemplate->GetGameObject(), content);
    object->SetActive(true);
    object->GetTransform().SetLocalScale(engine::Vector3::One());
    ControlTrackListItemParent* group = object->GetComponent<ControlTrackListItemParent>();
    if (!group) return nullptr;
    // The ID is set before the group is listed, because the search above compares packID to find
    // it for the next track of the same pack.
    group->InitParent(packID, this);
    ParentList.emplace_back(group);
    return group;
}

void ControlTrackList::ClearItem() {
    // The base class clears the rows first, then the groups drop their references to them. The
    // groups themselves stay in ParentList for the next setup.
    ControlList::ClearItem();
    for (const auto& group : ParentList)
        if (group) group->ResetParent();
}

void ControlTrackList::AllParentItemOpen() {
    for (const auto& group : ParentList)
        if (group) group->OpenItem();
    // OpenItem does not lay anything out by itself, so one rebuild after the loop covers all
    // groups.
    Rebuild();
}

void ControlTrackList::AllParentItemClose() {
    for (const auto& group : ParentList)
        if (group) group->CloseItem();
    Rebuild();
}

void ControlTrackList::Rebuild() {
    if (!RebuildLayout) return;
    // Started as a task of its own because the callers are plain click and fold handlers that
    // cannot await it.
    VodiVoza::LoomTaskExtension::Run(RebuildLayout->RebuildAsync(), VodiVoza::LoomTaskLevel::LEVEL_0);
}

}  // namespace Tonvale::UI
