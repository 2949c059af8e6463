/*
 * Tests the High Score window, and the game over sequence that fills it. `setTexts` must put each
 * table entry into its designed label as plain text and at a fixed place. `GameOverWindow` plays a
 * scripted game to one tick short of its end. Each test then drives the final tick itself and
 * answers the boxes that follow. Every `whenModalOpens` handler for the next box is registered
 * inside the handler of the box before it, because each box opens only while the previous one is
 * being answered.
 */
#include "highscore_form.h"
#include "qt_platform.h"
#include "window_fixture.h"

#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>

namespace zelk::test {
namespace {

// The first name looks like markup, so the label must not interpret it. The second name holds the
// single byte 0xE9, which the label must show as é. The score -5 checks that a negative number
// keeps its sign.
HighScoreTable sampleTable() {
    HighScoreTable table = HighScoreTable::defaults();
    table.names[0] = "<b>Rina</b>";
    table.scores[0] = 1234;
    table.names[1] = "Caf\xe9";
    table.scores[1] = -5;
    return table;
}

// The table's labels under their designed names: Label1..10 the names,
// Label11..20 the scores.
const QLabel* nameLabel(const QWidget& form, int rank) {
    return named<QLabel>(form, QStringLiteral("Label%1").arg(rank));
}
const QLabel* scoreLabel(const QWidget& form, int rank) {
    return named<QLabel>(form, QStringLiteral("Label%1").arg(10 + rank));
}

// `geometry().right()` is inclusive, hence the +1 before comparing against the 310 edge.
TEST(HighScoreWindow, PlacesNamesLeftAndScoresRightAsPlainText) {
    ThighscoreForm form;
    form.setTexts(sampleTable());
    EXPECT_EQ(form.windowTitle(), "High Score");
    EXPECT_EQ(form.size(), QSize(333, 312));
    EXPECT_EQ(nameLabel(form, 1)->text(), "<b>Rina</b>");
    EXPECT_EQ(nameLabel(form, 1)->textFormat(), Qt::PlainText);
    EXPECT_EQ(nameLabel(form, 2)->text(), QString::fromUtf8("Café"));
    EXPECT_EQ(scoreLabel(form, 1)->text(), "1234");
    EXPECT_EQ(scoreLabel(form, 2)->text(), "-5");
    EXPECT_EQ(nameLabel(form, 10)->text(), "----");
    for (int rank = 1; rank <= 10; ++rank) {
        // Rows are 24 pixels apart from 56, so rank 3 sits at 56 + 48 = 104.
        const int top = 56 + 24 * (rank - 1);
        EXPECT_EQ(nameLabel(form, rank)->geometry().left(), 48);
        EXPECT_EQ(nameLabel(form, rank)->y(), top);
        EXPECT_EQ(scoreLabel(form, rank)->geometry().right() + 1, 310);
        EXPECT_EQ(scoreLabel(form, rank)->y(), top);
    }
    // The default scores are shorter texts, so the label must grow leftwards and keep 310 as its
    // right edge.
    form.setTexts(HighScoreTable::defaults());
    EXPECT_EQ(scoreLabel(form, 1)->geometry().right() + 1, 310) << "keeps its right edge";
    for (int rank = 1; rank <= 10; ++rank) {
        // The rank numbers are Label22 to Label31. Each ends at 31, except "10", which ends one
        // pixel further right.
        const auto* number = named<QLabel>(form, QStringLiteral("Label%1").arg(21 + rank));
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->text(), QString::number(rank));
        EXPECT_EQ(number->geometry().right() + 1, rank == 10 ? 32 : 31);
        EXPECT_EQ(number->y(), 56 + 24 * (rank - 1));
    }
}

// Stacked squares end a game after nine pieces with 171 points.
class GameOverWindow : public WindowFixture {
protected:
    // The ninth piece is dropped but not ticked, so the lock that ends the game comes from the
    // test's own tick, after its handlers are in place.
    void playToGameOver() {
        action(*form, "NewGame1")->trigger();
        for (int k = 1; k <= 8; ++k) {
            key(Qt::Key_Space);
            tick(*form);
        }
        key(Qt::Key_Space);
    }
};

TEST_F(GameOverWindow, MessageNamePromptAndTableInOrder) {
    playToGameOver();
    std::vector<QString> seen;
    whenModalOpens([&](QWidget* box) {
        seen.push_back(box->windowTitle() + ":" + qobject_cast<QMessageBox*>(box)->text());
        EXPECT_GE(box->width(), captionRoom(*box)) << "room for its caption";
        EXPECT_EQ(qobject_cast<QMessageBox*>(box)->textFormat(), Qt::PlainText);
        // Panel4 shows 160 here and 171 once the chain of boxes has closed.
        EXPECT_EQ(panel(*form, "Panel4")->text(), "160") << "displays wait for the tick to finish";
        // The board and preview as the last lock left them: the bar drawn as next.
        EXPECT_TRUE(boardCell(*form, 5, 3)->isVisible());
        EXPECT_TRUE(previewCell(*form, 1, 2)->isVisible());
        EXPECT_FALSE(previewCell(*form, 2, 1)->isVisible());
        whenModalOpens([&](QWidget* prompt) {
            auto* input = qobject_cast<QInputDialog*>(prompt);
            ASSERT_NE(input, nullptr);
            seen.push_back(prompt->windowTitle() + ":" + input->labelText());
            EXPECT_EQ(prompt->minimumSize(), prompt->maximumSize()) << "a prompt of fixed size";
            EXPECT_EQ(input->findChild<QLineEdit*>()->maxLength(), 255);
            EXPECT_TRUE(input->textValue().isEmpty());
            input->setTextValue(QString::fromUtf8("Zoë|Ω"));
            whenModalOpens([&](QWidget* table) {
                seen.push_back(table->windowTitle());
                table->close();
            });
            input->accept();
        });
        clickButton(box, "OK");
    });
    random->script = {7}; // the next piece drawn at the spawn that fails
    tick(*form);
    EXPECT_EQ(seen,
              (std::vector<QString>{"Zelk:GAME OVER", "Selamat:Enter your name", "High Score"}));
    EXPECT_EQ(panel(*form, "Panel4")->text(), "171");
    // The name typed as "Zoë|Ω" is listed as "Zoë ?": the bar became a space and Ω became "?".
    EXPECT_EQ(nameLabel(*named<ThighscoreForm>(*form, "highscoreForm"), 1)->text(),
              QString::fromUtf8("Zoë ?"));
    // Pause is disabled once the game is over.
    EXPECT_FALSE(action(*form, "Pause1")->isEnabled());
}

// Opening the table runs a modal event loop, so the zero-delay single shot runs inside it while
// the table is the active modal. The tick there ends the game, and the prompt is rejected.
// `opened` staying at 1 shows no second table opened, and the open one already shows 171.
TEST_F(GameOverWindow, GameEndingUnderAnOpenTableOnlyUpdatesIt) {
    playToGameOver();
    int opened = 0;
    QTimer::singleShot(0, [&] {
        ++opened;
        ASSERT_EQ(QApplication::activeModalWidget(), named<ThighscoreForm>(*form, "highscoreForm"));
        whenModalOpens([](QWidget* box) {
            whenModalOpens([](QWidget* prompt) { qobject_cast<QDialog*>(prompt)->reject(); });
            clickButton(box, "OK"); // GAME OVER
        });
        tick(*form); // the lock that ends the game, under the open table
        EXPECT_EQ(scoreLabel(*named<ThighscoreForm>(*form, "highscoreForm"), 1)->text(), "171");
        named<ThighscoreForm>(*form, "highscoreForm")->close();
    });
    action(*form, "HighScore1")->trigger();
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(named<ThighscoreForm>(*form, "highscoreForm")->isVisible());
    // The rejected prompt still enters the result, with an empty name.
    EXPECT_EQ(nameLabel(*named<ThighscoreForm>(*form, "highscoreForm"), 1)->text(), "");
}

} // namespace
} // namespace zelk::test
