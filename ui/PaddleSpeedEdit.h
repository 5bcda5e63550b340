// The paddle speed field: a spin box that takes any number typed into it; the speed applied is the
// text read as a number and kept within 1..255, and a text that is no number counts as 1.
#pragma once

#include <QSpinBox>
#include <cstdint>

class PaddleSpeedEdit : public QSpinBox {
public:
    static constexpr int lowest = 1;
    static constexpr int highest = 255;
    static constexpr int maxDigits = 10;

    // Any signed number of up to maxDigits ASCII digits, with white space around it, or a part of
    // one (a lone sign, nothing at all); nothing else. No regular expression: it would load PCRE's
    // pages at start-up for one field.
    static bool takes(QStringView text);

    static std::uint8_t speedFromText(const QString& text);

    explicit PaddleSpeedEdit(QWidget* parent = nullptr);
    std::uint8_t speed() const { return speedFromText(text()); }

protected:
    // Any signed number can be typed, out of range or not; nothing else.
    QValidator::State validate(QString& input, int& position) const override;
    int valueFromText(const QString& text) const override { return speedFromText(text); }
    void fixup(QString&) const override {}
};
