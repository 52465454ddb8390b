#pragma once
/// Briarstone's memory mode: the fourteen memory boards once each, in an order drawn anew at each entry, each
/// against a 180 s countdown and followed by its summary; after the last summary the menu. The mode plays at
/// normal difficulty without taking it from the arcade: the record's difficulty is lent to it while it runs and
/// given back when it ends, and the mode saves nothing.

#include <cstddef>
#include <vector>

#include "games/core/DifficultLevel.h"
#include "games/flow/BaseController.h"

namespace games::briarstone {

class MemoryModeController : public BaseController {
public:
    static constexpr std::string_view NAME = "MemoryModeController";
    static constexpr std::int32_t GAME_TIME = 180;
    static constexpr double HINT_DELAY = 30;

    /// Made with `runtime::make`.
    explicit MemoryModeController(Flow& flow);

    /// The boards (0 to 13) in the order they are played.
    const std::vector<std::size_t>& order() const { return order_; }

    void destroy() override;

protected:
    void created() override;
    void startHoScene(std::uint32_t scene) override;
    void onSceneFinished(runtime::Event& event) override;
    void readyAfterScene(runtime::PicturesAhead& into) override;
    void btnClick(const ButtonClick& click) override;

private:
    std::vector<std::size_t> order_;
    DifficultLevel arcadeLevel_;
    bool destroyed_ = false;
};

}  // namespace games::briarstone
