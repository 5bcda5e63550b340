// A window of the test's desktop: an X window's id, or the id of sway's container that shows it.
#pragma once

#include <QtGlobal>

using WindowId = quint32;
