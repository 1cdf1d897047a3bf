// picture-tool <content folder> <picture folder> <stamp>: renders every SVG picture under the content
// folder at each of the scales the game reads, to "<picture folder>/x<scale>/<path>.png", and writes the
// stamp once all are written. A picture that does not render stops the build.

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "engine/render/VectorPicture.h"

namespace fs = std::filesystem;

namespace {

// Reports failure by its result instead of throwing, so main can count it and go on. A folder that
// could not be created shows up as a failed open of the partial file.
bool WriteFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    const fs::path partial = path.string() + ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) return false;
    }
    fs::rename(partial, path, error);
    return !error;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: picture-tool <content folder> <picture folder> <stamp>\n");
        return 2;
    }
    const fs::path content = argv[1];
    const fs::path pictures = argv[2];
    // The list is complete before the first picture is written, so output placed under the content
    // folder cannot join this walk.
    std::vector<fs::path> sources;
    std::error_code error;
    // The error-code forms end the loop instead of throwing, and the check after it tells a failed
    // walk from a finished one.
    for (auto it = fs::recursive_directory_iterator(content, error); !error && it != fs::recursive_directory_iterator(); it.increment(error))
        if (it->is_regular_file() && it->path().extension() == ".svg") sources.push_back(it->path());
    if (error) {
        std::fprintf(stderr, "picture-tool: cannot read %s: %s\n", content.c_str(), error.message().c_str());
        return 1;
    }
    int failures = 0;
    for (const fs::path& source : sources) {
        std::ifstream in(source, std::ios::binary);
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Keeps the subfolders: ui/icon.svg becomes ui/icon.png beneath each scale's folder.
        fs::path relative = fs::relative(source, content);
        relative.replace_extension(".png");
        for (float scale : engine::VectorPicture::RenderedScales()) {
            const std::vector<uint8_t> png = engine::VectorPicture::RenderPng(bytes, scale, source.string());
            // An empty result is tested first, so no empty picture file is written. The loop
            // carries on after a failure, so one run names every picture and scale that failed.
            if (png.empty() || !WriteFile(pictures / engine::VectorPicture::ScaleFolder(scale) / relative, png)) {
                std::fprintf(stderr, "picture-tool: %s does not render at %g\n", source.c_str(), scale);
                ++failures;
            }
        }
    }
    // Returns before the stamp is opened, so an earlier stamp keeps its content and time.
    if (failures > 0) return 1;
    std::ofstream stamp(argv[3], std::ios::trunc);
    stamp << sources.size() << " pictures\n";
    SDL_Quit();
    // A stamp that cannot be opened also gives exit code 1; code 2 is kept for wrong arguments.
    return stamp ? 0 : 1;
}
