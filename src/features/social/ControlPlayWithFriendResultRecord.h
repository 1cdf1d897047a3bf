/*
 * Declares the component for both sides of a friend result and keeps what its animation reads: the
 * texts and images of each side, the sprite lists and the stored play data. A play enters through
 * either InitRecord overload, the template one reducing a logic object to an OwnPlay. After that
 * AnimationRecord drives the counting methods, which keep the sound loop alive through one shared
 * counter.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "models/play/IngameEndState.h"
#include "models/play/JudgementTally.h"
#include "models/social/PlayWithFriendFriendRecord.h"

namespace engine {
class Sprite;
}

class ControlAnimationEventHandler;

namespace Tonvale::UI {

class CImage;
class CRichText;

// Both results of a friend play side by side, counted up step by step with the score sound running.
class ControlPlayWithFriendResultRecord : public engine::Component {
public:
    static constexpr std::string_view formatRating = "{0:f2}%";
    static constexpr std::string_view formatRatingPlus = "+{0:f2}%";
    static constexpr std::string_view formatCount = "{0}";
    static constexpr std::string_view formatCountPlus = "+{0}";
    static constexpr std::string_view formatScore = "{0:#,###}";
    // Seconds between rows; AnimationRecord waits five times, so its rows take about one second in
    // all.
    static constexpr float waitCounting = 0.2f;

    // One player's texts.
    struct RecordTexts {
        engine::Ref<CRichText> TextPerfect;
        engine::Ref<CRichText> TextGreat;
        engine::Ref<CRichText> TextGood;
        engine::Ref<CRichText> TextMiss;
        engine::Ref<CRichText> TextPlus;
        engine::Ref<CRichText> TextMinus;
        engine::Ref<CRichText> TextMaxCombo;
        engine::Ref<CRichText> TextRate;
        // Stays empty unless this side set a new record, as does TextScorePlus.
        engine::Ref<CRichText> TextRatePlus;
        engine::Ref<CRichText> TextScore;
        engine::Ref<CRichText> TextScorePlus;
    };
    // The own play as the logic counted it.
    struct OwnPlay {
        Models::JudgementTally Tally;
        int32_t PlusCount = 0;
        int32_t MinusCount = 0;
    };

    // `IngameLogic` of the play field, or anything with its Tally and early and late counts.
    template <class Logic>
    void InitRecord(const Logic& logic, const Models::PlayWithFriendFriendRecord& friendRecord, bool newRecordMy, int64_t lastMyRate,
                    int64_t lastMyScore, IngameEndState endState) {
        // Both overloads fit this call equally well and the language then prefers the non-template
        // one, so the template does not call itself. OwnPlay holds its values by copy, so logic is
        // not needed afterwards.
        InitRecord(OwnPlay{logic.Tally(), logic.GetPlusCount(), logic.GetMinusCount()}, friendRecord, newRecordMy, lastMyRate, lastMyScore,
                   endState);
    }
    void InitRecord(OwnPlay own, Models::PlayWithFriendFriendRecord friendRecord, bool newRecordMy, int64_t lastMyRate, int64_t lastMyScore,
                    IngameEndState endState);
    void ResetUI();
    static int32_t GetSpriteIndexToEndState(IngameEndState endState);
    // The rank sprite of a player: 1 for a dead or abandoned play, else the rank of the rate.
    static int32_t GetSpriteIndexToRank(IngameEndState endState, int64_t rate);
    // The own rate as shown: the logic's 1,000,000-based score / 100.
    static int64_t RateOf(double score);
    engine::Task<void> AnimationRecord();
    engine::Task<void> AnimationTextCounting(engine::Ref<CRichText> text, std::string format, int64_t value);
    engine::Task<void> AnimationRatingCounting(engine::Ref<CRichText> text, std::string format, int64_t value);
    engine::Task<void> SoundEffectScore();
    void PlaySfxRank();
    void PlaySfxNewRecord();

    RecordTexts My;
    RecordTexts Friend;
    engine::Ref<CImage> ImageEndStateMy;
    engine::Ref<CImage> ImageEndStateFriend;
    // Indexed by GetSpriteIndexToEndState: 0 not cleared, 1 cleared, 2 full combo, 3 perfect.
    std::vector<std::shared_ptr<engine::Sprite>> SpriteEndStateList;
    engine::Ref<CImage> ImageRankMy;
    engine::Ref<CImage> ImageRankFriend;
    // Index 1 also serves dead and abandoned plays, whatever their rate.
    std::vector<std::shared_ptr<engine::Sprite>> SpriteRankList;
    engine::Ref<CImage> ImageNewRecordMy;
    engine::Ref<CImage> ImageNewRecordFriend;
    // The leading :: names the global class; the member has the same name and hides it inside this
    // class.
    engine::Ref<::ControlAnimationEventHandler> ControlAnimationEventHandler;

    OwnPlay ingameLogicMy;
    // Empty until InitRecord has run.
    std::optional<Models::PlayWithFriendFriendRecord> friendRecord;
    IngameEndState ingameEndState = IngameEndState::DEAD;
    bool newRecordMy = false;
    // On the 1,000,000 scale, divided by 100 only when the gain is shown.
    int64_t lastMyRate = 0;
    int64_t lastMySocre = 0;
    // Running counts plus AnimationRecord's own hold. Whoever raises it has to lower it again, or
    // the score sound goes on.
    int32_t currentScoreSoundCount = 0;

protected:
    void OnDestroy() override;

private:
    // extraStep must be at least 1; with rating set, the value is shown as hundredths, so 9876
    // becomes 98.76.
    engine::Task<void> Counting(engine::Ref<CRichText> text, std::string format, int64_t value, int64_t extraStep, bool rating);
    engine::Task<void> Wait();
    void SetSprite(CImage* image, const std::vector<std::shared_ptr<engine::Sprite>>& sprites, int32_t index) const;
};

}  // namespace Tonvale::UI
