#pragma once
/// A round in a room under a dark curtain, seen only where a torch lights it. The torch is dragged, or sent with
/// a press away from it; held near a screen edge, the pointer scrolls a zoomed room; a hint sends the torch to
/// the hinted item; and a double tap zooms the room while the torch keeps its size on screen. Taps reach what the
/// torch shows; the curtain takes those that fall on it.

#include <optional>

#include "games/play/Round.h"

namespace games {

class TorchRound : public Round {
public:
    /// The symbols of the curtain, the mask that cuts the lit opening out of it, and the torch.
    static constexpr std::string_view CURTAIN = "zaslona_pochodnia";
    static constexpr std::string_view MASK = "maska";
    static constexpr std::string_view TORCH = "small_pochodnia";

    using Round::Round;

    runtime::DisplayObject* torch() const { return torch_.get(); }
    runtime::DisplayObject* mask() const { return mask_.get(); }
    runtime::DisplayObject* curtain() const { return curtain_.get(); }
    bool following() const { return following_; }

    void destroy() override;

protected:
    void createScene() override;
    void onDouble(runtime::MouseEvent& event) override;
    void hintUsed() override;

private:
    void addSpyGlass();
    void onPress(runtime::MouseEvent& event);
    void onMove(runtime::MouseEvent& event);
    void onRelease();
    void enterFrame();
    void glideTo(runtime::Point at);
    void followTorch();

    runtime::Ref<runtime::DisplayObject> curtain_;
    runtime::Ref<runtime::DisplayObject> mask_;
    runtime::Ref<runtime::DisplayObject> torch_;
    std::optional<runtime::Point> grip_;
    runtime::Point pointer_;
    bool pressed_ = false;
    bool dragging_ = false;
    bool following_ = false;
};

}  // namespace games
