#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <utility>

// Answers a modal dialog from inside its own event loop, as a user would, and makes sure a test
// that waits in that loop fails instead of hanging: if a modal widget is still open two seconds
// after the answer was posted, the test fails and that widget is closed. A posted answer that no
// event loop ever ran (the dialog was never shown modally) fails the test too. Destroying the
// object stops both timers, so nothing of it reaches a later test.
namespace rze::testing {

class ModalAnswer {
public:
    static constexpr std::chrono::milliseconds kLimit{2000};

    ModalAnswer() {
        answer_timer_.setSingleShot(true);
        watchdog_.setSingleShot(true);
        QObject::connect(&answer_timer_, &QTimer::timeout, [this] {
            answered_ = true;
            answer_();
        });
        QObject::connect(&watchdog_, &QTimer::timeout, [] { CloseOpenModal(); });
    }
    // Posts `answer` at once.
    explicit ModalAnswer(std::function<void()> answer) : ModalAnswer() { Post(std::move(answer)); }

    ModalAnswer(const ModalAnswer&) = delete;
    ModalAnswer& operator=(const ModalAnswer&) = delete;

    ~ModalAnswer() {
        if (posted_ && !answered_) {
            ADD_FAILURE() << "no event loop ran to answer the modal dialog";
        }
    }

    // `answer` runs when the event loop next turns, which is inside the modal loop started right
    // after this call; the watchdog starts now.
    void Post(std::function<void()> answer) {
        answer_ = std::move(answer);
        posted_ = true;
        answered_ = false;
        answer_timer_.start(0);
        watchdog_.start(kLimit);
    }

private:
    static void CloseOpenModal() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) {
            return;
        }
        ADD_FAILURE() << "a modal " << modal->metaObject()->className() << " was still open after "
                      << kLimit.count() << " ms; closing it";
        // done() ends a dialog's modal loop even if its close box or buttons no longer do.
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->done(QDialog::Rejected);
        } else {
            modal->close();
        }
    }

    std::function<void()> answer_;
    bool posted_ = false;
    bool answered_ = false;
    QTimer answer_timer_;
    QTimer watchdog_;
};

} // namespace rze::testing
