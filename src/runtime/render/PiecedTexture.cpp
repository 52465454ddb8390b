#include "runtime/render/PiecedTexture.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <tuple>

#include "runtime/render/PixelScan.h"

namespace runtime {
namespace {

/// Pixels kept around each piece in the shared texture, copies of its edge, so that whatever reads past the
/// edge reads what a texture of the piece alone gives there (it clamps). Two, because a copy at half size
/// (GlHalfSize) drawn smaller still reaches two pixels past the edge of the full-size texture.
constexpr int GUTTER = 2;

/// The longest side of a shared texture, where its pieces allow it; most GL contexts take textures this large.
constexpr int LONGEST_SIDE = 4096;

int even(int value)
{
    return value + value % 2;
}

/// The parts that put `held` at (`x`, `y`) with its gutter around it.
void addWithGutter(std::vector<ImagePart>& parts, PixelRect held, int x, int y)
{
    const int right = held.x + held.width - 1;
    const int bottom = held.y + held.height - 1;
    parts.push_back({held, x, y});
    for (int step = 1; step <= GUTTER; ++step) {
        parts.push_back({{held.x, held.y, 1, held.height}, x - step, y});
        parts.push_back({{right, held.y, 1, held.height}, x + held.width - 1 + step, y});
        parts.push_back({{held.x, held.y, held.width, 1}, x, y - step});
        parts.push_back({{held.x, bottom, held.width, 1}, x, y + held.height - 1 + step});
    }
    for (int across = 1; across <= GUTTER; ++across) {
        for (int down = 1; down <= GUTTER; ++down) {
            parts.push_back({{held.x, held.y, 1, 1}, x - across, y - down});
            parts.push_back({{right, held.y, 1, 1}, x + held.width - 1 + across, y - down});
            parts.push_back({{held.x, bottom, 1, 1}, x - across, y + held.height - 1 + down});
            parts.push_back({{right, bottom, 1, 1}, x + held.width - 1 + across, y + held.height - 1 + down});
        }
    }
}

/// Places `slots` on shelves, in `order`, left to right and then top to bottom, and returns the size they take.
/// Of the widths at which a shelf ends after one slot or more, the one whose size fits within the longest side and
/// takes the least room wins, the squarer of two that take as much: pieces of one height would otherwise stand
/// in one column, far taller than any texture may be.
PixelRect packed(std::vector<PixelRect>& slots, const std::vector<std::size_t>& order)
{
    const auto place = [&](int width) {
        int x = 0;
        int y = 0;
        int shelf = 0;
        for (const std::size_t index : order) {
            PixelRect& slot = slots[index];
            if (x > 0 && x + slot.width > width) {
                x = 0;
                y += shelf;
                shelf = 0;
            }
            slot.x = x;
            slot.y = y;
            x += slot.width;
            shelf = std::max(shelf, slot.height);
        }
        return y + shelf;
    };
    // Too long a side first, then the room taken, then the longer side.
    const auto cost = [](int width, int height) {
        const int longer = std::max(width, height);
        return std::tuple{std::max(longer - LONGEST_SIDE, 0), std::int64_t{width} * height, longer};
    };
    int widest = 0;
    for (const PixelRect& slot : slots) {
        widest = std::max(widest, slot.width);
    }
    int best = widest;
    auto bestCost = cost(widest, place(widest));
    int width = 0;
    for (const std::size_t index : order) {
        width += slots[index].width;
        if (width > std::max(widest, LONGEST_SIDE)) {
            break;
        }
        const int tried = std::max(width, widest);
        const auto triedCost = cost(tried, place(tried));
        if (triedCost < bestCost) {
            bestCost = triedCost;
            best = tried;
        }
    }
    const int height = place(best);
    return {0, 0, best, height};
}

}  // namespace

PiecedTexture::PiecedTexture(Compositor& compositor, const Image& image, const std::vector<VisiblePiece>& pieces)
    : width_(image.width()), height_(image.height())
{
    pieces_.reserve(pieces.size());
    std::vector<std::size_t> shared;
    for (const VisiblePiece& piece : pieces) {
        if (allOpaque(image, piece.held)) {
            pieces_.push_back({compositor.createPartTexture(image, piece.held),
                               piece.shown,
                               piece.held,
                               {0, 0, piece.held.width, piece.held.height}});
        } else {
            shared.push_back(pieces_.size());
            pieces_.push_back({nullptr, piece.shown, piece.held, {}});
        }
    }
    if (shared.empty()) {
        return;
    }
    // Shelves of pieces, tallest first. Each piece's slot starts on an even pixel and has even sides, so that the
    // shared texture halves along the same pixels as the piece alone would.
    std::vector<PixelRect> slots;
    for (const std::size_t index : shared) {
        const PixelRect& held = pieces_[index].held;
        slots.push_back({0, 0, even(held.width + 2 * GUTTER), even(held.height + 2 * GUTTER)});
    }
    std::vector<std::size_t> order(shared.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return slots[a].height > slots[b].height; });
    const PixelRect size = packed(slots, order);
    std::vector<ImagePart> parts;
    for (std::size_t i = 0; i < shared.size(); ++i) {
        Piece& piece = pieces_[shared[i]];
        piece.placed = {slots[i].x + GUTTER, slots[i].y + GUTTER, piece.held.width, piece.held.height};
        addWithGutter(parts, piece.held, piece.placed.x, piece.placed.y);
    }
    const auto texture = compositor.createAssembledTexture(image, size.width, size.height, parts);
    for (const std::size_t index : shared) {
        pieces_[index].texture = texture;
    }
}

const Texture& PiecedTexture::whole(Compositor& compositor, const std::function<const Image&()>& pixels) const
{
    if (!whole_) {
        whole_ = compositor.createTexture(pixels());
    }
    return *whole_;
}

}  // namespace runtime
