// The background colour of the playing field, as the settings dialog reads and sets it.
#pragma once

#include <QColor>

class FieldColour {
public:
    virtual ~FieldColour() = default;
    virtual QColor color() const = 0;
    virtual void setColor(const QColor& color) = 0;
};
