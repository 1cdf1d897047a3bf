#pragma once

#include "models/json/JsonReader.h"

namespace fuzz::Records {

// One record of the node and a list of them ("list"); a record either reads or fails with RecordReadError.
template <class T>
void ReadEach(const Tonvale::Models::JsonReader& node) {
    (void)Tonvale::Models::TryRead<T>(node);
    try {
        (void)node.RecordsOf<T>("list");
    } catch (const Tonvale::Models::RecordReadError&) {
    }
}

}  // namespace fuzz::Records
