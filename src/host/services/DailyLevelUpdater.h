#pragma once
/// Brings content files up to date before the hub's picker shows: fetches the game-data service's index of
/// daily files, downloads every file whose recorded checksum differs from the index's, all at once, with a
/// full-screen panel, a progress bar and a skip button, and then calls its completion exactly once: when no
/// file needs updating, when the index cannot be fetched or read, when every download has ended either way, or
/// when the player skips. Downloads that have not finished by then are cancelled and write nothing.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/IDisplayServices.h"
#include "host/services/DailyLevelFileLoader.h"
#include "host/services/DailyLevelUpdaterUI.h"
#include "host/services/ServiceLog.h"
#include "runtime/display/Stage.h"
#include "runtime/time/FrameHook.h"
#include "runtime/time/Scheduler.h"

namespace host {

class DailyLevelUpdater : public IDailyLevelUpdater {
public:
    static constexpr std::size_t MAX_INDEX_BYTES = std::size_t{1024} * 1024;

    /// What an update uses; all of it outlives the updater.
    struct Setup {
        runtime::Stage& stage;
        runtime::HttpClient& http;
        runtime::Scheduler& scheduler;
        runtime::Random& random;
        const runtime::PackagedFiles& package;
        DailyFiles files;
        /// The game-data service's base address; empty when it has none.
        std::string gameDataBase;
        ServiceLog log;
    };

    /// Shows the panel on top of the stage and asks for the index at once.
    DailyLevelUpdater(Setup setup, std::string_view gameName, std::function<void()> onComplete);
    ~DailyLevelUpdater() override;
    DailyLevelUpdater(const DailyLevelUpdater&) = delete;
    DailyLevelUpdater& operator=(const DailyLevelUpdater&) = delete;

    const std::string& baseUrl() const { return baseUrl_; }
    bool finished() const { return finished_; }
    const std::vector<std::unique_ptr<DailyLevelFileLoader>>& loading() const { return loading_; }
    DailyLevelUpdaterUI* ui() const { return ui_.get(); }

private:
    void indexArrived(runtime::HttpResult& result);
    void indexFailed();
    void updateProgress();
    void skip();
    void cleanUp();
    void complete();

    Setup setup_;
    std::string baseUrl_;
    std::function<void()> onComplete_;
    runtime::Ref<DailyLevelUpdaterUI> ui_;
    runtime::HttpHandle index_;
    std::vector<std::unique_ptr<DailyLevelFileLoader>> loading_;
    runtime::FrameHook progressHook_;
    bool finished_ = false;
};

}  // namespace host
