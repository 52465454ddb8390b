/*
 * Carries the host's requests to the machine and the runner, and converts values on their way to
 * and from native extensions. The extension bridge is built on first use and kept, so the first
 * lookup fixes the extension list. The console window and its stage are also made on demand and
 * reused. Output such as traces, states and extension calls goes to the machine as reports, while
 * quitting and error watching go through the runner.
 */
#include "host/hub/RuntimeHostPlatform.h"

#include "runtime/display/Stage.h"
#include "runtime/machine/OutputEvent.h"
#include "runtime/net/LinkOpener.h"
#include "runtime/storage/PackagedFiles.h"
#include "runtime/time/Clock.h"

namespace host {

namespace {

// Converts by kind and descends into lists and records, so nested values keep their shape. A
// record holding a list of two numbers becomes an object holding an array of two numbers.
runtime::ExtensionValue toExtension(const bridge::Value& value)
{
    switch (value.kind()) {
    case bridge::Value::Kind::Bool:
        return *value.asBool();
    case bridge::Value::Kind::Number:
        return *value.asNumber();
    case bridge::Value::Kind::Text:
        return *value.asText();
    case bridge::Value::Kind::List: {
        auto list = runtime::ExtensionValue::array();
        for (const auto& item : *value.asList()) {
            list.push_back(toExtension(item));
        }
        return list;
    }
    case bridge::Value::Kind::Fields: {
        auto object = runtime::ExtensionValue::object();
        for (const auto& [key, item] : *value.asRecord()) {
            object[key] = toExtension(item);
        }
        return object;
    }
    default:
        // Functions and pictures do not cross to an extension.
        return nullptr;
    }
}

// The reverse conversion turns whole numbers into doubles as well, so integers beyond 2^53 can
// lose exactness: 9007199254740993 comes back as 9007199254740992. Null, and whatever else matches
// no test, becomes an empty value.
bridge::Value fromExtension(const runtime::ExtensionValue& value)
{
    if (value.is_boolean()) {
        return value.get<bool>();
    }
    if (value.is_number()) {
        return value.get<double>();
    }
    if (value.is_string()) {
        return value.get<std::string>();
    }
    if (value.is_array()) {
        bridge::Args list;
        for (const auto& item : value) {
            list.push_back(fromExtension(item));
        }
        return list;
    }
    if (value.is_object()) {
        bridge::Record record;
        for (const auto& [key, item] : value.items()) {
            record.emplace(key, fromExtension(item));
        }
        return record;
    }
    return {};
}

}  // namespace

RuntimeHostPlatform::RuntimeHostPlatform(runtime::Machine& machine, runtime::Runner& runner, Delays& delays,
                                         std::function<std::vector<std::string>()> listed)
    : machine_(machine), runner_(runner), delays_(delays), listed_(std::move(listed))
{
}

// The runner must let go of the window before the members are destroyed. The stage is declared
// after the window it was built on, so this object's reference to the stage is released first.
RuntimeHostPlatform::~RuntimeHostPlatform()
{
    if (consoleWindow_) {
        runner_.detach(*consoleWindow_);
    }
}

runtime::ExtensionBridge& RuntimeHostPlatform::extensions() const
{
    // The list is asked for once, here. A call before the descriptor has been read would keep
    // whatever list was answered then for the rest of this object's life.
    if (!extensions_) {
        extensions_ =
            std::make_unique<runtime::ExtensionBridge>(listed_ ? listed_() : std::vector<std::string>{},
                                                       std::vector<runtime::NativeExtensions*>{&machine_.extensions()});
        // The observer may capture this object because the bridge it is set on belongs to it.
        extensions_->setCallObserver([this](const std::string& id, std::string_view function,
                                            const runtime::ExtensionArgs& args) {
            machine_.report({runtime::OutputKinds::EXTENSION,
                             {{"id", id}, {"call", std::string(function)}, {"args", runtime::ExtensionValue(args)}}});
        });
    }
    return *extensions_;
}

bool RuntimeHostPlatform::hasExtension(std::string_view id) const
{
    return extensions().find(id).available();
}

bridge::Value RuntimeHostPlatform::callExtension(std::string_view id, std::string_view function,
                                                 const bridge::Args& args)
{
    runtime::ExtensionArgs converted;
    for (const auto& each : args) {
        converted.push_back(toExtension(each));
    }
    return fromExtension(extensions().find(id).call(function, converted));
}

bool RuntimeHostPlatform::openLink(const std::string& url)
{
    return machine_.links().open(url);
}

void RuntimeHostPlatform::trace(std::string_view line)
{
    machine_.report(runtime::OutputEvent::text(runtime::OutputKinds::LOG, std::string(line)));
}

void RuntimeHostPlatform::traceProblem(std::string_view line)
{
    machine_.report(runtime::OutputEvent::problem(std::string(line)));
}

void RuntimeHostPlatform::reportState(std::string_view state)
{
    machine_.report(runtime::OutputEvent::text(runtime::OutputKinds::STATE, std::string(state)));
}

void RuntimeHostPlatform::watchErrors(const std::function<void(std::string_view)>& watcher)
{
    runner_.watchErrors(watcher);
}

double RuntimeHostPlatform::nowMs() const
{
    return machine_.clock().nowMs();
}

void RuntimeHostPlatform::exitApp()
{
    runner_.quit(0);
}

void RuntimeHostPlatform::setWindowSize(int width, int height)
{
    machine_.mainWindow().resize(width, height);
}

runtime::Stage* RuntimeHostPlatform::openConsoleWindow(const std::string& title, int width, int height)
{
    // A second call returns the existing stage and ignores the new title and size.
    if (consoleStage_) {
        return consoleStage_.get();
    }
    consoleWindow_ = machine_.openWindow(title, width, height);
    // Without a window nothing is stored, so a later call tries again.
    if (!consoleWindow_) {
        return nullptr;
    }
    consoleStage_ = runtime::make<runtime::Stage>(
        *consoleWindow_, runtime::Size{static_cast<double>(width), static_cast<double>(height)});
    runner_.attach(*consoleStage_, *consoleWindow_);
    return consoleStage_.get();
}

void RuntimeHostPlatform::raiseConsoleWindow()
{
    if (consoleWindow_) {
        consoleWindow_->raise();
    }
}

DelayHandle RuntimeHostPlatform::readPackagedText(const std::string& name,
                                                  std::function<void(std::optional<std::string>)> done)
{
    // A delay of zero still puts the read on a later turn, so the caller has its handle before the
    // answer comes. A missing file answers nullopt, while an empty one answers an empty string.
    return delays_.after(0, [this, name, done = std::move(done)] {
        const auto bytes = runtime::PackagedFiles(machine_.paths().package).read(name);
        if (!bytes) {
            done(std::nullopt);
            return;
        }
        done(std::string(bytes->begin(), bytes->end()));
    });
}

void RuntimeHostPlatform::poll()
{
    // Polling does not build the bridge, since that would fix the extension list too early.
    if (extensions_) {
        extensions_->poll();
    }
}

}  // namespace host
