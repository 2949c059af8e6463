#include "game_timer.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace zelk::test {
namespace {

// The rules pass on only changes; each one reaching the timer starts its
// countdown afresh, as the game's timer rule asks.
TEST(GameTimer, EveryChangeStartsTheCountdownAfresh) {
    GameTimer timer;
    QSignalSpy switched(&timer, &GameTimer::enabledChanged);
    timer.setInterval(10000);
    timer.setEnabled(true);
    ASSERT_TRUE(QTest::qWaitFor([&timer] { return timer.remainingTime() <= 9950; }));
    timer.setInterval(10001);
    EXPECT_GT(timer.remainingTime(), 9950) << "a new interval";
    ASSERT_TRUE(QTest::qWaitFor([&timer] { return timer.remainingTime() <= 9950; }));
    timer.setEnabled(true);
    EXPECT_GT(timer.remainingTime(), 9950) << "switching on";
    timer.setEnabled(false);
    EXPECT_EQ(timer.remainingTime(), -1);
    EXPECT_EQ(switched.count(), 3);
}

} // namespace
} // namespace zelk::test
