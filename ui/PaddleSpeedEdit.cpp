#include "PaddleSpeedEdit.h"

#include <QRegularExpression>
#include <algorithm>

std::uint8_t PaddleSpeedEdit::speedFromText(const QString& text) {
    // The field takes up to ten digits, which a 64-bit number always holds.
    bool isNumber = false;
    const qlonglong typed = text.trimmed().toLongLong(&isNumber);
    return static_cast<std::uint8_t>(isNumber ? std::clamp<qlonglong>(typed, lowest, highest)
                                              : lowest);
}

PaddleSpeedEdit::PaddleSpeedEdit(QWidget* parent) : QSpinBox(parent) {
    // The speed is shown and read in ASCII digits whatever the desktop's locale writes: a locale's
    // own digits shown here would read back as no number, and set the speed to 1.
    setLocale(QLocale::c());
    setRange(lowest, highest);
    setSingleStep(1);
    setValue(lowest);
}

QValidator::State PaddleSpeedEdit::validate(QString& input, int&) const {
    static const QRegularExpression signedNumber(QStringLiteral("^\\s*[-+]?[0-9]{0,10}\\s*$"));
    return signedNumber.match(input).hasMatch() ? QValidator::Acceptable : QValidator::Invalid;
}
