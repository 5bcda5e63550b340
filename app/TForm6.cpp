#include "TForm6.h"

#include "GameTexts.h"

#include <QLabel>

namespace {

// The advice, in the player's language.
QString adviceText() {
    // The runs of spaces are part of the text: they were laid out to push each sentence to a new
    // line of the label.
    return gameText("TForm6",
                    "   ИИ слабого уровня предназначен для случайного выбора скорости меча"
                    "                                                     "
                    "ИИ среднего уровня не предназначен для игры со случайной скоростью меча"
                    "                                         "
                    "ИИ сильного уровня можно только пробить  более быстрым мечом");
}

} // namespace

TForm6::TForm6() : Label1(new QLabel(this)) {
    Label1->setTextFormat(Qt::PlainText);
    Label1->setText(adviceText());
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setGeometry(0, 0, 265, 81);
    resize(265, 81);
    move(420, 161);
}
