// Writes the desktop registration of the album types below a data folder:
//   quillan-register-types DATA_FOLDER EXECUTABLE
// The build runs it into its registration/ folder, which the install takes.

#include "desktop/FileTypeRegistration.h"

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fputs("usage: quillan-register-types DATA_FOLDER EXECUTABLE\n", stderr);
        return 2;
    }
    if (!FileTypeRegistration::writeFiles(
            QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "quillan-register-types: cannot write below %s\n", argv[1]);
        return 1;
    }
    return 0;
}
