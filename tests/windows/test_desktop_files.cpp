// What the game installs for the desktop: the desktop entry and AppStream metadata pass their
// validators, and the scalable icon shows the same picture as the window icon.
#include "AppIcon.h"

#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTest>

namespace {

// Runs a validator on a file; skips when the validator is not installed.
void validate(const QString& program, QStringList arguments) {
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty())
        QSKIP(qPrintable(program + " is not installed"));
    QProcess run;
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(path, arguments);
    QVERIFY(run.waitForFinished(60000));
    QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0,
             run.readAll().constData());
}

} // namespace

class DesktopFilesTest : public QObject {
    Q_OBJECT

private slots:
    void desktopEntry() { validate("desktop-file-validate", {APP_DIR "/myacheboy.desktop"}); }

    void metainfo() {
        validate("appstreamcli", {"validate", "--no-net", APP_DIR "/myacheboy.metainfo.xml"});
    }

    void scalableIconMatchesTheWindowIcon() {
        QSvgRenderer svg(QStringLiteral(APP_DIR "/assets/myacheboy.svg"));
        QVERIFY(svg.isValid());
        QImage drawn(app_icon::size, app_icon::size, QImage::Format_ARGB32);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        svg.render(&painter);
        painter.end();
        const QImage icon = app_icon::image();
        int worst = 0;
        for (int y = 0; y < icon.height(); ++y) {
            for (int x = 0; x < icon.width(); ++x) {
                const QRgb a = icon.pixel(x, y);
                const QRgb b = drawn.pixel(x, y);
                QCOMPARE(qAlpha(b), 255);
                worst = std::max({worst, std::abs(qRed(a) - qRed(b)),
                                  std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
            }
        }
        // Two renderers of one gradient differ by rounding and by where they sample a pixel.
        QVERIFY2(worst <= 4, qPrintable(QString("largest channel difference %1").arg(worst)));
    }
};

QTEST_MAIN(DesktopFilesTest)
#include "test_desktop_files.moc"
