// Started where there is no display, the game says why in one line, in the player's language, and
// fails instead of crashing.
#include "Deadlines.h"

#include <QFile>
#include <QProcess>
#include <QTest>

namespace {

// A display number no X server on this machine holds.
QString unusedDisplay() {
    // Takes the first number from 1000 up with neither a socket nor a lock file: if only
    // /tmp/.X1000-lock exists, the result is ":1001".
    for (int number = 1000;; ++number)
        if (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)) &&
            !QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)))
            return QStringLiteral(":%1").arg(number);
}

} // namespace

class NoDisplayTest : public QObject {
    Q_OBJECT

private slots:
    void oneLineAndFailure_data();
    void oneLineAndFailure();
};

void NoDisplayTest::oneLineAndFailure_data() {
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("line");
    // Used both as the game's DISPLAY and inside the expected text, so the two cannot differ.
    const QString display = unusedDisplay();
    // A null display leaves DISPLAY out of the environment; the C locale, which names no language,
    // expects the Russian text.
    QTest::newRow("DISPLAY unset")
        << QString() << "C.UTF-8"
        << "Мячебой: нет дисплея для окна игры (переменная DISPLAY не задана).";
    QTest::newRow("DISPLAY names no server") << display << "ru_RU.UTF-8"
                                             << "Мячебой: дисплей " + display + " недоступен.";
    QTest::newRow("DISPLAY unset, English")
        << QString() << "en_US.UTF-8"
        << "Мячебой: no display for the game window (the DISPLAY variable is not set).";
    QTest::newRow("DISPLAY names no server, English")
        << display << "en_US.UTF-8"
        << "Мячебой: display " + display + " cannot be reached.";
}

void NoDisplayTest::oneLineAndFailure() {
    QFETCH(QString, display);
    QFETCH(QString, locale);
    QFETCH(QString, line);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Inherited values could spoil a row: QT_QPA_PLATFORM or WAYLAND_DISPLAY may lead Qt to a
    // platform other than X11, and LANGUAGE may outrank the locale set below.
    for (const char* name : {"DISPLAY", "QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "LANGUAGE"})
        environment.remove(QString::fromLatin1(name));
    if (!display.isEmpty())
        environment.insert(QStringLiteral("DISPLAY"), display);
    // LC_ALL overrides LANG and the other LC_ variables, so those may stay as inherited.
    environment.insert(QStringLiteral("LC_ALL"), locale);

    QProcess game;
    game.setProcessEnvironment(environment);
    game.start(QStringLiteral(MYACHEBOY_GAME_PATH), QStringList());
    QVERIFY2(game.waitForFinished(Deadlines::exitTimeoutMs), "the game did not end");
    // A crash also counts as finished, so it is ruled out before the exit code is read.
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    QVERIFY(game.exitCode() != 0);
    // The whole of stderr is compared: an extra warning or a missing newline fails the row.
    QCOMPARE(QString::fromUtf8(game.readAllStandardError()), line + '\n');
}

QTEST_GUILESS_MAIN(NoDisplayTest)
#include "test_e2e_no_display.moc"
