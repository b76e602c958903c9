/*
 * Keeps the help handler, the viewer process and the active recorder as process-wide state. F1 and
 * help buttons turn a widget into a number by walking up its parents to its window, and only
 * nonzero numbers reach the handler. ZeigeHilfeThema closes the previous viewer before it starts a
 * new QProcess and remembers it. While a HilfeRecorder lives, starts and closings go into the
 * recorder instead.
 */
#include "hilfe.h"

#include "schutz.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QWidget>

namespace {

// The number is stored as a dynamic property under this name; a widget without it reads as 0
// through toInt.
const char* const kEigenschaft = "tivarHilfeKontext";
const char* const kProgramm = "tivar-hilfe";

HilfeHandler& handler()
{
    static HilfeHandler h;
    return h;
}

// Only the recorder constructed last counts; a destructor resets this only if it still points to
// that recorder.
HilfeRecorder* aktiverRecorder = nullptr;

QPointer<QProcess>& betrachter()
{
    static QPointer<QProcess> p;
    return p;
}

class HilfeTaste : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Installed on qApp, this sees every event of every object; everything but a key press on
        // a widget passes on.
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier) return false;
        // The first receiver is the focused widget; taking the key here keeps
        // it from reaching the enclosing widgets a second time.
        FordereHilfeAn(static_cast<QWidget*>(watched));
        return true;
    }
};

}  // namespace

void SetzeHilfeKontext(QWidget* w, int kontext) { w->setProperty(kEigenschaft, kontext); }

int HilfeKontext(const QWidget* w) { return w ? w->property(kEigenschaft).toInt() : 0; }

int GefundenerHilfeKontext(const QWidget* w)
{
    // Example: an unnumbered field in a group marked 105 inside a dialog marked 3 yields 105; the
    // window itself is checked before the search stops.
    for (; w; w = w->parentWidget()) {
        if (const int k = HilfeKontext(w)) return k;
        if (w->isWindow()) break;
    }
    return 0;
}

void SetzeHilfeHandler(HilfeHandler h) { handler() = std::move(h); }

void FordereHilfeAn(int kontext)
{
    if (kontext != 0 && handler()) handler()(kontext);
}

void FordereHilfeAn(const QWidget* w) { FordereHilfeAn(GefundenerHilfeKontext(w)); }

void InstalliereHilfeTaste()
{
    // Repeated calls install one filter; if that object was destroyed, the next call makes and
    // installs a new one.
    static QPointer<HilfeTaste> taste;
    if (!taste) {
        taste = new HilfeTaste(qApp);
        qApp->installEventFilter(taste);
    }
}

void VerbindeHilfeKnopf(QAbstractButton* knopf)
{
    QObject::connect(knopf, &QAbstractButton::clicked, knopf,
                     [knopf] { Geschuetzt([knopf] { FordereHilfeAn(knopf); }); });
}

QString HilfeBetrachterPfad()
{
    const QString ordner = QCoreApplication::applicationDirPath();
    // The program's own folder is searched first, then the search path; failing both, the path
    // beside the program is returned anyway and the start fails silently.
    QString pfad = QStandardPaths::findExecutable(QString::fromLatin1(kProgramm), {ordner});
    if (pfad.isEmpty()) pfad = QStandardPaths::findExecutable(QString::fromLatin1(kProgramm));
    return pfad.isEmpty() ? QDir(ordner).filePath(QString::fromLatin1(kProgramm)) : pfad;
}

void SchliesseHilfe()
{
    if (aktiverRecorder) {
        for (auto& start : aktiverRecorder->starts) {
            if (start.offen) {
                start.offen = false;
                ++aktiverRecorder->schliessungen;
            }
        }
        return;
    }
    QProcess* p = betrachter();
    if (!p) return;
    // After 5 s without an end the viewer is killed and given 2 s more, so this can block for up
    // to 7 s.
    if (p->state() != QProcess::NotRunning) {
        p->terminate();  // the viewer's close request
        if (!p->waitForFinished(5000)) {
            p->kill();
            p->waitForFinished(2000);
        }
    }
    delete p;
}

bool HilfeLaeuft()
{
    if (aktiverRecorder) {
        for (const auto& start : aktiverRecorder->starts)
            if (start.offen) return true;
        return false;
    }
    return betrachter() && betrachter()->state() != QProcess::NotRunning;
}

void ZeigeHilfeThema(int thema)
{
    SchliesseHilfe();
    const QString programm = HilfeBetrachterPfad();
    // Topic 105 gives -mapid 105 followed by the help file's path.
    const QStringList argumente{QStringLiteral("-mapid"), QString::number(thema), HilfeDateiPfad()};
    if (aktiverRecorder) {
        aktiverRecorder->starts.append({programm, argumente, true});
        return;
    }
    // Whether the viewer starts is not examined: a missing viewer shows nothing.
    auto* p = new QProcess(qApp);
    // The viewer lives on its own; it must not hold the program's output
    // channels open after the program has ended.
    p->setStandardOutputFile(QProcess::nullDevice());
    p->setStandardErrorFile(QProcess::nullDevice());
    p->start(programm, argumente);
    betrachter() = p;
}

HilfeRecorder::HilfeRecorder() { aktiverRecorder = this; }

HilfeRecorder::~HilfeRecorder()
{
    if (aktiverRecorder == this) aktiverRecorder = nullptr;
}
