#pragma once

#include <QString>
#include <QStringList>

// Players keep FAT file systems, where "System" and "SYSTEM" are one
// folder; on a case-sensitive copy or mount they are not. These helpers find
// the spelling a folder already has. Built as its own small library, so
// that the photo hand-over plug-in shares it without the rest of the core.
namespace PathSpelling {

// The names in a folder, hidden ones included, without "." and "..".
QStringList entriesOf(const QString &folder);

// The entries whose name is `name` ignoring case, in listing order.
QStringList spellingsOf(const QStringList &entries, const QString &name);

// root/relative with each component spelt as the disk already has it: the
// component as given when it exists so, else the first entry matching it
// ignoring case, else as given (a folder still to be made).
QString existing(const QString &root, const QString &relative);

} // namespace PathSpelling
