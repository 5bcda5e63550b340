// A report starts with "==pid==ERROR: <Name>Sanitizer" and ends with "SUMMARY: <Name>Sanitizer";
// UndefinedBehaviorSanitizer's own line reads "file:line:column: runtime error: ...".
#include "SanitizerReport.h"

#include <QRegularExpression>

QStringList sanitizerReportLines(const QByteArray& errors) {
    static const QRegularExpression marker(
        QStringLiteral("(ERROR|WARNING|SUMMARY): \\w+Sanitizer|: runtime error: "));
    QStringList found;
    for (const QByteArray& line : errors.split('\n')) {
        const QString text = QString::fromLocal8Bit(line);
        if (marker.match(text).hasMatch())
            found << text;
    }
    return found;
}
