#pragma once

#include <QWidget>

class QBoxLayout;
class QSlider;

/// A slider with a picture or a button at each end. The buttons step the slider, unless the owner
/// listens to the nudge requests and takes the step itself.
class Slider : public QWidget {
    Q_OBJECT

public:
    explicit Slider(Qt::Orientation orientation, QWidget* parent = nullptr);

    /// The owner sets range, steps and connections on it directly.
    QSlider* slider() const { return m_slider; }

    /// Replaces any ends that were set before.
    void setNudgeIcons(const QIcon& downIcon, const QIcon& upIcon, bool asButtons);
    /// Only ends that exist already get their tips.
    void setToolTips(const QString& sliderTip, const QString& downTip, const QString& upTip);

public slots:
    void nudgeUp();
    void nudgeDown();

signals:
    void requestNudgeUp();
    void requestNudgeDown();

private:
    QWidget* createButtonEnd(const QIcon& icon, void (Slider::*nudge)());
    QWidget* createPictureEnd(const QIcon& icon);

    QBoxLayout* m_layout;
    QSlider* m_slider;
    QWidget* m_downEnd = nullptr;
    QWidget* m_upEnd = nullptr;
};
