#pragma once
/// The driver's `tree`: every visible node of a stage in drawing order, with its class, name, symbol and text,
/// its place on the stage and, when a tap would really reach it, the point to tap.

#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace runtime {
class DisplayObject;
class Stage;
}  // namespace runtime

namespace drive {

/// Adds what only a game's own class knows about a node to its entry.
using NodeDescriber = std::function<void(const runtime::DisplayObject& node, nlohmann::ordered_json& entry)>;

nlohmann::ordered_json dumpTree(runtime::Stage& stage, const std::vector<NodeDescriber>& describers);

/// What a tap on the topmost node of a name finds in a tree as `dumpTree` gives it.
struct NamedTarget {
    /// Whether any visible node bears the name.
    bool named = false;
    /// Where to tap it, when a tap reaches it: the topmost node of the name is the last one drawn.
    std::optional<std::pair<double, double>> hit;
};
NamedTarget findNamed(const nlohmann::ordered_json& nodes, std::string_view name);

}  // namespace drive
