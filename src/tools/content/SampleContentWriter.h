#pragma once

#include <string>

#include "tools/content/SampleCatalogue.h"

namespace Tonvale::Tools {

// The localisation patch of the sample catalogue: a CSV table with a column per language whose "ADD" rows
// name every pack and track item and describe every pack.
std::string SampleTextPatch(const SampleCatalogue& catalogue);

// Writes every file of the catalogue under `folder`, in the content host's layout: the audio and previews
// in "audfiles", the charts in "mapfiles", covers and thumbnails in "covfiles", the pack icon atlas in
// "iconfiles", the event banners in "eventbanner" and the text patch in "asset/text". Throws std::runtime_error when a file cannot be written.
void WriteSampleContent(const SampleCatalogue& catalogue, const std::string& folder);

}  // namespace Tonvale::Tools
