/*
 * Answers HTTP on a thread of its own, while the test thread drives everything else by polling.
 * Served bytes and request counts cross between the two under one mutex, and the probe's answer is
 * an atomic. A test first puts files in with serve() and pack(), then calls make() for the
 * promotion, then calls turnUntil(), the one place here that moves the clock, polls the network
 * and delivers file reads. Without that call no load or probe gets its result.
 */
#pragma once
/// The promotion's world for its tests: a loopback promotion server that serves what a test puts in it (and
/// answers a connectivity probe as told), a package folder, the network, a picture queue over both, a browser
/// that records what it opens, and what was logged. It turns the network like the run loop does.

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "games/promotion/AdVerro.h"
#include "runtime/modules/ImageQueue.h"
#include "runtime/net/Connectivity.h"
#include "runtime/net/Network.h"
#include "runtime/net/RecordingLinkOpener.h"
#include "runtime/render/Image.h"
#include "runtime/storage/FileFolder.h"
#include "runtime/storage/FileReader.h"
#include "runtime/storage/TestFiles.h"
#include "runtime/time/Clock.h"

namespace games::testing {

// The encoded bytes are copied into a string because the server's map and the file writer both
// take strings.
inline std::string pngBytes(int width, int height, runtime::Rgba fill = {200, 40, 40, 255})
{
    const auto bytes = runtime::encodePng(runtime::Image(width, height, fill));
    return {bytes.begin(), bytes.end()};
}

/// One promoted game of a configuration, shown, with a picture of its own name.
inline nlohmann::json entry(const std::string& name, const std::string& url, int active = 0)
{
    // One name yields all the others: `game0` has the picture game0.png and the id
    // com.example.game0.
    return {{"active", active},
            {"gameTitle", name},
            {"gameType", "hidden object"},
            {"gameGraphicName", name + ".png"},
            {"playButtonGraphicName", "play_now_button.png"},
            {"gameUrl", url},
            {"appId", "com.example." + name}};
}

// Wraps the games in a list of one platform group, the shape that picturesOf() and servePackaged()
// walk. The array is spelled out so that a single group still makes a list, however the braces
// would be read.
inline nlohmann::json configuration(const std::string& platform, const std::vector<nlohmann::json>& ads, int active = 0)
{
    return {{"adVerro", nlohmann::json::array({{{"platform", platform}, {"active", active}, {"ads", ads}}})}};
}

// ONLINE and OFFLINE give the monitor a starting state and no probe address; PROBED lets
// setOnline() change the state during a test.
enum class Connection { ONLINE, OFFLINE, PROBED };

class PromotionServer {
public:
    static constexpr const char* APP_ID = "com.example.self";

    /// With `packageRoot`, the promotion reads that package (the app's own) instead of a fresh one.
    explicit PromotionServer(std::optional<std::filesystem::path> packageRoot = std::nullopt)
        : packageRoot_(packageRoot ? *packageRoot : package_.path())
    {
        // The key is whatever follows /AdVerro/, such as Resources/arrow_left.png. This handler
        // runs on the serving thread, hence the lock.
        server_.Get(R"(/AdVerro/(.*))", [this](const httplib::Request& request, httplib::Response& reply) {
            const std::string path = request.matches[1];
            const std::lock_guard lock(mutex_);
            // Counted before the lookup, so asked() includes requests that end in a 404.
            ++asked_[path];
            const auto found = served_.find(path);
            if (found == served_.end()) {
                reply.status = 404;
                return;
            }
            reply.set_content(found->second, "application/octet-stream");
        });
        server_.Get("/probe",
                    [this](const httplib::Request&, httplib::Response& reply) { reply.status = online_ ? 200 : 503; });
        // The system picks a free port, so servers can exist side by side. Binding comes before
        // the thread starts, because base() and probeUrl() need the number.
        port_ = server_.bind_to_any_port("127.0.0.1");
        serving_ = std::thread([this] { server_.listen_after_bind(); });
        // Waiting for the running state means that a stop() soon afterwards finds a server to end,
        // and join() returns.
        while (!server_.is_running()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        putShared([this](const std::string& path, const std::string& bytes) { serve(path, bytes); });
        // The shared pictures are packed only into the fresh folder; a package passed in brings
        // its own.
        if (!packageRoot) {
            putShared([this](const std::string& path, const std::string& bytes) { pack(path, bytes); });
        }
    }

    ~PromotionServer()
    {
        // The order counts: the promotion refers to the picture queue and the HTTP client, and the
        // queue refers to that client, so users go before what they use. Plain member destruction
        // would end `adVerro` last, since it is declared first. The thread must be joined before
        // its own destructor runs, or the process terminates.
        adVerro.reset();
        images_.reset();
        network_.reset();
        server_.stop();
        serving_.join();
    }

    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_) + "/AdVerro/"; }

    void serve(const std::string& path, const std::string& bytes)
    {
        const std::lock_guard lock(mutex_);
        served_[path] = bytes;
    }
    void pack(const std::string& path, const std::string& bytes)
    {
        // Always writes into the temporary folder, even when `packageRoot_` names another, so the
        // app's package is never changed.
        const auto file = package_.path() / "adVerro" / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }
    /// The pictures of `ads` of `platform`, on the server and in the package.
    void picturesOf(const std::string& platform, const nlohmann::json& config)
    {
        for (const auto& group : config["adVerro"]) {
            for (const auto& ad : group["ads"]) {
                const std::string path = platform + "/" + ad["gameGraphicName"].get<std::string>();
                // The two copies differ in colour, red from the server and blue from the package,
                // so a drawn picture tells which source it came from.
                serve(path, pngBytes(328, 328));
                pack(path, pngBytes(328, 328, {40, 40, 200, 255}));
            }
        }
    }
    /// Serves the package's own promotion pictures of `config` (and its shared ones) from the server.
    void servePackaged(const std::filesystem::path& packageRoot, const nlohmann::json& config)
    {
        // A file that cannot be opened reads as an empty string, and its path is then answered
        // with an empty body instead of a 404.
        auto read = [](const std::filesystem::path& file) {
            std::ifstream in(file, std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(in), {});
        };
        for (const char* shared : {"arrow_left.png", "arrow_right.png", "play_now_button.png"}) {
            serve(std::string("Resources/") + shared, read(packageRoot / "adVerro/Resources" / shared));
        }
        for (const auto& group : config["adVerro"]) {
            // The folder comes from each group here, whereas picturesOf() puts all groups under
            // the platform it is given.
            const std::string platform = group["platform"];
            for (const auto& ad : group["ads"]) {
                const std::string name = ad["gameGraphicName"];
                serve(platform + "/" + name, read(packageRoot / "adVerro" / platform / name));
            }
        }
    }
    int asked(const std::string& path)
    {
        const std::lock_guard lock(mutex_);
        // Indexing the map adds a zero for a path never requested, so the answer is 0, and the
        // method cannot be const.
        return asked_[path];
    }

    /// The promotion, made as a game makes it. Probed, it is online while the probe says so.
    runtime::Ref<AdVerro> make(Connection connection, std::string appId = APP_ID)
    {
        runtime::Ref<runtime::Connectivity> monitor;
        if (connection == Connection::PROBED) {
            // The interval of 1 ms matches the step by which turnUntil() moves the clock, so a
            // change by setOnline() is noticed within a few turns.
            monitor = runtime::make<runtime::Connectivity>(
                *network_, clock, runtime::ConnectivityOptions{.probeUrl = probeUrl(), .intervalMs = 1});
        } else {
            const auto now =
                connection == Connection::ONLINE ? runtime::Availability::Online : runtime::Availability::Offline;
            monitor =
                runtime::make<runtime::Connectivity>(*network_, clock, runtime::ConnectivityOptions{.initially = now});
        }
        adVerro = runtime::make<AdVerro>(
            PromotionServices{.http = network_->http(),
                              .images = *images_,
                              .package = package,
                              .connectivity = monitor,
                              .serverUrl = base(),
                              .appId = std::move(appId),
                              .browser = &browser,
                              .log = [this](std::string_view line) { logged.emplace_back(line); }});
        return adVerro;
    }

    /// What the probe answers from now on.
    void setOnline(bool online) { online_ = online; }

    /// Turns the network, and `also` (the game's frames), until `done` holds or two seconds have passed.
    bool turnUntil(const std::function<bool()>& done, const std::function<void()>& also = {})
    {
        // The limit uses real time because the replies come from a real thread, while `clock`
        // moves by 1 ms a turn for the code under test. A condition that already holds returns at
        // once without polling.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (!done() && std::chrono::steady_clock::now() < giveUp) {
            clock.advance(1);
            network_->poll();
            files.deliver();
            if (also) {
                also();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Asked once more, so that a condition met in the very last turn still counts.
        return done();
    }

    bool told(const std::string& part) const
    {
        for (const auto& line : logged) {
            if (line.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    runtime::ImageQueue& images() { return *images_; }
    runtime::HttpClient& http() { return network_->http(); }

    runtime::ManualClock clock;
    runtime::RecordingLinkOpener browser;
    std::vector<std::string> logged;
    runtime::Ref<AdVerro> adVerro;

private:
    std::string probeUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/probe"; }
    static void putShared(const std::function<void(const std::string&, const std::string&)>& put)
    {
        put("Resources/arrow_left.png", pngBytes(60, 120));
        put("Resources/arrow_right.png", pngBytes(60, 120));
        put("Resources/play_now_button.png", pngBytes(240, 72));
    }

    // Members are initialised in the order they are declared, whatever the constructor lists
    // first. `packageRoot_` may take its path from `package_`, and `package` and `images_` are
    // built from `packageRoot_`, so these must stay in this order, even though that splits the
    // public part in two.
    runtime::TempFolder package_;
    std::filesystem::path packageRoot_;

public:
    runtime::FileFolder package{packageRoot_};

private:
    httplib::Server server_;
    std::thread serving_;
    int port_ = 0;
    // Written by the test and read by the probe's handler on the serving thread.
    std::atomic<bool> online_{true};
    std::mutex mutex_;
    std::map<std::string, std::string> served_;
    std::map<std::string, int> asked_;
    std::unique_ptr<runtime::Network> network_ = std::make_unique<runtime::Network>();
    runtime::FileReader files;
    std::unique_ptr<runtime::ImageQueue> images_ =
        std::make_unique<runtime::ImageQueue>(network_->http(), files, runtime::PackagedFiles(packageRoot_), 4);
};

}  // namespace games::testing
