/*
 * Wraps the platform's extension calls so that a missing extension or a standard exception turns
 * into a fixed answer or into nothing happening. Calls that need an answer go through callText,
 * and one-argument calls without an answer go through callQuietly. Two free functions handle plain
 * text: one reads package rows, the other masks a device id for the log.
 */
#include "host/core/DeviceExtensions.h"

#include "host/core/ALSettings.h"
#include "host/core/HostPlatform.h"

namespace host {

namespace {
constexpr std::size_t SHOWN_DEVICE_ID_CHARACTERS = 4;
}  // namespace

bool DeviceExtensions::has(std::string_view id) const
{
    return platform_.hasExtension(id);
}

// Nothing means that the call threw, while an answer that holds no text becomes "". It does not
// check for the extension, so callers do that first to give their own default.
std::optional<std::string> DeviceExtensions::callText(std::string_view id, std::string_view function)
{
    try {
        return platform_.callExtension(id, function, {}).asText().value_or("");
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void DeviceExtensions::callQuietly(std::string_view id, std::string_view function, std::string_view argument)
{
    if (!has(id)) {
        return;
    }
    try {
        platform_.callExtension(id, function, {argument});
    } catch (const std::exception&) {
        // A failing call of these is ignored: nothing depends on its answer.
    }
}

std::string DeviceExtensions::getTovid()
{
    if (!has(ExtensionIds::DEVICE_ID)) {
        return std::string(MISSING);
    }
    return callText(ExtensionIds::DEVICE_ID, "getTovid").value_or("");
}

std::string DeviceExtensions::getPackageName()
{
    if (!has(ExtensionIds::DEVICE_ID)) {
        return std::string(MISSING);
    }
    return callText(ExtensionIds::DEVICE_ID, "getPackageName").value_or("");
}

std::string DeviceExtensions::referralDeviceId()
{
    if (!has(ExtensionIds::REFERRAL)) {
        return std::string(REFERRAL_MISSING);
    }
    // The failure id stands in only for a call that threw; an empty answer is passed on as "".
    return callText(ExtensionIds::REFERRAL, "getDeviceID").value_or(std::string(REFERRAL_FAILED));
}

void DeviceExtensions::runReferral(std::string_view platformName)
{
    callQuietly(ExtensionIds::REFERRAL, "run", platformName);
}

// Repeats the guard of callQuietly because that helper passes a single argument and this call
// needs two.
void DeviceExtensions::logDebug(std::string_view tag, std::string_view message)
{
    if (!has(ExtensionIds::WRAPPER_TOOLS)) {
        return;
    }
    try {
        platform_.callExtension(ExtensionIds::WRAPPER_TOOLS, "logDebug", {tag, message});
    } catch (const std::exception&) {
        // The system log is best effort.
    }
}

void DeviceExtensions::launchNabiStore(std::string_view appId)
{
    callQuietly(ExtensionIds::WRAPPER_TOOLS, "launchNabiStore", appId);
}

void DeviceExtensions::launchViewIntent(std::string_view url)
{
    callQuietly(ExtensionIds::OS_UTILITIES, "launchViewIntent", url);
}

void DeviceExtensions::showNookDetails(std::string_view itemId)
{
    callQuietly(ExtensionIds::NOOK, "showDetails", itemId);
}

// The two empty outcomes differ: nothing means the extension is absent, an empty list means it is
// there but gave no usable rows.
std::optional<std::vector<std::string>> DeviceExtensions::getInstalledPackageIDs()
{
    if (!has(ExtensionIds::WRAPPER_TOOLS)) {
        return std::nullopt;
    }
    try {
        const auto answer = platform_.callExtension(ExtensionIds::WRAPPER_TOOLS, "getInstalledPackages", {});
        if (const auto rows = answer.asText()) {
            return packageIdsOf(*rows);
        }
    } catch (const std::exception&) {
        // The caller falls back to its own list when it reads none.
    }
    // Reached both when the call threw and when its answer held no text.
    return std::vector<std::string>{};
}

std::vector<std::string> packageIdsOf(std::string_view rows)
{
    std::vector<std::string> ids;
    for (const auto& row : splitText(rows, '\n')) {
        // The length is that of the whole row, label included: "com.demo", a tab and "Demo" make
        // 13 characters, so the row is kept and gives "com.demo". In a row without a tab, find
        // gives npos and the whole row is the id.
        if (row.size() >= DeviceExtensions::SHORTEST_PACKAGE_ROW) {
            ids.push_back(row.substr(0, row.find('\t')));
        }
    }
    return ids;
}

std::string maskedDeviceId(std::string_view deviceId)
{
    // An id of four characters or fewer is masked completely, since showing its last four would
    // reveal all of it. This also keeps the subtraction below from wrapping around.
    if (deviceId.size() <= SHOWN_DEVICE_ID_CHARACTERS) {
        return std::string(deviceId.size(), '*');
    }
    const auto hidden = deviceId.size() - SHOWN_DEVICE_ID_CHARACTERS;
    // The length is preserved: for "1234567890" hidden is 6 and the result is "******7890".
    return std::string(hidden, '*') + std::string(deviceId.substr(hidden));
}

}  // namespace host
