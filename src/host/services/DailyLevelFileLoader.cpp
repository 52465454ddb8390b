/*
 * Downloads one file into memory, then writes it and its checksum record to app storage.
 * `startDownload` sends the request, `moved` follows its progress, and `arrived` stores the body
 * and settles the outcome through `end`. The results are only kept as flags and a share, which the
 * owner polls.
 */
#include "host/services/DailyLevelFileLoader.h"

#include <fmt/format.h>

namespace host {

namespace {
constexpr std::size_t MAX_RECORD_BYTES = 1024;
}  // namespace

std::string DailyFiles::recordOf(std::string_view name) const
{
    const auto stored = storedName(std::string(name) + std::string(RECORD_SUFFIX));
    // A refused name, a missing record and a failed read all give the empty text.
    if (!stored || !storage.exists(*stored)) {
        return {};
    }
    const auto bytes = storage.read(*stored, MAX_RECORD_BYTES);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string{};
}

void DailyLevelFileLoader::startDownload(runtime::HttpClient& http, std::string_view address, runtime::Random& random)
{
    if (downloading_) {
        return;
    }
    remotePath_ = fmt::format("{}?{}", address, random.next());
    downloading_ = true;
    auto request = runtime::HttpRequest::get(remotePath_);
    request.maxBytes = MAX_FILE_BYTES;
    request.failOnErrorStatus = true;
    // Both callbacks hold `this`, so a loader must not move while its request runs; the updater
    // keeps each one behind a unique_ptr for that.
    request.onProgress = [this](const runtime::HttpProgress& progress) { moved(progress); };
    request_ = http.send(std::move(request), [this](runtime::HttpResult& result) { arrived(result); });
}

void DailyLevelFileLoader::cancel()
{
    // The share and `complete_` stay as they were; only `end` sets them.
    request_.cancel();
    downloading_ = false;
}

void DailyLevelFileLoader::moved(const runtime::HttpProgress& progress)
{
    // The reply's own total wins over the size in the index: 512 bytes of 2048 give 0.25. With
    // neither known, the share stays at its last value until the end.
    if (progress.total && *progress.total > 0) {
        progress_ = static_cast<double>(progress.received) / static_cast<double>(*progress.total);
    } else if (entry_.size > 0) {
        progress_ = static_cast<double>(progress.received) / entry_.size;
    }
}

bool DailyLevelFileLoader::store(std::string_view name, std::span<const std::uint8_t> bytes) const
{
    const auto stored = files_.storedName(name);
    return stored && files_.storage.write(*stored, bytes).ok();
}

void DailyLevelFileLoader::arrived(runtime::HttpResult& result)
{
    if (!result.ok()) {
        end(false);
        return;
    }
    const auto& body = result.response.body;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(body.data());
    // The file first, then its record: a run that stops between them fetches the file again next time.
    if (!store(entry_.name, {bytes, body.size()})) {
        end(false);
        return;
    }
    // Without a checksum the record is written empty, replacing any older one.
    const std::string md5 = entry_.md5.value_or("");
    const auto* record = reinterpret_cast<const std::uint8_t*>(md5.data());
    end(store(entry_.name + std::string(DailyFiles::RECORD_SUFFIX), {record, md5.size()}));
}

void DailyLevelFileLoader::end(bool complete)
{
    progress_ = 1;
    downloading_ = false;
    complete_ = complete;
}

}  // namespace host
