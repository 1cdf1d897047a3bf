/*
 * Draws one chart event as a rectangle in the note panel, placed across by its lane and upwards by
 * its time. Setup ties the view to a panel and an event and subscribes to the event's changes;
 * each change runs Refresh, which works out the whole layout again. Refresh takes scale and lane
 * count from the panel, and text and colour from TriggerLabel and TriggerColor.
 */
#include "features/developer/ControlNote.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/UiEffects.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "features/developer/ControlNotePanel.h"
#include "frame/util/Log.h"
#include "play/field/INoteInfoReadOnly.h"
#include "play/field/actions/IngameActionHelper.h"
#include "ui/kit/text/CRichText.h"

namespace Tonvale::UI {

namespace {

// The member name of a stage-action type, each "_" a line break; the number for a type without a name.
std::string ActionTypeName(int32_t type) {
    static constexpr const char* kNames[] = {"Fizzwick_Panel", "Skyhollow_Transition", "Skyhollow_MoveImage",
                                             "Quelvin_Panel",  "Slide_Comment",        "Idol_Effect",
                                             "End"};
    // Type 4 gives "Slide" and "Comment" on two lines; a type outside the table, such as 9, gives
    // "9".
    std::string name = type >= 0 && type < static_cast<int32_t>(std::size(kNames)) ? kNames[type] : std::to_string(type);
    std::replace(name.begin(), name.end(), '_', '\n');
    return name;
}

// A whole number from a value rounded half away from zero, as the labels print it.
long long Whole(double value) { return std::llround(value); }

}  // namespace

void ControlNote::Awake() {
    // Refresh does nothing without this rectangle, so Awake has to run before a Setup that is
    // meant to draw.
    rect = engine::RectTransformOf(GetGameObject());
    subscriptions += isSelected.Subscribe([this](bool selected) {
        if (ObjectSelected) ObjectSelected->SetActive(selected);
        if (noteInfo && noteInfo->ParameterA() > 0) Log::Debug(std::to_string(noteInfo->ParameterA()));
    });
}

void ControlNote::Setup(ControlNotePanel& panel, const INoteInfoReadOnly& info) {
    notePanel = &panel;
    // The event is held by address, not copied, so it must outlive its use by this view.
    noteInfo = &info;
    // The former subscription is dropped first, so a view given another event no longer redraws
    // for the old one.
    noteInfoSuscription.Dispose();
    noteInfoSuscription = info.OnValueChangedAsObservable().Subscribe([this](engine::Unit) { Refresh(); });
    Refresh();
}

std::string ControlNote::TriggerLabel(const INoteInfoReadOnly& note) {
    const int32_t a = note.ParameterA();
    const int32_t b = note.ParameterB();
    switch (note.Trigger()) {
        case Trigger::ACTION:
            return ActionTypeName(a) + "\n\n" + IngameActionHelper::GetIngameActionTypeString(a, b);
        case Trigger::FANCY_EFFECT:
            return "FANCY";
        case Trigger::TIME_STOP:
            return "STOP";
        case Trigger::SET_BPM:
            // ParameterA holds thousandths of a beat per minute: 128500 with a ParameterB of 4
            // prints "129/4" below "BPM".
            return engine::Format("BPM\n{0}/{1}", Whole(a / 1000.0), b);
        case Trigger::SET_SPEED:
            // ParameterA holds tenths of a percent: 1250 prints "125%".
            return engine::Format("SPD\n{0}%", Whole(a / 10.0));
        case Trigger::BAR:
            return "BAR";
        default:
            return {};
    }
}

engine::Color ControlNote::TriggerColor(const INoteInfoReadOnly& note) {
    switch (note.Trigger()) {
        case Trigger::ACTION:
            return {1.0f, 0.0f, 1.0f, 1.0f};
        case Trigger::SET_BPM:
            return {1.0f, 0.0f, 0.0f, 1.0f};
        case Trigger::SET_SPEED:
            return {0.0f, 0.0f, 1.0f, 1.0f};
        case Trigger::BAR:
            return {0.0f, 1.0f, 0.0f, 1.0f};
        default:
            // Fancy effects and time stops have no colour of their own here and come out white.
            return engine::Color::White();
    }
}

void ControlNote::Refresh() {
    ControlNotePanel* panel = notePanel.Get();
    if (!panel || !noteInfo || !panel->Config || !rect) return;
    // At least one lane is assumed, which keeps the divisions below from dividing by zero.
    const float lanes = std::max<float>(1.0f, panel->Config->LaneCount());
    const float speed = static_cast<float>(panel->NoteSpeed());
    const float head = panel->Config->HeadHeightPixel;
    // Milliseconds become seconds, and the panel then maps them to its own time. Multiplied by the
    // speed this is the height in the view: a mapped time of 2 at speed 300 lies 600 up.
    const double begin = panel->TriggeredTime(noteInfo->TimeMilliseconds() / 1000.0);
    const float lane = noteInfo->Lane();
    const auto spanHeight = [&] {
        // Both ends go through the panel's mapping, so the length follows it as well. Mapped times
        // of 2 and 2.5 at speed 300 give 150; a shorter span, or a ParameterA of 0, gets at least
        // the head's height.
        const double end = panel->TriggeredTime((static_cast<double>(noteInfo->TimeMilliseconds()) + noteInfo->ParameterA()) / 1000.0);
        return std::max(head, static_cast<float>((end - begin) * speed));
    };

    // With the pivot on the bottom edge, the position marks the start time and extra height grows
    // upwards.
    rect->SetPivot({0.5f, 0.0f});
    // Lane 1 of 4 spans 0.25 to 0.5 of the parent's width. The size's zero width further down
    // keeps the rectangle exactly between these anchors.
    rect->SetAnchorMin({lane / lanes, 0.0f});
    rect->SetAnchorMax({(lane + 1.0f) / lanes, 0.0f});
    rect->SetAnchoredPosition({0.0f, static_cast<float>(begin * speed)});

    const Trigger trigger = noteInfo->Trigger();
    if (trigger == Trigger::NOTE) {
        rect->SetSizeDelta({0.0f, spanHeight()});
        if (ImageBackground) {
            // A ParameterA other than 0 is a hold's length in milliseconds and selects the long
            // note's colour.
            ImageBackground->color = noteInfo->ParameterA() != 0 ? ColorLongNote : ColorShortNote;
            ImageBackground->GetGameObject().SetActive(true);
        }
        if (ImageTriggerHead) ImageTriggerHead->GetGameObject().SetActive(false);
        return;
    }

    float height = head;
    // The background is switched off first because an earlier Refresh may have left it on; a time
    // stop switches it on again below.
    if (ImageBackground) ImageBackground->GetGameObject().SetActive(false);
    if (ImageTriggerHead) ImageTriggerHead->GetGameObject().SetActive(true);
    const engine::Color colour = TriggerColor(*noteInfo);
    if (ImageTriggerHead) ImageTriggerHead->color = colour;
    if (OutlineTriggerParameter) OutlineTriggerParameter->effectColor = colour;
    const std::string label = TriggerLabel(*noteInfo);
    if (TextTriggerParameter && !label.empty()) TextTriggerParameter->SetText(label);
    // The label spans the view across, or its lane column on a view that spans every lane; its height is
    // the template's.
    engine::RectTransform* labelRect = TextTriggerParameter ? engine::RectTransformOf(TextTriggerParameter->GetGameObject()) : nullptr;
    const auto labelAcross = [labelRect](float from, float to) {
        if (!labelRect) return;
        labelRect->SetAnchorMin({from, labelRect->AnchorMin().y});
        labelRect->SetAnchorMax({to, labelRect->AnchorMax().y});
    };
    // The label is set back to full width each time, since a bar's layout narrows it to one lane.
    labelAcross(0.0f, 1.0f);
    if (trigger == Trigger::TIME_STOP) {
        height = spanHeight();
        if (ImageBackground) {
            ImageBackground->color = ColorTimeStop;
            ImageBackground->GetGameObject().SetActive(true);
        }
    } else if (trigger == Trigger::BAR) {
        // A bar replaces the lane anchors set above with the full width, and only its label stays
        // in the lane's column.
        rect->SetAnchorMin({0.0f, 0.0f});
        rect->SetAnchorMax({1.0f, 0.0f});
        labelAcross(lane / lanes, (lane + 1.0f) / lanes);
    }
    rect->SetSizeDelta({0.0f, height});
}

}  // namespace Tonvale::UI
