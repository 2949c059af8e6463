#include "game_timer.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace zelk::test {
namespace {

TEST(GameTimer, SameValueKeepsTheCountdownAndADifferentOneRestartsIt) {
    GameTimer timer;
    timer.setInterval(10000);
    timer.setEnabled(true);
    QTest::qWait(100);
    const int left = timer.remainingTime();
    ASSERT_LE(left, 9950);
    timer.setInterval(10000);
    timer.setEnabled(true);
    EXPECT_LE(timer.remainingTime(), left) << "the same value changes nothing";

    timer.setInterval(10001);
    EXPECT_GT(timer.remainingTime(), 9950) << "a new interval starts the countdown afresh";
    timer.setEnabled(false);
    EXPECT_EQ(timer.remainingTime(), -1);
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
