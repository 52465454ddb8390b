#pragma once
/// A game of nothing but the bridge, for checking the host from outside: it takes both halves of the handshake
/// in the order it is told, hears every host message and reports each over the bridge as a log line, can send
/// every command and call every call-table entry, takes the back key when told, and can end itself from inside
/// its own handler of a message. Its module file says how it behaves in `probe.xml`.

#include <memory>
#include <string>
#include <vector>

#include "bridge/BridgeClass.h"
#include "bridge/EntryRegistry.h"
#include "bridge/ZKGameAPI.h"
#include "bridge/ZKGameEvent.h"
#include "runtime/display/Sprite.h"

namespace bridge {

struct ProbeScript {
    /// Calls `gameReady` before the host half (as the games do), or only on the first frame after it.
    bool readyFirst = true;
    bool handlesBackButton = false;
    /// A host message on whose event the probe asks to quit, from inside its handler; empty for none.
    std::string quitOn;
    /// A host message on whose event the probe sends every command and calls every entry.
    std::string exerciseOn = std::string(ZKGameEvent::CONTAINER_READY);
    /// Commands whose handling ends the load or opens pages; the exercise leaves them out unless asked.
    bool exerciseQuits = false;
};

class ProbeGame : public runtime::Sprite {
public:
    static constexpr std::string_view ENTRY = "bridgeprobe";
    static constexpr std::string_view GAME_ID = "com.glimmerhall.probe";
    static constexpr std::string_view SCRIPT_FILE = "probe.xml";

    explicit ProbeGame(ProbeScript script);

    /// The entry the app registers: it reads the module's script and makes a fresh probe and bridge each load.
    static EntryInstance make(const EntryContext& context);

    const std::shared_ptr<BridgeClass>& bridgeClass() const { return bridge_; }
    /// Everything the probe heard and got back, in order ("heard:zkwGamePausing", "entry:getFilePath=...").
    const std::vector<std::string>& journal() const { return journal_; }
    /// Sends every command (but the quit, unless the script says so) and calls every call-table entry.
    void exercise();
    /// The game half of the handshake, when the script holds it back.
    void ready();

protected:
    void created() override;

private:
    void joinStage();
    void heard(runtime::Event& event);
    void note(const std::string& line);

    ProbeScript script_;
    std::shared_ptr<BridgeClass> bridge_;
    runtime::Ref<ZKGameAPI> api_;
    std::vector<std::string> journal_;
    std::vector<std::string> unsent_;
    bool joined_ = false;
};

}  // namespace bridge
