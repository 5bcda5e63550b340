// The local player's input: the side's control from the settings, its keys at its bindings, the
// pointer's moves, and commands one a tick.
#include "LocalInput.h"
#include "cdkeyboard.h"

#include <QTest>

Q_DECLARE_METATYPE(SideControl)

class LocalInputTest : public QObject {
    Q_OBJECT

private slots:
    void controlFollowsTheSettings_data() {
        QTest::addColumn<bool>("computer");
        QTest::addColumn<bool>("mouse");
        QTest::addColumn<SideControl>("control");
        QTest::addColumn<int>("level");
        QTest::newRow("keys") << false << false << SideControl::Keys << 0;
        QTest::newRow("mouse") << false << true << SideControl::Mouse << 0;
        QTest::newRow("computer") << true << false << SideControl::Computer << 2;
        // The game lets the computer player drive a side set to both.
        QTest::newRow("computer and mouse") << true << true << SideControl::Computer << 2;
    }
    void controlFollowsTheSettings() {
        QFETCH(bool, computer);
        QFETCH(bool, mouse);
        GameState settings;
        settings.AI2Enabled = computer;
        settings.AI2Level = HardLevel;
        settings.Mouse2 = mouse;
        cdkeyboard keys;
        LocalInput local(Side::Right);
        const SideInput input = local.sample(settings, keys);
        QTEST(input.control, "control");
        QTEST(static_cast<int>(input.computerLevel), "level");
    }

    void keysAreTheSidesOwn() {
        GameState settings;
        settings.Key2Up = 17;
        cdkeyboard keys;
        keys.Keys[17] = true;
        keys.Keys[settings.Key1Down] = true;
        LocalInput right(Side::Right);
        const SideInput input = right.sample(settings, keys);
        QVERIFY(input.upHeld && !input.downHeld);
        LocalInput left(Side::Left);
        const SideInput leftInput = left.sample(settings, keys);
        QVERIFY(!leftInput.upHeld && leftInput.downHeld);
    }

    void pointerMovesAreCounted() {
        GameState settings;
        cdkeyboard keys;
        LocalInput local(Side::Left);
        const SideInput still = local.sample(settings, keys);
        local.pointerMoved(40);
        local.pointerMoved(90);
        const SideInput moved = local.sample(settings, keys);
        QCOMPARE(moved.pointerRow, 90);
        QVERIFY(moved.pointerMoves != still.pointerMoves);
        QCOMPARE(local.sample(settings, keys).pointerMoves, moved.pointerMoves);
    }

    void commandsGoOneATickInOrder() {
        GameState settings;
        settings.PaddleSpeed = 9;
        settings.BallSpeedMode = FastIncreasingSpeed;
        cdkeyboard keys;
        LocalInput local(Side::Left);
        QVERIFY(local.give(MatchCommand::End, settings));
        QVERIFY(local.give(MatchCommand::Settings, settings));
        for (std::size_t i = 2; i < LocalInput::maxQueuedCommands; ++i)
            QVERIFY(local.give(MatchCommand::Pause, settings));
        QVERIFY(!local.give(MatchCommand::New, settings));

        settings.PaddleSpeed = 1; // the settings of the moment they were given travel
        const SideInput first = local.sample(settings, keys);
        QCOMPARE(first.command, MatchCommand::End);
        QCOMPARE(first.paddleSpeed, 0);
        const SideInput second = local.sample(settings, keys);
        QCOMPARE(second.command, MatchCommand::Settings);
        QCOMPARE(second.paddleSpeed, 9);
        QCOMPARE(second.ballSpeedMode, FastIncreasingSpeed);
        for (std::size_t i = 2; i < LocalInput::maxQueuedCommands; ++i)
            QCOMPARE(local.sample(settings, keys).command, MatchCommand::Pause);
        QCOMPARE(local.sample(settings, keys).command, MatchCommand::None);
        QVERIFY(local.give(MatchCommand::New, settings));
        QCOMPARE(local.sample(settings, keys).command, MatchCommand::New);
    }
};

QTEST_APPLESS_MAIN(LocalInputTest)
#include "test_local_input.moc"
