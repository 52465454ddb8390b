#pragma once
/// Says on screen what a stand-in for a vendor's kit was asked to show (a leaderboard, a rewards portal, the
/// share sheet), where the real kit would open its own screen: a small plate at the top of the stage that goes
/// by itself. A newer notice replaces the one showing.

#include <string>
#include <string_view>

#include "host/services/gameservices/ServiceParts.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

namespace host {

class StandInNotice {
public:
    static constexpr double SHOWN_MS = 3500;
    static constexpr double WIDTH = 520;
    static constexpr double HEIGHT = 54;

    explicit StandInNotice(ServiceParts parts) : parts_(std::move(parts)) {}
    ~StandInNotice();
    StandInNotice(const StandInNotice&) = delete;
    StandInNotice& operator=(const StandInNotice&) = delete;

    /// Shows "`kit` stand-in" over `what`.
    void show(std::string_view kit, std::string_view what);
    /// Shows `text` as it is.
    void announce(std::string_view text);

private:
    void hide();

    ServiceParts parts_;
    runtime::Ref<runtime::Sprite> plate_;
    runtime::Ref<runtime::TextField> text_;
    DelayHandle hiding_;
    std::string last_;
};

}  // namespace host
