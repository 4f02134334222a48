/*
 * Lists the version texts of Quillan and its libraries. Qt and FFmpeg are asked at run time, the
 * rest come from macros fixed at compile time.
 */
#include "media/LibraryVersions.h"

#include "QuillanBuildInfo.h"

#include <cstdio>

#include <jpeglib.h>
#include <openssl/opensslv.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/avutil.h>
}

#include <QtGlobal>

using namespace Qt::Literals::StringLiterals;

namespace {

// Two levels are needed so that an argument macro is expanded before it is turned into text:
// LIBJPEG_TURBO_VERSION gives its value, not its name.
#define QUILLAN_TEXT(x) #x
#define QUILLAN_EXPANDED_TEXT(x) QUILLAN_TEXT(x)

QString avVersion(unsigned version)
{
    // Unpacks FFmpeg's packed version, one byte each for minor and micro: 0x010203 gives "1.2.3".
    return u"%1.%2.%3"_s.arg(version >> 16).arg((version >> 8) & 0xff).arg(version & 0xff);
}

} // namespace

QString quillanVersion()
{
    return QStringLiteral(QUILLAN_VERSION);
}

QList<LibraryVersion> libraryVersions()
{
    // The OpenSSL text keeps only its second space-separated word.
    return {
        {u"Qt"_s, QString::fromLatin1(qVersion()), true},
        {u"FFmpeg"_s,
            QString::fromLatin1(av_version_info()) + u" (libavcodec "_s
                + avVersion(avcodec_version()) + u')',
            true},
        {u"libjpeg-turbo"_s, QStringLiteral(QUILLAN_EXPANDED_TEXT(LIBJPEG_TURBO_VERSION)), false},
        {u"pugixml"_s, QStringLiteral(QUILLAN_PUGIXML_VERSION), false},
        {u"TagLib"_s, QStringLiteral(QUILLAN_TAGLIB_VERSION), false},
        {u"libexif"_s, QStringLiteral(QUILLAN_EXIF_VERSION), false},
        {u"OpenSSL"_s, QString::fromLatin1(OPENSSL_VERSION_TEXT).section(u' ', 1, 1), false},
    };
}
