#pragma once

#include <QApplication>

#include <functional>

// The program's application object. A failure nobody expected (a table misused, the wait
// window's thread not answering, a picker failing while it prepares) ends the action it
// happened in only: the handlers' guard (ActionGuard) hands it here, it is logged with its
// details, the user is told in the program's message dialog once the action has unwound, and the
// windows stay with everything entered so far.
class KadoApplication final : public QApplication {
    Q_OBJECT

public:
    KadoApplication(int &argc, char **argv);
    ~KadoApplication() override;

    bool notify(QObject *receiver, QEvent *event) override;

    // Where the failure is told; the message dialog by default. Tests keep it instead.
    static std::function<void(const QString &message)> &reportSeam();

    static const QString &failureMessage();

private:
    void reportFailure(const char *what);

    bool m_reportPending = false;
};
