// The lane inputs of a play, in their 6-byte form.
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "play/field/EndOfStreamException.h"
#include "play/field/IngameInputRecord.h"

namespace fuzz::InputRecord {

// Reads the input as a run of fixed-size events, then writes them back and compares byte by byte.
// An input of whole events has to come back at its full length, with only the flag bytes
// normalised. One that ends inside an event has to throw.
void Run(Input data) {
    try {
        const Tonvale::IngameInputRecord record(data);
        Require(record.Inputs().size() == data.size() / Tonvale::IngameInputRecord::EventByteSize, "every event is read");
        const auto written = record.ToBytes();
        Require(written.size() == data.size(), "the events write back to their length");
        for (std::size_t i = 0; i < written.size(); ++i) {
            // Any non-zero flag byte reads as down and writes back as 1.
            const bool flag = i % Tonvale::IngameInputRecord::EventByteSize == 0;
            Require(written[i] == (flag ? uint8_t{data[i] != 0} : data[i]), "the events write back");
        }
    } catch (const Tonvale::EndOfStreamException&) {
        // Thrown for a length that is an exact multiple, the exception would mean a whole event
        // was refused.
        Require(data.size() % Tonvale::IngameInputRecord::EventByteSize != 0, "only a cut event ends the data early");
    }
}

std::vector<std::string> Seeds() {
    Tonvale::IngameInputRecord record;
    record.AddInput({true, 0, 0});
    record.AddInput({false, 0, 120});
    // The large and the negative value fill more than the lowest byte, so a wrong byte order or a
    // lost sign shows.
    record.AddInput({true, 4, 2'000'000});
    record.AddInput({false, 4, -5});
    const auto bytes = record.ToBytes();
    return {std::string(bytes.begin(), bytes.end()), std::string()};
}

std::vector<std::string> Generated() { return {}; }

}  // namespace fuzz::InputRecord
