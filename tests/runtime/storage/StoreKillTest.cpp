/*
 * Kills a writing process at many moments and checks that its store still reads as one whole
 * generation. The parent first writes generation 0 and times that flush. In each round it forks a
 * child that flushes newer generations without end, waits for the child's start byte on a pipe,
 * then kills and reaps it. After that it counts leftover temporary files, reopens the store and
 * compares the payload with the generation number. All rounds share one folder, so each child
 * carries on from what the last kill left.
 */
#include "runtime/storage/NamedStores.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "runtime/storage/FileIo.h"
#include "runtime/storage/TestFiles.h"

namespace runtime {
namespace {

constexpr int KILLS = 60;
constexpr std::size_t PAYLOAD_BYTES = std::size_t{256} * 1024;
/// Half the kills land at any moment within this many flushes of the writer's start.
constexpr int FLUSHES_TO_SPAN = 3;
/// The other half wait until a temporary file shows that a write is under way, then up to this long.
constexpr int LONGEST_WRITE_WAIT_US = 300;
// Bounds the wait, so a writer that makes no temporary file fails the test instead of hanging it.
constexpr auto WRITE_SEEN_WITHIN = std::chrono::seconds(5);

// Fills the payload with one letter chosen by the generation: 0 gives 'a', 25 gives 'z' and 26
// gives 'a' again. Neighbouring generations differ, so a number stored with its neighbour's
// payload shows.
std::string payloadFor(std::int64_t generation)
{
    return std::string(PAYLOAD_BYTES, static_cast<char>('a' + generation % 26));
}

/// Flushes ever newer generations of one store until it is killed, saying on `ready` when it starts.
[[noreturn]] void keepFlushing(const std::filesystem::path& data, int ready)
{
    auto stores = NamedStores::in(data);
    NamedStore& store = stores.open("Ashgrove");
    // Resumes from the stored number, so generations keep rising across kills and the parent can
    // check that they do not fall.
    std::int64_t generation = store.find("generation") ? store.find("generation")->get<std::int64_t>() : 0;
    const char go = 1;
    if (::write(ready, &go, 1) != 1) {
        ::_exit(1);
    }
    while (true) {
        ++generation;
        store.set("generation", generation);
        store.set("payload", payloadFor(generation));
        if (!store.flush().ok()) {
            ::_exit(1);
        }
    }
}

// The writer changes the folder during this scan, so errors go into `code` and end the loop
// instead of throwing. The answer is then false and the caller looks again.
bool hasPartialWrite(const std::filesystem::path& folder)
{
    std::error_code code;
    for (auto it = std::filesystem::directory_iterator(folder, code); !code && it != std::filesystem::end(it);
         it.increment(code)) {
        if (isPartialWrite(it->path().filename().string())) {
            return true;
        }
    }
    return false;
}

/// Watches `folder` until a write is under way in it; false if none starts in time.
bool waitForAWrite(const std::filesystem::path& folder)
{
    const auto giveUp = std::chrono::steady_clock::now() + WRITE_SEEN_WITHIN;
    // Polls without sleeping, since a pause could outlast the short life of a temporary file.
    while (std::chrono::steady_clock::now() < giveUp) {
        if (hasPartialWrite(folder)) {
            return true;
        }
    }
    return false;
}

// Uses the throwing iterator, as it runs after the child has been reaped and the folder is at
// rest.
int partialWrites(const std::filesystem::path& folder)
{
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        count += isPartialWrite(entry.path().filename().string()) ? 1 : 0;
    }
    return count;
}

TEST(StoreKill, AStoreKilledDuringAFlushReadsAsTheOldOrTheNewContent)
{
    TempFolder data;
    std::chrono::microseconds flushTime{};
    {
        auto stores = NamedStores::in(data.path());
        stores.open("Ashgrove").set("generation", 0);
        stores.open("Ashgrove").set("payload", payloadFor(0));
        const auto start = std::chrono::steady_clock::now();
        ASSERT_TRUE(stores.open("Ashgrove").flush().ok());
        flushTime = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    }
    // At least 1, because the span is a divisor below. A flush of 2000 us gives sleeps of 0 to
    // 5999 us.
    const auto span = std::max<std::int64_t>(1, flushTime.count() * FLUSHES_TO_SPAN);
    std::mt19937 random(20240611);
    std::int64_t lastSeen = 0;
    int interrupted = 0;
    for (int kill = 0; kill < KILLS; ++kill) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            keepFlushing(data.path(), ready[1]);
        }
        char go = 0;
        ASSERT_EQ(::read(ready[0], &go, 1), 1);
        ::close(ready[0]);
        ::close(ready[1]);
        bool sawWrite = true;
        if (kill % 2 == 0) {
            std::this_thread::sleep_for(std::chrono::microseconds(random() % span));
        } else {
            // Random moments mostly catch the store being turned into text; these catch it on its way to disk.
            sawWrite = waitForAWrite(data / NamedStores::FOLDER);
            std::this_thread::sleep_for(std::chrono::microseconds(random() % LONGEST_WRITE_WAIT_US));
        }
        ::kill(child, SIGKILL);
        // Reaping comes before the assertions so that a failing one leaves no writer behind, and
        // before the folder is read so that its content has settled.
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(sawWrite) << "the writer never got to write";
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself, status " << status;

        // Must be counted before the store is opened, because opening removes these files.
        interrupted += partialWrites(data / NamedStores::FOLDER);
        std::vector<std::string> messages;
        auto stores = NamedStores::in(data.path(), [&](std::string_view m) { messages.emplace_back(m); });
        NamedStore& store = stores.open("Ashgrove");
        ASSERT_EQ(partialWrites(stores.folder()), 0) << "opening the store clears what a cut-short save left";
        ASSERT_TRUE(messages.empty()) << messages.front();
        ASSERT_NE(store.find("generation"), nullptr) << "after kill " << kill;
        const auto generation = store.find("generation")->get<std::int64_t>();
        // Equal is allowed, as the kill may land before the child finishes its first flush.
        ASSERT_GE(generation, lastSeen) << "a store never goes back";
        ASSERT_EQ(store.find("payload")->get<std::string>(), payloadFor(generation)) << "after kill " << kill;
        lastSeen = generation;
    }
    EXPECT_GT(lastSeen, 0) << "the writer never finished a flush";
    EXPECT_GT(interrupted, 0) << "no kill landed during a write, so nothing was tested";
}

}  // namespace
}  // namespace runtime
