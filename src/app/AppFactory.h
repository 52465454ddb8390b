#pragma once
/// Where the desktop app and the driver get the app itself: the host with its games, built on a stage that the
/// platform made. The platform side (main, the driver) owns everything handed in and outlives the app.

#include "app/AppMain.h"
#include "bridge/EntryRegistry.h"
#include "runtime/events/Object.h"
#include "runtime/extensions/ExtensionContext.h"

namespace runtime {
class DisplayObject;
class FileReader;
class Machine;
class Network;
class Random;
class Runner;
class Scheduler;
class SoundMixer;
class Stage;
}  // namespace runtime

namespace app {

/// One of each thing there is one of in a run. It lives as long as the app, which may keep it.
struct AppSetup {
    runtime::Machine& machine;
    runtime::Stage& stage;
    runtime::Scheduler& scheduler;
    runtime::SoundMixer& sound;
    runtime::Network& network;
    /// Reads packaged and app-storage files off the main thread; the loop delivers them each turn.
    runtime::FileReader& files;
    runtime::Random& random;
    runtime::Runner& runner;
    const Options& options;
    /// The descriptor the run starts from, checked to be readable XML.
    std::filesystem::path descriptor;
    /// Reports a call to a native extension as something that left the app; the host hands it to its extension
    /// bridge, so that the record of a run shows every call.
    runtime::ExtensionCallObserver recordExtensionCall;
};

/// Adds the entries of the three games that the build carries, which their modules name.
void registerGames(bridge::EntryRegistry& entries);

/// Builds the app; the caller adds the root it answers to the stage.
runtime::Ref<runtime::DisplayObject> makeApp(AppSetup& setup);

}  // namespace app
