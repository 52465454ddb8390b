/*
 * Tries three sources in turn and returns the first that answers; only the last one writes.
 * Nothing from a source means that the next is asked, while a storage error is thrown and ends the
 * search, so a kept identity that fails to read is not replaced by a new one.
 */
#include "host/services/FallbackIdentity.h"

#include <stdexcept>

#include <fmt/format.h>

namespace host {

namespace {

/// Each piece is a random fraction times 256, four times over: a number in [0, 2^32).
constexpr double PIECE_RANGE = 256.0 * 256.0 * 256.0 * 256.0;
// A generated identity stays far below this limit, at under 128 characters plus one last piece.
constexpr std::size_t MAX_KEPT_BYTES = 4096;

}  // namespace

FallbackIdentity::FallbackIdentity(runtime::AppStorage& storage, runtime::Random& random, InterfaceLister interfaces)
    : storage_(storage), random_(random), interfaces_(std::move(interfaces))
{
}

std::string FallbackIdentity::identity() const
{
    if (auto address = fromInterfaces()) {
        return *address;
    }
    if (auto identity = kept()) {
        return *identity;
    }
    return generate();
}

std::optional<std::string> FallbackIdentity::fromInterfaces() const
{
    // The lister is empty by default, and calling an empty std::function throws, so it counts as
    // no list.
    const auto listed = interfaces_ ? interfaces_() : std::nullopt;
    if (!listed) {
        return std::nullopt;
    }
    for (const auto& entry : *listed) {
        if (entry.active && !entry.hasParent) {
            // The first match decides even when its address is empty; storage is then not asked.
            return entry.hardwareAddress;
        }
    }
    return std::nullopt;
}

std::optional<std::string> FallbackIdentity::kept() const
{
    if (!storage_.exists(FILE_NAME)) {
        return std::nullopt;
    }
    const auto bytes = storage_.read(FILE_NAME, MAX_KEPT_BYTES);
    if (!bytes) {
        throw std::runtime_error(bytes.error());
    }
    std::string text(bytes->begin(), bytes->end());
    // A file of 0 to 2 bytes counts as nothing kept, and identity() goes on to generate().
    if (text.size() < SHORTEST_KEPT) {
        return std::nullopt;
    }
    return text;
}

std::string FallbackIdentity::generate() const
{
    std::string identity;
    // Pieces are added whole, so the result may overshoot: 120 characters and a piece of 17 make
    // 137.
    while (identity.size() < GENERATED_LENGTH) {
        // The shortest text that reads back as the same number, its first "." made a "-".
        std::string piece = fmt::format("{}", random_.next() * PIECE_RANGE);
        // 2147483648.5 becomes "2147483648-5"; a whole number has no point and stays as it is.
        if (const auto dot = piece.find('.'); dot != std::string::npos) {
            piece[dot] = '-';
        }
        identity += piece;
    }
    const auto* data = reinterpret_cast<const std::uint8_t*>(identity.data());
    const auto written = storage_.write(FILE_NAME, std::span<const std::uint8_t>(data, identity.size()));
    // Thrown rather than returned, so no identity is handed out that a later run could not find.
    if (!written) {
        throw std::runtime_error(written.error());
    }
    return identity;
}

}  // namespace host
