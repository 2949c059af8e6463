#pragma once

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/resource.h>

namespace zelk::bench {

// Start-up probe: on the window's first paint, prints the time since
// ZELK_START_NS (set by the script just before it starts the program) and the
// resident memory, then optionally the CPU used and the event loop's wake-ups
// while idle for a second, and quits.
class FirstShowReport : public QObject {
public:
    explicit FirstShowReport(QWidget* window) { window->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !reported_) {
            reported_ = true;
            QTimer::singleShot(0, this, [this] { report(); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static long long nowNs() {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    }
    static long residentKb() {
        std::ifstream status("/proc/self/status");
        std::string key;
        long value = 0;
        while (status >> key) {
            if (key == "VmRSS:") {
                status >> value;
                return value;
            }
            status.ignore(4096, '\n');
        }
        return 0;
    }
    static double cpuMs() {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
               (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    }

    void report() {
        const char* start = std::getenv("ZELK_START_NS");
        const double shownMs = start != nullptr ? (nowNs() - std::atoll(start)) / 1e6 : 0.0;
        std::printf("shown_ms %.2f\nrss_kb %ld\n", shownMs, residentKb());
        std::fflush(stdout);
        if (std::getenv("ZELK_IDLE_CHECK") == nullptr) {
            QCoreApplication::quit();
            return;
        }
        // CPU time moves by a clock tick either way; wake-ups of the event
        // loop are exact. The one that ends the second is not counted.
        const double before = cpuMs();
        auto* dispatcher = QAbstractEventDispatcher::instance();
        connect(dispatcher, &QAbstractEventDispatcher::awake, this, [this] { ++wakeUps_; });
        QTimer::singleShot(1000, this, [this, before] {
            std::printf("idle_cpu_ms %.2f\nidle_wake_ups %d\n", cpuMs() - before, wakeUps_ - 1);
            QCoreApplication::quit();
        });
    }

    bool reported_ = false;
    int wakeUps_ = 0;
};

} // namespace zelk::bench
