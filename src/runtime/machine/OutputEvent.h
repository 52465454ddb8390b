#pragma once
/// Something that left the app: a log line, a game state, a link opened, a request, an extension call, a sound,
/// an error that escaped a handler, a picture saved for the user, the exit. A recorded run keeps them for the driver's
/// `events`; the desktop prints them when asked to trace, and its problems always.

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

namespace runtime {

namespace OutputKinds {
inline constexpr const char* LOG = "log";
inline constexpr const char* STATE = "state";
inline constexpr const char* URL = "url";
inline constexpr const char* HTTP = "http";
inline constexpr const char* EXTENSION = "extension";
inline constexpr const char* SOUND = "sound";
inline constexpr const char* ERROR = "error";
inline constexpr const char* EXIT = "exit";
inline constexpr const char* PICTURE = "picture";
}  // namespace OutputKinds

/// The level of a log line that tells of a failure the user should hear of, such as progress that was not saved.
inline constexpr const char* PROBLEM_LEVEL = "error";

struct OutputEvent {
    std::string kind;
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();

    /// The event as the driver writes it: its fields with "kind" first.
    nlohmann::ordered_json toJson() const
    {
        nlohmann::ordered_json out;
        out["kind"] = kind;
        for (const auto& [key, value] : fields.items()) {
            out[key] = value;
        }
        return out;
    }

    static OutputEvent text(std::string kind, std::string text)
    {
        return {std::move(kind), {{"text", std::move(text)}}};
    }

    /// A log line at the problem level.
    static OutputEvent problem(std::string text)
    {
        return {OutputKinds::LOG, {{"text", std::move(text)}, {"level", PROBLEM_LEVEL}}};
    }

    /// An error that escaped a handler, or a log line at the problem level: what a user sees even untraced.
    bool isProblem() const
    {
        return kind == OutputKinds::ERROR || (kind == OutputKinds::LOG && fields.value("level", "") == PROBLEM_LEVEL);
    }
};

}  // namespace runtime
