/*
 * Creates the X11 desktop for the fixture and compares a window's placement and ownership with
 * what a test expects. The comparisons return an empty string on a match, a description of the
 * differences otherwise, or the client's error if a query failed. The accessors for the server and
 * client go through a pointer that makeDesktop() sets, so it has to run first.
 */
#include "X11GameTest.h"

#include "OtherWindow.h"

namespace {
const QString otherProgramName = QStringLiteral("e2e-other-program");
} // namespace

std::unique_ptr<Desktop> X11GameTest::makeDesktop() {
    auto desktop = std::make_unique<X11Desktop>(windowManager(), serverArguments());
    // This pointer does not own the desktop; it is valid only while the receiver of the returned
    // pointer keeps the desktop alive.
    x11_ = desktop.get();
    return desktop;
}

QString X11GameTest::placementMismatch(WindowId window, const QRect& design) {
    const auto client = x().windowGeometry(window);
    const auto frame = x().framePosition(window);
    if (!client || !frame)
        return xError();
    // Position is taken from the frame but size from the client area. With a design of 800 x 600
    // at 100,50 and borders of 2 left and 24 on top, the client area stands at 102,74 and still
    // matches.
    if (*frame == design.topLeft() && client->size() == design.size())
        return {};
    return QStringLiteral("frame at %1,%2 and client area %3 x %4, not frame at %5,%6 and %7 x %8")
        .arg(frame->x())
        .arg(frame->y())
        .arg(client->width())
        .arg(client->height())
        .arg(design.x())
        .arg(design.y())
        .arg(design.width())
        .arg(design.height());
}

QString X11GameTest::ownershipMismatch(WindowId window, WindowId owner) {
    const auto transientFor = x().propertyValues(window, QStringLiteral("WM_TRANSIENT_FOR"));
    const auto type = x().propertyValues(window, QStringLiteral("_NET_WM_WINDOW_TYPE"));
    const auto stacking = x().propertyValues(0, QStringLiteral("_NET_CLIENT_LIST_STACKING"));
    if (!transientFor || !type || !stacking)
        return xError();
    // Base 0 lets toUInt() read the hexadecimal ids that xprop prints, such as 0x1a for 26.
    const auto id = [](const QString& value) { return value.toUInt(nullptr, 0); };
    QList<WindowId> bottomToTop;
    for (const QString& value : *stacking)
        bottomToTop << id(value);
    QStringList wrong;
    if (transientFor->size() != 1 || id(transientFor->first()) != owner)
        wrong << QStringLiteral("transient for %1").arg(transientFor->join(QStringLiteral(", ")));
    // Taskbars leave out a dialog that is transient for a window they show.
    if (type->value(0) != QStringLiteral("_NET_WM_WINDOW_TYPE_DIALOG"))
        wrong << QStringLiteral("type %1").arg(type->join(QStringLiteral(", ")));
    // The list runs from bottom to top, so a higher index is nearer the viewer. A window missing
    // from it has index -1 and counts as below a listed owner.
    if (bottomToTop.indexOf(window) < bottomToTop.indexOf(owner))
        wrong << QStringLiteral("stacked below its owner");
    return wrong.join(QStringLiteral("; "));
}

std::optional<WindowId> X11GameTest::startOtherProgram(QProcess& process) {
    return startOtherWindow(x(), xserver().environment(), process, otherProgramName);
}
