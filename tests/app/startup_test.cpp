#include "about_form.h"
#include "help_form.h"
#include "highscore_form.h"
#include "main_form.h"
#include "panel.h"
#include "startup.h"
#include "temp_dir.h"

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
    TempDir dir;
    std::unique_ptr<TMainForm> form = startZelk(dir.file("zelk.dat"));
};

TEST_F(StartUp, ShowsOnlyTheMainWindowIdleWithTheScoreFileCreated) {
    EXPECT_EQ(QApplication::applicationName(), "Zelk");
    EXPECT_TRUE(form->isVisible());
    ASSERT_NE(form->highscoreForm(), nullptr);
    ASSERT_NE(form->aboutForm(), nullptr);
    ASSERT_NE(form->helpForm(), nullptr);
    EXPECT_FALSE(form->highscoreForm()->isVisible());
    EXPECT_FALSE(form->aboutForm()->isVisible());
    EXPECT_FALSE(form->helpForm()->isVisible());
    EXPECT_EQ(form->game().state(), GameState::Idle);
    EXPECT_TRUE(form->menu().English1->isChecked());
    EXPECT_TRUE(form->menu().Medium1->isChecked());
    EXPECT_EQ(form->menu().Game1->title(), "&Game");
    EXPECT_EQ(form->Panel3->accessibleName(), "Level");
    EXPECT_EQ(form->Panel4->accessibleName(), "Score");
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "zelk.dat"));
    EXPECT_FALSE(form->windowIcon().isNull());
}

struct Caption {
    const char* item;
    std::function<QString(const MainMenu&)> read;
    const char* indonesian;
    const char* english;
};

QString title(QMenu* menu) {
    return menu->title();
}
QString text(QAction* action) {
    return action->text();
}

TEST_F(StartUp, LanguageSwitchSetsTheNineCaptionsAndNothingElse) {
    const std::vector<Caption> captions = {
        {"Game1", [](const MainMenu& m) { return title(m.Game1); }, "&Permainan", "&Game"},
        {"NewGame1", [](const MainMenu& m) { return text(m.NewGame1); }, "&Mulai Permainan Baru",
         "&New Game"},
        {"HighScore1", [](const MainMenu& m) { return text(m.HighScore1); }, "&Skor Tertinggi",
         "&High Score"},
        {"Exit1", [](const MainMenu& m) { return text(m.Exit1); }, "&Keluar", "&Exit"},
        {"Options1", [](const MainMenu& m) { return title(m.Options1); }, "&Pilihan", "&Options"},
        {"Language1", [](const MainMenu& m) { return title(m.Language1); }, "&Bahasa", "&Language"},
        {"Help1", [](const MainMenu& m) { return title(m.Help1); }, "&Bantuan", "&Help"},
        {"Help2", [](const MainMenu& m) { return text(m.Help2); }, "&Bantuan", "&Help"},
        {"About1", [](const MainMenu& m) { return text(m.About1); }, "&Tentang Zelk", "&About"},
        {"Pause1", [](const MainMenu& m) { return text(m.Pause1); }, "&Pause", "&Pause"},
        {"BlockSize1", [](const MainMenu& m) { return title(m.BlockSize1); }, "&Block Size",
         "&Block Size"},
        {"Small1", [](const MainMenu& m) { return text(m.Small1); }, "&Small", "&Small"},
        {"Indonesia1", [](const MainMenu& m) { return text(m.Indonesia1); }, "&Indonesia",
         "&Indonesia"},
        {"English1", [](const MainMenu& m) { return text(m.English1); }, "&English", "&English"},
    };
    const MainMenu& m = form->menu();
    m.Indonesia1->trigger();
    EXPECT_TRUE(m.Indonesia1->isChecked());
    EXPECT_FALSE(m.English1->isChecked());
    for (const Caption& c : captions) {
        EXPECT_EQ(c.read(m), c.indonesian) << c.item;
    }
    EXPECT_EQ(form->tombol_reset->text(), "Start Game");
    m.Indonesia1->trigger(); // the same language again changes nothing
    m.English1->trigger();
    EXPECT_TRUE(m.English1->isChecked());
    for (const Caption& c : captions) {
        EXPECT_EQ(c.read(m), c.english) << c.item;
    }
}

TEST_F(StartUp, HelpHoldsTheTenLinesReadOnly) {
    const QPlainTextEdit* memo = form->helpForm()->memo();
    const QStringList lines = memo->toPlainText().split('\n');
    ASSERT_EQ(lines.size(), 10);
    EXPECT_EQ(lines[0], "Keyboard Controls");
    EXPECT_TRUE(lines[1].isEmpty());
    EXPECT_EQ(lines[2], "Left arrow  :  moves piece left");
    EXPECT_EQ(lines[5], "down arrow  :  shift the piece down");
    EXPECT_TRUE(lines[7].isEmpty());
    EXPECT_EQ(lines[9], "F3/P  :  pause or resume game");
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_EQ(form->helpForm()->windowTitle(), "Help");
    EXPECT_EQ(form->helpForm()->size(), QSize(249, 201));
}

TEST_F(StartUp, AboutAndHelpOpenModallyAndARunningGameGoesOn) {
    form->tombol_resetClick();
    const int rowBefore = form->game().pieceCells()[0].row;
    int rowUnderAbout = rowBefore;
    QTimer::singleShot(0, [&] {
        EXPECT_EQ(QApplication::activeModalWidget(), form->aboutForm());
        EXPECT_EQ(form->aboutForm()->windowTitle(), "About Zelk");
        EXPECT_EQ(form->aboutForm()->size(), QSize(312, 332));
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return form->game().pieceCells()[0].row > rowBefore; }, 5000));
        rowUnderAbout = form->game().pieceCells()[0].row;
        form->aboutForm()->close();
    });
    form->tombol_aboutClick();
    EXPECT_GT(rowUnderAbout, rowBefore) << "the piece kept falling under the About window";
    EXPECT_EQ(form->game().state(), GameState::Running);

    QTimer::singleShot(0, [&] { form->helpForm()->close(); });
    form->Help2Click();
    EXPECT_FALSE(form->helpForm()->isVisible());
}

} // namespace
} // namespace zelk::test
