#pragma once
/// A whole host wired to services, for the tests that run the hub with the publisher's services (or ads of the
/// test's own) in place: a loopback server for the services to reach, the services' web client, scheduler,
/// random source, stores and extensions, and a probe game whose bridge writes down what it hears. What differs
/// between suites (the server's answers, the descriptor, the services and where they point) is what each gives.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/ads/RecordingEndpoint.h"
#include "host/hub/HubFixture.h"
#include "host/hub/PublisherBuild.h"
#include "host/services/ServiceServer.h"
#include "runtime/extensions/ExtensionBridge.h"
#include "runtime/time/Scheduler.h"

namespace host::testing {

class WiredHostFixture : public HubFixture {
protected:
    /// The services a suite puts in the host, made once the host is.
    using MakeServices = std::function<std::shared_ptr<ServiceFactory>(Host&, ServiceRuntime)>;

    /// Services on stores in the fixture's folder, reading the package from `packageRoot` (by default a folder
    /// of the fixture's own, which starts empty).
    explicit WiredHostFixture(std::optional<std::filesystem::path> packageRoot = std::nullopt)
        : package(packageRoot ? *packageRoot : folder / "package")
    {
    }
    /// The host goes before the services' parts that it holds on to.
    ~WiredHostFixture() override { stopHost(); }

    /// Starts a host on a descriptor of these settings and build values, with every service at the loopback
    /// server when `atServer` holds, and the publisher's services unless `make` gives others.
    void startWiredHost(const Settings& settings, const Settings& build = {}, bool atServer = true,
                        const MakeServices& make = {})
    {
        writeDescriptor(settings, build);
        makeHost(atServer ? std::optional<std::string>(server.base()) : std::nullopt);
        ServiceRuntime runtime{http,        [this]() -> runtime::ExtensionBridge& { return *extensions; },
                               namedStores, package,
                               scheduler,   random,
                               *stage,      hubFonts(),
                               clock};
        showHost(make ? make(*host, std::move(runtime)) : usePublisherServices(*host, std::move(runtime)));
    }

    /// Lists the extensions of these ids, none provided yet; what the services call of them is handed to
    /// `observe` when it is given.
    void listExtensions(const std::vector<std::string>& ids, runtime::ExtensionCallObserver observe = {})
    {
        extensions = std::make_unique<runtime::ExtensionBridge>(ids, std::vector<runtime::NativeExtensions*>{});
        if (observe) {
            extensions->setCallObserver(std::move(observe));
        }
    }

    /// Gives the probe a bridge that writes down into `heard` every message the host sends it.
    void recordWhatTheGameHears()
    {
        entries.add(bridge::ProbeGame::ENTRY, [this](const bridge::EntryContext&) {
            auto probe = runtime::make<bridge::ProbeGame>(script);
            lastProbe = probe;
            ++probeLoads;
            return bridge::EntryInstance{probe, std::make_shared<RecordingEndpoint>(probe->bridgeClass(), heard), {}};
        });
    }

    /// Moves the host's time, the runtime's frames and the web client along until `done` holds.
    bool runUntil(const std::function<bool()>& done)
    {
        return pollUntil(http, [&] {
            delays.advance(16);
            scheduler.advanceTo(delays.now);
            return done();
        });
    }

    ServiceServer server;
    runtime::HttpClient http{quickOptions()};
    runtime::Scheduler scheduler;
    runtime::Random random{5};
    std::unique_ptr<runtime::ExtensionBridge> extensions = std::make_unique<runtime::ExtensionBridge>(
        std::vector<std::string>{}, std::vector<runtime::NativeExtensions*>{});
    runtime::NamedStores namedStores{folder / "stores"};
    runtime::PackagedFiles package;
    /// The wall clock the services read; the host's own time unless a suite stops it.
    std::function<double()> clock = [this] { return delays.now; };
    /// Every message the hosted game's module received, once `recordWhatTheGameHears` is on.
    std::vector<std::string> heard;
};

}  // namespace host::testing
