/*
 * Reads the command line into a DriveOptions in two steps: CLI11 stores the plain values, then the
 * size text, the services address and the app's shared options are worked into place. The answer
 * is empty when the run should go on and an exit code when it should end here.
 */
#include "drive/DriveOptions.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace drive {

namespace {

constexpr int MOST_PIXELS = 8192;
constexpr int BAD_ARGUMENT = 2;

/// "WxH", both whole numbers from 1 to MOST_PIXELS.
bool readSize(const std::string& text, int& width, int& height)
{
    const auto cross = text.find('x');
    if (cross == std::string::npos) {
        return false;
    }
    try {
        std::size_t usedWidth = 0;
        std::size_t usedHeight = 0;
        const int w = std::stoi(text.substr(0, cross), &usedWidth);
        const int h = std::stoi(text.substr(cross + 1), &usedHeight);
        // stoi stops quietly at the first character it cannot use, so the used counts must cover
        // each side: "1024x600px" has 3 of the 5 characters after the cross used and is refused.
        if (usedWidth != cross || usedHeight != text.size() - cross - 1 || w < 1 || h < 1 || w > MOST_PIXELS ||
            h > MOST_PIXELS) {
            return false;
        }
        // Written only once both sides have passed, so a refused size leaves the caller's values
        // alone.
        width = w;
        height = h;
        return true;
    } catch (const std::exception&) {
        // An empty side, as in "1024x", or a number too big for an int makes stoi throw.
        return false;
    }
}

}  // namespace

std::optional<int> parseDriveOptions(int argc, char** argv, DriveOptions& options)
{
    CLI::App cli{"Runs Glimmerhall headless and answers one command a line in JSON.", "glimmerhall-drive"};
    app::SharedOptions shared;
    app::addSharedOptions(cli, shared);
    std::string services;
    std::string size;
    cli.add_option("--services", services, "The base address of every service");
    cli.add_option("--seed", options.seed, "The random source's seed");
    cli.add_option("--size", size, "The window's size in pixels, as WxH");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help goes to standard error too: standard output carries answers only.
        if (error.get_exit_code() == 0) {
            fmt::print(stderr, "{}", cli.help());
            return 0;
        }
        fmt::print(stderr, "glimmerhall-drive: {}\n", error.what());
        return BAD_ARGUMENT;
    }
    if (!size.empty() && !readSize(size, options.width, options.height)) {
        fmt::print(stderr, "glimmerhall-drive: --size takes WxH in pixels, not \"{}\"\n", size);
        return BAD_ARGUMENT;
    }
    if (!services.empty()) {
        options.app.services = services;
    }
    return app::finishOptions("glimmerhall-drive", shared, options.app);
}

}  // namespace drive
