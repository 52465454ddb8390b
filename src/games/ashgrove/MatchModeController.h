#pragma once
/// Ashgrove's endless match-three: level after generated level, each asking more of every gem colour, with more
/// time every third level. A win raises and saves the level reached and shows the win pop-up, whose play button
/// starts the next level; a loss shows the time-up pop-up, whose play button tries the same level again.

#include <cstdint>
#include <string_view>

#include "games/flow/BaseController.h"

namespace games::ashgrove {

class MatchModeController : public BaseController {
public:
    static constexpr std::string_view NAME = "MatchModeController";

    /// Made with `runtime::make`; starts the level that the record has reached.
    explicit MatchModeController(Flow& flow) : BaseController(flow) {}

protected:
    void created() override;
    void btnClick(const ButtonClick& click) override;
    void startHoScene(std::uint32_t level) override;
    void onSceneFinished(runtime::Event& event) override;
    void readyAfterScene(runtime::PicturesAhead& into) override;
};

}  // namespace games::ashgrove
