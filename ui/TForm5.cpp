/*
 * Shows a snapshot of the control settings. The lines are built once, when the window goes from
 * hidden to visible, so a later change appears only after it is closed and opened again.
 */
#include "TForm5.h"

#include "ControlStateLines.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

TForm5::TForm5(const GameState& state) : M(new QPlainTextEdit(this)), state_(state) {
    resize(175, 136);
    move(352, 122);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(M);

    QFont memoFont = designFont(13);
    memoFont.setBold(true);
    M->setFont(memoFont);
    // The memo only displays; its navy text stays navy although it takes no input.
    QPalette palette = M->palette();
    palette.setColor(QPalette::All, QPalette::Text, QColor(0x00, 0x00, 0x80));
    M->setPalette(palette);
    M->setEnabled(false);
}

void TForm5::FormShow() {
    for (const std::string& line : controlStateLines(state_))
        M->appendPlainText(QString::fromStdString(line));
}

void TForm5::FormClose() {
    // FormShow appends, so lines left here would be listed again at the next opening.
    M->clear();
}
