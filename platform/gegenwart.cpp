#include "gegenwart.h"

#include "jetzt.h"

#include <QTimer>

#include <cmath>

Gegenwart::Gegenwart(QObject* parent) : QObject(parent), quelle_(JetztUt), wecker_(new QTimer(this))
{
    wecker_->setSingleShot(true);
    // A minute is shown as a whole: a little late is better than early.
    wecker_->setTimerType(Qt::PreciseTimer);
    connect(wecker_, &QTimer::timeout, this, &Gegenwart::Weiter);
    StelleWecker();
}

void Gegenwart::SetzeQuelle(Quelle quelle) { quelle_ = quelle ? std::move(quelle) : Quelle(JetztUt); }

void Gegenwart::Weiter()
{
    StelleWecker();
    emit Minute();
}

// Shortly after the system clock's next full minute.
void Gegenwart::StelleWecker()
{
    const double tag = JetztUt();
    const double msInDerMinute = std::fmod(tag * 86400000.0, 60000.0);
    wecker_->start(static_cast<int>(60000.0 - msInDerMinute) + 50);
}
