/*
 * Builds a machine whose main window is offscreen, and carries input in and output out through two
 * queues. open makes the data folder, then the display, then the main window, each step needing
 * the ones before it. Scripts fill the input queue through pushInput and takeInput empties it;
 * sounds, links and saved pictures all go through report into the output queue, which takeOutput
 * empties. Further windows share the main window's context.
 */
#include "platform/headless/HeadlessMachine.h"

#include <filesystem>
#include <system_error>

#include "platform/common/MachineExtensions.h"
#include "platform/common/PictureSaving.h"
#include "runtime/render/Image.h"

namespace platform::headless {

namespace {

constexpr const char* MAIN_TITLE = "glimmerhall";
constexpr const char* HEADLESS_DEVICE = "headless";
constexpr const char* PACKAGE_NAME = "glimmerhall";
constexpr const char* DOCUMENTS = "documents";

runtime::ResizeInput sizeOf(const runtime::Window& window)
{
    return {window.width(), window.height(), window.pixelWidth(), window.pixelHeight()};
}

}  // namespace

std::unique_ptr<HeadlessMachine> HeadlessMachine::open(HeadlessOptions options, std::string& error)
{
    // Like the desktop, the machine makes its data folder when it is not there yet.
    std::error_code failed;
    // create_directories also returns false for a folder that already exists, so is_directory is
    // asked first and false is left to mean failure. An empty data path skips the step.
    if (!options.paths.data.empty() && !std::filesystem::is_directory(options.paths.data) &&
        !std::filesystem::create_directories(options.paths.data, failed)) {
        error = "cannot make the data folder " + options.paths.data.string() + ": " + failed.message();
        return nullptr;
    }
    runtime::prepareImageCodecs();
    // make_unique needs a public constructor; the key, which only this class can make, keeps open
    // the one way in.
    auto machine = std::make_unique<HeadlessMachine>(OpenKey{}, std::move(options));
    if (!machine->display_.open(error)) {
        return nullptr;
    }
    const auto& opts = machine->options_;
    machine->main_ = HeadlessWindow::open(
        machine->display_, {machine->nextWindowId_++, MAIN_TITLE, opts.width, opts.height}, opts.compositor, error);
    if (!machine->main_) {
        return nullptr;
    }
    // Starting from the real size keeps the first takeInput from reporting a resize that nobody
    // asked for.
    machine->shownSize_ = sizeOf(*machine->main_);
    return machine;
}

// The callbacks hold this and write to output_, which is constructed after them, so neither may
// run before construction ends.
HeadlessMachine::HeadlessMachine(OpenKey, HeadlessOptions options)
    : options_(std::move(options)), audio_(clock_,
                                           [this](const std::string& name) {
                                               report({runtime::OutputKinds::SOUND, {{"name", name}}});
                                           }),
      links_([this](const std::string& url) { report(runtime::OutputEvent::text(runtime::OutputKinds::URL, url)); }),
      // Calls reach the record through the extension bridge's observer; a fixed identity keeps runs alike.
      extensions_(common::makeMachineExtensions({HEADLESS_DEVICE, PACKAGE_NAME}, {}))
{
}

HeadlessMachine::~HeadlessMachine()
{
    // Closes the main window while the queues still exist: they are declared after main_ and would
    // otherwise be destroyed before it.
    main_.reset();
}

std::unique_ptr<runtime::Window> HeadlessMachine::openWindow(const std::string& title, int width, int height)
{
    std::string error;
    auto window = HeadlessWindow::open(display_, {nextWindowId_++, title, width, height, main_->context()},
                                       options_.compositor, error);
    // Opening a window leaves its context current, even when a later step of opening fails, so the
    // main window's is put back.
    main_->makeCurrent();
    return window;
}

std::optional<std::filesystem::path> HeadlessMachine::savePicture(const std::string& fileName,
                                                                  std::span<const std::uint8_t> encoded)
{
    auto saved = common::savePictureInto(options_.paths.data / DOCUMENTS, fileName, encoded);
    // Reported whether or not the file was written; "saved" tells the two apart.
    report(
        {runtime::OutputKinds::PICTURE, {{"name", fileName}, {"bytes", encoded.size()}, {"saved", saved.has_value()}}});
    return saved;
}

std::vector<runtime::WindowInput> HeadlessMachine::takeInput()
{
    // An offscreen window changes size only when the app asks, and says nothing of it; the machine does.
    const runtime::ResizeInput size = sizeOf(*main_);
    if (size.width != shownSize_.width || size.height != shownSize_.height ||
        size.pixelWidth != shownSize_.pixelWidth || size.pixelHeight != shownSize_.pixelHeight) {
        // Sizes are compared only here, so the resize lands behind input already queued, and
        // several between two calls become one. Going from 1024 to 800 and back to 1024 reports
        // nothing.
        input_.push_back({main_->id(), size});
        shownSize_ = size;
    }
    std::vector<runtime::WindowInput> taken(input_.begin(), input_.end());
    input_.clear();
    return taken;
}

void HeadlessMachine::pushInput(runtime::InputEvent event)
{
    pushInput(main_->id(), std::move(event));
}

void HeadlessMachine::pushInput(std::uint32_t window, runtime::InputEvent event)
{
    auto& input = input_.emplace_back();
    input.window = window;
    input.event = std::move(event);
}

std::vector<runtime::OutputEvent> HeadlessMachine::takeOutput()
{
    std::vector<runtime::OutputEvent> taken;
    taken.swap(output_);
    return taken;
}

}  // namespace platform::headless
