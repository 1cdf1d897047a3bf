/*
 * Draws one song-list row from a PlayListTrack and passes a press on its button to a stored
 * callback. The three-argument Setup keeps the row first, then draws the texts, the lamp and the
 * marks, and ends with the team-competition marks, which read the kept row again. A widget that is
 * not set is skipped, so layouts may leave parts out.
 */
#include "features/songs/ControlPlayListItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/events/TeamCompetitionEventHelper.h"
#include "features/songs/PlayListHelper.h"
#include "features/songs/PlayListTrack.h"
#include "frame/util/Global.h"
#include "models/catalogue/Track.h"
#include "net/User.h"
#include "models/play/IngameEndState.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

namespace {

void ShowItemPart(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void ControlPlayListItem::Awake() {
    if (ButtonSelf)
        AddSubscription(ListenTo(*ButtonSelf, ButtonSelf->onClick, [this] {
            // The callback is looked up at press time, so SetActionClick may run before or after
            // Awake; with none set a press does nothing.
            if (actionOnClickSelf) actionOnClickSelf(*this);
        }));
}

void ControlPlayListItem::Setup(const std::shared_ptr<ControlPlayListScrollItemInfoBase>&, int32_t) {}

void ControlPlayListItem::Setup(std::shared_ptr<Tonvale::PlayListTrack> row, int32_t index, bool lunatic) {
    PlayListTrack = std::move(row);
    Index = index;
    isLunatic = lunatic;
    // The new row, index and lunatic flag are already stored here, but the widgets keep what they
    // showed before.
    if (!PlayListTrack || !PlayListTrack->Track) return;
    const Tonvale::PlayListTrack& shown = *PlayListTrack;
    const int32_t mode = shown.CurrentMode;
    DrawTrackTexts(shown, mode, TextTitle.Get(), TextArtist.Get(), TextLevel.Get());
    DrawLamp(shown, mode, lunatic, ObjectLamp.Get(), ImageLamp.Get(), SpriteLamps);

    const bool slot = Tonvale::PlayListTrack::IsSlot(mode);

    ShowItemPart(ObjectNew, shown.Track->HasColumn("new"));
    ShowItemPart(ObjectOriginal, shown.Track->HasColumn("original"));
    // IsSlot is tested first because the mode indexes IsCanPlay; a mode that is no slot counts as
    // not playable.
    const bool canPlay = slot && shown.IsCanPlay[static_cast<std::size_t>(mode)];
    ShowItemPart(ObjectLock, !canPlay && !shown.IsAdTrack);
    ShowItemPart(ObjectAdPlay, !canPlay && shown.IsAdTrack);
    ShowItemPart(ObjectAdFinalWeek, shown.IsAdFianlWeek);
    SetTeamCompetitionMarks();
}

void ControlPlayListItem::DrawTrackTexts(const Tonvale::PlayListTrack& row, int32_t mode, engine::Text* title,
                                         engine::Text* artist, engine::Text* level) {
    if (!row.Track) return;
    if (title) title->SetText(row.Track->Title);
    if (artist) artist->SetText(row.Track->Artist.Name);
    if (level) level->SetText(PlayListHelper::GetLevelString(row, mode));
}

void ControlPlayListItem::DrawLamp(const Tonvale::PlayListTrack& row, int32_t mode, bool lunatic, engine::GameObject* lamp,
                                   engine::Image* image, const std::vector<std::shared_ptr<engine::Sprite>>& sprites) {
    const bool slot = Tonvale::PlayListTrack::IsSlot(mode);
    const auto& records = lunatic ? row.LunaticRecords : row.Records;
    // A mode outside the slots, or a chart without a record, gives state 0.
    const int32_t state = slot && records[static_cast<std::size_t>(mode)] ? static_cast<int32_t>(records[static_cast<std::size_t>(mode)]->Lamp) : 0;
    constexpr int32_t clearLamp = static_cast<int32_t>(IngameEndState::CLEAR);
    if (lamp) lamp->SetActive(state >= clearLamp);
    // Sprites are counted from CLEAR, so a state two above CLEAR picks sprites[2]. Below CLEAR the
    // difference is negative and wraps to a huge index, which is why the next line tests the state
    // again.
    const auto sprite = static_cast<std::size_t>(state - clearLamp);
    if (state >= clearLamp && image && sprite < sprites.size()) image->SetSprite(sprites[sprite]);
}

void ControlPlayListItem::SetTeamCompetitionMarks() {
    // Both marks are hidden first, so the early returns below cannot leave marks from the row
    // drawn before.
    ShowItemPart(ObjectSuperBonus, false);
    ShowItemPart(ObjectTeamBonus, false);
    const auto user = Global::User();
    if (!user || user->IsGuest || !user->UserTeamCompetitionEvent) return;
    if (!Helper::TeamCompetitionEventHelper::IsTeamCompetitionEventReleased()) return;
    const int64_t trackID = PlayListTrack->Track->TrackID;
    const bool superBonus = Helper::TeamCompetitionEventHelper::IsSuperBonusTrack(trackID);
    ShowItemPart(ObjectSuperBonus, superBonus);
    // A super bonus track shows only the super mark, even if it is a bonus track too.
    ShowItemPart(ObjectTeamBonus, !superBonus && Helper::TeamCompetitionEventHelper::IsBonusTrack(trackID));
}

}  // namespace Tonvale::UI
