/*
 * Ties the platform's BeginBusy to construction and EndBusy to destruction.
 */
#include "model/TAutoHourglass.h"

#include "platform/VHPlatform.h"

TAutoHourglass::TAutoHourglass()
{
    Platform().BeginBusy();
}

TAutoHourglass::~TAutoHourglass()
{
    Platform().EndBusy();
}
