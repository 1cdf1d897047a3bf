// content-tool CATALOGUE FOLDER [STAMP]: writes the stand-in server's sample content (charts, audio, covers,
// the pack icon atlas, the event banners, the text patch) for the catalogue file into FOLDER, then touches
// STAMP when given.

#include <cstdio>
#include <exception>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/content/SampleCatalogue.h"
#include "tools/content/SampleContentWriter.h"

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fputs("usage: content-tool CATALOGUE FOLDER [STAMP]\n", stderr);
        return 2;
    }
    try {
        std::ifstream in(argv[1], std::ios::binary);
        if (!in) throw std::runtime_error(std::string("cannot read ") + argv[1]);
        std::stringstream text;
        text << in.rdbuf();
        const Tonvale::Tools::SampleCatalogue catalogue = Tonvale::Tools::ReadSampleCatalogue(text.str());
        Tonvale::Tools::WriteSampleContent(catalogue, argv[2]);
        std::size_t charts = 0;
        for (const auto& track : catalogue.Tracks) charts += track.Charts.size();
        if (argc == 4 && !std::ofstream(argv[3], std::ios::trunc)) throw std::runtime_error(std::string("cannot write ") + argv[3]);
        std::printf("content-tool: %zu packs, %zu tracks, %zu charts in %s\n", catalogue.Packs.size(), catalogue.Tracks.size(),
                    charts, argv[2]);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "content-tool: %s\n", error.what());
        return 1;
    }
}
