#include "ui/KadoApplication.h"

#include "ui/TfrmDoalog.h"

#include <QMetaObject>

#include <exception>

KadoApplication::KadoApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{}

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
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        reportFailure(error.what());
    } catch (...) {
        reportFailure("an exception of an unknown type");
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
