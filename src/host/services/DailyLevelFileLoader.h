#pragma once
/// One file of the daily level update. Its bytes replace the local copy only when they have all arrived with a
/// success status, by an atomic rename, and only then is the index's checksum recorded beside it; a failed
/// fetch or write leaves the old copy and its record, so that the file is tried again at the next start.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "host/services/DailyLevelIndex.h"
#include "runtime/net/HttpClient.h"
#include "runtime/storage/AppStorage.h"
#include "runtime/time/Random.h"

namespace host {

/// Where downloads are kept: app storage, under the names by which the host's file lookup finds them.
struct DailyFiles {
    runtime::AppStorage& storage;
    /// The stored name of an index name; nothing for a name that could reach outside app storage.
    std::function<std::optional<std::string>(std::string_view name)> storedName;

    static constexpr std::string_view RECORD_SUFFIX = ".md5";
    /// The checksum recorded for `name`: the empty text when there is none.
    std::string recordOf(std::string_view name) const;
};

class DailyLevelFileLoader {
public:
    static constexpr std::size_t MAX_FILE_BYTES = std::size_t{64} * 1024 * 1024;

    DailyLevelFileLoader(DailyLevelEntry entry, DailyFiles& files) : entry_(std::move(entry)), files_(files) {}

    /// Fetches `address` followed by a random query, so that no cache answers; ignored while downloading.
    void startDownload(runtime::HttpClient& http, std::string_view address, runtime::Random& random);
    /// Stops the download; nothing is written.
    void cancel();

    const DailyLevelEntry& entry() const { return entry_; }
    bool downloading() const { return downloading_; }
    bool complete() const { return complete_; }
    /// The share fetched, 1 once the download has ended either way.
    double progress() const { return progress_; }

private:
    void moved(const runtime::HttpProgress& progress);
    void arrived(runtime::HttpResult& result);
    bool store(std::string_view name, std::span<const std::uint8_t> bytes) const;
    void end(bool complete);

    DailyLevelEntry entry_;
    DailyFiles& files_;
    std::string remotePath_;
    runtime::HttpHandle request_;
    bool downloading_ = false;
    bool complete_ = false;
    double progress_ = 0;
};

}  // namespace host
