// Reports of AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer in a program's stderr.
#pragma once

#include <QByteArray>
#include <QStringList>

// The lines of `errors` that start or sum up a sanitizer report; empty when there is none.
QStringList sanitizerReportLines(const QByteArray& errors);
