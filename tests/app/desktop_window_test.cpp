// How the windows meet a real desktop: where they open and how the mouse acts.
#include "piece_tables.h"
#include "startup.h"
#include "window_fixture.h"

#include <QAction>
#include <QCryptographicHash>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QWindow>

namespace zelk::test {
namespace {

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
    const std::map<std::string, QAction*> items = {
        {"Small", action(*form, "Small1")}, {"Medium", action(*form, "Medium1")},
        {"Large", action(*form, "Large1")}, {"High Score", action(*form, "HighScore1")},
        {"About", action(*form, "About1")}, {"Help", action(*form, "Help2")}};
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

// "Start Game" (tombol_reset) with no game running starts one without a
// question; a second click would ask "restart current game?".
INSTANTIATE_TEST_SUITE_P(Panels, DoubleClicks,
                         ::testing::Values(ClickCase{"tombol_reset", 0},
                                           ClickCase{"tombol_high_score", 1},
                                           ClickCase{"tombol_about", 1}));

TEST_F(WindowFixture, OnlyALeftPressAndReleaseOverThePanelClick) {
    ClickPanel* start = clickPanel(*form, "tombol_reset");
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

// The design-scale pictures are exactly those players have always seen.
TEST(BuiltInPictures, DesignScalePicturesAreUnchanged) {
    const std::map<QString, QByteArray> sha256 = {
        {"tiles/MERAH.bmp", "895856fe0b0fbf191aba0acafde4a2bff389df649354c9ca9b2518bf6568075f"},
        {"tiles/KUNING.bmp", "97689640d182dd3c9ea9b8514630facaf96a267e7565305af5f1be08b58ed1f6"},
        {"tiles/BIRU.bmp", "fac7b6e549fe477ee1ff244d9d65f37d8837fa25a90f6d9c398595b70193329b"},
        {"tiles/HIJAU.bmp", "f510d8493de4668f4378c6ef8fd056e3e79e0e35d221d122dc6964eccb7eec27"},
        {"tiles/PINK.bmp", "d8912b1a04c7e531f07ab6debdc79de25945446e87f42e267a7e0a2b4bdd8081"},
        {"tiles/COKLAT.bmp", "042b678273b2713020f74389e40b0d920313f3ab64b698130f86863b6e713c5a"},
        {"tiles/ABUABU.bmp", "dce298f7473d806dd1772923802401c21126a3254d825807525643606f339ba5"},
        {"about/banner.bmp", "d2b43500b28e98b9b6e3885dc02bb761e86eaacb790ce64036b5797325cd7e8d"},
        {"about/badge.bmp", "772135743b33c8fd6479f571c7282b0274482d15074975e383dbfbc077db50af"},
    };
    for (const auto& [name, expected] : sha256) {
        QFile file(QStringLiteral(":/") + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        EXPECT_EQ(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex(),
                  expected)
            << name.toStdString();
    }
}

class PieceTiles : public WindowFixture, public ::testing::WithParamInterface<int> {};

// Run at scale 1 and again under QT_SCALE_FACTOR=2: a board cell of every kind
// shows, pixel for pixel, the tile drawn for the screen's density.
TEST_P(PieceTiles, BoardCellShowsTheTileMadeForTheScreensDensity) {
    const int kind = GetParam();
    action(*form, "Small1")->trigger();
    random->script = {kind % 7 + 1, kind}; // next, first: the kind on the board
    action(*form, "NewGame1")->trigger();
    Tkotak* shown = nullptr;
    for (auto* cell : form->findChildren<Tkotak*>()) {
        if (cell->isVisible() && cell->objectName().startsWith(QLatin1String("board")) &&
            cell->pictureKind() == kind) {
            shown = cell;
            break;
        }
    }
    ASSERT_NE(shown, nullptr) << "kind " << kind;
    const qreal ratio = shown->devicePixelRatioF();
    const int density = ratio <= 1 ? 1 : ratio <= 2 ? 2 : 4;
    const QString word = QString::fromLatin1(colourWord(kind).data()).toUpper();
    const QString picture = density == 1
                                ? QStringLiteral(":/tiles/%1.bmp").arg(word)
                                : QStringLiteral(":/tiles/%1@%2x.bmp").arg(word).arg(density);
    const QImage expected(picture);
    ASSERT_FALSE(expected.isNull()) << picture.toStdString();
    const QImage got = shown->grab().toImage().convertToFormat(expected.format());
    EXPECT_EQ(got.size(), QSize(20, 20) * density) << "ratio " << ratio;
    EXPECT_TRUE(got == expected) << "the cell differs from " << picture.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Kinds, PieceTiles, ::testing::Range(1, 8));

// Pixels that differ in some channel by more than a rounding step, as a share.
double differingShare(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) {
        return 1.0;
    }
    long differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > 8 || std::abs(qGreen(p) - qGreen(q)) > 8 ||
                std::abs(qBlue(p) - qBlue(q)) > 8) {
                ++differing;
            }
        }
    }
    return static_cast<double>(differing) / (a.width() * a.height());
}

// A window's picture against one kept with the tests: bevels, separators,
// fonts and colours that no other test looks at. Up to one pixel in 5,000 may
// differ (a glyph edge from another font build); a missing bevel, a caption in
// the wrong colour or a background a shade off (white for button face differs
// by 16 a channel) is hundreds of pixels. ZELK_UPDATE_REFERENCES=1 writes
// new pictures.
void expectLooksAsReference(QWidget* window, const QString& name, const TempDir& dir) {
    const QImage shot = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QString reference = QStringLiteral(ZELK_REFERENCE_DIR "/%1.png").arg(name);
    if (qEnvironmentVariableIsSet("ZELK_UPDATE_REFERENCES")) {
        ASSERT_TRUE(shot.save(reference));
    }
    const QImage expected = QImage(reference).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(expected.isNull()) << reference.toStdString();
    const double share = differingShare(shot, expected);
    if (share > 0.0002) {
        const QString seen = QString::fromStdString(dir.file(name.toStdString() + "-seen.png"));
        shot.save(seen);
        ADD_FAILURE() << name.toStdString() << ": " << share * 100
                      << " % of the pixels differ from " << reference.toStdString()
                      << " (kept the window as " << seen.toStdString() << ")";
    }
}

class IdleWindow : public WindowFixture, public ::testing::WithParamInterface<const char*> {};

// The idle window at each block size.
TEST_P(IdleWindow, LooksAsItsReferencePicture) {
    action(*form, GetParam())->trigger();
    expectLooksAsReference(form.get(), QStringLiteral("idle-%1").arg(QLatin1String(GetParam())),
                           dir);
}

INSTANTIATE_TEST_SUITE_P(BlockSizes, IdleWindow, ::testing::Values("Small1", "Medium1", "Large1"));

struct WindowLook {
    const char* item;      // the menu item that opens it
    const char* reference; // its picture's name
};

void PrintTo(const WindowLook& look, std::ostream* os) {
    *os << look.reference;
}

class SecondaryWindowLooks : public WindowFixture,
                             public ::testing::WithParamInterface<WindowLook> {};

// The High Score window shows the ten default entries of a new score file.
TEST_P(SecondaryWindowLooks, AsItsReferencePicture) {
    bool seen = false;
    whenModalOpens([&](QWidget* window) {
        seen = true;
        expectLooksAsReference(window, QLatin1String(GetParam().reference), dir);
        qobject_cast<QDialog*>(window)->reject();
    });
    action(*form, GetParam().item)->trigger();
    EXPECT_TRUE(seen);
}

INSTANTIATE_TEST_SUITE_P(Windows, SecondaryWindowLooks,
                         ::testing::Values(WindowLook{"About1", "about"},
                                           WindowLook{"Help2", "help"},
                                           WindowLook{"HighScore1", "high-score"}));

// The game as started for a player, driven through the window system's own
// event path (as the Wayland test runs it under a real compositor).
TEST(WindowSystem, GameStartsAndPlaysFromTheKeyboard) {
    if (const QByteArray expected = qgetenv("ZELK_EXPECT_PLATFORM"); !expected.isEmpty()) {
        ASSERT_EQ(QGuiApplication::platformName().toUtf8(), expected);
    }
    TempDir dir;
    const auto form = startZelk(dir.file("zelk.dat"));
    QWindow* window = form->windowHandle();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // A headless compositor has no keyboard, so it never gives a window the
    // focus; the game's shortcuts need an active window.
    if (!QTest::qWaitFor([&form] { return QApplication::activeWindow() == form.get(); }, 1000)) {
        QApplication::setActiveWindow(form.get());
    }
    QLabel* score = nullptr;
    for (auto* label : form->findChildren<QLabel*>()) {
        if (label->accessibleName() == "Score") {
            score = label;
        }
    }
    ASSERT_NE(score, nullptr);

    // The window system delivers its events on its own time: wait for each.
    QTest::keyClick(window, Qt::Key_F2);
    ASSERT_TRUE(
        QTest::qWaitFor([&form] { return form->game().state() == GameState::Running; }, 5000));
    QTest::keyClick(window, Qt::Key_Left);
    QTest::keyClick(window, Qt::Key_Up);
    QTest::keyClick(window, Qt::Key_Space);
    EXPECT_TRUE(QTest::qWaitFor([score] { return score->text() != "0"; }, 5000))
        << "the dropped piece locks at the next tick and scores";
    EXPECT_GT(score->text().toInt(), 0);
}

} // namespace
} // namespace zelk::test
