#pragma once

#include "game.h"
#include "game_timer.h"
#include "key_relay.h"
#include "main_menu.h"
#include "qt_platform.h"
#include "tile_pictures.h"

#include <QMainWindow>

#include <array>
#include <memory>
#include <string>

namespace zelk {

class ClickPanel;
class Panel;
class RandomSource;
class TAboutForm;
class THelpForm;
class ThighscoreForm;
class Tkotak;

// The main window: the board, the preview, the displays, the click panels and the
// menus. It forwards every event to the game and then draws the game's state.
class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    TMainForm(std::string scoreFilePath, std::unique_ptr<RandomSource> random);
    ~TMainForm() override;

    // The secondary windows, created hidden after the main window.
    void createSecondaryWindows();

    // The rules behind the window, for reading.
    [[nodiscard]] const Game& game() const { return *game_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Handlers, under the designed names.
    void tombol_resetClick();
    void Pause1Click();
    void Game1Click();
    void tombol_high_scoreClick();
    void tombol_aboutClick();
    void Help2Click();
    void Exit1Click();
    void ganti_blocksize(QAction* sender);
    void Indonesia1Click(QAction* sender);
    void Timer1Timer();

    // A board cell's widget is made when a block first reaches the cell: the
    // board starts empty, and two hundred hidden widgets would slow the start.
    void showBoardCell(int col, int row, const Cell& cell);
    void buildPanels();
    void connectMenu();
    void applyBlockGeometry(int size);
    void placeBoardCells();
    void syncView();

    TilePictures pictures_;
    GameTimer Timer1;
    QtPlatform platform_;
    std::unique_ptr<RandomSource> random_;
    MainMenu menu_;
    std::unique_ptr<Game> game_;
    std::array<Tkotak*, Game::cols * Game::rows> board_{}; // null until first shown
    std::array<Tkotak*, Game::previewCols * Game::previewRows> preview_{};
    KeyRelay keys_;
    Panel* Panel1 = nullptr;
    Panel* Panel_pause = nullptr;
    Panel* Panel2 = nullptr;
    Panel* Panel3 = nullptr;
    Panel* Panel4 = nullptr;
    ClickPanel* tombol_high_score = nullptr;
    ClickPanel* tombol_about = nullptr;
    ClickPanel* tombol_reset = nullptr;
    Panel* Label8 = nullptr;
    int blockSize_ = 0;
    ThighscoreForm* highscoreForm_ = nullptr;
    TAboutForm* aboutForm_ = nullptr;
    THelpForm* helpForm_ = nullptr;
    QWindow* watchedWindow_ = nullptr; // whose minimise pauses the game
};

} // namespace zelk
