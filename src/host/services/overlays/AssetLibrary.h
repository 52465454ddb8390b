#pragma once
/// Loads asset packs one at a time, in the order asked, and keeps one registry of what they list by name:
/// pictures, documents and fonts. An asset pack is a module file whose `assets.xml` lists its assets in order
/// (`<asset name="smallHappy.png" file="pictures/smallHappy.webp"/>`); each pack is read into a scope of its own,
/// so two packs may hold files of the same names, and a later registration of a name replaces the earlier one,
/// whichever pack it came from. A font travels as two entries: "X.font", whose file names the family it makes
/// available, and the marker "X.fontdef", which asks for "X.font" to be registered as a font once the whole pack
/// is registered.

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "host/core/Delays.h"
#include "runtime/display/Bitmap.h"
#include "runtime/storage/FileIo.h"
#include "runtime/storage/Result.h"

namespace runtime {
class ModuleFile;
}

namespace host {

class AssetLibrary {
public:
    /// Reads the bytes of the pack at `path` (a copy in app storage before the packaged one), never inside the
    /// call; dropping the handle cancels the read.
    using PackReader = std::function<DelayHandle(const std::string& path,
                                                 std::function<void(runtime::Result<runtime::Bytes> bytes)> done)>;
    using Trace = std::function<void(std::string_view line)>;
    using Callback = std::function<void()>;
    /// A fresh instance of an asset: a picture as a new bitmap, a document or font as its bytes unchanged.
    using Asset = std::variant<runtime::Ref<runtime::Bitmap>, std::string>;

    static constexpr std::string_view INDEX = "assets.xml";
    /// The trace line for a pack that is no asset pack, worded as the trace has always worded it.
    static constexpr std::string_view NOT_A_PACK = "SWF is not a valid asset swf";
    static constexpr std::string_view FONT_SUFFIX = ".font";
    static constexpr std::string_view FONT_MARKER_SUFFIX = ".fontdef";

    AssetLibrary(PackReader reader, Trace trace) : reader_(std::move(reader)), trace_(std::move(trace)) {}

    /// Queues a pack; it starts at once when no pack is loading. `loaded` runs when its assets are registered
    /// (also when it lists none), `failed` when it cannot be read.
    void loadAssetPack(const std::string& path, Callback loaded, Callback failed = {});

    /// A fresh instance of the asset registered under `name`; nothing when the name has none.
    std::optional<Asset> getInstance(std::string_view name) const;
    /// The picture under `name`, shared with the bitmaps that show it; null when the name holds no picture.
    runtime::Ref<runtime::Picture> getBitmapData(std::string_view name) const;
    /// The document or font under `name` as text; nothing when the name holds neither.
    std::optional<std::string> getText(std::string_view name) const;
    /// Every name registered, in registration order; a name registered twice stands twice.
    const std::vector<std::string>& getAssetList() const { return names_; }

    /// Whether a pack has made the font family available.
    bool hasFont(std::string_view family) const { return fonts_.find(family) != fonts_.end(); }
    bool loading() const { return loadingNow_; }

private:
    struct Request {
        std::string path;
        Callback loaded;
        Callback failed;
    };
    /// What makes an asset: a picture, or bytes handed out as they are.
    struct AssetClass {
        /// Kept for the picture, which reads its file from the pack whenever it is drawn anew.
        std::shared_ptr<const runtime::ModuleFile> pack;
        runtime::Ref<runtime::Picture> picture;
        std::string bytes;
    };

    void startNext();
    void finished(const Request& request, runtime::Result<runtime::Bytes> bytes);
    /// Registers what the pack lists; false when it is no asset pack.
    void registerPack(const std::string& path, runtime::Bytes bytes);
    void registerFonts(const std::vector<std::string>& fontNames);
    /// Runs a caller's callback; one that throws is traced, and the queue goes on all the same.
    void runCallback(const Callback& callback, const std::string& path);

    PackReader reader_;
    Trace trace_;
    std::deque<Request> queue_;
    bool loadingNow_ = false;
    DelayHandle currentRead_;
    DelayHandle finishedRead_;
    std::map<std::string, AssetClass, std::less<>> classes_;
    std::vector<std::string> names_;
    std::set<std::string, std::less<>> fonts_;
};

}  // namespace host
