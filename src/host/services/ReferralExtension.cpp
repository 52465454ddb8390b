/*
 * Wraps the referral extension's native calls and starts the install report. Each transmitter made
 * by run calls back into this object for the device id, package name, referral and tag, and writes
 * its progress to the log here, so this object must outlive them. Two logs are in play: log_ holds
 * lines for getLog, while serviceLog_ is the build's shared log, which is told which device id to
 * hide.
 */
#include "host/services/ReferralExtension.h"

#include "host/services/ReferralTransmitter.h"

namespace host {

namespace {

constexpr std::string_view TRANSMITTED = "transmitted";
// Appended to the configured address as it stands, so that address should not end in a slash.
constexpr std::string_view INSTALL_PATH = "/api/logInstall";
constexpr std::string_view ATTRIBUTION_PATH = "/web_services/google_play_notification.php";

}  // namespace

ReferralExtension::ReferralExtension(runtime::ExtensionBridge& extensions, runtime::HttpClient& http,
                                     runtime::NamedStores& stores, ReferralAddresses addresses, ServiceLog log)
    : context_(extensions.find(EXTENSION_ID)), http_(http), stores_(stores), addresses_(std::move(addresses)),
      serviceLog_(std::move(log))
{
}

// Defined here because the header only declares ReferralTransmitter, and destroying the list needs
// the full type.
ReferralExtension::~ReferralExtension() = default;

std::optional<std::string> ReferralExtension::text(std::string_view function, std::string_view missing,
                                                   std::string_view failed) const
{
    // The two fallbacks tell a missing extension from a failed call; an answer that is not text
    // becomes absent.
    const auto answer = context_.callOr(function, {}, std::string(missing), std::string(failed));
    return answer.is_string() ? std::optional(answer.get<std::string>()) : std::nullopt;
}

std::optional<std::string> ReferralExtension::getReferralTag() const
{
    return text("getReferralTag", "", "unknown(2)");
}

std::optional<std::string> ReferralExtension::getDeviceID() const
{
    auto id = text("getDeviceID", MISSING_DEVICE_ID, FAILED_DEVICE_ID);
    if (id) {
        // Done before the id is handed out, so that no caller can log it first.
        serviceLog_.hideDeviceId(*id);
    }
    return id;
}

std::optional<std::string> ReferralExtension::getPackageName() const
{
    return text("getPackageName", "unknown(1)", "unknown(2)");
}

std::optional<ReferralExtension::Referral> ReferralExtension::getReferral() const
{
    if (!context_.available()) {
        return std::nullopt;
    }
    // Sets an unreadable referral apart from an empty one: an empty array gives an empty map
    // instead.
    const Referral unreadable{{std::string(TRANSMITTED), "false"}};
    const auto answer = context_.callOr("getReferral", {}, nullptr, nullptr);
    if (!answer.is_array()) {
        return unreadable;
    }
    const auto textOf = [](const runtime::ExtensionValue& value) {
        // A value that is not text is kept as its JSON form, so the number 5 becomes "5".
        return value.is_string() ? value.get<std::string>() : value.dump();
    };
    Referral referral;
    // The answer is a flat list of keys and values: ["a", "1", "b"] gives a the value "1" and b no
    // value. A repeated key keeps its last value.
    for (std::size_t i = 0; i < answer.size(); i += 2) {
        std::optional<std::string> value;
        if (i + 1 < answer.size()) {
            value = textOf(answer[i + 1]);
        }
        referral[textOf(answer[i])] = std::move(value);
    }
    return referral;
}

void ReferralExtension::init() const
{
    context_.callOr("init", {}, nullptr, nullptr);
}

void ReferralExtension::setLoggingEnabled(bool enabled)
{
    logEnabled_ = enabled;
    context_.callOr("setLogging", {enabled}, nullptr, nullptr);
}

void ReferralExtension::log(const std::vector<std::string>& parts)
{
    if (!logEnabled_) {
        return;
    }
    std::string line;
    for (const auto& part : parts) {
        // The blank goes in only once the line has text, so {"a", "b"} gives "a b" and leading
        // empty parts leave no trace.
        line += line.empty() ? part : " " + part;
    }
    log_.push_back(std::move(line));
}

std::string ReferralExtension::getLog(int truncateTo)
{
    // A negative limit counts as 0, which empties the log and returns the empty text. With five
    // lines and a limit of 2, the first three are dropped.
    const auto keep = static_cast<std::size_t>(std::max(truncateTo, 0));
    while (log_.size() > keep) {
        log_.pop_front();
    }
    std::string joined;
    for (const auto& line : log_) {
        joined += joined.empty() ? line : "\n" + line;
    }
    return joined;
}

void ReferralExtension::run(std::string_view context)
{
    if (!context_.available()) {
        return;
    }
    init();
    // Without an address the endpoint stays empty, rather than becoming a bare path.
    const std::vector<ReferralTransmitter::Destination> destinations = {
        {"ombra", addresses_.gameData.empty() ? "" : addresses_.gameData + std::string(INSTALL_PATH), "true", ""},
        {"appebee", addresses_.attribution.empty() ? "" : addresses_.attribution + std::string(ATTRIBUTION_PATH), "",
         "appebee"},
    };
    for (const auto& destination : destinations) {
        // Stored before it runs, and through a pointer, because the request's callback holds the
        // transmitter's address, which must not move when the list grows.
        transmitters_.push_back(std::make_unique<ReferralTransmitter>(*this, http_, stores_, destination, context));
        transmitters_.back()->run();
    }
}

std::size_t ReferralExtension::pending() const
{
    std::size_t waiting = 0;
    // Finished transmitters stay in the list, so its size would count too many.
    for (const auto& transmitter : transmitters_) {
        waiting += transmitter->pending() ? 1 : 0;
    }
    return waiting;
}

}  // namespace host
