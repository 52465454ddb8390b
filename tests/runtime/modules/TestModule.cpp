/*
 * Makes the archives, pictures and manifests that module tests read, with failures thrown as
 * exceptions so that a test stops at once. zipOf() writes a real archive into a temporary folder
 * with libzip and reads its bytes back.
 */
#include "TestModule.h"

#include <memory>
#include <stdexcept>

#include <zip.h>

#include "runtime/render/Image.h"
#include "runtime/storage/TestFiles.h"

namespace runtime {

Bytes zipOf(const ModuleContent& content)
{
    TempFolder folder;
    const auto path = folder / "module.zip";
    int error = 0;
    zip* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) {
        throw std::runtime_error("cannot make a test archive");
    }
    for (const auto& [name, text] : content) {
        // libzip copies nothing until it closes the archive, so the texts must live until then: they do.
        zip_source_t* source = zip_source_buffer(archive, text.data(), text.size(), 0);
        if (!source || zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
            // The archive takes over a source only when the add succeeds; until then it must be
            // freed here.
            zip_source_free(source);
            zip_discard(archive);
            throw std::runtime_error("cannot add " + name + " to a test archive");
        }
    }
    if (zip_close(archive) != 0) {
        // A failed zip_close leaves the archive open, so it still has to be discarded to release
        // it.
        zip_discard(archive);
        throw std::runtime_error("cannot write a test archive");
    }
    auto bytes = readFile(path, 1 << 30);
    return std::move(*bytes);
}

std::string pngOf(int width, int height)
{
    const Bytes png = encodePng(Image(width, height, Rgba{255, 255, 255, 255}));
    return {png.begin(), png.end()};
}

std::string manifestXml(const std::string& extra)
{
    return "<module width=\"1024\" height=\"600\" " + extra + "/>";
}

}  // namespace runtime
