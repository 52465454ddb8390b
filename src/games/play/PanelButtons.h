#pragma once
/// A round's hold on its panel's buttons: it hears their clicks, where the game's panel reports them, only while
/// it is on. The round turns it off at a tap on an item and on again when the take ends.

#include <functional>
#include <optional>

#include "games/core/CustomEvents.h"

namespace games {

class PanelButtons {
public:
    using Handler = std::function<void(const ButtonClick&)>;

    PanelButtons(const runtime::Object& owner, Handler handler) : owner_(owner), handler_(std::move(handler)) {}
    ~PanelButtons() { stop(); }
    PanelButtons(const PanelButtons&) = delete;
    PanelButtons& operator=(const PanelButtons&) = delete;

    /// Hears the clicks reported on `source`; while it already hears them, nothing changes.
    void listen(runtime::Object& source);
    void stop();
    bool listening() const { return key_.has_value(); }

private:
    const runtime::Object& owner_;
    Handler handler_;
    runtime::Weak<runtime::Object> source_;
    std::optional<runtime::ListenerKey> key_;
};

}  // namespace games
