#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

// The three play currencies of an account.
class CurrencyData {
public:
    explicit CurrencyData(const JsonReader& node);

    int64_t Exp() const { return exp; }
    int64_t BeatPoint() const { return beatPoint; }
    int64_t RushPoint() const { return rushPoint; }

private:
    int64_t exp = 0;
    int64_t beatPoint = 0;
    int64_t rushPoint = 0;
};

}  // namespace Tonvale::Models
