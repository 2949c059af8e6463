#include "game_timer.h"

namespace zelk {

GameTimer::GameTimer(QObject* parent) : QObject(parent) {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(interval_);
    connect(&timer_, &QTimer::timeout, this, &GameTimer::tick);
}

void GameTimer::setEnabled(bool on) {
    if (on == enabled_) {
        return;
    }
    enabled_ = on;
    if (on) {
        timer_.start();
    } else {
        timer_.stop();
    }
    emit enabledChanged(on);
}

void GameTimer::setInterval(int milliseconds) {
    if (milliseconds == interval_) {
        return;
    }
    interval_ = milliseconds;
    timer_.setInterval(milliseconds); // restarts a running countdown
}

} // namespace zelk
