#pragma once

#include "fixed_label.h"
#include "lazy_dialog.h"

#include <array>

namespace zelk {

struct HighScoreTable;

// The table of the ten best results, shown modally.
class ThighscoreForm : public LazyDialog {
    Q_OBJECT
public:
    explicit ThighscoreForm(QWidget* parent = nullptr);

    // Sets all twenty texts, then shows the window modally unless it is open
    // already (a game can end under it), in which case the new texts suffice.
    void ShowHighScores(const HighScoreTable& table);
    void setTexts(const HighScoreTable& table);

protected:
    void build() override;

private:
    std::array<FixedLabel*, 10> names_{};  // Label1..Label10
    std::array<FixedLabel*, 10> scores_{}; // Label11..Label20
};

} // namespace zelk
