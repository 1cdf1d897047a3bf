// content-tool CATALOGUE FOLDER [STAMP]: writes the stand-in server's sample content (charts, audio, covers,
// the pack icon atlas, the event banners, the text patch) for the catalogue file into FOLDER, then touches
// STAMP when given.
// content-tool --join-tables CONTENT TABLES JOINED STAMP: joins the text tables of the folder TABLES of the
// game's content folder CONTENT into one under JOINED, which the game reads in their place, then touches STAMP.

#include <cstdio>
#include <exception>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "tools/content/SampleCatalogue.h"
#include "tools/content/SampleContentWriter.h"
#include "tools/content/TableJoiner.h"

int main(int argc, char** argv) {
    const bool joinTables = argc > 1 && std::string(argv[1]) == "--join-tables";
    if (joinTables ? argc != 6 : argc != 3 && argc != 4) {
        std::fputs("usage: content-tool CATALOGUE FOLDER [STAMP]\n       content-tool --join-tables CONTENT TABLES JOINED STAMP\n", stderr);
        return 2;
    }
    try {
        if (joinTables) {
            Tonvale::Tools::WriteJoinedTables(argv[2], argv[3], argv[4]);
            if (!std::ofstream(argv[5], std::ios::trunc)) throw std::runtime_error(std::string("cannot write ") + argv[5]);
            std::printf("content-tool: the tables of %s joined into %s\n", argv[3], argv[4]);
            return 0;
        }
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
