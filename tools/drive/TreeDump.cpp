#include "drive/TreeDump.h"

#include <cmath>

#include "runtime/display/HitExtents.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"

namespace drive {

namespace {

/// Hundredths are plenty for stage units and keep the answers short and stable; a tiny negative is 0, not -0.
double rounded(double value)
{
    return std::round(value * 100) / 100 + 0.0;
}

void visit(runtime::Stage& stage, const runtime::HitTester::Extents& extents, const runtime::DisplayObject& node,
           int depth, const std::vector<NodeDescriber>& describers, nlohmann::ordered_json& out)
{
    if (!node.visible()) {
        return;
    }
    nlohmann::ordered_json entry;
    entry["depth"] = depth;
    entry["class"] = node.className();
    if (!node.name().empty()) {
        entry["name"] = node.name();
    }
    if (!node.symbol().empty()) {
        entry["symbol"] = node.symbol();
    }
    if (const auto* field = dynamic_cast<const runtime::TextField*>(&node)) {
        entry["text"] = field->text();
    }
    for (const auto& describe : describers) {
        describe(node, entry);
    }
    // The stage takes input wherever it is shown, whatever lies on it.
    const auto box = &node == &stage ? stage.shownArea() : node.bounds(nullptr);
    entry["box"] = {rounded(box.x), rounded(box.y), rounded(box.width), rounded(box.height)};
    if (const auto hit = runtime::HitTester::tapPoint(stage, node, &extents)) {
        entry["hit"] = {rounded(hit->x), rounded(hit->y)};
    }
    out.push_back(std::move(entry));
    if (const auto* container = dynamic_cast<const runtime::Container*>(&node)) {
        for (const auto& child : container->children()) {
            visit(stage, extents, *child, depth + 1, describers, out);
        }
    }
}

}  // namespace

nlohmann::ordered_json dumpTree(runtime::Stage& stage, const std::vector<NodeDescriber>& describers)
{
    nlohmann::ordered_json nodes = nlohmann::ordered_json::array();
    // Measured once: each node's tap point takes many hit tests, and nothing moves while the tree is read.
    const runtime::HitTester::Extents extents(stage);
    visit(stage, extents, stage, 0, describers, nodes);
    return nodes;
}

NamedTarget findNamed(const nlohmann::ordered_json& nodes, std::string_view name)
{
    NamedTarget target;
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        const auto found = it->find("name");
        if (found == it->end() || found->get_ref<const std::string&>() != name) {
            continue;
        }
        target.named = true;
        if (it->contains("hit")) {
            target.hit = std::make_pair((*it)["hit"][0].get<double>(), (*it)["hit"][1].get<double>());
            return target;
        }
    }
    return target;
}

}  // namespace drive
