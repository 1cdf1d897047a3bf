#pragma once

#include "models/json/JsonReader.h"

namespace fuzz::Records {

// One record of the node and a list of them ("list"); a record either reads or fails with RecordReadError.
// A record whose constructor takes one more argument is given `arguments`.
template <class T, class... Arguments>
void ReadEach(const Tonvale::Models::JsonReader& node, const Arguments&... arguments) {
    if constexpr (sizeof...(Arguments) == 0) {
        (void)Tonvale::Models::TryRead<T>(node);
        try {
            (void)node.RecordsOf<T>("list");
        } catch (const Tonvale::Models::RecordReadError&) {
        }
    } else {
        const auto read = [&](const Tonvale::Models::JsonReader& record) {
            try {
                (void)T(record, arguments...);
            } catch (const Tonvale::Models::RecordReadError&) {
            }
        };
        read(node);
        const Tonvale::Models::JsonReader list = node.Child("list");
        if (list.IsArray())
            for (const Tonvale::Models::JsonReader& element : list.Each()) read(element);
    }
}

}  // namespace fuzz::Records
