#include "TForm3.h"

#include <QPlainTextEdit>

namespace {
const char* const designLines = "Игрок 1:\n ВВерх\n ВНиз\nИгрок 2:\n ВВерх\n ВНиз";
constexpr std::uint32_t captureDelayMs = 1000;
} // namespace

TForm3::TForm3()
    : M(new QPlainTextEdit(this)), Timer1(
                                       captureDelayMs, false, [] {}, this) {
    setFixedSize(122, 91);
    move(177, 78);
    M->setGeometry(0, 0, 121, 89);
    M->setPlainText(QString::fromUtf8(designLines));
    M->setEnabled(false);
}
