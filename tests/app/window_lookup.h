#pragma once

// Finds the main window's parts the way Qt's own tests do: by object name.
#include "game_timer.h"
#include "panel.h"
#include "tkotak.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

namespace zelk::test {

template <class T> T* named(const QObject& root, const QString& name) {
    T* found = root.findChild<T*>(name);
    if (found == nullptr) {
        ADD_FAILURE() << "nothing named " << name.toStdString();
    }
    return found;
}

// Menu items and menus under their designed names ("NewGame1", "Game1" ...).
inline QAction* action(const QObject& root, const char* name) {
    return named<QAction>(root, QLatin1String(name));
}
inline QMenu* menu(const QObject& root, const char* name) {
    return named<QMenu>(root, QLatin1String(name));
}
// Panels under their designed names ("Panel4", "tombol_reset" ...).
inline Panel* panel(const QObject& root, const char* name) {
    return named<Panel>(root, QLatin1String(name));
}
inline ClickPanel* clickPanel(const QObject& root, const char* name) {
    return named<ClickPanel>(root, QLatin1String(name));
}
inline Tkotak* boardCell(const QObject& root, int col, int row) {
    return named<Tkotak>(root, QStringLiteral("board_%1_%2").arg(col).arg(row));
}
inline Tkotak* previewCell(const QObject& root, int col, int row) {
    return named<Tkotak>(root, QStringLiteral("preview_%1_%2").arg(col).arg(row));
}
// One gravity tick, as the timer gives it.
inline void tick(const QObject& root) {
    emit named<GameTimer>(root, QStringLiteral("Timer1"))->tick();
}

} // namespace zelk::test
