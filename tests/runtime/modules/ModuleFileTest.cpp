/*
 * Packs small modules into zip archives in memory and checks what ModuleFile makes of them: the
 * manifest, the symbols found from picture files, reads by path or name, size limits and reads
 * from several threads. Faults take two ways out, and the tests keep them apart. One that makes
 * the module unusable comes back as the error of the opening call, while one that costs a single
 * entry goes to the message sink or shows when that entry is read.
 */
#include "runtime/modules/ModuleFile.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "TestModule.h"
#include "runtime/storage/TestFiles.h"

namespace runtime {
namespace {

class ModuleFileTest : public ::testing::Test {
protected:
    // Opens the content under the name "ashgrove" with the collecting sink, so a test can look at
    // the returned error and at the messages separately.
    Result<ModuleFile> open(const ModuleContent& content, ModuleLimits limits = {})
    {
        return ModuleFile::fromBytes(zipOf(content), "ashgrove", sink(), limits);
    }
    // The sink refers to the fixture, so a module that keeps it must not outlive the test.
    MessageSink sink()
    {
        return [this](std::string_view message) { messages.emplace_back(message); };
    }

    std::vector<std::string> messages;
};

TEST_F(ModuleFileTest, FindsManifestPicturesSoundsAndFiles)
{
    // Pictures lie at different depths and one has its extension in capitals. The text file among
    // them must not become a picture symbol, yet must stay readable as a file.
    auto module = open({
        {"manifest.xml", "<module width=\"1024\" height=\"600\" frameRate=\"30\" entry=\"ashgrove\"/>"},
        {"pictures/rooms/4/owl_item_4.webp", "webp"},
        {"pictures/ui/plate.PNG", "png"},
        {"pictures/backdrop@1x.jpg", "jpg"},
        {"pictures/notes.txt", "not a picture"},
        {"sounds/music/theme.ogg", "ogg"},
        {"layouts/rooms/4.xml", "<data/>"},
        {"assets/Json/Scenes.txt", R"({"scenes": {}})"},
    });
    ASSERT_TRUE(module.ok()) << module.error();
    EXPECT_EQ(module->name(), "ashgrove");
    EXPECT_EQ(module->manifest().width, 1024);
    EXPECT_EQ(module->manifest().frameRate, 30);
    EXPECT_EQ(module->manifest().entry, "ashgrove");

    EXPECT_EQ(module->symbols().names(), (std::vector<std::string>{"backdrop", "owl_item_4", "plate"}));
    const auto* owl = module->symbols().findAs<PictureSymbol>("owl_item_4");
    ASSERT_NE(owl, nullptr);
    EXPECT_EQ(owl->path, "pictures/rooms/4/owl_item_4.webp");
    // A file without a density suffix counts as 2 pixels to the unit; the @1x in the backdrop's
    // name makes it 1.
    EXPECT_EQ(owl->density, 2);
    EXPECT_EQ(owl->origin.kind, PictureOrigin::Kind::TopLeft);
    EXPECT_EQ(module->symbols().findAs<PictureSymbol>("backdrop")->density, 1);

    // Sounds are asked for by bare name, here found at sounds/music/theme.ogg.
    const auto theme = module->readSound("theme");
    ASSERT_TRUE(theme.ok());
    EXPECT_EQ(std::string(theme->begin(), theme->end()), "ogg");
    EXPECT_TRUE(module->readXml("layouts/rooms/4.xml").ok());
    // The content decides, not the extension: a .txt file holding JSON reads as JSON.
    EXPECT_TRUE((*module->readJson("assets/Json/Scenes.txt")).contains("scenes"));
    EXPECT_TRUE(module->contains("pictures/notes.txt"));

    const auto missing = module->read("layouts/rooms/99.xml");
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error(), "module \"ashgrove\": no file layouts/rooms/99.xml");
    EXPECT_TRUE(messages.empty()) << messages.front();
}

TEST_F(ModuleFileTest, AModuleThatCannotBeUsedDoesNotOpenAndSaysWhy)
{
    // `what` labels the case in a failure, and `says` is a fragment the error must contain.
    struct Case {
        const char* what;
        ModuleContent content;
        const char* says;
    };
    // Each manifest has a single fault. The last one is well formed but names a root that is not
    // among the module's symbols, so it can be judged only once the symbols are known.
    const std::vector<Case> cases = {
        {"no manifest", {{"pictures/a.png", "x"}}, "has no manifest.xml"},
        {"broken manifest", {{"manifest.xml", "<module width="}}, "manifest.xml does not parse"},
        {"no size", {{"manifest.xml", "<module entry=\"x\"/>"}}, "size"},
        {"bad rate", {{"manifest.xml", manifestXml("frameRate=\"0\"")}}, "frameRate"},
        {"entry and root", {{"manifest.xml", manifestXml("entry=\"a\" root=\"b\"")}}, "both"},
        {"missing root", {{"manifest.xml", manifestXml("root=\"picker\"")}}, "root symbol \"picker\""},
    };
    for (const Case& c : cases) {
        const auto module = open(c.content);
        ASSERT_FALSE(module.ok()) << c.what;
        EXPECT_TRUE(module.error().starts_with("module \"ashgrove\"")) << module.error();
        EXPECT_NE(module.error().find(c.says), std::string::npos) << c.what << ": " << module.error();
    }

    // Nothing can be read from these bytes, so the name in the error can come only from the
    // caller.
    const auto notZip = ModuleFile::fromBytes(Bytes{'n', 'o', 't', ' ', 'z', 'i', 'p'}, "fernhollow");
    ASSERT_FALSE(notZip.ok());
    EXPECT_NE(notZip.error().find("module \"fernhollow\" is damaged"), std::string::npos) << notZip.error();

    Bytes truncated = zipOf({{"manifest.xml", manifestXml()}, {"layouts/a.xml", std::string(5000, 'a')}});
    // A zip keeps its directory at the end, so cutting off the second half removes it.
    truncated.resize(truncated.size() / 2);
    EXPECT_FALSE(ModuleFile::fromBytes(truncated, "ashgrove").ok());

    // The module's name is the file name without folder and extension, even when there is no such
    // file.
    const auto absent = ModuleFile::open("/nonexistent/briarstone.ghm");
    ASSERT_FALSE(absent.ok());
    EXPECT_NE(absent.error().find("module \"briarstone\" cannot be read"), std::string::npos) << absent.error();
}

TEST_F(ModuleFileTest, OpensAModuleFileFromItsPath)
{
    TempFolder folder;
    const Bytes bytes = zipOf({{"manifest.xml", manifestXml("root=\"plate\"")}, {"pictures/plate.png", "png"}});
    writeText(folder / "combopicker.ghm", std::string(bytes.begin(), bytes.end()));
    const auto module = ModuleFile::open(folder / "combopicker.ghm");
    ASSERT_TRUE(module.ok()) << module.error();
    EXPECT_EQ(module->name(), "combopicker");
    EXPECT_EQ(module->manifest().root, "plate");

    ModuleLimits small;
    // One byte less than the archive's own size, so the same file that opened above is now
    // refused.
    small.maxFileBytes = bytes.size() - 1;
    EXPECT_FALSE(ModuleFile::open(folder / "combopicker.ghm", {}, small).ok());
}

TEST_F(ModuleFileTest, LimitsEntriesSoThatNoArchiveCanExhaustMemory)
{
    const std::string zeros(std::size_t{4} * 1024 * 1024, '\0');  // packs into a few kilobytes
    ModuleLimits limits;
    limits.zip.maxEntryBytes = std::size_t{1024} * 1024;
    auto module = open({{"manifest.xml", manifestXml()}, {"layouts/bomb.xml", zeros}}, limits);
    // An oversized entry does not stop the module from opening; the limit bites when that entry is
    // read.
    ASSERT_TRUE(module.ok()) << module.error();
    const auto bomb = module->read("layouts/bomb.xml");
    ASSERT_FALSE(bomb.ok());
    EXPECT_NE(bomb.error().find("more than"), std::string::npos) << bomb.error();
    // Reading stops after 16 bytes, so an entry of 4 MiB can still give its head under a limit of
    // 1 MiB.
    const auto start = module->readHead("layouts/bomb.xml", 16);
    ASSERT_TRUE(start.ok()) << "a head stays within the limit: " << start.error();
    EXPECT_EQ(start->size(), 16u);

    // Tests both sides of the boundary: 1048576 bytes may be read, 1048577 may not.
    const auto limit = limits.zip.maxEntryBytes;
    auto edge = open({{"manifest.xml", manifestXml()},
                      {"layouts/full.xml", std::string(limit, 'a')},
                      {"layouts/over.xml", std::string(limit + 1, 'a')}},
                     limits);
    ASSERT_TRUE(edge.ok()) << edge.error();
    EXPECT_TRUE(edge->read("layouts/full.xml").ok()) << "exactly the limit is allowed";
    EXPECT_FALSE(edge->read("layouts/over.xml").ok());

    // Back to the defaults, so that each part below meets one tightened limit. Unlike the limit
    // for one entry, the total is enforced on opening: 4 MiB against 1 MiB.
    limits = {};
    limits.zip.maxTotalBytes = std::size_t{1024} * 1024;
    EXPECT_FALSE(open({{"manifest.xml", manifestXml()}, {"layouts/bomb.xml", zeros}}, limits).ok());

    // The manifest and twenty layouts make 21 entries against a limit of 10.
    ModuleContent many = {{"manifest.xml", manifestXml()}};
    for (int i = 0; i < 20; ++i) {
        many["layouts/" + std::to_string(i) + ".xml"] = "<data/>";
    }
    limits = {};
    limits.zip.maxEntries = 10;
    EXPECT_FALSE(open(many, limits).ok());
}

TEST_F(ModuleFileTest, LeavesOutEntriesWithUnsafeNamesAndTellsOfThem)
{
    auto module = open({{"manifest.xml", manifestXml()}, {"../outside.xml", "<data/>"}, {"/etc/x", "x"}});
    ASSERT_TRUE(module.ok()) << module.error();
    // The module opens without the two entries, and each of them costs one message.
    EXPECT_EQ(module->files(), std::vector<std::string>{"manifest.xml"});
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_NE(messages[0].find("\"../outside.xml\" is left out"), std::string::npos) << messages[0];
}

TEST_F(ModuleFileTest, ReadsFromSeveralThreadsAtOnce)
{
    // Entries large enough that reads overlap, each of its own text, so that a read that mixed them shows.
    ModuleContent content = {{"manifest.xml", manifestXml()}};
    constexpr int ENTRIES = 6;
    for (int i = 0; i < ENTRIES; ++i) {
        std::string text;
        // Every line carries its entry and its line number, so text from another entry or another
        // position in the same one would not compare equal.
        for (int line = 0; text.size() < 200000; ++line) {
            text += "entry " + std::to_string(i) + " line " + std::to_string(line) + "\n";
        }
        content["layouts/" + std::to_string(i) + ".xml"] = text;
    }
    auto module = open(content);
    ASSERT_TRUE(module.ok()) << module.error();

    constexpr int THREADS = 4;
    constexpr int ROUNDS = 10;
    const ModuleContent& texts = content;
    // One counter for each thread. The elements are separate ints and each thread writes just its
    // own, so no lock is needed.
    std::vector<int> wrong(THREADS, 0);
    std::vector<std::thread> readers;
    for (int t = 0; t < THREADS; ++t) {
        // The thread's number is copied because the loop goes on changing it. Everything else is
        // captured by reference and must live until the joins.
        readers.emplace_back([&, t] {
            for (int round = 0; round < ROUNDS; ++round) {
                // Staggers the threads over the entries: in round 0 they read entries 0 to 3, and
                // in round 3 thread 3 has wrapped round to entry 0.
                const int i = (t + round) % ENTRIES;
                const std::string path = "layouts/" + std::to_string(i) + ".xml";
                const std::string& expected = texts.at(path);
                const auto whole = module->read(path);
                const auto start = module->readHead(path, 100);
                const bool same = whole.ok() && std::string(whole->begin(), whole->end()) == expected;
                const bool sameStart =
                    start.ok() && std::string(start->begin(), start->end()) == expected.substr(0, 100);
                wrong[t] += (same && sameStart) ? 0 : 1;
            }
        });
    }
    // Joining comes before the comparison; until then the counters may still change.
    for (auto& reader : readers) {
        reader.join();
    }
    EXPECT_EQ(wrong, std::vector<int>(THREADS, 0));
}

}  // namespace
}  // namespace runtime
