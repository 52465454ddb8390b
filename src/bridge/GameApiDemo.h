#pragma once
/// The smallest game a module can name: it shows in a text field how the handshake goes and every message the
/// host sends, and once the host is ready offers three buttons that ask the host to pause, to resume and to show
/// its more-games page. No game of the app uses it; it shows a game's author the bridge at work.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bridge/BridgeClass.h"
#include "bridge/EntryRegistry.h"
#include "bridge/ZKGameAPI.h"
#include "runtime/display/Sprite.h"

namespace runtime {
class TextField;
}  // namespace runtime

namespace bridge {

class GameApiDemo : public runtime::Sprite {
public:
    static constexpr std::string_view ENTRY = "bridgedemo";
    static constexpr std::string_view GAME_ID = "test.gameId";

    /// Writes into a text field set in `fonts`; without fonts it only keeps the lines.
    explicit GameApiDemo(std::shared_ptr<const runtime::FontLibrary> fonts);

    static EntryInstance make(const EntryContext& context);

    const std::shared_ptr<BridgeClass>& bridgeClass() const { return bridge_; }
    /// Every line written so far.
    const std::vector<std::string>& lines() const { return lines_; }

protected:
    void created() override;

private:
    void joinStage();
    void heard(runtime::Event& event);
    void write(const std::string& line);
    void showButtons();
    void addButton(std::string_view label, double x, void (ZKGameAPI::*request)());

    std::shared_ptr<const runtime::FontLibrary> fonts_;
    std::shared_ptr<BridgeClass> bridge_;
    runtime::Ref<ZKGameAPI> api_;
    runtime::Ref<runtime::TextField> output_;
    std::vector<std::string> lines_;
    bool joined_ = false;
    bool buttonsShown_ = false;
};

}  // namespace bridge
