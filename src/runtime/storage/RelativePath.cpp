/*
 * Runs a path through whole-string checks and then through a walk over its steps, returning at the
 * first breach a Failure that gives the reason. Only the text is examined; the disk is never
 * consulted.
 */
#include "runtime/storage/RelativePath.h"

#include <algorithm>

#include <fmt/format.h>

namespace runtime {

Result<std::filesystem::path> checkRelativePath(std::string_view path)
{
    if (path.empty()) {
        return Failure{"an empty path names no file"};
    }
    if (path.size() > MAX_RELATIVE_PATH) {
        return Failure{fmt::format("a path of {} characters is too long", path.size())};
    }
    if (path.find('\0') != std::string_view::npos) {
        return Failure{"a path holds a NUL character"};
    }
    if (path.find('\\') != std::string_view::npos) {
        return Failure{fmt::format("\"{}\" holds a backslash; paths use \"/\"", path)};
    }
    if (path.front() == '/') {
        return Failure{fmt::format("\"{}\" is absolute; paths are relative to their folder", path)};
    }
    std::size_t start = 0;
    // The bound includes size() so that a trailing slash is caught: "a/" gives the step "a", then
    // start is 2 and the last step is empty.
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view step = path.substr(start, end - start);
        if (step.empty() || step == "." || step == "..") {
            return Failure{fmt::format("\"{}\" has a step \"{}\"; only plain names are allowed", path, step)};
        }
        start = end + 1;
    }
    return std::filesystem::path(path);
}

}  // namespace runtime
