#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "features/developer/editor/EditorLists.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"

namespace engine {
class InputField;
class Text;
class Toggle;
}  // namespace engine

namespace Tonvale::UI {

class CButton;
class PopupCheckBoxSelectTrack;
class PopupSelectArtist;
class PopupSelectMapMode;
class PopupSelectPack;
class PopupSelectTrack;

struct PopupSelectArtistArgs : VodiVoza::IPopupArgs<PopupSelectArtist> {
    explicit PopupSelectArtistArgs(std::string content) : Content(std::move(content)) {}
    std::string Content;
};

struct PopupSelectMapModeArgs : VodiVoza::IPopupArgs<PopupSelectMapMode> {
    PopupSelectMapModeArgs(int64_t trackID, std::string content, bool extra) : TrackID(trackID), Content(std::move(content)), Extra(extra) {}
    int64_t TrackID = 0;
    std::string Content;
    bool Extra = false;
};

struct PopupSelectPackArgs : VodiVoza::IPopupArgs<PopupSelectPack> {
    explicit PopupSelectPackArgs(std::string content) : Content(std::move(content)) {}
    std::string Content;
};

struct PopupSelectTrackArgs : VodiVoza::IPopupArgs<PopupSelectTrack> {
    PopupSelectTrackArgs(std::string content, std::optional<std::vector<int64_t>> list, bool showOnlyModifiable)
        : Content(std::move(content)), ExtraTrackList(std::move(list)), ShowOnlyModifiable(showOnlyModifiable) {}
    std::string Content;
    // Set: exactly these tracks, whatever ShowOnlyModifiable says.
    std::optional<std::vector<int64_t>> ExtraTrackList;
    bool ShowOnlyModifiable = false;
};

struct PopupCheckBoxSelectTrackArgs : VodiVoza::IPopupArgs<PopupCheckBoxSelectTrack> {
    explicit PopupCheckBoxSelectTrackArgs(std::string content) : Content(std::move(content)) {}
    std::string Content;
};

// What every editor picker has: a prompt, a search field whose text applies 1 s after its last change,
// yes and no. Result is true only when yes closed it with a choice.
class PopupEditorPicker : public Popup {
public:
    static constexpr double SearchDelaySeconds = 1.0;

    std::string PopupTitle() const override { return "editor"; }
    bool WaitsForAnswer() const override { return true; }

    engine::Ref<CButton> ButtonYes;
    engine::Ref<CButton> ButtonNo;
    engine::Ref<engine::Text> TxtContent;
    engine::Ref<engine::InputField> InputSearch;
    bool Result = false;

protected:
    // Makes yes non-interactable and binds the search, yes and no.
    void BindPicker(std::function<void(const std::string&)> search, std::function<void()> yes, std::function<void()> no);
    void SetYesInteractable(bool interactable);
    void ShowContent(const std::string& content);
};

// The three release toggles of the track pickers: all removes the filter, released and unreleased keep
// those tracks; turning one of the last two off does nothing.
struct TrackReleaseToggles {
    engine::Ref<engine::Toggle> ToggleAll;
    engine::Ref<engine::Toggle> ToggleReleased;
    engine::Ref<engine::Toggle> ToggleUnReleased;
};

// The track search: the lower-cased title contains the lower-cased text; an empty text matches all.
std::function<bool(const Models::Track&)> TrackTitleFilter(const std::string& text);
// The chart search: an empty text matches all, else the mode written in decimal equals the text.
std::function<bool(const MapRecord&)> MapModeFilter(const std::string& text);

class PopupSelectArtist : public PopupEditorPicker, public VodiVoza::IPopupSetupAsync<PopupSelectArtist> {
public:
    static constexpr std::string_view TypeName = "PopupSelectArtist";
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupSelectArtist>> popupArgs) override;

    engine::Ref<ControlArtistList> CtrArtistList;
    std::optional<Models::Artist> SelectedArtist;

protected:
    void Awake() override;
};

class PopupSelectMapMode : public PopupEditorPicker, public VodiVoza::IPopupSetupAsync<PopupSelectMapMode> {
public:
    static constexpr std::string_view TypeName = "PopupSelectMapMode";
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupSelectMapMode>> popupArgs) override;

    engine::Ref<ControlMapModeList> CtrMapModeList;
    int64_t trackID = 0;
    MapRecord SelectedMap;

protected:
    void Awake() override;
};

class PopupSelectPack : public PopupEditorPicker, public VodiVoza::IPopupSetupAsync<PopupSelectPack> {
public:
    static constexpr std::string_view TypeName = "PopupSelectPack";
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupSelectPack>> popupArgs) override;

    engine::Ref<ControlPackList> CtrPackList;
    PackRecord SelectedPack;

protected:
    void Awake() override;
};

class PopupSelectTrack : public PopupEditorPicker, public TrackReleaseToggles, public VodiVoza::IPopupSetupAsync<PopupSelectTrack> {
public:
    static constexpr std::string_view TypeName = "PopupSelectTrack";
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupSelectTrack>> popupArgs) override;

    engine::Ref<ControlTrackList> CtrTrackList;
    std::optional<Models::Track> SelectedTrack;

protected:
    void Awake() override;
};

// Collects several tracks, in the order they were checked.
class PopupCheckBoxSelectTrack : public PopupEditorPicker, public TrackReleaseToggles,
                                 public VodiVoza::IPopupSetupAsync<PopupCheckBoxSelectTrack> {
public:
    static constexpr std::string_view TypeName = "PopupCheckBoxSelectTrack";
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupCheckBoxSelectTrack>> popupArgs) override;

    engine::Ref<ControlCheckBoxTrackList> CtrTrackList;
    std::optional<std::vector<Models::Track>> SelectedTracks = std::vector<Models::Track>();

protected:
    void Awake() override;
};

}  // namespace Tonvale::UI
