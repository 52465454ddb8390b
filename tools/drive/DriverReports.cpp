// The driver's reports: the frame as a picture (or only drawn), what left the app, and what lives in it.
#include "drive/Driver.h"

#include <fstream>

#include "drive/CommandWords.h"
#include "runtime/render/Image.h"

namespace drive {

using Json = nlohmann::ordered_json;

Json Driver::shot(const Words& words, std::string_view line)
{
    if (words.size() < 2) {
        return failure("shot takes a FILE");
    }
    // Taken from the whole line, so `shot my frame.png` writes "my frame.png"; a relative name
    // starts at the process's working folder.
    const std::filesystem::path file = argument(line);
    // The other commands run their turns without drawing, so the frame must be drawn now to show
    // the present state.
    world_->runner().draw();
    const auto image = machine_->mainWindow().compositor().readPixels();
    const auto png = runtime::encodePng(image);
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Closed before the test, because buffered bytes may fail only when flushed; one check then
    // covers a failed open, write or close.
    out.close();
    if (!out) {
        return failure("cannot write " + file.string());
    }
    Json answer = ok();
    answer["file"] = file.string();
    answer["width"] = image.width();
    answer["height"] = image.height();
    return answer;
}

Json Driver::draw(const Words& words)
{
    // Extra words are refused, so a file name given to `draw` by mistake does not pass unnoticed.
    if (words.size() != 1) {
        return failure("draw takes nothing");
    }
    // The frame as `shot` draws it, for a run that wants the drawing and not the picture.
    world_->runner().draw();
    return ok();
}

Json Driver::events()
{
    // Starts as an array, so that a run without new output answers [] and not null.
    Json list = Json::array();
    for (const auto& event : machine_->takeOutput()) {
        list.push_back(event.toJson());
    }
    Json answer = ok();
    answer["events"] = std::move(list);
    return answer;
}

Json Driver::stats()
{
    // No turn is run and nothing is drawn here, so the figures are as the last command left them.
    const auto stage = world_->stage().stats();
    Json answer = ok();
    answer["nodes"] = stage.nodes;
    answer["listeners"] = stage.listeners;
    answer["tweens"] = world_->scheduler().liveTweens();
    answer["timers"] = world_->scheduler().liveTimers();
    answer["sounds"] = world_->sound().playingCount();
    const auto& compositor = machine_->mainWindow().compositor();
    answer["textureBytes"] = compositor.textureBytes();
    answer["pooledBytes"] = compositor.pooledBytes();
    answer["halfSizeBytes"] = compositor.halfSizeBytes();
    answer["orientation"] = std::string(runtime::orientationName(world_->stage().orientation()));
    return answer;
}

}  // namespace drive
