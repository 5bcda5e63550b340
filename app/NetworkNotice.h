// The notice line of a network game: what goes on and, once a join failed or a match or attempt
// ended, what happened; a host that waits again says so.
#pragma once

#include "NetworkMatch.h"

#include <QString>

// `otherPlayer` is what the other player is called; `host` and `port` are what this machine was
// asked to join or open.
QString networkNotice(const NetworkMatch& match, const QString& otherPlayer, const QString& host,
                      std::uint16_t port);
