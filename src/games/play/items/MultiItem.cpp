/*
 * Joins several items into one entry by listening to their click and taken events. Clicks lower
 * `untapped_`, which drives the panel text and decides when the whole is finished. The pieces keep
 * their own taken flags, and `taken` and `getItem` read those instead of the count.
 */
#include "games/play/items/MultiItem.h"

#include <algorithm>

#include "games/core/CustomEvents.h"
#include "games/play/rules/ItemWords.h"

namespace games {

MultiItem::MultiItem(std::string name, std::vector<runtime::Ref<HoItem>> pieces)
    : name_(std::move(name)), pieces_(std::move(pieces)), untapped_(static_cast<int>(pieces_.size()))
{
}

void MultiItem::created()
{
    for (const auto& piece : pieces_) {
        // The pieces hear taps from the start, but their mouse stays off until `makeLive`.
        piece->setActive(true);
        piece->on(CustomEvents::ITEM_CLICKED, this, &MultiItem::onPieceClicked);
        piece->on(CustomEvents::ITEM_TAKEN, this, &MultiItem::onPieceTaken);
    }
}

bool MultiItem::taken() const
{
    // With no pieces this is true, and `getItem` returns null.
    return std::all_of(pieces_.begin(), pieces_.end(), [](const auto& piece) { return piece->taken(); });
}

void MultiItem::setTaken(bool taken)
{
    for (const auto& piece : pieces_) {
        piece->setTaken(taken);
    }
}

void MultiItem::makeLive()
{
    for (const auto& piece : pieces_) {
        piece->makeLive();
    }
}

std::string MultiItem::getPanelText() const
{
    // A group is named the way its pieces' symbols are, so "chess_pawns" reads "chess pawns" on the panel.
    return wordOfSymbol(name_) + " x " + std::to_string(untapped_);
}

HoItem* MultiItem::getItem()
{
    for (const auto& piece : pieces_) {
        if (!piece->taken()) {
            return piece.get();
        }
    }
    return nullptr;
}

void MultiItem::onPieceClicked(runtime::Event& event)
{
    auto piece = objectOf(event);
    if (auto* item = dynamic_cast<HoItem*>(piece.get())) {
        // Unsubscribed at once, so that one piece can lower the count only once.
        item->off(CustomEvents::ITEM_CLICKED, this, &MultiItem::onPieceClicked);
    }
    untapped_ = std::max(untapped_ - 1, 0);
    if (piece) {
        postObject(*this, CustomEvents::ITEM_CLICKED, *piece);
    }
    if (afterPiece) {
        afterPiece();
    }
}

void MultiItem::onPieceTaken()
{
    // With three one-second takes tapped at 0, 5 and 5.5 seconds, the end at 1 is ignored because
    // two pieces remain, the end at 6 reports the item, and the end at 6.5 meets `reported_`.
    if (untapped_ > 0 || reported_) {
        return;
    }
    reported_ = true;
    for (const auto& piece : pieces_) {
        piece->off(CustomEvents::ITEM_CLICKED, this, &MultiItem::onPieceClicked);
    }
    postObject(*this, CustomEvents::ITEM_TAKEN, *this);
}

void MultiItem::destroy()
{
    for (const auto& piece : pieces_) {
        // Pieces still in the middle of their take must not call back into this object.
        piece->offAll(this);
    }
}

}  // namespace games
