/*
 * Reads the identifier from its file and keeps it if it is 32 lower-case hex digits; otherwise it
 * makes a new one and tries to store it in place of the old.
 */
#include "platform/desktop/DeviceId.h"

#include <fstream>
#include <random>
#include <system_error>

#include <fmt/format.h>

namespace platform::desktop {

namespace {

constexpr const char* FILE_NAME = "device-id";
constexpr std::size_t ID_LENGTH = 32;

bool wellFormed(const std::string& id)
{
    return id.size() == ID_LENGTH && id.find_first_not_of("0123456789abcdef") == std::string::npos;
}

std::string freshId()
{
    std::random_device source;
    std::string id;
    while (id.size() < ID_LENGTH) {
        // Each draw adds eight digits, zero-padded so that 0x1f becomes 0000001f; four draws fill
        // the 32.
        id += fmt::format("{:08x}", source());
    }
    return id.substr(0, ID_LENGTH);
}

}  // namespace

std::string deviceId(const std::filesystem::path& dataFolder)
{
    const auto file = dataFolder / FILE_NAME;
    std::string id;
    if (std::ifstream in(file); in && std::getline(in, id) && wellFormed(id)) {
        return id;
    }
    id = freshId();
    // Written beside and renamed into place, so that a crash never leaves half an identity behind.
    const auto partial = dataFolder / (std::string(FILE_NAME) + ".part");
    std::error_code error;
    std::filesystem::create_directories(dataFolder, error);
    {
        // The block closes the stream before the rename, and a failed write returns early, leaving
        // the file under its real name untouched.
        std::ofstream out(partial, std::ios::trunc);
        out << id << '\n';
        out.flush();
        if (!out) {
            return id;
        }
    }
    std::filesystem::rename(partial, file, error);
    return id;
}

}  // namespace platform::desktop
