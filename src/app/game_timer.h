#pragma once

#include <QObject>
#include <QTimer>

namespace zelk {

// The gravity timer. A different interval or enabled value restarts the
// countdown; the same value changes nothing. QTimer restarts on every
// setInterval() or start(), so this keeps its own copy and only touches the
// QTimer on a real change.
class GameTimer : public QObject {
    Q_OBJECT
public:
    explicit GameTimer(QObject* parent = nullptr);

    [[nodiscard]] bool enabled() const { return enabled_; }
    [[nodiscard]] int interval() const { return interval_; }
    // Milliseconds to the next tick; -1 while off.
    [[nodiscard]] int remainingTime() const { return timer_.remainingTime(); }
    void setEnabled(bool on);
    void setInterval(int milliseconds);

signals:
    void tick();
    void enabledChanged(bool on);

private:
    QTimer timer_;
    bool enabled_ = false;
    int interval_ = 900;
};

} // namespace zelk
