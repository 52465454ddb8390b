#pragma once
/// A round in a room under a dark curtain, seen only where a torch lights it. The torch is dragged, or sent with
/// a press away from it; held near a screen edge, the pointer scrolls a zoomed room; a hint sends the torch to
/// the hinted item; and a double tap zooms the room while the torch keeps its size on screen. Taps reach what the
/// torch shows; the curtain takes those that fall on it.

#include <optional>

#include "games/play/BaseHO.h"
#include "runtime/modules/PicturesAhead.h"

namespace games {

class SpyGlassHoScenes : public BaseHO {
public:
    /// The symbols of the curtain, the mask that cuts the lit opening out of it, and the torch.
    static constexpr std::string_view CURTAIN = "zaslona_pochodnia";
    static constexpr std::string_view MASK = "maska";
    static constexpr std::string_view TORCH = "small_pochodnia";

    using BaseHO::BaseHO;

    /// The torch, the mask that follows it, and the curtain over the room.
    runtime::DisplayObject* luneta() const { return luneta_.get(); }
    runtime::DisplayObject* maska() const { return maska_.get(); }
    runtime::DisplayObject* zaslona() const { return zaslona_.get(); }
    bool following() const { return following_; }

    void destroy() override;

protected:
    void createScene() override;
    void onDouble(runtime::MouseEvent& event) override;
    void hintUsed() override;

private:
    void addSpyGlass();
    void lunetaMouseDown(runtime::MouseEvent& event);
    void lunetaMouseMove(runtime::MouseEvent& event);
    void lunetaMouseUp();
    void enterFrame();
    void glideTo(runtime::Point at);
    void followTorch();

    /// The mask's picture, decoding elsewhere from the moment the room is built until its first frame takes it.
    runtime::PicturesAhead maskAhead_;
    runtime::Ref<runtime::DisplayObject> zaslona_;  // the curtain
    runtime::Ref<runtime::DisplayObject> maska_;    // the mask: the lit opening cut out of the curtain
    runtime::Ref<runtime::DisplayObject> luneta_;   // the torch
    std::optional<runtime::Point> grip_;
    runtime::Point pointer_;
    bool pressed_ = false;
    bool dragging_ = false;
    bool following_ = false;
};

}  // namespace games
