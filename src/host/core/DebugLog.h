#pragma once
/// The host's debug log: every host part writes its progress and error lines here. With setting `dbg` "true" a
/// line goes to an on-screen panel and to the system log, with "logcat" to the system log only, and otherwise
/// nowhere. A click on the panel drops its oldest 500 characters, or empties and hides it when it holds fewer.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/display/Container.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

namespace host {

class DeviceExtensions;
class HostPlatform;

class DebugLog {
public:
    static constexpr std::string_view TAG = "ZKGameWrapper";
    static constexpr std::size_t CLICK_DROPS = 500;
    static constexpr double PANEL_SIZE = 600;
    static constexpr std::uint32_t PANEL_TEXT = 0xFF0000;
    static constexpr std::uint32_t PANEL_BACKGROUND = 0xFFFFFF;

    DebugLog(HostPlatform& platform, DeviceExtensions& extensions);

    /// Reads setting `dbg`'s value.
    void configure(const std::optional<std::string>& dbg);
    /// Where the panel goes when it is first needed, and the fonts it is drawn with.
    void setPanelHost(runtime::Container* host, std::shared_ptr<const runtime::FontLibrary> fonts);

    /// One line of the log.
    void textDebug(std::string_view text);
    /// A line for the system log whatever `dbg` says (the start-up milestones).
    void systemLog(std::string_view text);
    /// A log function for parts that only take one.
    std::function<void(const std::string&)> writer();

    /// The panel, once a line has made it.
    runtime::Sprite* panel() const { return panel_.get(); }
    const std::string& panelText() const;
    void clickPanel();

private:
    void setupTextDebug();

    HostPlatform& platform_;
    DeviceExtensions& extensions_;
    bool panelOn_ = false;
    bool systemLogOn_ = false;
    runtime::Container* host_ = nullptr;
    std::shared_ptr<const runtime::FontLibrary> fonts_;
    runtime::Ref<runtime::Sprite> panel_;
    runtime::Ref<runtime::TextField> field_;
    // The owner of the panel's click listener, so that it goes with the log.
    runtime::Ref<runtime::Object> listener_;
};

}  // namespace host
