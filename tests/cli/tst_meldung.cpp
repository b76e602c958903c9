// What tivar-cli's messages make of the bytes they repeat: printable UTF-8
// as it is, every byte of a control character and every byte that is not
// UTF-8 as \xHH, a backslash as \\.
#include "meldung.h"

#include <QtTest>

class TstMeldung : public QObject {
    Q_OBJECT
private slots:
    void entschaerft_data();
    void entschaerft();
};

void TstMeldung::entschaerft_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("erwartet");

    // Empty input gives empty output.
    QTest::newRow("leer") << QByteArray() << QByteArray();
    QTest::newRow("Umlaute, Grad, Emoji") << QByteArray("Zürich 46°57′ \xf0\x9f\x8c\x85")
                                          << QByteArray("Zürich 46°57′ \xf0\x9f\x8c\x85");
    QTest::newRow("Titel des Terminals") << QByteArray("\x1b]0;PWNED\x07") << QByteArray("\\x1b]0;PWNED\\x07");
    // The explicit length 8 keeps the embedded NUL and what follows it, which the constructor
    // without a size would cut off.
    QTest::newRow("NUL, Tab, Zeilenende, DEL") << QByteArray("a\0b\tc\nd\x7f", 8)
                                               << QByteArray("a\\x00b\\x09c\\x0ad\\x7f");
    QTest::newRow("C1: CSI U+009B") << QByteArray("\xc2\x9b" "2J") << QByteArray("\\xc2\\x9b2J");
    // Of the two-byte sequences, only the one in the row above is escaped; this one passes
    // unchanged.
    QTest::newRow("U+00A0 ist kein Steuerzeichen") << QByteArray("\xc2\xa0") << QByteArray("\xc2\xa0");
    // The backslash is doubled, so the literal text "\x1b" in the output cannot be read as an
    // escaped byte.
    QTest::newRow("Backslash") << QByteArray("C:\\x1b") << QByteArray("C:\\\\x1b");
    QTest::newRow("einzelnes Folgebyte") << QByteArray("a\x80z") << QByteArray("a\\x80z");
    QTest::newRow("Latin-1 statt UTF-8") << QByteArray("Z\xfcrich") << QByteArray("Z\\xfcrich");
    // A cut-short sequence is escaped byte by byte, both at the end of the input and before ASCII;
    // the ASCII after it stays as it is.
    QTest::newRow("abgebrochen am Ende") << QByteArray("ab\xe2\x82") << QByteArray("ab\\xe2\\x82");
    QTest::newRow("abgebrochen vor ASCII") << QByteArray("\xe2\x82z") << QByteArray("\\xe2\\x82z");
    QTest::newRow("überlang") << QByteArray("\xc0\xaf\xe0\x80\xaf") << QByteArray("\\xc0\\xaf\\xe0\\x80\\xaf");
    QTest::newRow("Ersatzzeichen") << QByteArray("\xed\xa0\x80") << QByteArray("\\xed\\xa0\\x80");
    QTest::newRow("über U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << QByteArray("\\xf4\\x90\\x80\\x80");
    // The highest code point passes, while the row above, one beyond it, is escaped.
    QTest::newRow("U+10FFFF") << QByteArray("\xf4\x8f\xbf\xbf") << QByteArray("\xf4\x8f\xbf\xbf");
}

void TstMeldung::entschaerft()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, erwartet);
    // The view carries the size, so bytes after a NUL reach Entschaerft too.
    const std::string aus = Entschaerft(std::string_view(text.constData(), text.size()));
    QCOMPARE(QByteArray::fromStdString(aus), erwartet);
}

QTEST_APPLESS_MAIN(TstMeldung)
#include "tst_meldung.moc"
