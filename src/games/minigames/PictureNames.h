#pragma once
/// Scene files name their pictures by path in the module ("pictures/minigames/gems/gem_red.webp"); the module
/// knows each picture by its file's name.

#include <string>
#include <string_view>

namespace games {

/// The picture symbol of the file at `url`: its name without folders, density mark or extension.
inline std::string pictureNameOf(std::string_view url)
{
    const auto slash = url.find_last_of('/');
    std::string_view name = slash == std::string_view::npos ? url : url.substr(slash + 1);
    name = name.substr(0, name.find('.'));
    constexpr std::string_view ONE_X = "@1x";
    if (name.ends_with(ONE_X)) {
        name.remove_suffix(ONE_X.size());
    }
    return std::string(name);
}

}  // namespace games
