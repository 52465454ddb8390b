/*
 * Sends each line to the system log, to the platform's trace and to a text panel, as two flags set
 * by configure allow. The panel is built on the first line that needs it, once setPanelHost has
 * supplied a container and fonts. Clicks shorten its text and finally hide it, and the next line
 * shows it again.
 */
#include "host/core/DebugLog.h"

#include "host/core/DeviceExtensions.h"
#include "host/core/HostPlatform.h"
#include "runtime/input/MouseEvent.h"

namespace host {

DebugLog::DebugLog(HostPlatform& platform, DeviceExtensions& extensions)
    : platform_(platform), extensions_(extensions), listener_(runtime::make<runtime::Object>())
{
}

void DebugLog::configure(const std::optional<std::string>& dbg)
{
    // An unset dbg equals neither text, so both outputs stay off.
    panelOn_ = dbg == "true";
    systemLogOn_ = dbg == "true" || dbg == "logcat";
}

void DebugLog::setPanelHost(runtime::Container* host, std::shared_ptr<const runtime::FontLibrary> fonts)
{
    // The container is kept as a plain pointer and not owned, so it must still exist when the
    // first panel line arrives.
    host_ = host;
    fonts_ = std::move(fonts);
}

void DebugLog::systemLog(std::string_view text)
{
    extensions_.logDebug(TAG, text);
}

void DebugLog::textDebug(std::string_view text)
{
    if (systemLogOn_) {
        systemLog(text);
    }
    if (!panelOn_) {
        return;
    }
    setupTextDebug();
    platform_.trace("[DEBUG]" + std::string(text));
    // Without a host or fonts there is no field yet; the line has been traced but is not stored
    // for a later panel.
    if (!field_) {
        return;
    }
    field_->appendText(std::string(text) + "\n");
    panel_->setVisible(true);
}

std::function<void(const std::string&)> DebugLog::writer()
{
    // The function captures this, so it must not be called after the log is gone.
    return [this](const std::string& line) { textDebug(line); };
}

void DebugLog::setupTextDebug()
{
    // Makes the panel at most once, and only when both the host and the fonts are known; until
    // then each panel line tries again.
    if (panel_ || !host_ || !fonts_) {
        return;
    }
    panel_ = runtime::make<runtime::Sprite>();
    panel_->setName("debugPanel");
    field_ = runtime::make<runtime::TextField>(fonts_);
    field_->setBoxSize({PANEL_SIZE, PANEL_SIZE});
    field_->setMultiline(true);
    field_->setWordWrap(true);
    field_->setBackground(PANEL_BACKGROUND);
    runtime::TextFormat format;
    format.color = PANEL_TEXT;
    field_->setDefaultFormat(format);
    panel_->addChild(field_);
    panel_->listen(runtime::MouseEvents::CLICK, listener_.get(), [this] { clickPanel(); });
    host_->addChild(panel_);
}

const std::string& DebugLog::panelText() const
{
    // A static empty string gives the returned reference something lasting to point to while there
    // is no field.
    static const std::string none;
    return field_ ? field_->text() : none;
}

void DebugLog::clickPanel()
{
    if (!field_) {
        return;
    }
    const std::string& text = field_->text();
    // With 501 characters one remains after a click; with exactly 500 the panel is emptied and
    // hidden.
    if (text.size() > CLICK_DROPS) {
        field_->setText(text.substr(CLICK_DROPS));
        return;
    }
    field_->setText("");
    panel_->setVisible(false);
}

}  // namespace host
