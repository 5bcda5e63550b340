#include "TForm5.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

TForm5::TForm5() : M(new QPlainTextEdit(this)) {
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
