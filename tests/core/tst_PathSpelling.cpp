// Paths on players spelt as the disk spells them, on a case-sensitive disk.

#include "core/PathSpelling.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class tst_PathSpelling : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each component takes the spelling present, the exact one first when
    // a copy holds two; what is missing stays as given, and the walk goes on
    // below a component it respelt.
    void eachComponentTakesTheSpellingPresent()
    {
        QTemporaryDir dir;
        const QString root = dir.path();
        QVERIFY(QDir(root).mkpath(u"SYSTEM/photos"_s));
        QCOMPARE(PathSpelling::existing(root, u"System/Photos"_s), root + u"/SYSTEM/photos"_s);
        QCOMPARE(PathSpelling::existing(root + u'/', u"system/PHOTOS/a.jpg"_s),
            root + u"/SYSTEM/photos/a.jpg"_s);
        QCOMPARE(PathSpelling::existing(root, u"System/Music"_s), root + u"/SYSTEM/Music"_s);
        QCOMPARE(PathSpelling::existing(root, u"Other/Photos"_s), root + u"/Other/Photos"_s);

        QVERIFY(QDir(root).mkpath(u"System"_s));
        QCOMPARE(PathSpelling::existing(root, u"System/Photos"_s), root + u"/System/Photos"_s);
        QCOMPARE(PathSpelling::existing(root, u"SYSTEM/Photos"_s), root + u"/SYSTEM/photos"_s);
        QCOMPARE(PathSpelling::spellingsOf(PathSpelling::entriesOf(root), u"system"_s).size(), 2);
    }
};

QTEST_GUILESS_MAIN(tst_PathSpelling)
#include "tst_PathSpelling.moc"
