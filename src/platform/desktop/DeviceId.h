#pragma once
/// The identity of this computer as the app knows it: a random number made at the first start and kept in the
/// data folder, so that it stays the same from run to run and says nothing about the machine itself.

#include <filesystem>
#include <string>

namespace platform::desktop {

/// The identifier kept in `dataFolder`, made and stored first when there is none. One that cannot be stored still
/// serves this run.
std::string deviceId(const std::filesystem::path& dataFolder);

}  // namespace platform::desktop
