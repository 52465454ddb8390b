/*
 * Turns the command line into Options and checks the descriptor before a run. addSharedOptions
 * binds a SharedOptions to the parser, which writes into it while parsing, so it has to live until
 * finishOptions has copied the result into Options. parseOptions runs both around the parse.
 * Functions that can fail answer an empty optional on success, so a caller stops when it gets a
 * value.
 */
#include "app/AppMain.h"

#include <fstream>
#include <system_error>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <pugixml.hpp>

namespace app {

namespace {

constexpr const char* VERSION = "glimmerhall 0.1.0";
constexpr const char* PLAYER_DESCRIPTOR = "descriptors/player.xml";
constexpr int BAD_ARGUMENT = 2;

}  // namespace

void addSharedOptions(CLI::App& cli, SharedOptions& shared)
{
    cli.add_option("--descriptor", shared.descriptor, "The descriptor file to start from (default: the player's)");
    cli.add_option("--set", shared.sets, "Overrides one host setting, as KEY=VALUE")->take_all();
    cli.add_option("--data-dir", shared.dataDir, "Where stores and downloads live");
}

std::optional<int> finishOptions(const std::string& program, const SharedOptions& shared, Options& options)
{
    for (const auto& set : shared.sets) {
        const auto equals = set.find('=');
        // The first equals sign splits the pair: "a=b=c" gives key "a" and value "b=c", and "a="
        // gives an empty value, but "=b" is refused for its empty key.
        if (equals == std::string::npos || equals == 0) {
            fmt::print(stderr, "{}: --set takes KEY=VALUE, not \"{}\"\n", program, set);
            return BAD_ARGUMENT;
        }
        options.settings.emplace_back(set.substr(0, equals), set.substr(equals + 1));
    }
    // An empty string counts as not given, which leaves the optional unset and lets descriptorPath
    // fall back to the package.
    if (!shared.descriptor.empty()) {
        options.descriptor = shared.descriptor;
    }
    if (!shared.dataDir.empty()) {
        options.dataDir = shared.dataDir;
    }
    return std::nullopt;
}

std::optional<int> parseOptions(int argc, char** argv, Options& options)
{
    CLI::App cli{"Glimmerhall: three hidden-object games behind one host.", "glimmerhall"};
    cli.set_version_flag("--version", VERSION);
    SharedOptions shared;
    addSharedOptions(cli, shared);
    cli.add_flag("--trace", options.trace, "Writes every input and everything that leaves the app to stderr");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 throws for these two as well, with exit code 0, and exit() prints their text.
        if (error.get_exit_code() == 0) {
            return cli.exit(error);  // --help and --version
        }
        fmt::print(stderr, "glimmerhall: {}\n", error.what());
        return BAD_ARGUMENT;
    }
    return finishOptions("glimmerhall", shared, options);
}

std::filesystem::path descriptorPath(const Options& options, const std::filesystem::path& package)
{
    return options.descriptor ? *options.descriptor : package / PLAYER_DESCRIPTOR;
}

std::optional<std::string> checkDescriptor(const std::filesystem::path& descriptor)
{
    std::error_code error;
    // The error_code overload does not throw, so a folder, a missing file and a path that cannot
    // be examined all end in this one message.
    if (!std::filesystem::is_regular_file(descriptor, error)) {
        return fmt::format("no descriptor at {}", descriptor.string());
    }
    pugi::xml_document document;
    const auto parsed = document.load_file(descriptor.c_str());
    if (!parsed) {
        return fmt::format("the descriptor {} is not well-formed XML: {} at byte {}", descriptor.string(),
                           parsed.description(), parsed.offset);
    }
    if (!document.document_element()) {
        return fmt::format("the descriptor {} holds no element", descriptor.string());
    }
    return std::nullopt;
}

}  // namespace app
