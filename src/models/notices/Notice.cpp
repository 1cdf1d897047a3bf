#include "models/notices/Notice.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

Notice::Notice(const JsonReader&) {}

}  // namespace Tonvale::Models
