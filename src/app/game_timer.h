#pragma once

#include <QObject>
#include <QTimer>

namespace zelk {

// The gravity timer on Qt. The rules keep its state and pass on only changes,
// each of which starts the countdown afresh (QTimer's setInterval() and start()
// both do); the shell hears of switching on and off to enable the Pause item.
class GameTimer : public QObject {
    Q_OBJECT
public:
    explicit GameTimer(QObject* parent = nullptr);

    void setEnabled(bool on);
    void setInterval(int milliseconds) { timer_.setInterval(milliseconds); }
    // Milliseconds to the next tick; -1 while off.
    [[nodiscard]] int remainingTime() const { return timer_.remainingTime(); }

signals:
    void tick();
    void enabledChanged(bool on);

private:
    QTimer timer_;
};

} // namespace zelk
