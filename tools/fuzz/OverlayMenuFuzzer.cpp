/// Feeds an overlay's document through the drawing of its menus: each `menu` laid out on a stage of its own with
/// every item made (texts with their substituted variables and shadows, pictures that the packs lack, pressable
/// and filled boxes), made again as an update does, and taken down. Every item must end up with finite bounds.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <string_view>

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include "host/core/GameConfig.h"
#include "host/services/overlays/ActionManager.h"
#include "host/services/overlays/AssetLibrary.h"
#include "host/services/overlays/MenuContext.h"
#include "host/services/overlays/MenuScreen.h"
#include "runtime/display/Stage.h"
#include "runtime/display/StageWindow.h"
#include "runtime/modules/XmlDocument.h"
#include "runtime/text/FontLibrary.h"

namespace {

/// A window of the stage's authored size that shows nothing.
class BlankWindow : public runtime::StageWindow {
public:
    int width() const override { return WIDTH; }
    int height() const override { return HEIGHT; }
    int pixelWidth() const override { return WIDTH; }
    int pixelHeight() const override { return HEIGHT; }
    void setFullScreen(bool /*on*/) override {}
    bool fullScreen() const override { return false; }
    void setCursor(runtime::Cursor /*cursor*/) override {}
    void setKeepAwake(bool /*on*/) override {}
    void setOrientation(runtime::Orientation /*orientation*/) override {}

private:
    static constexpr int WIDTH = 1024;
    static constexpr int HEIGHT = 600;
};

/// What every menu draws with; made once, since the fonts take long to register.
struct Surroundings {
    BlankWindow window;
    runtime::Ref<runtime::Stage> stage = runtime::make<runtime::Stage>(window);
    // No pack is ever loaded, so every picture an item names is missing, as with a pack that failed.
    host::AssetLibrary assets{[](const std::string&, auto) { return host::DelayHandle{}; }, [](std::string_view) {}};
    host::ActionManager actions{[](std::string_view) {}};
    host::GameConfig config;
    host::MenuContext context{assets, actions, config,
                              std::make_shared<runtime::FontLibrary>(GLIMMER_FUZZ_FONTS, [](std::string_view) {}),
                              [](std::string_view) {}};

    Surroundings()
    {
        config.set("channelName", "Glimmerhall");
        config.set("coins", "{coins}");
    }
};

std::unique_ptr<Surroundings>& kept()
{
    static std::unique_ptr<Surroundings> made;
    return made;
}

Surroundings& surroundings()
{
    auto& made = kept();
    if (!made) {
        made = std::make_unique<Surroundings>();
    }
    return *made;
}

/// Runs before the leak check at exit. The stage and the fonts go first, and with them the last hold on what cairo
/// and fontconfig keep for the whole process (font faces, caches, the configuration); freeing that in turn leaves
/// for the check only what the menus lost.
void letGoOfTheFonts()
{
    kept().reset();
    cairo_debug_reset_static_data();
    FcFini();
}

void checkBounds(const runtime::DisplayObject& item, const runtime::DisplayObject& stage)
{
    const auto box = item.bounds(&stage);
    if (!std::isfinite(box.x) || !std::isfinite(box.y) || !std::isfinite(box.width) || !std::isfinite(box.height)) {
        std::abort();
    }
}

}  // namespace

/// Fontconfig links its patterns and character sets to their parts by offsets rather than pointers, so the leak
/// checker takes the parts of every pattern that an input adds to the caches for lost. Only blocks that fontconfig
/// itself allocates are let be; cairo's and the menus' own are all checked, and what cairo keeps for the process
/// goes at exit (above).
// NOLINTNEXTLINE(bugprone-reserved-identifier): the leak checker looks for this name.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    std::atexit(letGoOfTheFonts);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto document = runtime::XmlDocument::parse(std::span<const std::uint8_t>(data, size));
    if (!document) {
        return 0;
    }
    Surroundings& around = surroundings();
    for (const auto menu : document->root().children("menu")) {
        auto screen = runtime::make<host::MenuScreen>(around.context, menu, "fuzz");
        around.stage->addChild(screen);
        screen->renderMenu();
        screen->update();
        for (const auto& item : screen->items()) {
            checkBounds(*item, *around.stage);
            if (const auto* drawable = item->drawable()) {
                (void)drawable->currentText();
            }
            (void)host::MenuItemBase::shadowsOf(item->data(), true);
        }
        screen->dispose();
        screen->removeFromParent();
    }
    return 0;
}
