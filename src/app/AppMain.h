#pragma once
/// The command line shared by the app and the driver, and what it settles before anything starts.

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace CLI {
class App;
}

namespace app {

struct Options {
    std::optional<std::filesystem::path> descriptor;
    std::vector<std::pair<std::string, std::string>> settings;  // --set KEY=VALUE, in order
    std::optional<std::filesystem::path> dataDir;
    /// The base address of every one of the publisher's and the developer's services (the driver's --services).
    std::optional<std::string> services;
    /// Writes every input and everything that leaves the app to standard error (glimmerhall's --trace).
    bool trace = false;
};

/// Declares the options that the app and the driver share on `cli`, to be read into `options` by
/// `finishOptions` once `cli` has parsed.
struct SharedOptions {
    std::string descriptor;
    std::string dataDir;
    std::vector<std::string> sets;
};
void addSharedOptions(CLI::App& cli, SharedOptions& shared);
/// Moves what `addSharedOptions` read into `options`; a bad --set gets one clear message on standard error and
/// answers the exit code.
std::optional<int> finishOptions(const std::string& program, const SharedOptions& shared, Options& options);

/// Parses glimmerhall's arguments; returns the exit code when the run should end here (help, version or a bad
/// argument, which gets one clear message on standard error).
std::optional<int> parseOptions(int argc, char** argv, Options& options);

/// The descriptor a run starts from: the one asked for, or the player's in the package.
std::filesystem::path descriptorPath(const Options& options, const std::filesystem::path& package);
/// Checks that the descriptor can be read and is well-formed XML; the message that names what is wrong if not.
std::optional<std::string> checkDescriptor(const std::filesystem::path& descriptor);

}  // namespace app
