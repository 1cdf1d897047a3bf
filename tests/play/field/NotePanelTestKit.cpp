/*
 * Builds a complete play field in code and records what the panel does to its views. SetUp works
 * in a fixed order: the canvas, the field under it, the templates under a switched-off parent, and
 * last the panel, which is wired to pointers the earlier steps left in the fixture. The templates
 * carry recording subclasses, so the lanes and hit effects the panel makes from them can be read
 * back by lane. Charts are turned into bytes and read by a PatternMap, and a test advances the
 * play by stepping the host.
 */
#include "play/field/NotePanelTestKit.h"

namespace notepanel {

// Keeps the press and still runs the real light, so a test can check both the calls and the
// resulting tint.
void RecordingLane::SetPress(bool isDown) {
    presses.push_back(isDown);
    ControlIngameNotePanelLaneSprite::SetPress(isDown);
}

// longEnd matters for long notes alone: (false, true) is still a tap, (true, false) a head and
// (true, true) a tail.
void RecordingHitEffect::Hit(bool isLongNote, bool longEnd) {
    calls.push_back(!isLongNote ? "tap" : longEnd ? "tail" : "head");
    ControlIngameHitEffectBase::Hit(isLongNote, longEnd);
}

// Unlike Hit, this does not pass the call on to the base class, so a miss leaves just the record.
void RecordingHitEffect::Miss() { calls.push_back("miss"); }

void RecordingOffsetSign::ShowJudgePanel(const Tonvale::IngameLogic::NoteHitEventArgs& e) { grades.push_back(e.GradeIndex); }

void CountingPulse::ShowPortal() { ++shown; }

// The callbacks capture this, so the object must stay at its address while the subscriptions live.
// Events are copied into the vectors in the order they arrive.
void PanelJudgements::Listen(ControlIngameNotePanel& panel) {
    subscriptions += panel.OnNoteHitAsObservable().Subscribe(
        [this](const ControlIngameNotePanel::NoteHitEventArgs& e) { hits.push_back(e); });
    subscriptions += panel.OnNoteMissAsObservable().Subscribe(
        [this](const ControlIngameNotePanel::NoteMissEventArgs& e) { misses.push_back(e); });
}

// A hit with LongIng set is left out: three hits of which two have it count as 1, though the hits
// vector holds all three.
int PanelJudgements::ScoredHits() const {
    int count = 0;
    for (const auto& hit : hits) count += hit.LongIng ? 0 : 1;
    return count;
}

// Sums MissCount instead of counting events, as each event carries its own number: events of 1 and
// 2 give 3.
int PanelJudgements::MissedNotes() const {
    int count = 0;
    for (const auto& miss : misses) count += miss.MissCount;
    return count;
}

// The same count and seed give the same chart, since the choices come from the generator below.
// The three timing records stand first and are not sorted in among the notes; a count of zero
// returns just those.
std::vector<tests::ChartRecord> PlayableChart(int count, uint32_t seed) {
    std::vector<tests::ChartRecord> records = {tests::Bpm(0, 150000, 4), tests::Speed(3000, 1500), tests::Speed(6000, 800)};
    uint32_t state = seed;
    auto next = [&state](uint32_t bound) {
        // Unsigned arithmetic wraps at 32 bits by definition, which the sequence relies on. The
        // low 8 bits are dropped because in this kind of generator they repeat after few steps.
        // The result lies in 0 to bound - 1, so bound must not be zero.
        state = state * 1664525u + 1013904223u;
        return (state >> 8) % bound;
    };
    int32_t laneFree[5] = {};
    int32_t time = 1000;
    for (int placed = 0; placed < count;) {
        // Moves on by 100 to 250 ms even when the last moment placed nothing, so busy lanes come
        // free and the loop can finish.
        time += 100 + static_cast<int32_t>(next(4)) * 50;
        // The condition draws a new number at each check: chord 0 passes whatever is drawn, chord
        // 1 on one value in four, and chord 2 fails, so a moment holds at most two notes. Moving
        // the draw out of the loop would change the chart a seed gives.
        for (int chord = 0; chord <= (next(4) == 0 ? 1 : 0) && placed < count; ++chord) {
            const auto lane = static_cast<uint8_t>(next(5));
            // A lane still in use ends this try without counting it. Because a tap also closes its
            // lane for a while, the second note of a chord cannot land on the lane of the first.
            if (laneFree[lane] > time) continue;
            const int32_t hold = next(5) == 0 ? 300 + static_cast<int32_t>(next(4)) * 100 : 0;
            records.push_back(tests::Note(time, lane, hold));
            // A tap at 1000 ms frees its lane at 1150; a hold of 300 ms from 1000 frees it at
            // 1450.
            laneFree[lane] = time + hold + 150;
            ++placed;
        }
    }
    return records;
}

Tonvale::UI::ControlIngameNotePage& MakePage(engine::GameObject& note, const std::string& name, engine::Color odd,
                                             engine::Color even) {
    auto object = engine::GameObject::CreateUI(name, &note);
    auto& page = object->AddComponent<Tonvale::UI::ControlIngameNotePage>();
    auto* rect = engine::RectTransformOf(*object);
    rect->Stretch();
    // The band ends 6 units inside the note's sides and 14 units beyond its bottom and top: a tap
    // of height 0 shows 28 units high, a hold of 900 shows 928.
    rect->SetOffsetMin({6.0f, -14.0f});
    rect->SetOffsetMax({-6.0f, 14.0f});
    for (const auto& [variant, color] : {std::pair{"Odd", odd}, std::pair{"Even", even}}) {
        auto look = engine::GameObject::CreateUI(variant, object.Get());
        engine::RectTransformOf(*look)->Stretch();
        look->AddComponent<engine::Image>().color = color;
        (std::string(variant) == "Odd" ? page.Odd : page.Even) = look;
    }
    // The loop above fills page.Odd, so this has to follow it. The odd look alone is listed, and
    // the tilt tests read their angle from it.
    page.RectViewRotateList.push_back(engine::RectTransformOf(*page.Odd));
    return page;
}

// The pivot at the bottom centre makes the anchored position the note's start, and a hold grows
// upwards from there: at 6000 with a height of 3000 it ends at 9000.
void BuildNote(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().SetPivot({0.5f, 0.0f});
    auto& note = root.AddComponent<Tonvale::UI::ControlIngameNote>();
    note.PageShortNote = &MakePage(root, "PageShortNote", TapOdd, TapEven);
    note.PageShortNoteMiss = &MakePage(root, "PageShortNoteMiss", MissColor, MissColor);
    note.PageLongNote = &MakePage(root, "PageLongNote", HoldColor, HoldColor);
    note.PageLongNotePress = &MakePage(root, "PageLongNotePress", PressColor, PressColor);
    note.PageLongNoteMiss = &MakePage(root, "PageLongNoteMiss", MissColor, MissColor);
}

void NotePanelField::SetUp() {
    VodiVoza::LoomTask::Init();
    canvas = &uikit::MakeCanvas();
    // The backdrop goes in before the field, so the field is drawn over it.
    uikit::MakeImage(*canvas, "Backdrop", {}, {}, Backdrop).GetRectTransform()->Stretch();
    BuildField();
    BuildTemplates();
    BuildPanel();
}

void NotePanelField::BuildField() {
    auto& fieldObject = uikit::MakeRect(*canvas, "Field", {}, {});
    uikit::RectOf(fieldObject).Stretch();
    view = &fieldObject.AddComponent<Tonvale::UI::ControlIngamePanel>();
    ui = &fieldObject.AddComponent<Tonvale::UI::ControlIngamePanelUI>();
    view->UI = ui;
    auto& parent = uikit::MakeRect(fieldObject, "RectParent", {}, {});
    auto& parentRect = uikit::RectOf(parent);
    parentRect.Stretch();
    parentRect.SetPivot({0.5f, 0.0f});
    // Raises the bottom edge to the judgement line, so y = 0 inside this parent is the line and
    // 570 units remain above it.
    parentRect.SetOffsetMin({0.0f, JudgementLine});
    ui->RectParent = &parentRect;
    for (int lane = 0; lane < 5; ++lane) {
        auto& back = uikit::MakeImage(parent, "LaneBack" + std::to_string(lane), {}, {}, LaneColor);
        auto* rect = back.GetRectTransform();
        rect->SetAnchorMin({lane / 5.0f, 0.0f});
        rect->SetAnchorMax({(lane + 1) / 5.0f, 1.0f});
        // Reaches back down past the parent's edge to the screen's bottom, and leaves 3 units on
        // each side, so 6 between neighbouring lanes.
        rect->SetOffsetMin({3.0f, -JudgementLine});
        rect->SetOffsetMax({-3.0f, 0.0f});
    }
    auto& line = uikit::MakeImage(parent, "GradeLine", {}, {}, engine::Color::White());
    line.GetRectTransform()->SetAnchorMin({0.0f, 0.0f});
    line.GetRectTransform()->SetAnchorMax({1.0f, 0.0f});
    line.GetRectTransform()->SetSizeDelta({0.0f, 4.0f});
    auto& lanes = uikit::MakeRect(parent, "RectLanes", {}, {});
    uikit::RectOf(lanes).Stretch();
    // The rect becomes 570 + 570 = 1140 units tall, so lanes that end at half its height end at
    // the top of the screen.
    uikit::RectOf(lanes).SetOffsetMax({0.0f, 720.0f - JudgementLine});  // lanes take its lower half
    ui->RectLanes = &uikit::RectOf(lanes);
    auto& notes = uikit::MakeRect(parent, "RectNoteParent", {}, {});
    uikit::RectOf(notes).Stretch();
    // With the pivot on the line, this rect's y is the scroll itself: at 3,000 units a second and
    // a scroll rate of 1 it stands at -300 after 0.1 s.
    uikit::RectOf(notes).SetPivot({0.5f, 0.0f});
    ui->RectNoteParent = &uikit::RectOf(notes);
    auto& vfxs = uikit::MakeRect(parent, "RectVfxs", {}, {0.0f, 0.0f});
    uikit::RectOf(vfxs).SetAnchorMin({0.0f, 0.0f});
    uikit::RectOf(vfxs).SetAnchorMax({1.0f, 0.0f});
    ui->RectVfxs = &uikit::RectOf(vfxs);
    // Pushed in lane order, because the list is indexed by lane.
    for (int lane = 0; lane < 5; ++lane)
        ui->RectJudgePanel.push_back(&uikit::RectOf(uikit::MakeRect(parent, "Judge" + std::to_string(lane), {}, {})));
    const std::pair<const char*, engine::Vector2> corners[] = {
        {"leftbot", {0.0f, 0.0f}}, {"rightbot", {1.0f, 0.0f}}, {"lefttop", {0.0f, 1.0f}}, {"righttop", {1.0f, 1.0f}}};
    // Both anchors coincide, so each rect marks a corner point. The left pair share one x and the
    // right pair another, which keeps the field flat. A name that matches none of the first three
    // lands in righttop.
    for (const auto& [name, anchor] : corners) {
        auto& rect = uikit::RectOf(uikit::MakeRect(parent, name, {}, {0.0f, 0.0f}));
        rect.SetAnchorMin(anchor);
        rect.SetAnchorMax(anchor);
        (std::string(name) == "leftbot"    ? ui->leftbot
         : std::string(name) == "rightbot" ? ui->rightbot
         : std::string(name) == "lefttop"  ? ui->lefttop
                                           : ui->righttop) = &rect;
    }
}

void NotePanelField::BuildTemplates() {
    hidden = engine::GameObject::CreateUI("Hidden", canvas);
    // Switched off before the templates are built under it, so they are inactive in the hierarchy
    // from the start.
    hidden->SetActive(false);
    noteTemplate = engine::Build("Note", BuildNote, hidden.Get());
    barTemplate = engine::Build("Bar", BuildMarker<Tonvale::UI::ControlIngameTriggerBpmBar>, hidden.Get());
    // Built with the base marker type, for which BuildMarker skips the PageBPM assignment.
    speedTemplate = engine::Build("Speed", BuildMarker<Tonvale::UI::ControlIngameTriggerNoteBase>, hidden.Get());
    laneTemplate = engine::Build("Lane", [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        auto& lane = root.AddComponent<RecordingLane>();
        lane.ImageBackground = &root.AddComponent<engine::Image>();
        lane.ImageBackground->color = LaneLight;
    }, hidden.Get());
    hitEffectTemplate = engine::Build("HitEffect", [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        root.AddComponent<RecordingHitEffect>();
    }, hidden.Get());
    offsetSignTemplate = engine::Build("OffsetSign", [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        root.AddComponent<RecordingOffsetSign>();
    }, hidden.Get());
}

// The wiring has to be complete before a test calls Setup, which makes the lanes and hit effects
// from these templates.
void NotePanelField::BuildPanel() {
    auto object = engine::GameObject::CreateUI("NotePanel", canvas);
    panel = &object->AddComponent<ControlIngameNotePanel>();
    playUi = &object->AddComponent<Tonvale::UI::ControlGamePlayUI>();
    audio = &object->AddComponent<engine::AudioSource>();
    playUi->AudioPlayer = audio;
    // Loaded action assets are parked under this rect, the same switched-off parent that holds the
    // templates.
    playUi->RectHiden = engine::RectTransformOf(*hidden);
    panel->controlGamePlayUI = playUi;
    panel->controlIngamePanel = view;
    pulse = &object->AddComponent<CountingPulse>();
    panel->controlIngamePulseEffect = pulse;
    panel->controlIngameComboJudge = &object->AddComponent<Tonvale::UI::ControlIngameComboJudge>();
    panel->noteTemplate = noteTemplate->GetComponent<Tonvale::UI::ControlIngameNote>();
    panel->triggerBpmBarTemplate = barTemplate->GetComponent<Tonvale::UI::ControlIngameTriggerBpmBar>();
    panel->triggerNoteSpeedTemplate = speedTemplate->GetComponent<Tonvale::UI::ControlIngameTriggerNoteBase>();
    panel->laneTemplate = laneTemplate->GetComponent<RecordingLane>();
    panel->hitEffectTemplate = hitEffectTemplate->GetComponent<RecordingHitEffect>();
    panel->offsetSignTemplate = offsetSignTemplate->GetComponent<RecordingOffsetSign>();
    seManager = &engine::GameObject::Create("PlaySEManager")->AddComponent<Tonvale::UI::PlaySEManager>();
}

// Each call makes a fresh config, so a speed changed during one play does not carry into the next
// Setup. The 5 is the lane count and the 100 the size of the note view pool.
std::shared_ptr<Tonvale::UI::ControlIngameNotePanelConfig> NotePanelField::Config(float pixelsPerSecond) {
    return std::make_shared<Tonvale::UI::ControlIngameNotePanelConfig>(pixelsPerSecond, uint8_t{5}, 100);
}

std::shared_ptr<Tonvale::PatternMap> NotePanelField::Chart(const std::vector<tests::ChartRecord>& records) {
    return std::make_shared<Tonvale::PatternMap>(tests::ChartBytes(records), Tonvale::GameMode::NONE);
}

// Keeps the chart in the fixture for later comparison. A chart that a test hands straight to the
// panel's Reset is not stored here.
void NotePanelField::Setup(const std::vector<tests::ChartRecord>& records, float pixelsPerSecond) {
    chart = Chart(records);
    panel->Setup(Config(pixelsPerSecond), chart, false);
}

void NotePanelField::SetupAndPlay(const std::vector<tests::ChartRecord>& records) {
    Setup(records);
    panel->Play();
}

// Stops on the first frame at or past the target, so the clock can overshoot by up to a frame. The
// panel has to be playing and not paused, or the clock stands still and the step limit is used up.
void NotePanelField::PlayUntil(float seconds) {
    host.StepUntil([&] { return panel->time >= seconds; }, 100000);
}

// The cast is unchecked: laneTemplate must hold a RecordingLane when Setup makes the lanes. A lane
// out of range throws from at().
RecordingLane& NotePanelField::Lane(int lane) const { return static_cast<RecordingLane&>(*panel->Lanes().at(lane)); }

// Finds the effect by child order, which follows the lanes.
RecordingHitEffect& NotePanelField::HitEffectOf(int lane) const {
    return *ui->RectVfxs->GetGameObject().GetChild(lane)->GetComponent<RecordingHitEffect>();
}

// A lane is 256 units wide, so 0.1 gives x = 128, the centre of lane 0, and 0.5 gives 640, the
// centre of lane 2.
engine::Vector2 NotePanelField::At(float fraction) { return {fraction * 1280.0f, 400.0f}; }

}  // namespace notepanel
