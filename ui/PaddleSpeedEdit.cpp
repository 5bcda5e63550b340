#include "PaddleSpeedEdit.h"

#include <algorithm>

namespace {

// The white space a number may have around it: ASCII's, as the C library's isspace in the C
// locale.
bool isSpace(QChar c) {
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

} // namespace

bool PaddleSpeedEdit::takes(QStringView text) {
    const auto skip = [&](qsizetype at, auto is, qsizetype most) {
        const qsizetype end = std::min(text.size(), at + most);
        while (at < end && is(text[at]))
            ++at;
        return at;
    };
    qsizetype at = skip(0, isSpace, text.size());
    if (at < text.size() && (text[at] == u'-' || text[at] == u'+'))
        ++at;
    at = skip(at, isDigit, maxDigits);
    return skip(at, isSpace, text.size()) == text.size();
}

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
    return takes(input) ? QValidator::Acceptable : QValidator::Invalid;
}
