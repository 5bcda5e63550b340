// A window of the game besides the main one: it is created hidden, shown by a menu command and
// hidden again when closed. Its show handler runs only when it goes from hidden to visible; showing
// a visible window only brings it to the front. Closing runs its close handler, then hides it.
#pragma once

#include <QWidget>

class SecondaryWindow : public QWidget {
public:
    explicit SecondaryWindow(QWidget* parent = nullptr);

    // Shows the window and brings it to the front.
    void showWindow();
    // Closes the window by its own code: the close handler runs even when the window is hidden.
    void closeWindow();
    // Makes the window a dialog of `owner`: transient for it, kept above it and given no taskbar
    // entry of its own. Call while the window is hidden.
    void setOwner(QWidget& owner);

protected:
    virtual void FormShow() {}
    virtual void FormClose() {}

    void closeEvent(QCloseEvent* event) override;

    // The font of the window's design: "MS Sans Serif", or the face that stands in for it.
    static QFont designFont(int pixelSize);
};
