/*
 * Drives the track panel of the music shop: a scrolling list of packs and tracks, the chosen
 * track's cover, levels and pack icon, and a looping audio preview. A loader fills the list first;
 * then a shop selection scrolls to its entry, while taps and scroll ends in the list go out
 * through actionScrollEnd. Two stored file names identify the latest cover and preview requests,
 * so that late downloads can be recognised. A playing flag ties the preview to the scene's own
 * sounds, which are paused while it plays and resumed when it stops.
 */
#include "features/shop/music/ControlShopMusicTrackInfo.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "features/shop/music/ControlShopTrackPreviewItem.h"
#include "features/shop/music/ControlShopTrackPreviewScrollView.h"
#include "features/shop/music/ShopMusicHelper.h"
#include "features/songs/PlayListHelper.h"
#include "frame/assets/ControlPackIconLoader.h"
#include "frame/scenes/SceneManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "models/catalogue/Map.h"
#include "models/shop/Product.h"
#include "models/shop/ProductCategory.h"
#include "net/User.h"
#include "net/downloads/ApiDownloadImageV2.h"
#include "net/downloads/ApiDownloadTrackMp3.h"
#include "ui/kit/text/CRichText.h"

namespace Tonvale::UI {

using VodiVoza::UI::SceneManager;

namespace {

// Without a user the downloads get no token, not an empty one.
std::optional<std::string> TokenOf(const std::shared_ptr<User>& user) {
    return user ? std::optional<std::string>(user->Token) : std::nullopt;
}

}  // namespace

void ControlShopMusicTrackInfo::Init() {
    // Records which scene sounds are on at Init. PlayTrackPreview pauses, and PauseTrackPreview
    // resumes, only the sounds marked here.
    isSceneBgmPlaying = SceneManager::GetBGMState();
    isScenePreviewPlaying = SceneManager::IsPreviewPlaying();
    if (!ControlShopTrackPreviewScrollView) return;
    // The callbacks hold this reference and test it, so an event that arrives after the panel is
    // gone does nothing.
    engine::Ref<ControlShopMusicTrackInfo> self = this;
    VodiVoza::LoomTaskExtension::Run(ControlShopTrackPreviewScrollView->InitScrollAsync(
        [self](ControlShopTrackPreviewItem& row) {
            if (self) self->ActionSelectTrackItem(row);
        },
        [self](ControlShopTrackPreviewItem& row) {
            if (self) self->ActionScrollEnd(row);
        }));
}

void ControlShopMusicTrackInfo::SetUnselectAllUI() {
    if (ImageTrackCover) ImageTrackCover->color = engine::Color{1.0f, 1.0f, 1.0f, 0.0f};
    // With the name kept, choosing the same cover again would return early in LoadTrackCoverAsync
    // and leave the image transparent.
    currentCoverFileName.clear();
    for (const engine::Ref<CRichText>& text : TextLevelList)
        if (text) text->SetText(std::string(PlayListHelper::NONE));
    PauseTrackPreview();
}

void ControlShopMusicTrackInfo::ResetAllUI() {
    SetUnselectAllUI();
    packList.clear();
    trackList.clear();
}

void ControlShopMusicTrackInfo::LoadTrackItemsFromPackList(const std::vector<Models::Pack>& packs) {
    ResetAllUI();
    // The argument must not be this panel's own packList, because ResetAllUI has emptied that by
    // now.
    packList = packs;
    if (ControlShopTrackPreviewScrollView) ControlShopTrackPreviewScrollView->SetItemFromPackList(packs);
}

void ControlShopMusicTrackInfo::LoadTrackItemsFromProductBundle(const Models::ProductBundle& bundle) {
    ResetAllUI();
    const auto user = Global::User();
    // Goes from product key to product to pack, in the bundle's key order. Unknown keys, products
    // that are not music packs and packs that are not found are skipped; without a user the list
    // is set empty.
    if (user)
        for (const std::string& key : bundle.ProductKeys) {
            const Models::Product* product = FirstOf(user->Products, [&](const Models::Product& p) { return p.ProductKey() == key; });
            if (!product || product->Category() != Models::ProductCategory::MUSIC_PACK) continue;
            const Models::Pack* pack = FirstOf(user->Packs, [&](const Models::Pack& p) { return p.PackItemKey == product->PackItemKey(); });
            if (pack) packList.push_back(*pack);
        }
    if (ControlShopTrackPreviewScrollView) ControlShopTrackPreviewScrollView->SetItemFromPackList(packList);
}

void ControlShopMusicTrackInfo::LoadTrackItemsFromTrackList(const std::vector<Models::Track>& tracks) {
    ResetAllUI();
    trackList = tracks;
    if (ControlShopTrackPreviewScrollView) ControlShopTrackPreviewScrollView->SetItemFromTrackList(trackList);
}

void ControlShopMusicTrackInfo::DropPreviewSelection() {
    if (!isCurrentTrackPreviewPlaying || !ControlShopTrackPreviewScrollView) return;
    // With the key empty, a later tap on that track counts as a new choice in
    // ActionSelectTrackItem and not as a request to stop it.
    ControlShopTrackPreviewScrollView->CurrentPreviewTrackItemKey.clear();
    const engine::Ref<ControlShopTrackPreviewItem>& shown = ControlShopTrackPreviewScrollView->CurrentShopTrackPreviewItem;
    if (shown && !shown->IsPackTitle) shown->SetUISelect(false);
    PauseTrackPreview();
}

// Leaves the preview alone, unlike SetUnselectAllUI, and also lets go of the cover texture.
void ControlShopMusicTrackInfo::ClearTrackUI() {
    currentCoverFileName.clear();
    if (ImageTrackCover) {
        ImageTrackCover->texture = nullptr;
        ImageTrackCover->color = engine::Color{1.0f, 1.0f, 1.0f, 0.0f};
    }
    for (const engine::Ref<CRichText>& text : TextLevelList)
        if (text) text->SetText(std::string(PlayListHelper::NONE));
}

void ControlShopMusicTrackInfo::ActionSelectShopItemPack(const Models::Pack& pack) {
    // Counts list rows: each pack takes one title row plus one row per released track. With packs
    // of 3 and 5 released tracks, the second pack's title is at 0 + 1 + 3 = 4 and its first track
    // at 5. A pack that is not in packList changes nothing.
    int32_t idx = 0;
    for (const Models::Pack& listed : packList) {
        const auto released = static_cast<int32_t>(Shop::ShopMusicHelper::ReleasedTracksOfPack(listed.PackID).size());
        if (listed.PackItemKey != pack.PackItemKey) {
            idx += 1 + released;
            continue;
        }
        SetScrollNormalize(idx);
        // Must come before SetUITrack: stopping the preview clears currentCoverFileName, which the
        // new cover's download is checked against.
        DropPreviewSelection();
        // A pack without a released track has no first track: the panel shows none rather than the
        // next pack's title row.
        const auto first = released > 0 && ControlShopTrackPreviewScrollView
                               ? ControlShopTrackPreviewScrollView->GetShopTrackPreviewFromIndex(idx + 1)
                               : nullptr;
        if (!first || !first->Track) {
            ClearTrackUI();
            return;
        }
        SetTrackLevel(*first->Track);
        // Choosing a shop row shows the track silently; the preview is loaded when a track row is
        // tapped.
        SetUITrack(*first->Track, false);
        return;
    }
}

void ControlShopMusicTrackInfo::ActionSelectShopItemTrack(const Models::Track& track) {
    const auto found = std::find_if(trackList.begin(), trackList.end(), [&](const Models::Track& t) { return t.TrackID == track.TrackID; });
    // This list has no title rows, so the position in trackList is the row index. A track that is
    // not listed is still shown, without scrolling.
    if (found != trackList.end()) SetScrollNormalize(static_cast<int32_t>(found - trackList.begin()));
    DropPreviewSelection();
    SetTrackLevel(track);
    SetUITrack(track, false);
}

void ControlShopMusicTrackInfo::ActionSelectTrackItem(ControlShopTrackPreviewItem& row) {
    // Reported first, and for title rows too, so the shop list follows a tap even when there is no
    // track to play.
    if (actionScrollEnd) actionScrollEnd(row.CurrentPack, row.CurrentTrack);
    if (row.IsPackTitle || !row.CurrentTrack || !ControlShopTrackPreviewScrollView) return;
    UI::ControlShopTrackPreviewScrollView& list = *ControlShopTrackPreviewScrollView;
    const Models::Track track = *row.CurrentTrack;
    const std::string& key = track.TrackItemKey;
    // A track other than the stored one becomes the selection and loads its preview; the stored
    // one, tapped again while it plays, is stopped further down.
    if (key != list.CurrentPreviewTrackItemKey) {
        const engine::Ref<ControlShopTrackPreviewItem>& previous = list.CurrentShopTrackPreviewItem;
        // The earlier row is unmarked only if it still holds the stored track; a row that now
        // shows something else keeps its look.
        if (previous && !previous->IsPackTitle && previous->CurrentTrack && previous->CurrentTrack->TrackItemKey == list.CurrentPreviewTrackItemKey)
            previous->SetUISelect(false);
        list.CurrentShopTrackPreviewItem = &row;
        list.CurrentPreviewTrackItemKey = key;
        row.SetUISelect(true);
        SetTrackLevel(track);
        SetUITrack(track, true);
        return;
    }
    // Until the clip plays, a second tap on the same track does nothing.
    if (!isCurrentTrackPreviewPlaying) return;
    list.CurrentPreviewTrackItemKey.clear();
    list.CurrentShopTrackPreviewItem = nullptr;
    row.SetUISelect(false);
    PauseTrackPreview();
}

void ControlShopMusicTrackInfo::ActionScrollEnd(ControlShopTrackPreviewItem& row) {
    // A scroll that ends on a pack title is aligned to that title's index and not reported, so the
    // shop selection changes only when a track row is reached.
    if (row.IsPackTitle) {
        SetScrollNormalize(row.Index);
        return;
    }
    if (actionScrollEnd) actionScrollEnd(row.CurrentPack, row.CurrentTrack);
}

void ControlShopMusicTrackInfo::SetTrackLevel(const Models::Track& track) {
    // The position in TextLevelList is the level index, so a null text is skipped without shifting
    // the others.
    for (std::size_t i = 0; i < TextLevelList.size(); ++i)
        if (TextLevelList[i]) TextLevelList[i]->SetText(Shop::ShopMusicHelper::TrackLevelText(track, static_cast<int32_t>(i)));
}

void ControlShopMusicTrackInfo::SetUITrack(const Models::Track& track, bool loadPreview) {
    VodiVoza::LoomTaskExtension::Run(LoadTrackCoverAsync(track));
    LoadTrackIcon(track);
    if (loadPreview) VodiVoza::LoomTaskExtension::Run(LoadTrackPreviewAsync(track));
}

void ControlShopMusicTrackInfo::SetScrollNormalize(int32_t index) {
    if (ControlShopTrackPreviewScrollView) VodiVoza::LoomTaskExtension::Run(ControlShopTrackPreviewScrollView->SetScrollNormalizePosition(index));
}

// Takes the track by value, because the coroutine still needs it after the wait, when the caller's
// reference may no longer be valid.
engine::Task<void> ControlShopMusicTrackInfo::LoadTrackCoverAsync(Models::Track track) {
    if (currentCoverFileName == track.CoverFileName) co_return;
    // Set before the wait, so a second request for the same cover returns at the check above while
    // the first is under way.
    currentCoverFileName = track.CoverFileName;
    engine::Ref<ControlShopMusicTrackInfo> self = this;
    Api::ApiDownloadImageV2 download(track.CoverFileName, TokenOf(Global::User()));
    co_await download.Send();
    if (!self || !ImageTrackCover) co_return;
    // A cover that arrives after another track was chosen is dropped, failed or not.
    if (currentCoverFileName != track.CoverFileName) co_return;
    if (!download.IsSucceed()) {
        ImageTrackCover->texture = nullptr;
        co_return;
    }
    ImageTrackCover->texture = download.Texture;
    // Replaces the zero-alpha colour from SetUnselectAllUI or ClearTrackUI, which would keep the
    // new cover invisible.
    ImageTrackCover->color = engine::Color::White();
}

void ControlShopMusicTrackInfo::LoadTrackIcon(const Models::Track& track) {
    const auto user = Global::User();
    const Models::Pack* pack = user ? FirstOf(user->Packs, [&](const Models::Pack& p) { return p.PackID == track.PackID; }) : nullptr;
    // If the pack is not found, the icon stays as it was.
    if (pack && ControlPackIconLoader) ControlPackIconLoader->SetPackIconImage(*pack);
}

engine::Task<void> ControlShopMusicTrackInfo::LoadTrackPreviewAsync(Models::Track track) {
    if (currentTrackPreview == track.AudioPreviewFileName) co_return;
    currentTrackPreview = track.AudioPreviewFileName;
    engine::Ref<ControlShopMusicTrackInfo> self = this;
    Api::ApiDownloadTrackMp3 download(track.AudioPreviewFileName, TokenOf(Global::User()));
    co_await download.Send();
    // If B is tapped while A is downloading, currentTrackPreview names B when A arrives, so A's
    // clip is not played over the newer choice.
    if (!self || currentTrackPreview != track.AudioPreviewFileName || !download.IsSucceed()) co_return;
    PlayTrackPreview(download.Audio);
}

void ControlShopMusicTrackInfo::PlayTrackPreview(std::shared_ptr<engine::AudioClip> clip) {
    if (isSceneBgmPlaying) SceneManager::SetBgmPause(true);
    if (isScenePreviewPlaying) SceneManager::SetPreviewPause(true);
    if (audioSource) {
        audioSource->SetClip(std::move(clip));
        audioSource->SetLoop(true);
        audioSource->SetTime(0.0f);
        audioSource->SetVolume(UserConfigs::GameSound.Value());
        audioSource->Play();
    }
    // Set even without an audioSource: the scene sounds are already paused, and PauseTrackPreview
    // resumes them only when this flag is set.
    isCurrentTrackPreviewPlaying = true;
}

void ControlShopMusicTrackInfo::PauseTrackPreview() {
    // Without a playing preview the scene sounds were not paused here, so they are not resumed
    // either.
    if (!isCurrentTrackPreviewPlaying) return;
    isCurrentTrackPreviewPlaying = false;
    currentCoverFileName.clear();
    // Lets the same preview load again; LoadTrackPreviewAsync returns early while the name still
    // matches.
    currentTrackPreview.clear();
    if (audioSource && audioSource->IsPlaying()) audioSource->Stop();
    if (isSceneBgmPlaying) SceneManager::SetBgmPause(false);
    if (isScenePreviewPlaying) SceneManager::SetPreviewPause(false);
}

}  // namespace Tonvale::UI
