#pragma once
/// A host on fakes (those of HubFakes.h) and a platform that writes down what leaves the app, brought up from a
/// descriptor a test writes. Games are probes whose script a test sets.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bridge/ProbeGame.h"
#include "host/core/DeviceExtensions.h"
#include "host/core/RecordingPlatform.h"
#include "host/hub/AppController.h"
#include "host/hub/Host.h"
#include "host/hub/HubFakes.h"
#include "host/hub/ZKGameWrapper.h"
#include "runtime/display/Stage.h"
#include "runtime/input/MouseEvent.h"
#include "runtime/text/TextField.h"

namespace host::testing {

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

    using Settings = std::vector<std::pair<std::string, std::string>>;

    /// Starts the host on a descriptor with these settings; nothing has run yet but init and immediate start-up.
    void startHost(const Settings& settings, std::shared_ptr<ServiceFactory> services = nullptr)
    {
        stopHost();
        writeDescriptor(settings, {{"hiddenModePhrase", "qaz.kol58"}});
        makeHost();
        showHost(std::move(services));
    }

    /// Writes the descriptor of the next host: its settings, and the build's values when there are any.
    void writeDescriptor(const Settings& settings, const Settings& build = {})
    {
        std::filesystem::create_directories(folder / "storage");
        std::ofstream out(folder / "descriptor.xml");
        out << "<application xmlns=\"urn:glimmerhall:descriptor\"><id>com.glimmerhall.hall</id><description>";
        for (const auto& [key, value] : settings) {
            out << "<text xml:lang=\"" << key << "\">" << value << "</text>";
        }
        out << "</description>";
        if (!build.empty()) {
            out << "<build>";
            for (const auto& [name, value] : build) {
                out << "<value name=\"" << name << "\">" << value << "</value>";
            }
            out << "</build>";
        }
        out << "</application>";
    }
    /// Makes the host of the descriptor written, with every service at `servicesBase` when it is given.
    void makeHost(std::optional<std::string> servicesBase = std::nullopt)
    {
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
                                    std::move(servicesBase)};
        host = std::make_unique<Host>(std::move(environment));
    }
    /// Puts the host made on the stage, in a wrapper with these services.
    void showHost(std::shared_ptr<ServiceFactory> services)
    {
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
