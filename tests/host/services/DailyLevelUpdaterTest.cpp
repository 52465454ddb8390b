/*
 * Runs DailyLevelUpdater against a scripted local server and checks which files and checksum
 * records end up in a temporary app storage. A test sets the server's answers for the index and
 * the listed files, calls start(), then pumps the HTTP client until the completion callback has
 * raised a counter. Storage, clock, traces and counter belong to the fixture and carry over when
 * one test starts several runs, so looping tests reset what they compare. Results are read from
 * the stored files, the trace lines, the stage's children and the requests the server saw.
 */
#include "host/services/DailyLevelUpdater.h"

#include <gtest/gtest.h>

#include <fstream>

#include "ServiceServer.h"
#include "host/core/FileStorage.h"
#include "runtime/display/FakeWindow.h"
#include "runtime/input/MouseEvent.h"
#include "runtime/net/LoopbackServer.h"
#include "runtime/storage/TestFiles.h"

namespace host {
namespace {

using testing::Misbehaviour;
using testing::ServiceServer;

// Serves as the path of the index request and as the prefix of the file requests: with "ghl"
// passed in start(), the entry good.xml is asked for at /daily_level/ghl/good.xml.
constexpr const char* INDEX = "/daily_level/ghl/";

// Members are destroyed in reverse order of declaration, so `updater` goes before the trace list
// its log callback writes to and before the stage, client and storage it was set up with. Keep it
// declared after them.
class DailyLevelUpdaterTest : public ::testing::Test {
protected:
    // An empty `base` selects the test server, so an empty address cannot be tried through this
    // helper. The new updater is fully built before the assignment destroys the previous one. The
    // counter is not reset here: a test that starts a second run must zero `completions` first, or
    // finish() returns at its first check.
    void start(std::string base = {})
    {
        DailyLevelUpdater::Setup setup{*stage,
                                       http,
                                       scheduler,
                                       random,
                                       package,
                                       DailyFiles{storage, storedFileName},
                                       base.empty() ? server.base() : base,
                                       {[this](std::string_view line) { traces.emplace_back(line); }, {}}};
        updater = std::make_unique<DailyLevelUpdater>(std::move(setup), "ghl", [this] { ++completions; });
    }
    /// Runs frames and polls until the run has ended.
    bool finish()
    {
        return testing::pollUntil(http, [this] {
            // Time moves only by hand, 16 ms for each check. `frameMs` is not reset between runs,
            // so the scheduler never sees time go backwards.
            frameMs += 16;
            scheduler.advanceTo(frameMs);
            return completions > 0;
        });
    }
    // A file's record is a second stored file with ".md5" added to its name, holding the checksum
    // as plain text. The ASSERTs leave only this helper on failure; the calling test goes on.
    void keep(const std::string& name, const std::string& content, const std::string& md5)
    {
        ASSERT_TRUE(storage.write(name, bytes(content)));
        ASSERT_TRUE(storage.write(name + ".md5", bytes(md5)));
    }
    // Returns a marker instead of an empty text for a missing file, because an empty record is a
    // real result: an entry without a checksum stores "".
    std::string kept(const std::string& name) const
    {
        const auto read = storage.read(name);
        return read ? std::string(read->begin(), read->end()) : std::string("<none>");
    }
    static std::vector<std::uint8_t> bytes(const std::string& text) { return {text.begin(), text.end()}; }
    bool traced(const std::string& line) const { return std::find(traces.begin(), traces.end(), line) != traces.end(); }

    ServiceServer server;
    runtime::HttpClient http{testing::quickOptions()};
    runtime::TempFolder folder;
    runtime::AppStorage storage{folder.path() / "app-storage"};
    runtime::PackagedFiles package{folder.path() / "package"};
    runtime::Scheduler scheduler;
    runtime::Random random{3};
    runtime::testing::FakeWindow window{600, 1024};
    runtime::Ref<runtime::Stage> stage = runtime::make<runtime::Stage>(window, runtime::Size{600, 1024});
    std::vector<std::string> traces;
    std::unique_ptr<DailyLevelUpdater> updater;
    int completions = 0;
    double frameMs = 0;
};

TEST_F(DailyLevelUpdaterTest, NothingIsFetchedWhenEveryRecordMatches)
{
    keep("one.xml", "old", "abc");
    // The record "abc" equals the md5 attribute, so the file counts as current whatever its
    // content hashes to. The `<other/>` element has to be passed over.
    server.answer(INDEX, 200, R"(<files><file name="one.xml" md5="abc" size="3"/><other/></files>)", "text/xml");
    start();
    EXPECT_EQ(stage->numChildren(), 1) << "the panel is up while the index loads";
    ASSERT_TRUE(finish());
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(traced("[DailyUpdater] No updates"));
    EXPECT_EQ(stage->numChildren(), 0);
    // The one request is the index itself, so no file was asked for.
    EXPECT_EQ(server.count(), 1U);
    EXPECT_EQ(server.seen()[0].target, INDEX) << "the index request carries no query";
}

TEST_F(DailyLevelUpdaterTest, ChangedFilesArriveWithTheirRecordsAndAFailedOneKeepsItsOldCopy)
{
    // Of the four entries three need work: 1111 differs from AAAA, 2222 differs from BBBB, and
    // levels/day 2.xml has no record yet. 3333 matches, which gives the "3 files" traced below.
    // The size "x" is no number and must not cost the entry its download.
    keep("good.xml", "old good", "1111");
    keep("bad.xml", "old bad", "2222");
    keep("same.xml", "same", "3333");
    server.answer(INDEX, 200,
                  R"(<index><file name="good.xml" md5="AAAA"/><file name="bad.xml" md5="BBBB"/>
                     <file name="same.xml" md5="3333"/><file name="levels/day 2.xml" md5="CCCC" size="x"/></index>)");
    server.answer("/daily_level/ghl/good.xml", 200, "new good", "text/xml");
    server.answer("/daily_level/ghl/bad.xml", 500, "trouble", "text/plain");
    server.answer("/daily_level/ghl/levels/day 2.xml", 200, "second day", "text/xml");
    start();
    ASSERT_TRUE(finish());

    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(traced("[DailyUpdater] Need to update 3 files"));
    EXPECT_TRUE(traced("[DailyUpdater] Load complete"));
    EXPECT_EQ(kept("good.xml"), "new good");
    EXPECT_EQ(kept("good.xml.md5"), "AAAA");
    // The failed file keeps its old content and its old record together. As 2222 still differs
    // from BBBB, the file still counts as changed.
    EXPECT_EQ(kept("bad.xml"), "old bad");
    EXPECT_EQ(kept("bad.xml.md5"), "2222");
    // The slash of an index name becomes an underscore in storage, for the file and its record
    // alike, while the request keeps the slash and encodes the space as %20.
    EXPECT_EQ(kept("levels_day 2.xml"), "second day");
    EXPECT_EQ(kept("levels_day 2.xml.md5"), "CCCC");
    const auto fetched = server.seen("/daily_level/ghl/levels/day 2.xml");
    ASSERT_EQ(fetched.size(), 1U);
    EXPECT_TRUE(fetched[0].target.starts_with("/daily_level/ghl/levels/day%202.xml?0.")) << fetched[0].target;
}

TEST_F(DailyLevelUpdaterTest, ChecksumsAreOnlyComparedAsText)
{
    // The same digits in another case are a mismatch. The first run therefore fetches case.xml and
    // stores "ABCD"; the second run finds that text and fetches nothing, leaving one request over
    // both runs.
    keep("case.xml", "old", "abcd");
    server.answer(INDEX, 200, R"(<i><file name="case.xml" md5="ABCD"/><file name="nosum.xml"/></i>)");
    server.answer("/daily_level/ghl/case.xml", 200, "new");
    server.answer("/daily_level/ghl/nosum.xml", 200, "body");
    for (int run = 0; run < 2; ++run) {
        // Without this the count left by the first run would end the second finish() before
        // anything had been fetched.
        completions = 0;
        start();
        ASSERT_TRUE(finish());
    }
    EXPECT_EQ(kept("case.xml.md5"), "ABCD");
    EXPECT_EQ(kept("nosum.xml.md5"), "");
    EXPECT_EQ(server.seen("/daily_level/ghl/case.xml").size(), 1U);
    const auto noSum = server.seen("/daily_level/ghl/nosum.xml");
    ASSERT_EQ(noSum.size(), 2U) << "an entry without a checksum never matches";
    EXPECT_NE(noSum[0].target, noSum[1].target) << "each file request carries a fresh random query";
}

TEST_F(DailyLevelUpdaterTest, OnlyAWholeReplyReplacesAFile)
{
    for (const int status : {200, 503}) {
        completions = 0;
        // Written again in each round, so that the second round starts from the same content and
        // record whatever the first one did.
        keep("level.xml", "old level", "1");
        server.answer(INDEX, 200, R"(<i><file name="level.xml" md5="2"/></i>)");
        server.answer("/daily_level/ghl/level.xml", status, std::string(4000, 'n'));
        // The round with status 200 gets its fault from the broken-off body. The 503 round needs
        // none: its body is whole, but the status alone must keep it from being stored.
        if (status == 200) {
            server.misbehave("/daily_level/ghl/level.xml", Misbehaviour::CutOff);
        }
        start();
        ASSERT_TRUE(finish());
        EXPECT_EQ(kept("level.xml"), "old level");
        EXPECT_EQ(kept("level.xml.md5"), "1");
    }
}

TEST_F(DailyLevelUpdaterTest, NoNameInTheIndexReachesOutsideAppStorage)
{
    // The names try parent steps at the start, in the middle and behind several folders, an
    // absolute path, backslashes (literal in a raw string) and no name at all. The valid ok.xml at
    // the end shows that refusing a name does not stop the run.
    server.answer(
        INDEX, 200,
        R"(<i><file name="../escape.xml" md5="1"/><file name="/abs.xml" md5="1"/><file name="a/../../b" md5="1"/>
                     <file name="a/b/../../../c" md5="1"/><file name="a\..\d" md5="1"/><file name="" md5="1"/>
                     <file name="ok.xml" md5="1"/></i>)");
    // Paths without an answer of their own get a good reply too, so a bad name that was let
    // through would really be fetched and written, and the walk below could find it.
    server.answerOthers(200, "fetched", "text/plain");
    start();
    ASSERT_TRUE(finish());

    EXPECT_EQ(kept("ok.xml"), "fetched");
    for (const auto* refused : {"a/../../b", "a/b/../../../c", ""}) {
        EXPECT_TRUE(traced(std::string("[DailyUpdater] Refused file name: ") + refused)) << refused;
    }
    const auto inside = folder.path() / "app-storage";
    // The walk starts at the temporary folder, one level above the app storage, to catch files
    // written beside it. Such a file, say escape.xml, has the relative path ../escape.xml, whose
    // first part is "..". The empty test comes first because an empty path has no first part to
    // read.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
        if (entry.is_regular_file()) {
            const auto relative = entry.path().lexically_relative(inside);
            EXPECT_FALSE(relative.empty() || *relative.begin() == "..") << entry.path();
        }
    }
}

TEST_F(DailyLevelUpdaterTest, AnIndexThatCannotBeHadEndsTheRunAtOnce)
{
    // Each entry pairs a label with a function that scripts the server and returns the base
    // address to use. They are run one at a time, just before their round, because they set
    // different answers for the same index path.
    const std::vector<std::pair<std::string, std::function<std::string()>>> faults = {
        {"unparsable",
         [this] {
             server.answer(INDEX, 200, "<files><file");
             return server.base();
         }},
        {"error status",
         [this] {
             server.answer(INDEX, 404, "none");
             return server.base();
         }},
        {"no address", [] { return std::string("nowhere-without-a-scheme"); }},
        {"refused", [] { return "http://127.0.0.1:" + std::to_string(runtime::testing::closedPort()); }},
        {"cut off",
         [this] {
             // The index is valid here and in the oversized case, so the failure has to come from
             // the transfer and not from the XML parser.
             server.answer(INDEX, 200, R"(<i><file name="a.xml" md5="1"/></i>)", "text/xml");
             server.misbehave(INDEX, Misbehaviour::CutOff);
             return server.base();
         }},
        {"oversized",
         [this] {
             server.answer(INDEX, 200, R"(<i><file name="a.xml" md5="1"/></i>)", "text/xml");
             server.misbehave(INDEX, Misbehaviour::Oversized);
             return server.base();
         }},
        {"silence",
         [this] {
             server.misbehave(INDEX, Misbehaviour::Silence);
             return server.base();
         }},
    };
    for (const auto& [name, arrange] : faults) {
        SCOPED_TRACE(name);
        // Counter and traces outlive each updater. Left as they were, the error line from an
        // earlier fault would satisfy the check for this one.
        completions = 0;
        traces.clear();
        start(arrange());
        ASSERT_TRUE(finish());
        EXPECT_EQ(completions, 1);
        EXPECT_TRUE(traced("[DailyUpdater] XML Load error"));
        EXPECT_TRUE(storage.list().empty());
        EXPECT_EQ(stage->numChildren(), 0);
    }
}

TEST_F(DailyLevelUpdaterTest, ProgressFollowsTheStatedSizeWhenTheReplyStatesNoTotal)
{
    // The stated size is the only total to measure against: with one file of 1000 bytes, a
    // progress of 0.25 stands for 250 bytes received.
    server.answer(INDEX, 200, R"(<i><file name="big.xml" md5="1" size="1000"/></i>)");
    // Not a text type, which the server would compress and so hold back.
    server.answer("/daily_level/ghl/big.xml", 200, std::string(1000, 'b'), "application/octet-stream");
    server.misbehave("/daily_level/ghl/big.xml", Misbehaviour::Trickle);
    start();
    // finish() cannot be used yet, as the run does not end before the server releases the rest.
    // This loop moves the clock the same way but stops at the first visible progress.
    ASSERT_TRUE(testing::pollUntil(http, [this] {
        frameMs += 16;
        scheduler.advanceTo(frameMs);
        return updater->ui() && updater->ui()->progress() > 0;
    }));
    EXPECT_DOUBLE_EQ(updater->ui()->progress(), 0.25);
    server.release();
    ASSERT_TRUE(finish());
    EXPECT_EQ(kept("big.xml").size(), 1000U);
}

TEST_F(DailyLevelUpdaterTest, SkippingCancelsWhatIsUnfinishedAndKeepsWhatArrived)
{
    server.answer(INDEX, 200, R"(<i><file name="quick.xml" md5="q"/><file name="slow.xml" md5="s"/></i>)");
    server.answer("/daily_level/ghl/quick.xml", 200, "quick");
    server.answer("/daily_level/ghl/slow.xml", 200, "slow");
    server.misbehave("/daily_level/ghl/slow.xml", Misbehaviour::Silence);
    start();
    // Once the record is there, quick.xml is done while slow.xml still waits for its reply, so the
    // skip meets one finished and one open download.
    ASSERT_TRUE(testing::pollUntil(http, [this] { return kept("quick.xml.md5") == "q"; }));
    auto* button = updater->ui()->childByName("skip");
    const auto at = stage->reachablePoint(*button);
    ASSERT_TRUE(at) << "the skip button can be tapped";
    // Press and release go through the stage at the same point, so finding the button under the
    // pointer is tested as well. The next test posts the click straight to the button.
    stage->handleInput(runtime::PointerInput{runtime::PointerPhase::Press, at->x, at->y}, frameMs);
    stage->handleInput(runtime::PointerInput{runtime::PointerPhase::Release, at->x, at->y}, frameMs);
    // Checked before any further polling: the completion has to come from within the tap. The
    // short poll afterwards gives a second completion the chance to show itself.
    EXPECT_EQ(completions, 1);
    testing::pollFor(http, std::chrono::milliseconds(30));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(kept("quick.xml"), "quick");
    EXPECT_EQ(kept("slow.xml"), "<none>");
    EXPECT_EQ(stage->numChildren(), 0);
}

TEST_F(DailyLevelUpdaterTest, SkippingWhileTheIndexLoadsClosesItsRequest)
{
    server.misbehave(INDEX, Misbehaviour::Silence);
    start();
    // Waits until the request has reached the server; an earlier skip would not test the closing
    // of an open request.
    ASSERT_TRUE(testing::pollUntil(http, [this] { return server.count() == 1; }));
    auto* button = updater->ui()->childByName("skip");
    button->post(runtime::MouseEvents::CLICK);
    EXPECT_EQ(completions, 1);
    // No poll lies between the click and this check, so the request must be closed by the click
    // handler itself.
    EXPECT_EQ(http.activeRequests(), 0U);
}

TEST_F(DailyLevelUpdaterTest, TheBarAndTheSkipButtonAreOnScreenInEitherOrientation)
{
    for (const auto size : {runtime::Size{600, 1024}, runtime::Size{1024, 600}}) {
        const auto panel = runtime::make<DailyLevelUpdaterUI>(package, size);
        const auto bar = panel->barArea();
        const auto button = panel->buttonPlace();
        EXPECT_GE(bar.x, 0);
        EXPECT_LE(bar.x + bar.width, size.width);
        EXPECT_LE(bar.y + bar.height, size.height);
        EXPECT_LT(button.x, size.width);
        EXPECT_LT(button.y, size.height - bar.height);
        // The bar is clear of the button when it ends left of it or above it. Touching counts as
        // clear: a bar ending at x 500 leaves a button at x 500 free.
        EXPECT_TRUE(bar.x + bar.width <= button.x || bar.y + bar.height <= button.y)
            << "the bar leaves the button free";
    }
}

TEST_F(DailyLevelUpdaterTest, ACompletionThatThrowsOrDropsTheUpdaterIsHarmless)
{
    server.answer(INDEX, 200, "<i/>");
    // Set up by hand because start() always installs the counting callback. The empty log also
    // runs the updater without trace functions.
    DailyLevelUpdater::Setup setup{*stage,        http, scheduler, random, package, DailyFiles{storage, storedFileName},
                                   server.base(), {}};
    updater = std::make_unique<DailyLevelUpdater>(std::move(setup), "ghl", [this] {
        ++completions;
        // Destroys the updater while it is calling this function. Nothing captured may be used
        // after this line, which is why the count is raised first.
        updater.reset();
        throw std::runtime_error("picker failed");
    });
    // An exception that escaped the updater would pass through the poll loop and fail the test
    // here.
    ASSERT_TRUE(finish());
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(updater);
}

}  // namespace
}  // namespace host
