#pragma once
/// A bonus gem: a picture in the room that can be tapped at any moment. It flies to the score, bursts into
/// sparks there and adds its points. It is never on the find list and posts nothing.

#include <functional>

#include "games/play/items/HoItem.h"

namespace games {

class Explosion;

class GemItem : public HoItem {
public:
    /// The screen point of the score, where gems burst.
    static constexpr runtime::Point SCORE_CORNER{880, 500};

    GemItem(Game& game, const ItemStyle& items, const GemStyle& style, const runtime::Ref<runtime::Picture>& picture,
            std::string name);

    /// What arriving at the score does: the round adds the gem's points and shows the new score.
    std::function<void(const GemStyle&)> onArrived;

    void destroy() override;

protected:
    void created() override;
    void onItemClick() override;

private:
    void arrive();

    const GemStyle& gem_;
    runtime::Ref<Explosion> sparks_;
    bool flying_ = false;
};

}  // namespace games
