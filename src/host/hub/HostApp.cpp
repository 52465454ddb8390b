/*
 * Assembles the host on top of the runtime. The constructor only stores the setup; created()
 * builds the seams, registers the entries, makes the Host from references to them and lastly puts
 * the document on the stage. Since Host and the document keep using those objects, HostApp owns
 * them all and takes the document and Host down first. When a web client is set and no service
 * factory was given, the publisher's services are installed between making the Host and making the
 * document.
 */
#include "host/hub/HostApp.h"

#include "bridge/GameApiDemo.h"
#include "bridge/ProbeGame.h"
#include "host/hub/Host.h"
#include "host/hub/NamedKeyValueStores.h"
#include "host/hub/PackageModuleSource.h"
#include "host/hub/PublisherBuild.h"
#include "host/hub/RuntimeHostPlatform.h"
#include "host/hub/TimerDelays.h"
#include "host/hub/ZKGameWrapper.h"
#include "runtime/display/Stage.h"
#include "runtime/events/Errors.h"
#include "runtime/machine/Machine.h"
#include "runtime/machine/Runner.h"
#include "runtime/modules/ImageQueue.h"
#include "runtime/net/HttpClient.h"
#include "runtime/storage/AppStorage.h"
#include "runtime/storage/NamedStores.h"
#include "runtime/storage/PackagedFiles.h"
#include "runtime/text/FontLibrary.h"
#include "runtime/time/Clock.h"

namespace host {

namespace {
/// The largest packaged file that a picture or a list may be.
constexpr std::size_t MAX_PACKAGED_READ = std::size_t{16} * 1024 * 1024;
}  // namespace

HostApp::HostApp(HostAppSetup setup) : setup_(std::move(setup))
{
    setName("hostApp");
}

HostApp::~HostApp()
{
    *alive_ = false;
    // The document was built on *host_, so it is taken off the stage and released before the host
    // is.
    if (document_ && document_->parent()) {
        removeChild(*document_);
    }
    document_ = nullptr;
    host_ = nullptr;
}

// The order matters throughout: each object is made after those it is handed, as with the stores
// before keyValues_ and the delays before the modules and the platform.
void HostApp::created()
{
    const auto& paths = setup_.machine.paths();
    const auto report = [](std::string_view message) { runtime::ErrorScope::report(message); };
    fonts_ = std::make_shared<runtime::FontLibrary>(paths.package / "fonts");
    delays_ = std::make_unique<TimerDelays>(setup_.scheduler);
    stores_ = std::make_unique<runtime::NamedStores>(runtime::NamedStores::in(paths.data, report));
    keyValues_ = std::make_unique<NamedKeyValueStores>(*stores_);
    const auto appStorage = paths.data / runtime::AppStorage::FOLDER;
    modules_ = std::make_unique<PackageModuleSource>(paths.package, appStorage, *delays_, fonts_, report);
    platform_ = std::make_unique<RuntimeHostPlatform>(setup_.machine, setup_.runner, *delays_, [this] {
        // The platform is made before the host, so until host_ exists this answers with an empty
        // list.
        return host_ ? host_->settings.extensions() : std::vector<std::string>{};
    });
    // The runner may keep this poller after the app has gone. The lambda therefore shares
    // ownership of the flag, which the destructor sets to false, and touches the raw platform
    // pointer only while it is true.
    setup_.runner.addPoller([platform = platform_.get(), alive = alive_]() -> std::optional<double> {
        if (*alive) {
            platform->poll();
        }
        return std::nullopt;
    });

    entries_.add(bridge::ProbeGame::ENTRY, bridge::ProbeGame::make);
    entries_.add(bridge::GameApiDemo::ENTRY, bridge::GameApiDemo::make);
    // The build's own entries are added after the two built-in ones and before the Host is made.
    if (setup_.registerEntries) {
        setup_.registerEntries(entries_);
    }
    // Has to come before lendNetwork below, which dereferences package_ whenever the web client,
    // network and file reader are all set.
    if (setup_.http) {
        package_ = std::make_unique<runtime::PackagedFiles>(paths.package);
    }
    // The null second field is the module, which is filled in at each load.
    bridge::EntryContext entryContext{setup_.stage,   nullptr,       &setup_.machine, &setup_.scheduler, &setup_.sound,
                                      &setup_.random, stores_.get(), fonts_,          lendNetwork()};
    HostEnvironment environment{setup_.stage,
                                *platform_,
                                *delays_,
                                *modules_,
                                *keyValues_,
                                entries_,
                                std::move(entryContext),
                                fonts_,
                                appStorage,
                                setup_.descriptor,
                                setup_.overrides,
                                setup_.servicesBase};
    host_ = std::make_unique<Host>(std::move(environment));
    // Needs the finished Host, and must precede the document, which receives setup_.services in
    // its constructor. A factory supplied by the caller is kept.
    if (!setup_.services && setup_.http) {
        usePublisherServicesOnMachine();
    }
    document_ = runtime::make<ZKGameWrapper>(*host_, setup_.services);
    addChild(document_);
}

std::shared_ptr<const bridge::EntryNetwork> HostApp::lendNetwork()
{
    // All three parts are needed; if one is absent, the games get a null network.
    if (!setup_.http || !setup_.network || !setup_.files) {
        return nullptr;
    }
    images_ = std::make_unique<runtime::ImageQueue>(*setup_.http, *setup_.files, *package_);
    return std::make_shared<const bridge::EntryNetwork>(bridge::EntryNetwork{
        *setup_.http, *images_, *package_, *setup_.network, setup_.machine.clock(), &setup_.machine.links(), {}, {}});
}

void HostApp::usePublisherServicesOnMachine()
{
    // Packaged pictures and advert lists are read through the web client, like any other address.
    setup_.http->setPackageReader([files = package_.get()](const std::string& path) -> std::optional<std::string> {
        // Capped at 16 MiB, that is 16,777,216 bytes. A read that yields nothing is passed on as
        // no value, distinct from an empty file.
        const auto bytes = files->read(path, MAX_PACKAGED_READ);
        return bytes ? std::optional<std::string>(std::string(bytes->begin(), bytes->end())) : std::nullopt;
    });
    auto& machine = setup_.machine;
    // The extension bridge and the clock go in as functions, so they are asked for at the time of
    // use; the other parts are handed over directly.
    setup_.services = usePublisherServices(
        *host_,
        ServiceRuntime{*setup_.http,
                       [platform = platform_.get()]() -> runtime::ExtensionBridge& { return platform->extensions(); },
                       *stores_, *package_, setup_.scheduler, setup_.random, setup_.stage, fonts_,
                       [&machine] { return machine.clock().nowMs(); }});
}

}  // namespace host
