#pragma once
/// The driver's command line: the app's own options, and the seed, the window size and the services' address.

#include <cstdint>
#include <optional>

#include "app/AppMain.h"

namespace drive {

struct DriveOptions {
    app::Options app;
    std::uint64_t seed = 1;
    int width = 1024;
    int height = 600;
};

/// Parses the arguments; answers the exit code when the run should end here (help, or a bad argument, which gets
/// one clear message on standard error).
std::optional<int> parseDriveOptions(int argc, char** argv, DriveOptions& options);

}  // namespace drive
