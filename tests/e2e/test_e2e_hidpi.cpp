// The real game on a screen of device pixel ratio 2: the layout stays in logical pixels, and the
// sprites are pixel art scaled by two without smoothing.
#include "SpritePictures.h"
#include "X11GameTest.h"

#include <QTest>

namespace {
constexpr int scale = 2;
const QRgb fieldColour = qRgb(0xC0, 0xC0, 0xC0);
} // namespace

class HiDpiTest : public X11GameTest {
    Q_OBJECT

protected:
    void configureEnvironment(QProcessEnvironment& environment) override {
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale));
    }

private slots:
    void layoutStaysInLogicalPixels() {
        const std::optional<GameSnapshot> state = game().state();
        QVERIFY2(state, qPrintable(game().error()));
        QCOMPARE(state->W, 742);
        QCOMPARE(state->H, 498);
        QCOMPARE(state->field.size(), QSize(734, 444));
        const std::optional<QRect> onScreen = x().windowGeometry(gameWindow());
        QVERIFY2(onScreen, qPrintable(x().error()));
        QCOMPARE(onScreen->width(), 734 * scale);
    }

    // The served ball, paused at once, drawn as 2 x 2 blocks of exactly its picture's colours.
    void ballIsCrisp() {
        QVERIFY2(startPausedGame(windowTimeoutMs), "New and Pause did not leave the game paused");
        const auto state = game().state();
        QVERIFY2(state, qPrintable(game().error()));
        const QImage picture = sprite_pictures::ballPicture();
        // In screen pixels from the client area, which a window manager may put at an odd pixel
        // that logical coordinates cannot name: the field fills its bottom, under the menu bar.
        const std::optional<QRect> client = x().windowGeometry(gameWindow());
        QVERIFY2(client, qPrintable(x().error()));
        const QPoint fieldOnScreen(client->x(),
                                   client->bottom() + 1 - state->field.height() * scale);
        const QPoint topLeft = fieldOnScreen + QPoint(state->BallX, state->BallY) * scale;
        QString wrong = QStringLiteral("no screenshot");
        const bool crisp = QTest::qWaitFor(
            [&] {
                const std::optional<QImage> shot = x().screenshot();
                if (!shot)
                    return false;
                wrong.clear();
                for (int y = 0; y < picture.height() * scale && wrong.isEmpty(); ++y) {
                    for (int x = 0; x < picture.width() * scale && wrong.isEmpty(); ++x) {
                        const QRgb drawn = picture.pixel(x / scale, y / scale);
                        const QRgb expected = drawn == qRgb(255, 255, 255) ? fieldColour : drawn;
                        const QRgb seen = shot->pixel(topLeft + QPoint(x, y)) | 0xFF000000;
                        if (seen != expected)
                            wrong = QString("pixel %1,%2 of the ball is %3, not %4")
                                        .arg(x)
                                        .arg(y)
                                        .arg(seen, 8, 16)
                                        .arg(expected, 8, 16);
                    }
                }
                return wrong.isEmpty();
            },
            windowTimeoutMs);
        QVERIFY2(crisp, qPrintable(wrong));
    }
};

QTEST_GUILESS_MAIN(HiDpiTest)
#include "test_e2e_hidpi.moc"
