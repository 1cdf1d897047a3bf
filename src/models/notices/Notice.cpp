#include "models/Notice.h"

#include "models/JsonReader.h"

namespace Tonvale::Models {

Notice::Notice(const JsonReader&) {}

}  // namespace Tonvale::Models
