// Keeps the checked item the group's one tab stop, whichever item had focus last.
#include "RadioGroup.h"

#include <QButtonGroup>
#include <QEvent>
#include <QRadioButton>
#include <QVBoxLayout>

RadioGroup::RadioGroup(const QString& title, const QStringList& items, QWidget* parent)
    : QGroupBox(title, parent), items_(new QButtonGroup(this)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(2, 0, 0, 0);
    column->setSpacing(0);
    for (int index = 0; index < items.size(); ++index) {
        auto* item = new QRadioButton(items[index], this);
        item->installEventFilter(this);
        items_->addButton(item, index);
        column->addWidget(item);
    }
    connect(items_, &QButtonGroup::buttonToggled, this, [this] { stopAtCheckedItem(); });
    items_->button(0)->setChecked(true);
}

bool RadioGroup::eventFilter(QObject* item, QEvent* event) {
    // While an item has focus, Qt makes it the group's only tab stop, so that Tab and Shift+Tab
    // leave the group from it; once focus has left, the way back in is the checked item again.
    if (event->type() == QEvent::FocusOut)
        stopAtCheckedItem();
    return QGroupBox::eventFilter(item, event);
}

void RadioGroup::stopAtCheckedItem() {
    const QAbstractButton* checked = items_->checkedButton();
    for (QAbstractButton* item : items_->buttons())
        item->setFocusPolicy(item == checked ? Qt::StrongFocus : Qt::ClickFocus);
}
