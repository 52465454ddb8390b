/*
 * Puts a black, tappable cover on the stage at once and lays a picture from a packaged module over
 * it when the load answers. Orientation picks the symbol, a tap runs the close command, and the
 * opening is logged whether or not the picture arrives.
 */
#include "host/hub/PackagedMoreGamesPage.h"

#include "host/core/IGameDataAPI.h"
#include "host/hub/Host.h"
#include "host/hub/ICommand.h"
#include "runtime/display/Shape.h"
#include "runtime/input/MouseEvent.h"

namespace host {

PackagedMoreGamesPage::PackagedMoreGamesPage(Host& host, runtime::Rect area, std::shared_ptr<ICommand> close)
    : host_(host), area_(area), close_(std::move(close))
{
    setName("moreGamesPage");
}

void PackagedMoreGamesPage::created()
{
    // A plain backdrop takes the taps at once, and hides the game while the picture loads.
    auto backdrop = runtime::make<runtime::Shape>();
    backdrop->graphics().beginFill(0x000000);
    backdrop->graphics().drawRect(area_.x, area_.y, area_.width, area_.height);
    addChild(backdrop);
    // Listening on the page rather than the backdrop lets a tap on the later picture close it too.
    listen(runtime::MouseEvents::CLICK, this, [this] {
        if (close_) {
            close_->execute();
        }
    });
    const std::string symbol(host_.orientation == "landscape" ? LANDSCAPE : PORTRAIT);
    auto weak = weak_from_this();
    load_ = host_.env.modules.load(
        std::string(MODULE),
        [this, weak, symbol](ModuleContent content) {
            if (weak.expired() || !content.makeSymbol) {
                return;
            }
            // The module moves into the member before the symbol is made, so the picture's source
            // outlives this callback.
            module_ = std::move(content);
            if (auto picture = module_.makeSymbol(symbol)) {
                picture->setPosition(area_.x, area_.y);
                picture->setWidth(area_.width);
                picture->setHeight(area_.height);
                addChild(picture);
            }
        },
        [this](const std::string& error) { host_.textDebug("More games picture not loaded: " + error); });
    host_.logStat(IGameDataAPI::STAT_MOREGAMES_OPEN);
}

}  // namespace host
