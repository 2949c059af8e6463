#pragma once

#include <filesystem>
#include <random>
#include <string>

namespace zelk::bench {

// A scratch directory, in memory where the machine has one, so that saving at
// game over measures the rules rather than the disk.
class BenchDir {
public:
    BenchDir() {
        const std::filesystem::path shm = "/dev/shm";
        const auto base =
            std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path();
        path_ = base / ("zelk-bench-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(path_);
    }
    BenchDir(const BenchDir&) = delete;
    BenchDir& operator=(const BenchDir&) = delete;
    ~BenchDir() { std::filesystem::remove_all(path_); }

    [[nodiscard]] std::string file(const std::string& name) const {
        return (path_ / name).string();
    }

private:
    std::filesystem::path path_;
};

} // namespace zelk::bench
