// Opens the host (a window, or headless) and builds the game's root object.

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Logger.h"
#include "engine/core/SdlHost.h"
#include "engine/core/Templates.h"
#include "app/BuildSwitches.h"
#include "frame/routes/GameTemplates.h"
#include "net/ServerHosts.h"

namespace {

constexpr const char* kUsage =
    "usage: game [--headless] [--frames N] [--content DIR] [--server URL] [--verbose]\n"
    "  --headless     run without a window, on SDL's dummy video and audio drivers\n"
    "  --frames N     stop after N frames\n"
    "  --content DIR  the built-in content folder; by default the one beside the game\n"
    "  --server URL   the server of the API and the content (http://127.0.0.1:8080); by default\n"
    "                 TONVALE_SERVER_URL, else the hosts the build was made for\n"
    "  --verbose      also the developer's debug lines (the play's music against its clock, once a\n"
    "                 second); also TONVALE_VERBOSE=1\n"
    "  --help         print this and end\n";

struct Arguments {
    bool headless = false;
    long long frames = -1;
    std::string content;
    std::optional<std::string> server;
    bool help = false;
    bool verbose = false;
    bool ok = true;
};

Arguments Parse(int argc, char** argv) {
    Arguments args;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        auto value = [&]() -> std::string_view { return i + 1 < argc ? std::string_view(argv[++i]) : std::string_view(); };
        if (arg == "--headless") {
            args.headless = true;
        } else if (arg == "--frames") {
            auto text = value();
            auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), args.frames);
            if (error != std::errc() || end != text.data() + text.size() || args.frames <= 0) args.ok = false;
        } else if (arg == "--verbose") {
            args.verbose = true;
        } else if (arg == "--help" || arg == "-h") {
            args.help = true;
        } else if (arg == "--content") {
            args.content = std::string(value());
            if (args.content.empty()) args.ok = false;
        } else if (arg == "--server") {
            args.server = std::string(value());
        } else {
            args.ok = false;
        }
    }
    return args;
}

}  // namespace

int main(int argc, char** argv) {
    Arguments args = Parse(argc, argv);
    if (args.help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (!args.ok) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const char* verbose = std::getenv("TONVALE_VERBOSE");
    if (verbose && *verbose && std::string_view(verbose) != "0") args.verbose = true;
    if (args.verbose) engine::Logger::SetMinimumLevel(engine::LogLevel::Debug);
    // Without its content the game would start on placeholders and a line of errors per missing file.
    const std::string content = args.content.empty() ? engine::Application::StreamingAssetsPath() : args.content;
    std::error_code ignored;
    if (content.empty() || !std::filesystem::is_directory(content, ignored)) {
        std::string looked = content;
        if (content.empty())
            for (const std::string& candidate :
                 engine::Application::ContentFolderCandidates(engine::Application::ExecutableFolder()))
                looked += (looked.empty() ? "" : ", ") + candidate;
        engine::Logger::Error("no content folder at " + looked + "; give one with --content DIR");
        return 1;
    }
    // A server named for this run (the stand-in server of the development setup) takes the build's hosts' place.
    const std::optional<std::string> server = args.server ? args.server : Tonvale::ServerHosts::ServerFromEnvironment();
    if (server && !Tonvale::ServerHosts::SetServer(*server)) {
        engine::Logger::Error("not a server URL: " + *server + " (give http://HOST:PORT)");
        return 2;
    }
    if (server) engine::Logger::Trace("server: " + Tonvale::ServerHosts::ApiBaseUrl());
    engine::Application::SetDataFolders(engine::Application::PersistentDataPath(),
                                        engine::Application::TemporaryCachePath(), content);

    engine::SdlHost::Options options;
    options.headless = args.headless;
    engine::SdlHost host(options);
    if (!host.Open()) return 1;

    auto& templates = engine::TemplateRegistry::Main();
    Tonvale::RegisterTemplates(templates);
    Tonvale::ApplyBuildSwitches(templates);
    // The root's scene manager opens the start-up scene; the escape key is its back key, and closing
    // the window ends the game.
    auto root = templates.Instantiate(Tonvale::kRootTemplate);
    if (!root) return 1;

    long long frames = host.Run(args.frames);
    engine::Logger::Trace("ran " + std::to_string(frames) + " frames");
    return 0;
}
