// libFuzzer target: the connector's profile reader (device lists, its own
// status file), on any bytes in either comment mode.
#include "IniFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    for (const auto mode : {IniFile::InlineComments::Keep, IniFile::InlineComments::Strip}) {
        const IniFile ini = IniFile::parse(bytes, mode);
        // Names ignore case: a section found one way is found the other.
        if (ini.hasSection("Device1") != ini.hasSection("DEVICE1"))
            std::abort();
        (void)ini.number("Default", "DeviceCount", 0);
        (void)ini.value("Device1", "Name", "");
    }
    return 0;
}
