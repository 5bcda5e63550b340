// The window that joins a network game when no host was named: the games found on the local
// network, listed as they answer, and a field for an address. Enter, the button, or a double click
// on a game joins it; closing the window leaves the game on this machine.
#pragma once

#include "GameFinder.h"

#include <QDialog>

#include <functional>

class QLineEdit;
class QListWidget;

class JoinWindow : public QDialog {
public:
    using Chosen = std::function<void(const QString& host, std::uint16_t port)>;

    // Looks for games at `port` of the addresses given.
    // `chosen` hears the host and port to join.
    JoinWindow(QStringList askAt, std::uint16_t port, Chosen chosen, QWidget* owner);

    // Shows the window and starts looking.
    void open() override;
    QListWidget& games() { return *games_; }
    QLineEdit& address() { return *address_; }

private:
    void addGame(const GameFinder::Found& game);
    void join();

    GameFinder finder_;
    std::uint16_t port_;
    Chosen chosen_;
    QListWidget* games_;
    QLineEdit* address_;
};
