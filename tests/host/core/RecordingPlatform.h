#pragma once
/// A host platform that writes down what the host asks of it, with extensions a test can script.

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "host/core/Delays.h"
#include "host/core/HostPlatform.h"
#include "runtime/events/Errors.h"

namespace host::testing {

class RecordingPlatform : public HostPlatform {
public:
    struct Call {
        std::string id;
        std::string function;
        bridge::Args args;
    };
    using Script = std::function<bridge::Value(std::string_view function, const bridge::Args& args)>;

    void addExtension(const std::string& id, Script script = {}) { extensions_[id] = std::move(script); }

    bool hasExtension(std::string_view id) const override { return extensions_.contains(std::string(id)); }
    bridge::Value callExtension(std::string_view id, std::string_view function, const bridge::Args& args) override
    {
        calls.push_back({std::string(id), std::string(function), args});
        const auto& script = extensions_.at(std::string(id));
        return script ? script(function, args) : bridge::Value{};
    }
    bool openLink(const std::string& url) override
    {
        links.push_back(url);
        return true;
    }
    void trace(std::string_view line) override { traces.emplace_back(line); }
    void watchErrors(const std::function<void(std::string_view)>& watcher) override { errors.watcher = watcher; }
    void traceProblem(std::string_view line) override
    {
        problems.emplace_back(line);
        trace(line);
    }
    double nowMs() const override { return now; }
    void exitApp() override { ++exits; }
    void setWindowSize(int width, int height) override { windowSizes.emplace_back(width, height); }
    DelayHandle readPackagedText(const std::string& name, std::function<void(std::optional<std::string>)> done) override
    {
        if (!delays) {
            return {};
        }
        const auto found = packagedTexts.find(name);
        std::optional<std::string> text;
        if (found != packagedTexts.end()) {
            text = found->second;
        }
        return delays->after(0, [done = std::move(done), text] { done(text); });
    }

    /// Stands for the run loop as the sink of errors that escape handlers: in an `ErrorScope` of it, each goes to
    /// the watcher, as the loop's do.
    struct Errors : runtime::ErrorSink {
        void reportError(std::string_view text) override
        {
            reported.emplace_back(text);
            if (watcher) {
                watcher(text);
            }
        }
        std::function<void(std::string_view)> watcher;
        std::vector<std::string> reported;
    } errors;

    /// Where packaged texts are delivered from; without it they never arrive.
    Delays* delays = nullptr;
    std::map<std::string, std::string> packagedTexts;

    std::vector<Call> calls;
    std::vector<std::string> links;
    std::vector<std::pair<int, int>> windowSizes;
    std::vector<std::string> traces;
    /// The lines of `traces` told as problems.
    std::vector<std::string> problems;
    double now = 0;
    int exits = 0;

private:
    std::map<std::string, Script> extensions_;
};

}  // namespace host::testing
