#pragma once
/// The multi-game hub: it loads the picker, a module of art whose named children it binds by their names, and
/// returns to the picker, as it was left, whenever a game ends. The grammar of the children's names
/// (kind_action_argument) is the whole contract between the picker's art and the host.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "host/core/IDisplayServices.h"
#include "host/hub/AppController.h"
#include "runtime/display/StageLayout.h"

namespace runtime {
class TextField;
}

namespace host {

class MultiAppController : public AppController {
public:
    static constexpr double WAIT_BEFORE_PICKER = 500;
    static constexpr std::string_view PICKER_MODULE = "combopicker";
    static constexpr std::string_view DAILY_GAME = "ghl";
    static constexpr std::string_view NAME_STORE = "sel_name";
    static constexpr std::string_view NAME_KEY = "name";
    static constexpr std::string_view DEFAULT_NAME = "Player";
    static constexpr std::string_view WELCOME = "Welcome ";

    using AppController::AppController;
    ~MultiAppController() override;

    void start() override;
    void onMainKeyDown(runtime::KeyboardEvent& event) override;
    void showMoreGames(const std::string& catName = {}, const std::string& newBaseUrl = {}) override;
    void showMoreGamesCategory(const std::string& catName);
    void closeMoreGames() override;
    void onGameLoadFailed(const std::string& message) override;
    void hidePicker();
    void showPicker();
    void shutDownAd();

    runtime::Container* pickerLoader() const { return comboPickerLoader_.get(); }
    runtime::Container* picker() const { return comboPicker_.get(); }
    runtime::Container* currentPage() const { return currentPage_; }
    const std::string& playerName() const { return playerName_; }

    /// Where a module of that name loads from: a downloaded copy when there is one, else the packaged module.
    std::string moduleAddress(std::string_view name) const;

protected:
    void onGameQuit() override;
    std::string_view stateBehindMoreGames() const override;

private:
    void onWaitComplete();
    void startItUp(const std::string& address);
    void onComboPickerLoaded(const std::string& address, ModuleContent content);
    void onComboPickerLoadError(const std::string& address, const std::string& error);
    void parseChildren(runtime::Container& container);
    void parseChild(runtime::Container& container, runtime::DisplayObject& child, int index);
    void bindButton(runtime::DisplayObject& child, const std::string& action, const std::string& argument,
                    bool hasArgument);
    void reportError(const std::string& childName, std::string_view text);
    void showPageNumber(const std::string& page);
    void clearItems();
    void onShowAd(const std::string& gameId, double x, double y);
    void onShowNextAd();
    void onShowWebView(runtime::Rect area, const std::string& address);
    void setUpPlayerName(runtime::TextField& field);
    void clearPlayerName();
    void setPlayerName();
    /// Keeps the name in its store; a store that cannot be written is told as a problem, and play goes on.
    void storePlayerName(const std::string& name);
    void checkPlayerName();
    void updateDeviceIdField(const std::string& text);
    void onOpenAppPurchasePage(const std::string& packageName);

    DelayHandle wait_;
    DelayHandle pickerLoad_;
    std::unique_ptr<IDailyLevelUpdater> dailyUpdater_;
    runtime::Ref<runtime::Container> comboPickerLoader_;
    runtime::Ref<runtime::Container> comboPicker_;
    /// Held while the picker lives: its symbols keep the pictures it shows.
    ModuleContent pickerModule_;
    runtime::Container* currentPage_ = nullptr;
    bool showingAd_ = false;
    std::unique_ptr<IInGameAd> inGameAd_;
    std::unique_ptr<IWebViewReviews> webViewReview_;
    bool showingReview_ = false;
    runtime::ScaleMode combiPickerStageState_ = runtime::ScaleMode::ShowAll;
    std::string playerName_;
    runtime::TextField* playerNameField_ = nullptr;
    runtime::TextField* deviceIdField_ = nullptr;
};

}  // namespace host
