#include "tivar_main.h"

#include "bilder.h"
#include "fehler.h"
#include "hilfe.h"
#include "hinweis.h"
#include "info_dlg.h"
#include "kennung.h"
#include "meldung.h"
#include "ort_dlg.h"
#include "platzierung.h"
#include "position_dlg.h"
#include "rechne_tivar.h"
#include "schutz.h"
#include "sprachwahl.h"
#include "splash_frm.h"
#include "steuerelemente.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStatusBar>
#include <QThread>
#include <QTimer>


Tfrm_main_tivar* frm_main_tivar = nullptr;

namespace {

constexpr int kSplashPauseMs = 1000;

// The window whose AppHelp is the installed help handler.
const Tfrm_main_tivar* hilfeFenster = nullptr;

}  // namespace

Tfrm_main_tivar::Tfrm_main_tivar(OrtTabelle& orte, QWidget* parent) : QMainWindow(parent), orte_(orte)
{
    setObjectName(QStringLiteral("frm_main_tivar"));
    setWindowIcon(Programmsymbol());
    setWindowTitle(tr("Berechnen"));
    ErzeugeBefehle();
    ErzeugeSteuerelemente();
    ErzeugeRibbon();
    SetzeTabReihenfolge();
    VerbindeEreignisse();
    SetzeZugang();
    LeiteStatusTippsUm(stb_tivar);
    Geschuetzt([&] { FormCreate(this); });
    ortEditor_ = new Tdlg_ort(orte_, this);
    umrechner_ = new Tdlg_position(this);
    umrechner_->SetzeDatenOrdner([this] { return DatenOrdner(); });
    // The last child, so that it outlives the controls and dialogs when the
    // window goes.
    tagWahl_ = new TagWahl(this);
    tagWahl_->setObjectName(QStringLiteral("tagWahl"));
    connect(tagWahl_, &TagWahl::TagGeaendert, this, [this] { Geschuetzt([&] { ZeigeTag(); }); });
}

Tfrm_main_tivar::~Tfrm_main_tivar()
{
    TrenneHandler(this);
    Geschuetzt([&] { FormDestroy(this); });
    if (fehlerberichtGesetzt_) Fehlerbericht::Setze(nullptr);
    // The handler points at this window; a help request after it is gone
    // must find none, unless a newer window has installed its own.
    if (hilfeFenster == this) {
        SetzeHilfeHandler(nullptr);
        hilfeFenster = nullptr;
    }
    if (frm_main_tivar == this) frm_main_tivar = nullptr;
}

// ---- Life of the window ----------------------------------------------------

void Tfrm_main_tivar::FormCreate(QObject*)
{
    Fehlerbericht::Setze([this](const QString& meldung) { AppException(this, meldung); });
    fehlerberichtGesetzt_ = true;
    LiesPlatzierung();
    dtp_tivar->setDate(QDate::currentDate());
    // A day on which the sun misses an altitude is no error: the fields say
    // "--:--" and the status bar tells why, so the calculator reports nothing.
    rechner = std::make_unique<TRechner>();
    LiesModell();
    LiesAutomatik();
    SetzeHilfeHandler([this](int kontext) { AppHelp(kontext); });
    hilfeFenster = this;
    InstalliereHilfeTaste();
    SetzeHilfeKontext(this, HilfeThema::kProgramm);
    Sprachwahl::ZeigeHinweis(stb_tivar);
}

void Tfrm_main_tivar::FormShow(QObject*)
{
    if (!frm_splash) return;
    // The splash stays alone on the screen for a moment; this window appears
    // only once it is gone.
    frm_splash->repaint();
    QThread::msleep(kSplashPauseMs);
    delete frm_splash;
    frm_splash = nullptr;
}

void Tfrm_main_tivar::FormClose(QObject*) { SchliesseHilfe(); }

void Tfrm_main_tivar::FormDestroy(QObject*)
{
    rechner.reset();
    SchreibePlatzierung();
    MerkeOrt();
}

void Tfrm_main_tivar::AppException(QObject*, const QString& meldung)
{
    Fehlerbericht::Zeige(meldung, Fehlersatz::kBerechnung);
}

void Tfrm_main_tivar::LiesPlatzierung()
{
    const Platzierung gespeichert = GespeichertePlatzierung(Einstellungen());
    // Another monitor, another resolution or a hand-edited file must not
    // leave the window out of reach or larger than the screen.
    const QRect platz = AufBildschirm(gespeichert.fenster);
    move(platz.topLeft());
    resize(platz.size());
    normalPlatz_ = platz;
    maximiertOeffnen_ = gespeichert.maximiert;
    // Settings that could not be read are told once the window is there.
    if (const QString problem = EinstellungsProblem(); !problem.isEmpty())
        QTimer::singleShot(0, this, [this, problem] { Meldungen::Warnung(problem, this); });
}

void Tfrm_main_tivar::SchreibePlatzierung()
{
    // A maximized window keeps the place it had before, for when it is
    // made normal again.
    const bool maximiert = isMaximized();
    MerkeNormalePlatzierung();
    Einstellungen s;
    SpeicherePlatzierung(s, {maximiert ? normalPlatz_ : QRect(pos(), size()), maximiert});
}

void Tfrm_main_tivar::MerkeNormalePlatzierung()
{
    const Qt::WindowStates anders = Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen;
    if (isVisible() && !(windowState() & anders)) normalPlatz_ = QRect(pos(), size());
}

void Tfrm_main_tivar::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    MerkeNormalePlatzierung();
}

void Tfrm_main_tivar::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    MerkeNormalePlatzierung();
}

void Tfrm_main_tivar::showEvent(QShowEvent* event)
{
    // Placed before it was shown, it has its normal place now.
    MerkeNormalePlatzierung();
    Geschuetzt([&] { FormShow(this); });
    if (maximiertOeffnen_) {
        // Only now that the window exists does it keep its normal place for later.
        maximiertOeffnen_ = false;
        setWindowState(windowState() | Qt::WindowMaximized);
    }
    QMainWindow::showEvent(event);
    if (!aktiviert_) {
        // Once, after the first show and before the user can reach the place box.
        aktiviert_ = true;
        QTimer::singleShot(0, this, [this] { Geschuetzt([&] { FormActivate(this); }); });
    }
}

void Tfrm_main_tivar::closeEvent(QCloseEvent* event)
{
    Geschuetzt([&] { FormClose(this); });
    QMainWindow::closeEvent(event);
}

bool Tfrm_main_tivar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && (watched == edt_nord || watched == edt_ost)) {
        // Leaving the field for another control of the window, not switching
        // to another window or opening the field's context menu.
        const auto grund = static_cast<QFocusEvent*>(event)->reason();
        if (grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason) {
            Geschuetzt([&] {
                if (watched == edt_nord)
                    edt_nordExit(edt_nord);
                else
                    edt_ostExit(edt_ost);
                RechneAutomatisch();
            });
        }
    } else if (event->type() == QEvent::MouseButtonRelease && watched == centralWidget()) {
        // A click on a free part of the window runs the calculation.
        const auto* maus = static_cast<QMouseEvent*>(event);
        const QPoint p = maus->position().toPoint();
        if (maus->button() == Qt::LeftButton && centralWidget()->rect().contains(p) &&
            !centralWidget()->childAt(p))
            Geschuetzt([&] { act_rechneExecute(this); });
    } else if (event->type() == QEvent::KeyPress && watched == cmb_ort) {
        // Enter in the place box is for the name typed there.
        const int taste = static_cast<QKeyEvent*>(event)->key();
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
            Geschuetzt([&] { cmb_ortEnter(cmb_ort); });
            return true;
        }
    } else if (event->type() == QEvent::KeyPress && watched == centralWidget()) {
        // Enter in a field that has no use for it (they all pass it on).
        const int taste = static_cast<QKeyEvent*>(event)->key();
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
            Geschuetzt([&] { act_rechneExecute(this); });
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---- Commands ----------------------------------------------------------------

void Tfrm_main_tivar::act_endeExecute(QObject*) { close(); }

void Tfrm_main_tivar::kurz_standortExecute(QObject* Sender) { act_standortExecute(Sender); }

void Tfrm_main_tivar::kurz_rechnenExecute(QObject* Sender) { act_rechneExecute(Sender); }

void Tfrm_main_tivar::act_hilfeExecute(QObject*) { FordereHilfeAn(HilfeThema::kProgramm); }

void Tfrm_main_tivar::act_infoExecute(QObject*) { Tdlg_info::Zeige(this); }

void Tfrm_main_tivar::rib_tivarHelpButtonClick(QObject*) { FordereHilfeAn(HilfeThema::kProgramm); }

// Every help request of the program ends here: the viewer opens at the topic,
// replacing one this program opened before.
bool Tfrm_main_tivar::AppHelp(int kontext)
{
    ZeigeHilfeThema(kontext);
    return false;
}
