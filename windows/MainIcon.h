#pragma once

#include <QIcon>

// The program's icon (resource 128) in every size the resources hold: the frame's window
// icon and the About box's picture.
QIcon MainIcon();
