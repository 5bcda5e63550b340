// The pictures of the ball and the paddles, as drawn: white is transparent.
#pragma once

#include <QImage>

namespace sprite_pictures {

// The pictures as stored, white included.
QImage ballPicture();
QImage paddlePicture();

// A picture ready to draw: its white pixels made fully transparent.
QImage withWhiteTransparent(const QImage& picture);

} // namespace sprite_pictures
