/*
 * Passes calls by name to one extension and shares out its status events. The first `on` or
 * `onAny` subscribes, and from then on `arrived` gives an event to the handler of its code or,
 * failing that, to the catch-all, never to both.
 */
#include "host/ads/adapters/NetworkKit.h"

namespace host {

NetworkKit::NetworkKit(runtime::ExtensionBridge& extensions, std::string_view id) : context_(extensions.find(id)) {}

void NetworkKit::require() const
{
    if (!present()) {
        throw runtime::ExtensionError("the extension " + context_.id() + " is missing");
    }
}

bool NetworkKit::supported() const
{
    return ask("isSupported");
}

runtime::ExtensionValue NetworkKit::call(std::string_view function, const runtime::ExtensionArgs& args) const
{
    return context_.call(function, args);
}

bool NetworkKit::ask(std::string_view function, const runtime::ExtensionArgs& args) const
{
    const auto answer = context_.callOr(function, args, false, false);
    // The type is tested first because reading another type as bool would throw; the text "true"
    // or the number 1 is therefore a no.
    return answer.is_boolean() && answer.get<bool>();
}

void NetworkKit::on(std::string code, Handler handler)
{
    // A second handler for the same code replaces the first.
    handlers_[std::move(code)] = std::move(handler);
    listen();
}

void NetworkKit::onAny(AnyHandler handler)
{
    any_ = std::move(handler);
    listen();
}

runtime::ExtensionValue NetworkKit::fields(const std::string& level)
{
    // The last argument turns parse exceptions off: broken text gives a discarded value, which is
    // no object, and so ends as {} just as "[1,2]" does.
    auto parsed = runtime::ExtensionValue::parse(level, nullptr, false);
    return parsed.is_object() ? parsed : runtime::ExtensionValue::object();
}

void NetworkKit::listen()
{
    if (listening_) {
        return;
    }
    // One subscription serves all handlers; a second would deliver each event twice.
    listening_ = true;
    context_.onStatus(listener_.get(), [this](runtime::StatusEvent& event) { arrived(event); });
}

void NetworkKit::arrived(const runtime::StatusEvent& event)
{
    if (const auto found = handlers_.find(event.code); found != handlers_.end()) {
        // A copy: the handler may subscribe anew while it runs.
        const auto handler = found->second;
        handler(event.level);
    } else if (any_) {
        // Copied too, since calling `onAny` from inside would replace the function being run.
        const auto handler = any_;
        handler(event.code, event.level);
    }
}

}  // namespace host
