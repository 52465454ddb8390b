/*
 * Pack requests wait in a queue that is worked off one read at a time: `startNext` hands the front
 * path to the reader, the reader's callback enters `finished`, and that registers the pack, runs
 * the caller's callback and calls `startNext` again. `registerPack` opens the bytes as a module,
 * walks its asset list and fills the map that the getters search. Font markers met on that walk
 * are resolved after it, through `getText`. The getters see what is registered at the moment of
 * the call, so a pack's assets can be counted on from its `loaded` callback onwards.
 */
#include "host/services/overlays/AssetLibrary.h"

#include <cctype>
#include <exception>

#include "runtime/modules/ModuleFile.h"
#include "runtime/modules/PictureCache.h"

namespace host {

namespace {

bool endsWith(std::string_view text, std::string_view suffix)
{
    // The size is tested first because the unsigned subtraction would wrap around for a text
    // shorter than the suffix.
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

std::string lowerExtension(std::string_view file)
{
    const auto dot = file.rfind('.');
    // The dot stays in the extension: "a/B.PNG" gives ".png", and a name without a dot gives an
    // empty string.
    std::string extension(dot == std::string_view::npos ? std::string_view{} : file.substr(dot));
    for (char& c : extension) {
        // `std::tolower` is undefined for negative values, which a plain `char` can hold for
        // non-ASCII bytes.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return extension;
}

bool isPictureFile(std::string_view file)
{
    const std::string extension = lowerExtension(file);
    return extension == ".png" || extension == ".webp" || extension == ".jpg" || extension == ".jpeg";
}

/// The picture symbol that a module makes of a file under pictures/: its name without folders or extension.
std::string pictureSymbol(std::string_view file)
{
    // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, so the whole name is kept.
    // "pictures/smallHappy.webp" ends as "smallHappy".
    std::string_view stem = file.substr(file.rfind('/') + 1);
    return std::string(stem.substr(0, stem.rfind('.')));
}

}  // namespace

void AssetLibrary::loadAssetPack(const std::string& path, Callback loaded, Callback failed)
{
    queue_.push_back({path, std::move(loaded), std::move(failed)});
    // The flag is still set while a callback runs, so a pack asked for from inside one is only
    // queued and `finished` starts it afterwards.
    if (!loadingNow_) {
        loadingNow_ = true;
        startNext();
    }
}

void AssetLibrary::startNext()
{
    if (queue_.empty()) {
        loadingNow_ = false;
        return;
    }
    // The request leaves the queue before the read starts; the shared pointer keeps its path and
    // callbacks alive inside the copyable callback.
    auto request = std::make_shared<Request>(std::move(queue_.front()));
    queue_.pop_front();
    // The read that has just called back is still running: keep its handle until the next one replaces it.
    finishedRead_ = std::move(currentRead_);
    currentRead_ = reader_(request->path, [this, request](runtime::Result<runtime::Bytes> bytes) {
        finished(*request, std::move(bytes));
    });
}

void AssetLibrary::finished(const Request& request, runtime::Result<runtime::Bytes> bytes)
{
    if (!bytes) {
        trace_("Asset pack " + request.path + " cannot be read: " + bytes.error());
        runCallback(request.failed, request.path);
    } else {
        registerPack(request.path, std::move(*bytes));
        runCallback(request.loaded, request.path);
    }
    // Comes after the caller's callback, so the next read never starts before the previous pack
    // has been reported.
    startNext();
}

void AssetLibrary::runCallback(const Callback& callback, const std::string& path)
{
    if (!callback) {
        return;
    }
    try {
        callback();
    } catch (const std::exception& error) {
        trace_("A callback of asset pack " + path + " failed: " + error.what());
    }
}

void AssetLibrary::registerPack(const std::string& path, runtime::Bytes bytes)
{
    auto opened =
        runtime::ModuleFile::fromBytes(std::move(bytes), path, [this](std::string_view message) { trace_(message); });
    if (!opened) {
        trace_(opened.error());
        trace_(NOT_A_PACK);
        return;
    }
    // Each asset made below shares this module, which therefore lives as long as one of them is
    // registered.
    const auto module = std::make_shared<const runtime::ModuleFile>(std::move(*opened));
    auto index = module->readXml(INDEX);
    if (!index || std::string_view(index->root().name()) != "assets") {
        trace_("The pack " + path + " has no asset list");
        trace_(NOT_A_PACK);
        return;
    }
    // The pack's own scope: its pictures are found among its own files only.
    runtime::PictureCache pictures(module);
    std::vector<std::string> fontNames;
    for (const auto& entry : index->root().children("asset")) {
        const std::string name = entry.attribute("name").as_string();
        const std::string file = entry.attribute("file").as_string();
        if (name.empty()) {
            continue;
        }
        AssetClass made;
        made.pack = module;
        if (isPictureFile(file)) {
            made.picture = pictures.picture(pictureSymbol(file));
        } else if (auto read = module->read(file)) {
            made.bytes.assign(read->begin(), read->end());
        }
        // An empty file counts as unreadable. The entry is skipped before the registry is touched,
        // so an earlier asset of that name stays.
        if (!made.picture && made.bytes.empty()) {
            std::string line = "Asset " + name;
            line += " of pack " + path;
            line += " has no readable file " + file;
            trace_(line);
            continue;
        }
        trace_("Registering " + name);
        if (endsWith(name, FONT_MARKER_SUFFIX)) {
            // "X.fontdef" is noted as "X.font". It is looked up only after the loop, since the
            // marker may be listed before the font entry itself.
            fontNames.push_back(name.substr(0, name.size() - FONT_MARKER_SUFFIX.size()) + std::string(FONT_SUFFIX));
        }
        names_.push_back(name);
        classes_[name] = std::move(made);
    }
    registerFonts(fontNames);
}

void AssetLibrary::registerFonts(const std::vector<std::string>& fontNames)
{
    for (const auto& name : fontNames) {
        // The text of the entry is taken whole as the family name, with no trimming, and `hasFont`
        // must be asked for exactly that text.
        const auto family = getText(name);
        if (!family || family->empty()) {
            trace_("No font registered under " + name);
            continue;
        }
        fonts_.insert(*family);
    }
}

std::optional<AssetLibrary::Asset> AssetLibrary::getInstance(std::string_view name) const
{
    const auto found = classes_.find(name);
    if (found == classes_.end()) {
        return std::nullopt;
    }
    if (found->second.picture) {
        return Asset{runtime::make<runtime::Bitmap>(found->second.picture, true)};
    }
    return Asset{found->second.bytes};
}

runtime::Ref<runtime::Picture> AssetLibrary::getBitmapData(std::string_view name) const
{
    const auto found = classes_.find(name);
    return found == classes_.end() ? nullptr : found->second.picture;
}

std::optional<std::string> AssetLibrary::getText(std::string_view name) const
{
    const auto found = classes_.find(name);
    if (found == classes_.end() || found->second.picture) {
        return std::nullopt;
    }
    return found->second.bytes;
}

}  // namespace host
