/*
 * Builds a set of two function extensions whose answers are fixed when the set is made. The
 * identity values are copied into the functions and the log is moved into its own, so the set does
 * not depend on the caller's identity object afterwards.
 */
#include "platform/common/MachineExtensions.h"

#include "runtime/extensions/FunctionExtension.h"

namespace platform::common {

namespace {

// Never fails on what the app passes: a missing argument gives empty text, and a value that is not
// text is written as JSON, so the number 5 becomes "5".
std::string textArgument(const runtime::ExtensionArgs& args, std::size_t index)
{
    if (index >= args.size()) {
        return {};
    }
    return args[index].is_string() ? args[index].get<std::string>() : args[index].dump();
}

}  // namespace

std::unique_ptr<runtime::ExtensionSet> makeMachineExtensions(const MachineIdentity& identity, SystemLog log)
{
    auto set = std::make_unique<runtime::ExtensionSet>();

    auto device = runtime::make<runtime::FunctionExtension>(std::string(ExtensionIds::DEVICE_IDENTITY));
    device->define("getTovid", [id = identity.deviceId](const runtime::ExtensionArgs&) { return id; });
    device->define("getPackageName", [name = identity.packageName](const runtime::ExtensionArgs&) { return name; });
    set->add(device);

    auto tools = runtime::make<runtime::FunctionExtension>(std::string(ExtensionIds::WRAPPER_TOOLS));
    tools->define("logDebug", [log = std::move(log)](const runtime::ExtensionArgs& args) {
        // An empty log is allowed; the line is then dropped.
        if (log) {
            log(textArgument(args, 0), textArgument(args, 1));
        }
        return runtime::ExtensionValue();
    });
    // One row of text for each installed app package; a computer has none.
    tools->define("getInstalledPackages", [](const runtime::ExtensionArgs&) { return runtime::ExtensionValue(""); });
    set->add(tools);
    return set;
}

}  // namespace platform::common
