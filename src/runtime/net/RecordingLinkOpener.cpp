/*
 * Each link goes through isOpenableLink and is stored with the verdict, so refused links stay in
 * the entries while opened() filters them out.
 */
#include "runtime/net/RecordingLinkOpener.h"

namespace runtime {

bool RecordingLinkOpener::open(const std::string& url)
{
    const bool allowed = isOpenableLink(url);
    entries_.push_back({url, allowed});
    return allowed;
}

std::vector<std::string> RecordingLinkOpener::opened() const
{
    std::vector<std::string> urls;
    for (const auto& entry : entries_) {
        if (entry.opened) {
            urls.push_back(entry.url);
        }
    }
    return urls;
}

}  // namespace runtime
