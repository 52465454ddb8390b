#pragma once
/// Ashgrove's casual play: the map of its ten rooms, the find-mode chooser of the room picked on it, and the room
/// in the mode picked there, with no clock and no score. A finished room marks its mode done on the map and brings
/// the map back; the pause screen's level menu abandons the room for the map.

#include <cstdint>
#include <optional>
#include <string_view>

#include "games/flow/BaseController.h"

namespace games::ashgrove {

class ArcadeModeControllerTraining : public BaseController {
public:
    static constexpr std::string_view NAME = "ArcadeModeControllerTraining";
    /// Seconds between hints in casual play.
    static constexpr double HINT_DELAY = 60;

    /// Made with `runtime::make`; shows the casual map.
    explicit ArcadeModeControllerTraining(Flow& flow) : BaseController(flow) {}

    /// The room that slot `slot` of the casual map leads to, or none past the map's last.
    static std::optional<std::string_view> roomOfSlot(std::uint32_t slot);
    /// The slot of a casual-map button's name ("ho3" is slot 2), or none for any other name.
    static std::optional<std::uint32_t> slotOfButton(std::string_view name);

protected:
    void created() override;
    void btnClick(const ButtonClick& click) override;
    void startHoScene(std::uint32_t slot) override;
    void onSceneFinished(runtime::Event& event) override;
    void readyAfterScene(runtime::PicturesAhead& into) override;

private:
    void showMap();
    /// Opens the chooser when the click came from a scene button of the map.
    void checkMapBtnClick(const ButtonClick& click);

    runtime::Ref<BaseScene> modeSelectScreen_;
    runtime::Ref<BaseScene> map_;
};

}  // namespace games::ashgrove
