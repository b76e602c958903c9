#include "zugang.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// A combo box named by its label: name, value (the text shown or typed)
// and the command that opens its list.
class BenannteAuswahl : public QAccessibleWidget {
public:
    explicit BenannteAuswahl(QComboBox* auswahl) : QAccessibleWidget(auswahl, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value) return auswahl()->isEditable() ? auswahl()->lineEdit()->text() : auswahl()->currentText();
        // The name: the one given, else the buddy label's.
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        return QAccessibleWidget::actionNames() << showMenuAction() << pressAction();
    }

    void doAction(const QString& name) override
    {
        if (name == showMenuAction() || name == pressAction())
            auswahl()->showPopup();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    QComboBox* auswahl() const { return static_cast<QComboBox*>(widget()); }
};

// Whether a label beside the widget names it (as its buddy).
bool HatBeschriftung(const QWidget* w)
{
    if (!w->parentWidget()) return false;
    for (const QLabel* l : w->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (l->buddy() == w) return true;
    return false;
}

QAccessibleInterface* Fabrik(const QString& klasse, QObject* objekt)
{
    if (klasse != QLatin1String("QComboBox")) return nullptr;
    auto* auswahl = qobject_cast<QComboBox*>(objekt);
    // Without a name of its own Qt's interface is as good.
    if (!auswahl || (auswahl->accessibleName().isEmpty() && !HatBeschriftung(auswahl))) return nullptr;
    return new BenannteAuswahl(auswahl);
}

}  // namespace

void InstalliereZugang()
{
    static bool installiert = false;
    if (installiert) return;
    QAccessible::installFactory(Fabrik);
    installiert = true;
}
