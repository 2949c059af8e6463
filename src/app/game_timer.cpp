/*
 * Wraps a precise QTimer, passes its timeouts on as tick(), and reports each switch on or off.
 */
#include "game_timer.h"

namespace zelk {

GameTimer::GameTimer(QObject* parent) : QObject(parent) {
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &GameTimer::tick);
}

void GameTimer::setEnabled(bool on) {
    if (on) {
        timer_.start();
    } else {
        timer_.stop();
    }
    emit enabledChanged(on);
}

} // namespace zelk
