#pragma once

#include <QIcon>

// The program's icon (resource 128) in every size the resources hold: the frame's window
// icon and the About box's picture. Each size is read from its PNG when it is drawn.
QIcon MainIcon();
