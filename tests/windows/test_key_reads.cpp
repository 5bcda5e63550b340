// When the windows have the keys read: from New or resume to Pause, End or the main window's
// close, and for as long as a key capture lasts.
#include "GameFixture.h"

#include <QTest>

namespace {

// Records each change of listening it is told, 1 for on and 0 for off.
struct RecordingListener : KeyListener {
    QList<int> changes;
    void setListening(bool listening) override { changes.append(listening ? 1 : 0); }
};

} // namespace

class KeyReadsTest : public QObject {
    Q_OBJECT

private slots:
    // Steps: N New, P Pause (and resume), E End, K a whole key capture (a key held throughout),
    // C the main window closed.
    void listeningFollowsTheCommands_data() {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QList<int>>("changes");
        QTest::newRow("nothing before the first game") << "" << QList<int>{};
        QTest::newRow("New") << "N" << QList<int>{1};
        QTest::newRow("New twice") << "NN" << QList<int>{1};
        QTest::newRow("Pause") << "NP" << QList<int>{1, 0};
        QTest::newRow("resume") << "NPP" << QList<int>{1, 0, 1};
        QTest::newRow("End") << "NE" << QList<int>{1, 0};
        QTest::newRow("End while paused") << "NPE" << QList<int>{1, 0};
        QTest::newRow("Pause with no game") << "P" << QList<int>{};
        QTest::newRow("close during a game") << "NC" << QList<int>{1, 0};
        QTest::newRow("a capture") << "K" << QList<int>{1, 0};
        QTest::newRow("a capture while paused") << "NPK" << QList<int>{1, 0, 1, 0};
        // The capture ends the game when it closes its window, and stops listening as it returns.
        QTest::newRow("a capture during a game") << "NK" << QList<int>{1, 0};
    }

    void listeningFollowsTheCommands() {
        QFETCH(QString, steps);
        GameFixture f;
        RecordingListener listener;
        f.keyReads.addListener(listener);
        listener.changes.clear();
        for (QChar step : steps) {
            switch (step.unicode()) {
            case u'N':
                f.form1.N2Click();
                break;
            case u'P':
                f.form1.N3Click();
                break;
            case u'E':
                f.form1.N9Click();
                break;
            case u'K':
                f.input.hold(57);
                f.form1.N7Click();
                f.windows.Form3.Timer1Timer();
                f.input.release(57);
                break;
            case u'C':
                f.form1.close();
                break;
            }
        }
        QTEST(listener.changes, "changes");
    }
};

QTEST_MAIN(KeyReadsTest)
#include "test_key_reads.moc"
