#include "export/FastCopy.h"

#ifdef Q_OS_LINUX
#include <cerrno>
#include <unistd.h>
#endif

// Copies up to `bytes` bytes between two open descriptors inside the kernel with Linux
// copy_file_range, retrying after EINTR. It returns the count copied (0 at the source's end) or -1
// with errno in errorCode; elsewhere always -1 with errorCode 0.
qint64 fastCopy([[maybe_unused]] int from, [[maybe_unused]] int to, [[maybe_unused]] qint64 bytes,
    int &errorCode)
{
#ifdef Q_OS_LINUX
    while (true) {
        const ssize_t n = ::copy_file_range(from, nullptr, to, nullptr, size_t(bytes), 0);
        if (n >= 0)
            return n;
        if (errno != EINTR) {
            errorCode = errno;
            return -1;
        }
    }
#else
    errorCode = 0;
    return -1;
#endif
}
