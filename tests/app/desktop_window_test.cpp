// How the windows meet a real desktop: where they open and how the mouse acts.
#include "window_fixture.h"

#include <QAction>
#include <QScreen>
#include <QTest>

namespace zelk::test {
namespace {

ClickPanel* clickPanel(const TMainForm& form, const QString& caption) {
    for (auto* panel : form.findChildren<ClickPanel*>()) {
        if (panel->accessibleName() == caption) {
            return panel;
        }
    }
    ADD_FAILURE() << "no click panel " << caption.toStdString();
    return nullptr;
}

// Closes every modal window that opens while `action` runs and counts them.
int modalsOpenedDuring(const std::function<void()>& action) {
    int opened = 0;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&opened] {
        if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            ++opened;
            modal->reject();
        }
    });
    closer.start(5);
    action();
    return opened;
}

struct PlacementCase {
    const char* blockSize;
    const char* window;
};

void PrintTo(const PlacementCase& c, std::ostream* os) {
    *os << c.window << " at " << c.blockSize;
}

class SecondaryWindows : public WindowFixture,
                         public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(SecondaryWindows, OpenCentredOnTheScreen) {
    const PlacementCase& c = GetParam();
    const MainMenu& menu = form->menu();
    const std::map<std::string, QAction*> items = {
        {"Small", menu.Small1},          {"Medium", menu.Medium1}, {"Large", menu.Large1},
        {"High Score", menu.HighScore1}, {"About", menu.About1},   {"Help", menu.Help2}};
    form->move(3, 5); // the main window's place must not matter
    items.at(c.blockSize)->trigger();
    QPoint centre;
    QPoint screenCentre;
    whenModalOpens([&](QWidget* window) {
        centre = window->frameGeometry().center();
        screenCentre = window->screen()->geometry().center();
        qobject_cast<QDialog*>(window)->reject();
    });
    items.at(c.window)->trigger();
    EXPECT_LE((centre - screenCentre).manhattanLength(), 1)
        << c.window << " at " << c.blockSize << ": centre " << centre.x() << "," << centre.y()
        << ", screen " << screenCentre.x() << "," << screenCentre.y();
}

INSTANTIATE_TEST_SUITE_P(
    Placement, SecondaryWindows,
    ::testing::Values(PlacementCase{"Small", "High Score"}, PlacementCase{"Small", "About"},
                      PlacementCase{"Small", "Help"}, PlacementCase{"Medium", "High Score"},
                      PlacementCase{"Medium", "About"}, PlacementCase{"Medium", "Help"},
                      PlacementCase{"Large", "High Score"}, PlacementCase{"Large", "About"},
                      PlacementCase{"Large", "Help"}));

TEST_F(WindowFixture, MainWindowStartsCentredOnTheScreen) {
    ScreenCentring centring(form.get(), nullptr);
    centring.centre();
    EXPECT_LE(
        (form->frameGeometry().center() - form->screen()->geometry().center()).manhattanLength(),
        1);
}

struct ClickCase {
    const char* panel;
    int windowsOpened;
};

void PrintTo(const ClickCase& c, std::ostream* os) {
    *os << c.panel;
}

class DoubleClicks : public WindowFixture, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(DoubleClicks, ActOnce) {
    ClickPanel* panel = clickPanel(*form, GetParam().panel);
    ASSERT_NE(panel, nullptr);
    // Through the window, as the window system delivers it: press, release, then
    // the second press as a double click, and its release.
    QWindow* window = form->windowHandle();
    const QPoint at = panel->mapTo(form.get(), panel->rect().center());
    const int opened =
        modalsOpenedDuring([window, at] { QTest::mouseDClick(window, Qt::LeftButton, {}, at); });
    EXPECT_EQ(opened, GetParam().windowsOpened) << GetParam().panel;
}

// "Start Game" with no game running starts one without a question; a second
// click would ask "restart current game?".
INSTANTIATE_TEST_SUITE_P(Panels, DoubleClicks,
                         ::testing::Values(ClickCase{"Start Game", 0}, ClickCase{"High score", 1},
                                           ClickCase{"About", 1}));

TEST_F(WindowFixture, OnlyALeftPressAndReleaseOverThePanelClick) {
    ClickPanel* start = clickPanel(*form, "Start Game");
    ASSERT_NE(start, nullptr);
    QTest::mouseClick(start, Qt::RightButton);
    EXPECT_EQ(form->game().state(), GameState::Idle) << "a right click";
    QTest::mouseRelease(start, Qt::LeftButton);
    EXPECT_EQ(form->game().state(), GameState::Idle) << "a release without a press";
    QTest::mousePress(start, Qt::LeftButton);
    QTest::mouseRelease(start, Qt::LeftButton, {}, QPoint(-5, -5));
    EXPECT_EQ(form->game().state(), GameState::Idle) << "a release off the panel";
    QTest::mouseClick(start, Qt::LeftButton);
    EXPECT_EQ(form->game().state(), GameState::Running);
}

} // namespace
} // namespace zelk::test
