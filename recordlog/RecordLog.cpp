#include "RecordLog.h"
