#pragma once
/// Where an error that escapes a handler goes. The app installs a sink around everything it runs, so that one
/// failing listener, timer or tween is logged and the rest of the app goes on.

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace runtime {

class ErrorSink {
public:
    virtual ~ErrorSink() = default;
    virtual void reportError(std::string_view text) = 0;
};

/// Makes `sink` the current one until the scope ends. Scopes nest; the innermost wins. Without any, errors go to
/// standard error. This is the one piece of per-thread state: it names which app is running, never what it holds.
class ErrorScope {
public:
    explicit ErrorScope(ErrorSink& sink);
    ~ErrorScope();
    ErrorScope(const ErrorScope&) = delete;
    ErrorScope& operator=(const ErrorScope&) = delete;

    static void report(std::string_view text);

private:
    ErrorSink* previous_;
};

/// Runs `work`, reporting anything it throws as "`what`: message".
void guarded(std::string_view what, const std::function<void()>& work);

}  // namespace runtime
