/*
 * Starts the real program on a score file in a fresh temporary directory and checks what a player
 * meets at launch: only the main window visible, its three secondary windows built but hidden, the
 * game idle, English and Medium ticked and the score file already on disk. The other tests check
 * that the window icon appears only after the first frame, that the language menu rewrites the
 * captions listed in one table, the help text, and that About and Help run modally while a started
 * game keeps falling. Each test gets its own fixture, so its own directory, file and form.
 */
#include "about_form.h"
#include "help_form.h"
#include "highscore_form.h"
#include "main_form.h"
#include "panel.h"
#include "startup.h"
#include "temp_dir.h"
#include "window_lookup.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>

namespace zelk::test {
namespace {

class StartUp : public ::testing::Test {
protected:
    // Declared before `form`, so the directory exists when startZelk is given a path inside it,
    // and it is destroyed only after the form.
    TempDir dir;
    std::unique_ptr<TMainForm> form = startZelk(dir.file("zelk.dat"));
};

TEST_F(StartUp, ShowsOnlyTheMainWindowIdleWithTheScoreFileCreated) {
    EXPECT_EQ(QApplication::applicationName(), "Zelk");
    EXPECT_TRUE(form->isVisible());
    // ASSERT rather than EXPECT: if a window is missing, the test stops here instead of calling
    // isVisible through a null pointer below.
    ASSERT_NE(named<ThighscoreForm>(*form, "highscoreForm"), nullptr);
    ASSERT_NE(named<TAboutForm>(*form, "aboutForm"), nullptr);
    ASSERT_NE(named<THelpForm>(*form, "helpForm"), nullptr);
    EXPECT_FALSE(named<ThighscoreForm>(*form, "highscoreForm")->isVisible());
    EXPECT_FALSE(named<TAboutForm>(*form, "aboutForm")->isVisible());
    EXPECT_FALSE(named<THelpForm>(*form, "helpForm")->isVisible());
    EXPECT_EQ(form->game().state(), GameState::Idle);
    EXPECT_TRUE(action(*form, "English1")->isChecked());
    EXPECT_FALSE(action(*form, "Indonesia1")->isChecked());
    EXPECT_TRUE(action(*form, "Medium1")->isChecked());
    EXPECT_FALSE(action(*form, "Small1")->isChecked());
    EXPECT_FALSE(action(*form, "Large1")->isChecked());
    EXPECT_EQ(menu(*form, "Game1")->title(), "&Game");
    EXPECT_EQ(panel(*form, "Panel3")->accessibleName(), "Level");
    EXPECT_EQ(panel(*form, "Panel4")->accessibleName(), "Score");
    // The file exists right after launch, before any score has been entered.
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "zelk.dat"));
}

TEST_F(StartUp, IconComesAfterTheFirstFrameWithEverySize) {
    EXPECT_TRUE(form->windowIcon().isNull()) << "not decoded before the window is drawn";
    // qWaitFor keeps the event loop running until the icon is set or its timeout passes; the
    // ASSERT keeps a null icon from reaching the size checks.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !form->windowIcon().isNull(); }));
    const QIcon icon = form->windowIcon();
    EXPECT_EQ(icon.availableSizes().size(), 6) << "every size the icon is drawn at";
    // Three of the stored sizes are sampled; for 48, for example, the pixmap must be 48 by 48 and
    // its pixel at (24, 24) must be set.
    for (const int size : {16, 48, 256}) {
        const QImage picture = icon.pixmap(size).toImage();
        EXPECT_EQ(picture.size(), QSize(size, size));
        // A QRgb of 0 is fully transparent black, so a nonzero centre means something was drawn
        // there.
        EXPECT_NE(picture.pixel(size / 2, size / 2), 0U) << "drawn, not empty";
    }
}

// One row of the expected caption table, keyed by object name. A shortcut left empty becomes an
// empty QKeySequence, so the item must have no shortcut.
struct Caption {
    const char* item; // a menu or an item, by its designed name
    const char* indonesian;
    const char* english;
    const char* shortcut = "";
    bool tickedAtStart = false;
};

// Menus are tried first because their caption is their title. Any other name goes through
// action(), which records a failure when nothing carries that name.
QString captionOf(const QObject& root, const char* name) {
    if (auto* m = root.findChild<QMenu*>(QLatin1String(name))) {
        return m->title();
    }
    return action(root, name)->text();
}

TEST_F(StartUp, LanguageSwitchSetsTheNineCaptionsAndNothingElse) {
    // Several rows read the same in both languages; they check that the switch leaves those
    // captions as they are.
    const std::vector<Caption> captions = {
        {"Game1", "&Permainan", "&Game"},
        {"NewGame1", "&Mulai Permainan Baru", "&New Game", "F2"},
        {"HighScore1", "&Skor Tertinggi", "&High Score"},
        {"Exit1", "&Keluar", "&Exit"},
        {"Options1", "&Pilihan", "&Options"},
        {"Language1", "&Bahasa", "&Language"},
        {"Help1", "&Bantuan", "&Help"},
        {"Help2", "&Bantuan", "&Help"},
        {"About1", "&Tentang Zelk", "&About"},
        {"Pause1", "&Pause", "&Pause", "F3"},
        {"BlockSize1", "&Block Size", "&Block Size"},
        {"Small1", "&Small", "&Small"},
        {"Medium1", "&Medium", "&Medium", "", true},
        {"Large1", "&Large", "&Large"},
        {"Indonesia1", "&Indonesia", "&Indonesia"},
        {"English1", "&English", "&English", "", true},
    };
    // findChild is used instead of action() so that a name with no QAction, such as a menu, skips
    // the shortcut and tick checks without recording a failure.
    for (const Caption& c : captions) {
        if (QAction* item = form->findChild<QAction*>(QLatin1String(c.item))) {
            EXPECT_EQ(item->shortcut(), QKeySequence(QLatin1String(c.shortcut))) << c.item;
            EXPECT_EQ(item->isChecked(), c.tickedAtStart) << c.item;
        }
    }
    QAction* indonesia = action(*form, "Indonesia1");
    QAction* english = action(*form, "English1");
    indonesia->trigger();
    EXPECT_TRUE(indonesia->isChecked());
    EXPECT_FALSE(english->isChecked());
    for (const Caption& c : captions) {
        EXPECT_EQ(captionOf(*form, c.item), c.indonesian) << c.item;
    }
    // The start panel keeps its English text under Indonesian, so the switch changes only the
    // captions in the table.
    EXPECT_EQ(clickPanel(*form, "tombol_reset")->text(), "Start Game");
    indonesia->trigger(); // the same language again changes nothing
    english->trigger();
    EXPECT_TRUE(english->isChecked());
    EXPECT_FALSE(indonesia->isChecked());
    for (const Caption& c : captions) {
        EXPECT_EQ(captionOf(*form, c.item), c.english) << c.item;
    }
}

TEST_F(StartUp, HelpHoldsTheTenLinesReadOnly) {
    const QPlainTextEdit* memo = named<THelpForm>(*form, "helpForm")->memo();
    const QStringList lines = memo->toPlainText().split('\n');
    // The text is split on '\n', so ten lines means nine line breaks; a trailing line break would
    // add an empty eleventh line and fail here.
    ASSERT_EQ(lines.size(), 10);
    EXPECT_EQ(lines[0], "Keyboard Controls");
    EXPECT_TRUE(lines[1].isEmpty());
    EXPECT_EQ(lines[2], "Left arrow  :  moves piece left");
    EXPECT_EQ(lines[5], "down arrow  :  shift the piece down");
    EXPECT_TRUE(lines[7].isEmpty());
    EXPECT_EQ(lines[9], "F3/P  :  pause or resume game");
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_EQ(named<THelpForm>(*form, "helpForm")->windowTitle(), "Help");
    EXPECT_EQ(named<THelpForm>(*form, "helpForm")->size(), QSize(249, 201));
}

TEST_F(StartUp, AboutAndHelpOpenModallyAndARunningGameGoesOn) {
    // Starting a game first gives a falling piece whose top cell row can be watched under the
    // About window.
    action(*form, "NewGame1")->trigger();
    const int rowBefore = form->game().pieceCells()[0].row;
    int rowUnderAbout = rowBefore;
    // This is queued before About opens. The dialog's own event loop runs it, so the checks happen
    // while About is the active modal window.
    QTimer::singleShot(0, [&] {
        EXPECT_EQ(QApplication::activeModalWidget(), named<TAboutForm>(*form, "aboutForm"));
        EXPECT_EQ(named<TAboutForm>(*form, "aboutForm")->windowTitle(), "About Zelk");
        EXPECT_EQ(named<TAboutForm>(*form, "aboutForm")->size(), QSize(312, 332));
        // The wait is up to 5000 ms for gravity to move the first piece cell lower, which shows
        // that timer ticks still reach the game during the modal loop.
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return form->game().pieceCells()[0].row > rowBefore; }, 5000));
        rowUnderAbout = form->game().pieceCells()[0].row;
        // Closing ends the modal loop, which lets the trigger call below return.
        named<TAboutForm>(*form, "aboutForm")->close();
    });
    action(*form, "About1")->trigger();
    // If the queued lambda never ran, rowUnderAbout still equals rowBefore and this check fails.
    EXPECT_GT(rowUnderAbout, rowBefore) << "the piece kept falling under the About window";
    EXPECT_EQ(form->game().state(), GameState::Running);

    // The same queued pattern, used here only to close Help so that its trigger returns.
    QTimer::singleShot(0, [&] { named<THelpForm>(*form, "helpForm")->close(); });
    action(*form, "Help2")->trigger();
    EXPECT_FALSE(named<THelpForm>(*form, "helpForm")->isVisible());
}

} // namespace
} // namespace zelk::test
