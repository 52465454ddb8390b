/// Feeds an overlay's document, which comes with its downloadable pack, through the reading of its settings and
/// through the placing and choosing that the overlay then does with them.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "host/services/overlays/OverlayConfig.h"
#include "runtime/modules/XmlDocument.h"

namespace {

constexpr std::string_view ALIGN_WORDS[] = {"useDefault", "left", "center", "right", "top", "bottom", ""};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto document = runtime::XmlDocument::parse(std::span<const std::uint8_t>(data, size));
    if (!document) {
        return 0;
    }
    const auto config = host::OverlayConfig::read(document->root());
    if (!config) {
        return 0;
    }
    for (const std::string& location : config->visibleOn) {
        (void)config->visibleAt(location);
    }
    for (const runtime::Size area : {runtime::Size{1024, 600}, runtime::Size{600, 1024}}) {
        for (const std::string_view x : ALIGN_WORDS) {
            for (const std::string_view y : ALIGN_WORDS) {
                (void)config->menuPlace(area, std::string(x), std::string(y));
            }
        }
    }
    for (auto node = document->root().first_child(); node; node = node.next_sibling()) {
        (void)host::overlayNumber(node, "x");
        (void)host::overlayNumber(node, "width", 1);
    }
    return 0;
}
