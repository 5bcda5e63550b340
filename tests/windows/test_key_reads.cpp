// What follows the commands: the key reads, from New or resume to Pause, End or the main window's
// close, and for as long as a key capture lasts; and the report that a game runs, which keeps the
// screen on, for the game's span alone.
#include "ChangeRecorder.h"
#include "CommandRunRows.h"
#include "GameFixture.h"

#include <QTest>
#include <vector>

namespace {

// Steps: N New, P Pause (and resume), E End, K a whole key capture (a key held throughout),
// C the main window closed.
void runSteps(GameFixture& f, const QString& steps) {
    for (QChar step : steps) {
        switch (step.unicode()) {
        case u'N':
            f.form1.N2Click();
            QVERIFY(f.commandsApplied());
            break;
        case u'P':
            f.form1.N3Click();
            QVERIFY(f.commandsApplied());
            break;
        case u'E':
            f.form1.N9Click();
            QVERIFY(f.commandsApplied());
            break;
        case u'K':
            f.input.hold(57);
            f.form1.N7Click();
            f.windows.Form3.Timer1Timer();
            QVERIFY(f.commandsApplied());
            f.input.release(57);
            break;
        case u'C':
            f.form1.close();
            break;
        }
    }
}

} // namespace

class KeyReadsTest : public QObject {
    Q_OBJECT

private slots:
    // Keys are read while a game runs or a capture waits; a capture is no game, so the screen may
    // blank while it waits. Each column lists what its listener heard, 1 for on and 0 for off.
    void listeningAndPlayingFollowTheCommands_data() {
        addCommandRunRows();
        using Changes = std::vector<int>;
        QTest::newRow("close during a game") << "NC" << Changes{1, 0} << Changes{1, 0};
        QTest::newRow("close while paused") << "NPC" << Changes{1, 0} << Changes{1, 0};
        QTest::newRow("a capture") << "K" << Changes{} << Changes{1, 0};
        QTest::newRow("a capture while paused") << "NPK" << Changes{1, 0} << Changes{1, 0, 1, 0};
        // The capture ends the game when it closes its window, and stops listening as it returns.
        QTest::newRow("a capture during a game") << "NK" << Changes{1, 0} << Changes{1, 0};
        QTest::newRow("New after a capture") << "KN" << Changes{1} << Changes{1, 0, 1};
    }

    void listeningAndPlayingFollowTheCommands() {
        QFETCH(QString, steps);
        GameFixture f;
        ChangeRecorder keyReads;
        f.keyReads.addListener(keyReads);
        keyReads.changes.clear();
        ChangeRecorder playing;
        f.form1.plays().addListener(playing);
        playing.changes.clear();
        runSteps(f, steps);
        QTEST(keyReads.changes, "keyReads");
        QTEST(playing.changes, "playing");
    }

    // A listener that comes in during a game hears of it at once.
    void lateListenerHearsOfTheRunningGame() {
        GameFixture f;
        f.form1.N2Click();
        QVERIFY(f.commandsApplied());
        ChangeRecorder listener;
        f.form1.plays().addListener(listener);
        QCOMPARE(listener.changes, std::vector<int>{1});
    }
};

QTEST_MAIN(KeyReadsTest)
#include "test_key_reads.moc"
