#pragma once
/// A host on fakes: a stage in a window of no pixels, delayed calls run by hand, modules made in code, stores in
/// memory and a platform that writes down what leaves the app. Games are probes whose script a test sets.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bridge/ProbeGame.h"
#include "host/core/DeviceExtensions.h"
#include "host/core/RecordingPlatform.h"
#include "host/hub/AppController.h"
#include "host/hub/Host.h"
#include "host/hub/KeyValueStores.h"
#include "host/hub/ModuleSource.h"
#include "host/hub/ZKGameWrapper.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/display/StageWindow.h"
#include "runtime/input/MouseEvent.h"
#include "runtime/text/FontLibrary.h"
#include "runtime/text/TextField.h"

namespace host::testing {

class NoPixelWindow : public runtime::StageWindow {
public:
    int width() const override { return 1024; }
    int height() const override { return 600; }
    int pixelWidth() const override { return 1024; }
    int pixelHeight() const override { return 600; }
    void setFullScreen(bool) override {}
    bool fullScreen() const override { return false; }
    void setCursor(runtime::Cursor) override {}
    void setKeepAwake(bool on) override { keepAwake = on; }
    void setOrientation(runtime::Orientation) override {}
    bool keepAwake = false;
};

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
    bool write(std::string_view store, std::string_view key, std::string_view value) override
    {
        values[std::string(store) + "/" + std::string(key)] = std::string(value);
        return true;
    }
    std::map<std::string, std::string> values;
};

inline std::shared_ptr<const runtime::FontLibrary> hubFonts()
{
    const char* package = std::getenv("GLIMMER_PACKAGE");
    static const auto fonts =
        std::make_shared<runtime::FontLibrary>(std::filesystem::path(package ? package : "package") / "fonts");
    return fonts;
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

/// A host brought up from a descriptor of the given settings, with a probe game and the modules a run needs.
class HubFixture : public ::testing::Test {
protected:
    HubFixture()
    {
        platform.delays = &delays;
        platform.addExtension(std::string(ExtensionIds::WRAPPER_TOOLS),
                              [this](std::string_view function, const bridge::Args& args) {
                                  if (function == "logDebug") {
                                      systemLog.push_back(bridge::textArg(args, 1));
                                  }
                                  return bridge::Value{};
                              });
        platform.addExtension(std::string(ExtensionIds::DEVICE_ID), [](std::string_view function, const bridge::Args&) {
            return bridge::Value(function == "getTovid" ? "device-1234abcd" : "com.glimmerhall.hall");
        });
        entries.add(bridge::ProbeGame::ENTRY, [this](const bridge::EntryContext&) {
            auto probe = runtime::make<bridge::ProbeGame>(script);
            lastProbe = probe;
            ++probeLoads;
            return bridge::EntryInstance{probe, probe->bridgeClass(), {}};
        });
        modules.modules["zkSplashAnim"] = [] { return artModule("splash", {400, 300}); };
        modules.modules["game"] = probeModule;
        modules.modules["probe"] = probeModule;
        modules.modules["moregames"] = [] { return artModule("moregames"); };
        modules.modules["combopicker"] = [this] { return pickerModule(); };
    }

    ~HubFixture() override
    {
        stopHost();
        std::filesystem::remove_all(folder);
    }

    /// Takes the host off the stage and drops it, everything it made with it.
    void stopHost()
    {
        if (wrapper && wrapper->parent()) {
            stage->removeChild(*wrapper);
        }
        wrapper = nullptr;
        host = nullptr;
    }

    /// Starts the host on a descriptor with these settings; nothing has run yet but init and immediate start-up.
    void startHost(const std::vector<std::pair<std::string, std::string>>& settings,
                   std::shared_ptr<ServiceFactory> services = nullptr)
    {
        stopHost();
        std::filesystem::create_directories(folder / "storage");
        std::ofstream out(folder / "descriptor.xml");
        out << "<application xmlns=\"urn:glimmerhall:descriptor\"><id>com.glimmerhall.hall</id><description>";
        for (const auto& [key, value] : settings) {
            out << "<text xml:lang=\"" << key << "\">" << value << "</text>";
        }
        out << "</description><build><value name=\"hiddenModePhrase\">qaz.kol58</value></build></application>";
        out.close();
        HostEnvironment environment{*stage,
                                    platform,
                                    delays,
                                    modules,
                                    stores,
                                    entries,
                                    {*stage, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
                                    hubFonts(),
                                    folder / "storage",
                                    folder / "descriptor.xml",
                                    {},
                                    {}};
        host = std::make_unique<Host>(std::move(environment));
        wrapper = runtime::make<ZKGameWrapper>(*host, std::move(services));
        stage->addChild(wrapper);
    }

    AppController& hub() { return *host->appController; }
    GameWrapper& gameHost() { return hub().gameWrapper(); }
    bridge::ProbeGame* probe() const { return lastProbe.lock().get(); }
    std::vector<std::string> probeJournal() const { return probe() ? probe()->journal() : std::vector<std::string>{}; }

    bool logged(std::string_view line) const
    {
        return std::find(systemLog.begin(), systemLog.end(), line) != systemLog.end();
    }
    /// Where `line` first stands in the system log, or -1.
    long logIndex(std::string_view line) const
    {
        const auto found = std::find(systemLog.begin(), systemLog.end(), line);
        return found == systemLog.end() ? -1 : found - systemLog.begin();
    }

    runtime::DisplayObject* findOnStage(std::string_view name) const { return find(*stage, name); }
    static runtime::DisplayObject* find(runtime::Container& within, std::string_view name)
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
    static void click(runtime::DisplayObject& target)
    {
        runtime::MouseEvent event(runtime::MouseEvents::CLICK, true, {0, 0}, {0, 0});
        target.post(event);
    }
    void pressBack()
    {
        runtime::KeyboardEvent event(runtime::KeyboardEvents::KEY_DOWN, runtime::Key::Back,
                                     AppController::BACK_KEY_CODE);
        stage->post(event);
        backStopped = event.defaultPrevented();
    }

    /// A picker of two pages: the first with a load button for the probe, more games, quit, a page button, the
    /// player's name and the hidden device-id field; the second with a store button and a way back.
    ModuleContent pickerModule()
    {
        ModuleContent content;
        content.size = {1024, 600};
        content.makeRoot = [] {
            auto root = runtime::make<runtime::Sprite>();
            root->setName("picker");
            const auto page = [&](const std::string& name, bool shown) {
                auto made = runtime::make<runtime::Sprite>();
                made->setName(name);
                made->setVisible(shown);
                root->addChild(made);
                return made;
            };
            const auto button = [](runtime::Container& parent, const std::string& name) {
                auto made = runtime::make<runtime::Sprite>();
                made->setName(name);
                parent.addChild(made);
            };
            auto first = page("page_1", true);
            button(*first, "btn_loadgame_probe");
            button(*first, "btn_loadgame_missing");
            button(*first, "btn_moregames_ignored");
            button(*first, "btn_quit");
            button(*first, "btn_showpage_2");
            button(*first, "btn_showpage");
            button(*first, "btn");
            auto name = runtime::make<runtime::TextField>(hubFonts());
            name->setName("txt_playerName");
            name->setType(runtime::TextFieldType::Input);
            first->addChild(name);
            auto device = runtime::make<runtime::TextField>(hubFonts());
            device->setName("txt_deviceId");
            first->addChild(device);
            auto second = page("page_2", false);
            button(*second, "btn_openapppurchasepage_com.glimmerhall.ashgrove");
            button(*second, "btn_showpage_1");
            return runtime::Ref<runtime::DisplayObject>(root);
        };
        return content;
    }

    NoPixelWindow window;
    runtime::Ref<runtime::Stage> stage = runtime::make<runtime::Stage>(window);
    RecordingPlatform platform;
    ManualDelays delays;
    FakeModules modules{delays};
    MemoryStores stores;
    bridge::EntryRegistry entries;
    bridge::ProbeScript script;
    runtime::Weak<bridge::ProbeGame> lastProbe;
    int probeLoads = 0;
    std::vector<std::string> systemLog;
    bool backStopped = false;
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("glimmer-hub-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    std::unique_ptr<Host> host;
    runtime::Ref<ZKGameWrapper> wrapper;
};

}  // namespace host::testing
