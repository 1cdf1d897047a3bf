/*
 * Builds a chart as a growing byte buffer, one fixed-size record a call. The typed calls check or
 * convert their arguments and end in Record, which appends the fields in file order and returns
 * the writer, so calls can be chained. Records stay in call order; nothing here sorts them by
 * time.
 */
#include "play/field/ChartWriter.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "play/field/LaneMode.h"
#include "play/field/NoteInfo.h"

namespace Tonvale {

namespace {

// The file keeps tempo and speed as thousandths.
int32_t Thousandths(double value) { return static_cast<int32_t>(std::lround(value * 1000.0)); }

}  // namespace

ChartWriter& ChartWriter::Note(int32_t timeMilliseconds, uint8_t lane, int32_t holdMilliseconds) {
    if (lane >= LaneMode::LaneCount) throw std::invalid_argument("a note's lane is 0 to 4, not " + std::to_string(lane));
    if (holdMilliseconds < 0) throw std::invalid_argument("a hold cannot be negative");
    return Record(timeMilliseconds, lane, Trigger::NOTE, holdMilliseconds, 0);
}

// A tempo of 128.5 with 4 beats is stored as parameterA 128500 and parameterB 4.
ChartWriter& ChartWriter::Bpm(int32_t timeMilliseconds, double beatsPerMinute, int32_t beatsPerBar) {
    return Record(timeMilliseconds, 0, Trigger::SET_BPM, Thousandths(beatsPerMinute), beatsPerBar);
}

ChartWriter& ChartWriter::Speed(int32_t timeMilliseconds, double speed) {
    return Record(timeMilliseconds, 0, Trigger::SET_SPEED, Thousandths(speed), 0);
}

ChartWriter& ChartWriter::Stop(int32_t timeMilliseconds, int32_t lengthMilliseconds) {
    return Record(timeMilliseconds, 0, Trigger::TIME_STOP, lengthMilliseconds, 0);
}

// Appends unchecked: a lane that Note refuses is written here as given.
ChartWriter& ChartWriter::Record(int32_t timeMilliseconds, uint8_t lane, Trigger trigger, int32_t parameterA,
                                 int32_t parameterB) {
    writer.WriteInt32(timeMilliseconds);
    writer.WriteByte(lane);
    writer.WriteByte(static_cast<uint8_t>(trigger));
    writer.WriteInt32(parameterA);
    writer.WriteInt32(parameterB);
    return *this;
}

// Derived from the buffer, not counted: 42 bytes at 14 a record are 3 records.
std::size_t ChartWriter::RecordCount() const { return writer.Bytes().size() / NoteInfo::ByteSize; }

}  // namespace Tonvale
