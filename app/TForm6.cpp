#include "TForm6.h"

#include <QLabel>

// The runs of spaces are part of the text: they were laid out to push each sentence to a new line.
const QString TForm6::adviceText =
    QString(3, u' ') +
    QStringLiteral("ИИ слабого уровня предназначен для случайного выбора скорости меча") +
    QString(53, u' ') +
    QStringLiteral("ИИ среднего уровня не предназначен для игры со случайной скоростью меча") +
    QString(41, u' ') + QStringLiteral("ИИ сильного уровня можно только пробить") +
    QString(2, u' ') + QStringLiteral("более быстрым мечом");

TForm6::TForm6() : Label1(new QLabel(this)) {
    Label1->setTextFormat(Qt::PlainText);
    Label1->setText(adviceText);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setGeometry(0, 0, 265, 81);
    resize(265, 81);
    move(420, 161);
}
