#pragma once

class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;
class QObject;

namespace zelk {

// The menu tree of the main window, under the designed names.
struct MainMenu {
    QMenu* Game1 = nullptr;
    QAction* NewGame1 = nullptr;
    QAction* Pause1 = nullptr;
    QAction* HighScore1 = nullptr;
    QAction* N1 = nullptr;
    QAction* Exit1 = nullptr;
    QMenu* Options1 = nullptr;
    QMenu* Language1 = nullptr;
    QAction* Indonesia1 = nullptr;
    QAction* English1 = nullptr;
    QMenu* BlockSize1 = nullptr;
    QAction* Small1 = nullptr;
    QAction* Medium1 = nullptr;
    QAction* Large1 = nullptr;
    QMenu* Help1 = nullptr;
    QAction* Help2 = nullptr;
    QAction* About1 = nullptr;
    QActionGroup* languageGroup = nullptr;
    QActionGroup* blockSizeGroup = nullptr;
};

// Builds the designed tree, English captions, Medium and English checked.
MainMenu buildMainMenu(QMenuBar* bar);

enum class MenuLanguage { Indonesian, English };

// Sets the nine captions that follow the language, in their designed order.
void setMenuLanguage(const MainMenu& menu, MenuLanguage language);

} // namespace zelk
