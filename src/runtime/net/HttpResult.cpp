/*
 * Turns a failure kind into fixed words and looks reply headers up by name without regard to case.
 */
#include "runtime/net/HttpResult.h"

#include <strings.h>

namespace runtime {

std::string_view failureName(HttpFailure failure)
{
    switch (failure) {
    case HttpFailure::None:
        return "none";
    case HttpFailure::Offline:
        return "offline";
    case HttpFailure::BadRequest:
        return "bad request";
    case HttpFailure::Unresolved:
        return "unresolved";
    case HttpFailure::Refused:
        return "refused";
    case HttpFailure::TimedOut:
        return "timed out";
    case HttpFailure::Insecure:
        return "insecure";
    case HttpFailure::TooManyRedirects:
        return "too many redirects";
    case HttpFailure::ErrorStatus:
        return "error status";
    case HttpFailure::CutOff:
        return "cut off";
    case HttpFailure::TooLarge:
        return "too large";
    case HttpFailure::Network:
        return "network";
    }
    // Reached only for a value outside the enumerators; with no default label in the switch, a
    // compiler can warn when a new kind lacks its words.
    return "unknown";
}

std::optional<std::string> HttpResponse::header(std::string_view name) const
{
    for (const auto& entry : headers) {
        // Sizes are compared first, so "Content" does not match "Content-Type", and the length
        // bounds strncasecmp because a string_view need not end in a zero byte.
        if (entry.name.size() == name.size() && strncasecmp(entry.name.data(), name.data(), name.size()) == 0) {
            return entry.value;
        }
    }
    return std::nullopt;
}

}  // namespace runtime
