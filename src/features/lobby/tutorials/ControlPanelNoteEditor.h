#pragma once

#include <array>
#include <cstdint>
#include <list>
#include <memory>
#include <vector>

#include "engine/anim/Sequence.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"

namespace engine {
class RectTransform;
class Sprite;
}  // namespace engine

namespace Tonvale::UI {

class ControlIngameComboJudge;
class ControlIngameHitEffectBase;
class ControlIngameNote;
class ControlIngameNotePanelLaneSprite;

// The panel tutorial's note demo: scripted notes fall down five lanes at a fixed speed and are hit, held
// or missed with their lane lights, hit effects, combo and grade as each script says. Nothing the
// player touches is judged.
class ControlPanelNoteEditor : public engine::Component {
public:
    static constexpr int32_t LaneCount = 5;
    // Canvas units a second.
    static constexpr float NoteSpeed = 2000.0f;
    // Milliseconds between the combo ticks of a held long note.
    static constexpr int32_t Term = 88;

    // A short note on lane `index` reaching the judgement line `time` seconds from now, touched
    // `TouchDelay` seconds off (negative: early) or missed.
    void SpawnShortNoteTouch(int index, float time, bool isTouch, float TouchDelay);
    // A long note of `longTime` seconds whose head reaches the line at `time`, held to its end or missed.
    void SpawnLongNoteTouch(int index, float time, float longTime, bool isTouch, float TouchDelay);
    // A short note without combo, judgement or miss page.
    UI::ControlIngameNote* SpawnShortNoteNoteGrade(int index, float time, bool isTouch, float TouchDelay);
    // Every note hidden, every script stopped, the combo gone and the lanes released.
    void ClearAllNote();

    bool GetLaneDown(int lane) const;
    void SetTouchOnOff(bool isOn) { isTouchOn = isOn; }
    // The first running script of the lane; an empty handle when none runs.
    engine::Sequence GetLaneSeq(int lane) const;

    // The grade shown for a touch `TouchDelay` seconds off: 0 within 0.05 s, 1 within 0.07 s, 2 within
    // 0.14 s, 0 beyond.
    static int32_t GradeFromDelay(float TouchDelay);

    UI::ControlIngameNote* SetSpawnShortNote(int index, float time);
    UI::ControlIngameNote* SetSpawnLongNote(int index, float time, float longTime);
    // A pooled note, active; a new one from the template when every note is in use.
    UI::ControlIngameNote* GetSpawnNote();
    void SetPressLane(int lane, bool isDown);
    void VfxShortsEffect(int lane);
    void VfxLongEffectOn(int lane);
    void VfxLongEffectOff(int lane);
    void VfxEffectStop(int lane);
    void ClearSeqTween();

    engine::Ref<engine::RectTransform> RectNoteParent;
    std::vector<std::shared_ptr<engine::Sprite>> SpriteGrade;
    engine::Ref<UI::ControlIngameComboJudge> ControlIngameComboJudge;
    engine::Ref<UI::ControlIngameNote> ControlIngameNote;
    std::vector<engine::Ref<ControlIngameNotePanelLaneSprite>> vfxLanes;
    std::vector<engine::Ref<ControlIngameHitEffectBase>> vfxBases;
    std::vector<engine::Ref<UI::ControlIngameNote>> NoteList;
    std::array<std::list<engine::Sequence>, LaneCount> NoteSeqList;
    int ComboValue = 0;
    engine::Ref<engine::RectTransform> righttop;
    engine::Ref<engine::RectTransform> lefttop;
    engine::Ref<engine::RectTransform> rightbot;
    engine::Ref<engine::RectTransform> leftbot;
    bool isTouchOn = false;
    float remapScale = 1.0f;
    float screenWidth = 1280.0f;
    float line0aReverse = 0.0f;
    float line1aReverse = 0.0f;
    float screenWidthReverse = 1.0f / 1280.0f;
    bool sideTouch = true;
    std::vector<std::vector<engine::KeyCode>> keyCodeList;
    engine::Ref<engine::RectTransform> rectNoteParent;
    std::array<bool, LaneCount> LaneDown{};

protected:
    // The touch geometry, the extra note parent, the stored lane keys (the defaults stored first when
    // there are none) and the hit effects at rest.
    void Awake() override;
    void OnDestroy() override;

private:
    bool IsLane(int lane) const { return lane >= 0 && lane < LaneCount; }
    ControlIngameHitEffectBase* EffectOf(int lane) const;
    // A new script of the lane, kept in its list until it ends.
    std::list<engine::Sequence>::iterator AddLaneSeq(int lane);
    void RemoveLaneSeq(int lane, std::list<engine::Sequence>::iterator seq);
    void ShowComboHit(int32_t gradeIndex, bool late);
    // A short note's script; `judged` adds the combo, the grade and the miss page.
    UI::ControlIngameNote* ScriptShortNote(int index, float time, bool isTouch, float TouchDelay, bool judged);
};

}  // namespace Tonvale::UI
