/*
 * Draws one row of the album list and reports clicks on it. A row is recycled: Setup gives it
 * another album and SetUI redraws it from the start, first clearing what just some albums fill in.
 * The lock state is gathered over several steps and drawn near the end, while a difficulty picture
 * may arrive later from an asynchronous load that checks the row still shows the same album.
 */
#include "features/album/list/ControlReziAlbumItem.h"

#include <string>

#include "engine/base/DateTime.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Task.h"
#include "engine/reactive/Observable.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "features/album/ReziAlbumHelper.h"
#include "features/album/list/ControlReziAlbumItemInfo.h"
#include "frame/assets/LoadAsset.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Log.h"
#include "models/album/Album.h"
#include "models/album/UserAlbum.h"
#include "ui/kit/screen/RectRebuildLayout.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"

namespace Tonvale::UI {

using Helper::ReziAlbumHelper;

namespace {

void AlbumRowShow(const engine::Ref<engine::RectTransform>& rect, bool shown) {
    if (rect) rect->GetGameObject().SetActive(shown);
}

}  // namespace

void ControlReziAlbumItem::Awake() {
    if (!ButtonSelf) return;
    AddSubscription(ButtonSelf->OnClickAsObservable().Subscribe([this](const engine::Unit&) {
        // Looked up at click time, and the row passes itself so that the receiver can read its
        // album and index.
        if (actionClickSelf) actionClickSelf(*this);
    }));
}

void ControlReziAlbumItem::Setup(const std::shared_ptr<ControlPlayListScrollItemInfoBase>& itemInfoBase, int32_t index) {
    const auto* info = dynamic_cast<const ControlReziAlbumItemInfo*>(itemInfoBase.get());
    // An entry of another type, or a null one, becomes a null album.
    Setup(info ? info->Album : nullptr, index);
}

void ControlReziAlbumItem::Setup(std::shared_ptr<const Models::Album> album, int32_t index) {
    Album = std::move(album);
    Index = index;
    SetUI();
}

void ControlReziAlbumItem::SetUI() {
    // With a null album the row keeps its earlier drawing; nothing is cleared.
    if (!Album) return;
    if (TextTitle) TextTitle->SetText(Album->Title());
    // The enum value serves as the index, so the list must follow the order of AlbumFingerMode.
    for (std::size_t i = 0; i < RectFingerModeList.size(); ++i)
        AlbumRowShow(RectFingerModeList[i], static_cast<int32_t>(i) == static_cast<int32_t>(Album->AlbumFingerMode));
    // Reset before the steps below, since the difficulty is either a picture or a text and the
    // date is written for temporary albums only.
    if (ImageDiffculty) ImageDiffculty->GetGameObject().SetActive(false);
    if (TextDifficulty) TextDifficulty->SetText("");
    if (TextDate) TextDate->SetText("");
    // Must come before SetUITemporary, which can only turn the lock on, and SetUILock must follow
    // both.
    isLock = !ReziAlbumHelper::IsCanPlay(*Album);
    SetUIDifficulty();
    SetUITemporary();
    SetUILamp();
    SetUIType();
    SetUILock(isLock);
    SetAlarm();
}

// Picks one of three forms: below 1 a picture loaded by album key, for a challenge album a numeral
// sprite, otherwise the number as text.
void ControlReziAlbumItem::SetUIDifficulty() {
    const int32_t difficulty = Album->Difficulty;
    if (difficulty < 1) {
        VodiVoza::LoomTaskExtension::Run(LoadDifficultySprite(Album), VodiVoza::LoomTaskLevel::LEVEL_0);
        return;
    }
    if (Album->AlbumType == Models::AlbumType::CHALLENGE) {
        // Difficulty 1 uses sprite 0, so the highest one allowed equals the list size; above that
        // the picture stays hidden.
        if (static_cast<std::size_t>(difficulty) > SpriteLevelRomanList.size() || !ImageDiffculty) return;
        ImageDiffculty->SetSprite(SpriteLevelRomanList[static_cast<std::size_t>(difficulty - 1)]);
        ImageDiffculty->SetNativeMaxSize(MaxImageSize);
        ImageDiffculty->GetGameObject().SetActive(true);
        return;
    }
    if (!TextDifficulty) return;
    const std::string number = std::to_string(difficulty);
    TextDifficulty->SetText(Album->AlbumFingerMode == Models::AlbumFingerMode::MULTI_FINGER ? engine::Format(MultiFingerFormat, number) : number);
}

// Takes the shared pointer by value, which keeps the album alive while the load is pending even if
// the row has moved on.
engine::Task<void> ControlReziAlbumItem::LoadDifficultySprite(std::shared_ptr<const Models::Album> album) {
    // Lets the code after the wait find out whether the row still exists before it touches a
    // member.
    engine::Ref<ControlReziAlbumItem> self = this;
    const std::string key = engine::Format(DifficultySpriteFormat, album->AlbumKey);
    VodiVoza::LoadAssetSprite loader(key);
    co_await loader.Load();
    // A recycled row may show another album by now.
    if (!self || Album != album || !ImageDiffculty) co_return;
    // On a failed load the picture stays hidden, as SetUI left it.
    if (!loader.Result) {
        Log::Error("이미지가 없습니다 : {0}", key);
        co_return;
    }
    ImageDiffculty->SetSprite(loader.Result);
    ImageDiffculty->SetNativeMaxSize(MaxImageSize);
    ImageDiffculty->GetGameObject().SetActive(true);
}

void ControlReziAlbumItem::SetUITemporary() {
    if (!Album->IsTemporary) return;
    const engine::DateTime start = Album->StartDate.ToLocalTime();
    const engine::DateTime end = Album->EndDate.ToLocalTime();
    // Pads hours and minutes only, so 9:05 gives "09" and "05" while month and day stay unpadded.
    const auto twoDigits = [](int32_t value) { return engine::Format("{0:D2}", value); };
    if (TextDate)
        TextDate->SetText(engine::Format(TemporaryFormat, start.Month(), start.Day(), twoDigits(start.Hour()), twoDigits(start.Minute()),
                                         end.Month(), end.Day(), twoDigits(end.Hour()), twoDigits(end.Minute())));
    // An album outside its dates is locked even if IsCanPlay allowed it.
    if (!ReziAlbumHelper::IsAlbumOpenByDate(*Album)) isLock = true;
}

void ControlReziAlbumItem::SetUILamp() {
    const bool challenge = Album->AlbumType == Models::AlbumType::CHALLENGE;
    const std::shared_ptr<engine::Sprite> sprites[3] = {challenge ? SpriteLamp1Challenge : SpriteLamp1General,
                                                        challenge ? SpriteLamp2Challenge : SpriteLamp2General,
                                                        challenge ? SpriteLamp3Challenge : SpriteLamp3General};
    const Models::UserAlbum* record = ReziAlbumHelper::GetUserAlbum(*Album);
    // No record counts as zero lamps. One lit lamp enables the first image alone; two enable the
    // first and second, three the first and third.
    const int32_t lit = record ? record->LampOpenCount() : 0;
    // The second lamp shows two lit lamps and the third all three, so only one of them is drawn.
    const bool enabled[3] = {record != nullptr && lit > 0, record != nullptr && lit == 2, record != nullptr && lit == 3};
    for (std::size_t i = 0; i < ImageLampList.size() && i < 3; ++i) {
        if (!ImageLampList[i]) continue;
        ImageLampList[i]->SetSprite(sprites[i]);
        ImageLampList[i]->SetEnabled(enabled[i]);
    }
}

void ControlReziAlbumItem::SetUIType() {
    const bool challenge = Album->AlbumType == Models::AlbumType::CHALLENGE;
    AlbumRowShow(RectTypeMain, !challenge);
    // For a challenge album the main type group is hidden, so its category marks are left
    // untouched.
    if (!challenge) {
        const auto category = static_cast<std::size_t>(ReziAlbumHelper::GetAlbumCategoryTypeFromAlbumType(Album->AlbumType));
        for (std::size_t i = 0; i < RectTypeList.size(); ++i) AlbumRowShow(RectTypeList[i], i == category);
    }
    // Runs after the parts have been switched, so that the layout is computed from the new state.
    if (RectRebuildLayout) RectRebuildLayout->Rebuild();
}

void ControlReziAlbumItem::SetUILock(bool on) { AlbumRowShow(RectLock, on); }

void ControlReziAlbumItem::SetAlarm() {
    // Checks the album itself, so it can also be called outside SetUI, before a Setup.
    if (!RectAlarm || !Album) return;
    AlbumRowShow(RectAlarm, !ReziAlbumHelper::IsAlbumShown(*Album));
}

}  // namespace Tonvale::UI
