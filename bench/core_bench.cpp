#include "clock_random.h"
#include "game.h"
#include "null_platform.h"
#include "score_file.h"
#include "scrambler.h"
#include "temp_dir.h"

#include <array>
#include <benchmark/benchmark.h>
#include <fstream>
#include <memory>
#include <random>

namespace zelk::bench {
namespace {

using test::TempDir;

// Hands out a fixed kind so that set-ups are exact.
class FixedKind final : public RandomSource {
public:
    explicit FixedKind(int kind) : kind_(kind) {}
    void reseed() override {}
    int draw() override { return kind_; }

private:
    int kind_;
};

struct Fixture {
    explicit Fixture(int kind) : random(kind), game(platform, random, dir.file("zelk.dat")) {
        game.tombol_resetClick();
    }
    TempDir dir{TempDir::Where::Memory};
    NullPlatform platform;
    FixedKind random;
    Game game;
};

// Games that each go on from the same position, restored a batch at a time
// with the clock paused, so that resetting costs the measurement little.
class GameBatch {
public:
    GameBatch(const Position& start, int kind) : start_(start), random_(kind) {
        for (auto& game : games_) {
            game = std::make_unique<Game>(platform_, random_, dir_.file("zelk.dat"));
        }
        restoreAll();
    }

    Game& current(benchmark::State& state) {
        if (next_ == games_.size()) {
            state.PauseTiming();
            restoreAll();
            state.ResumeTiming();
        }
        return *games_[next_];
    }
    void advance() { ++next_; }

private:
    void restoreAll() {
        for (auto& game : games_) {
            game->restore(start_);
        }
        next_ = 0;
    }

    Position start_;
    TempDir dir_{TempDir::Where::Memory};
    NullPlatform platform_;
    FixedKind random_;
    std::array<std::unique_ptr<Game>, 1000> games_;
    size_t next_ = 0;
};

void BM_MoveTick(benchmark::State& state) {
    Fixture f(5);
    GameBatch batch(f.game.position(), 5);
    for (auto _ : state) {
        Game& game = batch.current(state);
        game.Timer1Timer();
        if (game.pieceCells()[0].row >= 18) {
            batch.advance(); // the next tick would lock it
        }
    }
}
BENCHMARK(BM_MoveTick);

// A vertical bar dropped into the gap of four nearly full rows: the tick locks
// it, clears four rows and spawns the next piece.
void BM_LockTickFourRows(benchmark::State& state) {
    Fixture f(7);
    for (int r = 17; r <= 20; ++r) {
        for (int c = 1; c <= Game::cols; ++c) {
            if (c != 6) {
                f.game.placeSettledBlock(c, r, 3);
            }
        }
    }
    f.game.FormKeyDown(Key::Up);
    f.game.FormKeyDown(Key::Space);
    GameBatch batch(f.game.position(), 7);
    for (auto _ : state) {
        Game& game = batch.current(state);
        game.Timer1Timer();
        benchmark::DoNotOptimize(game.score());
        batch.advance();
    }
}
BENCHMARK(BM_LockTickFourRows);

void BM_KeySideways(benchmark::State& state) {
    Fixture f(1);
    bool left = true;
    for (auto _ : state) {
        f.game.FormKeyDown(left ? Key::Left : Key::Right);
        left = !left;
    }
}
BENCHMARK(BM_KeySideways);

void BM_RotatePieceByUpKey(benchmark::State& state) {
    Fixture f(1);
    f.game.Timer1Timer();
    for (auto _ : state) {
        f.game.FormKeyDown(Key::Up);
    }
}
BENCHMARK(BM_RotatePieceByUpKey);

void writeScoreFile(const std::string& path, size_t lines) {
    std::ofstream out(path, std::ios::binary);
    const std::string line =
        Scramble("Some Player|123456", scrambleKey, ScrambleMode::Encode) + "\r\n";
    for (size_t i = 0; i < lines; ++i) {
        out << line;
    }
}

void BM_LoadHighScores(benchmark::State& state) {
    TempDir dir{TempDir::Where::Memory};
    const std::string path = dir.file("zelk.dat");
    const auto bytes = static_cast<size_t>(state.range(0));
    writeScoreFile(path, bytes / 20);
    for (auto _ : state) {
        benchmark::DoNotOptimize(LoadHighScores(path));
    }
    state.SetLabel(bytes >= 1000000 ? "100 MB file" : "ten-line file");
}
BENCHMARK(BM_LoadHighScores)->Arg(200)->Arg(100'000'000);

// A scripted player: a few random moves and turns, then a hard drop, for every
// piece, through game after game.
void BM_HeadlessGames(benchmark::State& state) {
    TempDir dir{TempDir::Where::Memory};
    NullPlatform platform;
    SeededRandom pieces(42);
    Game game(platform, pieces, dir.file("zelk.dat"));
    std::minstd_rand moves(7);
    constexpr std::array<Key, 4> steer = {Key::Left, Key::Right, Key::Up, Key::Left};
    game.tombol_resetClick();
    for (auto _ : state) { // one piece each
        for (unsigned i = moves() % 6; i > 0; --i) {
            game.FormKeyDown(steer[moves() % steer.size()]);
        }
        game.FormKeyDown(Key::Space);
        game.Timer1Timer();
        if (game.gameOver()) {
            game.tombol_resetClick();
        }
    }
    state.counters["pieces/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessGames);

} // namespace
} // namespace zelk::bench

BENCHMARK_MAIN();
