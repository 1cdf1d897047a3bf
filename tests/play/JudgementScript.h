#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/reactive/Subscription.h"
#include "play/ChartBuilder.h"
#include "play/field/ControlIngameNotePanel.h"
#include "play/field/IngameLogic.h"
#include "play/field/NoteInfo.h"
#include "play/field/PatternMap.h"

namespace tests {

// A scripted play of a small chart on five lanes: Seek then input, as a frame of the note panel does, with
// every event recorded.
class JudgementScript {
public:
    using HitArgs = Tonvale::IngameLogic::NoteHitEventArgs;
    using MissArgs = Tonvale::IngameLogic::NoteMissEventArgs;

    explicit JudgementScript(std::initializer_list<ChartRecord> records, bool lunatic = false)
        : JudgementScript(std::vector<ChartRecord>(records), lunatic) {}
    explicit JudgementScript(const std::vector<ChartRecord>& records, bool lunatic = false)
        : chart(std::make_shared<Tonvale::PatternMap>(ChartBytes(records), Tonvale::GameMode::NONE)),
          logic(lunatic ? Tonvale::UI::ControlIngameNotePanel::ingameLogicConfigLunatic
                        : Tonvale::UI::ControlIngameNotePanel::ingameLogicConfig,
                chart, 5) {
        subscriptions += logic.OnNoteHit.Subscribe([this](const HitArgs& args) { hits.push_back(args); });
        subscriptions += logic.OnNoteMiss.Subscribe([this](const MissArgs& args) { misses.push_back(args); });
        subscriptions += logic.OnNoteUpdate.Subscribe([this](Tonvale::NoteInfo*) { ++updates; });
    }

    void At(int32_t time) { logic.Seek(time); }
    // A frame at `time` with a press (or release) of `lane`; returns isHit.
    bool Press(int32_t time, uint8_t lane) { return Input(time, lane, true); }
    bool Release(int32_t time, uint8_t lane) { return Input(time, lane, false); }
    bool Input(int32_t time, uint8_t lane, bool down) {
        logic.Seek(time);
        bool isHit = false;
        logic.AddInput(down, lane, isHit);
        return isHit;
    }
    // Frames every `step` ms from `from` up to and including `to`.
    void Frames(int32_t from, int32_t to, int32_t step) {
        for (int32_t time = from; time <= to; time += step) logic.Seek(time);
    }

    // Scored hits only (no ticks), and the times of the ticks.
    std::vector<HitArgs> ScoredHits() const {
        std::vector<HitArgs> scored;
        for (const auto& hit : hits) {
            if (!hit.LongIng) scored.push_back(hit);
        }
        return scored;
    }
    int Ticks() const {
        int count = 0;
        for (const auto& hit : hits) count += hit.LongIng ? 1 : 0;
        return count;
    }
    // Judgements so far as the play scene counts them: scored hits plus the counts of miss events.
    int JudgedNotes() const {
        int count = static_cast<int>(ScoredHits().size());
        for (const auto& miss : misses) count += miss.MissCount;
        return count;
    }

    std::shared_ptr<Tonvale::PatternMap> chart;
    Tonvale::IngameLogic logic;
    std::vector<HitArgs> hits;
    std::vector<MissArgs> misses;
    int updates = 0;

private:
    engine::Subscriptions subscriptions;
};

}  // namespace tests
