#pragma once
/// Asset packs for the overlay tests: a reader that serves packs from memory or from the package folder, and
/// completes reads only when the test says so, in the order they were asked for.

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "host/services/overlays/AssetLibrary.h"
#include "runtime/storage/FileIo.h"

namespace host::testing {

class PackReaderFixture {
public:
    /// Packs named here are served from these bytes; an empty string fails the read.
    std::map<std::string, std::string> packs;
    /// Where packs not named above are read from ("NAME.ghm"); empty for none.
    std::filesystem::path folder;
    std::vector<std::string> asked;

    AssetLibrary::PackReader reader()
    {
        return [this](const std::string& path, std::function<void(runtime::Result<runtime::Bytes>)> done) {
            asked.push_back(path);
            auto live = std::make_shared<bool>(true);
            pending_.push_back({path, std::move(done), live});
            return DelayHandle([live] { *live = false; }, [live] { return *live; });
        };
    }

    /// Completes the reads one by one, those that completions ask for included; answers how many ran.
    int completeAll()
    {
        int count = 0;
        while (!pending_.empty()) {
            auto read = std::move(pending_.front());
            pending_.pop_front();
            if (!*read.live) {
                continue;
            }
            *read.live = false;
            ++count;
            read.done(bytesOf(read.path));
        }
        return count;
    }
    std::size_t pending() const { return pending_.size(); }

private:
    struct Read {
        std::string path;
        std::function<void(runtime::Result<runtime::Bytes>)> done;
        std::shared_ptr<bool> live;
    };

    runtime::Result<runtime::Bytes> bytesOf(const std::string& path) const
    {
        if (const auto found = packs.find(path); found != packs.end()) {
            if (found->second.empty()) {
                return runtime::Failure{"no such file"};
            }
            return runtime::Bytes(found->second.begin(), found->second.end());
        }
        if (folder.empty()) {
            return runtime::Failure{"no such file"};
        }
        return runtime::readFile(folder / (path + ".ghm"), std::size_t{64} * 1024 * 1024);
    }

    std::deque<Read> pending_;
};

}  // namespace host::testing
