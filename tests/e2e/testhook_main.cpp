// The game exactly as shipped, with a command responder on stdin for the end-to-end tests.
#include "CommandResponder.h"
#include "GameApplication.h"

int main(int, char** argv) {
    return runGame(argv[0], [](GameParts& parts) { new CommandResponder(parts); });
}
