#include "ui/KadoApplication.h"

#include "platform/ActionGuard.h"
#include "ui/TfrmDoalog.h"

#include <QMetaObject>

#include <exception>

KadoApplication::KadoApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    ActionGuard::setReporter([this](const char *what) { reportFailure(what); });
}

KadoApplication::~KadoApplication()
{
    ActionGuard::setReporter({});
}

const QString &KadoApplication::failureMessage()
{
    static const QString message =
        QStringLiteral("Під час виконання дії сталася непередбачена помилка, і її не виконано.\n"
                       "Уведені дані збережено; спробуйте ще раз.");
    return message;
}

std::function<void(const QString &)> &KadoApplication::reportSeam()
{
    static std::function<void(const QString &)> report = [](const QString &message) {
        ErrorDlg(message);
    };
    return report;
}

bool KadoApplication::notify(QObject *receiver, QEvent *event)
{
    // The guard at the edge of every handler that can throw tells its failures; one that slips
    // past it has already gone through the toolkit's frames, and is only logged.
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        qCritical("A failure slipped past the handlers' guard: %s", error.what());
    } catch (...) {
        qCritical("A failure of an unknown type slipped past the handlers' guard");
    }
    return false;
}

void KadoApplication::reportFailure(const char *what)
{
    qCritical("An action failed unexpectedly: %s", what);
    // Failures before the message is up are told once; one while it is being told is only
    // logged, since telling it could fail again.
    if (m_reportPending)
        return;
    m_reportPending = true;
    // Told once the failed action has unwound, not from inside the handler that failed.
    QMetaObject::invokeMethod(
        this,
        [this] {
            struct Done {
                bool &pending;
                ~Done() { pending = false; }
            } done{m_reportPending};
            reportSeam()(failureMessage());
        },
        Qt::QueuedConnection);
}
