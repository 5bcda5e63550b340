// The gamepads through SDL, with SDL's virtual joysticks for pads: which code each input of each
// pad sets, the stick's dead zone, pads plugged in during play, unplugged, plugged in again and
// waiting for a number, joysticks SDL has no mapping for, pads closed while the game does not
// listen, and what SDL costs the process in threads and signal handlers.
#include "SdlPads.h"
#include "StandardErrorCapture.h"
#include "VirtualPad.h"

#include <QFile>
#include <QScopeGuard>
#include <QTest>
#include <functional>
#include <memory>
#include <signal.h>
#include <stdlib.h>

namespace {

using PadAction = std::function<void(VirtualPad&)>;

// The pads as a running game has them.
struct ListeningPads : SdlPads {
    ListeningPads() { setListening(true); }
};

// The codes the pads hold at one poll, ascending.
std::vector<int> poll(SdlPads& pads) {
    std::array<std::uint8_t, 256> states{};
    pads.addPadStates(states);
    std::vector<int> held;
    for (int code = 0; code < 256; ++code)
        if (states[static_cast<std::size_t>(code)] == 0x80)
            held.push_back(code);
        else if (states[static_cast<std::size_t>(code)] != 0)
            held.push_back(-code);
    return held;
}

// Pads plugged in one after another and numbered by a first poll.
std::vector<std::unique_ptr<VirtualPad>> plugIn(SdlPads& pads, int count) {
    std::vector<std::unique_ptr<VirtualPad>> plugged;
    for (int i = 0; i < count; ++i)
        plugged.push_back(std::make_unique<VirtualPad>());
    poll(pads);
    return plugged;
}

// A line of /proc/self/status, such as "Threads:" or "SigCgt:".
QByteArray processStatus(const QByteArray& field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return {};
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith(field))
            return line.trimmed();
    return {};
}

} // namespace

Q_DECLARE_METATYPE(PadAction)

class PadsTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        if (!SdlPads().available())
            QSKIP("SDL has no joystick support here");
    }

    void eachInputOfBothPads_data() {
        QTest::addColumn<int>("pad");
        QTest::addColumn<PadAction>("action");
        QTest::addColumn<int>("code");
        const std::pair<const char*, PadAction> actions[] = {
            {"d-pad up", [](VirtualPad& p) { p.hold(PadInput::Up); }},
            {"d-pad down", [](VirtualPad& p) { p.hold(PadInput::Down); }},
            {"A", [](VirtualPad& p) { p.hold(PadInput::South); }},
            {"B", [](VirtualPad& p) { p.hold(PadInput::East); }},
            {"X", [](VirtualPad& p) { p.hold(PadInput::West); }},
            {"Y", [](VirtualPad& p) { p.hold(PadInput::North); }},
            {"start", [](VirtualPad& p) { p.hold(PadInput::Start); }},
            {"back", [](VirtualPad& p) { p.hold(PadInput::Back); }},
        };
        for (int pad = 0; pad < 2; ++pad) {
            int code = 240 + pad * 8;
            for (const auto& [name, action] : actions)
                QTest::addRow("pad %d %s", pad + 1, name) << pad << action << code++;
            QTest::addRow("pad %d stick up", pad + 1)
                << pad << PadAction([](VirtualPad& p) { p.setStickY(-32768); }) << 240 + pad * 8;
            QTest::addRow("pad %d stick down", pad + 1)
                << pad << PadAction([](VirtualPad& p) { p.setStickY(32767); }) << 241 + pad * 8;
        }
    }
    // Only the one code is set, to 0x80 like a key, whichever of the two pads holds the input.
    void eachInputOfBothPads() {
        QFETCH(int, pad);
        QFETCH(PadAction, action);
        ListeningPads pads;
        const auto plugged = plugIn(pads, 2);
        QCOMPARE(poll(pads), std::vector<int>{});
        QFETCH(int, code);
        action(*plugged[static_cast<std::size_t>(pad)]);
        QCOMPARE(poll(pads), std::vector<int>{code});
    }

    void stickDeadZone_data() {
        QTest::addColumn<int>("stickY");
        QTest::addColumn<std::vector<int>>("held");
        QTest::newRow("at rest") << 0 << std::vector<int>{};
        QTest::newRow("a quarter up") << -8192 << std::vector<int>{};
        QTest::newRow("past a quarter up") << -8193 << std::vector<int>{240};
        QTest::newRow("a quarter down") << 8192 << std::vector<int>{};
        QTest::newRow("past a quarter down") << 8193 << std::vector<int>{241};
        QTest::newRow("full down") << 32767 << std::vector<int>{241};
    }
    void stickDeadZone() {
        QFETCH(int, stickY);
        ListeningPads pads;
        const auto plugged = plugIn(pads, 1);
        plugged[0]->setStickY(static_cast<std::int16_t>(stickY));
        QTEST(poll(pads), "held");
    }

    // The d-pad and the stick both pushed the same way are one input; opposite ways, both.
    void dpadAndStickTogether() {
        ListeningPads pads;
        const auto plugged = plugIn(pads, 1);
        plugged[0]->hold(PadInput::Up);
        plugged[0]->setStickY(-20000);
        QCOMPARE(poll(pads), std::vector<int>{240});
        plugged[0]->setStickY(20000);
        QCOMPARE(poll(pads), (std::vector<int>{240, 241}));
    }

    void unpluggingReleases() {
        ListeningPads pads;
        const auto plugged = plugIn(pads, 2);
        plugged[0]->hold(PadInput::South);
        plugged[1]->hold(PadInput::Down);
        QCOMPARE(poll(pads), (std::vector<int>{242, 249}));
        plugged[0]->unplug();
        QCOMPARE(poll(pads), std::vector<int>{249});
        plugged[1]->unplug();
        QCOMPARE(poll(pads), std::vector<int>{});
    }

    // The second pad stays the second when the first goes; the first, plugged in again, takes the
    // free number and works as before.
    void padsKeepTheirNumbersAndComeBack() {
        ListeningPads pads;
        const auto plugged = plugIn(pads, 2);
        VirtualPad& first = *plugged[0];
        VirtualPad& second = *plugged[1];
        second.hold(PadInput::South);
        QCOMPARE(poll(pads), std::vector<int>{250});
        first.unplug();
        QCOMPARE(poll(pads), std::vector<int>{250});
        first.plugIn();
        first.hold(PadInput::Start);
        poll(pads);
        QCOMPARE(poll(pads), (std::vector<int>{246, 250}));
    }

    // A third pad is not read while two are numbered, and takes the number that comes free.
    void thirdPadWaitsForANumber() {
        ListeningPads pads;
        const auto plugged = plugIn(pads, 3);
        plugged[2]->hold(PadInput::North);
        QCOMPARE(poll(pads), std::vector<int>{});
        plugged[0]->unplug();
        poll(pads);
        QCOMPARE(poll(pads), std::vector<int>{245});
    }

    // Not listening, no pad is open or read; listening again, each pad still plugged in is opened
    // again under its number, and an unplugged one's number is free.
    void padsClosedWhileNotListening() {
        ListeningPads pads;
        const auto plugged = plugIn(pads, 2);
        plugged[1]->hold(PadInput::South);
        QCOMPARE(poll(pads), std::vector<int>{250});
        QCOMPARE(pads.openPads(), 2);
        pads.setListening(false);
        QCOMPARE(pads.openPads(), 0);
        QCOMPARE(poll(pads), std::vector<int>{});
        QCOMPARE(pads.openPads(), 0);
        plugged[0]->unplug();
        pads.setListening(true);
        QCOMPARE(poll(pads), std::vector<int>{250});
        QCOMPARE(pads.openPads(), 1);
        plugged[0]->plugIn();
        plugged[0]->hold(PadInput::Start);
        poll(pads);
        QCOMPARE(poll(pads), (std::vector<int>{246, 250}));
    }

    void padPluggedInDuringPlay_data() {
        QTest::addColumn<int>("before");
        QTest::addColumn<bool>("unplugFirst");
        QTest::addColumn<int>("code");
        QTest::newRow("no pad before: pad 1") << 0 << false << 242;
        QTest::newRow("beside pad 1: pad 2") << 1 << false << 250;
        QTest::newRow("pad 1 gone, pad 2 stays: pad 1") << 2 << true << 242;
    }
    // A pad plugged in while the game runs takes the lowest free number, and what it holds counts
    // at the first poll that sees it.
    void padPluggedInDuringPlay() {
        QFETCH(int, before);
        QFETCH(bool, unplugFirst);
        ListeningPads pads;
        const auto plugged = plugIn(pads, before);
        if (unplugFirst) {
            plugged[0]->unplug();
            QCOMPARE(poll(pads), std::vector<int>{});
        }
        VirtualPad added;
        added.hold(PadInput::South);
        QFETCH(int, code);
        QCOMPARE(poll(pads), std::vector<int>{code});
    }

    // A joystick SDL has no mapping for, plugged in during play, takes no number and is read
    // nowhere; the player is told once, by its name, with the line that maps it. With that line
    // in SDL_GAMECONTROLLERCONFIG it is a pad.
    void unmappedJoystick() {
        StandardErrorCapture standardError;
        {
            ListeningPads pads;
            poll(pads);
            VirtualPad joystick(VirtualPad::Kind::UnmappedJoystick);
            QVERIFY(joystick.plugged());
            joystick.hold(PadInput::South);
            joystick.setStickY(-32768);
            QCOMPARE(poll(pads), std::vector<int>{});
            VirtualPad controller;
            controller.hold(PadInput::North);
            QCOMPARE(poll(pads), std::vector<int>{245});
            joystick.unplug();
            poll(pads);
            joystick.plugIn();
            QCOMPARE(poll(pads), std::vector<int>{245});
            QCOMPARE(pads.openPads(), 1);
        }
        const QList<QByteArray> lines = standardError.lines();
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines[0].contains(QByteArray("«") + VirtualPad::unmappedName + "»"), lines[0]);
        const QByteArray assignment = "SDL_GAMECONTROLLERCONFIG=\"";
        const qsizetype start = lines[0].indexOf(assignment) + assignment.size();
        const QByteArray mapping = lines[0].mid(start, lines[0].indexOf('"', start) - start);
        QVERIFY2(mapping.contains(QByteArray(",") + VirtualPad::unmappedName + ",a:b0,"), lines[0]);

        setenv("SDL_GAMECONTROLLERCONFIG", mapping.constData(), 1);
        const auto unset = qScopeGuard([] { unsetenv("SDL_GAMECONTROLLERCONFIG"); });
        ListeningPads pads;
        VirtualPad joystick(VirtualPad::Kind::UnmappedJoystick);
        joystick.hold(PadInput::South);
        joystick.setStickY(-32768);
        QCOMPARE(poll(pads), (std::vector<int>{240, 242}));
    }

    // A pad's press lasts its wall time, however often it is polled meanwhile.
    void pressLastsItsTime() {
        ListeningPads pads;
        const auto plugged = plugIn(pads, 1);
        plugged[0]->press(PadInput::West, std::chrono::milliseconds(150));
        QCOMPARE(poll(pads), std::vector<int>{244});
        QTest::qSleep(100);
        QCOMPARE(poll(pads), std::vector<int>{244});
        QTest::qSleep(100);
        QCOMPARE(poll(pads), std::vector<int>{});
    }

    // SDL is opened, finds a pad and reads it without a thread of its own or a signal handler.
    // SDL would only catch signals left at their default, as the game leaves them and Qt Test
    // does not: they are set back to it meanwhile.
    void noThreadNorSignalHandler() {
        struct sigaction defaultAction {};
        defaultAction.sa_handler = SIG_DFL;
        struct sigaction testInterrupt {
        }, testTerminate{};
        sigaction(SIGINT, &defaultAction, &testInterrupt);
        sigaction(SIGTERM, &defaultAction, &testTerminate);
        const auto restore = qScopeGuard([&] {
            sigaction(SIGINT, &testInterrupt, nullptr);
            sigaction(SIGTERM, &testTerminate, nullptr);
        });
        const QByteArray threads = processStatus("Threads:");
        const QByteArray handlers = processStatus("SigCgt:");
        QVERIFY(!threads.isEmpty() && !handlers.isEmpty());
        {
            ListeningPads pads;
            const auto plugged = plugIn(pads, 1);
            plugged[0]->hold(PadInput::South);
            QCOMPARE(poll(pads), std::vector<int>{242});
            QCOMPARE(processStatus("Threads:"), threads);
            QCOMPARE(processStatus("SigCgt:"), handlers);
        }
        QCOMPARE(processStatus("Threads:"), threads);
    }
};

QTEST_APPLESS_MAIN(PadsTest)
#include "test_pads.moc"
