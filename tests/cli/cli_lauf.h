// Runs the built tivar-cli as a script would; shared by the tests that call
// the program end to end.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

struct Lauf {
    int code = -1;  // stays -1 when the program hangs or crashes
    QString aus;
    QString fehler;
};

// p carries what the caller set up before the start: environment, working
// folder. `programm`: the built tivar-cli, or a copy of it.
inline Lauf StarteCli(QProcess& p, const QStringList& argumente, const QString& programm = QStringLiteral(TIVAR_CLI))
{
    p.start(programm, argumente);
    Lauf lauf;
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit) return lauf;
    lauf.code = p.exitCode();
    lauf.aus = QString::fromUtf8(p.readAllStandardOutput());
    lauf.fehler = QString::fromUtf8(p.readAllStandardError());
    return lauf;
}
