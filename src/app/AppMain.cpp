#include "app/AppMain.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace app {

std::optional<int> parseOptions(int argc, char** argv, Options& options)
{
    CLI::App cli{"Glimmerhall: three hidden-object games behind one host.", "glimmerhall"};
    cli.set_version_flag("--version", "glimmerhall 0.1.0");
    std::string descriptor;
    std::string dataDir;
    std::vector<std::string> sets;
    cli.add_option("--descriptor", descriptor, "The descriptor file to start from");
    cli.add_option("--set", sets, "Overrides one host setting, as KEY=VALUE")->take_all();
    cli.add_option("--data-dir", dataDir, "Where stores and downloads live");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return cli.exit(error);
    }
    for (const auto& set : sets) {
        const auto equals = set.find('=');
        if (equals == std::string::npos || equals == 0) {
            fmt::print(stderr, "glimmerhall: --set takes KEY=VALUE, not \"{}\"\n", set);
            return 2;
        }
        options.settings.emplace_back(set.substr(0, equals), set.substr(equals + 1));
    }
    if (!descriptor.empty()) {
        options.descriptor = descriptor;
    }
    if (!dataDir.empty()) {
        options.dataDir = dataDir;
    }
    return std::nullopt;
}

}  // namespace app
