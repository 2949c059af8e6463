#include "game_timer.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace zelk::test {
namespace {

// Margins of 150 ms either way keep this independent of a busy machine.
TEST(GameTimer, SameIntervalKeepsTheCountdownAndADifferentOneRestartsIt) {
    GameTimer timer;
    QSignalSpy ticks(&timer, &GameTimer::tick);
    timer.setInterval(400);
    timer.setEnabled(true);
    QTest::qWait(250);
    timer.setInterval(400);
    timer.setEnabled(true);
    QTest::qWait(250);
    EXPECT_EQ(ticks.count(), 1) << "the first tick came 400 ms after the start";

    timer.setInterval(401);
    QTest::qWait(250);
    EXPECT_EQ(ticks.count(), 1) << "a new interval starts the countdown afresh";
}

TEST(GameTimer, ReportsEnabledChangesOnlyOnChange) {
    GameTimer timer;
    QSignalSpy changes(&timer, &GameTimer::enabledChanged);
    timer.setEnabled(false);
    timer.setEnabled(true);
    timer.setEnabled(true);
    timer.setEnabled(false);
    EXPECT_EQ(changes.count(), 2);
}

} // namespace
} // namespace zelk::test
