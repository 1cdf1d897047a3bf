/*
 * Gives the five editor pickers their behaviour. Awake wires the widgets through BindPicker, and
 * SetupAsync then shows the prompt and awaits the list's refresh. A selection in the list is
 * stored in the popup and enables yes; yes derives Result from that stored choice and closes,
 * while no clears both before closing. The search text and the release toggles reach the rows
 * through the same SetFilter call on the list.
 */
#include "features/developer/editor/EditorPickers.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/reactive/Observable.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "models/catalogue/Map.h"
#include "models/catalogue/Pack.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

namespace {

// The field's text changes as a stream.
engine::Observable<std::string> TextChanges(engine::InputField& field) {
    // The stream keeps a Ref and tests it when someone subscribes, since the `field` reference
    // itself is not meant to be held past this call. An empty Ref then gives an empty
    // subscription.
    engine::Ref<engine::InputField> source(&field);
    return engine::Observable<std::string>([source](engine::Observer<std::string> observer) {
        if (!source) return engine::Subscription();
        return ListenTo(*source, source->onValueChanged, [observer](std::string text) { observer.OnNext(text); });
    });
}

// Binds the release toggles of a track picker to its list's filter.
template <class List>
void BindReleaseToggles(const TrackReleaseToggles& toggles, engine::Ref<List> list, std::vector<engine::Subscription>& into) {
    // A toggle that is unset is skipped. The subscriptions are collected in `into`, and the caller
    // has to pass them on to its popup's AddSubscription.
    const auto bind = [&](const engine::Ref<engine::Toggle>& toggle, std::function<void(bool)> changed) {
        if (toggle) into.push_back(ListenTo(*toggle, toggle->onValueChanged, std::move(changed)));
    };
    // The new value is ignored, so turning this toggle off removes the filter just as turning it
    // on does. The handlers capture `list` by value because they run after this function has
    // returned.
    bind(toggles.ToggleAll, [list](bool) {
        if (list) list->SetFilter({});
    });
    bind(toggles.ToggleReleased, [list](bool isOn) {
        if (isOn && list) list->SetFilter([](const Models::Track& track) { return track.IsRelease(); });
    });
    bind(toggles.ToggleUnReleased, [list](bool isOn) {
        if (isOn && list) list->SetFilter([](const Models::Track& track) { return !track.IsRelease(); });
    });
}

}  // namespace

// The text is lowered once, each title at every test: "LOVE" becomes "love" and is found in
// "Endless Love". An empty text needs no case of its own, because find returns 0 for it.
std::function<bool(const Models::Track&)> TrackTitleFilter(const std::string& text) {
    std::string lowered = engine::strings::ToLowerInvariant(text);
    return [lowered](const Models::Track& track) { return engine::strings::ToLowerInvariant(track.Title).find(lowered) != std::string::npos; };
}

// The comparison is with the whole number, so "1" keeps mode 1 but not mode 11, and "01" keeps
// nothing. A null record passes the empty text and fails any other.
std::function<bool(const MapRecord&)> MapModeFilter(const std::string& text) {
    if (text.empty()) return [](const MapRecord&) { return true; };
    return [text](const MapRecord& map) { return map && engine::Format("{0}", static_cast<int>(map->Mode())) == text; };
}

// Called from each picker's Awake. The callbacks capture the popup's `this` and live on in the
// subscriptions, so those must not outlast the popup.
void PopupEditorPicker::BindPicker(std::function<void(const std::string&)> search, std::function<void()> yes, std::function<void()> no) {
    SetYesInteractable(false);
    // Each change restarts the wait: typing "a", "ab" and "abc" in quick succession runs one
    // search, with "abc".
    if (InputSearch)
        AddSubscription(TextChanges(*InputSearch).Throttle(SearchDelaySeconds).Subscribe([search](const std::string& text) { search(text); }));
    if (ButtonYes) AddSubscription(ButtonYes->OnClickAsObservable().Subscribe([yes](const engine::Unit&) { yes(); }));
    if (ButtonNo) AddSubscription(ButtonNo->OnClickAsObservable().Subscribe([no](const engine::Unit&) { no(); }));
}

void PopupEditorPicker::SetYesInteractable(bool interactable) {
    if (ButtonYes) ButtonYes->SetInteractable(interactable);
}

void PopupEditorPicker::ShowContent(const std::string& content) {
    if (TxtContent) TxtContent->SetText(content);
}

void PopupSelectArtist::Awake() {
    BindPicker(
        [this](const std::string& text) {
            // Unlike the track search this one is case-sensitive: "ann" does not find "Anna". An
            // empty text matches every name.
            if (CtrArtistList) CtrArtistList->SetFilter([text](const Models::Artist& artist) { return artist.Name.find(text) != std::string::npos; });
        },
        [this] {
            // Derived from the stored choice and not from the button's state, and set before Close
            // so that the answer is in place once the popup closes.
            Result = SelectedArtist.has_value();
            Close();
        },
        [this] {
            Result = false;
            // The choice goes too, so a caller that looks at it without checking Result finds
            // nothing.
            SelectedArtist.reset();
            Close();
        });
    if (CtrArtistList)
        AddSubscription(CtrArtistList->OnSelectedAsObservable().Subscribe([this](const Models::Artist& artist) {
            // Deselection is not listened to, so the last artist chosen stays the answer until
            // another replaces it or no clears it.
            SetYesInteractable(true);
            SelectedArtist = artist;
        }));
}

engine::Task<void> PopupSelectArtist::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupSelectArtist>> popupArgs) {
    // Null arguments or another type give null here, and the popup then stays without prompt and
    // rows. `args` points into popupArgs, which the coroutine holds by value and so keeps alive
    // across the await.
    const auto* args = dynamic_cast<const PopupSelectArtistArgs*>(popupArgs.get());
    if (!args) co_return;
    ShowContent(args->Content);
    if (!CtrArtistList) co_return;
    auto refresh = CtrArtistList->RefreshAsync();
    co_await refresh;
}

void PopupSelectMapMode::Awake() {
    BindPicker(
        [this](const std::string& text) {
            if (CtrMapModeList) CtrMapModeList->SetFilter(MapModeFilter(text));
        },
        [this] {
            Result = SelectedMap != nullptr;
            Close();
        },
        [this] {
            Result = false;
            SelectedMap.reset();
            Close();
        });
    if (CtrMapModeList)
        AddSubscription(CtrMapModeList->OnSelectedAsObservable().Subscribe([this](const MapRecord& map) {
            // A null record must not enable yes, or it could be pressed with no chart behind it.
            if (!map) return;
            SetYesInteractable(true);
            SelectedMap = map;
        }));
}

engine::Task<void> PopupSelectMapMode::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupSelectMapMode>> popupArgs) {
    const auto* args = dynamic_cast<const PopupSelectMapModeArgs*>(popupArgs.get());
    if (!args) co_return;
    ShowContent(args->Content);
    trackID = args->TrackID;
    if (!CtrMapModeList) co_return;
    auto refresh = CtrMapModeList->RefreshAsync(trackID, args->Extra);
    co_await refresh;
}

void PopupSelectPack::Awake() {
    BindPicker(
        [this](const std::string& text) {
            // The search looks in PackItemKey, not in the title the row shows. A pack without a
            // key counts as "", so it is kept for an empty text only.
            if (CtrPackList)
                CtrPackList->SetFilter([text](const PackRecord& pack) { return pack && pack->PackItemKey.value_or("").find(text) != std::string::npos; });
        },
        [this] {
            Result = SelectedPack != nullptr;
            Close();
        },
        [this] {
            Result = false;
            SelectedPack.reset();
            Close();
        });
    if (CtrPackList)
        AddSubscription(CtrPackList->OnSelectedAsObservable().Subscribe([this](const PackRecord& pack) {
            if (!pack) return;
            SetYesInteractable(true);
            SelectedPack = pack;
        }));
}

engine::Task<void> PopupSelectPack::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupSelectPack>> popupArgs) {
    const auto* args = dynamic_cast<const PopupSelectPackArgs*>(popupArgs.get());
    if (!args) co_return;
    ShowContent(args->Content);
    if (!CtrPackList) co_return;
    // True includes the packs that are not released, so they can be chosen as well.
    auto refresh = CtrPackList->RefreshAsync(true);
    co_await refresh;
}

void PopupSelectTrack::Awake() {
    BindPicker(
        [this](const std::string& text) {
            if (CtrTrackList) CtrTrackList->SetFilter(TrackTitleFilter(text));
        },
        [this] {
            Result = SelectedTrack.has_value();
            Close();
        },
        [this] {
            Result = false;
            SelectedTrack.reset();
            Close();
        });
    // Without a list nothing can be selected: yes stays disabled and no still closes the popup.
    if (!CtrTrackList) return;
    AddSubscription(CtrTrackList->OnSelectedAsObservable().Subscribe([this](const Models::Track& track) {
        SetYesInteractable(true);
        SelectedTrack = track;
    }));
    std::vector<engine::Subscription> toggles;
    BindReleaseToggles(*this, CtrTrackList, toggles);
    for (auto& subscription : toggles) AddSubscription(std::move(subscription));
}

engine::Task<void> PopupSelectTrack::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupSelectTrack>> popupArgs) {
    const auto* args = dynamic_cast<const PopupSelectTrackArgs*>(popupArgs.get());
    if (!args) co_return;
    ShowContent(args->Content);
    if (!CtrTrackList) co_return;
    // The final false keeps the catalogue's order instead of putting the highest pack first.
    auto refresh = CtrTrackList->RefreshAsync(true, args->ExtraTrackList, args->ShowOnlyModifiable, false);
    co_await refresh;
}

void PopupCheckBoxSelectTrack::Awake() {
    BindPicker(
        [this](const std::string& text) {
            if (CtrTrackList) CtrTrackList->SetFilter(TrackTitleFilter(text));
        },
        [this] {
            // An unset optional and an empty vector both count as no choice.
            Result = SelectedTracks && !SelectedTracks->empty();
            Close();
        },
        [this] {
            Result = false;
            SelectedTracks.reset();
            Close();
        });
    if (!CtrTrackList) return;
    AddSubscription(CtrTrackList->OnSelectedAsObservable().Subscribe([this](const Models::Track& track) {
        // The vector exists from construction but is unset after no, so it may have to be made
        // again here.
        if (!SelectedTracks) SelectedTracks.emplace();
        // Tracks are compared by TrackID, so selecting 5, 8 and 5 again leaves 5 and 8 in that
        // order.
        const bool known = std::any_of(SelectedTracks->begin(), SelectedTracks->end(),
                                       [&](const Models::Track& chosen) { return chosen.TrackID == track.TrackID; });
        if (!known) SelectedTracks->push_back(track);
        SetYesInteractable(!SelectedTracks->empty());
    }));
    AddSubscription(CtrTrackList->OnDeSelectedAsObservable().Subscribe([this](const Models::Track& track) {
        if (!SelectedTracks) return;
        std::erase_if(*SelectedTracks, [&](const Models::Track& chosen) { return chosen.TrackID == track.TrackID; });
        // Unchecking the last track disables yes again, which the single-choice pickers never need
        // to do.
        SetYesInteractable(!SelectedTracks->empty());
    }));
    std::vector<engine::Subscription> toggles;
    BindReleaseToggles(*this, CtrTrackList, toggles);
    for (auto& subscription : toggles) AddSubscription(std::move(subscription));
}

engine::Task<void> PopupCheckBoxSelectTrack::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupCheckBoxSelectTrack>> popupArgs) {
    const auto* args = dynamic_cast<const PopupCheckBoxSelectTrackArgs*>(popupArgs.get());
    if (!args) co_return;
    ShowContent(args->Content);
    if (!CtrTrackList) co_return;
    // The list view is built with a toggle group that holds a single choice. It is taken out of
    // play before the refresh so that several rows can be checked.
    CtrTrackList->UnActiveToggleGroup();
    auto refresh = CtrTrackList->RefreshAsync();
    co_await refresh;
}

}  // namespace Tonvale::UI
