// The composite formatter on a format text, as localisation texts from the content host bring them, filled with
// an argument of every kind.
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "engine/base/DateTime.h"
#include "engine/base/Format.h"
#include "engine/base/TimeSpan.h"

namespace fuzz::Format {

namespace {

// No format item writes more than a few hundred characters for each of its own: a precision or an alignment is
// at most 999, "{0:F999}" writes about 1,000 characters for 8.
constexpr std::size_t CharactersPerFormatCharacter = 256;

}  // namespace

void Run(Input data) {
    const std::string_view format = Text(data);
    const engine::DateTime date(2024, 3, 1, 12, 30, 45, 678);
    const engine::TimeSpan span = engine::TimeSpan::FromSeconds(-93784.5);
    const std::string text = "text";
    const std::array args{engine::MakeFormatArg(int32_t{-12345}),       engine::MakeFormatArg(INT64_MIN),
                          engine::MakeFormatArg(uint8_t{200}),          engine::MakeFormatArg(-1234.5678),
                          engine::MakeFormatArg(0.1f),                  engine::MakeFormatArg(std::nan("")),
                          engine::MakeFormatArg(1e308),                 engine::MakeFormatArg(text),
                          engine::MakeFormatArg(true),                  engine::MakeFormatArg('c'),
                          engine::MakeFormatArg(date),                  engine::MakeFormatArg(span),
                          engine::MakeFormatArg(UINT64_MAX)};
    try {
        const std::string out = engine::FormatArgs(format, args);
        Require(out.size() <= CharactersPerFormatCharacter * (format.size() + 16), "the text is not many times the format");
    } catch (const engine::FormatError&) {
    } catch (const engine::TimeFormatError&) {
    }
}

std::vector<std::string> Seeds() {
    return {"{0:N0} pt",
            "{0:D2}:{1:D2} {2:X} {3:F2} {4:R} {5} {6:E3} {7,-8}|{8} {9}",
            "{10:yyyy.MM.dd HH:mm:ss.fff} {10:o} {11:c} {11:hh\\:mm\\:ss}",
            "{3:#,##0.00;(#,##0.00);zero} {0:0.###E+00} {4:P1} {0,10:C}",
            "{{literal}} {12:G} {1:N2}"};
}

std::vector<std::string> Generated() { return {}; }

}  // namespace fuzz::Format
