#pragma once
/// The full-screen panel of the daily level update: a backdrop, a bar that fills as the files arrive, and a
/// skip button that posts "skip". The bar and the button keep their place in the design's portrait area and
/// move with the stage's shape, so that both stay on screen in landscape too; neither is scaled.

#include <string_view>

#include "runtime/display/Bitmap.h"
#include "runtime/display/Sprite.h"
#include "runtime/storage/PackagedFiles.h"

namespace host {

class DailyLevelUpdaterUI : public runtime::Sprite {
public:
    static constexpr std::string_view EVENT_SKIP = "skip";

    /// Places in the 600 by 1024 portrait design, in stage units.
    static constexpr double DESIGN_WIDTH = 600;
    static constexpr double DESIGN_HEIGHT = 1024;
    static constexpr double PROGRESSBAR_X = 117;
    static constexpr double PROGRESSBAR_Y = 753;
    static constexpr double PROGRESSBAR_W = 288;
    static constexpr double PROGRESSBAR_H = 33;
    static constexpr double BUTTON_X = 415;
    static constexpr double BUTTON_Y = 748;
    /// The skip button's face, which takes taps even before its picture has been drawn.
    static constexpr double BUTTON_W = 96;
    static constexpr double BUTTON_H = 44;

    static constexpr std::string_view BACKGROUND_LANDSCAPE = "daily/updating-l.jpg";
    static constexpr std::string_view BACKGROUND_PORTRAIT = "daily/updating-p.jpg";
    static constexpr std::string_view SKIP_PICTURE = "daily/skip.png";

    /// `package` must outlive the panel.
    DailyLevelUpdaterUI(const runtime::PackagedFiles& package, runtime::Size stageSize);

    void setProgress(double progress);
    double progress() const { return progress_; }
    /// Where the bar and the button stand on this stage.
    runtime::Rect barArea() const;
    runtime::Point buttonPlace() const;

    /// Stops listening to the button and leaves the stage; the panel is not used again.
    void destroy();

protected:
    void created() override;

private:
    void skipped();

    const runtime::PackagedFiles& package_;
    runtime::Size stageSize_;
    runtime::Ref<runtime::Sprite> button_;
    runtime::Ref<runtime::Sprite> bar_;
    double progress_ = 0;
};

}  // namespace host
