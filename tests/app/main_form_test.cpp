/*
 * Tests the main window against a `WindowFixture` form whose random pieces are scripted and whose
 * timer steps are driven by `tick(*form)`. This makes every cell position and score follow exactly
 * from the script. The tests cover layout per block size, the starting captions and focus, and
 * play through panel clicks, keys and ticks. They also cover the pause cover, the Pause item and
 * F3 in each game state, the restart question, pausing on minimise, and how Down key releases end
 * a soft drop.
 */
#include "block_geometry.h"
#include "window_fixture.h"

#include <QAction>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QWindow>

namespace zelk::test {
namespace {

// For Small the board is 10*20-8 by 20*20-40, that is 192 by 360. The column starts 19 pixels past
// the board's width, at 211. At Small the moved cell's top is -1, so it sits partly above the
// board.
struct GeometryCase {
    int size;
    const char* item;
    QSize board;
    int column;
    QPoint movedCell; // 10,2: made before the size changed
    QPoint madeCell;  // 10,20: made after
};

class BlockSizes : public WindowFixture, public ::testing::WithParamInterface<GeometryCase> {};

TEST_P(BlockSizes, LayOutTheBoardAndTheColumn) {
    const GeometryCase& g = GetParam();
    random->script = {7, 7}; // a row of four
    action(*form, "NewGame1")->trigger();
    for (int i = 0; i < 3; ++i) {
        key(Qt::Key_Right); // to columns 7..10 of row 2
    }
    // The form starts at Medium, so the falling bar's cells were made at Medium and must be moved
    // to the new size. The Medium case keeps the size unchanged.
    action(*form, g.item)->trigger();
    EXPECT_TRUE(action(*form, g.item)->isChecked());
    EXPECT_EQ(panel(*form, "Panel1")->pos(), QPoint(8, 6));
    EXPECT_EQ(panel(*form, "Panel1")->size(), g.board);
    EXPECT_EQ(panel(*form, "Panel_pause")->size(), g.board);
    EXPECT_EQ(panel(*form, "Panel2")->pos(), QPoint(g.column, 6));
    EXPECT_EQ(clickPanel(*form, "tombol_reset")->pos(), QPoint(g.column, 304));
    EXPECT_EQ(panel(*form, "Label8")->pos(), QPoint(g.column, 352));
    // Column 10 starts at 9*size-9 for cells made both before and after the size change: 171 at
    // Small.
    EXPECT_EQ(boardCell(*form, 10, 2)->geometry(), QRect(g.movedCell, QSize(g.size, g.size)));
    // The hard drop makes new cells in row 20 at the new size.
    key(Qt::Key_Space);
    EXPECT_EQ(boardCell(*form, 10, 20)->geometry(), QRect(g.madeCell, QSize(g.size, g.size)));
    // The preview grid keeps 20-pixel cells 19 pixels apart whatever the block size.
    const std::array<int, 4> previewLefts{10, 29, 48, 67};
    const std::array<int, 3> previewTops{10, 29, 48};
    for (int r = 1; r <= 3; ++r) {
        for (int c = 1; c <= 4; ++c) {
            EXPECT_EQ(previewCell(*form, c, r)->geometry(),
                      QRect(previewLefts[c - 1], previewTops[r - 1], 20, 20))
                << "preview cell " << c << "," << r;
        }
    }
    const int menuHeight = form->menuBar()->sizeHint().height();
    // At Small the form is 10*20+117 = 317 wide and 20*20-24 = 376 high plus the menu bar.
    EXPECT_EQ(form->size(), QSize(10 * g.size + 117, 20 * g.size - 24 + menuHeight));
    EXPECT_EQ(form->minimumSize(), form->maximumSize()) << "the player cannot resize";
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, BlockSizes,
    ::testing::Values(GeometryCase{20, "Small1", {192, 360}, 211, {171, -1}, {171, 341}},
                      GeometryCase{25, "Medium1", {242, 460}, 261, {216, 4}, {216, 436}},
                      GeometryCase{30, "Large1", {292, 560}, 311, {261, 9}, {261, 531}}));

TEST_F(WindowFixture, StartsIdleWithTheDesignedCaptions) {
    EXPECT_EQ(form->windowTitle(), "Zelk - Classic Plomex Game");
    EXPECT_TRUE(action(*form, "Medium1")->isChecked());
    EXPECT_EQ(panel(*form, "Panel1")->size(), QSize(242, 460));
    EXPECT_EQ(panel(*form, "Panel3")->text(), "LEVEL 1");
    EXPECT_EQ(panel(*form, "Panel4")->text(), "0");
    for (const char* display : {"Panel3", "Panel4"}) {
        const QPalette colours = panel(*form, display)->palette();
        EXPECT_EQ(colours.color(QPalette::Window), QColor(Qt::black)) << display;
        EXPECT_EQ(colours.color(QPalette::WindowText), QColor(Qt::white)) << display;
    }
    EXPECT_EQ(clickPanel(*form, "tombol_reset")->text(), "Start Game");
    EXPECT_FALSE(panel(*form, "Panel_pause")->isVisible());
    EXPECT_FALSE(action(*form, "Pause1")->isEnabled());
    EXPECT_EQ(form->game().state(), GameState::Idle);
    // A focus policy without the Tab bit means Tab never moves focus onto that widget.
    for (QWidget* child : form->findChildren<QWidget*>()) {
        if (child->window() != form.get()) {
            continue; // the secondary windows have buttons of their own
        }
        // Each widget that takes Tab focus is named by its class in the failure message.
        EXPECT_EQ(child->focusPolicy() & Qt::TabFocus, 0)
            << child->metaObject()->className() << " takes focus";
    }
}

TEST_F(WindowFixture, NewGameFromThePanelPlaysWithKeysAndTicks) {
    random->script = {3, 7}; // next, first
    QTest::mouseClick(clickPanel(*form, "tombol_reset"), Qt::LeftButton);
    ASSERT_EQ(form->game().state(), GameState::Running);
    EXPECT_TRUE(action(*form, "Pause1")->isEnabled());
    EXPECT_TRUE(boardCell(*form, 4, 2)->isVisible());
    // The first piece is kind 7, the four-cell bar, which starts with a cell at (4,2).
    EXPECT_EQ(boardCell(*form, 4, 2)->pictureKind(), 7);
    EXPECT_TRUE(previewCell(*form, 3, 1)->isVisible());

    tick(*form);
    EXPECT_FALSE(boardCell(*form, 4, 2)->isVisible());
    EXPECT_TRUE(boardCell(*form, 4, 3)->isVisible());

    key(Qt::Key_Left);
    EXPECT_TRUE(boardCell(*form, 3, 3)->isVisible());
    key(Qt::Key_Right);
    // After Left the bar spans columns 3 to 6, so two Rights put it at 5 to 8 and (8,3) shows.
    key(Qt::Key_Right);
    EXPECT_TRUE(boardCell(*form, 8, 3)->isVisible());
    key(Qt::Key_Up); // vertical about (7,3)
    EXPECT_TRUE(boardCell(*form, 7, 5)->isVisible());
    EXPECT_FALSE(boardCell(*form, 8, 3)->isVisible());
    key(Qt::Key_Space);
    EXPECT_TRUE(boardCell(*form, 7, 20)->isVisible());
    tick(*form);
    EXPECT_EQ(panel(*form, "Panel4")->text(), "21"); // 10 - 4 + 15
    // The tick locked the dropped bar, so its cells are no longer marked active.
    EXPECT_EQ(form->game().board().at(7, 20).active, 0);
}

TEST_F(WindowFixture, PauseCoverStaysAboveTheCells) {
    action(*form, "NewGame1")->trigger();
    key(Qt::Key_P);
    EXPECT_TRUE(panel(*form, "Panel_pause")->isVisible());
    // The top child of the board is the cover, whichever cells were shown since.
    EXPECT_EQ(panel(*form, "Panel1")->childAt(panel(*form, "Panel1")->width() / 2, 40),
              panel(*form, "Panel_pause"));
    key(Qt::Key_P);
    EXPECT_FALSE(panel(*form, "Panel_pause")->isVisible());
    action(*form, "Pause1")->trigger();
    EXPECT_TRUE(panel(*form, "Panel_pause")->isVisible());
    // Changing size while paused resizes the cover with the board: 292 by 360 becomes 292 by 560
    // at Large.
    action(*form, "Large1")->trigger();
    EXPECT_EQ(panel(*form, "Panel_pause")->size(), QSize(292, 560));
}

// The Pause item (and F3) works exactly while the timer runs: Running and
// Paused, not Idle or Over. F3 goes through the window's shortcut handling.
TEST_F(WindowFixture, PauseItemAndF3WorkOnlyWhileTheTimerRuns) {
    QAction* pause = action(*form, "Pause1");
    // F3 is a window shortcut, which is handled only while the form is the active window.
    QApplication::setActiveWindow(form.get());
    const auto f3 = [this] { QTest::keyClick(form.get(), Qt::Key_F3); };

    EXPECT_FALSE(pause->isEnabled()) << "Idle";
    f3();
    EXPECT_EQ(form->game().state(), GameState::Idle);
    EXPECT_FALSE(panel(*form, "Panel_pause")->isVisible());

    random->script = {5, 5};
    action(*form, "NewGame1")->trigger();
    EXPECT_TRUE(pause->isEnabled()) << "Running";
    f3();
    EXPECT_EQ(form->game().state(), GameState::Paused);
    EXPECT_TRUE(pause->isEnabled()) << "Paused";
    EXPECT_TRUE(panel(*form, "Panel_pause")->isVisible());
    f3();
    EXPECT_EQ(form->game().state(), GameState::Running);

    // Stacked squares end the game; the boxes of its end are closed.
    const int boxes = modalsOpenedDuring([this] {
        while (form->game().state() != GameState::Over) {
            key(Qt::Key_Space);
            tick(*form);
        }
    });
    // At least two boxes open before the game is over: GAME OVER and the table.
    EXPECT_GE(boxes, 2) << "GAME OVER and the table at least";
    EXPECT_FALSE(pause->isEnabled()) << "Over";
    f3();
    EXPECT_EQ(form->game().state(), GameState::Over);
    EXPECT_FALSE(panel(*form, "Panel_pause")->isVisible());
}

// The restart question pauses the game first. Answering No leaves it paused with the cover shown,
// while Yes starts a new running game.
TEST_F(WindowFixture, RestartQuestionAnsweredNoLeavesTheGamePaused) {
    action(*form, "NewGame1")->trigger();
    whenModalOpens([](QWidget* box) {
        EXPECT_EQ(box->windowTitle(), "Confirm");
        auto* message = qobject_cast<QMessageBox*>(box);
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->text(), "restart current game?");
        EXPECT_EQ(message->defaultButton()->text(), "&Yes");
        EXPECT_EQ(message->escapeButton()->property("text").toString(), "&No");
        clickButton(box, "&No");
    });
    action(*form, "NewGame1")->trigger();
    EXPECT_EQ(form->game().state(), GameState::Paused);
    EXPECT_TRUE(panel(*form, "Panel_pause")->isVisible());

    whenModalOpens([](QWidget* box) { clickButton(box, "&Yes"); });
    action(*form, "NewGame1")->trigger();
    EXPECT_EQ(form->game().state(), GameState::Running);
    EXPECT_FALSE(panel(*form, "Panel_pause")->isVisible());
}

// The widget's own minimise (X11 reports a window manager's minimise the same
// way) and a minimise that reaches only the native window, as Qt's title bar
// under Wayland sends it.
TEST_F(WindowFixture, MinimisingPausesARunningGameWhicheverWayItArrives) {
    // Both ways are run in turn on the same form.
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"widget", [this] { form->showMinimized(); }},
        {"native window", [this] { form->windowHandle()->setWindowStates(Qt::WindowMinimized); }},
    };
    for (const auto& [way, minimise] : ways) {
        form->showNormal();
        random->script = {5, 5};
        // From the second pass on, the game is not idle, so New Game asks the restart question,
        // which must be answered Yes before it opens.
        if (form->game().state() != GameState::Idle) {
            whenModalOpens([](QWidget* box) { clickButton(box, "&Yes"); });
        }
        action(*form, "NewGame1")->trigger();
        ASSERT_EQ(form->game().state(), GameState::Running) << way;
        minimise();
        // Lets the state change of the window reach the form before its pause is checked.
        QApplication::processEvents();
        EXPECT_EQ(form->game().state(), GameState::Paused) << way;
        form->showNormal();
        EXPECT_EQ(form->game().state(), GameState::Paused) << way << ": restoring keeps the pause";
    }
}

// Down sets the fast interval of 32. Auto-repeat releases are ignored. A plain release is held
// back for `heldReleaseMs`, and a Down press in that time cancels it. Only a release left standing
// restores 900.
TEST_F(WindowFixture, SoftDropSurvivesKeyRepeatReleases) {
    action(*form, "NewGame1")->trigger();
    key(Qt::Key_Down);
    EXPECT_EQ(form->game().timerInterval(), 32);
    key(Qt::Key_Down, QEvent::KeyRelease, true);
    EXPECT_EQ(form->game().timerInterval(), 32) << "auto-repeat release ignored";
    key(Qt::Key_Left);
    key(Qt::Key_Left, QEvent::KeyRelease);
    EXPECT_EQ(form->game().timerInterval(), 32) << "releasing another key keeps the fast fall";
    key(Qt::Key_Down, QEvent::KeyRelease);
    QApplication::processEvents();
    EXPECT_EQ(form->game().timerInterval(), 32) << "a plain release of Down is held back";
    key(Qt::Key_Down); // a repeat whose flag was lost
    // Waiting three times the hold shows the release was cancelled, not merely delayed.
    QTest::qWait(KeyRelay::heldReleaseMs * 3);
    EXPECT_EQ(form->game().timerInterval(), 32) << "the press cancelled the held-back release";
    key(Qt::Key_Down, QEvent::KeyRelease);
    EXPECT_TRUE(QTest::qWaitFor([this] { return form->game().timerInterval() == 900; }, 5000));
}

} // namespace
} // namespace zelk::test
