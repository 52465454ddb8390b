/*
 * Passes a message to the given sink, or to `ErrorScope` without one.
 */
#include "runtime/storage/MessageSink.h"

#include "runtime/events/Errors.h"

namespace runtime {

void tell(const MessageSink& sink, std::string_view message)
{
    if (sink) {
        sink(message);
    } else {
        ErrorScope::report(message);
    }
}

}  // namespace runtime
