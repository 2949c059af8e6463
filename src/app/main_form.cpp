/*
 * Builds the main window's panels, menus and cell grids, and forwards every timer tick, key, click
 * and menu command to the Game. After each one it redraws the board, preview, captions and pause
 * cover from the game's state in syncView, which platform_ can also trigger. Board cell widgets
 * are made lazily as blocks first appear and re-placed when the block size changes; preview cells
 * are made once in the constructor. The constructor must apply the geometry before making the Game
 * and make the Game before the first syncView. Secondary windows are created afterwards through
 * createSecondaryWindows, and the about and help commands do nothing until then.
 */
#include "main_form.h"

#include <QApplication>

#include "about_form.h"
#include "block_geometry.h"
#include "design_font.h"
#include "help_form.h"
#include "highscore_form.h"
#include "latin1.h"
#include "menu_bar_style.h"
#include "panel.h"
#include "random_source.h"
#include "tkotak.h"

#include <QActionGroup>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QWindow>

namespace zelk {
namespace {

// The pause cover's background colour.
constexpr QColor silver{0xC0, 0xC0, 0xC0};
// Width in pixels of every panel in the right-hand column.
constexpr int columnWidth = 97;

// "board_3_2" for column 3, row 2: how tests and tools find a cell.
QString cellName(QLatin1String grid, int col, int row) {
    return grid + u'_' + QString::number(col) + u'_' + QString::number(row);
}

// Both grids are stored row by row.
size_t gridIndex(int col, int row, int cols) {
    // Columns and rows count from 1; for column 3, row 2 of a grid 10 columns wide this gives (2 -
    // 1) * 10 + (3 - 1) = 12.
    return static_cast<size_t>((row - 1) * cols + (col - 1));
}

} // namespace

// Members are initialised in declaration order (pictures_, Timer1, platform_, random_, menu_,
// game_, the grids, keys_), so platform_ gets an already built Timer1. The platform and key
// callbacks dereference game_, which is only set later in the body; they run only once events
// arrive.
TMainForm::TMainForm(std::string scoreFilePath, std::unique_ptr<RandomSource> random)
    : Timer1(this), platform_(Timer1, this, [this] { syncView(); }), random_(std::move(random)),
      keys_(
          [this](Key key) {
              game_->FormKeyDown(key);
              syncView();
          },
          [this](Key key) {
              game_->FormKeyUp(key);
              syncView();
          },
          this) {
    setWindowTitle(QStringLiteral("Zelk - Classic Plomex Game"));
    Timer1.setObjectName(QStringLiteral("Timer1"));
    // A fixed-size window with minimise and close buttons; the customised hints leave out
    // maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFont(sansSerif(11));
    // The window takes the keyboard focus itself, since its panels and menu bar refuse it, so key
    // events reach keyPressEvent.
    setFocusPolicy(Qt::StrongFocus);

    menu_ = buildMainMenu(menuBar());
    menuBar()->setFocusPolicy(Qt::NoFocus);
    auto* menuBarStyle = new MenuBarStyle; // wraps the application's style
    // Parenting the style to the menu bar frees it with the bar, because setStyle does not take
    // ownership.
    menuBarStyle->setParent(menuBar());
    menuBar()->setStyle(menuBarStyle);
    // The panels must exist before applyBlockGeometry, which resizes and moves them.
    buildPanels();
    connectMenu();

    // The start-up order: geometry, rules (level interval, score file, cells, Idle).
    applyBlockGeometry(startBlockSize);
    // The game holds platform_ and random_ by reference; both are declared before game_, so they
    // are destroyed after it.
    game_ = std::make_unique<Game>(platform_, *random_, std::move(scoreFilePath));
    // Every preview cell gets its widget up front, unlike the board, so preview_ never holds null
    // after this loop.
    for (int r = 1; r <= Game::previewRows; ++r) {
        for (int c = 1; c <= Game::previewCols; ++c) {
            auto* cell = new Tkotak(pictures_, Panel2);
            cell->setObjectName(cellName(QLatin1String("preview"), c, r));
            cell->setGeometry(BlockGeometry::previewCell(c, r));
            preview_[gridIndex(c, r, Game::previewCols)] = cell;
        }
    }
    // Pause1 follows the timer's enabled state, set once now and then on every change.
    connect(&Timer1, &GameTimer::tick, this, &TMainForm::Timer1Timer);
    connect(&Timer1, &GameTimer::enabledChanged, menu_.Pause1, &QAction::setEnabled);
    menu_.Pause1->setEnabled(game_->timerEnabled());
    // The first draw shows the game's starting state.
    syncView();
}

TMainForm::~TMainForm() = default;

void TMainForm::buildPanels() {
    // A plain central widget holds every panel at a fixed position; no layout is used.
    auto* client = new QWidget(this);
    client->setFocusPolicy(Qt::NoFocus);
    setCentralWidget(client);

    // Panel1 holds the board cells; its size comes from applyBlockGeometry.
    Panel1 = new Panel(QString(), client, Panel::Bevel::None);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setColours(Qt::black);
    Panel1->move(boardPanelPos);
    // The pause cover is a child of the board panel and is sized to it, so when shown it covers
    // the whole board; syncView decides its visibility.
    Panel_pause = new Panel(QStringLiteral("PAUSE"), Panel1, Panel::Bevel::DoubleRaised);
    Panel_pause->setObjectName(QStringLiteral("Panel_pause"));
    Panel_pause->setColours(silver);
    Panel_pause->setFont(sansSerif(19, true));
    Panel_pause->hide();

    Panel2 = new Panel(QString(), client);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setColours(Qt::black);
    // Panel2 holds the preview cells at the top of the right-hand column.
    Panel2->setGeometry(0, 6, columnWidth, 73);

    // Level and score displays: bold white text on black, 41 pixels high, each named for
    // accessibility.
    const auto display = [client](const QString& caption, int top, const QString& name,
                                  const QString& objectName) {
        auto* panel = new Panel(caption, client);
        panel->setObjectName(objectName);
        panel->setColours(Qt::black, Qt::white);
        panel->setFont(sansSerif(16, true));
        panel->setGeometry(0, top, columnWidth, 41);
        panel->setAccessibleName(name);
        return panel;
    };
    Panel3 =
        display(QStringLiteral("LEVEL 1"), 88, QStringLiteral("Level"), QStringLiteral("Panel3"));
    Panel4 = display(QStringLiteral("0"), 136, QStringLiteral("Score"), QStringLiteral("Panel4"));

    // Clickable panels are 33 pixels high and take their caption as accessible name.
    const auto clickPanel = [client](const QString& caption, int top, const QString& objectName) {
        auto* panel = new ClickPanel(caption, client);
        panel->setObjectName(objectName);
        panel->setGeometry(0, top, columnWidth, 33);
        panel->setAccessibleName(caption);
        return panel;
    };
    tombol_high_score =
        clickPanel(QStringLiteral("High score"), 208, QStringLiteral("tombol_high_score"));
    tombol_about = clickPanel(QStringLiteral("About"), 256, QStringLiteral("tombol_about"));
    tombol_reset = clickPanel(QStringLiteral("Start Game"), 304, QStringLiteral("tombol_reset"));
    tombol_reset->setFont(sansSerif(11, true));

    // The underlined caption is drawn without a background.
    Label8 = new Panel(QStringLiteral("zelk.example"), client, Panel::Bevel::None);
    Label8->setObjectName(QStringLiteral("Label8"));
    Label8->setAutoFillBackground(false);
    QFont linkFont = sansSerif(12);
    linkFont.setUnderline(true);
    Label8->setFont(linkFont);
    Label8->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label8->setGeometry(0, 352, 96, 13);
    // adjustSize resizes the label to its text, replacing the 96 by 13 set just before, while
    // keeping its position.
    Label8->adjustSize();

    connect(tombol_high_score, &ClickPanel::clicked, this, &TMainForm::tombol_high_scoreClick);
    connect(tombol_about, &ClickPanel::clicked, this, &TMainForm::tombol_aboutClick);
    connect(tombol_reset, &ClickPanel::clicked, this, &TMainForm::tombol_resetClick);
}

void TMainForm::connectMenu() {
    // Game1Click runs on the Game menu's aboutToShow, so the Pause item's enabled state is
    // refreshed each time the menu opens.
    connect(menu_.Game1, &QMenu::aboutToShow, this, &TMainForm::Game1Click);
    connect(menu_.NewGame1, &QAction::triggered, this, &TMainForm::tombol_resetClick);
    connect(menu_.Pause1, &QAction::triggered, this, &TMainForm::Pause1Click);
    connect(menu_.HighScore1, &QAction::triggered, this, &TMainForm::tombol_high_scoreClick);
    connect(menu_.Exit1, &QAction::triggered, this, &TMainForm::Exit1Click);
    // Both groups pass the triggered action, which the handlers compare with the menu's items.
    connect(menu_.languageGroup, &QActionGroup::triggered, this, &TMainForm::Indonesia1Click);
    connect(menu_.blockSizeGroup, &QActionGroup::triggered, this, &TMainForm::ganti_blocksize);
    connect(menu_.Help2, &QAction::triggered, this, &TMainForm::Help2Click);
    connect(menu_.About1, &QAction::triggered, this, &TMainForm::tombol_aboutClick);
}

void TMainForm::createSecondaryWindows() {
    // All three windows are parented to the main window and built lazily by LazyDialog, so
    // creating them here lays out nothing.
    highscoreForm_ = new ThighscoreForm(this);
    highscoreForm_->setObjectName(QStringLiteral("highscoreForm"));
    aboutForm_ = new TAboutForm(this);
    aboutForm_->setObjectName(QStringLiteral("aboutForm"));
    helpForm_ = new THelpForm(this);
    helpForm_->setObjectName(QStringLiteral("helpForm"));
    // The high-score window is handed to platform_ rather than kept by a handler here.
    platform_.setHighScoreWindow(highscoreForm_);
}

// A hidden cell with no widget yet needs none; once made, a widget stays and showCell updates it
// whether the cell is shown or not. A new widget is placed with the current block size.
void TMainForm::showBoardCell(int col, int row, const Cell& cell) {
    Tkotak*& widget = board_[gridIndex(col, row, Game::cols)];
    if (widget == nullptr) {
        if (!cell.shown) {
            return;
        }
        widget = new Tkotak(pictures_, Panel1);
        widget->setObjectName(cellName(QLatin1String("board"), col, row));
        widget->setGeometry(BlockGeometry{blockSize_}.boardCell(col, row));
    }
    widget->showCell(cell);
}

// Resizes the board panel and pause cover, fixes the window to the client area, and moves the
// right-hand column to the new left edge while keeping each widget's y.
void TMainForm::applyBlockGeometry(int size) {
    blockSize_ = size;
    const BlockGeometry g{size};
    Panel1->resize(g.boardPanel());
    Panel_pause->resize(g.boardPanel());
    const QSize client = g.clientArea();
    // The client area excludes the menu bar, so its height is added to the fixed window height.
    setFixedSize(client.width(), client.height() + menuBar()->sizeHint().height());
    for (QWidget* w : std::initializer_list<QWidget*>{Panel2, Panel3, Panel4, tombol_high_score,
                                                      tombol_about, tombol_reset, Label8}) {
        w->move(g.columnLeft(), w->y());
    }
}

void TMainForm::ganti_blocksize(QAction* sender) {
    // Small gives 20, Large 30, and any other action (Medium) 25 pixels.
    const int size = sender == menu_.Small1 ? 20 : sender == menu_.Large1 ? 30 : 25;
    applyBlockGeometry(size);
    // Widgets already made are re-placed here; ones made later take the new size in showBoardCell.
    placeBoardCells();
}

void TMainForm::placeBoardCells() {
    const BlockGeometry g{blockSize_};
    for (int r = 1; r <= Game::rows; ++r) {
        for (int c = 1; c <= Game::cols; ++c) {
            if (Tkotak* widget = board_[gridIndex(c, r, Game::cols)]) {
                widget->setGeometry(g.boardCell(c, r));
            }
        }
    }
}

void TMainForm::Indonesia1Click(QAction* sender) {
    // Any action other than Indonesia1 selects English.
    setMenuLanguage(menu_,
                    sender == menu_.Indonesia1 ? MenuLanguage::Indonesian : MenuLanguage::English);
}

// Walks every board and preview cell on each call, creating board widgets as blocks first appear.
void TMainForm::syncView() {
    const Game& g = *game_;
    for (int r = 1; r <= Game::rows; ++r) {
        for (int c = 1; c <= Game::cols; ++c) {
            showBoardCell(c, r, g.board().at(c, r));
        }
    }
    for (int r = 1; r <= Game::previewRows; ++r) {
        for (int c = 1; c <= Game::previewCols; ++c) {
            preview_[gridIndex(c, r, Game::previewCols)]->showCell(g.preview().at(c, r));
        }
    }
    // The game keeps captions as bytes; they are shown as Latin-1.
    Panel3->setText(fromBytes(g.levelCaption()));
    Panel4->setText(fromBytes(g.scoreCaption()));
    Panel_pause->setVisible(g.pauseCoverShown());
    if (g.pauseCoverShown()) {
        Panel_pause->raise(); // above cells shown after it
    }
}

// Each handler below passes its event to the game first and then redraws, so the view always shows
// the state after the event.
void TMainForm::Timer1Timer() {
    game_->Timer1Timer();
    syncView();
}

void TMainForm::tombol_resetClick() {
    game_->tombol_resetClick();
    syncView();
}

void TMainForm::Pause1Click() {
    game_->Pause1Click();
    syncView();
}

void TMainForm::Game1Click() {
    // The game's answer decides whether Pause can be chosen in the menu now opening.
    menu_.Pause1->setEnabled(game_->Game1Click());
}

void TMainForm::tombol_high_scoreClick() {
    game_->tombol_high_scoreClick();
    syncView();
}

void TMainForm::tombol_aboutClick() {
    // A window already visible is left alone, so a second modal exec never nests inside the first.
    if (aboutForm_ != nullptr && !aboutForm_->isVisible()) {
        aboutForm_->exec();
    }
}

void TMainForm::Help2Click() {
    if (helpForm_ != nullptr && !helpForm_->isVisible()) {
        helpForm_->exec();
    }
}

void TMainForm::Exit1Click() {
    // Closing the main window is how Exit ends the program.
    close();
}

// While a drop-down menu is open it has the keyboard: a letter it does not
// take is not the game's (P in the Game menu is its Pause item's own letter).
void TMainForm::keyPressEvent(QKeyEvent* event) {
    if (QApplication::activePopupWidget() != nullptr) {
        event->ignore();
        return;
    }
    // Keys reach the game only through keys_, which maps them and filters repeated releases.
    keys_.press(*event);
}

void TMainForm::keyReleaseEvent(QKeyEvent* event) {
    // Releases are passed on even while a menu is open, so a key pressed before the menu opened
    // still reaches the game as released.
    keys_.release(*event);
}

// Watched on the native window, not the widget: under Wayland a minimise from
// the window's own title bar reaches only the window, and only for a moment
// (the compositor never says whether a window is minimised, so Qt takes the
// state back at once). Under X11 every minimise arrives here too.
void TMainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The native window can change between showings, so one connection is made per handle; showing
    // again with the same handle adds nothing.
    if (QWindow* window = windowHandle(); window != watchedWindow_) {
        watchedWindow_ = window;
        connect(window, &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
            // Only the minimised state matters: the game is told of it and the view is redrawn.
            if (state == Qt::WindowMinimized) {
                game_->ApplicationEvents1Minimize();
                syncView();
            }
        });
    }
}

} // namespace zelk
