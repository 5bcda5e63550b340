// The ball moves two pixels each way per frame of 20 ms, as one pixel per tick of the ball's timers
// at 10 ms, and turns at the field's edges; hard computer players keep their paddles' middles at
// the ball's. Only the frames move anything. The four timers' figures are told from a timer of a
// second, the pacer's from its ticks, as the game's are.
#include "Yardstick.h"

#include "FieldColour.h"
#include "GameTerms.h"
#include "MainMenu.h"
#include "Match.h"
#include "Pacer.h"
#include "PacerReport.h"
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
#include <functional>
#include <memory>
#include <vector>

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

// T1, T2 and T3 with empty handlers at 10 ms, T4 moving the pictures.
std::vector<std::unique_ptr<WindowTimer>> fourTimers(const std::function<void()>& moveFrame) {
    std::vector<std::unique_ptr<WindowTimer>> timers;
    const auto none = [] {};
    timers.push_back(std::make_unique<WindowTimer>(controlIntervalMs, true, none));
    timers.push_back(std::make_unique<WindowTimer>(timer_rules::minimumPeriodMs, true, none));
    timers.push_back(std::make_unique<WindowTimer>(timer_rules::minimumPeriodMs, true, none));
    timers.push_back(std::make_unique<WindowTimer>(presentationIntervalMs, true, moveFrame));
    return timers;
}

// Control ticks that do nothing but move the pictures every 20 ms of them, as the game's
// presentation rides on its ticks.
std::unique_ptr<Pacer> pacedFrames(const std::function<void()>& moveFrame) {
    constexpr std::uint32_t ticksPerFrame = presentationIntervalMs / controlTickMs;
    return std::make_unique<Pacer>(
        [moveFrame, tick = std::uint32_t{0}]() mutable {
            if (++tick % ticksPerFrame == 0)
                moveFrame();
            return controlTickMs * 1000;
        },
        [](int) { return true; });
}

} // namespace

int runYardstick(const char* program, YardstickLoop loop, bool maximised, bool computerPlayers) {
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
    const auto moveFrame = [&] {
        across.advance(field->width() - ball->width());
        down.advance(field->height() - ball->height());
        ball->move(across.at, down.at);
        const int paddleTop = computerPlayers ? down.at - paddleToBallTop : field->height() / 2;
        leftPaddle->move(0, paddleTop);
        rightPaddle->move(field->width() - rightPaddle->width(), paddleTop);
    };
    std::vector<std::unique_ptr<WindowTimer>> timers;
    std::unique_ptr<Pacer> pacer;
    std::unique_ptr<PacerReport> report;

    window.show();
    QTimer::singleShot(0, &window, [&] {
        if (maximised)
            play_setup::fillScreen(window);
        QTimer::singleShot(play_setup::layoutSettleMs, &window, [&] {
            std::printf("ready yardstick %s\n", play_setup::describeWindow(window, *field).c_str());
            std::fflush(stdout);
            auto* paints = new PaintTally(&window);
            if (loop == YardstickLoop::Pacer) {
                report = std::make_unique<PacerReport>(*paints);
                pacer = pacedFrames(moveFrame);
                pacer->setLatenessObserver(
                    [&report](std::int64_t lateMicros) { report->tickBegins(lateMicros); });
                pacer->wake();
                return;
            }
            timers = fourTimers(moveFrame);
            auto* seconds = new QTimer(&window);
            QObject::connect(seconds, &QTimer::timeout, paints, &PaintTally::printLine);
            seconds->start(1000);
        });
    });
    return QApplication::exec();
}
