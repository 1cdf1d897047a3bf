/*
 * Reads the song list's level lists and filter texts from nested JSON objects. Each read below the
 * first level runs inside Scoped, which is given the path of the enclosing object.
 */
#include "models/catalogue/MusicListCategories.h"

#include <string_view>

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

MusicListCategories::MusicListCategories(const JsonReader& node) {
    const JsonReader difficulties = node.RequiredChild("difficulties");
    const JsonReader values = JsonReader::Scoped("difficulties", [&] { return difficulties.RequiredChild("values"); });
    thumb = JsonReader::Scoped("difficulties.values", [&] { return values.LongList("thumb"); });
    multi = JsonReader::Scoped("difficulties.values", [&] { return values.LongList("multi"); });
    // The three filters share one shape: texts("styles") takes the required child "styles" and
    // reads its "values" list.
    const auto texts = [&](std::string_view key) {
        const JsonReader child = node.RequiredChild(key);
        return JsonReader::Scoped(key, [&] { return child.TextList("values"); });
    };
    recommends = texts("recommends");
    styles = texts("styles");
    brands = texts("brands");
}

}  // namespace Tonvale::Models
