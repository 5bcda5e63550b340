// Runs a modal dialog over the window it belongs to, as window managers do not all do it.
#pragma once

class QDialog;
class QWidget;

// Shows `dialog` modal, centred on `owner` as far as the screen allows, and gives `owner` the focus
// back once it closes; returns the dialog's result.
int execOverOwner(QDialog& dialog, QWidget& owner);
