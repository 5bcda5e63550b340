#include "TForm4.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

const QStringList levelNames{QStringLiteral("Слабый"), QStringLiteral("Средний"),
                             QStringLiteral("Сложный")};
const QStringList speedModes{QStringLiteral("Случайна"), QStringLiteral("С увеличением"),
                             QStringLiteral("Быстро увеличиваемая")};

template <typename Control>
Control* place(Control* control, int left, int top, int width, int height) {
    control->setGeometry(left, top, width, height);
    return control;
}

QComboBox* levelList(QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->addItems(levelNames);
    list->setCurrentIndex(0);
    return list;
}

} // namespace

TForm4::TForm4()
    : Label1(place(new QLabel(QStringLiteral("Скорость игроков"), this), 8, 8, 92, 13)),
      Label2(place(new QLabel(QStringLiteral("Цвет фона"), this), 8, 32, 54, 13)),
      S(place(new QSpinBox(this), 104, 0, 65, 22)), P(place(new QFrame(this), 72, 24, 49, 25)),
      Button1(place(new QPushButton(QStringLiteral("..."), this), 128, 24, 41, 25)),
      R(place(new QGroupBox(QStringLiteral("Скорость меча"), this), 8, 56, 153, 81)),
      RItems(new QButtonGroup(this)),
      CB1(place(new QCheckBox(QStringLiteral("ИИ игрок1"), this), 8, 144, 81, 17)),
      CB2(place(new QCheckBox(QStringLiteral("ИИ игрок2"), this), 8, 168, 81, 17)),
      B1(place(levelList(this), 88, 144, 81, 21)), B2(place(levelList(this), 88, 168, 81, 21)),
      CB3(place(new QCheckBox(QStringLiteral("Мышь 1 игроку"), this), 8, 192, 97, 17)),
      CB4(place(new QCheckBox(QStringLiteral("Мышь 2 игроку"), this), 8, 208, 97, 17)) {
    setFixedSize(172, 224);
    move(193, 119);

    Label1->setBuddy(S);
    Label2->setBuddy(Button1);
    S->setRange(1, 255);
    S->setSingleStep(1);
    S->setValue(1);

    P->setFrameShape(QFrame::Panel);
    P->setFrameShadow(QFrame::Raised);
    P->setAutoFillBackground(true);
    QPalette panelColour = P->palette();
    panelColour.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    P->setPalette(panelColour);

    auto* items = new QVBoxLayout(R);
    items->setContentsMargins(8, 2, 8, 2);
    items->setSpacing(0);
    for (int index = 0; index < speedModes.size(); ++index) {
        auto* item = new QRadioButton(speedModes[index], R);
        RItems->addButton(item, index);
        items->addWidget(item);
    }
    RItems->button(0)->setChecked(true);

    QWidget::setTabOrder(S, Button1);
    QWidget::setTabOrder(Button1, RItems->button(0));
    QWidget::setTabOrder(RItems->button(0), CB1);
    QWidget::setTabOrder(CB1, CB2);
    QWidget::setTabOrder(CB2, B1);
    QWidget::setTabOrder(B1, B2);
    QWidget::setTabOrder(B2, CB3);
    QWidget::setTabOrder(CB3, CB4);
}
