#pragma once
/// One store link of the publisher's other packages: the package id as games and picker buttons name it, and the
/// address of its store page on this platform.

#include <string>

namespace host {

struct AppPurchasePageLinks {
    std::string packageName;
    std::string url;

    bool operator==(const AppPurchasePageLinks&) const = default;
};

}  // namespace host
