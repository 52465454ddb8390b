#pragma once
/// What crosses to and from a native extension: JSON-like values (null, booleans, numbers, texts, lists and
/// objects), and the error an extension raises when a call fails inside it.

#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace runtime {

using ExtensionValue = nlohmann::json;
using ExtensionArgs = std::vector<ExtensionValue>;

class ExtensionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace runtime
