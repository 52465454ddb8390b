#pragma once
/// The host services on their own: vendor kits as stand-ins that a test scripts, a log that keeps what was
/// written, delayed calls run by hand, a stage of no pixels, and the package's pictures and fonts.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/core/ALSettings.h"
#include "host/hub/HubFakes.h"
#include "host/services/gameservices/ServiceParts.h"
#include "runtime/display/Stage.h"
#include "runtime/extensions/ExtensionBridge.h"
#include "runtime/extensions/ExtensionStandIn.h"

namespace host::testing {

class KitFixture : public ::testing::Test {
protected:
    /// A bridge that lists `ids`, each provided as a stand-in; ids left out are missing.
    void useKits(const std::vector<std::string_view>& ids)
    {
        kits.clear();
        callOrder.clear();
        std::vector<std::string> listed(ids.begin(), ids.end());
        bridge = std::make_unique<runtime::ExtensionBridge>(listed, std::vector<runtime::NativeExtensions*>{});
        bridge->setCallObserver(
            [this](const std::string& id, std::string_view function, const runtime::ExtensionArgs&) {
                callOrder.push_back(id + " " + std::string(function));
            });
        for (const auto id : ids) {
            kits.push_back(runtime::make<runtime::ExtensionStandIn>(std::string(id)));
            bridge->provide(kits.back());
        }
    }
    runtime::ExtensionStandIn& kit(std::size_t index) { return *kits.at(index); }
    /// The arguments of the `nth` call of `function` on a kit (0 is the first, -1 the last).
    static runtime::ExtensionArgs argsOf(const runtime::ExtensionStandIn& kit, std::string_view function, int nth = -1)
    {
        std::vector<runtime::ExtensionArgs> found;
        for (const auto& call : kit.calls()) {
            if (call.function == function) {
                found.push_back(call.args);
            }
        }
        const int index = nth < 0 ? static_cast<int>(found.size()) + nth : nth;
        if (index < 0 || index >= static_cast<int>(found.size())) {
            ADD_FAILURE() << "no call " << nth << " of " << function;
            return {};
        }
        return found[static_cast<std::size_t>(index)];
    }

    /// Host settings as a descriptor with these settings gives them.
    static ALSettings settingsOf(const std::vector<std::pair<std::string, std::string>>& settings)
    {
        std::string text = "<application><id>com.glimmerhall.hall</id><description>";
        for (const auto& [key, value] : settings) {
            text += "<text xml:lang=\"" + key + "\">" + value + "</text>";
        }
        return ALSettings::fromText(text + "</description></application>");
    }

    ServiceParts parts() { return ServiceParts{package, hubFonts(), *stage, delays, log, hooks}; }
    /// Delivers the kits' queued events.
    void poll() { bridge->poll(); }

    bool logged(std::string_view line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
    bool loggedAnything(std::string_view part) const
    {
        return std::any_of(lines.begin(), lines.end(),
                           [part](const std::string& line) { return line.find(part) != std::string::npos; });
    }
    bool onStage(std::string_view name) const { return find(*stage, name) != nullptr; }

    std::vector<std::string> lines;
    ServiceLog log{{}, [this](std::string_view line) { lines.emplace_back(line); }};
    ManualDelays delays;
    ServiceHooks hooks;
    NoPixelWindow window;
    runtime::Ref<runtime::Stage> stage = runtime::make<runtime::Stage>(window);
    runtime::PackagedFiles package{packageFolder()};
    std::unique_ptr<runtime::ExtensionBridge> bridge;
    std::vector<runtime::Ref<runtime::ExtensionStandIn>> kits;
    std::vector<std::string> callOrder;
};

}  // namespace host::testing
