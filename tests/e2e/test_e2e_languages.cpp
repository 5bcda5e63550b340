// The real game in the desktop's language: on a Russian desktop the colour dialog of the settings
// dialog is Russian too; on an English one the game and the colour dialog speak English; the title
// is the game's name on both. Screenshots of the settings dialog and of the colour dialog go to
// $MYACHEBOY_SCREENSHOTS, when it names a folder, to be looked at.
#include "X11GameTest.h"

#include <QDir>
#include <QTest>

namespace {

// The settings dialog's designed client area: it keeps its size in every language.
constexpr QSize settingsClient(172, 224);

} // namespace

class LanguageTest : public X11GameTest {
    Q_OBJECT

public:
    LanguageTest(QByteArray locale, QString colourTitle)
        : locale_(std::move(locale)), colourTitle_(std::move(colourTitle)) {}

private slots:
    void settingsAndColourDialog();

protected:
    void configureEnvironment(QProcessEnvironment& environment) override {
        environment.remove(QStringLiteral("LANGUAGE"));
        environment.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(locale_));
    }

private:
    // Saves the part of the screen `window` covers, frame and all.
    void saveScreenshot(WindowId window, const QString& name);

    QByteArray locale_;
    QString colourTitle_;
};

void LanguageTest::settingsAndColourDialog() {
    const auto title = x().windowTitles(gameWindow());
    QVERIFY2(title, qPrintable(xError()));
    QVERIFY2(title->contains(QStringLiteral("Мячебой")), qPrintable(title->join(", ")));

    QVERIFY2(focusWindow(gameWindow()), qPrintable(xError()));
    QVERIFY2(desktop().pressLikeAPerson({QStringLiteral("ctrl+i")}), qPrintable(desktop().error()));
    const auto settings = waitForOtherGameWindow();
    QVERIFY2(settings, "the settings dialog did not appear");
    const auto client = x().windowGeometry(*settings);
    QVERIFY2(client, qPrintable(xError()));
    QCOMPARE(client->size(), settingsClient);
    saveScreenshot(*settings, "settings");

    QTRY_COMPARE_WITH_TIMEOUT(x().focusedWindow(), std::optional<WindowId>(*settings),
                              reactionTimeoutMs);
    QVERIFY2(desktop().pressLikeAPerson({QStringLiteral("Tab"), QStringLiteral("space")}),
             qPrintable(desktop().error()));
    const auto colour = waitForNewGameWindow({gameWindow(), *settings});
    QVERIFY2(colour, "the colour dialog did not appear");
    const auto colourTitles = x().windowTitles(*colour);
    QVERIFY2(colourTitles, qPrintable(xError()));
    QVERIFY2(colourTitles->contains(colourTitle_), qPrintable(colourTitles->join(", ")));
    // Drawn once the window manager has framed it.
    QTest::qWait(keySettleMs);
    saveScreenshot(*colour, "colour");
    QVERIFY2(desktop().pressLikeAPerson({QStringLiteral("Escape")}), qPrintable(desktop().error()));
    QVERIFY2(waitForWindowToGo(*colour), "the colour dialog stayed open");
}

void LanguageTest::saveScreenshot(WindowId window, const QString& name) {
    const QString folder = qEnvironmentVariable("MYACHEBOY_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    const auto frame = x().frameGeometry(window);
    const auto screen = x().screenshot();
    QVERIFY2(frame && screen, qPrintable(xError()));
    const QString file = QDir(folder).filePath(
        QStringLiteral("%1-%2.png").arg(name, QString::fromLatin1(locale_.left(5))));
    QVERIFY2(screen->copy(*frame).save(file), qPrintable(file));
}

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    LanguageTest russian("ru_RU.UTF-8", QStringLiteral("Выбор цвета"));
    LanguageTest english("en_US.UTF-8", QStringLiteral("Select Color"));
    const int russianFailures = QTest::qExec(&russian, argc, argv);
    return russianFailures + QTest::qExec(&english, argc, argv);
}
#include "test_e2e_languages.moc"
