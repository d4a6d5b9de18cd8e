#include "TimeSimulation.h"
