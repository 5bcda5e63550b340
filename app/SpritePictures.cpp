// The pictures are XPM data compiled into the program.
#include "SpritePictures.h"

#include "assets/ball.xpm"
#include "assets/paddle.xpm"

namespace sprite_pictures {

QImage ballPicture() {
    return QImage(ball_xpm).convertToFormat(QImage::Format_RGB32);
}
QImage paddlePicture() {
    return QImage(paddle_xpm).convertToFormat(QImage::Format_RGB32);
}

QImage withWhiteTransparent(const QImage& picture) {
    QImage drawn = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < drawn.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(drawn.scanLine(y));
        for (int x = 0; x < drawn.width(); ++x)
            if ((row[x] & 0x00FFFFFFU) == 0x00FFFFFFU)
                row[x] = qRgba(255, 255, 255, 0);
    }
    return drawn;
}

} // namespace sprite_pictures
