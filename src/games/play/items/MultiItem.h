#pragma once
/// An item found in several pieces: one entry of the find list whose pieces are tapped one by one. It posts
/// "item_clicked" for each piece tapped (with the piece) and "item_taken" once, for the whole item, when the
/// first take ends after its last piece was tapped. Its pieces stand in the room; it is no display object.

#include <functional>
#include <vector>

#include "games/play/items/HoItem.h"

namespace games {

class MultiItem : public runtime::Object, public FindEntry {
public:
    /// `pieces` are placed in the room already. Made with `runtime::make`.
    MultiItem(std::string name, std::vector<runtime::Ref<HoItem>> pieces);

    const std::string& entryName() const override { return name_; }
    bool active() const override { return active_; }
    void setActive(bool active) override { active_ = active; }
    /// Every piece tapped.
    bool taken() const override;
    void setTaken(bool taken) override;
    void makeLive() override;
    /// The group name with the count of pieces not yet tapped: "puzzle x 3".
    std::string getPanelText() const override;
    HoItem* getItem() override;
    runtime::Object& poster() override { return *this; }
    /// Its pieces stay in the room, hidden once taken, until the room goes.
    void destroy() override;

    int untapped() const { return untapped_; }
    const std::vector<runtime::Ref<HoItem>>& pieces() const { return pieces_; }

    /// Called after each piece is tapped, once the piece's tap is reported: the round hears panel buttons again,
    /// and a game whose panel counts the pieces rewrites the text.
    std::function<void()> afterPiece;

protected:
    void created() override;

private:
    void onPieceClicked(runtime::Event& event);
    void onPieceTaken();

    std::string name_;
    std::vector<runtime::Ref<HoItem>> pieces_;
    int untapped_;
    bool active_ = false;
    bool reported_ = false;
};

}  // namespace games
