#pragma once
/// The more-games page of a build that shows the packaged picture instead of the publisher's web page: the
/// landscape or portrait picture over the whole stage, which closes the page when tapped.

#include <memory>
#include <string>

#include "host/core/Delays.h"
#include "host/hub/ModuleSource.h"
#include "runtime/display/Sprite.h"

namespace host {

struct Host;
class ICommand;

class PackagedMoreGamesPage : public runtime::Sprite {
public:
    static constexpr std::string_view MODULE = "moregames";
    static constexpr std::string_view LANDSCAPE = "moregamesL";
    static constexpr std::string_view PORTRAIT = "moregamesP";

    PackagedMoreGamesPage(Host& host, runtime::Rect area, std::shared_ptr<ICommand> close);

protected:
    void created() override;

private:
    Host& host_;
    runtime::Rect area_;
    std::shared_ptr<ICommand> close_;
    DelayHandle load_;
    /// Held while the page shows: its symbols keep the picture.
    ModuleContent module_;
};

}  // namespace host
