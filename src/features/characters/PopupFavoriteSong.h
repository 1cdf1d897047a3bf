#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"
#include "models/catalogue/Track.h"

namespace engine {
class AudioClip;
class Image;
class RawImage;
class ScrollRect;
template <class T>
class Task;
}  // namespace engine

namespace Tonvale::UI {

class CButton;
class CImage;
class CRichText;
class ControlConstellFavoriteMusicItem;
class ControlPackIconLoader;
class PopupFavoriteSong;

struct PopupFavoriteSongArgs : VodiVoza::IPopupArgs<PopupFavoriteSong> {
    // `okText`: the question asked when the player confirms.
    PopupFavoriteSongArgs(int64_t constellationID, std::string okText) : ConstellationID(constellationID), Content(std::move(okText)) {}
    int64_t ConstellationID;
    std::string Content;
};

// A character's favourite tracks with their covers; the selected one's preview plays while the popup is
// open, and a confirmed choice is handed back for the song list. Nothing is sent or stored.
class PopupFavoriteSong : public Popup, public VodiVoza::IPopupSetupAsync<PopupFavoriteSong> {
public:
    static constexpr std::string_view TypeName = "PopupFavoriteSong";

    std::string PopupTitle() const override { return "favorite_song"; }
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupFavoriteSong>> popupArgs) override;
    // Every way out gives the music back.
    void ClosePopup() override;

    // Set in the template.
    engine::Ref<engine::Image> ImageButtonOk;
    engine::Ref<CButton> ButtonBack;
    engine::Ref<CButton> ButtonOk;
    engine::Ref<CRichText> TextTitle;
    engine::Ref<CRichText> TextTrackTitle;
    engine::Ref<CRichText> TextArtist;
    engine::Ref<CRichText> TextExplanation;
    engine::Ref<engine::ScrollRect> ScrollViewFavoriteMusic;
    engine::Ref<ControlConstellFavoriteMusicItem> FavoriteMusicItemTemplate;

    std::string Content;
    std::vector<engine::Ref<ControlConstellFavoriteMusicItem>> FavoriteMusicItemList;
    engine::Ref<ControlConstellFavoriteMusicItem> SelectFavoriteItem;
    std::string RootCharacterKey;
    // Read by the opener: the player confirmed `SelectedTrackID`.
    bool Result = false;
    int64_t SelectedTrackID = -1;

    engine::Task<void> ClickButtonFavoriteItem(ControlConstellFavoriteMusicItem* entry);
    engine::Task<void> PlayPreviewAudio(std::string filename);
    void PlayPreview(std::shared_ptr<engine::AudioClip> clip);
    void PauseTrack();
    engine::Task<void> ClickButtonOkFavoriteMusic();
    void ClickButtonBackFavoriteMusic();

protected:
    void Awake() override;

private:
    // The OK's face once a track is chosen.
    engine::Color okColour = engine::Color::White();
};

// One favourite track of a character: its cover and pack icon. A press selects it in its popup.
class ControlConstellFavoriteMusicItem : public engine::Component {
public:
    // Set in the template.
    engine::Ref<engine::RawImage> ImageCover;
    engine::Ref<CImage> ImageSelected;
    engine::Ref<CButton> ButtonSelf;
    engine::Ref<UI::ControlPackIconLoader> ControlPackIconLoader;

    // None for an id the catalogue does not know.
    std::optional<Models::Track> Track;
    engine::Ref<UI::PopupFavoriteSong> PopupFavoriteSong;

    engine::Task<void> SetAsync(UI::PopupFavoriteSong& characterInfo, std::optional<Models::Track> track, std::function<void()> onFinished);
    engine::Task<void> LoadCover(std::string filename);

protected:
    void Awake() override;
};

}  // namespace Tonvale::UI
