// What can stand where a file should be, for the tests that check that each
// is named and left alone: the rows of a data table ("art", "grund": the
// phrase in brackets that names it) and the thing itself, made at a path.
#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

inline void SonderpfadZeilen()
{
    QTest::addColumn<QString>("art");
    QTest::addColumn<QString>("grund");
    QTest::newRow("benannte Pipe") << "pipe" << "(das ist keine gewöhnliche Datei, sondern eine benannte Pipe)";
    QTest::newRow("Ordner") << "ordner" << "(das ist ein Ordner, keine Datei)";
    QTest::newRow("Verweis ins Leere") << "leer" << "(das ist ein Verweis auf 'weg.xml', das es nicht gibt)";
    QTest::newRow("Verweis im Kreis") << "kreis" << "(das ist ein Verweis, der im Kreis auf sich selbst zurückführt)";
    QTest::newRow("Verweis auf /dev/zero") << "null"
                                           << "(das ist ein Verweis auf '/dev/zero', und dort ist ein Gerät, keine "
                                              "gewöhnliche Datei)";
}

// True when the thing of that kind now stands at the path.
inline bool LegeSonderpfadAn(const QString& art, const QString& pfad)
{
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(pfad);
    const QByteArray selbst = QFile::encodeName(QFileInfo(pfad).fileName());
    if (art == QLatin1String("pipe")) return mkfifo(name.constData(), 0600) == 0;
    if (art == QLatin1String("ordner")) return QDir().mkpath(pfad);
    if (art == QLatin1String("leer")) return symlink("weg.xml", name.constData()) == 0;
    if (art == QLatin1String("kreis")) return symlink(selbst.constData(), name.constData()) == 0;
    if (art == QLatin1String("null")) return symlink("/dev/zero", name.constData()) == 0;
#else
    Q_UNUSED(art);
    Q_UNUSED(pfad);
#endif
    return false;
}
