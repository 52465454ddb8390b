#include "runtime/render/VisiblePieces.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "runtime/render/PixelScan.h"

namespace runtime {

namespace {

/// The side of the squares that are kept or left out: small enough to follow a few leaves across a room, large
/// enough that a picture keeps only a few pieces.
constexpr int TILE = 32;
/// More pieces than this draw slower than their clear pixels would cost.
constexpr std::size_t MOST_PIECES = 24;
/// Pieces that cover more of their bounds than this save too little to be worth their draws.
constexpr double MOST_COVERED = 0.75;

bool seen(const Rgba& pixel)
{
    return pixel != Rgba{};
}

std::int64_t areaOf(const PixelRect& rect)
{
    return std::int64_t{rect.width} * rect.height;
}

/// The smallest rectangle around the pixels of `area` that are not all zero; empty when there are none. Each row
/// is read only up to the edges found so far, so an opaque area costs a pixel a row.
PixelRect seenBounds(const Image& image, PixelRect area)
{
    const auto rowSeen = [&](int y) {
        const Rgba* row = &image.at(area.x, y);
        return anySeen(row, row + area.width);
    };
    int top = area.y;
    const int end = area.y + area.height;
    while (top < end && !rowSeen(top)) {
        ++top;
    }
    if (top == end) {
        return {};
    }
    int bottom = end;
    while (!rowSeen(bottom - 1)) {
        --bottom;
    }
    int left = area.x + area.width;
    int right = area.x;
    const int areaRight = area.x + area.width;
    for (int y = top; y < bottom; ++y) {
        const Rgba* row = &image.at(0, y);
        // Most rows of a scattered picture show nothing beyond the edges found so far: a quick look says so.
        if (anySeen(row + area.x, row + left)) {
            left = static_cast<int>(std::find_if(row + area.x, row + left, seen) - row);
        }
        if (anySeen(row + right, row + areaRight)) {
            int last = areaRight;
            while (last > right && !seen(row[last - 1])) {
                --last;
            }
            right = std::max(right, last);
        }
    }
    return {left, top, right - left, bottom - top};
}

/// Which squares hold a pixel that is seen or next to one.
class Squares {
public:
    explicit Squares(const Image& image)
        : columns_((image.width() + TILE - 1) / TILE), rows_((image.height() + TILE - 1) / TILE),
          marked_(static_cast<std::size_t>(columns_) * rows_)
    {
        const int width = image.width();
        const int height = image.height();
        for (int y = 0; y < height; ++y) {
            const Rgba* row = &image.at(0, y);
            const int above = std::max(y - 1, 0) / TILE;
            const int here = y / TILE;
            const int below = std::min(y + 1, height - 1) / TILE;
            for (int column = 0; column < columns_; ++column) {
                if (marked(column, above) && marked(column, here) && marked(column, below)) {
                    continue;
                }
                // A pixel just beyond the square's edge reaches into it when smoothed.
                const int from = std::max(column * TILE - 1, 0);
                const int to = std::min((column + 1) * TILE + 1, width);
                if (anySeen(row + from, row + to)) {
                    mark(column, above);
                    mark(column, here);
                    mark(column, below);
                }
            }
        }
    }

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    bool marked(int column, int row) const { return marked_[index(column, row)] != 0; }

private:
    std::size_t index(int column, int row) const { return static_cast<std::size_t>(row) * columns_ + column; }
    void mark(int column, int row) { marked_[index(column, row)] = 1; }

    int columns_;
    int rows_;
    std::vector<std::uint8_t> marked_;
};

/// The marked squares as rectangles of squares: runs along each row, a run below one of the same columns
/// lengthening it.
std::vector<PixelRect> runsOf(const Squares& squares)
{
    std::vector<PixelRect> runs;
    std::vector<std::size_t> open;
    for (int row = 0; row < squares.rows(); ++row) {
        std::vector<std::size_t> continued;
        for (int column = 0; column < squares.columns();) {
            if (!squares.marked(column, row)) {
                ++column;
                continue;
            }
            const int start = column;
            while (column < squares.columns() && squares.marked(column, row)) {
                ++column;
            }
            const auto same = std::find_if(open.begin(), open.end(), [&](std::size_t at) {
                return runs[at].x == start && runs[at].width == column - start;
            });
            if (same != open.end()) {
                ++runs[*same].height;
                continued.push_back(*same);
            } else {
                runs.push_back({start, row, column - start, 1});
                continued.push_back(runs.size() - 1);
            }
        }
        open = std::move(continued);
    }
    return runs;
}

VisiblePiece pieceOf(PixelRect shown, PixelRect whole)
{
    return {shown, shown.grown(1).intersected(whole)};
}

}  // namespace

std::vector<VisiblePiece> visiblePieces(const Image& image)
{
    const PixelRect whole{0, 0, image.width(), image.height()};
    if (image.empty()) {
        return {};
    }
    const PixelRect bounds = seenBounds(image, whole).grown(1).intersected(whole);
    if (bounds.empty()) {
        return {};
    }
    std::vector<VisiblePiece> pieces;
    std::int64_t covered = 0;
    for (const PixelRect& run : runsOf(Squares(image))) {
        const PixelRect square{run.x * TILE, run.y * TILE, run.width * TILE, run.height * TILE};
        const PixelRect area = square.intersected(whole);
        // Only what lies within a pixel of something seen needs drawing.
        const PixelRect needed = seenBounds(image, area.grown(1).intersected(whole)).grown(1).intersected(area);
        if (!needed.empty()) {
            pieces.push_back(pieceOf(needed, whole));
            covered += areaOf(needed);
        }
    }
    if (pieces.size() > MOST_PIECES ||
        static_cast<double>(covered) > MOST_COVERED * static_cast<double>(areaOf(bounds))) {
        return {pieceOf(bounds, whole)};
    }
    return pieces;
}

}  // namespace runtime
