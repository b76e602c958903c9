// A second program for the tests: appends places to a places file, as the
// converter's take-over of another Tivar window does.
#include "fehler.h"
#include "ort_datei.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() != 4) return 2;
    const int anzahl = a[3].toInt();
    try {
        for (int i = 0; i < anzahl; ++i)
            HaengeOrtAn(a[1], {QStringLiteral("%1 %2").arg(a[2]).arg(i), QStringLiteral("1"), QStringLiteral("2"),
                               QStringLiteral("3")});
    } catch (const Exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
