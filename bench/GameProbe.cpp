// The real game, unchanged but for one line on stdout: the monotonic time of the field's first
// paint. With "--await-key" it opens the key binding window at start, as Ctrl+K does, so that from
// a second later its capture waits for a key nobody presses.
#include "FirstPaintReporter.h"
#include "GameApplication.h"
#include "GameWindows.h"
#include "PlayField.h"

#include <QTimer>
#include <cstring>

int main(int argc, char** argv) {
    const bool awaitKey = argc > 1 && std::strcmp(argv[1], "--await-key") == 0;
    return runGame(1, argv, [awaitKey](GameParts& parts) {
        TForm1& form1 = parts.windows.Form1;
        new FirstPaintReporter(form1.field());
        if (awaitKey)
            QTimer::singleShot(0, &form1, [&form1] { form1.N7Click(); });
    });
}
