/*
 * Loads a scene file in two steps, parsing the JSON and then checking its contents, and gives an
 * empty result if either step fails.
 */
#include "games/minigames/SceneFiles.h"

#include <fmt/format.h>

#include "games/core/Game.h"
#include "runtime/modules/ModuleFile.h"

namespace games {

std::optional<SceneFile> readSceneFile(Game& game, std::string_view name)
{
    const std::string path = fmt::format("assets/{}", name);
    auto document = game.module().readJson(path);
    if (!document.ok()) {
        game.log(fmt::format("The scene file {} cannot be read: {}", path, document.error()));
        return std::nullopt;
    }
    // This overload works on the parsed document and gives either the scene or a text saying why
    // it was refused.
    SceneFileRead read = readSceneFile(*document);
    if (auto* refusal = std::get_if<std::string>(&read)) {
        game.log(fmt::format("The scene file {} is refused: {}", path, *refusal));
        return std::nullopt;
    }
    return std::get<SceneFile>(std::move(read));
}

}  // namespace games
