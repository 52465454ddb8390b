#include "host/services/OverlayArt.h"

#include <fmt/format.h>

#include "runtime/display/Container.h"
#include "runtime/display/Shape.h"
#include "runtime/input/MouseEvent.h"

namespace host {

namespace {
/// How far past the design area the shield reaches, so that no stage shape leaves a strip of game tappable.
constexpr double SHIELD_MARGIN = 4096;
}  // namespace

runtime::Ref<runtime::Sprite> shieldedHolder(const std::string& name, const runtime::Ref<runtime::DisplayObject>& art)
{
    auto holder = runtime::make<runtime::Sprite>();
    holder->setName(name);
    auto shield = runtime::make<runtime::Shape>();
    shield->setName("shield");
    shield->graphics().beginFill(0x000000, 0);
    shield->graphics().drawRect(-SHIELD_MARGIN, -SHIELD_MARGIN, 2 * SHIELD_MARGIN, 2 * SHIELD_MARGIN);
    shield->graphics().endFill();
    holder->addChild(shield);
    holder->addChild(art);
    return holder;
}

void forEachOverlayPart(runtime::DisplayObject& object, const ServiceLog& log,
                        const std::function<void(runtime::DisplayObject& part)>& visit)
{
    auto* container = dynamic_cast<runtime::Container*>(&object);
    if (!container) {
        return;
    }
    log.debug(fmt::format("children in optInOverlay: {}", container->numChildren()));
    for (int index = 0; index < container->numChildren(); ++index) {
        auto* child = container->childAt(index);
        log.debug("child name: " + child->name());
        if (index == 0) {
            log.debug("We look deeper into initial levels, in case something is buried." + child->name());
            forEachOverlayPart(*child, log, visit);
        }
        visit(*child);
    }
}

void bindOverlayButton(runtime::DisplayObject& button, const runtime::Object* owner, std::function<void()> run)
{
    if (button.hasListener(runtime::MouseEvents::CLICK)) {
        return;
    }
    button.listen<runtime::MouseEvent>(runtime::MouseEvents::CLICK, owner,
                                       [run = std::move(run)](runtime::MouseEvent& event) {
                                           event.stopPropagation();
                                           run();
                                       });
}

}  // namespace host
