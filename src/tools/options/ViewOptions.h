#pragma once

#include <QWidget>

#include <memory>

class QCheckBox;

/// A strip for the status bar, and the holder of how the canvas shows the mask and the found edges.
class ViewOptions : public QWidget {
    Q_OBJECT

public:
    explicit ViewOptions(QWidget* parent = nullptr);
    ~ViewOptions() override;

    /// Null while there is none.
    static ViewOptions* instance();

    /// Of the status picture's colours, from 0 to 1.
    static constexpr qreal opacity() { return 0.5; }
    bool vectorEdgesShown() const;

    /// Appends the widget to the strip.
    void addWidget(QWidget* widget);

public slots:
    void setShowVectorEdges(bool show);
    /// Disabling hides the edges; enabling brings back the state they had then.
    void setShowVectorEdgesEnabled(bool enabled);

private:
    std::unique_ptr<QCheckBox> m_showEdgesBox;
    bool m_rememberedShowEdges = false;
};
