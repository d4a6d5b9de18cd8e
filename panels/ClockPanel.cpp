#include "ClockPanel.h"
