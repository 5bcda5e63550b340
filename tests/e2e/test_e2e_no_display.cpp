// Started where there is no display, the game says why in one line and fails instead of crashing.
#include <QFile>
#include <QProcess>
#include <QTest>

namespace {

// A display number no X server on this machine holds.
QString unusedDisplay() {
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
    QTest::newRow("DISPLAY unset") << QString();
    QTest::newRow("DISPLAY names no server") << unusedDisplay();
}

void NoDisplayTest::oneLineAndFailure() {
    QFETCH(QString, display);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "QT_QPA_PLATFORM", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    if (!display.isEmpty())
        environment.insert(QStringLiteral("DISPLAY"), display);

    QProcess game;
    game.setProcessEnvironment(environment);
    game.start(QStringLiteral(MYACHEBOY_GAME_PATH), QStringList());
    QVERIFY2(game.waitForFinished(10000), "the game did not end");
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    QVERIFY(game.exitCode() != 0);
    const QByteArray complaint = game.readAllStandardError();
    QVERIFY2(complaint.endsWith('\n') && complaint.count('\n') == 1, complaint.constData());
    QVERIFY2(!complaint.trimmed().isEmpty(), "the line is blank");
}

QTEST_GUILESS_MAIN(NoDisplayTest)
#include "test_e2e_no_display.moc"
