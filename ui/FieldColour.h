// The background colour of the playing field, as the settings dialog reads and sets it.
#pragma once

#include <QColor>

// Silver, the field's colour until the player picks another.
constexpr QRgb fieldColourAtStart = qRgb(0xC0, 0xC0, 0xC0);

class FieldColour {
public:
    virtual ~FieldColour() = default;
    virtual QColor color() const = 0;
    virtual void setColor(const QColor& color) = 0;
};
