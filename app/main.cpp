// Мячебой: a table-tennis game for two players, people or computers.
#include "GameApplication.h"

int main(int argc, char** argv) {
    return runGame(argc, argv);
}
