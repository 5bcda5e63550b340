// The real game, unchanged but for one line on stdout: the monotonic time of the field's first
// paint.
#include "FirstPaintReporter.h"
#include "GameApplication.h"
#include "GameWindows.h"
#include "PlayField.h"

int main(int, char** argv) {
    return runGame(argv[0],
                   [](GameParts& parts) { new FirstPaintReporter(parts.windows.Form1.field()); });
}
