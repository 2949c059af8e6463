#include "main_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace zelk {
namespace {

QAction* radioItem(QMenu* menu, QActionGroup* group, const QString& caption, bool checked) {
    QAction* action = menu->addAction(caption);
    action->setCheckable(true);
    action->setChecked(checked);
    group->addAction(action);
    return action;
}

} // namespace

MainMenu buildMainMenu(QMenuBar* bar) {
    MainMenu m;
    m.Game1 = bar->addMenu(QStringLiteral("&Game"));
    m.NewGame1 = m.Game1->addAction(QStringLiteral("&New Game"));
    m.NewGame1->setShortcut(Qt::Key_F2);
    m.Pause1 = m.Game1->addAction(QStringLiteral("&Pause"));
    m.Pause1->setShortcut(Qt::Key_F3);
    m.HighScore1 = m.Game1->addAction(QStringLiteral("&High Score"));
    m.N1 = m.Game1->addSeparator();
    m.Exit1 = m.Game1->addAction(QStringLiteral("&Exit"));

    m.Options1 = bar->addMenu(QStringLiteral("&Options"));
    m.Language1 = m.Options1->addMenu(QStringLiteral("&Language"));
    m.languageGroup = new QActionGroup(m.Language1);
    m.Indonesia1 = radioItem(m.Language1, m.languageGroup, QStringLiteral("&Indonesia"), false);
    m.English1 = radioItem(m.Language1, m.languageGroup, QStringLiteral("&English"), true);
    m.BlockSize1 = m.Options1->addMenu(QStringLiteral("&Block Size"));
    m.blockSizeGroup = new QActionGroup(m.BlockSize1);
    m.Small1 = radioItem(m.BlockSize1, m.blockSizeGroup, QStringLiteral("&Small"), false);
    m.Medium1 = radioItem(m.BlockSize1, m.blockSizeGroup, QStringLiteral("&Medium"), true);
    m.Large1 = radioItem(m.BlockSize1, m.blockSizeGroup, QStringLiteral("&Large"), false);

    m.Help1 = bar->addMenu(QStringLiteral("&Help"));
    m.Help2 = m.Help1->addAction(QStringLiteral("&Help"));
    m.About1 = m.Help1->addAction(QStringLiteral("&About"));
    return m;
}

void setMenuLanguage(const MainMenu& m, MenuLanguage language) {
    const bool id = language == MenuLanguage::Indonesian;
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
