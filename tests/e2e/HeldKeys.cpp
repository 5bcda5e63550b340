// One xdotool call presses all the keys, and one releases them in the opposite order.
#include "HeldKeys.h"

#include <algorithm>

HeldKeys::HeldKeys(XClient& x, QStringList keys)
    : x_(x), keys_(std::move(keys)),
      pressed_(x_.xdotool(QStringList{QStringLiteral("keydown")} + keys_)) {}

HeldKeys::~HeldKeys() {
    QStringList release = keys_;
    std::reverse(release.begin(), release.end());
    x_.xdotool(QStringList{QStringLiteral("keyup")} + release);
}
