#pragma once
/// A promotion screen of fixed products, as Briarstone and Fernhollow show it: its layout names, on each
/// product's button, the package id whose store page the button opens (`packageId`), and marks the button that
/// closes the screen (`closes="1"`). A product button opens its page each time and leaves the screen open; the
/// closing button takes the screen away and then calls what its opener asked for (Fernhollow's menu).
///
/// Buttons that report on the game's bus (Briarstone's) are heard there, for as long as the screen is open;
/// picture buttons (Fernhollow's) reach it directly.

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "games/screens/LayoutScreen.h"

namespace games {

class ProductsScreen : public LayoutScreen {
public:
    static constexpr std::string_view LAYOUT = "AdvertisementScreen";

    /// Made with `runtime::make`; the opener adds it to the game's root.
    ProductsScreen(ScreenSet& screens, std::string_view layout = LAYOUT, std::function<void()> afterClose = {});

    void destroy() override;

    /// The package id each product button opens.
    const std::map<std::string, std::string, std::less<>>& products() const { return products_; }

protected:
    void created() override;
    void btnClick(const ButtonClick& click) override;

private:
    void onBusClick(runtime::Event& event);
    void pressed(std::string_view name);

    std::function<void()> afterClose_;
    std::map<std::string, std::string, std::less<>> products_;
    std::string closeButton_;
};

}  // namespace games
