/*
 * Builds the high-score dialog's labels on first need: a title, then a rank, a name and a score
 * label for each row. It then fills the name and score labels from a HighScoreTable and shows the
 * dialog modally. setTexts and ShowHighScores both force the build first, so names_ and scores_
 * are never read while null.
 */
#include "highscore_form.h"

#include "design_font.h"
#include "fixed_label.h"
#include "high_score_table.h"
#include "latin1.h"

namespace zelk {

ThighscoreForm::ThighscoreForm(QWidget* parent)
    : LazyDialog(QStringLiteral("High Score"), QSize(333, 312), parent) {}

void ThighscoreForm::build() {
    // The labels carry their designed names: Label1..10 names, Label11..20
    // scores, Label21 the title, Label22..31 the rank numbers.
    const auto named = [](FixedLabel* label, int number) {
        label->setObjectName(QStringLiteral("Label%1").arg(number));
        return label;
    };
    named(new FixedLabel(QStringLiteral("High Score"),
                         designFont(QStringLiteral("Verdana"), 19, true), this, 104, 16,
                         Qt::AlignLeft, 23),
          21);
    const QFont rowFont = sansSerif(13);
    for (int i = 0; i < highScoreCount; ++i) {
        // Rows sit 24 pixels apart starting at 56, so row 1 (i = 0) is at 56 and row 10 (i = 9) at
        // 272.
        const int top = 56 + 24 * i;
        // Only the tenth rank label gets 32 instead of 31 as its position argument.
        const int rankEdge = i == 9 ? 32 : 31;
        named(new FixedLabel(QString::number(i + 1), rowFont, this, rankEdge, top, Qt::AlignRight,
                             16),
              22 + i);
        // Each name and score label is kept by row index so setTexts can reach it without a lookup
        // by object name.
        names_[static_cast<size_t>(i)] =
            named(new FixedLabel(QString(), rowFont, this, 48, top, Qt::AlignLeft, 16), 1 + i);
        scores_[static_cast<size_t>(i)] =
            named(new FixedLabel(QString(), rowFont, this, 310, top, Qt::AlignRight, 16), 11 + i);
    }
}

void ThighscoreForm::setTexts(const HighScoreTable& table) {
    // The texts may be set before the dialog was ever shown, so the labels are built here first;
    // without this the arrays would still hold null pointers.
    ensureBuilt();
    for (size_t i = 0; i < highScoreCount; ++i) {
        // Names are held as bytes and shown as Latin-1.
        names_[i]->setText(fromBytes(table.names[i]));
        scores_[i]->setText(QString::number(table.scores[i]));
    }
}

void ThighscoreForm::ShowHighScores(const HighScoreTable& table) {
    setTexts(table);
    // exec blocks until the dialog closes; when it is already open, the relabelled rows show the
    // new table in place and no second modal loop starts.
    if (!isVisible()) {
        exec();
    }
}

} // namespace zelk
