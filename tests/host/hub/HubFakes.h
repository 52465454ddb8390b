#pragma once
/// The fakes a host runs on in the tests: a window of no pixels, delayed calls run by hand, modules made in code,
/// stores in memory, the package's fonts, and finding and clicking what is on a stage by name.

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bridge/ProbeGame.h"
#include "host/hub/KeyValueStores.h"
#include "host/hub/ModuleSource.h"
#include "runtime/display/Container.h"
#include "runtime/display/FakeWindow.h"
#include "runtime/display/Shape.h"
#include "runtime/input/MouseEvent.h"
#include "runtime/storage/TestFiles.h"
#include "runtime/text/FontLibrary.h"

namespace host::testing {

/// A window of the given size (the stage's own by default) that draws nothing and remembers what it was asked.
using NoPixelWindow = runtime::testing::FakeWindow;

/// Delayed calls on a clock that moves only when told, due calls first by time, then by age.
class ManualDelays : public Delays {
public:
    DelayHandle after(double ms, std::function<void()> fn) override
    {
        auto live = std::make_shared<bool>(true);
        calls_.push_back({now + ms, next_++, std::move(fn), live});
        return DelayHandle([live] { *live = false; }, [live] { return *live; });
    }

    /// Runs every call that falls due within `ms`, those they add included.
    void advance(double ms)
    {
        const double until = now + ms;
        while (true) {
            auto due = calls_.end();
            for (auto call = calls_.begin(); call != calls_.end(); ++call) {
                if (*call->live && call->due <= until &&
                    (due == calls_.end() || call->due < due->due || (call->due == due->due && call->seq < due->seq))) {
                    due = call;
                }
            }
            if (due == calls_.end()) {
                break;
            }
            now = std::max(now, due->due);
            *due->live = false;
            auto fn = std::move(due->fn);
            calls_.erase(due);
            fn();
        }
        std::erase_if(calls_, [](const Call& call) { return !*call.live; });
        now = until;
    }
    std::size_t pending() const
    {
        std::size_t count = 0;
        for (const auto& call : calls_) {
            count += *call.live ? 1 : 0;
        }
        return count;
    }

    double now = 0;

private:
    struct Call {
        double due;
        long seq;
        std::function<void()> fn;
        std::shared_ptr<bool> live;
    };
    std::vector<Call> calls_;
    long next_ = 0;
};

class FakeModules : public ModuleSource {
public:
    explicit FakeModules(Delays& delays) : delays_(delays) {}

    DelayHandle load(const std::string& address, Loaded loaded, Failed failed) override
    {
        loads.push_back(address);
        const auto found = modules.find(address);
        if (found == modules.end()) {
            return delays_.after(0, [failed, address] { failed("no module at " + address); });
        }
        auto make = found->second;
        return delays_.after(0, [make, loaded] { loaded(make()); });
    }

    std::map<std::string, std::function<ModuleContent()>> modules;
    std::vector<std::string> loads;

private:
    Delays& delays_;
};

class MemoryStores : public KeyValueStores {
public:
    std::optional<std::string> read(std::string_view store, std::string_view key) override
    {
        const auto found = values.find(std::string(store) + "/" + std::string(key));
        if (found == values.end()) {
            return std::nullopt;
        }
        return found->second;
    }
    runtime::Status write(std::string_view store, std::string_view key, std::string_view value) override
    {
        if (refusal) {
            return runtime::Failure{*refusal};
        }
        values[std::string(store) + "/" + std::string(key)] = std::string(value);
        return {};
    }
    std::map<std::string, std::string> values;
    /// Set, every write fails with this reason, as on a full or read-only disk.
    std::optional<std::string> refusal;
};

using runtime::testing::packageFolder;

inline std::shared_ptr<const runtime::FontLibrary> hubFonts()
{
    static const auto fonts = std::make_shared<runtime::FontLibrary>(packageFolder() / "fonts");
    return fonts;
}

/// The first object named `name` within `within`, at any depth, or none.
inline runtime::DisplayObject* find(runtime::Container& within, std::string_view name)
{
    for (int index = 0; index < within.numChildren(); ++index) {
        auto* child = within.childAt(index);
        if (child->name() == name) {
            return child;
        }
        if (auto* container = dynamic_cast<runtime::Container*>(child)) {
            if (auto* found = find(*container, name)) {
                return found;
            }
        }
    }
    return nullptr;
}

/// A click on `target`, as a tap on it ends.
inline void click(runtime::DisplayObject& target)
{
    runtime::MouseEvent event(runtime::MouseEvents::CLICK, true, {0, 0}, {0, 0});
    target.post(event);
}

/// A module made of one named sprite, of the given size.
inline ModuleContent artModule(const std::string& rootName, runtime::Size size = {1024, 600})
{
    ModuleContent content;
    content.size = size;
    content.makeRoot = [rootName, size] {
        auto root = runtime::make<runtime::Sprite>();
        root->setName(rootName);
        auto art = runtime::make<runtime::Shape>();
        art->graphics().beginFill(0x223344);
        art->graphics().drawRect(0, 0, size.width, size.height);
        root->addChild(art);
        return runtime::Ref<runtime::DisplayObject>(root);
    };
    content.makeSymbol = [](std::string_view) {
        return runtime::Ref<runtime::DisplayObject>(runtime::make<runtime::Shape>());
    };
    return content;
}

inline ModuleContent probeModule()
{
    ModuleContent content;
    content.size = {1024, 600};
    content.frameRate = 30;
    content.entry = std::string(bridge::ProbeGame::ENTRY);
    return content;
}

}  // namespace host::testing
