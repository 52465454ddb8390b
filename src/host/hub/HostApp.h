#pragma once
/// The app's root: the host on the run's machine. It makes the host's seams over the runtime (delayed calls on
/// the scheduler, modules from the package and app storage, the named stores, the machine's extensions and
/// links), registers the entries that modules may name, and puts the host's document object on the stage.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bridge/EntryRegistry.h"
#include "host/core/ServiceFactory.h"
#include "runtime/display/Container.h"

namespace runtime {
class FileReader;
class HttpClient;
class ImageQueue;
class Machine;
class NamedStores;
class Network;
class PackagedFiles;
class Random;
class Runner;
class Scheduler;
class SoundMixer;
class Stage;
}  // namespace runtime

namespace host {

struct Host;
class NamedKeyValueStores;
class PackageModuleSource;
class RuntimeHostPlatform;
class TimerDelays;
class ZKGameWrapper;

struct HostAppSetup {
    runtime::Machine& machine;
    runtime::Stage& stage;
    runtime::Scheduler& scheduler;
    runtime::SoundMixer& sound;
    runtime::Random& random;
    runtime::Runner& runner;
    std::filesystem::path descriptor;
    std::vector<std::pair<std::string, std::string>> overrides;
    std::optional<std::string> servicesBase;
    /// Makes the host services; null runs with none configured, or with the publisher's when `http` is set.
    std::shared_ptr<ServiceFactory> services;
    /// Adds the entries of the games this build carries.
    std::function<void(bridge::EntryRegistry&)> registerEntries;
    /// The run's web client, which the publisher's services reach their servers through.
    runtime::HttpClient* http = nullptr;
    /// With `http`, what the games reach the network through: the run's network and its file reader.
    runtime::Network* network = nullptr;
    runtime::FileReader* files = nullptr;
};

class HostApp : public runtime::Container {
public:
    explicit HostApp(HostAppSetup setup);
    ~HostApp() override;

    Host& host() const { return *host_; }
    ZKGameWrapper& document() const { return *document_; }

protected:
    void created() override;

private:
    /// Hands start-up the publisher's services, on the machine's package, stores and extensions.
    void usePublisherServicesOnMachine();
    /// What the games are lent of the network, when the run has one.
    std::shared_ptr<const bridge::EntryNetwork> lendNetwork();

    HostAppSetup setup_;
    std::shared_ptr<const runtime::FontLibrary> fonts_;
    std::unique_ptr<TimerDelays> delays_;
    std::unique_ptr<runtime::NamedStores> stores_;
    std::unique_ptr<NamedKeyValueStores> keyValues_;
    std::unique_ptr<PackageModuleSource> modules_;
    std::unique_ptr<RuntimeHostPlatform> platform_;
    std::unique_ptr<runtime::PackagedFiles> package_;
    std::unique_ptr<runtime::ImageQueue> images_;
    bridge::EntryRegistry entries_;
    std::unique_ptr<Host> host_;
    runtime::Ref<ZKGameWrapper> document_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace host
