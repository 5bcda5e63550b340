// The application's icon: four quadrants, each a radial gradient from its middle to its edges.
#pragma once

#include <QImage>

namespace app_icon {

constexpr int size = 48;

QImage image();

} // namespace app_icon
