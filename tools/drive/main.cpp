#include <iostream>

#include <fmt/format.h>

#include "drive/Driver.h"

int main(int argc, char** argv)
{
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
