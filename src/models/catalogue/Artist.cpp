#include "models/Artist.h"

#include "models/JsonReader.h"

namespace Tonvale::Models {

Artist::Artist(const JsonReader& node) {
    artistID = node.Long("pk");
    Name = node.Text("name");
}

}  // namespace Tonvale::Models
