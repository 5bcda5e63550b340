// The ball moves one pixel each way per tick of the ball's timers at 10 ms, two per frame of 20
// ms, and turns at the field's edges; hard computer players keep their paddles' middles at the
// ball's. T1, T2 and T3 tick with empty handlers: only the presentation moves anything.
#include "Yardstick.h"

#include "FieldColour.h"
#include "GameTerms.h"
#include "MainMenu.h"
#include "PaintTally.h"
#include "PlaySetup.h"
#include "SpritePictures.h"
#include "TimerRules.h"
#include "WindowTimer.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <cstdio>

namespace {

constexpr QSize fieldSize{designFieldWidth, designFieldHeight};
constexpr int pixelsPerFrame = 2;
constexpr int paddleToBallTop = 20;

QLabel* sprite(QWidget* field, const QImage& picture) {
    auto* label = new QLabel(field);
    label->setPixmap(QPixmap::fromImage(sprite_pictures::withWhiteTransparent(picture)));
    label->resize(picture.size());
    return label;
}

// One axis of the ball: a position that runs to and fro between 0 and `limit`.
struct Bounce {
    int at;
    int step;
    void advance(int limit) {
        at += step;
        if (at < 0 || at > limit) {
            step = -step;
            at += 2 * step;
        }
    }
};

} // namespace

int runYardstick(const char* program, bool maximised, bool computerPlayers) {
    int argc = 1;
    char* argv[] = {const_cast<char*>(program), nullptr};
    QApplication application(argc, argv);
    QMainWindow window;
    MainMenu menu(window.menuBar());
    auto* field = new QWidget(&window);
    field->setAutoFillBackground(true);
    QPalette palette = field->palette();
    palette.setColor(QPalette::Window, fieldColourAtStart);
    field->setPalette(palette);
    window.setCentralWidget(field);
    window.resize(fieldSize.width(), fieldSize.height() + window.menuBar()->sizeHint().height());
    // Where the game opens its window: the middle of the screen.
    window.move(window.screen()->geometry().center() - window.rect().center());
    QLabel* ball = sprite(field, sprite_pictures::ballPicture());
    QLabel* leftPaddle = sprite(field, sprite_pictures::paddlePicture());
    QLabel* rightPaddle = sprite(field, sprite_pictures::paddlePicture());

    Bounce across{field->width() / 2, pixelsPerFrame};
    Bounce down{field->height() / 2, pixelsPerFrame};
    const auto none = [] {};
    WindowTimer t1(controlIntervalMs, false, none);
    WindowTimer t2(timer_rules::minimumPeriodMs, false, none);
    WindowTimer t3(timer_rules::minimumPeriodMs, false, none);
    WindowTimer t4(presentationIntervalMs, false, [&] {
        across.advance(field->width() - ball->width());
        down.advance(field->height() - ball->height());
        ball->move(across.at, down.at);
        const int paddleTop = computerPlayers ? down.at - paddleToBallTop : field->height() / 2;
        leftPaddle->move(0, paddleTop);
        rightPaddle->move(field->width() - rightPaddle->width(), paddleTop);
    });

    window.show();
    QTimer::singleShot(0, &window, [&] {
        if (maximised)
            play_setup::fillScreen(window);
        QTimer::singleShot(play_setup::layoutSettleMs, &window, [&] {
            for (WindowTimer* timer : {&t1, &t2, &t3, &t4})
                timer->setEnabled(true);
            std::printf("ready yardstick %s\n", play_setup::describeWindow(window, *field).c_str());
            std::fflush(stdout);
            auto* paints = new PaintTally(&window);
            auto* report = new QTimer(&window);
            QObject::connect(report, &QTimer::timeout, paints, &PaintTally::printLine);
            report->start(1000);
        });
    });
    return QApplication::exec();
}
