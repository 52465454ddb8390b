#pragma once
/// The command line shared by the app and the driver, and what it settles before anything starts.

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace app {

struct Options {
    std::optional<std::filesystem::path> descriptor;
    std::vector<std::pair<std::string, std::string>> settings;  // --set KEY=VALUE, in order
    std::optional<std::filesystem::path> dataDir;
};

/// Parses the arguments; returns the exit code when the run should end here (help, version or a bad argument,
/// which gets one clear message on standard error).
std::optional<int> parseOptions(int argc, char** argv, Options& options);

}  // namespace app
