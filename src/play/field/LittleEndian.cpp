/*
 * Reports a failed length check; the position has not moved yet, so the message gives the offset
 * where the value starts.
 */
#include "play/field/LittleEndian.h"

#include "engine/base/Format.h"

namespace Tonvale {

void LittleEndianReader::ThrowEndOfStream(std::size_t count) const {
    throw EndOfStreamException(engine::Format("the data ends inside a value: {0} bytes needed at offset {1}, {2} left",
                                              count, position, bytes.size() - position));
}

}  // namespace Tonvale
