#include "TownHarness.h"

#include <cstdlib>
#include <filesystem>
#include <functional>

#include <fmt/format.h>

#include "games/briarstone/BriarstoneEntry.h"
#include "games/flow/ControllerManager.h"
#include "runtime/input/InputEvent.h"
#include "runtime/modules/TestModule.h"
#include "runtime/render/Image.h"
#include "runtime/text/TextFixtures.h"

namespace games::briarstone::testing {
namespace {

constexpr std::string_view PLAIN = R"(sX="1" sY="1" alpha="1" rot="0")";

std::string png(int width, int height, runtime::Rgba fill)
{
    const auto bytes = runtime::encodePng(runtime::Image(width, height, fill));
    return std::string(bytes.begin(), bytes.end());
}

/// Room `key`: a background, and thirty items in a grid above the panel, each with its panel picture.
void addRoom(runtime::ModuleContent& content, const std::string& key)
{
    const std::string pictures = "pictures/rooms/" + key + "/";
    std::string xml = fmt::format(R"(<data><asset type="bd" name="deco_{}_0" pX="0" pY="0" {}/>)", key, PLAIN);
    content[pictures + "deco_" + key + "_0.png"] = png(2048, 1200, {120, 90, 60, 255});
    const std::string item = png(60, 60, {230, 200, 80, 255});
    const std::string hud = png(100, 70, {230, 200, 80, 255});
    for (int i = 0; i < ROOM_ITEMS; ++i) {
        const std::string symbol = fmt::format("thing{}_item_{}", i, key);
        xml += fmt::format(R"(<asset type="it" name="{}" item_name="thing {}" active="0" pX="{}" pY="{}" {}/>)", symbol,
                           i, 40 + (i % 10) * 95, 40 + (i / 10) * 120, PLAIN);
        content[pictures + symbol + ".png"] = item;
        content[pictures + symbol + "_hud.png"] = hud;
    }
    content["layouts/rooms/" + key + ".xml"] = xml + "</data>";
}

}  // namespace

std::shared_ptr<const runtime::ModuleFile> townModule()
{
    static const std::shared_ptr<const runtime::ModuleFile> module = [] {
        const char* package = std::getenv("GLIMMER_PACKAGE");
        auto packaged =
            runtime::ModuleFile::open(std::filesystem::path(package ? package : "package") / "briarstone.ghm");
        EXPECT_TRUE(packaged.ok()) << packaged.error();
        runtime::ModuleContent content;
        for (const std::string& path : packaged->files()) {
            if (path.starts_with("layouts/rooms/") || path.starts_with("pictures/rooms/")) {
                continue;
            }
            const auto bytes = packaged->read(path);
            content[path] = std::string(bytes->begin(), bytes->end());
        }
        for (int room = 1; room <= 14; ++room) {
            addRoom(content, std::to_string(room));
        }
        auto made = runtime::ModuleFile::fromBytes(runtime::zipOf(content), "briarstone");
        EXPECT_TRUE(made.ok()) << made.error();
        return std::make_shared<const runtime::ModuleFile>(std::move(*made));
    }();
    return module;
}

Town::Town()
{
    const bridge::EntryContext context{.stage = *stage,
                                       .module = townModule(),
                                       .scheduler = &scheduler,
                                       .sound = &mixer,
                                       .random = &random,
                                       .stores = &stores,
                                       .fonts = runtime::testing::shippedFonts()};
    loaded = makeEntry(context);
    table->add(bridge::Entries::REPORT_GAME_STATE, [this](const bridge::Args& args) {
        states.push_back(bridge::textArg(args, 0));
        return bridge::Value();
    });
    table->add(bridge::Entries::SHOW_ADVERTISEMENT, [this](const bridge::Args&) {
        ++adverts;
        return bridge::Value();
    });
    stage->addChild(loaded.root);
    loaded.bridge->setCallTable(table);
    loaded.bridge->containerReady([this](std::string_view word, std::string_view, const bridge::Args& args) {
        if (word == bridge::Commands::LOG && !args.empty()) {
            logged.push_back(bridge::textArg(args, 0));
        } else {
            commands.emplace_back(word);
        }
    });
}

Town::~Town()
{
    loaded.root->removeFromParent();
}

BaseController* Town::controller() const
{
    return main().flow().controllers()->currentController();
}

void Town::click(std::string_view name)
{
    postData(game().bus(), CustomEvents::BUTTON_CLICKED, ButtonClick{std::string(name), {}});
}

bool Town::tap(std::string_view name)
{
    std::vector<runtime::DisplayObject*> found;
    std::function<void(runtime::DisplayObject&)> visit = [&](runtime::DisplayObject& node) {
        if (!node.visible()) {
            return;
        }
        if (node.name() == name) {
            found.push_back(&node);
        }
        if (auto* container = dynamic_cast<runtime::Container*>(&node)) {
            for (int index = 0; index < container->numChildren(); ++index) {
                visit(*container->childAt(index));
            }
        }
    };
    visit(*stage);
    for (auto node = found.rbegin(); node != found.rend(); ++node) {
        if (const auto point = stage->reachablePoint(**node)) {
            stage->handleInput(runtime::PointerInput{runtime::PointerPhase::Press, point->x, point->y},
                               scheduler.nowMs());
            stage->handleInput(runtime::PointerInput{runtime::PointerPhase::Release, point->x, point->y},
                               scheduler.nowMs());
            advance(TAP_GAP_MS);
            return true;
        }
    }
    return false;
}

void Town::post(std::string_view word)
{
    game().bus().post(word);
}

void Town::advance(double ms)
{
    const double until = scheduler.nowMs() + ms;
    while (scheduler.nowMs() < until) {
        scheduler.advanceTo(std::min(until, scheduler.nowMs() + FRAME_MS));
        stage->enterFrame(scheduler.nowMs());
    }
}

void Town::hostPause()
{
    loaded.bridge->onContainerMessage(bridge::Messages::GAME_PAUSING, {});
}

void Town::hostResume()
{
    loaded.bridge->onContainerMessage(bridge::Messages::GAME_RESUMED, {});
}

}  // namespace games::briarstone::testing
