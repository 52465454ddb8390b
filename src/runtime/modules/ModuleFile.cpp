/*
 * Opens a zipped module and then serves its entries by path or sound name. open() reads the file
 * and passes it to fromBytes(), which reads the manifest, collects pictures and sounds from their
 * folders, reads the symbol files and checks the root symbol. A damaged archive, a bad manifest or
 * a missing root fails the whole load, while problems with single entries are only told to the
 * message sink. Later reads go back to the archive and return failures that name the module.
 */
#include "runtime/modules/ModuleFile.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "runtime/modules/SymbolFile.h"
#include "runtime/storage/Json.h"

namespace runtime {

namespace {

constexpr std::string_view PICTURES = "pictures/";
constexpr std::string_view SOUNDS = "sounds/";
constexpr std::string_view SYMBOLS = "symbols/";
constexpr std::string_view ONE_PIXEL_A_UNIT = "@1x";
constexpr int PICTURE_DENSITY = 2;

std::string lowercase(std::string_view text)
{
    std::string result(text);
    // The lambda takes unsigned char because std::tolower is undefined for negative char values.
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

/// The file name of `path` without its folders and extension, and the extension in lower case.
std::pair<std::string, std::string> stemAndExtension(std::string_view path)
{
    // Without a slash rfind() gives npos, and npos + 1 wraps to 0, so the whole path is the file
    // name.
    const std::string_view file = path.substr(path.rfind('/') + 1);
    const auto dot = file.rfind('.');
    // A leading dot starts no extension: "sounds/.ogg" gives the stem ".ogg" and an empty
    // extension, so findMedia() skips it.
    if (dot == std::string_view::npos || dot == 0) {
        return {std::string(file), {}};
    }
    return {std::string(file.substr(0, dot)), lowercase(file.substr(dot))};
}

bool isPictureExtension(std::string_view extension)
{
    return extension == ".webp" || extension == ".png" || extension == ".jpg" || extension == ".jpeg";
}

}  // namespace

ModuleFile::ModuleFile(std::string name, ZipArchive archive, MessageSink messages, ModuleLimits limits)
    : name_(std::move(name)), archive_(std::move(archive)), messages_(std::move(messages)), limits_(limits)
{
}

Result<ModuleFile> ModuleFile::open(const std::filesystem::path& path, MessageSink messages, ModuleLimits limits)
{
    const std::string name = path.stem().string();
    auto bytes = readFile(path, limits.maxFileBytes);
    if (!bytes) {
        return Failure{fmt::format("module \"{}\" cannot be read: {}", name, bytes.error())};
    }
    return fromBytes(std::move(*bytes), name, std::move(messages), limits);
}

Result<ModuleFile> ModuleFile::fromBytes(Bytes bytes, std::string name, MessageSink messages, ModuleLimits limits)
{
    auto archive = ZipArchive::open(std::move(bytes), limits.zip);
    if (!archive) {
        return Failure{fmt::format("module \"{}\" is damaged: {}", name, archive.error())};
    }
    ModuleFile module(std::move(name), std::move(*archive), std::move(messages), limits);
    for (const std::string& refused : module.archive_.refused()) {
        module.tell(fmt::format("the entry \"{}\" is left out: its name is no plain path, or comes twice", refused));
    }
    if (Status manifest = module.readManifest(); !manifest) {
        return Failure{fmt::format("module \"{}\": {}", module.name_, manifest.error())};
    }
    // Pictures go into symbols_ ahead of the symbol files, so the reference check that ends
    // readSymbolFiles() covers both. The root is looked up once all are in; an empty root skips
    // that check.
    module.findMedia();
    module.readSymbolFiles();
    const std::string& root = module.manifest_.root;
    if (!root.empty() && !module.symbols_.find(root)) {
        return Failure{
            fmt::format("module \"{}\": its root symbol \"{}\" is not among its symbols", module.name_, root)};
    }
    return module;
}

Status ModuleFile::readManifest()
{
    if (!archive_.contains(MANIFEST)) {
        return Failure{fmt::format("it has no {}", MANIFEST)};
    }
    auto document = parseDocument(MANIFEST);
    if (!document) {
        return Failure{document.error()};
    }
    auto manifest = ModuleManifest::read(document->root());
    if (!manifest) {
        return Failure{manifest.error()};
    }
    manifest_ = std::move(*manifest);
    return {};
}

void ModuleFile::findMedia()
{
    for (const std::string& path : archive_.paths()) {
        auto [stem, extension] = stemAndExtension(path);
        if (path.starts_with(PICTURES) && isPictureExtension(extension)) {
            PictureSymbol picture{stem, path, PICTURE_DENSITY, {}};
            if (stem.ends_with(ONE_PIXEL_A_UNIT)) {
                picture.name = stem.substr(0, stem.size() - ONE_PIXEL_A_UNIT.size());
                picture.density = 1;
            }
            // Copied because picture has been moved from by the time the message needs the name.
            const std::string pictureName = picture.name;
            if (!symbols_.add(std::move(picture))) {
                tell(fmt::format("{} is left out: another picture is named \"{}\"", path, pictureName));
            }
        } else if (path.starts_with(SOUNDS) && extension == ".ogg") {
            // emplace() leaves an existing entry alone, so the first path met for a stem keeps the
            // name.
            if (!sounds_.emplace(stem, path).second) {
                tell(fmt::format("{} is left out: another sound is named \"{}\"", path, stem));
            }
        }
    }
}

void ModuleFile::readSymbolFiles()
{
    for (const std::string& path : archive_.paths()) {
        if (!path.starts_with(SYMBOLS) || stemAndExtension(path).second != ".xml") {
            continue;
        }
        auto document = parseDocument(path);
        // A file that does not parse costs only its own symbols; the others are still read.
        if (!document) {
            tell(document.error());
            continue;
        }
        readSymbolFile(document->root(), symbols_,
                       [&](std::string problem) { tell(fmt::format("{}: {}", path, problem)); });
    }
    // Runs after the loop, so that the order of the files does not matter to references between
    // them.
    for (const std::string& problem : symbols_.checkReferences()) {
        tell(problem);
    }
}

Result<Bytes> ModuleFile::read(std::string_view path) const
{
    auto bytes = archive_.read(path);
    if (!bytes) {
        return Failure{fmt::format("module \"{}\": {}", name_, bytes.error())};
    }
    return bytes;
}

Result<Bytes> ModuleFile::readHead(std::string_view path, std::size_t bytes) const
{
    auto head = archive_.readHead(path, bytes);
    if (!head) {
        return Failure{fmt::format("module \"{}\": {}", name_, head.error())};
    }
    return head;
}

// Its errors leave out the module's name because the callers add it: readXml() directly,
// readManifest() through fromBytes(), and readSymbolFiles() through tell().
Result<XmlDocument> ModuleFile::parseDocument(std::string_view path) const
{
    auto bytes = archive_.read(path);
    if (!bytes) {
        return Failure{bytes.error()};
    }
    auto document = XmlDocument::parse(*bytes, limits_.maxDocumentBytes);
    if (!document) {
        return Failure{fmt::format("{} does not parse: {}", path, document.error())};
    }
    return document;
}

Result<XmlDocument> ModuleFile::readXml(std::string_view path) const
{
    auto document = parseDocument(path);
    if (!document) {
        return Failure{fmt::format("module \"{}\": {}", name_, document.error())};
    }
    return document;
}

Result<nlohmann::json> ModuleFile::readJson(std::string_view path) const
{
    auto bytes = read(path);
    if (!bytes) {
        // read() has already put the module's name into this error.
        return Failure{bytes.error()};
    }
    // Only the size limit comes from the module's limits; the depth stays at the JsonLimits
    // default.
    auto json = parseJson(*bytes, JsonLimits{limits_.maxDocumentBytes, JsonLimits{}.maxDepth});
    if (!json) {
        return Failure{fmt::format("module \"{}\": {} does not parse: {}", name_, path, json.error())};
    }
    return json;
}

Result<Bytes> ModuleFile::readSound(std::string_view name) const
{
    const auto found = sounds_.find(name);
    if (found == sounds_.end()) {
        return Failure{fmt::format("module \"{}\" has no sound \"{}\"", name_, name)};
    }
    return read(found->second);
}

void ModuleFile::tell(std::string_view message) const
{
    // Qualified because the member tell() hides the free function of that name.
    runtime::tell(messages_, fmt::format("module \"{}\": {}", name_, message));
}

}  // namespace runtime
