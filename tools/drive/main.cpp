#include <iostream>

#include <fmt/format.h>

#include "drive/Driver.h"
#include "platform/common/ProcessHeap.h"

// Pango has fontconfig load the machine's default configuration once per process, and fontconfig loses a few
// bytes while parsing it; those are not ours to free, so a sanitizer build's leak check leaves them out.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer looks for this name
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

int main(int argc, char** argv)
{
    platform::common::setUpProcessHeap();
    drive::DriveOptions options;
    if (auto exitCode = drive::parseDriveOptions(argc, argv, options)) {
        return *exitCode;
    }
    std::string error;
    auto driver = drive::Driver::open(options, error);
    if (!driver) {
        fmt::print(stderr, "glimmerhall-drive: {}\n", error);
        return 1;
    }
    driver->run(std::cin, std::cout);
    return 0;
}
