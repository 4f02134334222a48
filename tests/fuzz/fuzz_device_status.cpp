// libFuzzer target: the status file the connector leaves for the editor.
#include "devices/DeviceStatusFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const DeviceStatusFile status = DeviceStatusFile::parse(
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)));
    // Three names are always read, present or not.
    if (status.names.size() != 3)
        std::abort();
    return 0;
}
