#pragma once

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <utility>

// Answers the modal windows that a command opens while the test waits in the
// command, and keeps what they showed. By default each window is dismissed.
class ModalAnswerer : public QObject
{
public:
    using Answer = std::function<void(QWidget *modal)>;

    explicit ModalAnswerer(Answer answer = {})
        : m_answer(std::move(answer))
    {
        connect(&m_timer, &QTimer::timeout, this, &ModalAnswerer::answer);
        m_timer.start(10);
    }

    // The class of each modal window, in the order they came.
    QStringList classes;
    // The texts of the message boxes among them.
    QStringList messages;

private:
    void answer()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (modal == m_answered) {
            // A busy file dialog may let an answer pass; answer it again.
            if (m_sinceAnswer.elapsed() < RetryAfterMs)
                return;
        } else {
            m_answered = modal;
            classes << QString::fromLatin1(modal->metaObject()->className());
            if (auto *box = qobject_cast<QMessageBox *>(modal))
                messages << box->text();
        }
        m_sinceAnswer.start();
        if (m_answer)
            m_answer(modal);
        else if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
    }

    static constexpr qint64 RetryAfterMs = 1000;

    Answer m_answer;
    QTimer m_timer;
    QPointer<QWidget> m_answered;
    QElapsedTimer m_sinceAnswer;
};
