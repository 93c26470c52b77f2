#include "RecordingPlatform.h"
#include "TestPaths.h"
