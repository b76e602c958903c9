// The application object: the language of the texts, the program's
// title, the visual styles it carries, and the last line of defence for
// errors that escape an event handler.
#pragma once

#include <QApplication>
#include <QString>

class TAnwendung : public QApplication {
    Q_OBJECT
public:
    TAnwendung(int& argc, char** argv);
    ~TAnwendung() override;

    // Handlers guard their own bodies (Geschuetzt); this only catches what
    // slipped through, so that no exception unwinds through Qt's frames.
    bool notify(QObject* receiver, QEvent* event) override;

    // Puts the language the settings choose in front of the texts, with
    // Qt's own ("Abbrechen" in German, "Cancel" in English), and its
    // decimal separator in front of the numbers shown (German: the
    // desktop's); German unless the user chose another, whatever language
    // the desktop speaks.
    void LadeSprache();

    // Applies the style sheet named `name` among the styles carried as
    // resources under ":/stile/", the name compared without regard to case,
    // with its palette, where ":/farben/" holds one under the same name.
    // When there is none, the error box "Stil '<name>' nicht gefunden" is
    // shown if zeigeFehler is set, and the look stays as it was.
    bool TrySetStyle(const QString& name, bool zeigeFehler = true);
    QString Stil() const { return stil_; }

    // The program's title. Not Qt's application display name: Qt would append
    // that to every window's title ("Berechnen — Tivar"), and each window's
    // title is its caption alone.
    void SetTitle(const QString& titel);
    QString Title() const { return titel_; }

    static TAnwendung* Instanz();

private:
    QString stil_;
    QString titel_;
};

// Where the application's styles live; a program adds its own by resource.
extern const char* const kStilOrdner;   // ":/stile"
extern const char* const kFarbenOrdner;  // ":/farben"
