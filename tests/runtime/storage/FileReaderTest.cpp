/*
 * Drives FileReader the way a frame loop does: reads are asked for, then frame() waits for them to
 * finish and delivers their completions. Completions append to a shared log, so the log shows both
 * which reads called back and in what order. A ReadHandle owns its request, and dropping the
 * handle cancels the read, which is why the tests keep handles in variables even where they never
 * use them again.
 */
#include "runtime/storage/FileReader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "runtime/events/Errors.h"
#include "runtime/storage/PackagedFiles.h"
#include "runtime/storage/TestFiles.h"

namespace runtime {
namespace {

using namespace std::chrono_literals;

// Exactly the size of large.txt, 1048576 bytes: a read with LIMIT just fits, and one with LIMIT -
// 1 just fails.
constexpr std::size_t LIMIT = 1 << 20;

// Copies each text, since the view it is handed need not stay valid after the call.
class Sink : public ErrorSink {
public:
    void reportError(std::string_view text) override { errors.emplace_back(text); }
    std::vector<std::string> errors;
};

class FileReaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        writeText(folder / "small.txt", "small");
        writeText(folder / "large.txt", std::string(LIMIT, 'L'));
    }

    /// A completion that logs "name:content" or "name:failed".
    FileReader::Completion logAs(const std::string& name)
    {
        // The name is captured by value because the completion runs in a later frame, when the
        // argument is gone. Eight characters of content are enough to tell the files apart and
        // keep a megabyte out of the log.
        return [this, name](Result<Bytes> result) {
            log.push_back(name + ":" + (result ? std::string(result->begin(), result->end()).substr(0, 8) : "failed"));
        };
    }

    /// One frame: the reads have time to finish, then what is due is delivered.
    void frame()
    {
        // A failed assertion leaves only this helper, not the test that called it; delivery is
        // then skipped and the log stays as it was.
        ASSERT_TRUE(reader.settle(5s));
        reader.deliver();
    }

    // Declared before the reader and so destroyed after it: the files are still there for as long
    // as the reader lives.
    TempFolder folder;
    FileReader reader;
    std::vector<std::string> log;
};

TEST_F(FileReaderTest, DeliversOnALaterFrameInRequestOrder)
{
    // The big file is asked for first, so a small read that finishes earlier must still wait its
    // turn.
    ReadHandle large = reader.read(folder / "large.txt", LIMIT, logAs("large"));
    ReadHandle small = reader.read(folder / "small.txt", LIMIT, logAs("small"));
    ReadHandle missing = reader.read(folder / "missing.txt", LIMIT, logAs("missing"));
    ReadHandle limited = reader.read(folder / "large.txt", LIMIT - 1, logAs("limited"));
    EXPECT_TRUE(log.empty()) << "nothing completes inside the call";
    EXPECT_EQ(reader.pending(), 4u);
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"large:LLLLLLLL", "small:small", "missing:failed", "limited:failed"}));
    EXPECT_EQ(reader.pending(), 0u);
    EXPECT_FALSE(small.pending());
}

TEST_F(FileReaderTest, ReadsPackagedFilesByPathAndRefusesOthersOnALaterFrameToo)
{
    writeText(folder / "package/assets/Json/Scenes.txt", R"({"scenes": {}})");
    const PackagedFiles package(folder / "package");
    ReadHandle scenes = reader.read(package, "assets/Json/Scenes.txt", LIMIT, logAs("scenes"));
    // The path is refused, yet its failure takes its place in the queue between the two good reads
    // instead of arriving early.
    ReadHandle outside = reader.read(package, "../small.txt", LIMIT, logAs("outside"));
    ReadHandle after = reader.read(package, "assets/Json/Scenes.txt", LIMIT, logAs("after"));
    EXPECT_TRUE(log.empty());
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"scenes:{\"scenes", "outside:failed", "after:{\"scenes"}));
}

TEST_F(FileReaderTest, ACancelledReadNeverCallsBack)
{
    ReadHandle kept = reader.read(folder / "small.txt", LIMIT, logAs("kept"));
    ReadHandle cancelled = reader.read(folder / "small.txt", LIMIT, logAs("cancelled"));
    reader.read(folder / "small.txt", LIMIT, logAs("dropped")).cancel();  // the handle goes at once
    {
        // Goes out of scope before the frame, which cancels the read without a call to cancel().
        ReadHandle scoped = reader.read(folder / "small.txt", LIMIT, logAs("scoped"));
    }
    cancelled.cancel();
    EXPECT_TRUE(kept.pending());
    EXPECT_FALSE(cancelled.pending());
    frame();
    EXPECT_EQ(log, std::vector<std::string>{"kept:small"});

    // A completion that cancels a later read of the same frame, and drops its own handle.
    ReadHandle second;
    // Held by pointer so that the completion can destroy the very handle whose read is being
    // delivered; the reader must not touch the handle afterwards.
    auto first = std::make_unique<ReadHandle>();
    *first = reader.read(folder / "small.txt", LIMIT, [&](const Result<Bytes>&) {
        log.push_back("first");
        second.cancel();
        first.reset();
    });
    second = reader.read(folder / "small.txt", LIMIT, logAs("second"));
    frame();
    // Both reads had finished by the time of delivery, so the cancel must also stop a completion
    // that was ready to run.
    EXPECT_EQ(log.back(), "first");
}

TEST_F(FileReaderTest, AReadAskedForInACompletionWaitsForTheNextFrame)
{
    // Lives outside the completion: a handle local to it would cancel the inner read as the
    // completion ends.
    ReadHandle inner;
    ReadHandle outer = reader.read(folder / "small.txt", LIMIT, [&](const Result<Bytes>&) {
        log.push_back("outer");
        inner = reader.read(folder / "small.txt", LIMIT, logAs("inner"));
        // Thrown after the inner read was asked for, so the test also shows that the error does
        // not undo that request.
        throw std::runtime_error("screen gone");
    });
    ReadHandle after = reader.read(folder / "small.txt", LIMIT, logAs("after"));
    Sink sink;
    // Must stand before frame(), where the completion throws and the error is reported.
    ErrorScope scope(sink);
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"outer", "after:small"})) << "an error in one completion stops no other";
    ASSERT_EQ(sink.errors.size(), 1u);
    EXPECT_NE(sink.errors[0].find("screen gone"), std::string::npos);
    frame();
    EXPECT_EQ(log.back(), "inner:small");
}

TEST_F(FileReaderTest, DroppingTheReaderDropsItsReads)
{
    // Outlives its reader on purpose: asking it or cancelling it afterwards must do no harm, and
    // the unfinished read is dropped without calling its completion.
    ReadHandle orphan;
    {
        FileReader shortLived;
        orphan = shortLived.read(folder / "large.txt", LIMIT, logAs("orphan"));
    }
    EXPECT_FALSE(orphan.pending());
    orphan.cancel();
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace runtime
