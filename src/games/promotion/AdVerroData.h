#pragma once
/// One promoted game of one platform group, as the configuration gives it.

#include <string>

namespace games {

class AdVerroData {
public:
    struct Fields {
        std::string platform;
        bool isActive = false;
        /// May hold a line break, shown as a second line.
        std::string gameTitle;
        std::string gameType;
        /// A file name in the platform's picture folder.
        std::string gameGraphicName;
        /// A file name in the shared pictures folder.
        std::string playButtonGraphicName;
        /// A web link, a store link or a bare package id.
        std::string gameUrl;
    };

    explicit AdVerroData(Fields fields) : fields_(std::move(fields)) {}

    const std::string& platform() const { return fields_.platform; }
    bool isActive() const { return fields_.isActive; }
    void setActive(bool active) { fields_.isActive = active; }
    const std::string& gameTitle() const { return fields_.gameTitle; }
    const std::string& gameType() const { return fields_.gameType; }
    const std::string& gameGraphicName() const { return fields_.gameGraphicName; }
    const std::string& playButtonGraphicName() const { return fields_.playButtonGraphicName; }
    const std::string& gameUrl() const { return fields_.gameUrl; }

    /// The entry in one line, for the log.
    std::string toString() const;

private:
    Fields fields_;
};

}  // namespace games
