#pragma once
/// A host service's button on top of the stage: a packaged picture, drawn smoothed, with an optional badge
/// text over it, that runs its action on a tap. The rewards stores, the newsletter and the quick launcher put
/// one on the main menu.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/display/Picture.h"
#include "runtime/display/Sprite.h"
#include "runtime/storage/PackagedFiles.h"
#include "runtime/text/FontLibrary.h"
#include "runtime/text/TextField.h"

namespace host {

class ServiceButton : public runtime::Sprite {
public:
    /// Where the badge sits on the button, and how it is set.
    static constexpr double BADGE_X = 65;
    static constexpr double BADGE_Y = 70;
    static constexpr double BADGE_WIDTH = 40;
    static constexpr double BADGE_SIZE = 20;
    static constexpr std::uint32_t BADGE_COLOR = 0xFFFFFF;
    static constexpr std::string_view BADGE_FONT = "Cooper Black";

    /// `package` must outlive the button; `tapped` runs on every tap.
    ServiceButton(const runtime::PackagedFiles& package, std::string_view picture, std::string name,
                  std::function<void()> tapped);

    /// Shows `text` on the badge, making the badge the first time; `fonts` set it.
    void setBadge(std::string_view text, const std::shared_ptr<const runtime::FontLibrary>& fonts);
    const std::string& badge() const;
    /// The picture's width in stage units.
    double pictureWidth() const;
    /// Takes the button off the stage if it is there.
    void remove();

protected:
    void created() override;

private:
    void onTap();

    const runtime::PackagedFiles& package_;
    std::string picture_;
    std::function<void()> tapped_;
    runtime::Ref<runtime::Picture> art_;
    runtime::Ref<runtime::TextField> badge_;
};

}  // namespace host
