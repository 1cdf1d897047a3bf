/*
 * Draws one row of a track list and slides it in and out. An Init method stores the row's data,
 * draws its marks and then awaits FitTexts, which needs a frame to measure the title and artist.
 * ControlPlayListTrackItemUI holds the parts and draws the level and lamp, while
 * ControlPlayListTrackItem decides the lock, sale and "new" marks. The slides reuse two tweens
 * that live until OnDestroy.
 */
#include "features/songs/widgets/ControlPlayListTrackItem.h"

#include <cmath>
#include <utility>

#include "engine/anim/Ease.h"
#include "engine/anim/UiTweens.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "features/songs/PlayListHelper.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "frame/util/Util.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/TrackList.h"
#include "models/shop/Product.h"
#include "net/User.h"
#include "ui/kit/text/CRichText.h"

namespace Tonvale::UI {

namespace {

constexpr int32_t kTrackItemClearLamp = static_cast<int32_t>(IngameEndState::CLEAR);

void TrackItemShow(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Null for an index outside the list, so a negative or too large mode or sprite number is simply
// not found.
template <class T>
const T* TrackItemAt(const std::vector<T>& list, int32_t index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? &list[static_cast<std::size_t>(index)] : nullptr;
}

// Separate from TrackItemAt because std::vector<bool> packs its bits and has no elements to point
// at. Out of range counts as false.
bool TrackItemFlag(const std::vector<bool>& list, int32_t index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size() && list[static_cast<std::size_t>(index)];
}

// Two missing keys don't match, so a product and a pack that both lack a key are never paired.
bool TrackItemSameKey(const std::optional<std::string>& a, const std::optional<std::string>& b) {
    return a && b && engine::strings::ToLowerInvariant(*a) == engine::strings::ToLowerInvariant(*b);
}

void TrackItemSetColor(const engine::Ref<CRichText>& text, engine::Color color) {
    if (text) text->color = color;
}

// Measures the text now in the control, so the full string must be set and laid out first. Turning
// it white ends the transparent phase begun in FitTexts.
void TrackItemFit(const engine::Ref<CRichText>& text, float limit) {
    if (!text) return;
    text->SetText(ControlPlayListTrackItem::FitText(text->GetText(), text->PreferredWidth(), limit));
    text->color = engine::Color::White();
}

}  // namespace

bool ControlPlayListTrackItemUI::IsMultiFinger(int32_t mode) { return mode == 3 || mode == 4 || mode == 5 || mode > 6; }

void ControlPlayListTrackItemUI::SetUI(const Models::TrackList& trackList, int32_t mode, bool lunatic) {
    if (TextLevel) {
        // Difficulties is indexed by the mode itself, the records below by ChartIndex(mode). A
        // mode without an entry passes -1 as its level.
        const int32_t* level = TrackItemAt(trackList.Difficulties, mode);
        TextLevel->SetText(PlayListHelper::GetLevelText(level ? *level : -1, IsMultiFinger(mode)));
    } else {
        Log::Warning(engine::Format("{0}: the level text is missing", GetGameObject().name));
    }
    TrackItemShow(ObjectOriginal, trackList.Track().HasColumn("original"));
    const Models::ChallengeRecord* record = TrackItemAt(lunatic ? trackList.LunaticRecords : trackList.Records, trackList.ChartIndex(mode));
    const int32_t lamp = record ? static_cast<int32_t>(record->Lamp) : 0;
    TrackItemShow(ObjectLamp, lamp >= kTrackItemClearLamp);
    if (lamp < kTrackItemClearLamp) return;
    // The sprite lists start at CLEAR: that lamp uses sprite 0, the next one sprite 1. If a list
    // is too short, the image keeps its earlier sprite.
    const int32_t sprite = lamp - kTrackItemClearLamp;
    if (const auto* found = TrackItemAt(SpriteLamp, sprite); found && ImageLamp) ImageLamp->SetSprite(*found);
    if (const auto* found = TrackItemAt(SpriteLampGlow, sprite); found && ImageLampGlow) ImageLampGlow->SetSprite(*found);
}

std::string ControlPlayListTrackItem::FitText(const std::string& text, float width, float limit) {
    // Written as a negation so that a NaN width also returns the text whole. The second test keeps
    // a zero or negative width out of the division.
    if (!(width > limit) || width <= 0.0f) return text;
    const int32_t length = engine::strings::Utf16Length(text);
    // With 20 characters, a width of 500 and a limit of 380, 20 x 380 / 500 = 15.2, so 15 are
    // kept. Lengths are in UTF-16 units, not bytes, which keeps multi-byte UTF-8 titles from being
    // cut by byte count.
    const auto keep = static_cast<int32_t>(std::floor(static_cast<float>(length) * limit / width));
    return engine::Format("{0}...", engine::strings::Utf16Substring(text, 0, keep));
}

engine::Task<void> ControlPlayListTrackItem::InitItemAsync(TrackListItemInfo info, int32_t index, bool lunatic) {
    TrackListInfo = std::move(info);
    this->index = index;
    isLunatic = lunatic;
    TrackItemShow(RectDarkArea, false);
    Draw();
    co_await FitTexts();
}

// Bypasses Draw and its lock lookup: the level and lamp are drawn, then the lock, sale and "new"
// marks are hidden whatever the track's state.
engine::Task<void> ControlPlayListTrackItem::InitUnLockItemAsync(TrackListItemInfo info, int32_t index, bool lunatic) {
    TrackListInfo = std::move(info);
    this->index = index;
    isLunatic = lunatic;
    if (UI && TrackListInfo.TrackList) UI->SetUI(*TrackListInfo.TrackList, TrackListInfo.Mode, isLunatic);
    if (UI) {
        TrackItemShow(UI->ObjectLock, false);
        TrackItemShow(UI->ObjectLevelLock, false);
        TrackItemShow(UI->ObjectSale, false);
        TrackItemShow(UI->ObjectNew, false);
    }
    co_await FitTexts();
}

void ControlPlayListTrackItem::Draw() {
    if (!UI || !TrackListInfo.TrackList) return;
    const Models::TrackList& trackList = *TrackListInfo.TrackList;
    const int32_t mode = TrackListInfo.Mode;
    // Hidden first because DrawSale has several early returns and a reused row would otherwise
    // keep the last track's sale mark.
    TrackItemShow(UI->ObjectSale, false);
    // A chart missing from the unlock list counts as locked.
    isLock = !TrackItemFlag(trackList.IsMapUnlocked, trackList.ChartIndex(mode));
    UI->SetUI(trackList, mode, isLunatic);
    if (Util::IsFestival()) {
        isLock = false;
        TrackItemShow(UI->ObjectLock, false);
        if (UI->ImageMainBG) UI->ImageMainBG->SetEnabled(true);
    } else {
        TrackItemShow(UI->ObjectLock, isLock);
        if (UI->ImageMainBG) UI->ImageMainBG->SetEnabled(!isLock);
        if (isLock) DrawSale();
        const PlayListMapLockType lockType = isLock ? TrackListHelper::GetMapLockType(TrackListInfo) : PlayListMapLockType::NONE;
        TrackItemShow(UI->ObjectUnpurchased, isLock && lockType == PlayListMapLockType::LOCK_PACK);
        const auto lockValue = static_cast<int32_t>(lockType);
        // Lock types 1 to 3 show the level lock; an unlocked row has type NONE and the isLock test
        // rules it out.
        TrackItemShow(UI->ObjectLevelLock, isLock && lockValue >= 1 && lockValue <= 3);
    }
    TrackItemShow(UI->ObjectNew, trackList.Track().HasColumn("new"));
}

// Reads TrackListInfo.TrackList and UI unchecked, so call it only after Draw's guard. It goes from
// the track's PackID to the pack, then to the first music-pack product with the same item key,
// ignoring case.
void ControlPlayListTrackItem::DrawSale() {
    const auto user = Global::User();
    if (!user) return;
    const int64_t packID = TrackListInfo.TrackList->Track().PackID;
    if (user->GetPackUnlock(packID) || !user->Packs || !user->Products) return;
    const Models::Pack* pack = nullptr;
    for (const Models::Pack& entry : *user->Packs)
        if (entry.PackID == packID) pack = &entry;
    if (pack == nullptr) return;
    for (const Models::Product& product : *user->Products) {
        if (product.Category() != Models::ProductCategory::MUSIC_PACK || !TrackItemSameKey(product.PackItemKey(), pack->PackItemKey))
            continue;
        TrackItemShow(UI->ObjectSale, product.IsDiscount());
        if (UI->TextSale) UI->TextSale->SetText(engine::Format("{0}% SALE!", product.DiscountRatio()));
        return;
    }
}

engine::Task<void> ControlPlayListTrackItem::FitTexts() {
    if (!UI || !TrackListInfo.TrackList) co_return;
    const Models::Track& track = TrackListInfo.TrackList->Track();
    // A row redrawn with the same title skips the whole fit, keeping its cut texts and avoiding a
    // transparent frame.
    if (track.Title == LastTitleName) co_return;
    LastTitleName = track.Title;
    engine::Ref<ControlPlayListTrackItem> self(*this);
    if (UI->TextTitle) UI->TextTitle->SetText(track.Title);
    if (UI->TextArtist) UI->TextArtist->SetText(track.Artist.Name);
    // Transparent until measured, so the uncut text doesn't flash for a frame.
    TrackItemSetColor(UI->TextTitle, Util::ColorTransparentWhite);
    TrackItemSetColor(UI->TextArtist, Util::ColorTransparentWhite);
    co_await engine::NextFrame{};
    // The row may be gone after the frame. `track` isn't used past this point either, only the
    // texts already set.
    if (!self || !UI) co_return;
    for (const engine::Ref<CRichText>& text : {UI->TextTitle, UI->TextArtist})
        if (text)
            if (engine::RectTransform* rect = engine::RectTransformOf(text->GetGameObject())) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    TrackItemFit(UI->TextTitle, MaxTitleWidth);
    TrackItemFit(UI->TextArtist, MaxArtistWidth);
}

void ControlPlayListTrackItem::SetDarkArea(bool value) {
    TrackItemShow(RectDarkArea, value);
    TrackItemShow(RectInfo, !value);
}

// Without RectMain it ends at once and onFinish is not called. A slide in jumps to x = 1000 first,
// then moves to 0 in 0.3 seconds.
engine::Task<void> ControlPlayListTrackItem::Slide(bool in, std::function<void()> onFinish) {
    if (!RectMain) co_return;
    engine::Ref<ControlPlayListTrackItem> self(*this);
    if (in) SetFadePosition();
    engine::Tween& tween = in ? fadeIn : fadeOut;
    if (tween.IsActive()) {
        tween.Restart();
    } else {
        tween = engine::tweens::AnchorPosX(*RectMain, in ? 0.0f : fadeDistance, FadeSeconds);
        // Auto-kill is off so the finished tween stays active and the next slide can restart it
        // instead of building another.
        tween.SetEase(engine::Ease::Linear).SetAutoKill(false);
    }
    auto done = tween.WaitForCompletion();
    co_await done;
    // The row can be destroyed during the slide, and then the callback is dropped.
    if (self && onFinish) onFinish();
}

engine::Task<void> ControlPlayListTrackItem::FadeInAnimation(std::function<void()> onFinish) { co_await Slide(true, std::move(onFinish)); }

engine::Task<void> ControlPlayListTrackItem::FadeOutAnimation(std::function<void()> onFinish) { co_await Slide(false, std::move(onFinish)); }

// Only x changes here and in ResetPosition; y stays where the list layout put it.
void ControlPlayListTrackItem::SetFadePosition() {
    if (RectMain) RectMain->SetAnchoredPosition({fadeDistance, RectMain->AnchoredPosition().y});
}

void ControlPlayListTrackItem::ResetPosition() {
    if (RectMain) RectMain->SetAnchoredPosition({0.0f, RectMain->AnchoredPosition().y});
}

// The tweens don't end themselves with auto-kill off, so they are killed here, before they could
// outlive the row they move.
void ControlPlayListTrackItem::OnDestroy() {
    fadeIn.Kill();
    fadeOut.Kill();
}

}  // namespace Tonvale::UI
