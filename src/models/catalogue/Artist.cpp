/*
 * Reads an artist's id and name from a JSON record.
 */
#include "models/catalogue/Artist.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

Artist::Artist(const JsonReader& node) {
    artistID = node.Long("pk");
    Name = node.Text("name");
}

}  // namespace Tonvale::Models
