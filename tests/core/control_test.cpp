/*
 * Checks the game's four states through a parameterised table: each row builds a fresh game,
 * brings it to the row's starting state, fires one event and checks the resulting state, whether
 * the pause cover shows, and that the platform timer is enabled only while Running or Paused. The
 * remaining tests check several things separately: a position copied into a second game plays on
 * identically; start-up is idle and blank; the restart question is asked only during a game and
 * over a frozen, covered board; a new game after a faster level resets the interval at once but
 * the captions only on the first tick; the pause key is ignored between a hard drop and its lock;
 * and releasing Down restores the level's interval.
 */
#include "game_fixture.h"
#include "scoring.h"

namespace zelk::test {
namespace {

// The two NewGame events differ only in the answer given to the restart question; AnyKey presses
// Left, then Up.
enum class Event { NewGameYes, NewGameNo, PauseCommand, PKey, Minimise, AnyKey };

struct Transition {
    GameState from;
    Event event;
    GameState to;
    bool coverShown;
};

class Transitions : public GameFixture, public ::testing::WithParamInterface<Transition> {
protected:
    // Running and Paused leave row 20 full except column 5, so that row cannot be cleared. Over
    // fills row 4 except column 1 and then ticks once; the ASSERT in the test confirms that this
    // ends the game.
    void reach(GameState state) {
        switch (state) {
        case GameState::Idle:
            return;
        case GameState::Running:
            startGame(2, 3);
            fillRow(20, {5});
            return;
        case GameState::Paused:
            startGame(2, 3);
            fillRow(20, {5});
            game->Pause1Click();
            return;
        case GameState::Over:
            platform.nameToType = ""; // the result is entered with Cancel
            startGame(5, 5);
            fillRow(20, {5});
            fillRow(4, {1});
            game->Timer1Timer();
            return;
        }
    }
    void fire(Event event) {
        switch (event) {
        case Event::NewGameYes:
        case Event::NewGameNo:
            // The answer is set before the click because the question, when asked, reads it during
            // the click.
            platform.confirmAnswer = event == Event::NewGameYes;
            game->tombol_resetClick();
            return;
        case Event::PauseCommand:
            game->Pause1Click();
            return;
        case Event::PKey:
            press(Key::P);
            return;
        case Event::Minimise:
            game->ApplicationEvents1Minimize();
            return;
        case Event::AnyKey:
            press(Key::Left);
            press(Key::Up);
            return;
        }
    }
};

TEST_P(Transitions, FollowTheStateTable) {
    const Transition t = GetParam();
    reach(t.from);
    ASSERT_EQ(game->state(), t.from);
    const Position before = game->position();
    const bool coverBefore = game->pauseCoverShown();
    fire(t.event);
    // The position is compared only for rows that change neither state nor cover. NewGameYes from
    // Running to Running is left out because it starts a new game while the state stays the same.
    if (t.from == t.to && t.coverShown == coverBefore && t.event != Event::NewGameYes) {
        EXPECT_EQ(game->position(), before) << "an event that changes nothing";
    }
    EXPECT_EQ(game->state(), t.to);
    EXPECT_EQ(game->pauseCoverShown(), t.coverShown);
    EXPECT_EQ(platform.enabled, t.to == GameState::Running || t.to == GameState::Paused);
    // NewGameNo still gives a new game from Idle or Over, where no question is asked, so the
    // answer is never read.
    const bool newGame =
        t.to == GameState::Running && (t.event == Event::NewGameYes || t.event == Event::NewGameNo);
    if (newGame) {
        // The row 20 that reach() filled must be gone: only the new piece's cells remain on the
        // board.
        EXPECT_EQ(shownCells(game->board()), pieceCells()) << "only the new piece, bottom row too";
    }
}

using S = GameState;
using E = Event;
// Minimise from Over keeps the state but shows the cover; from Idle it does nothing.
INSTANTIATE_TEST_SUITE_P(Table, Transitions,
                         ::testing::Values(Transition{S::Idle, E::NewGameNo, S::Running, false},
                                           Transition{S::Idle, E::PauseCommand, S::Idle, false},
                                           Transition{S::Idle, E::PKey, S::Idle, false},
                                           Transition{S::Idle, E::Minimise, S::Idle, false},
                                           Transition{S::Idle, E::AnyKey, S::Idle, false},
                                           Transition{S::Running, E::PauseCommand, S::Paused, true},
                                           Transition{S::Running, E::PKey, S::Paused, true},
                                           Transition{S::Running, E::Minimise, S::Paused, true},
                                           Transition{S::Running, E::NewGameYes, S::Running, false},
                                           Transition{S::Running, E::NewGameNo, S::Paused, true},
                                           Transition{S::Paused, E::PauseCommand, S::Running,
                                                      false},
                                           Transition{S::Paused, E::PKey, S::Running, false},
                                           Transition{S::Paused, E::NewGameYes, S::Running, false},
                                           Transition{S::Paused, E::NewGameNo, S::Paused, true},
                                           Transition{S::Paused, E::Minimise, S::Paused, true},
                                           Transition{S::Over, E::NewGameNo, S::Running, false},
                                           Transition{S::Over, E::PauseCommand, S::Over, false},
                                           Transition{S::Over, E::PKey, S::Over, false},
                                           Transition{S::Over, E::AnyKey, S::Over, false},
                                           Transition{S::Over, E::Minimise, S::Over, true}));

// What benchmarks rely on: a copied position plays on in another game as in its
// own, and the other game's timer is told the state it took over.
TEST_F(GameFixture, RestoredPositionPlaysOnAsInTheGameItCameFrom) {
    startGame(2, 6);
    // Holding Down sets the fast interval, which the restored game must take over as well.
    press(Key::Down); // the fast interval, held
    press(Key::Left);
    game->Timer1Timer();

    FakePlatform otherPlatform;
    ScriptedRandom otherRandom;
    Game other(otherPlatform, otherRandom, dir.file("other.dat"));
    other.restore(game->position());
    EXPECT_EQ(other.position(), game->position());
    EXPECT_TRUE(otherPlatform.enabled);
    // The other game's platform is told the copied interval at restore time.
    EXPECT_EQ(otherPlatform.interval, game->timerInterval());
    EXPECT_EQ(other.state(), GameState::Running);

    // Both games are given kind 3 for the spawn after the lock, so their positions stay equal.
    queueNext(3);
    otherRandom.script = {3};
    // Both games get the same rotate, hard drop, locking tick and Down release; after the release,
    // both platforms must be back on the same level interval.
    for (Game* g : {game.get(), &other}) {
        g->FormKeyDown(Key::Up);
        g->FormKeyDown(Key::Space);
        g->Timer1Timer();
        g->FormKeyUp(Key::Down);
    }
    EXPECT_EQ(other.position(), game->position());
    EXPECT_EQ(otherPlatform.interval, platform.interval);
}

TEST_F(GameFixture, StartUpIsIdleWithNothingDrawn) {
    EXPECT_EQ(game->state(), GameState::Idle);
    // Idle counts as paused, yet it shows no pause cover and the timer is disabled.
    EXPECT_TRUE(game->paused());
    EXPECT_FALSE(game->pauseCoverShown());
    EXPECT_FALSE(platform.enabled);
    EXPECT_FALSE(game->Game1Click());
    EXPECT_EQ(game->levelCaption(), "LEVEL 1");
    EXPECT_EQ(game->scoreCaption(), "0");
    EXPECT_TRUE(shownCells(game->board()).empty());
    EXPECT_TRUE(shownCells(game->preview()).empty());
    // The preview cell already holds picture 1 although nothing is shown.
    EXPECT_EQ(game->preview().at(1, 1).picture, 1);
}

// The first game does not set the interval (the first lock does): the one
// told at start-up is what its first piece falls at.
TEST_F(GameFixture, TheFirstGamesFirstPieceFallsAtTheStartUpInterval) {
    EXPECT_EQ(platform.interval, firstLevelInterval);
    startGame(1, 2);
    EXPECT_TRUE(platform.enabled);
    EXPECT_EQ(platform.interval, firstLevelInterval);
    EXPECT_EQ(game->timerInterval(), firstLevelInterval);
}

TEST_F(GameFixture, RestartQuestionIsOnlyAskedDuringAGame) {
    // Starting from Idle asks nothing; the question appears only once a game is running.
    startGame(2, 3);
    EXPECT_TRUE(platform.questions.empty());
    EXPECT_TRUE(game->Game1Click());
    platform.confirmAnswer = false;
    game->tombol_resetClick();
    EXPECT_EQ(platform.questions, std::vector<std::string>{"restart current game?"});
    // Answering No leaves the game paused rather than resuming it.
    EXPECT_TRUE(game->paused());
}

// While the question is open the game is paused under its cover: the ticks
// that keep coming move nothing.
TEST_F(GameFixture, RestartQuestionIsAskedOverAPausedCoveredBoard) {
    // Runs once from a running game and once from a paused one; in both cases the question must
    // find the game paused and covered.
    for (const bool running : {true, false}) {
        platform.confirmAnswer = true;
        startGame(2, 3);
        ASSERT_EQ(game->state(), GameState::Running);
        if (!running) {
            game->Pause1Click();
        }
        bool checked = false;
        platform.onConfirm = [&] {
            EXPECT_EQ(game->state(), GameState::Paused);
            EXPECT_TRUE(game->pauseCoverShown());
            const Position asked = game->position();
            ticks(3);
            EXPECT_EQ(game->position(), asked) << "the game went on under the question";
            checked = true;
        };
        platform.confirmAnswer = false;
        game->tombol_resetClick();
        EXPECT_TRUE(checked);
        // Cleared so that the hook does not fire on the next confirm.
        platform.onConfirm = nullptr;
    }
}

TEST_F(GameFixture, NewGameAfterAFastLevelStartsAtLevelOneWithOldCaptionsUntilTheFirstTick) {
    platform.nameToType = "Fast";
    startGame(7, 7);
    // About 130 points a lock, so the loop ends just past 5000 with the game at level 2.
    clearRowsUntilScoreAbove(5000);
    ASSERT_EQ(game->level(), 2);
    while (!game->gameOver()) {
        queueNext(5);
        dropAndLock();
    }
    // 800 is the level 2 interval set by the last lock; the new game must switch to level 1's 900
    // at once.
    ASSERT_EQ(platform.interval, 800);
    const std::string finalScore = game->scoreCaption();
    random.script = {2, 2};
    game->tombol_resetClick();
    EXPECT_TRUE(platform.questions.empty());
    EXPECT_EQ(game->level(), 1);
    EXPECT_EQ(platform.interval, 900);
    // The captions still show the old game until the first tick below updates them.
    EXPECT_EQ(game->levelCaption(), "LEVEL 2");
    EXPECT_EQ(game->scoreCaption(), finalScore);
    game->Timer1Timer();
    EXPECT_EQ(game->levelCaption(), "LEVEL 1");
    EXPECT_EQ(game->scoreCaption(), "0");
}

TEST_F(GameFixture, MinimisingAnEndedGameCoversTheBoardUntilTheNextGame) {
    platform.nameToType = "";
    startGame(5, 5);
    fillRow(4, {1});
    game->Timer1Timer();
    game->ApplicationEvents1Minimize();
    EXPECT_TRUE(game->pauseCoverShown());
    // A second minimise leaves the cover shown: it does not toggle.
    game->ApplicationEvents1Minimize();
    EXPECT_TRUE(game->pauseCoverShown());
    game->tombol_resetClick();
    EXPECT_FALSE(game->pauseCoverShown());
    EXPECT_EQ(game->state(), GameState::Running);
}

TEST_F(GameFixture, AfterAHardDropPauseKeyIsIgnoredUntilTheLock) {
    startGame(5, 5);
    press(Key::Space);
    // F3 pauses even after a hard drop, while the P key below must not resume.
    game->Pause1Click(); // F3 still works
    press(Key::P);
    EXPECT_TRUE(game->paused());
    // This tick happens while paused, so nothing locks and one piece has spawned so far.
    game->Timer1Timer();
    EXPECT_EQ(game->piecesSpawned(), 1);
    game->Pause1Click();
    // F3 resumes, this tick locks the dropped piece, and the second piece spawns.
    game->Timer1Timer();
    EXPECT_EQ(game->piecesSpawned(), 2);
}

// Down can only be held during a game; its release restores the level's
// interval whether or not the game was paused since.
TEST_F(GameFixture, ReleasingDownRestoresTheIntervalRunningOrPaused) {
    for (const bool pauseFirst : {false, true}) {
        random.script = {5, 5};
        // A confirmed restart gives the second pass a fresh game even though the first pass left
        // one running.
        platform.confirmAnswer = true;
        game->tombol_resetClick();
        press(Key::Down);
        // 32 is the held-Down interval; releasing Down must bring back level 1's 900.
        ASSERT_EQ(platform.interval, 32);
        if (pauseFirst) {
            game->Pause1Click();
        }
        game->FormKeyUp(Key::Down);
        EXPECT_EQ(platform.interval, 900) << (pauseFirst ? "paused" : "running");
        EXPECT_EQ(game->state(), pauseFirst ? GameState::Paused : GameState::Running);
    }
}

} // namespace
} // namespace zelk::test
