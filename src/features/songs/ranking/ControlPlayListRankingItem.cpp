/*
 * Fills one leaderboard row from a ranking entry. Setup stores the entry, works out the place from
 * the row position, writes the texts, switches the glow, starts the profile pictures and ends in
 * SetStyle, which picks background and text style by place. The press handler later reads the
 * stored entry to open the profile. Setup can run again on the same object, so each call also has
 * to undo what the previous entry left behind.
 */
#include "features/songs/ranking/ControlPlayListRankingItem.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/base/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/social/PopupOtherUserProfile.h"
#include "frame/indicator/ControlUserProfile.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "frame/util/Util.h"
#include "net/User.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

// On the player's list 10000 is still printed and 10001 becomes "-"; on the other lists 10001 is
// printed as it is.
std::string ControlPlayListRankingItem::RankText(int32_t rank, bool isMyList) {
    if (isMyList && rank > MaxRank) return "-";
    return std::to_string(rank);
}

std::string ControlPlayListRankingItem::ScoreText(int64_t score, int32_t perfectCount) {
    // Zero or a negative count drops the bracketed part.
    if (perfectCount < 1) return engine::Format("{0:#,###}", score);
    return engine::Format("({0}) {1:#,###}", perfectCount, score);
}

void ControlPlayListRankingItem::Awake() {
    if (!Button) return;
    AddSubscription(ListenTo(*Button, Button->onClick, [this] {
        // The entry is read at press time, so the row opens the player of its latest Setup, and
        // does nothing before the first one.
        if (Ranking) VodiVoza::LoomTaskExtension::Run(ShowProfile(Ranking->UserID));
    }));
}

void ControlPlayListRankingItem::Setup(const Models::Ranking& ranking, int32_t rowIndex, bool isMyList, int32_t startIndex) {
    Ranking = ranking;
    index = rowIndex;
    // Row positions count from 0 and places from 1: with startIndex 40, row 2 is place 43 on the
    // player's list and place 3 on the others.
    const int32_t rank = isMyList ? startIndex + rowIndex + 1 : rowIndex + 1;
    if (TextRank) TextRank->SetText(RankText(rank, isMyList));
    if (TextScore) TextScore->SetText(ScoreText(ranking.Score, ranking.PerfectCount));
    const std::shared_ptr<User> user = Global::User();
    // The match is by nickname, not by user id; without a user no row counts as the player's own.
    isMyItem = user && ranking.NickName == user->NickName;
    if (ParticleMyItem) {
        // The playing state is tested first so that a repeated Setup does not restart a running
        // glow, and a row that passes to another player loses it.
        if (isMyItem && !ParticleMyItem->IsPlaying()) ParticleMyItem->Play();
        if (!isMyItem && ParticleMyItem->IsPlaying()) ParticleMyItem->Stop();
    }
    if (ControlUserProfile) {
        ControlUserProfile->SetNickname(ranking.NickName);
        // The three loads are started without being awaited, so Setup returns with the texts set
        // while pictures may still be on their way.
        VodiVoza::LoomTaskExtension::Run(ControlUserProfile->LoadIcon(ranking.IconKey, {}));
        VodiVoza::LoomTaskExtension::Run(ControlUserProfile->LoadBorder(ranking.IconBorderKey, {}));
        VodiVoza::LoomTaskExtension::Run(ControlUserProfile->LoadTitle(ranking.TitleKey, {}));
    }
    SetStyle(rank);
}

// Unlike Setup, this prints the number without the MaxRank limit.
void ControlPlayListRankingItem::SetRanking(int32_t rank) {
    if (TextRank) TextRank->SetText(std::to_string(rank));
    SetStyle(rank);
}

void ControlPlayListRankingItem::SetScore(int32_t score) {
    if (TextScore) TextScore->SetText(Util::FormatNumberWithComma(score));
}

void ControlPlayListRankingItem::SetStyle(int32_t rank) {
    // Starting from the defaults resets a row that showed a podium place before; a rank of 0 or
    // less ends up with them too.
    std::shared_ptr<engine::Sprite> sprite = SpriteDefault;
    engine::Color color = engine::Color::White();
    switch (rank) {
        case 1: sprite = SpriteRank1; color = ColorRank1; break;
        case 2: sprite = SpriteRank2; color = ColorRank2; break;
        case 3: sprite = SpriteRank3; color = ColorRank3; break;
        default: break;
    }
    const bool podium = rank >= 1 && rank <= 3;
    if (ImageBG) ImageBG->SetSprite(sprite);
    if (TextRank) {
        TextRank->color = color;
        TextRank->fontStyle = podium ? engine::FontStyle::Bold : engine::FontStyle::Normal;
    }
}

engine::Task<void> ControlPlayListRankingItem::ShowProfile(int64_t userID) {
    auto operation = PopupManager::ShowPopupAsync<PopupOtherUserProfile>(PopupOtherUserProfileArgs(userID), true,
                                                                         VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    co_await operation;
}

}  // namespace Tonvale::UI
