/*
 * Makes album text UTF-8. Bytes that already decode as UTF-8 pass unchanged; other bytes are
 * converted with iconv from the code page set in the user's settings, windows-1252 when none is
 * set. When iconv does not know the code page, the bytes are read as Latin-1.
 */
#include "formats/LegacyText.h"

#include "core/Logging.h"

#include <QSettings>
#include <QString>
#include <QStringDecoder>

#include <iconv.h>

using namespace Qt::Literals::StringLiterals;

bool isValidUtf8(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    const QString unused = decoder(bytes);
    return !decoder.hasError();
}

QByteArray legacyCodePage()
{
    const QSettings settings(
        QSettings::IniFormat, QSettings::UserScope, u"Harlowe"_s, u"Quillwright"_s);
    return settings.value(u"LegacyCodePage"_s, u"windows-1252"_s).toString().toLatin1();
}

QByteArray decodeLegacy(const QByteArray &bytes, const QByteArray &codePage)
{
    iconv_t cd = iconv_open("UTF-8", codePage.constData());
    if (cd == iconv_t(-1)) {
        qCWarning(lcFormats) << "unknown code page" << codePage << "- reading as Latin-1";
        return QString::fromLatin1(bytes).toUtf8();
    }
    // Each input byte gives at most one character, and UTF-8 needs at most four bytes for one, so
    // this buffer can hold the whole result.
    QByteArray out(bytes.size() * 4 + 16, Qt::Uninitialized);
    char *in = const_cast<char *>(bytes.constData());
    size_t inLeft = size_t(bytes.size());
    char *outPtr = out.data();
    size_t outLeft = size_t(out.size());
    while (inLeft > 0) {
        // A successful iconv has converted everything. A failure leaves `in` at the byte it could
        // not take.
        if (iconv(cd, &in, &inLeft, &outPtr, &outLeft) != size_t(-1))
            break;
        // A byte the code page does not define stands for itself.
        if (outLeft < 4)
            break;
        // The byte becomes the character of the same number: 0xE9 turns into U+00E9, written as
        // the two bytes C3 A9.
        const QByteArray replacement = QString(QChar(char16_t(uchar(*in)))).toUtf8();
        std::copy(replacement.begin(), replacement.end(), outPtr);
        outPtr += replacement.size();
        outLeft -= size_t(replacement.size());
        ++in;
        --inLeft;
    }
    iconv_close(cd);
    // Cuts the buffer down to the bytes actually written.
    out.truncate(outPtr - out.data());
    return out;
}

QByteArray albumTextAsUtf8(const QByteArray &bytes)
{
    if (isValidUtf8(bytes))
        return bytes;
    qCDebug(lcFormats) << "album text is not UTF-8; decoding it from" << legacyCodePage();
    return decodeLegacy(bytes, legacyCodePage());
}
