/*
 * Holds the player's choices in its controls between opening and closing. FormShow copies the game
 * state and the field's colour into the controls; FormClose copies them back and then ends the
 * game, so an edit reaches neither until the window closes. Panel P doubles as the store of the
 * pending colour: Button1Click only repaints it, and FormClose reads it back from the palette.
 * List indexes and radio ids are the stored values themselves.
 */
#include "TForm4.h"

#include "DialogOverOwner.h"
#include "FieldColour.h"
#include "GameCommands.h"
#include "GameState.h"
#include "GameTexts.h"
#include "PaddleSpeedEdit.h"
#include "RadioGroup.h"
#include "Side.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <utility>

namespace {

// Keeps the order of names, because a caption's position becomes the combo index or radio id that
// FormClose stores: the third level is saved as 2.
template <std::size_t count> QStringList captions(const std::array<ChoiceNames, count>& names) {
    QStringList list;
    for (const ChoiceNames& choice : names)
        list << gameText("GameTerms", choice.caption);
    return list;
}

template <typename Control>
Control* place(Control* control, int left, int top, int width, int height) {
    control->setGeometry(left, top, width, height);
    return control;
}

QComboBox* levelList(QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->addItems(captions(levelNames));
    list->setCurrentIndex(0);
    return list;
}

} // namespace

// RItems is filled from R, which works because members are initialised in the order the header
// declares them, R first; swapping those declarations would read an unset pointer.
TForm4::TForm4(GameState& state, GameCommands& game, FieldColour& field)
    : Label1(place(new QLabel(gameText("TForm4", "Скорость игроков"), this), 8, 8, 92, 13)),
      Label2(place(new QLabel(gameText("TForm4", "Цвет фона"), this), 8, 32, 54, 13)),
      S(place(new PaddleSpeedEdit(this), 104, 0, 65, 22)),
      P(place(new QFrame(this), 72, 24, 49, 25)),
      Button1(place(new QPushButton(QStringLiteral("..."), this), 128, 24, 41, 25)),
      R(place(new RadioGroup(gameText("TForm4", "Скорость меча"), captions(speedModeNames), this),
              8, 56, 153, 81)),
      RItems(R->items()),
      CB1(place(new QCheckBox(gameText("TForm4", "ИИ игрок1"), this), 8, 144, 81, 17)),
      CB2(place(new QCheckBox(gameText("TForm4", "ИИ игрок2"), this), 8, 168, 81, 17)),
      B1(place(levelList(this), 88, 144, 81, 21)), B2(place(levelList(this), 88, 168, 81, 21)),
      CB3(place(new QCheckBox(gameText("TForm4", "Мышь 1 игроку"), this), 8, 192, 97, 17)),
      CB4(place(new QCheckBox(gameText("TForm4", "Мышь 2 игроку"), this), 8, 208, 97, 17)),
      state_(state), game_(game), field_(field) {
    setFixedSize(172, 224);
    move(193, 119);

    Label1->setBuddy(S);
    Label2->setBuddy(Button1);

    P->setFrameShape(QFrame::Panel);
    P->setFrameShadow(QFrame::Raised);
    // Without this the frame would not paint its Window colour, and a picked colour would not
    // show.
    P->setAutoFillBackground(true);
    setPanelColour(fieldColourAtStart);

    // The designed tab order; the ball speed group is one stop, whichever of its items has focus.
    QList<QWidget*> order{S, Button1};
    for (QAbstractButton* item : RItems->buttons())
        order << item;
    order << CB1 << CB2 << B1 << B2 << CB3 << CB4;
    // Each call places one widget right after the previous one, so the pairs must run from the
    // front of the list.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);

    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

void TForm4::FormShow() {
    S->setValue(state_.PaddleSpeed);
    setPanelColour(field_.color());
    // An id with no button gives null, and the item checked before stays checked.
    if (QAbstractButton* mode = RItems->button(state_.BallSpeedMode))
        mode->setChecked(true);
    for (Side side : bothSides) {
        const SideControls controls = sideControls(side);
        const ConstSideState settings = sideState(std::as_const(state_), side);
        controls.computer->setChecked(settings.AIEnabled);
        controls.level->setCurrentIndex(settings.AILevel);
        controls.mouse->setChecked(settings.Mouse);
    }
}

void TForm4::FormClose() {
    // Taken from the text, not from the spin box's value: a typed 300 is stored as 255, and an
    // empty field as 1.
    state_.PaddleSpeed = S->speed();
    field_.setColor(P->palette().color(QPalette::Window));
    state_.BallSpeedMode = static_cast<std::uint8_t>(RItems->checkedId());
    for (Side side : bothSides) {
        const SideControls controls = sideControls(side);
        SideState settings = sideState(state_, side);
        settings.AIEnabled = controls.computer->isChecked();
        settings.AILevel = static_cast<std::uint8_t>(controls.level->currentIndex());
        settings.Mouse = controls.mouse->isChecked();
    }
    // Settings never change in the middle of a game.
    game_.End();
}

TForm4::SideControls TForm4::sideControls(Side side) const {
    if (side == Side::Left)
        return {.computer = CB1, .level = B1, .mouse = CB3};
    return {.computer = CB2, .level = B2, .mouse = CB4};
}

void TForm4::Button1Click() {
    QColorDialog C(lastConfirmed_, this);
    if (execOverOwner(C, *this) != QDialog::Accepted)
        return;
    // Reached only on acceptance: a cancelled dialog leaves both the panel and the next starting
    // colour as they were.
    lastConfirmed_ = C.selectedColor();
    setPanelColour(lastConfirmed_);
}

void TForm4::setPanelColour(const QColor& colour) {
    QPalette palette = P->palette();
    palette.setColor(QPalette::Window, colour);
    P->setPalette(palette);
}
