#include "JoinWindow.h"

#include "GameTerms.h"
#include "GameTexts.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// An item's data: the host's address and port.
constexpr int addressRole = Qt::UserRole;
constexpr int portRole = Qt::UserRole + 1;

} // namespace

JoinWindow::JoinWindow(QStringList askAt, std::uint16_t port, Chosen chosen, QWidget* owner)
    : QDialog(owner), finder_(std::move(askAt), port), port_(port), chosen_(std::move(chosen)),
      games_(new QListWidget(this)), address_(new QLineEdit(this)) {
    setWindowTitle(gameText("JoinWindow", "Присоединиться к сетевой игре"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(gameText("JoinWindow", "Игры в локальной сети:"), this));
    layout->addWidget(games_);
    layout->addWidget(new QLabel(gameText("JoinWindow", "Или адрес компьютера:"), this));
    layout->addWidget(address_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    QPushButton* joinButton =
        buttons->addButton(gameText("JoinWindow", "Присоединиться"), QDialogButtonBox::AcceptRole);
    joinButton->setDefault(true);
    layout->addWidget(buttons);

    connect(&finder_, &GameFinder::gameFound, this, &JoinWindow::addGame);
    connect(games_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (item)
            address_->setText(item->data(addressRole).toString());
    });
    connect(games_, &QListWidget::itemDoubleClicked, this, [this] { join(); });
    connect(buttons, &QDialogButtonBox::accepted, this, &JoinWindow::join);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void JoinWindow::open() {
    QDialog::open();
    finder_.start();
}

void JoinWindow::addGame(const GameFinder::Found& game) {
    // A name is plain text: the list shows it as it is, never as markup.
    const QString name = game.offer.name.empty() ? gameText("GameTerms", playerNames[0])
                                                 : QString::fromStdString(game.offer.name);
    auto* item = new QListWidgetItem(
        gameText("JoinWindow", "%1 — %2, порт %3").arg(name, game.address).arg(game.offer.port),
        games_);
    item->setData(addressRole, game.address);
    item->setData(portRole, game.offer.port);
    if (!games_->currentItem())
        games_->setCurrentItem(item);
}

void JoinWindow::join() {
    const QString host = address_->text().trimmed();
    if (host.isEmpty())
        return;
    // A game picked from the list is joined at the port it answered from.
    const QListWidgetItem* item = games_->currentItem();
    const bool picked = item && item->data(addressRole).toString() == host;
    chosen_(host, picked ? static_cast<std::uint16_t>(item->data(portRole).toUInt()) : port_);
    accept();
}
