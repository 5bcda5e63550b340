// The rows that every layer checks of whether a game runs and of the key reads that follow it:
// steps N New, P Pause (and resume), E End; each column lists what its listener heard, 1 for on and
// 0 for off. A test's data function calls this first, then adds the rows of its own layer.
#pragma once

#include <QString>
#include <QTest>
#include <vector>

inline void addCommandRunRows() {
    QTest::addColumn<QString>("steps");
    QTest::addColumn<std::vector<int>>("playing");
    QTest::addColumn<std::vector<int>>("keyReads");
    using Changes = std::vector<int>;
    QTest::newRow("nothing before the first game") << "" << Changes{} << Changes{};
    QTest::newRow("New") << "N" << Changes{1} << Changes{1};
    QTest::newRow("New twice") << "NN" << Changes{1} << Changes{1};
    QTest::newRow("Pause") << "NP" << Changes{1, 0} << Changes{1, 0};
    QTest::newRow("resume") << "NPP" << Changes{1, 0, 1} << Changes{1, 0, 1};
    QTest::newRow("End") << "NE" << Changes{1, 0} << Changes{1, 0};
    QTest::newRow("End while paused") << "NPE" << Changes{1, 0} << Changes{1, 0};
    QTest::newRow("Pause with no game") << "P" << Changes{} << Changes{};
}
