#pragma once

#include <cstdint>
#include <string>

namespace Tonvale::Models {

class JsonReader;

// A pack that the event-product purchase reply grants.
class ProductPack {
public:
    explicit ProductPack(const JsonReader& node);

    const std::string& Key() const { return key; }
    int64_t Value() const { return value; }

private:
    std::string key;
    int64_t value = 0;
};

}  // namespace Tonvale::Models
