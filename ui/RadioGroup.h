// A titled group of radio items, one always checked, that Tab treats as a single stop: Tab enters
// it at the checked item and leaves it from any item; the arrow keys move within it.
#pragma once

#include <QGroupBox>

class QButtonGroup;

class RadioGroup : public QGroupBox {
public:
    // The items get ids 0, 1, 2... from the top; the first one starts checked.
    RadioGroup(const QString& title, const QStringList& items, QWidget* parent);

    QButtonGroup* items() const { return items_; }

protected:
    bool eventFilter(QObject* item, QEvent* event) override;

private:
    // Makes the checked item the group's only tab stop; every item still takes focus by a click.
    void stopAtCheckedItem();

    QButtonGroup* items_;
};
