// The sprite pictures and the application icon.
#include "AppIcon.h"
#include "SpritePictures.h"

#include <QTest>
#include <set>

namespace {

// Fully opaque white as a QRgb, alpha byte first. The outline test expects it at the pixels
// outside the shape and nowhere inside it.
constexpr QRgb white = 0xFFFFFFFF;

// The first and last column drawn in each of the six rows at either end of a picture.
constexpr std::pair<int, int> endRows[] = {{6, 10}, {4, 12}, {3, 13}, {2, 14}, {1, 15}, {1, 15}};

// Both ends have the same shape, so a row is looked up by its distance from the nearer end: in the
// 41-row paddle, y = 2 and y = 38 both use endRows[2], columns 3 to 13. Rows at least six from
// both ends span the full width; in the 17-row ball those are rows 6 to 10. The columns in endRows
// hold only for a picture 17 pixels wide.
bool insideOutline(const QImage& picture, int x, int y) {
    const int fromEnd = std::min(y, picture.height() - 1 - y);
    if (fromEnd >= 6)
        return true;
    return x >= endRows[fromEnd].first && x <= endRows[fromEnd].second;
}

// Alpha is part of each value, so comparing the set for equality fails on a missing colour, an
// extra one or a pixel that is not opaque.
std::set<QRgb> coloursOf(const QImage& picture) {
    std::set<QRgb> colours;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            colours.insert(picture.pixel(x, y));
    return colours;
}

} // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs this with outlines() by the _data suffix and runs that test once per row.
    void outlines_data() {
        QTest::addColumn<QImage>("picture");
        QTest::addColumn<QSize>("size");
        QTest::newRow("ball") << sprite_pictures::ballPicture() << QSize(17, 17);
        QTest::newRow("paddle") << sprite_pictures::paddlePicture() << QSize(17, 41);
    }
    void outlines() {
        QFETCH(QImage, picture);
        QFETCH(QSize, size);
        QCOMPARE(picture.size(), size);
        int whites = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const bool isWhite = picture.pixel(x, y) == white;
                // Exactly one of the two must hold, so a white pixel inside the shape fails just
                // as a coloured one outside does.
                QVERIFY2(isWhite != insideOutline(picture, x, y),
                         qPrintable(QString("pixel %1,%2").arg(x).arg(y)));
                whites += isWhite;
            }
        }
        // One end leaves 12 + 8 + 6 + 4 + 2 + 2 = 34 pixels outside the outline, and there are two
        // ends. The height does not matter, so ball and paddle share the number.
        QCOMPARE(whites, 68);
        // The bottom-left pixel is white: that colour is the transparent one.
        QCOMPARE(picture.pixel(0, picture.height() - 1), white);
    }

    void bandColours() {
        const QImage ball = sprite_pictures::ballPicture();
        QCOMPARE(coloursOf(ball), (std::set<QRgb>{0xFFFF0000, 0xFF800000, 0xFFFFFF00, 0xFF808000,
                                                  0xFF00FF00, 0xFF008000, 0xFF0000FF, white}));
        QCOMPARE(ball.pixel(8, 8), 0xFF0000FFu);
        QCOMPARE(ball.pixel(8, 0), 0xFFFF0000u);
        const QImage paddle = sprite_pictures::paddlePicture();
        QCOMPARE(coloursOf(paddle),
                 (std::set<QRgb>{0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFF00, 0xFFFF8040,
                                 0xFF804000, 0xFFC0C0C0, 0xFF808080, white}));
        QCOMPARE(paddle.pixel(0, 20), 0xFFFF0000u);
        QCOMPARE(paddle.pixel(8, 20), 0xFF808080u);
    }

    void whiteIsTransparentWhenDrawn() {
        const QImage drawn = sprite_pictures::withWhiteTransparent(sprite_pictures::ballPicture());
        QCOMPARE(qAlpha(drawn.pixel(0, 0)), 0);
        QCOMPARE(drawn.pixel(8, 8), 0xFF0000FFu);
    }

    void icon() {
        const QImage icon = app_icon::image();
        QCOMPARE(icon.size(), QSize(48, 48));
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 48; ++x)
                QCOMPARE(qAlpha(icon.pixel(x, y)), 255);
        // Quadrants are 24 pixels wide, 0 to 23 and 24 to 47, so their middles lie beside the
        // centre lines at 11 and 36.
        struct Quadrant {
            QPoint middle;
            QPoint edge;
            QRgb middleColour;
            QRgb edgeColour;
        };
        // Each quadrant's middle and the midpoint of its outer edge.
        const Quadrant quadrants[] = {{{11, 11}, {0, 11}, qRgb(255, 255, 0), qRgb(255, 0, 0)},
                                      {{36, 11}, {47, 11}, qRgb(0, 255, 0), qRgb(0, 0, 255)},
                                      {{11, 36}, {0, 36}, qRgb(0, 0, 255), qRgb(0, 255, 0)},
                                      {{36, 36}, {47, 36}, qRgb(255, 0, 0), qRgb(255, 255, 0)}};
        // Sums the differences of the three channels: 13 in each gives 39 and passes, 14 + 13 + 13
        // gives 40 and fails. Alpha is left out because the loop above has already required 255.
        auto near = [](QRgb a, QRgb b) {
            return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                       std::abs(qBlue(a) - qBlue(b)) <
                   40;
        };
        for (const Quadrant& q : quadrants) {
            QVERIFY(near(icon.pixel(q.middle), q.middleColour));
            QVERIFY(near(icon.pixel(q.edge), q.edgeColour));
        }
    }
};

QTEST_MAIN(PicturesTest)
#include "test_pictures.moc"
