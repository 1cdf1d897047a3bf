/*
 * Lists a character's favourite tracks, plays a preview of the selected one and asks for
 * confirmation before closing with a positive result. SetupAsync finds the character by ID, makes
 * an entry per track ID and selects the first entry once all have finished loading. A selection
 * updates the texts and marks, then downloads the preview and plays it with the background music
 * paused. Both the confirmed close and the back button resume that music before the popup closes.
 */
#include "features/characters/PopupFavoriteSong.h"

#include <optional>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/reactive/Observable.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "frame/assets/ControlPackIconLoader.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/Track.h"
#include "models/characters/CharacterFavoriteSong.h"
#include "models/characters/ConstellationCharacter.h"
#include "net/User.h"
#include "net/downloads/ApiDownloadImageV2.h"
#include "net/downloads/ApiDownloadTrackMp3.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/LoadingType.h"

namespace Tonvale::UI {

namespace {

using VodiVoza::UI::SceneManager;

constexpr engine::Color kFavoriteOkGrey{0.5f, 0.5f, 0.5f, 1.0f};

}  // namespace

void PopupFavoriteSong::Awake() {
    // Lit again in the colour its template gave it: its word is drawn for that face.
    if (ImageButtonOk) okColour = ImageButtonOk->color;
    if (ButtonOk)
        AddSubscription(ButtonOk->OnClickAsObservable().Subscribe([this](const engine::Unit&) { StartTask(ClickButtonOkFavoriteMusic()); }));
    if (ButtonBack) AddSubscription(ButtonBack->OnClickAsObservable().Subscribe([this](const engine::Unit&) { ClickButtonBackFavoriteMusic(); }));
}

engine::Task<void> PopupFavoriteSong::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupFavoriteSong>> popupArgs) {
    engine::Ref<PopupFavoriteSong> self = this;
    const auto* args = dynamic_cast<const PopupFavoriteSongArgs*>(popupArgs.get());
    // Grey until ClickButtonFavoriteItem puts okColour back. Only the colour changes; a click
    // without a selection is turned away in ClickButtonOkFavoriteMusic.
    if (ImageButtonOk) ImageButtonOk->color = kFavoriteOkGrey;
    const auto user = Global::User();
    const int64_t id = args ? args->ConstellationID : -1;
    const Models::ConstellationCharacter* character =
        user ? FirstOf(user->ConstellationCharacters, [id](const Models::ConstellationCharacter& c) { return c.ID == id; }) : nullptr;
    const std::string name = character ? L::Get(character->DefaultCharacterSkinKey) : std::string();
    Content = args ? args->Content : std::string();
    RootCharacterKey = character ? character->RootCharacterKey : std::string();
    // Cleared so that selecting the first entry below is not taken for a repeated click and
    // ignored.
    SelectFavoriteItem = nullptr;
    SelectedTrackID = -1;
    if (TextTitle) TextTitle->SetText(L::Get("popup.favoritesong.title", name));
    if (TextExplanation) TextExplanation->SetText(L::Get("popup.favoritesong.exp", name));
    if (TextTrackTitle) TextTrackTitle->SetText("");
    if (TextArtist) TextArtist->SetText("");

    const Models::CharacterFavoriteSong* favourite =
        user ? FirstOf(user->CharacterFavoriteSongs, [this](const Models::CharacterFavoriteSong& f) { return f.RootCharacterKey == RootCharacterKey; })
             : nullptr;
    // A copy, so the loop and the wait's target count use the same list even if the account
    // changes meanwhile.
    const std::vector<int64_t> trackIDs = favourite ? favourite->TrackIDs : std::vector<int64_t>();
    SceneManager::SetLoading(true, LoadingType::BASIC);
    // Held jointly with the entries' callbacks, which may still run after this coroutine has
    // ended.
    auto finished = std::make_shared<size_t>(0);
    for (const int64_t trackID : trackIDs) {
        // Without an account trackIDs is empty, so user is not null inside this loop.
        const Models::Track* track = FirstOf(user->Tracks, [trackID](const Models::Track& t) { return t.TrackID == trackID; });
        ControlConstellFavoriteMusicItem* entry = nullptr;
        if (FavoriteMusicItemTemplate && ScrollViewFavoriteMusic && ScrollViewFavoriteMusic->content) {
            engine::Ref<engine::GameObject> made =
                engine::Instantiate(FavoriteMusicItemTemplate->GetGameObject(), &ScrollViewFavoriteMusic->content->GetGameObject());
            if (made) {
                made->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
                made->GetTransform().SetLocalRotation(engine::Quaternion::Identity());
                made->SetActive(true);
                entry = made->GetComponent<ControlConstellFavoriteMusicItem>();
            }
        }
        // Counted at once, so that finished can still reach trackIDs.size().
        if (!entry) {
            ++*finished;
            continue;
        }
        // A track ID the account does not know still gets an entry, only with no track; SetAsync
        // then reports it finished without loading a cover.
        StartTask(entry->SetAsync(*this, track ? std::optional<Models::Track>(*track) : std::nullopt, [finished] { ++*finished; }));
        FavoriteMusicItemList.emplace_back(entry);
    }
    while (*finished < trackIDs.size()) {
        co_await engine::NextFrame{};
        if (!self) {
            // The loading indicator does not belong to the popup, so it has to be turned off even
            // when the popup is gone.
            SceneManager::SetLoading(false, LoadingType::BASIC);
            co_return;
        }
    }
    if (!FavoriteMusicItemList.empty()) {
        // Awaited, so the loading indicator stays up until the first preview's download has ended
        // as well.
        auto first = ClickButtonFavoriteItem(FavoriteMusicItemList.front().Get());
        co_await first;
    }
    SceneManager::SetLoading(false, LoadingType::BASIC);
}

// Makes the entry the selection and starts its preview. Clicking the selected entry again does
// nothing, so its preview does not restart.
engine::Task<void> PopupFavoriteSong::ClickButtonFavoriteItem(ControlConstellFavoriteMusicItem* entry) {
    engine::Ref<PopupFavoriteSong> self = this;
    if (entry == nullptr || entry == SelectFavoriteItem.Get()) co_return;
    if (ImageButtonOk) ImageButtonOk->color = okColour;
    SelectFavoriteItem = entry;
    const std::optional<Models::Track> track = entry->Track;
    // -1 marks an entry without a track; PauseTrack then leaves the preview player alone.
    SelectedTrackID = track ? track->TrackID : -1;
    if (TextTrackTitle) TextTrackTitle->SetText(track ? track->Title : std::string());
    if (TextArtist) TextArtist->SetText(track ? track->Artist.Name : std::string());
    // Runs over all entries, so the previous mark goes off in the same pass that sets the new one.
    for (const auto& item : FavoriteMusicItemList)
        if (item && item->ImageSelected) item->ImageSelected->SetEnabled(item.Get() == entry);
    if (!track) co_return;
    auto preview = PlayPreviewAudio(track->AudioPreviewFileName);
    co_await preview;
    (void)self;
}

// The file name is taken by value because the coroutine still needs it after the caller has moved
// on.
engine::Task<void> PopupFavoriteSong::PlayPreviewAudio(std::string filename) {
    engine::Ref<PopupFavoriteSong> self = this;
    const auto user = Global::User();
    Api::ApiDownloadTrackMp3 download(std::move(filename), user ? std::optional<std::string>(user->Token) : std::nullopt);
    co_await download.Send();
    // A preview that arrives after the popup closed must not start.
    if (!self) co_return;
    // A failed download leaves whatever is playing as it was.
    if (download.IsSucceed()) PlayPreview(download.Audio);
}

// The background music is paused even for an empty clip; the preview player is then resumed
// instead of being given a new clip.
void PopupFavoriteSong::PlayPreview(std::shared_ptr<engine::AudioClip> clip) {
    SceneManager::SetBgmPause(true);
    if (clip)
        SceneManager::PlayPreview(std::move(clip));
    else
        SceneManager::SetPreviewPause(false);
}

// The counterpart of PlayPreview. The background music resumes in any case, while the preview is
// paused only for a selected track: an ID of 12 pauses it, -1 does not.
void PopupFavoriteSong::PauseTrack() {
    SceneManager::SetBgmPause(false);
    if (SelectedTrackID > 0) SceneManager::SetPreviewPause(true);
}

void PopupFavoriteSong::ClosePopup() {
    PauseTrack();
    SceneManager::PlaySfx("sfx/sfx_cons_close");
    // The class name is needed here, since a plain ClosePopup would call this method again.
    Popup::ClosePopup();
}

engine::Task<void> PopupFavoriteSong::ClickButtonOkFavoriteMusic() {
    engine::Ref<PopupFavoriteSong> self = this;
    if (!SelectFavoriteItem) co_return;
    // Kept in a variable because the answer is read from its popup after the wait.
    auto ask = PopupManager::ShowPopupAsync<PopupYesNo>(PopupYesNoArgs(Content), true, VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    co_await ask;
    if (!self) co_return;
    // Without a confirmed answer this popup stays open with its selection unchanged.
    if (ask.Popup() && ask.Popup()->Result) {
        Result = true;
        ClosePopup();
    }
}

// Leaves without touching Result, so only the confirmed path sets it to true.
void PopupFavoriteSong::ClickButtonBackFavoriteMusic() {
    PauseTrack();
    SceneManager::PlaySfx("sfx/sfx_cons_close");
    Close();
}

void ControlConstellFavoriteMusicItem::Awake() {
    if (ButtonSelf)
        AddSubscription(ButtonSelf->OnClickAsObservable().Subscribe([this](const engine::Unit&) {
            // PopupFavoriteSong is the member here, not the class. SetAsync fills it, and a click
            // while it is empty does nothing.
            if (PopupFavoriteSong)
                VodiVoza::LoomTaskExtension::Run(PopupFavoriteSong->ClickButtonFavoriteItem(this), VodiVoza::LoomTaskLevel::LEVEL_0);
        }));
}

// Calls onFinished on each way out, be it a missing track, a destroyed entry or a finished cover
// load, because the popup's setup waits for every entry to report.
engine::Task<void> ControlConstellFavoriteMusicItem::SetAsync(UI::PopupFavoriteSong& characterInfo, std::optional<Models::Track> track,
                                                              std::function<void()> onFinished) {
    engine::Ref<ControlConstellFavoriteMusicItem> self = this;
    PopupFavoriteSong = &characterInfo;
    Track = std::move(track);
    if (ImageSelected) ImageSelected->SetEnabled(false);
    if (!Track) {
        Log::Error("favourite song without a track");
        if (onFinished) onFinished();
        co_return;
    }
    const auto user = Global::User();
    const Models::Pack* pack = user ? FirstOf(user->Packs, [this](const Models::Pack& p) { return p.PackID == Track->PackID; }) : nullptr;
    // Copied before the wait, since the pointer leads into the account's pack list, which may
    // change while the cover downloads.
    const std::optional<Models::Pack> packCopy = pack ? std::optional<Models::Pack>(*pack) : std::nullopt;
    auto cover = LoadCover(Track->CoverFileName);
    co_await cover;
    // The entry's members are out of reach now, but the callback is a parameter and must still be
    // counted.
    if (!self) {
        if (onFinished) onFinished();
        co_return;
    }
    if (packCopy && ControlPackIconLoader) ControlPackIconLoader->SetPackIconImage(*packCopy);
    if (onFinished) onFinished();
}

engine::Task<void> ControlConstellFavoriteMusicItem::LoadCover(std::string filename) {
    engine::Ref<ControlConstellFavoriteMusicItem> self = this;
    const auto user = Global::User();
    Api::ApiDownloadImageV2 download(std::move(filename), user ? std::optional<std::string>(user->Token) : std::nullopt);
    co_await download.Send();
    if (!self || !ImageCover) co_return;
    // After a failed download the cover keeps its texture, and SetAsync still goes on to the pack
    // icon.
    if (download.IsSucceed()) ImageCover->texture = download.Texture;
}

}  // namespace Tonvale::UI
