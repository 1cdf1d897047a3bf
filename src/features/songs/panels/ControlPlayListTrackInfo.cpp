/*
 * Draws the selected row in one pass and then waits for its cover. A Setup call stores the row,
 * mode and lunatic flag first, because the drawing steps take no arguments and read those fields.
 * Rank, favourite, play data and lock state are filled in at once, the preview is started without
 * waiting, and the cover comes last. The lock part collects the reasons as flags, turns them into
 * texts, and then picks the buttons from the same flags.
 */
#include "features/songs/panels/ControlPlayListTrackInfo.h"

#include <cmath>

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/missions/PerformerLevelHelper.h"
#include "features/songs/PlayListRules.h"
#include "features/songs/PlayListTrack.h"
#include "frame/data/PlayPoolingHelper.h"
#include "frame/localisation/L.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "frame/util/Util.h"
#include "models/catalogue/Map.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/Track.h"
#include "models/missions/PerformerLevel.h"
#include "net/User.h"
#include "ui/kit/screen/RectRebuildLayout.h"

namespace Tonvale::UI {

namespace {

// A false result also means Global::User() is not null; the favourite and lock steps rely on that
// when they use the user without another check.
bool TrackInfoIsGuest() {
    const std::shared_ptr<User> user = Global::User();
    return !user || user->IsGuest;
}

void TrackInfoShow(const engine::Ref<engine::Button>& button, bool on) {
    if (button) button->GetGameObject().SetActive(on);
}

void TrackInfoShow(const engine::Ref<engine::Text>& text, bool on) {
    if (text) text->GetGameObject().SetActive(on);
}

void TrackInfoSetText(const engine::Ref<engine::Text>& text, std::string value) {
    if (text) text->SetText(std::move(value));
}

}  // namespace

std::string ControlPlayListTrackInfo::RateText(int64_t rate) {
    if (rate == 0) return "-";
    // The floor works on hundredths of a percent: 999,999 becomes 9999.99, then 9999, then 99.99%.
    // Formatting alone would round it up to 100.00%. Only an exact 0 gives the dash; a rate of 50
    // shows as 0.00%.
    return engine::Format("{0:f2}%", std::floor(static_cast<double>(rate) * 0.01) / 100.0);
}

std::string ControlPlayListTrackInfo::ScoreText(int64_t score) {
    // 1234567 is shown as 1,234,567. Zero is handled apart because the # pattern has no digit for
    // it.
    return score == 0 ? std::string("-") : engine::Format("{0:#,###}", score);
}

engine::Task<void> ControlPlayListTrackInfo::SetupAsync(std::shared_ptr<PlayListTrack> row, int32_t mode, bool lunatic) {
    currentPlayListTrack = std::move(row);
    currentMode = mode;
    isLunatic = lunatic;
    if (!currentPlayListTrack) {
        SetUINonePlayListTrack();
        co_return;
    }
    co_await SetUIFromPlayListTrack();
}

engine::Task<void> ControlPlayListTrackInfo::SetupPlayWithFriendAsync(std::shared_ptr<PlayListTrack> row, int32_t mode) {
    currentPlayListTrack = std::move(row);
    currentMode = mode;
    isLunatic = false;
    // Without a row the panel keeps what it last drew, whereas SetupAsync switches to the empty
    // state.
    if (!currentPlayListTrack) co_return;
    SetUIRank();
    SetUIFavorite();
    SetUIPlay();
    PlayPreview();
    co_await LoadCover();
}

engine::Task<void> ControlPlayListTrackInfo::SetUIFromPlayListTrack() {
    SetUIRank();
    SetUIFavorite();
    SetUIPlay();
    SetUILock();
    PlayPreview();
    co_await LoadCover();
}

void ControlPlayListTrackInfo::SetUIRank() {
    // IsSlot guards the array access below, since the mode is used directly as its index.
    if (!ImageRank || !currentPlayListTrack || !PlayListTrack::IsSlot(currentMode)) return;
    const auto& records = isLunatic ? currentPlayListTrack->LunaticRecords : currentPlayListTrack->Records;
    const auto& record = records[static_cast<std::size_t>(currentMode)];
    const int64_t rank = record ? record->Rank : 0;
    // Ranks 1 to 9 are their own sprite index and 0 or no record takes index 0. Anything else,
    // such as 10 or -1, falls back to index 1.
    const int64_t index = rank == 0 ? NoneRankIndex : (rank >= 1 && rank <= 9 ? rank : FRankIndex);
    if (index < static_cast<int64_t>(SpriteRank.size())) ImageRank->SetSprite(SpriteRank[static_cast<std::size_t>(index)]);
}

void ControlPlayListTrackInfo::SetUIFavorite() {
    // For a guest the mark is left as it is. For others it is read from the user's local
    // favourites, so calling this again after a change redraws the mark alone.
    if (TrackInfoIsGuest() || !ImageFavorite || !currentPlayListTrack || !currentPlayListTrack->Track) return;
    const bool favorite = Global::User()->IsPlayListFavoriteTrack(currentPlayListTrack->Track->TrackID);
    ImageFavorite->SetSprite(favorite ? SpriteFavoriteOn : SpriteFavoriteOff);
}

void ControlPlayListTrackInfo::SetUIPlay() {
    const PlayListTrack& row = *currentPlayListTrack;
    if (!row.Track) return;
    TrackInfoSetText(TextPlayTime, row.Track->Duration);
    // The chart is looked up by the row's own mode, while the record below follows the mode passed
    // to Setup.
    const Models::Map* map = PlayListRules().MapOf(row.Track->TrackID, row.CurrentMode);
    const bool speedChange = map && map->IsSpeedChange();
    if (ObjectSpeedChange) ObjectSpeedChange->SetActive(speedChange);
    if (RectPlayUIBG)
        RectPlayUIBG->SetSizeDelta({speedChange ? SpeedChangePlayUIBGWidth : NotSpeedChangePlayUIBGWidth, RectPlayUIBG->SizeDelta().y});
    // Stays empty for a mode without a slot or a chart without a record. Both texts then get 0 and
    // show a dash, so no value of the previous row remains.
    std::optional<Models::ChallengeRecord> record;
    if (PlayListTrack::IsSlot(currentMode))
        record = (isLunatic ? row.LunaticRecords : row.Records)[static_cast<std::size_t>(currentMode)];
    TrackInfoSetText(TextRate, RateText(record ? record->Rate : 0));
    TrackInfoSetText(TextScore, ScoreText(record ? record->Score : 0));
}

void ControlPlayListTrackInfo::SetUILock() {
    const PlayListTrack& row = *currentPlayListTrack;
    const int32_t mode = row.CurrentMode;
    // The lock is judged for the row's own mode, and the result is kept in the field as well as
    // drawn.
    currentMapLockType = row.GetPlayListMapLockTypeFromMode(mode);
    const bool locked = currentMapLockType != PlayListMapLockType::NONE;
    if (RawImageCover) RawImageCover->color = locked ? colorLock : engine::Color::White();
    if (RectLockMain) RectLockMain->SetActive(locked);
    // Guests see just the login text, switched on or off with the lock. Leaving here also keeps a
    // null user away from the pack and level lookups below.
    if (TrackInfoIsGuest()) {
        TrackInfoShow(TextLockLogin, locked);
        return;
    }
    if (!locked) return;
    // No reason or way out of the last lock stays behind; a friend room shows its own lock mark alone.
    for (const auto& text : ListLockText) TrackInfoShow(text, false);
    TrackInfoShow(TextLockOr, false);
    for (const auto* button : {&ButtonLockPurchase, &ButtonLockObtain, &ButtonPerformer, &ButtonLockMembership}) TrackInfoShow(*button, false);
    // Reset so that the first reason of this row gets no "or" before it.
    IsNeedLockOr = false;
    if (isPlayWithFriend) {
        if (RectLockPlayWithFriend) RectLockPlayWithFriend->SetActive(true);
        return;
    }

    const bool purchase = row.IsLockAndPurchase(mode);
    const bool lab = row.IsLockAndRozezuz(mode);
    const bool story = row.IsLockAndZove(mode);
    const bool battlePass = row.IsLockAndBattlePass(mode);
    const bool performer = row.IsLockAndPerformerLevel(mode);
    const bool single = row.IsLockAndSingleTrack(mode);
    const bool darkMoon = row.IsLockAndDarkMoon(mode);
    const bool basic = row.IsLockAndCanUnlockMembershipBasic(mode);
    // The two memberships exclude each other and basic wins, so one membership text is enough for
    // both.
    const bool vovire = !basic && row.IsLockAndCanUnlockMembershipVovire(mode);
    // The level reason gives way to purchase, dark moon and lab: a chart locked by both purchase
    // and level names only the purchase.
    const bool level = !purchase && !darkMoon && !lab && row.IsLockLevel(mode);

    const std::shared_ptr<User> user = Global::User();
    const Models::Track& track = *row.Track;
    // Points into the user's own list, which the local shared_ptr keeps alive. With no matching
    // pack the title stays empty.
    const Models::Pack* pack = FirstOf(user->Packs, [&](const Models::Pack& p) { return p.PackID == track.PackID; });
    const std::string packTitle = pack ? pack->Title() : std::string();
    // The needed level is that of the entry whose reward is this track. If it is 12, a user at 10
    // has not reached it and a user at 12 has; with no entry it stays 0.
    int32_t performerLevel = 0;
    if (const Models::PerformerLevel* found = FirstOf(user->PerformerLevels, [&](const Models::PerformerLevel& p) {
            return p.RewardItem.Key() == track.TrackItemKey;
        }))
        performerLevel = found->Level;
    const bool performerReached = PerformerLevelHelper::GetUserPerformerLevel() >= performerLevel;

    // The order of these calls is the order on screen, because each shown text moves itself to the
    // end of its siblings.
    if (level && mode == 6) ShowLockTextUI(TextLockAbyss, L::Get("scene.playlist.locklevelabyss"));
    if (level && mode == 5) ShowLockTextUI(TextLockChaos, L::Get("scene.playlist.locklevelchaos"));
    if (level && mode == 7) ShowLockTextUI(TextLockCosmos, L::Get("scene.playlist.locklevelcosmos"));
    if (purchase) ShowLockTextUI(TextLockPurchase, L::Get("scene.playlist.lock_pack", packTitle));
    if (lab) ShowLockTextUI(TextLockRozezuz, L::Get("scene.playlist.lock_rozezuz", packTitle));
    if (story) ShowLockTextUI(TextLockZove, L::Get("scene.playlist.lock_zove", packTitle));
    if (battlePass) ShowLockTextUI(TextLockBattlePass, L::Get("scene.playlist.lock_battlepass", track.Title));
    if (performer)
        ShowLockTextUI(TextLockPerformerLevel, performerReached
                                                   ? L::Get("scene.playlist.lock_performerlevel_canrecive")
                                                   : L::Get("scene.playlist.lock_performerlevel", track.Title, performerLevel));
    if (single) ShowLockTextUI(TextLockSingle, L::Get("scene.playlist.lock_single", track.Title));
    if (darkMoon) ShowLockTextUI(TextLockDarkMoon, L::Get("scene.playlist.lock_darkmoon", track.Title));
    if (basic || vovire)
        ShowLockTextUI(TextLockMembership,
                       L::Get("scene.playlist.lock_membership", track.Title,
                              L::Get(basic ? "popup.subscriptionshop.basicmembership" : "popup.subscriptionshop.cosmicmembership")));

    // When none of the flags holds, the chart is marked as not obtainable instead.
    const bool anyReason = purchase || lab || story || battlePass || performer || single || darkMoon || basic || vovire || level;
    TrackInfoShow(TextLockNotObtainable, !anyReason);
    // Buttons are set from the flags both on and off, and several can show together: single with
    // battle pass gives purchase and obtain. For a performer lock the reached level decides
    // between the obtain button and the performer button.
    TrackInfoShow(ButtonLockPurchase, purchase || single);
    TrackInfoShow(ButtonLockObtain, lab || darkMoon || (performer && performerReached) || battlePass || story);
    TrackInfoShow(ButtonPerformer, performer && !performerReached);
    TrackInfoShow(ButtonLockMembership, basic || vovire);
    // Runs after the texts and buttons are settled, since the layout depends on which of them are
    // active. It is not awaited, as this method is no coroutine.
    if (RectRebuildLayout) VodiVoza::LoomTaskExtension::Run(RectRebuildLayout->RebuildAsync());
}

void ControlPlayListTrackInfo::ShowLockTextUI(const engine::Ref<engine::Text>& text, const std::string& content) {
    // There is a single "or" line, moved to the end before each further text. With reasons A, B
    // and C it first stands between A and B, then moves on, leaving A, B, or, C.
    if (IsNeedLockOr && TextLockOr) {
        TextLockOr->GetGameObject().SetActive(true);
        TextLockOr->GetGameObject().SetAsLastSibling();
    }
    IsNeedLockOr = true;
    if (!text) return;
    text->GetGameObject().SetAsLastSibling();
    text->GetGameObject().SetActive(true);
    text->SetText(content);
}

// Uses the same dashes that RateText and ScoreText give for zero, and the narrow background that
// goes with a hidden speed-change mark.
void ControlPlayListTrackInfo::SetUINonePlayListTrack() {
    if (ImageFavorite) ImageFavorite->SetSprite(SpriteFavoriteOff);
    if (ImageRank && SpriteRank.size() > static_cast<std::size_t>(FRankIndex))
        ImageRank->SetSprite(SpriteRank[static_cast<std::size_t>(FRankIndex)]);
    TrackInfoSetText(TextPlayTime, "-");
    TrackInfoSetText(TextRate, "-");
    TrackInfoSetText(TextScore, "-");
    if (ObjectSpeedChange) ObjectSpeedChange->SetActive(false);
    if (RectPlayUIBG) RectPlayUIBG->SetSizeDelta({NotSpeedChangePlayUIBGWidth, RectPlayUIBG->SizeDelta().y});
    if (RawImageCover) {
        // A transparent texture replaces the last cover, so the previous row's picture does not
        // stay.
        const auto transparent = Util::SpriteTransparent();
        RawImageCover->texture = transparent ? transparent->GetTexture() : nullptr;
    }
}

void ControlPlayListTrackInfo::PlayPreview() {
    const Models::Track& track = *currentPlayListTrack->Track;
    // Choosing the same track again, for example in another mode, does not restart its preview.
    if (track.Title == lastPreviewTrackTitle) return;
    lastPreviewTrackTitle = track.Title;
    VodiVoza::LoomTaskExtension::Run(PlayPoolingHelper::LoadAudioPreview(track));
}

engine::Task<void> ControlPlayListTrackInfo::LoadCover() {
    engine::Ref<ControlPlayListTrackInfo> self(*this);
    // Copied before the wait, because another Setup call may replace the current row meanwhile;
    // the texture fetched afterwards is then still the one loaded here.
    const std::string fileName = currentPlayListTrack->Track->CoverFileName;
    co_await PlayPoolingHelper::LoadCover(fileName);
    // The panel may be gone when the load ends, so self is tested before the image member is read.
    if (self && RawImageCover) RawImageCover->texture = PlayPoolingHelper::GetCoverTexture2D(fileName);
}

}  // namespace Tonvale::UI
