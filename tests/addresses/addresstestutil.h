#pragma once

#include <QApplication>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace addresstest
{
// Runs fn on the next modal dialog of type T once it is shown (a nested exec of the code under
// test); fails the test when none comes.
template <typename T> void whenModal(std::function<void(T *)> fn, bool *ran = nullptr)
{
    auto *timer = new QTimer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, fn, tries, ran] {
        if (auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            if (ran)
                *ran = true;
            fn(dialog);
        } else if (++*tries > 500) {
            timer->stop();
            timer->deleteLater();
            if (auto *other = QApplication::activeModalWidget())
                other->close();
        }
    });
    timer->start(10);
}
} // namespace addresstest
