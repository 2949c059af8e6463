/*
 * Builds the main window's menu tree on a menu bar, gives every menu and item its designed object
 * name, and switches nine captions between English and Indonesian. Each radio item is a checkable
 * action added to a QActionGroup, which is exclusive by default, so checking one unchecks the
 * others. Each group is parented to its submenu and lives as long as it. The returned MainMenu
 * holds plain pointers into the tree, which the menu bar owns.
 */
#include "main_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace zelk {
namespace {

// Menus and items carry their designed names as object names.
template <class T> T* named(T* object, const char* name) {
    // Returns the same object, so a creation call can be wrapped in place.
    object->setObjectName(QLatin1String(name));
    return object;
}

// Adds a checkable item with its starting check state and joins it to the group, whose triggered
// signal then reports it.
QAction* radioItem(QMenu* menu, QActionGroup* group, const QString& caption, bool checked,
                   const char* name) {
    QAction* action = named(menu->addAction(caption), name);
    action->setCheckable(true);
    action->setChecked(checked);
    group->addAction(action);
    return action;
}

} // namespace

MainMenu buildMainMenu(QMenuBar* bar) {
    MainMenu m;
    // The ampersand marks the mnemonic letter, here G for Alt+G.
    m.Game1 = named(bar->addMenu(QStringLiteral("&Game")), "Game1");
    m.NewGame1 = named(m.Game1->addAction(QStringLiteral("&New Game")), "NewGame1");
    // F2 and F3 act as shortcuts without the menu being open.
    m.NewGame1->setShortcut(Qt::Key_F2);
    m.Pause1 = named(m.Game1->addAction(QStringLiteral("&Pause")), "Pause1");
    m.Pause1->setShortcut(Qt::Key_F3);
    m.HighScore1 = named(m.Game1->addAction(QStringLiteral("&High Score")), "HighScore1");
    // A separator is an action too, so it can carry a name.
    m.N1 = named(m.Game1->addSeparator(), "N1");
    m.Exit1 = named(m.Game1->addAction(QStringLiteral("&Exit")), "Exit1");

    m.Options1 = named(bar->addMenu(QStringLiteral("&Options")), "Options1");
    m.Language1 = named(m.Options1->addMenu(QStringLiteral("&Language")), "Language1");
    // The group is parented to its submenu and is freed with it.
    m.languageGroup = new QActionGroup(m.Language1);
    m.Indonesia1 =
        radioItem(m.Language1, m.languageGroup, QStringLiteral("&Indonesia"), false, "Indonesia1");
    m.English1 =
        radioItem(m.Language1, m.languageGroup, QStringLiteral("&English"), true, "English1");
    m.BlockSize1 = named(m.Options1->addMenu(QStringLiteral("&Block Size")), "BlockSize1");
    m.blockSizeGroup = new QActionGroup(m.BlockSize1);
    m.Small1 = radioItem(m.BlockSize1, m.blockSizeGroup, QStringLiteral("&Small"), false, "Small1");
    m.Medium1 =
        radioItem(m.BlockSize1, m.blockSizeGroup, QStringLiteral("&Medium"), true, "Medium1");
    m.Large1 = radioItem(m.BlockSize1, m.blockSizeGroup, QStringLiteral("&Large"), false, "Large1");

    m.Help1 = named(bar->addMenu(QStringLiteral("&Help")), "Help1");
    m.Help2 = named(m.Help1->addAction(QStringLiteral("&Help")), "Help2");
    m.About1 = named(m.Help1->addAction(QStringLiteral("&About")), "About1");
    return m;
}

// Pause, Block Size and the radio items keep the same captions in both languages; only the nine
// set here change.
void setMenuLanguage(const MainMenu& m, MenuLanguage language) {
    const bool id = language == MenuLanguage::Indonesian;
    // Each Indonesian caption keeps a mnemonic on its first letter.
    m.Game1->setTitle(id ? QStringLiteral("&Permainan") : QStringLiteral("&Game"));
    m.NewGame1->setText(id ? QStringLiteral("&Mulai Permainan Baru") : QStringLiteral("&New Game"));
    m.HighScore1->setText(id ? QStringLiteral("&Skor Tertinggi") : QStringLiteral("&High Score"));
    m.Exit1->setText(id ? QStringLiteral("&Keluar") : QStringLiteral("&Exit"));
    m.Options1->setTitle(id ? QStringLiteral("&Pilihan") : QStringLiteral("&Options"));
    m.Language1->setTitle(id ? QStringLiteral("&Bahasa") : QStringLiteral("&Language"));
    m.Help1->setTitle(id ? QStringLiteral("&Bantuan") : QStringLiteral("&Help"));
    m.Help2->setText(id ? QStringLiteral("&Bantuan") : QStringLiteral("&Help"));
    m.About1->setText(id ? QStringLiteral("&Tentang Zelk") : QStringLiteral("&About"));
}

} // namespace zelk
