// The expected marks come from a field drawn afresh from the sprite pictures in app/assets.
#include "FieldMarks.h"

#include <QList>
#include <QStringList>

namespace {

const QRgb silver = qRgb(0xC0, 0xC0, 0xC0);
const QRgb white = qRgb(0xFF, 0xFF, 0xFF);

const QRgb ballMark = qRgb(0x80, 0x00, 0x00);
const QRgb paddleMark = qRgb(0xFF, 0x80, 0x40);

QImage picture(const char* file) {
    return QImage(QStringLiteral(MYACHEBOY_ASSETS_DIR "/") + QString::fromLatin1(file))
        .convertToFormat(QImage::Format_RGB32);
}

void drawOpaquePart(QImage& field, const QImage& sprite, QPoint at) {
    for (int y = 0; y < sprite.height(); ++y)
        for (int x = 0; x < sprite.width(); ++x) {
            const QPoint p = at + QPoint(x, y);
            if (field.rect().contains(p) && sprite.pixel(x, y) != white)
                field.setPixel(p, sprite.pixel(x, y));
        }
}

QImage expectedField(QSize size, const SpriteLayout& layout) {
    static const QImage ball = picture("ball.xpm");
    static const QImage paddle = picture("paddle.xpm");
    if (ball.isNull() || paddle.isNull())
        return {};
    QImage field(size, QImage::Format_RGB32);
    field.fill(silver);
    drawOpaquePart(field, ball, layout.ball);
    drawOpaquePart(field, paddle, layout.paddle1);
    drawOpaquePart(field, paddle, layout.paddle2);
    return field;
}

// In row order and in field coordinates, so that two lists of the same pixels are equal.
QList<QPoint> pixelsOf(const QImage& image, const QRect& area, QRgb colour, QPoint fieldOrigin) {
    QList<QPoint> found;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF))
                found << QPoint(x, y) - fieldOrigin;
    return found;
}

QString describe(const QList<QPoint>& pixels) {
    if (pixels.isEmpty())
        return QStringLiteral("none");
    QRect box(pixels.first(), QSize(1, 1));
    for (const QPoint& p : pixels)
        box |= QRect(p, QSize(1, 1));
    return QStringLiteral("%1 px in %2x%3 at (%4,%5)")
        .arg(pixels.size())
        .arg(box.width())
        .arg(box.height())
        .arg(box.left())
        .arg(box.top());
}

} // namespace

QString layoutMismatch(const QImage& screenshot, const QRect& fieldOnScreen,
                       const SpriteLayout& layout) {
    if (!screenshot.rect().contains(fieldOnScreen))
        return QStringLiteral("the field is not all on the screen");
    const QImage expected = expectedField(fieldOnScreen.size(), layout);
    if (expected.isNull())
        return QStringLiteral("the sprite pictures in " MYACHEBOY_ASSETS_DIR " cannot be read");
    // The ball may be anywhere; each paddle keeps to its own half of the field.
    const int half = fieldOnScreen.width() / 2;
    const struct {
        const char* name;
        QRgb colour;
        QRect area;
    } looks[] = {
        {"ball (maroon)", ballMark, QRect(QPoint(0, 0), fieldOnScreen.size())},
        {"white, which is transparent", white, QRect(QPoint(0, 0), fieldOnScreen.size())},
        {"left paddle (orange)", paddleMark, QRect(0, 0, half, fieldOnScreen.height())},
        {"right paddle (orange)", paddleMark,
         QRect(half, 0, fieldOnScreen.width() - half, fieldOnScreen.height())},
    };
    QStringList differences;
    for (const auto& look : looks) {
        const QList<QPoint> want = pixelsOf(expected, look.area, look.colour, QPoint(0, 0));
        const QList<QPoint> got =
            pixelsOf(screenshot, look.area.translated(fieldOnScreen.topLeft()), look.colour,
                     fieldOnScreen.topLeft());
        if (got != want)
            differences << QStringLiteral("%1: found %2, expected %3")
                               .arg(QString::fromLatin1(look.name), describe(got), describe(want));
    }
    return differences.join(QStringLiteral("; "));
}
