#pragma once

#include <string_view>

namespace Tonvale {

// Patterns of built-in resource paths and text keys; {0} is the entity's word or key.
class RESPATH {
public:
    static constexpr std::string_view GACHA_GRADE = "sprite/gacha/grade_{0}";
    static constexpr std::string_view GACHA_CASE_S_SS_SST = "gachacase.s_ss_sst.{0}";
    static constexpr std::string_view GACHA_CASE_SS_SST = "gachacase.ss_sst.{0}";
    static constexpr std::string_view GACHA_CASE_SST = "gachacase.sst.{0}";
};

}  // namespace Tonvale
