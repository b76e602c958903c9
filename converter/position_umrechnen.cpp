// The six conversion buttons of the position converter and their hover
// highlighting.
#include "fehler.h"
#include "flaeche.h"
#include "position_dlg.h"
#include "schutz.h"
#include "winkel.h"
#include "zahlformat.h"

#include <QLineEdit>

#include <initializer_list>
#include <string>

namespace {

std::string T(const QLineEdit* e) { return e->text().toStdString(); }
QString Q(const std::string& s) { return QString::fromStdString(s); }

// Texts are read with a point or a comma, as in the main window; results are
// written with the user's separator.
QString Dezimal(double grad) { return Q(Winkel(grad).Dezimal(4, BenutzerFormat())); }

// A field a conversion reads as a number must not be empty; the message
// names it by its column and, in the rows of parts, its part.
void NichtLeer(std::initializer_list<const QLineEdit*> felder)
{
    for (const QLineEdit* e : felder) {
        if (!e->text().trimmed().isEmpty()) continue;
        const QString name = e->objectName();
        const QString spalte =
            name.endsWith(QLatin1String("Nord")) ? Tdlg_position::tr("Norden") : Tdlg_position::tr("Osten");
        const QString teil = name.contains(QLatin1String("Std"))   ? Tdlg_position::tr("Grad")
                             : name.contains(QLatin1String("Min")) ? Tdlg_position::tr("Minuten")
                             : name.contains(QLatin1String("Sec")) ? Tdlg_position::tr("Sekunden")
                                                                    : QString();
        const QString feld = teil.isEmpty() ? spalte : Tdlg_position::tr("%1 (%2)").arg(spalte, teil);
        throw EConvertError(Tdlg_position::tr("%1 ist leer").arg(feld).toStdString());
    }
}

double Zahl(const QLineEdit* e)
{
    NichtLeer({e});
    return StrToFloat(T(e), EingabeFormat());
}

// The program's style sheet gives every edit a background of its own, which
// a palette colour cannot override; a sheet on the field itself can.
void Leuchte(QLineEdit* e)
{
    e->setStyleSheet(QStringLiteral("QLineEdit { background: %1; color: %2; }")
                         .arg(Farben::HotLight().name(), Farben::HotLightText().name()));
}

// Back to the look every edit has: the style sheet's, else the palette's.
void Ruhe(QLineEdit* e) { e->setStyleSheet(QString()); }

// Lights the fields a button reads and the bar towards the row it writes.
void Hell(std::initializer_list<Flaeche*> balken, std::initializer_list<QLineEdit*> felder)
{
    for (Flaeche* f : balken) {
        f->setBrush(Farben::HotLight());
        f->setPen(Farben::HotLight());
    }
    for (QLineEdit* e : felder) Leuchte(e);
}

void Ruhe(std::initializer_list<Flaeche*> balken, std::initializer_list<QLineEdit*> felder)
{
    for (Flaeche* f : balken) {
        f->setBrush(Farben::Default());
        f->setPen(Farben::Default());
    }
    for (QLineEdit* e : felder) Ruhe(e);
}

}  // namespace

// Both axes are converted before either field is written.
void Tdlg_position::btn_gms2gClick()
{
    Geschuetzt([this] {
        const FormatSettings fs = EingabeFormat();
        NichtLeer({edt_3StdNord, edt_3MinNord, edt_3SecNord});
        const double nord = rechner->GMSZuGrad(T(edt_3StdNord), T(edt_3MinNord), T(edt_3SecNord), fs);
        NichtLeer({edt_3StdOst, edt_3MinOst, edt_3SecOst});
        const double ost = rechner->GMSZuGrad(T(edt_3StdOst), T(edt_3MinOst), T(edt_3SecOst), fs);
        edt_DezNord->setText(Dezimal(nord));
        edt_DezOst->setText(Dezimal(ost));
    });
}

// The other five write the latitude before they read the longitude: a bad
// longitude leaves the new latitude in place.
void Tdlg_position::g2gmsClick()
{
    Geschuetzt([this] {
        auto achse = [this](QLineEdit* dez, QLineEdit* g, QLineEdit* m, QLineEdit* s) {
            std::string gt, mt, st;
            rechner->GradZuGMS(Zahl(dez), gt, mt, st, EingabeFormat());
            g->setText(Q(gt));
            m->setText(Q(mt));
            s->setText(Q(st));
        };
        achse(edt_DezNord, edt_3StdNord, edt_3MinNord, edt_3SecNord);
        achse(edt_DezOst, edt_3StdOst, edt_3MinOst, edt_3SecOst);
    });
}

void Tdlg_position::btn_gms2gmClick()
{
    Geschuetzt([this] {
        auto achse = [this](QLineEdit* g3, QLineEdit* m3, QLineEdit* s3, QLineEdit* g, QLineEdit* m) {
            NichtLeer({m3, s3});
            const std::string gt = T(g3);
            std::string mt = T(m3);
            rechner->GMSZuGM(gt, mt, T(s3), EingabeFormat());
            g->setText(Q(gt));
            m->setText(Q(mt));
        };
        achse(edt_3StdNord, edt_3MinNord, edt_3SecNord, edt_StdNord, edt_MinNord);
        achse(edt_3StdOst, edt_3MinOst, edt_3SecOst, edt_StdOst, edt_MinOst);
    });
}

void Tdlg_position::btn_gm2gmsClick()
{
    Geschuetzt([this] {
        auto achse = [this](QLineEdit* g, QLineEdit* m, QLineEdit* g3, QLineEdit* m3, QLineEdit* s3) {
            NichtLeer({m});
            const std::string gt = T(g);
            std::string mt = T(m);
            std::string st;
            rechner->GMZuGMS(gt, mt, st, EingabeFormat());
            g3->setText(Q(gt));
            m3->setText(Q(mt));
            s3->setText(Q(st));
        };
        achse(edt_StdNord, edt_MinNord, edt_3StdNord, edt_3MinNord, edt_3SecNord);
        achse(edt_StdOst, edt_MinOst, edt_3StdOst, edt_3MinOst, edt_3SecOst);
    });
}

void Tdlg_position::btn_grad2dezClick()
{
    Geschuetzt([this] {
        auto achse = [this](QLineEdit* dez, QLineEdit* g, QLineEdit* m) {
            std::string gt, mt;
            rechner->GradZuGM(Zahl(dez), gt, mt, EingabeFormat());
            g->setText(Q(gt));
            m->setText(Q(mt));
        };
        achse(edt_DezNord, edt_StdNord, edt_MinNord);
        achse(edt_DezOst, edt_StdOst, edt_MinOst);
    });
}

void Tdlg_position::btn_dez2GradClick()
{
    Geschuetzt([this] {
        const FormatSettings fs = EingabeFormat();
        NichtLeer({edt_StdNord, edt_MinNord});
        edt_DezNord->setText(Dezimal(rechner->GMZuGrad(T(edt_StdNord), T(edt_MinNord), fs)));
        NichtLeer({edt_StdOst, edt_MinOst});
        edt_DezOst->setText(Dezimal(rechner->GMZuGrad(T(edt_StdOst), T(edt_MinOst), fs)));
    });
}

void Tdlg_position::btn_gms2gMouseEnter()
{
    Hell({shp_grad_oben, shp_grad_unten},
         {edt_3StdNord, edt_3MinNord, edt_3SecNord, edt_3StdOst, edt_3MinOst, edt_3SecOst});
    shp_grad_oben->setPen(Farben::Highlight());
}

void Tdlg_position::btn_gms2gMouseLeave()
{
    Ruhe({shp_grad_oben, shp_grad_unten},
         {edt_3StdNord, edt_3MinNord, edt_3SecNord, edt_3StdOst, edt_3MinOst, edt_3SecOst});
}

void Tdlg_position::g2gmsMouseEnter() { Hell({shp_gms_oben, shp_gms_unten}, {edt_DezNord, edt_DezOst}); }

void Tdlg_position::g2gmsMouseLeave() { Ruhe({shp_gms_oben, shp_gms_unten}, {edt_DezNord, edt_DezOst}); }

void Tdlg_position::btn_gms2gmMouseEnter()
{
    Hell({shp_mitte}, {edt_3StdNord, edt_3MinNord, edt_3SecNord, edt_3StdOst, edt_3MinOst, edt_3SecOst});
}

void Tdlg_position::btn_gms2gmMouseLeave()
{
    Ruhe({shp_mitte}, {edt_3StdNord, edt_3MinNord, edt_3SecNord, edt_3StdOst, edt_3MinOst, edt_3SecOst});
}

void Tdlg_position::btn_gm2gmsMouseEnter() { Hell({shp_unten}, {edt_StdNord, edt_MinNord, edt_StdOst, edt_MinOst}); }

void Tdlg_position::btn_gm2gmsMouseLeave() { Ruhe({shp_unten}, {edt_StdNord, edt_MinNord, edt_StdOst, edt_MinOst}); }

void Tdlg_position::btn_grad2dezMouseEnter() { Hell({shp_mitte}, {edt_DezNord, edt_DezOst}); }

void Tdlg_position::btn_grad2dezMouseLeave() { Ruhe({shp_mitte}, {edt_DezNord, edt_DezOst}); }

void Tdlg_position::btn_dez2GradMouseEnter() { Hell({shp_oben}, {edt_StdNord, edt_MinNord, edt_StdOst, edt_MinOst}); }

void Tdlg_position::btn_dez2GradMouseLeave() { Ruhe({shp_oben}, {edt_StdNord, edt_MinNord, edt_StdOst, edt_MinOst}); }
