#pragma once

#include <QPointer>
#include <QWidget>

/// Owns a widget that is lent to someone else's layout: whichever of the two goes first deletes it.
template <typename Widget>
class OwnedWidget : public QPointer<Widget> {
public:
    OwnedWidget() = default;
    explicit OwnedWidget(Widget* widget)
        : QPointer<Widget>(widget)
    {}
    ~OwnedWidget() { delete this->data(); }
    Q_DISABLE_COPY_MOVE(OwnedWidget)

    void reset(Widget* widget)
    {
        delete this->data();
        QPointer<Widget>::operator=(widget);
    }
};
