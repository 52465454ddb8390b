#pragma once
/// The code that modules name as their entry. Modules are data: a manifest's `entry` names one of these
/// factories, compiled into the app and registered by it at start, and the host makes the module's root and its
/// bridge through it at each load. Nothing is ever looked up in, or loaded from, a module file but data.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bridge/BridgeEndpoint.h"
#include "bridge/DisplayFramework.h"
#include "runtime/events/Object.h"

namespace runtime {
class Clock;
class DisplayObject;
class FileFolder;
class FontLibrary;
class HttpClient;
class ImageQueue;
class LinkOpener;
class Machine;
class ModuleFile;
class NamedStores;
class Network;
class Random;
class Scheduler;
class SoundMixer;
class Stage;
}  // namespace runtime

namespace bridge {

/// What the run lends a game to reach the network and the package beside its module: its web client and picture
/// queue, and where the developer's promotion server is. All of it outlives every load.
struct EntryNetwork {
    runtime::HttpClient& http;
    /// Loads from web addresses and from paths within the package alike.
    runtime::ImageQueue& images;
    const runtime::FileFolder& package;
    /// What a game's connectivity monitor asks through, on the run's clock.
    runtime::Network& network;
    const runtime::Clock& clock;
    /// Opens web links; none means a web link opens nothing.
    runtime::LinkOpener* browser = nullptr;
    /// The promotion server's base, ending in "/"; empty when the build has none, and the packaged copy serves.
    std::string promotionServer;
    /// The running app's id, which a promotion leaves out of what it shows.
    std::string appId;
};

/// What an entry is given at each load: the module it came from and the one of each thing the run has. The app
/// sets every one of them; a test of the host alone may leave those it does not need null.
struct EntryContext {
    runtime::Stage& stage;
    std::shared_ptr<const runtime::ModuleFile> module;
    runtime::Machine* machine = nullptr;
    runtime::Scheduler* scheduler = nullptr;
    runtime::SoundMixer* sound = nullptr;
    runtime::Random* random = nullptr;
    runtime::NamedStores* stores = nullptr;
    /// The package's fonts, in which a module's texts are set.
    std::shared_ptr<const runtime::FontLibrary> fonts;
    /// None for a run without a network.
    std::shared_ptr<const EntryNetwork> network;
};

/// What an entry makes: the module's root object, and the bridge of this load (null for a module without one).
/// The bridge lives as long as the host holds it, which is until the module is unloaded.
struct EntryInstance {
    runtime::Ref<runtime::DisplayObject> root;
    std::shared_ptr<BridgeEndpoint> bridge;
    /// Stops at once whatever the module runs (timers, tweens, loads, sounds) when it is unloaded; the root and
    /// bridge themselves are freed a little later, once the event that unloaded them has been handled.
    std::function<void()> unload;
    /// Looks up the display framework of the module's own that its root is drawn through; empty, or answering
    /// null, for a module drawn by the runtime alone. The lookup may throw, which counts as none.
    std::function<std::shared_ptr<DisplayFramework>()> displayFramework;
};

using EntryFactory = std::function<EntryInstance(const EntryContext& context)>;

class EntryRegistry {
public:
    /// Registers (or replaces) the entry `name`.
    void add(std::string_view name, EntryFactory factory);
    /// The factory of `name`, or null when the app has none of that name.
    const EntryFactory* find(std::string_view name) const;
    std::vector<std::string> names() const;

private:
    std::map<std::string, EntryFactory, std::less<>> factories_;
};

}  // namespace bridge
