#include "SecondaryWindow.h"

#include <QCloseEvent>

SecondaryWindow::SecondaryWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setFont(designFont(11));
    // Qt writes the application's name into a title left empty; a blank keeps the title bar empty.
    setWindowTitle(QStringLiteral(" "));
}

void SecondaryWindow::showWindow() {
    if (!isVisible()) {
        FormShow();
        show();
    }
    raise();
    activateWindow();
}

void SecondaryWindow::closeWindow() {
    if (isVisible())
        close();
    else
        FormClose();
}

void SecondaryWindow::setOwner(QWidget& owner) {
    // A dialog's title bar has no minimise and maximise buttons unless asked for: these hints keep
    // those of an ordinary window.
    setParent(&owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
}

void SecondaryWindow::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}

QFont SecondaryWindow::designFont(int pixelSize) {
    // Liberation Sans has Arial's narrow widths, close to the design's face; DejaVu is wider.
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Arial")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    return font;
}
