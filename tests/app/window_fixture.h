/*
 * Builds the real main window with a scripted random source and a private score file, then shows
 * it, and adds helpers for sending key events and answering modal windows. Both modal helpers rely
 * on timers that fire inside the modal window's own event loop while the call that opened it is
 * still blocked. `random` points into the ScriptedRandom that the form owns.
 */
#pragma once

#include "fakes.h"
#include "main_form.h"
#include "panel.h"
#include "screen_centring.h"
#include "temp_dir.h"
#include "tkotak.h"
#include "window_lookup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace zelk::test {

// Closes every modal window that opens while `action` runs and counts them.
inline int modalsOpenedDuring(const std::function<void()>& action) {
    int opened = 0;
    // The timer lives on the stack, so polling stops as soon as this function returns.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&opened] {
        if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            ++opened;
            // Rejecting ends the dialog's loop, so `action` continues past the call that opened
            // it.
            modal->reject();
        }
    });
    // Polls every 5 ms, but it can only fire when `action` runs an event loop, such as a dialog's.
    closer.start(5);
    action();
    return opened;
}

// The real main window with scripted pieces and a private score file.
class WindowFixture : public ::testing::Test {
protected:
    WindowFixture() {
        QApplication::setApplicationName(QStringLiteral("Zelk"));
        auto scripted = std::make_unique<ScriptedRandom>();
        // Taken before the move; it stays valid while `form`, its owner, is alive.
        random = scripted.get();
        form = std::make_unique<TMainForm>(dir.file("zelk.dat"), std::move(scripted));
        form->createSecondaryWindows();
        form->show();
    }

    void key(int qtKey, QEvent::Type type = QEvent::KeyPress, bool autoRepeat = false) {
        QKeyEvent event(type, qtKey, Qt::NoModifier, QString(), autoRepeat);
        QApplication::sendEvent(form.get(), &event);
    }

    // Answers the next modal window that opens, from inside its event loop.
    static void whenModalOpens(std::function<void(QWidget*)> answer) {
        // Runs once, from the first event loop turn after this call, which is the modal's own loop
        // when the next step opens one. A failed ASSERT returns only from this lambda.
        QTimer::singleShot(0, [answer = std::move(answer)] {
            QWidget* modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr);
            answer(modal);
        });
    }
    static void clickButton(QWidget* box, const QString& text) {
        for (auto* button : box->findChildren<QAbstractButton*>()) {
            if (button->text() == text) {
                button->click();
                return;
            }
        }
        // A missing button records a failure but lets the test go on.
        ADD_FAILURE() << "no button " << text.toStdString();
    }

    TempDir dir;
    ScriptedRandom* random = nullptr;
    std::unique_ptr<TMainForm> form;
};

} // namespace zelk::test
