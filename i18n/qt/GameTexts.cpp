/*
 * Looks texts up through the translators installed in the application, as QString or UTF-8.
 */
#include "GameTexts.h"

#include <QCoreApplication>

QString gameText(const char* context, const char* text) {
    return QCoreApplication::translate(context, text);
}

std::string translatedText(const char* context, const char* text) {
    return gameText(context, text).toStdString();
}
