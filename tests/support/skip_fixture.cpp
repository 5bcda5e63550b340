// A Qt Test program whose functions pass, skip and fail on demand (name them as arguments), for the
// check that CTest and the test command see a skip.
#include <QTest>

class SkipFixture : public QObject {
    Q_OBJECT

private slots:
    void passes() { QVERIFY(true); }
    void skips() { QSKIP("skipped on purpose"); }
    void fails() { QFAIL("failed on purpose"); }
};

QTEST_GUILESS_MAIN(SkipFixture)
#include "skip_fixture.moc"
