#pragma once
/// Runs the action texts of overlay documents: parts separated by ";", each a verb and its arguments separated
/// by ",", with no quoting or trimming. Verbs are registered by name by whoever can carry them out; the
/// dispatcher knows none itself. One belongs to each run of the host's overlays.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace host {

class ActionManager {
public:
    using Arguments = std::vector<std::string>;
    using Handler = std::function<void(const Arguments& arguments)>;
    using Trace = std::function<void(std::string_view line)>;
    /// Names one registration, so that it can be taken back.
    using HandlerId = std::uint64_t;

    /// Handlers of this verb hear every part that no one else handles, as one argument: the whole part.
    static constexpr std::string_view DEFAULT_VERB = "DEFAULT";

    explicit ActionManager(Trace trace) : trace_(std::move(trace)) {}

    /// Runs every part of `action`, in order.
    void doAction(std::string_view action);
    /// Runs one verb with arguments that are already split, so that nothing in them is read as a separator.
    void run(const std::string& verb, const Arguments& arguments);

    /// Appends `handler` to the verb's list; the same handler registered twice runs twice.
    HandlerId registerVerb(const std::string& verb, Handler handler);
    /// Removes that registration; nothing when it is not there.
    void unregisterVerb(const std::string& verb, HandlerId id);
    /// Forgets every verb and handler; whether a default was ever set is kept.
    void clear() { handlers_.clear(); }

    bool has(std::string_view verb) const { return handlers_.find(verb) != handlers_.end(); }

    /// Splits at every `separator`, keeping empty fields.
    static std::vector<std::string> split(std::string_view text, char separator);

private:
    struct Registration {
        HandlerId id = 0;
        Handler handler;
    };

    void runPart(std::string_view part);
    /// Calls each handler from a copy of the list, so that a handler may register or unregister meanwhile; a
    /// handler that throws is traced and the others still run.
    void callAll(const std::string& verb, const Arguments& arguments);

    Trace trace_;
    std::map<std::string, std::vector<Registration>, std::less<>> handlers_;
    bool defaultSet_ = false;
    HandlerId nextId_ = 1;
};

}  // namespace host
