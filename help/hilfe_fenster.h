// The help viewer's window: the help file in a browser, opened at the
// section of one topic number.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class QTextBrowser;

struct HilfeAufruf {
    int thema = 0;   // 0: the start of the file
    QString datei;   // empty: the file beside the viewer
};

// "-mapid <number> <file>"; the file may stand before or after the topic.
HilfeAufruf LeseHilfeAufruf(const QStringList& argumente);

// The anchor of a topic's section in the help file.
QString ThemaAnker(int thema);

class HilfeFenster : public QWidget {
    Q_OBJECT
public:
    explicit HilfeFenster(QWidget* parent = nullptr);

    void Oeffne(const QString& datei, int thema);
    QTextBrowser* browser() const { return browser_; }

private:
    QTextBrowser* browser_;
};
