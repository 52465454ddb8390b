/*
 * Runs one update from the index request to the completion callback. `indexArrived` compares the
 * entries with the local records and starts a loader for each file that is out of date; a frame
 * hook then calls `updateProgress`, which polls the loaders until none is running. Failure,
 * nothing to do, the last download's end and a skip all lead to `complete`, where `finished_` lets
 * only the first through.
 */
#include "host/services/DailyLevelUpdater.h"

#include <fmt/format.h>

#include "runtime/net/Url.h"

namespace host {

namespace {
constexpr std::string_view TRACE = "[DailyUpdater] ";
}  // namespace

DailyLevelUpdater::DailyLevelUpdater(Setup setup, std::string_view gameName, std::function<void()> onComplete)
    : setup_(std::move(setup)), onComplete_(std::move(onComplete))
{
    // Without a service address `baseUrl_` stays empty, and the request below is made all the
    // same.
    if (!setup_.gameDataBase.empty()) {
        baseUrl_ = fmt::format("{}/daily_level/{}/", setup_.gameDataBase, runtime::encodePathSegment(gameName));
    }
    ui_ = runtime::make<DailyLevelUpdaterUI>(setup_.package,
                                             runtime::Size{setup_.stage.stageWidth(), setup_.stage.stageHeight()});
    ui_->listen(DailyLevelUpdaterUI::EVENT_SKIP, nullptr, [this] { skip(); });
    setup_.stage.addChild(ui_);

    auto request = runtime::HttpRequest::get(baseUrl_);
    request.maxBytes = MAX_INDEX_BYTES;
    request.failOnErrorStatus = true;
    index_ = setup_.http.send(std::move(request), [this](runtime::HttpResult& result) { indexArrived(result); });
}

DailyLevelUpdater::~DailyLevelUpdater()
{
    cleanUp();
}

void DailyLevelUpdater::indexArrived(runtime::HttpResult& result)
{
    if (!result.ok()) {
        indexFailed();
        return;
    }
    std::string why;
    const auto entries = parseDailyLevelIndex(result.response.body, &why);
    if (!entries) {
        setup_.log.trace(std::string(TRACE) + why);
        indexFailed();
        return;
    }
    for (const auto& entry : *entries) {
        // A refused or empty name costs only its own entry; the rest of the index is still used.
        if (!setup_.files.storedName(entry.name) || entry.name.empty()) {
            setup_.log.trace(fmt::format("{}Refused file name: {}", TRACE, entry.name));
            continue;
        }
        // An entry without a checksum never gets past this test and is always downloaded.
        if (entry.md5 && setup_.files.recordOf(entry.name) == *entry.md5) {
            continue;
        }
        auto loader = std::make_unique<DailyLevelFileLoader>(entry, setup_.files);
        loader->startDownload(setup_.http, dailyLevelAddress(baseUrl_, entry.name), setup_.random);
        loading_.push_back(std::move(loader));
    }
    // From here on the list is not empty, which the average in `updateProgress` needs for its
    // division.
    if (loading_.empty()) {
        setup_.log.trace(std::string(TRACE) + "No updates");
        complete();
        return;
    }
    setup_.log.trace(fmt::format("{}Need to update {} files", TRACE, loading_.size()));
    // The bar moves every frame while files arrive, so frames are wanted until the run ends.
    progressHook_ = setup_.scheduler.addFrameHook([this](const runtime::FrameTime&) {
        updateProgress();
        return !finished_;
    });
    updateProgress();
}

void DailyLevelUpdater::indexFailed()
{
    setup_.log.trace(std::string(TRACE) + "XML Load error");
    complete();
}

void DailyLevelUpdater::updateProgress()
{
    // After `complete` the loaders are gone, and the average below would divide by zero.
    if (finished_) {
        return;
    }
    double sum = 0;
    bool running = false;
    for (const auto& loader : loading_) {
        sum += loader->progress();
        running = running || loader->downloading();
    }
    // Files count alike whatever their size: one finished and one at 0.5 show 0.75.
    ui_->setProgress(sum / static_cast<double>(loading_.size()));
    // A failed download also counts as ended, so one bad file cannot hold up the run.
    if (!running) {
        setup_.log.trace(std::string(TRACE) + "Load complete");
        complete();
    }
}

void DailyLevelUpdater::skip()
{
    complete();
}

// Runs from `complete` and again from the destructor; the second time the list is empty and `ui_`
// is null. The loaders are cancelled before they are destroyed, because their requests call back
// into them.
void DailyLevelUpdater::cleanUp()
{
    index_.cancel();
    for (const auto& loader : loading_) {
        loader->cancel();
    }
    loading_.clear();
    progressHook_.remove();
    if (ui_) {
        ui_->destroy();
        ui_.reset();
    }
}

void DailyLevelUpdater::complete()
{
    if (finished_) {
        return;
    }
    // Set before the clean-up and the callback, so that a skip or a second call coming in
    // meanwhile returns at once.
    finished_ = true;
    cleanUp();
    // The callback may well drop this updater; nothing of it is touched after.
    const auto onComplete = std::move(onComplete_);
    try {
        if (onComplete) {
            onComplete();
        }
    } catch (const std::exception&) {
        // The host goes on with its picker whatever the callback did.
    }
}

}  // namespace host
