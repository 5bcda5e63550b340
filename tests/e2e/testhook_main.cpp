// The game exactly as shipped, with a command responder on stdin for the end-to-end tests.
#include "CommandResponder.h"
#include "GameApplication.h"

int main(int argc, char** argv) {
    return runGame(argc, argv, [](GameParts& parts) { new CommandResponder(parts); });
}
