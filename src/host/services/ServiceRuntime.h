#pragma once
/// The parts of the runtime that the publisher's services work with, made by the app for the whole run; all of
/// them outlive the services.

#include <functional>
#include <memory>

#include "runtime/display/Stage.h"
#include "runtime/extensions/ExtensionBridge.h"
#include "runtime/net/HttpClient.h"
#include "runtime/storage/NamedStores.h"
#include "runtime/storage/PackagedFiles.h"
#include "runtime/text/FontLibrary.h"
#include "runtime/time/Random.h"
#include "runtime/time/Scheduler.h"

namespace host {

struct ServiceRuntime {
    /// Packaged pictures and lists are read through it, so it must read the package ("package:///").
    runtime::HttpClient& http;
    /// The app's extensions, asked for only when a service first needs them: which ones exist comes with the
    /// settings.
    std::function<runtime::ExtensionBridge&()> extensions;
    runtime::NamedStores& stores;
    const runtime::PackagedFiles& package;
    runtime::Scheduler& scheduler;
    runtime::Random& random;
    runtime::Stage& stage;
    std::shared_ptr<const runtime::FontLibrary> fonts;
    /// Milliseconds of wall-clock time, for how long a picked game ran.
    std::function<double()> wallClock;
};

}  // namespace host
