// Мячебой: a table-tennis game for two players, people or computers.
#include "GameApplication.h"

int main(int, char** argv) {
    return runGame(argv[0]);
}
