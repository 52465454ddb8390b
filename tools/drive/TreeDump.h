#pragma once
/// The driver's `tree`: every visible node of a stage in drawing order, with its class, name, symbol and text,
/// its place on the stage and, when a tap would really reach it, the point to tap.

#include <functional>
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

}  // namespace drive
