#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace zelk::test {

// A private directory removed with everything in it when it goes. Benchmarks
// ask for one in memory where the machine has one, so that saving at game over
// measures the rules rather than the disk.
class TempDir {
public:
    enum class Where { Disk, Memory };

    explicit TempDir(Where where = Where::Disk) {
        const std::filesystem::path shm = "/dev/shm";
        const auto base = where == Where::Memory && std::filesystem::is_directory(shm)
                              ? shm
                              : std::filesystem::temp_directory_path();
        path_ = base / ("zelk-test-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(path_);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir() {
        std::error_code ec;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(path_, ec);
    }

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }
    [[nodiscard]] std::string file(const std::string& name) const {
        return (path_ / name).string();
    }

    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream(path_ / name, std::ios::binary) << bytes;
    }
    [[nodiscard]] std::string read(const std::string& name) const {
        std::ifstream in(path_ / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    std::filesystem::path path_;
};

} // namespace zelk::test
