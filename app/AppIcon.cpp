// Top left goes from yellow in its middle to red at its edges, top right green to blue, bottom left
// blue to green, bottom right red to yellow.
#include "AppIcon.h"

#include <algorithm>
#include <cmath>

namespace app_icon {

namespace {

struct Gradient {
    QColor middle;
    QColor edge;
};

QRgb blend(const Gradient& gradient, double t) {
    auto mix = [t](int from, int to) {
        return static_cast<int>(std::lround(from + (to - from) * t));
    };
    return qRgb(mix(gradient.middle.red(), gradient.edge.red()),
                mix(gradient.middle.green(), gradient.edge.green()),
                mix(gradient.middle.blue(), gradient.edge.blue()));
}

} // namespace

QImage image() {
    const Gradient topLeft{Qt::yellow, Qt::red};
    const Gradient topRight{Qt::green, Qt::blue};
    const Gradient bottomLeft{Qt::blue, Qt::green};
    const Gradient bottomRight{Qt::red, Qt::yellow};
    constexpr int half = size / 2;
    // The middle of a quadrant lies between its two central pixels; its edge midpoints are at t
    // = 1.
    const double centre = (half - 1) / 2.0;
    const double radius = half / 2.0;

    QImage icon(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const bool left = x < half;
            const bool top = y < half;
            const Gradient& gradient =
                top ? (left ? topLeft : topRight) : (left ? bottomLeft : bottomRight);
            const double distance = std::hypot(x % half - centre, y % half - centre);
            icon.setPixel(x, y, blend(gradient, std::min(distance / radius, 1.0)));
        }
    }
    return icon;
}

} // namespace app_icon
