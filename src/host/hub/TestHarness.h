#pragma once
/// The desktop test console: in the testing context, a window beside the app's own with the host's log and one
/// button for each console command. Lines of level 0 keep the log's plain format; any other level is red.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/hub/ICommand.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

namespace runtime {
class Stage;
}

namespace host {

struct Host;

/// A console button: a rounded green bar with the command's label, which runs the command when clicked.
class SimpleButton : public runtime::Sprite {
public:
    static constexpr double LABEL_SIZE = 20;

    SimpleButton(std::shared_ptr<ICommand> command, std::shared_ptr<const runtime::FontLibrary> fonts);
    ICommand& command() const { return *cmd_; }

protected:
    void created() override;

private:
    std::shared_ptr<ICommand> cmd_;
    std::shared_ptr<const runtime::FontLibrary> fonts_;
};

/// Places buttons in one row, padding apart, from the rectangle's left edge and one padding below its top.
class ButtonLayout {
public:
    ButtonLayout(runtime::Rect rect, double padding) : rect_(rect), padding_(padding) {}
    std::size_t addButton(runtime::Ref<SimpleButton> button);
    void attach(runtime::Container& parent);
    void layout();
    const std::vector<runtime::Ref<SimpleButton>>& buttons() const { return buttons_; }

private:
    std::vector<runtime::Ref<SimpleButton>> buttons_;
    runtime::Rect rect_;
    double padding_;
    runtime::Container* parent_ = nullptr;
};

class TestHarness {
public:
    static constexpr double LOG_SIZE = 570;
    static constexpr double LOG_MARGIN = 10;
    static constexpr int WINDOW_WIDTH = 600;
    static constexpr int WINDOW_HEIGHT = 800;
    static constexpr double CONTROLS_HEIGHT = 120;
    static constexpr double BUTTON_PADDING = 4;
    static constexpr std::uint32_t ERROR_COLOR = 0xFF0000;

    explicit TestHarness(Host& host);
    ~TestHarness();

    void createConsole(const std::vector<std::shared_ptr<ICommand>>& commands);
    void log(const std::string& message, int level = 0);

    runtime::TextField* console() const { return txtConsole_.get(); }
    const std::vector<runtime::Ref<SimpleButton>>& buttons() const;
    /// Whether the console has a window of its own (not where the machine has none).
    bool shown() const { return window_ != nullptr; }

private:
    Host& host_;
    runtime::Ref<runtime::TextField> txtConsole_;
    runtime::Ref<runtime::Sprite> uiContainer_;
    runtime::Ref<runtime::TextField> txtStatus_;
    std::unique_ptr<ButtonLayout> layout_;
    runtime::Stage* window_ = nullptr;
};

}  // namespace host
