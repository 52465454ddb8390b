#pragma once
/// What the mediation extension's stand-in shows where the real extension would play an advert: a card over
/// the whole stage that names the network, says that it is a stand-in and what it stands for, with one or two
/// buttons. It catches all input while it is up; a button takes the card away and then runs its action.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Sprite.h"
#include "runtime/text/FontLibrary.h"
#include "runtime/text/TextField.h"

namespace host {

class AdquillCard : public runtime::Sprite {
public:
    static constexpr double WIDTH = 560;
    static constexpr double HEIGHT = 264;
    static constexpr double BUTTON_WIDTH = 200;
    static constexpr double BUTTON_HEIGHT = 52;

    struct Choice {
        /// The button's name in the display tree and its label.
        std::string name;
        std::string label;
        std::function<void()> chosen;
    };

    /// `what` is the kind of advert the card stands for; `choices` are its buttons, left to right.
    AdquillCard(std::shared_ptr<const runtime::FontLibrary> fonts, runtime::Size stage, std::string what,
                std::vector<Choice> choices);

    /// Takes the card off the stage, if it is there.
    void close();

protected:
    void created() override;

private:
    runtime::Ref<runtime::TextField> text(const std::string& name, double size, std::uint32_t color, bool bold);
    void addButton(const Choice& choice, double x, double y);

    std::shared_ptr<const runtime::FontLibrary> fonts_;
    runtime::Size stage_;
    std::string what_;
    std::vector<Choice> choices_;
    runtime::Ref<runtime::Sprite> plate_;
};

}  // namespace host
