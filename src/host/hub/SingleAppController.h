#pragma once
/// The single-game hub: it loads the one game module and ends the app when the game quits.

#include "host/hub/AppController.h"

namespace host {

class SingleAppController : public AppController {
public:
    using AppController::AppController;

    void start() override;

protected:
    void onGameQuit() override;
};

}  // namespace host
