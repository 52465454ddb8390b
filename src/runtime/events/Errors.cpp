/*
 * Keeps the current error sink of each thread in one pointer, which scopes swap in and out, and
 * turns exceptions that escape guarded work into text for it.
 */
#include "runtime/events/Errors.h"

#include <cstdio>

#include <fmt/format.h>

namespace runtime {

namespace {
thread_local ErrorSink* currentSink = nullptr;
}

ErrorScope::ErrorScope(ErrorSink& sink) : previous_(currentSink)
{
    currentSink = &sink;
}

ErrorScope::~ErrorScope()
{
    // Scopes must end in reverse order on the thread that opened them, or a stale sink returns.
    currentSink = previous_;
}

void ErrorScope::report(std::string_view text)
{
    if (currentSink) {
        currentSink->reportError(text);
    } else {
        fmt::print(stderr, "error: {}\n", text);
    }
}

void guarded(std::string_view what, const std::function<void()>& work)
{
    try {
        work();
    } catch (const std::exception& error) {
        ErrorScope::report(fmt::format("{}: {}", what, error.what()));
    } catch (...) {
        ErrorScope::report(fmt::format("{}: unknown error", what));
    }
}

}  // namespace runtime
