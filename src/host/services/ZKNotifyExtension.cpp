/*
 * Binds the notification extension once into the context the caller shares, then passes checked
 * channel names to it. A binding that finds the context already set reuses it without initialising
 * it again.
 */
#include "host/services/ZKNotifyExtension.h"

#include <algorithm>
#include <cctype>

namespace host {

ZKNotifyExtension::ZKNotifyExtension(runtime::ExtensionBridge& extensions, NotifyContext& shared, const ServiceLog& log)
    : shared_(shared)
{
    log.trace("in ZKNotifyExtension Constructor");
    if (shared_.context) {
        return;
    }
    log.trace("Creating extension context.");
    auto context = extensions.find(EXTENSION_ID);
    if (!context.available()) {
        // Left absent, so that the next binding tries again.
        log.trace("Failed to create extension context.");
        return;
    }
    shared_.context = context;
    context.call("initExtension");
}

void ZKNotifyExtension::checkPollService(std::string_view channel, const std::optional<std::string>& context) const
{
    // Accepts "news_1" and refuses "news.1"; an empty channel passes. The cast keeps isalnum
    // defined for negative chars, and the 0x80 bound keeps out letters that a locale might add.
    const bool allowed = std::all_of(channel.begin(), channel.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x80 && (std::isalnum(byte) != 0 || c == '_');
    });
    if (!allowed) {
        throw std::invalid_argument(std::string(BAD_CHANNEL));
    }
    if (!shared_.context) {
        throw std::runtime_error("the notification extension is missing");
    }
    // An unset context still travels, as a null second argument.
    const runtime::ExtensionValue contextValue = context ? runtime::ExtensionValue(*context) : nullptr;
    shared_.context->call("checkPollService", {std::string(channel), contextValue});
}

}  // namespace host
