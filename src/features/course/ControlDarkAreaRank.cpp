/*
 * Draws the course ranking from a reply that InitAsync only stores. OpenRank and
 * ClickButtonRankType both build through InitRank, which copies the chosen tab's part of the
 * reply, fills the player's own record and the top list, and starts the picture loads. Loads run
 * detached and report through startedLoads and finishedLoads, and InitRank ends once the two are
 * equal, so the panel is revealed with its pictures settled. Coroutines that touch the widget
 * after a wait hold a Ref to it and test that first. The reward list opened by OpenOtherReward
 * follows the same pattern with its own counter.
 */
#include "features/course/ControlDarkAreaRank.h"

#include <utility>

#include "engine/anim/Ease.h"
#include "engine/anim/TweenShortcuts.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "features/course/ControlDarkAreaRewardItem.h"
#include "features/course/ControlDarkareaRankItem.h"
#include "features/course/SceneDarkArea2.h"
#include "features/songs/DifficultyMarkHelper.h"
#include "frame/assets/LoadAsset.h"
#include "frame/localisation/L.h"
#include "frame/popups/Indicator.h"
#include "frame/scenes/SceneManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "frame/util/Util.h"
#include "models/catalogue/Map.h"
#include "models/catalogue/Track.h"
#include "models/course/DarkAreaSeason.h"
#include "models/items/Item.h"
#include "models/play/RestrictionMode.h"
#include "net/MetaData.h"
#include "net/User.h"
#include "net/course/ApiDarkAreaRanking.h"
#include "net/downloads/ApiDownloadImageV2.h"
#include "ui/kit/scroll/ControlInfinitieScrollView.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

using VodiVoza::LoomTaskExtension;
using VodiVoza::UI::SceneManager;

namespace {

// The position here is also the slot in ImageIcon, ImageBorder, ImageTitle and TextTitle, so the
// order must match the one in which those lists are filled.
constexpr std::array<std::string_view, 4> kRankPlaces = {ControlDarkAreaRank::Top1st, ControlDarkAreaRank::Top2nd, ControlDarkAreaRank::Top3rd,
                                                     ControlDarkAreaRank::Top100};
// Indexed by AnimationType, in step with AnimationRank: entry 0 is the background, entry 1 the
// fade that a tab change plays.
constexpr std::string_view kRankClipNames[] = {"CTR_DARKAREA_RANK_BG", "CTR_DARKAREA_RANK_FADE"};

// The word goes into the badge asset keys and the title item keys, so it must match the names used
// there.
std::string_view RankModeWord(DarkAreaRankType type) {
    switch (type) {
        case DarkAreaRankType::THUMB: return "thumb";
        case DarkAreaRankType::MULTIFINGER: return "multi";
        default: return "acc";
    }
}

// The result points into the shared metadata and does not own it. Callers finish with it, or copy
// what they need, before they next suspend.
const Models::DarkAreaSeason* RankSeasonOf(int32_t seasonNumber) {
    const std::shared_ptr<MetaData> metaData = Global::MetaData();
    if (!metaData) return nullptr;
    for (const Models::DarkAreaSeason& season : metaData->DarkAreaSeasons)
        if (season.SeasonNumber == seasonNumber) return &season;
    return nullptr;
}

// Null means that there is nothing to list, either because the season is unknown or because it
// carries no reward information.
const std::vector<Models::DarkAreaReward>* RankBandsOf(const Models::DarkAreaSeason* season, DarkAreaRankType type) {
    if (!season || !season->DarkAreaRewardInfo) return nullptr;
    const Models::DarkAreaRewardInfo& info = *season->DarkAreaRewardInfo;
    switch (type) {
        case DarkAreaRankType::ACCUMULATE: return &info.AccRewards;
        case DarkAreaRankType::THUMB: return &info.ThumbRewards;
        case DarkAreaRankType::MULTIFINGER: return &info.MultiRewards;
    }
    return nullptr;
}

void SetRankText(const engine::Ref<CRichText>& text, std::string_view value) {
    if (text) text->SetText(std::string(value));
}

}  // namespace

// The integer division cuts the last two digits off instead of rounding, which leaves two
// decimals. For 987654, rate / 100 is 9876, and the text is 98.76%.
std::string ControlDarkAreaRank::RateText(int64_t rate) {
    return engine::Format("{0}%", static_cast<float>(rate / 100) / 100.0f);
}

// The pointer leads into the request and is valid only while that lives. Null stands for a tab the
// reply has no data for.
const Models::DarkAreaRankingInfo* ControlDarkAreaRank::InfoOf(const Api::ApiDarkAreaRanking& request, DarkAreaRankType type) {
    const std::optional<Models::DarkAreaRankingInfo>* info = nullptr;
    switch (type) {
        case DarkAreaRankType::ACCUMULATE: info = &request.AccInfo; break;
        case DarkAreaRankType::THUMB: info = &request.ThumbInfo; break;
        case DarkAreaRankType::MULTIFINGER: info = &request.MultiFingerInfo; break;
    }
    return info && *info ? &**info : nullptr;
}

void ControlDarkAreaRank::Start() {
    const int32_t saved = UserConfigs::DarkAreaRankType.Value();
    // Only the three tabs are valid; anything else stored shows the first.
    darkAreaRankType = saved >= 0 && saved <= 2 ? static_cast<DarkAreaRankType>(saved) : DarkAreaRankType::ACCUMULATE;
    if (ButtonBack)
        AddSubscription(ListenTo(*ButtonBack, ButtonBack->onClick, [this] { LoomTaskExtension::Run(ClickButtonBack(), VodiVoza::LoomTaskLevel::LEVEL_0); }));
    for (std::size_t i = 0; i < ButtonRankType.size(); ++i) {
        if (!ButtonRankType[i]) continue;
        // A button's position in ButtonRankType is the numeric value of its tab. The lambda
        // captures the type by value, so each button keeps its own.
        const auto type = static_cast<DarkAreaRankType>(i);
        AddSubscription(ListenTo(*ButtonRankType[i], ButtonRankType[i]->onClick,
                                 [this, type] { LoomTaskExtension::Run(ClickButtonRankType(type), VodiVoza::LoomTaskLevel::LEVEL_0); }));
    }
    if (ButtonOtherReward)
        AddSubscription(ListenTo(*ButtonOtherReward, ButtonOtherReward->onClick,
                                 [this] { LoomTaskExtension::Run(OpenOtherReward(), VodiVoza::LoomTaskLevel::LEVEL_0); }));
    if (ButtonBackOther) AddSubscription(ListenTo(*ButtonBackOther, ButtonBackOther->onClick, [this] { ClickOtherRewardBack(); }));
}

void ControlDarkAreaRank::SetPreventTouch(bool isOn) {
    if (DarkArea) DarkArea->SetPreventTouch(isOn);
}

// Nothing is drawn here. The reply is shared and kept, and each later InitRank reads it again, so
// changing tabs sends no new ranking request.
engine::Task<void> ControlDarkAreaRank::InitAsync(std::shared_ptr<Api::ApiDarkAreaRanking> request) {
    DarkAreaRank = std::move(request);
    isInit = true;
    co_return;
}

engine::Task<void> ControlDarkAreaRank::OpenRank() {
    engine::Ref<ControlDarkAreaRank> self(*this);
    // Built before RectMain is shown: InitRank returns only when its loads have finished, so the
    // panel does not open half filled.
    engine::Task<void> build = InitRank(darkAreaRankType);
    co_await build;
    if (!self) co_return;
    SceneManager::PlaySfx("sfx/sfx_deco_in");
    if (RectMain) RectMain->SetActive(true);
    const auto tab = static_cast<std::size_t>(darkAreaRankType);
    if (RectRankSelected && tab < ButtonRankType.size() && ButtonRankType[tab])
        RectRankSelected->SetLocalPosition(ButtonRankType[tab]->GetTransform().LocalPosition());
    // Started without waiting, so that the background and the fade awaited below play together.
    if (!AnimationRank.empty() && AnimationRank[0])
        LoomTaskExtension::Run(AnimationRank[0]->ForcePlay(1.0f, std::string(kRankClipNames[0]), true, nullptr));
    if (AnimationRank.size() > 1 && AnimationRank[1]) {
        engine::Task<void> fade = AnimationRank[1]->ForcePlay(1.0f, std::string(kRankClipNames[1]), true, nullptr);
        co_await fade;
    }
}

engine::Task<void> ControlDarkAreaRank::ClickButtonRankType(DarkAreaRankType type) {
    engine::Ref<ControlDarkAreaRank> self(*this);
    if (type == darkAreaRankType) co_return;
    // Touches stay blocked until the fade back in has ended, which keeps a second tab press from
    // starting another build over the same counters and lists.
    SetPreventTouch(true);
    darkAreaRankType = type;
    // Stored at once, so that Start opens on this tab the next time.
    UserConfigs::DarkAreaRankType.SetValue(static_cast<int32_t>(type));
    const auto tab = static_cast<std::size_t>(type);
    if (RectRankSelected && tab < ButtonRankType.size() && ButtonRankType[tab])
        engine::tweens::LocalMoveX(*RectRankSelected, ButtonRankType[tab]->GetTransform().LocalPosition().x, SelectedMoveDelay)
            .SetEase(engine::Ease::Linear);
    // A speed of -1 plays the clip backwards. The order is fade out, rebuild, fade in, so that the
    // contents change while they are faded out.
    engine::Task<void> fadeOut = AnimationPlay(-1.0f, AnimationType::CTR_DARKAREA_RANK_FADE, nullptr);
    co_await fadeOut;
    if (!self) co_return;
    engine::Task<void> build = InitRank(type);
    co_await build;
    if (!self) co_return;
    engine::Task<void> fadeIn = AnimationPlay(1.0f, AnimationType::CTR_DARKAREA_RANK_FADE, nullptr);
    co_await fadeIn;
    if (!self) co_return;
    SetPreventTouch(false);
}

engine::Task<void> ControlDarkAreaRank::ClickButtonBack() {
    engine::Ref<ControlDarkAreaRank> self(*this);
    SetPreventTouch(true);
    if (Indicator* bar = Indicator::singleton.Get()) LoomTaskExtension::Run(bar->AnimationFadeInAllIndicator());
    // The counters are shared with the callbacks instead of being members, so a callback that
    // arrives after the widget is gone still has something valid to write to.
    auto started = std::make_shared<int32_t>(0);
    auto finished = std::make_shared<int32_t>(0);
    for (std::size_t i = 0; i < AnimationRank.size(); ++i) {
        ++*started;
        // AnimationPlay reports back for an empty slot as well, so every step of started is
        // matched and the wait below can end.
        LoomTaskExtension::Run(AnimationPlay(-1.0f, static_cast<AnimationType>(i), [finished] { ++*finished; }));
    }
    SceneManager::PlaySfx("sfx/sfx_deco_out");
    if (DarkArea) {
        engine::Task<void> fadeIn = DarkArea->AnimationFadeIn(false);
        co_await fadeIn;
    }
    while (self && *finished < *started) co_await engine::NextFrame();
    if (!self) co_return;
    SetPreventTouch(false);
    // Hidden only after both the scene's fade and the panel's own clips have ended; earlier, the
    // closing clips would be cut off.
    if (RectMain) RectMain->SetActive(false);
}

engine::Task<void> ControlDarkAreaRank::AnimationPlay(float speed, AnimationType type, std::function<void()> onFinished) {
    const auto index = static_cast<std::size_t>(type);
    if (index < AnimationRank.size() && AnimationRank[index]) {
        engine::Task<void> play = AnimationRank[index]->ForcePlay(speed, std::string(kRankClipNames[index]), true, nullptr);
        co_await play;
    }
    // Called whether or not a clip was played, because ClickButtonBack counts these calls to know
    // when it may go on.
    if (onFinished) onFinished();
}

engine::Task<void> ControlDarkAreaRank::InitRank(DarkAreaRankType type) {
    engine::Ref<ControlDarkAreaRank> self(*this);
    // Covers, total score and reward list start hidden, so nothing from the previous tab remains
    // when the new one has less to show. FillOwnRecord turns the needed ones on again.
    for (auto& cover : RawImageCovers)
        if (cover) cover->GetGameObject().SetActive(false);
    if (RectTotalScore) RectTotalScore->SetActive(false);
    if (RectOtherMain) RectOtherMain->SetActive(false);
    const bool closeSeason = DarkArea && DarkArea->IsCloseSeason;
    // The rows are created once, while the list is still empty; later builds only refresh them.
    // The scroll height is chosen in the same step, from whether the season is closed at the first
    // build.
    if (ListTopRank.empty() && scrollviewTopRank && RankItemTemplate) {
        if (RectRankingScroll)
            RectRankingScroll->SetSizeDelta({RectRankingScroll->SizeDelta().x, closeSeason ? FresSeasonScrollHeight : DefaultSeasonScrollHeight});
        scrollviewTopRank->InitScroll<ControlDarkareaRankItem>(this, *RankItemTemplate, ListTopRank, 0);
        for (auto& row : ListTopRank)
            if (row) row->SetDarkAreaRank(this);
    }
    // Must be reset before FillOwnRecord and StartBadgeLoads, since both add to startedLoads and
    // the loop at the end compares the two counters.
    startedLoads = 0;
    finishedLoads = 0;
    const int32_t currentSeason = DarkAreaRank ? DarkAreaRank->CurrentSeason : 0;
    SetRankText(TextCurrentSeasonReward, L::Get("scene.darkarea.seasonreward", currentSeason));

    const Models::DarkAreaRankingInfo* info = DarkAreaRank ? InfoOf(*DarkAreaRank, type) : nullptr;
    // Copied out of the reply, so that OpenOtherReward later works with the tab on display.
    if (info) RaingkingInfo = *info;
    else RaingkingInfo.reset();
    FillOwnRecord(type);

    // Replaced before the refresh, because InfiniteScrollItemInit takes both its bounds and its
    // rows from TopList. A tab without data gives an empty list.
    TopList = RaingkingInfo ? RaingkingInfo->DarkAreaTopRankings : std::vector<Models::DarkAreaUserRanking>();
    if (scrollviewTopRank) scrollviewTopRank->RefreshScroll(static_cast<int32_t>(TopList.size()), 0);

    // A closed season shows no rewards, so no badges are loaded either and the wait below covers
    // only the stage covers.
    if (closeSeason) {
        if (RectReward) RectReward->SetActive(false);
        SetRankText(TextAccumulateRankingPeriod, "");
    } else {
        if (RectReward) RectReward->SetActive(true);
        // A season the metadata lacks has no period to show.
        const Models::DarkAreaSeason* season = RankSeasonOf(currentSeason);
        if (season) {
            const engine::DateTime& start = season->StartDateTime;
            const engine::DateTime& end = season->EndDateTime;
            SetRankText(TextAccumulateRankingPeriod,
                    engine::Format("{0:D2}.{1:D2} {2:D2}:{3:D2} ~ {4:D2}.{5:D2} {6:D2}:{7:D2}", start.Month(), start.Day(), start.Hour(),
                                   start.Minute(), end.Month(), end.Day(), end.Hour(), end.Minute()));
        } else {
            SetRankText(TextAccumulateRankingPeriod, None);
        }
        // Started only where the badges are visible. Its loads join those of the covers in the
        // same two counters.
        StartBadgeLoads(RankModeWord(type));
    }
    while (self && finishedLoads < startedLoads) co_await engine::NextFrame();
}

void ControlDarkAreaRank::FillOwnRecord(DarkAreaRankType type) {
    const Models::DarkAreaRankingInfo* info = RaingkingInfo ? &*RaingkingInfo : nullptr;
    // A missing record and a negative FormatType are treated alike: placeholders are written and
    // no cover load is started, so InitRank does not wait for any.
    if (!info || !info->DarkAreaMyRanking || info->FormatType < 0) {
        SetRankText(TextAccumulate, Zero);
        SetRankText(TextRank, None);
        SetRankText(TextBestScore, Zero);
        SetRankText(TextBestRate, None);
        SetRankText(TextBestMaxCombo, Zero);
        SetRankText(TextBestRank, None);
        return;
    }
    const Models::DarkAreaUserRanking& mine = *info->DarkAreaMyRanking;
    // The accumulated total belongs to this tab alone; on the other two RectTotalScore stays
    // hidden, as InitRank left it.
    if (type == DarkAreaRankType::ACCUMULATE) {
        if (RectTotalScore) RectTotalScore->SetActive(true);
        SetRankText(TextAccumulate, engine::Format("{0:#,###}", mine.AccumulatedScore));
    }
    // FormatType picks the wording: 1 shows the percentile with two decimals, 0 the plain place.
    if (info->FormatType == 1) SetRankText(TextRank, L::Get("scene.darkarea.seasontoprate", engine::Format("{0:N2}", info->MyPercentile)));
    else if (info->FormatType == 0) SetRankText(TextRank, L::Get("scene.darkarea.seasonrank", info->MyRanking));
    SetRankText(TextBestScore, engine::Format("{0:#,###}", mine.BestTotalScore));
    SetRankText(TextBestRate, RateText(mine.BestAvgRate));
    // The grade is an index into Rank and is checked at both ends before use, so an unknown value
    // shows the None text.
    const bool knownGrade = mine.BestAvgRank >= 0 && static_cast<std::size_t>(mine.BestAvgRank) < Rank.size();
    SetRankText(TextBestRank, knownGrade ? Rank[static_cast<std::size_t>(mine.BestAvgRank)] : None);
    SetRankText(TextBestMaxCombo, std::to_string(mine.BestTotalMaxCombo));

    const std::shared_ptr<User> user = Global::User();
    engine::Ref<ControlDarkAreaRank> self(*this);
    // Each cover is found in two steps, from the map ID to the map and from its track ID to the
    // track that names the file. The loop stops at the shorter of the two lists, so surplus maps
    // are ignored.
    for (std::size_t i = 0; i < mine.MapIDs.size() && i < RawImageCovers.size(); ++i) {
        const int64_t mapID = mine.MapIDs[i];
        const Models::Map* map = user ? FirstOf(user->Maps, [&](const Models::Map& m) { return m.MapID() == mapID; }) : nullptr;
        const int64_t trackID = map ? map->TrackID() : 0;
        const Models::Track* track = map ? FirstOf(user->Tracks, [&](const Models::Track& t) { return t.TrackID == trackID; }) : nullptr;
        // A stage the catalogue lacks shows no cover and no mark.
        if (!map || !track || !RawImageCovers[i]) continue;
        // Counted only after the checks above, so a skipped stage adds nothing to wait for.
        // LoadCover calls back on failure too, and a picture that cannot be fetched therefore does
        // not hold up InitRank.
        ++startedLoads;
        LoomTaskExtension::Run(LoadCover(track->CoverFileName, RawImageCovers[i], [self] {
            if (self) ++self->finishedLoads;
        }));
        RawImageCovers[i]->GetGameObject().SetActive(true);
        // The marks may be fewer than the covers, hence the separate bound.
        if (i < ControlDifficultyMarks.size()) DifficultyMarkHelper::SetMark(ControlDifficultyMarks[i].Get(), *map, false, RestrictionMode::NONE);
    }
}

// Starts one load for each kind of picture and each place, 3 x 4 = 12 in all, and returns without
// waiting. The counters tell InitRank when the last one is done.
void ControlDarkAreaRank::StartBadgeLoads(std::string_view modeWord) {
    engine::Ref<ControlDarkAreaRank> self(*this);
    const std::string_view patterns[] = {IconKey, BorderKey, TitleKey};
    std::vector<engine::Ref<CImage>>* images[] = {&ImageIcon, &ImageBorder, &ImageTitle};
    for (std::size_t kind = 0; kind < 3; ++kind) {
        for (std::size_t slot = 0; slot < kRankPlaces.size(); ++slot) {
            // The inner Format fills the mode and place into the pattern, and the outer one adds
            // the asset prefix. The title items further down are looked up by the inner key alone.
            const std::string assetKey = engine::Format("profile_image.{0}", engine::Format(patterns[kind], modeWord, kRankPlaces[slot]));
            std::vector<engine::Ref<CImage>>* list = images[kind];
            ++startedLoads;
            LoomTaskExtension::Run(LoadAssetSprite(assetKey, [self, list, slot, assetKey] {
                // list points to a member of the widget, so it must not be followed once the
                // widget is gone. This test has to stay first.
                if (!self) return;
                // Counted before the slot is checked, so a place without an image still completes
                // its load and cannot keep InitRank waiting.
                ++self->finishedLoads;
                if (slot >= list->size() || !(*list)[slot]) return;
                // A badge that did not load leaves its place empty rather than a blank tile.
                std::shared_ptr<engine::Sprite> sprite = self->GetAssetSpritePool(assetKey);
                (*list)[slot]->SetSprite(sprite ? sprite : Util::SpriteTransparent());
            }), VodiVoza::LoomTaskLevel::LEVEL_0);
        }
    }
    const std::shared_ptr<User> user = Global::User();
    for (std::size_t slot = 0; slot < kRankPlaces.size() && slot < TextTitle.size(); ++slot) {
        // The title's wording comes from the user's item of that key. Without such an item the
        // text is left as it stands.
        const Models::Item* item = user ? user->ItemOfKey(engine::Format(TitleKey, modeWord, kRankPlaces[slot])) : nullptr;
        if (item && TextTitle[slot]) TextTitle[slot]->SetText(item->Name());
    }
}

// Loads a sprite once and keeps it in the pool, so returning to a tab finds its badges at once.
// The key is taken by value because the coroutine may outlive the caller's string. onFinish is
// called for a pooled, a loaded and a failed key alike, as the load counters require.
engine::Task<void> ControlDarkAreaRank::LoadAssetSprite(std::string key, std::function<void()> onFinish) {
    engine::Ref<ControlDarkAreaRank> self(*this);
    if (!AddressamlesSpritePool.contains(key)) {
        VodiVoza::LoadAssetSprite loader(key);
        co_await loader.Load();
        // A key without a sprite is asked again at the next build.
        if (self && loader.Result) AddressamlesSpritePool[key] = loader.Result;
    }
    if (onFinish) onFinish();
}

// Only looks up and does not load, so LoadAssetSprite must have finished for the key. A miss is
// logged and gives null, which the caller replaces with a transparent sprite.
std::shared_ptr<engine::Sprite> ControlDarkAreaRank::GetAssetSpritePool(const std::string& key) const {
    const auto found = AddressamlesSpritePool.find(key);
    if (found != AddressamlesSpritePool.end()) return found->second;
    Log::Error("ranking badge not loaded: {0}", key);
    return nullptr;
}

// Touches only its own arguments and no member of the widget, so it needs no Ref to it. The image
// is tested separately, as it may be destroyed during the download.
engine::Task<void> ControlDarkAreaRank::LoadCover(std::string fileName, engine::Ref<engine::RawImage> image, std::function<void()> onFinish) {
    const std::shared_ptr<User> user = Global::User();
    Api::ApiDownloadImageV2 download(fileName, user ? std::optional<std::string>(user->Token) : std::nullopt);
    co_await download.Send();
    if (image) {
        if (download.IsSucceed() && download.Texture) {
            image->texture = download.Texture;
            image->color = engine::Color::White();
        } else {
            // InitRank has switched the cover on before knowing the outcome, so a failed download
            // hides it again.
            image->GetGameObject().SetActive(false);
        }
    }
    if (onFinish) onFinish();
}

// Fills one visible row. index is the place in TopList, while slot is the row object that the
// scroll view assigns to it. Both are checked, since the list may be shorter than the index asked
// for and the rows are fewer than the entries.
void ControlDarkAreaRank::InfiniteScrollItemInit(int32_t index) {
    if (!scrollviewTopRank || index < 0 || static_cast<std::size_t>(index) >= TopList.size()) return;
    const int32_t slot = scrollviewTopRank->GetItemIndex(index);
    if (slot < 0 || static_cast<std::size_t>(slot) >= ListTopRank.size()) return;
    if (auto& row = ListTopRank[static_cast<std::size_t>(slot)]) row->InitItem(TopList[static_cast<std::size_t>(index)], index);
}

engine::Task<void> ControlDarkAreaRank::OpenOtherReward() {
    engine::Ref<ControlDarkAreaRank> self(*this);
    SceneManager::PlaySfx("sfx/sfx_open_po");
    const int32_t currentSeason = DarkAreaRank ? DarkAreaRank->CurrentSeason : 0;
    SetRankText(TextOtherRewardTitle, L::Get("scene.darkarea.seasonreward", currentSeason));
    SetPreventTouch(true);
    // A season the metadata lacks has no bands.
    const std::vector<Models::DarkAreaReward>* found = RankBandsOf(RankSeasonOf(currentSeason), darkAreaRankType);
    // Bands and ranking are copied, because the rows fill themselves asynchronously and the
    // metadata or the current tab's data could be replaced meanwhile.
    const std::vector<Models::DarkAreaReward> bands = found ? *found : std::vector<Models::DarkAreaReward>();
    const Models::DarkAreaRankingInfo ranking = RaingkingInfo ? *RaingkingInfo : Models::DarkAreaRankingInfo();
    // Rows are reused between openings. All are hidden first and only those with a band are shown
    // again, so a shorter list leaves no old rows behind.
    for (auto& row : DarkAreaRewardItemList)
        if (row) row->GetGameObject().SetActive(false);
    finishedRewardRows = 0;
    int32_t started = 0;
    for (std::size_t k = 0; k < bands.size(); ++k) {
        // The list grows by one row at a time, so when this holds k equals its size and the new
        // row lands at index k. Without a template or a parent, the loop stops and the rows made
        // so far are shown.
        if (k >= DarkAreaRewardItemList.size()) {
            if (!RewardItemTemplate || !RectOtherItemContent) break;
            engine::Ref<engine::GameObject> made = engine::Instantiate(*RewardItemTemplate, RectOtherItemContent.Get());
            if (!made) break;
            // Each new row goes first, so the bands stand from the last at the top to the first at the bottom.
            made->SetAsFirstSibling();
            made->GetTransform().SetLocalScale(engine::Vector3::One());
            DarkAreaRewardItemList.emplace_back(made->GetComponent<ControlDarkAreaRewardItem>());
        }
        auto& row = DarkAreaRewardItemList[k];
        // A row without the component is skipped before it is counted, so the wait below does not
        // expect an answer from it.
        if (!row) continue;
        row->GetGameObject().SetActive(true);
        ++started;
        LoomTaskExtension::Run(row->InitAsync(bands[k], ranking, [self] {
            if (self) ++self->finishedRewardRows;
        }), VodiVoza::LoomTaskLevel::LEVEL_0);
    }
    while (self && finishedRewardRows < started) co_await engine::NextFrame();
    if (!self) co_return;
    // Shown only when every started row has reported back, so the list appears complete; touches
    // are released after that.
    if (RectOtherMain) RectOtherMain->SetActive(true);
    SetPreventTouch(false);
}

void ControlDarkAreaRank::ClickOtherRewardBack() {
    SceneManager::PlaySfx("sfx/sfx_close_po_n");
    if (RectOtherMain) RectOtherMain->SetActive(false);
}

}  // namespace Tonvale::UI
