/*
 * Opens the program's guide through a shared library loaded from the program folder. Before
 * calling it, the code checks that the guide's page can be read, that xdg-open can be found and
 * that the library loads and exports ShowHelp. The first check that fails becomes the reason in a
 * warning that also shows the page's path. The library stays loaded in m_library, so only the
 * first click that gets that far loads it.
 */
#include "commands/HelpLibrary.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "core/Texts.h"
#include "core/UserPrompts.h"

#include "VoxHelp.h"

using namespace Qt::Literals::StringLiterals;

HelpLibrary::HelpLibrary(QString programFolder)
    : m_folder(std::move(programFolder))
{ }

// The address handed to ShowHelp: the index page inside the help file below m_folder. m_folder is
// joined without a separator, so it must already end with one.
QString HelpLibrary::topic() const
{
    return u"mk:@MSITStore:"_s + m_folder + u"Help\\Lumahelp.chm::/Quillan/index.htm"_s;
}

// The same index page as a plain file; it is used only for the readability check and the warning
// text.
QString HelpLibrary::page() const
{
    return m_folder + u"Help/Quillan/index.htm"_s;
}

void HelpLibrary::HelpMenuClick(UserPrompts &prompts)
{
    // The library reports nothing back, so what it needs is checked first.
    QString reason;
    if (!QFileInfo(page()).isReadable()) {
        reason = u"The page does not exist or cannot be read."_s;
    } else if (QStandardPaths::findExecutable(u"xdg-open"_s).isEmpty()) {
        reason = u"No program to open web pages (xdg-open) was found."_s;
    } else if (!m_library.isLoaded()) {
        m_library.setFileName(m_folder + u"DLL/VoxHelp.so"_s);
        if (!m_library.load())
            reason = m_library.errorString();
    }
    // resolve is tried only when every check passed. A missing symbol leaves show null, and the
    // library's error string becomes the reason.
    auto show = reason.isEmpty()
        ? reinterpret_cast<decltype(&::ShowHelp)>(m_library.resolve("ShowHelp"))
        : nullptr;
    if (reason.isEmpty() && !show)
        reason = m_library.errorString();
    if (!reason.isEmpty()) {
        prompts.message(
            u"The guide could not be opened:\r\n\r\n"_s + page() + u"\r\n\r\n"_s + reason,
            QString::fromUtf16(Texts::CaptionConfirm), UserPrompts::Buttons::Ok,
            UserPrompts::Icon::Warning);
        return;
    }
    // The topic is passed as a file name in the local 8-bit encoding that QFile uses.
    show(0, QFile::encodeName(topic()).constData());
}
