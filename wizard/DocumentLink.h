#pragma once

#include <QLabel>

// A caption of the side panel that opens a document: clicked with the mouse, or reached with
// Tab and pressed with Enter or Space, so the documents are open to the keyboard too.
class DocumentLink final : public QLabel {
    Q_OBJECT

public:
    explicit DocumentLink(const QString &caption, QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool m_pressed = false;
};
