#pragma once
/// Where the runtime's loaders tell of problems that they survive: a store set aside, a symbol file that does not
/// parse, a picture that cannot be decoded. The owner (the host, a loaded module) hands one in, so that the
/// message lands in its log; without one it goes to the error scope of the running app.

#include <functional>
#include <string_view>

namespace runtime {

using MessageSink = std::function<void(std::string_view message)>;

/// Gives `message` to `sink`, or to the current error scope when `sink` is empty.
void tell(const MessageSink& sink, std::string_view message);

}  // namespace runtime
